#pragma once

// Look-ups that give a default in place of a missing entry. The design tables have their own: see tables/index/table.h.

#include <iterator>
#include <vector>

#include "base/failure.h"
#include "base/log.h"
#include "base/math/random.h"
#include "base/text/format_text.h"
#include "tables/index/table_base.h"

namespace legions::CollectionUtil {

/// From `start` to `end`, both included. Throws when `end` lies more than one below `start`.
std::vector<int> Seq(int start, int end);
std::vector<uint8_t> SeqUInt8(int start, int end);

template <class Collection>
bool IsNullOrEmpty(const Collection* collection) {
    return !collection || collection->empty();
}

template <class List>
bool OutofRange(const List& list, int index) {
    return index < 0 || index >= std::ssize(list);
}

template <class T>
T GetValueOrDefault(const std::vector<T>& list, int index) {
    return OutofRange(list, index) ? T{} : list[index];
}

/// Only a negative index is logged.
template <class T>
T GetValue(const std::vector<T>& list, int index) {
    if (index < 0) logError("index {0} out of range", index);
    return GetValueOrDefault(list, index);
}

template <class Map>
Map::mapped_type GetValueOrDefault(const Map& dic, const typename Map::key_type& key) {
    const auto found = dic.find(key);
    return found == dic.end() ? typename Map::mapped_type{} : found->second;
}

template <class Map>
Map::mapped_type GetValueOrDefault(Map& dic, const typename Map::key_type& key, bool remove) {
    auto value = GetValueOrDefault(dic, key);
    if (remove) dic.erase(key);
    return value;
}

/// A missing key is logged as an error.
template <class Map>
Map::mapped_type GetValue(const Map& dic, const typename Map::key_type& key) {
    if (dic.find(key) == dic.end()) logError("key {0} not found", FormatArg(key).toString());
    return GetValueOrDefault(dic, key);
}

/// The "DK" forms take a key of two parts.
template <class Map>
Map::mapped_type GetValueDK(const Map& dic, uint32_t k1, uint32_t k2) {
    return GetValue(dic, combineIndex(k1, k2));
}

template <class Map>
Map::mapped_type GetValueOrDefaultDK(const Map& dic, uint32_t k1, uint32_t k2) {
    return GetValueOrDefault(dic, combineIndex(k1, k2));
}

template <class Map>
Map::mapped_type GetValueOrDefaultDK(Map& dic, uint32_t k1, uint32_t k2, bool remove) {
    return GetValueOrDefault(dic, combineIndex(k1, k2), remove);
}

template <class Map>
    requires std::same_as<typename Map::key_type, uint64_t>
bool ContainsDK(const Map& dic, uint32_t k1, uint32_t k2) {
    return dic.find(combineIndex(k1, k2)) != dic.end();
}

template <class Map, class Check>
Map::mapped_type FindValue(const Map& dic, Check check) {
    for (const auto& [key, value] : dic) {
        if (check(value)) return value;
    }
    return {};
}

/// `check` takes a value, or a key and its value.
template <class Map, class Check>
std::vector<typename Map::mapped_type> FindAllValues(const Map& dic, Check check) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& [key, value] : dic) {
        if constexpr (requires { check(key, value); }) {
            if (check(key, value)) values.push_back(value);
        } else {
            if (check(value)) values.push_back(value);
        }
    }
    return values;
}

template <class Sequence, class Function>
auto Select(const Sequence& sequence, Function func) {
    std::vector<std::decay_t<decltype(func(*std::begin(sequence)))>> results;
    for (const auto& element : sequence) results.push_back(func(element));
    return results;
}

template <class Sequence, class Function>
auto Select(const Sequence& sequence, Function func, bool ignoneDefault) {
    auto results = Select(sequence, func);
    if (ignoneDefault) std::erase(results, typename decltype(results)::value_type{});
    return results;
}

/// Gives a default for an empty collection.
template <class Collection>
Collection::value_type RandomOne(const Collection& collection) {
    if (collection.empty()) return {};
    return *std::next(collection.begin(), Random::shared().range(0, static_cast<int>(collection.size())));
}

/// Throws for an empty list.
template <class T>
T RandomOne(const std::vector<T>& list) {
    return list.at(Random::shared().range(0, static_cast<int>(list.size())));
}

}  // namespace legions::CollectionUtil
