#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/log.h"

namespace legions {

/// An entry of a CollectionLAK. Two are equal when their values are; keys play no part.
template <class TK, class TV>
struct KVP {
    TK Key;
    TV Value;

    bool operator==(const KVP& other) const { return Value == other.Value; }
};

/// A list and keys: values can be looked up by key, and also walked, indexed and sorted by position.
/// Values are pointers of some kind, whose default means "none".
template <class TK, class TV>
class CollectionLAK {
public:
    using Pair = KVP<TK, TV>;

    /// Throws, and changes nothing, when the key is taken.
    void Add(const TK& key, TV value) {
        if (!K.emplace(key, value).second) fail("key {} has already been added", describe(key));
        L.push_back({key, std::move(value)});
    }

    /// Logs an error and gives none for a missing key.
    TV Item(const TK& key) const {
        if (!ContainsKey(key)) logError("key {0} not found", describe(key));
        return GetValueOrDefault(key);
    }

    TV GetValueOrDefault(const TK& key) const {
        const auto found = K.find(key);
        return found == K.end() ? TV{} : found->second;
    }

    const Pair& At(int index) const { return L.at(index); }
    bool ContainsKey(const TK& key) const { return K.find(key) != K.end(); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.Key); }
    int Count() const { return static_cast<int>(L.size()); }

    bool Remove(const TK& key) {
        for (int index = 0; index < Count(); ++index) {
            if (L[index].Key == key) return RemoveAt(index);
        }
        return false;
    }

    bool RemoveAt(int index) {
        const Pair removed = L.at(index);
        L.erase(L.begin() + index);
        return K.erase(removed.Key) > 0;
    }

    void Clear() {
        K.clear();
        L.clear();
    }

    /// A fresh list, which is safe to walk while the collection changes.
    std::vector<TV> Values() const {
        return FindAllValues([](const TV&) { return true; });
    }

    template <class Predicate>
    std::vector<TV> FindAllValues(Predicate predicate) const {
        std::vector<TV> results;
        FindAllValues(results, predicate, false);
        return results;
    }

    template <class Predicate>
    void FindAllValues(std::vector<TV>& results, Predicate predicate, bool clearResultFirst) const {
        if (clearResultFirst) results.clear();
        for (const Pair& pair : L) {
            if (predicate(pair.Value)) results.push_back(pair.Value);
        }
    }

    template <class Function>
    auto Select(Function func, bool ignoreDefault = false) const {
        using Result = std::decay_t<decltype(func(L[0]))>;
        std::vector<Result> results;
        for (const Pair& pair : L) {
            Result result = func(pair);
            if (!ignoreDefault || !(result == Result{})) results.push_back(std::move(result));
        }
        return results;
    }

    template <class Compare>
    void SortValues(Compare compare) {
        stableSort(L, [&](const Pair& a, const Pair& b) { return compare(a.Value, b.Value); });
    }

    auto begin() const { return L.begin(); }
    auto end() const { return L.end(); }

private:
    static std::string describe(const TK& key) {
        if constexpr (std::is_enum_v<TK> || std::is_integral_v<TK>) {
            return std::to_string(static_cast<long long>(key));
        } else if constexpr (std::is_convertible_v<TK, std::string>) {
            return key;
        } else {
            return readableName(typeid(TK));
        }
    }

    std::vector<Pair> L;
    std::unordered_map<TK, TV> K;
};

}  // namespace legions
