#include "script/values/lua_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <span>
#include <utility>

#include "script/values/heap.h"

namespace legions::lua {
namespace {

constexpr std::uint32_t hashOfNoObject = 0x12345678;

std::size_t nodesFor(std::size_t entries) {
    return entries == 0 ? 0 : std::bit_ceil(entries);
}

/// Counts keys by the smallest power of two whose array would hold them.
class KeyCensus {
public:
    void add(std::uint64_t position) {
        ++total_;
        if (position < LuaTable::MAXASIZE) ++byWidth_[std::bit_width(position)];
    }

    /// As `add` for each position of an array part that holds a value. The positions of one width are counted
    /// together, so that the count of a width is not raised once for each of them, each raise waiting for the last.
    void addItems(std::span<const TValue> items) {
        for (std::size_t width = 0, start = 0; start < items.size(); ++width) {
            const std::size_t end = std::min(items.size(), std::size_t{1} << width);
            const auto held = static_cast<std::uint32_t>(std::count_if(
                items.begin() + static_cast<std::ptrdiff_t>(start), items.begin() + static_cast<std::ptrdiff_t>(end),
                [](const TValue& item) { return !item.isNil(); }));
            byWidth_[width] += held;
            total_ += held;
            start = end;
        }
    }

    struct Sizes {
        std::size_t array;
        std::size_t otherKeys;
    };

