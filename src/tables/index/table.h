#pragma once

// The indexes of the design tables. Each is a global beside its row type: g_hero_k.at(id), g_rewards_k.find(id, index),
// `for (const g_hero& hero : g_hero_k)`. A row stays valid until its table is cleared or loaded from a changed file.

#include <iterator>
#include <type_traits>

#include "tables/index/table_base.h"

namespace legions {

template <class Row>
struct TableFile;

/// A key or key part given as any integer or enumerator. It is not cut to the width of the key field.
struct KeyPart {
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr KeyPart(T key) : value(static_cast<std::uint64_t>(key)) {}

    std::uint64_t value;
};

template <class Row>
class RowIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using reference = const Row&;
    using pointer = const Row*;

    RowIterator() = default;
    explicit RowIterator(const void* const* position) : position_(position) {}

    const Row* operator->() const { return static_cast<const Row*>(*position_); }
    const Row& operator*() const { return *operator->(); }
    RowIterator& operator++() { return *this = RowIterator(position_ + 1); }
    RowIterator operator++(int) { return RowIterator(position_++); }
    bool operator==(const RowIterator&) const = default;

private:
    const void* const* position_ = nullptr;
};

/// A table without a key, and what every table offers. All walks are in file order.
template <class Row>
class ListTable : public TableBase {
public:
    using TableBase::TableBase;

    RowIterator<Row> begin() const { return RowIterator<Row>(rows()); }
    RowIterator<Row> end() const { return RowIterator<Row>(rows() + size()); }

    /// By position in the file; these throw when there is no such row.
    const Row& nth(std::size_t position) const { return *cast(rowAt(position)); }
    const Row& front() const { return nth(0); }
    const Row& back() const { return nth(size() - 1); }

    /// The first row that passes, or null.
    template <class Test>
    const Row* findIf(Test passes) const {
        for (const Row& row : *this) {
            if (passes(row)) return &row;
        }
        return nullptr;
    }

    template <class Test>
    std::vector<const Row*> filter(Test passes) const {
        std::vector<const Row*> found;
        for (const Row& row : *this) {
            if (passes(row)) found.push_back(&row);
        }
        return found;
    }

    std::vector<const Row*> all() const {
        return filter([](const Row&) { return true; });
    }

    /// Appends a row, or puts it in the place of the one with its key. For tests and tools: features only read.
    void put(Row row) { putRow(new Row(std::move(row))); }

protected:
    static const Row* cast(const void* row) { return static_cast<const Row*>(row); }
};

/// A table with one key field, given as a `Key`.
template <class Row, class Key>
class KeyedTable : public ListTable<Row> {
public:
    using ListTable<Row>::ListTable;

    /// Throws std::out_of_range, naming table and key, when there is no such row.
    const Row& at(Key key) const { return *this->cast(this->requireRow(rowKey(key))); }
    const Row& operator[](Key key) const { return at(key); }
    /// Null when there is no such row.
    const Row* find(Key key) const { return this->cast(this->findRow(rowKey(key))); }
    bool contains(Key key) const { return find(key) != nullptr; }
    /// For tests and tools.
    void erase(Key key) { this->eraseRow(rowKey(key)); }

private:
    static RowKey rowKey(KeyPart key) { return {key.value, {}}; }
    static RowKey rowKey(std::string_view key) { return {0, key}; }
};

template <class Row>
using OneKeyTable = KeyedTable<Row, KeyPart>;

template <class Row>
using TextKeyTable = KeyedTable<Row, std::string_view>;

template <class Row>
class TwoKeyTable : public ListTable<Row> {
public:
    using ListTable<Row>::ListTable;

    /// Throws std::out_of_range, naming table and key, when there is no such row.
    const Row& at(KeyPart first, KeyPart second) const { return *this->cast(this->requireRow(rowKey(first, second))); }
    /// Null when there is no such row.
    const Row* find(KeyPart first, KeyPart second) const { return this->cast(this->findRow(rowKey(first, second))); }
    bool contains(KeyPart first, KeyPart second) const { return find(first, second) != nullptr; }
    /// For tests and tools.
    void erase(KeyPart first, KeyPart second) { this->eraseRow(rowKey(first, second)); }

    /// The rows that share a first key part, such as the entries of one reward bundle.
    std::vector<const Row*> rowsOf(KeyPart first) const {
        return this->filter([&](const Row& row) { return this->keyOf(&row).number >> 32 == first.value; });
    }

private:
    static RowKey rowKey(KeyPart first, KeyPart second) {
        return {combineIndex(static_cast<std::uint32_t>(first.value), static_cast<std::uint32_t>(second.value)), {}};
    }
};

}  // namespace legions
