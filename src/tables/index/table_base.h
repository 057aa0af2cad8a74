#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "protocol/codec/record.h"

namespace legions {

/// The key of a row: a number, two numbers packed by combineIndex, or a text.
struct RowKey {
    std::uint64_t number = 0;
    std::string_view text;

    bool operator==(const RowKey&) const = default;
};

constexpr std::uint64_t combineIndex(std::uint32_t a, std::uint32_t b) {
    return std::uint64_t{a} << 32 | b;
}

/// What a table needs to hold rows without knowing their type, so that its logic is compiled once.
struct RowType {
    const RecordInfo& (*info)();
    void* (*create)();
    void (*destroy)(void* row);
    bool (*read)(void* row, codec::IReader& reader);
    RowKey (*key)(const void* row);
};

using OwnedRow = std::unique_ptr<void, void (*)(void*)>;

/// How far a table file read: whether every row decoded, and how many bytes lay past the last one.
struct RowsRead {
    bool complete = false;
    std::size_t leftOver = 0;

    /// Every row, and nothing past them: a file as it was written.
    bool whole() const { return complete && leftOver == 0; }
};

/// The rows of one design table in file order. Reading needs no lock as long as no thread changes the table.
class TableBase {
public:
    /// A file's rows, read beside the table, so that a set of files can be found whole before any table changes.
    struct Staged {
        std::vector<OwnedRow> rows;
        RowsRead read;
        /// The table holds exactly this file already.
        bool unchanged = false;
    };

    explicit TableBase(const RowType& type);
    ~TableBase();

    std::string_view name() const;
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }

    /// Replaces the rows by those of a table file. A repeated key or a damaged file is logged, and the other rows
    /// are kept. A table that holds exactly this file already is not touched: its rows stay where they are across a
    /// new login, and for another thread that reads them.
    void load(std::span<const std::uint8_t> file) { replace(stage(file), file); }
    /// Reads a file without touching the table. A damaged one is logged.
    Staged stage(std::span<const std::uint8_t> file) const;
    /// Takes the rows of `file`, staged by `stage`.
    void replace(Staged staged, std::span<const std::uint8_t> file);
    void clear();

protected:
    const void* const* rows() const { return order_.data(); }
    /// Throws std::out_of_range.
    const void* rowAt(std::size_t position) const;
    RowKey keyOf(const void* row) const { return type_.key(row); }
    const void* findRow(RowKey key) const;
    /// Throws std::out_of_range with the table's name and the key.
    const void* requireRow(RowKey key) const;
    /// Takes over a row made by `new`.
    void putRow(void* row);
    void eraseRow(RowKey key);

private:
    struct Storage;

    bool hasKey() const;
    bool addRow(void* row);
    void reportRefused(RowKey key) const;
    std::string keyText(RowKey key) const;

    const RowType& type_;
    std::vector<const void*> order_;
    std::unique_ptr<Storage> storage_;
};

}  // namespace legions