    /// The array is the largest power of two that would be more than half full.
    Sizes sizes() const {
        Sizes best{0, total_};
        std::size_t held = 0;
        for (std::size_t width = 0, size = 1; width < byWidth_.size() && size / 2 < total_; ++width, size *= 2) {
            held += byWidth_[width];
            if (held > size / 2) best = {size, total_ - held};
        }
        return best;
    }

private:
    std::array<std::uint32_t, LuaTable::MAXBITS + 1> byWidth_{};
    std::size_t total_ = 0;
};

}  // namespace

std::uint32_t hashOf(const TValue& key) {
    if (key.Tt == LUA_TSTRING) return key.OValue->hash();
    const auto tag = static_cast<std::uint32_t>(key.Tt);
    if (key.isObject()) return tag ^ key.OValue->hash();
    if (key.isNumber() && key.NValue > FP::Number::N0 && key.NValue.raw() % FP::Number::FRACTION == 0) {
        return static_cast<std::uint32_t>(key.NValue.toInt());
    }
    const std::uint64_t bits = key.identity();
    return tag ^ static_cast<std::uint32_t>(bits ^ bits >> 32) ^ hashOfNoObject;
}

LuaTable::LuaTable(BlockPool& pool) : ArrayPart(PoolAllocator<TValue>(pool)), HashPart(PoolAllocator<HashNode>(pool)) {}

LuaTable::LuaTable(BlockPool& pool, std::size_t arraySize, std::size_t recordSize)
    : LastFree(static_cast<int>(nodesFor(recordSize))),
      ArrayPart(arraySize, PoolAllocator<TValue>(pool)),
      HashPart(nodesFor(recordSize), PoolAllocator<HashNode>(pool)),
      nodeMask_(static_cast<int>(HashPart.size()) - 1) {}

void LuaTable::trace(Heap& heap) {
    heap.mark(MetaTable);
    for (const TValue& item : ArrayPart) heap.mark(item);
    for (const HashNode& node : HashPart) {
        heap.mark(node.key);
        heap.mark(node.value);
    }
}

std::size_t LuaTable::footprint() const {
    return sizeof(*this) + ArrayPart.size() * sizeof(TValue) + HashPart.size() * sizeof(HashNode);
}

LuaTable::HashNode* LuaTable::findNode(const TValue& key) {
    if (nodeMask_ < 0 || key.isNil()) return nullptr;
    for (int index = homeOf(hashOf(key)); index != endOfChain; index = HashPart[index].next) {
        if (HashPart[index].key == key) return &HashPart[index];
    }
    return nullptr;
}

bool LuaTable::put(Heap& heap, TValue* slot, TValue key, TValue value) {
    if (slot != nullptr) {
        store(slot, value);
        return true;
    }
    NoTagMethodFlags = 0;
    if (value.isNil() || tryInsert({key, value})) return true;
    if (!growFor(key)) return false;
    heap.noteGrowth(footprint() / 2);
    return tryInsert({key, value});
}

bool LuaTable::tryInsert(const Entry& entry) {
    if (const std::uint64_t position = arrayPosition(entry.key); position < ArrayPart.size()) {
        ArrayPart[position] = entry.value;
        return true;
    }
    if (HashPart.empty()) return false;
    const int home = homeOf(hashOf(entry.key));
    HashNode& occupant = HashPart[home];
    if (occupant.value.isNil()) {
        occupant = {entry, occupant.next};
        return true;
    }
    const int spare = takeFreeNode();
    if (spare == endOfChain) return false;
    int before = homeOf(hashOf(occupant.key));
    if (before == home) {
        HashPart[spare] = {entry, std::exchange(occupant.next, spare)};
        return true;
    }
    // The occupant is a guest from another chain: it moves out, so that chains stay apart.
    while (HashPart[before].next != home) before = HashPart[before].next;
    HashPart[before].next = spare;
    HashPart[spare] = std::exchange(occupant, {entry, endOfChain});
    return true;
}

int LuaTable::takeFreeNode() {
    while (LastFree > 0) {
        if (HashPart[--LastFree].key.isNil()) return LastFree;
    }
    return endOfChain;
}

bool LuaTable::growFor(const TValue& newKey) {
    KeyCensus census;
    census.add(arrayPosition(newKey));
    census.addItems(ArrayPart);
    for (const HashNode& node : HashPart) {
        if (!node.value.isNil()) census.add(arrayPosition(node.key));
    }
    const auto [arraySize, otherKeys] = census.sizes();
    // Without the spare fifth, a table whose keys come and go could be rebuilt for every new key.
    const std::size_t nodeCount = nodesFor(otherKeys + otherKeys / 5);
    if (nodeCount > MAXASIZE) return false;
    // An array that grows for a new key is likely to grow again: room for the next doubling spares copying it then.
    if (arraySize > ArrayPart.capacity()) ArrayPart.reserve(2 * arraySize);
    resize(arraySize, nodeCount);
    return true;
}

void LuaTable::resize(std::size_t arraySize, std::size_t nodeCount) {
    // Everything is allocated first, so that lack of memory leaves the table as it was.
    decltype(HashPart) nodes(nodeCount, HashPart.get_allocator());
    decltype(ArrayPart) items(ArrayPart.get_allocator());
    if (arraySize < ArrayPart.size()) {
        items.assign(ArrayPart.begin(), ArrayPart.begin() + static_cast<std::ptrdiff_t>(arraySize));
        items.swap(ArrayPart);
    } else {
        ArrayPart.resize(arraySize);
    }
    nodes.swap(HashPart);
    nodeMask_ = static_cast<int>(nodeCount) - 1;
    LastFree = static_cast<int>(nodeCount);
    for (std::size_t position = arraySize; position < items.size(); ++position) {
        if (!items[position].isNil()) tryInsert({TValue::integer(static_cast<int>(position) + 1), items[position]});
    }
    for (const HashNode& node : nodes) {
        if (!node.value.isNil()) tryInsert(node);
    }
}

void LuaTable::reserveItems(Heap& heap, std::size_t count) {
    if (count <= ArrayPart.size()) return;
    heap.noteGrowth((count - ArrayPart.size()) * sizeof(TValue));
    resize(count, HashPart.size());
}

int LuaTable::length() {
    const auto holds = [this](std::int64_t key) { return !get(TValue::integer(static_cast<int>(key))).isNil(); };
    constexpr std::int64_t largestKey = std::numeric_limits<int>::max();
    std::int64_t filled = 0;
    auto empty = static_cast<std::int64_t>(ArrayPart.size());
    if (ArrayPart.empty() || !ArrayPart.back().isNil()) {
        // The border lies at or beyond the end of the array: double until a key is missing.
        for (filled = empty++; empty <= largestKey && holds(empty); empty *= 2) filled = empty;
        empty = std::min(empty, largestKey + 1);
    }
    while (empty - filled > 1) {
        const std::int64_t middle = (filled + empty) / 2;
        (holds(middle) ? filled : empty) = middle;
    }
    return static_cast<int>(filled);
}

std::optional<LuaTable::Entry> LuaTable::next(const TValue& key) {
    std::size_t cursor = 0;
    if (const std::uint64_t position = arrayPosition(key); position < ArrayPart.size()) {
        cursor = position + 1;
    } else if (!key.isNil()) {
        const HashNode* node = findNode(key);
        if (node == nullptr) return std::nullopt;
        cursor = ArrayPart.size() + static_cast<std::size_t>(node - HashPart.data()) + 1;
    }
    for (; cursor < ArrayPart.size(); ++cursor) {
        if (!ArrayPart[cursor].isNil()) return Entry{TValue::integer(static_cast<int>(cursor) + 1), ArrayPart[cursor]};
    }
    for (cursor -= ArrayPart.size(); cursor < HashPart.size(); ++cursor) {
        if (!HashPart[cursor].value.isNil()) return HashPart[cursor];
    }
    return Entry{};
}

}  // namespace legions::lua
