#pragma once

#include <optional>

#include "script/values/block_pool.h"
#include "script/values/objects.h"

namespace legions::lua {

/// The hash under which a table files the key.
std::uint32_t hashOf(const TValue& key);

/// A table: an array part for the keys 1 to its size, and a hash part for the rest. How the parts grow decides the
/// order of `next`, and so the course of battles; docs/script_interpreter.md states the rules.
class LuaTable final : public GcObject {
public:
    static constexpr LuaType type = LUA_TTABLE;
    /// Many loops make one on every round.
    static constexpr bool pooled = true;
    /// Its parts too: the heap makes it with its pool.
    static constexpr bool partsPooled = true;
    static constexpr int MAXBITS = 30;
    static constexpr std::size_t MAXASIZE = std::size_t{1} << MAXBITS;

    explicit LuaTable(BlockPool& pool);
    LuaTable(BlockPool& pool, std::size_t arraySize, std::size_t recordSize);

    void trace(Heap& heap) override;
    std::size_t footprint() const override;

    /// The key's slot, which may hold nil, or null. Store only over a value that is not nil; otherwise use `set`.
    TValue* find(const TValue& key) {
        if (key.Tt == LUA_TSTRING) return find(key.held<LuaString>());
        const std::uint64_t position = arrayPosition(key);
        if (position < ArrayPart.size()) return &ArrayPart[position];
        HashNode* node = findNode(key);
        return node != nullptr ? &node->value : nullptr;
    }

    const TValue& get(const TValue& key) {
        const TValue* slot = find(key);
        return slot != nullptr ? *slot : nil;
    }

    /// As `get`, for the commonest key, inlined where a field or a metamethod is looked up on every step.
    [[gnu::always_inline]] const TValue& get(const LuaString* name) {
        const TValue* slot = find(name);
        return slot != nullptr ? *slot : nil;
    }

    /// The key must not be nil. False when the table cannot grow any further.
    [[nodiscard]] bool set(Heap& heap, TValue key, TValue value) { return put(heap, find(key), key, value); }

    /// Stores into a slot that `find` gave, which may hold nil.
    void store(TValue* slot, const TValue& value) {
        NoTagMethodFlags = 0;
        *slot = value;
    }

    /// As `set`, given what `find` gave for the key.
    [[nodiscard]] bool put(Heap& heap, TValue* slot, TValue key, TValue value);

    /// Makes room for the items of a constructor, so that nil items between them do not shorten the table.
    void reserveItems(Heap& heap, std::size_t count);

    /// A border: a position that is 0 or holds a value, with nil after it.
    int length();

    struct Entry {
        TValue key;
        TValue value;
    };

    /// The entry after `key` (nil starts the walk), with a nil key after the last; none for a key not in the table.
    std::optional<Entry> next(const TValue& key);

    LuaTable* MetaTable = nullptr;
    /// One bit for each metamethod that this table, as a metatable, is known to lack.
    std::uint32_t NoTagMethodFlags = 0;

private:
    static constexpr int endOfChain = -1;
    static constexpr std::uint64_t noPosition = ~std::uint64_t{0};

    /// A node keeps its key after its value is cleared, so that a walk can go on from it.
    struct HashNode : Entry {
        int next = endOfChain;
    };

    /// Key 1 has position 0. Keys that no array can hold have positions beyond every array.
    static std::uint64_t arrayPosition(const TValue& key) {
        if (!key.isNumber() || key.NValue.raw() % FP::Number::FRACTION != 0) return noPosition;
        return static_cast<std::uint64_t>((key.NValue.raw() >> FP::Number::FRACTIONAL_BITS) - 1);
    }

    /// Only for a table with a hash part.
    int homeOf(std::uint32_t hash) const { return static_cast<int>(hash & nodeMask_); }

    [[gnu::always_inline]] TValue* find(const LuaString* name) {
        if (nodeMask_ < 0) return nullptr;
        for (int index = homeOf(name->hash()); index != endOfChain; index = HashPart[index].next) {
            if (HashPart[index].key.as<LuaString>() == name) return &HashPart[index].value;
        }
        return nullptr;
    }

    HashNode* findNode(const TValue& key);
    /// Adds an entry whose key is absent; false when there is no room.
    bool tryInsert(const Entry& entry);
    int takeFreeNode();
    bool growFor(const TValue& newKey);
    void resize(std::size_t arraySize, std::size_t nodeCount);

    int LastFree = 0;
    std::vector<TValue, PoolAllocator<TValue>> ArrayPart;
    std::vector<HashNode, PoolAllocator<HashNode>> HashPart;
    /// The hash part's size less one, kept beside it so that a lookup finds a key's home without dividing by the
    /// size of a node; -1 while there is no hash part.
    int nodeMask_ = -1;
};

}  // namespace legions::lua
