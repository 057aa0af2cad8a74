/*
 * Holds the rows of a table behind type-erased pointers. `Storage` owns them, `order_` lists the
 * live ones in file order, and `byKey` finds them by key. Loading runs `stage`, which changes
 * nothing, and then `replace`; both compare against or update `source`, which `putRow` and
 * `eraseRow` empty because the rows then no longer match a file.
 */
#include "tables/index/table_base.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "base/containers/keyed_lookup.h"
#include "base/log.h"
#include "protocol/catalogue/record_info.h"
#include "tables/files/data_table_loader.h"
#include "tables/index/table_reads.h"

namespace legions {
namespace {

/// Not noexcept, on purpose: the map then keeps each entry's hash, and does not hash texts again as it walks a bucket.
struct RowKeyHash {
    std::size_t operator()(const RowKey& key) const {
        return key.text.empty() ? key.number : std::hash<std::string_view>{}(key.text);
    }
};

std::uint32_t firstPart(RowKey key) {
    return static_cast<std::uint32_t>(key.number >> 32);
}

std::uint32_t secondPart(RowKey key) {
    return static_cast<std::uint32_t>(key.number);
}

TableReadWatch readWatch = nullptr;

}  // namespace

struct TableBase::Storage {
    /// Replaced and erased rows stay here too, as a text key or a caller may still point into them.
    std::vector<OwnedRow> owned;
    std::unordered_map<RowKey, const void*, RowKeyHash> byKey;
    /// The file that the rows came from, while they are all of it and nothing else.
    Bytes source;
};

TableBase::TableBase(const RowType& type) : type_(type), storage_(std::make_unique<Storage>()) {}

TableBase::~TableBase() = default;

std::string_view TableBase::name() const {
    return type_.info().name;
}

TableBase::Staged TableBase::stage(std::span<const std::uint8_t> file) const {
    Staged staged;
    // An empty `source` means that no file matches the rows, so an empty file must not count as
    // unchanged.
    if (!file.empty() && std::ranges::equal(file, storage_->source)) {
        staged.unchanged = true;
        staged.read = {.complete = true};
        return staged;
    }
    staged.read = DataTableLoader::readRows(type_, file, staged.rows);
    return staged;
}

void TableBase::replace(Staged staged, std::span<const std::uint8_t> file) {
    if (staged.unchanged) return;
    clear();
    storage_->owned = std::move(staged.rows);
    if (hasKey()) storage_->byKey.reserve(storage_->owned.size());
    for (const OwnedRow& row : storage_->owned) {
        // Of rows with the same key the first stays. The refused one remains in `owned` but is
        // reached by neither walks nor look-ups.
        if (!addRow(row.get())) reportRefused(type_.key(row.get()));
    }
    // A refused row makes `size()` smaller than `owned`, so `source` stays empty and the same file
    // is read afresh next time.
    if (staged.read.complete && size() == storage_->owned.size()) storage_->source.assign(file.begin(), file.end());
}

void TableBase::clear() {
    order_.clear();
    *storage_ = {};
}

const void* TableBase::rowAt(std::size_t position) const {
    if (readWatch) readWatch(*this, nullptr);
    // Also catches `back()` on an empty table, where 0 - 1 wraps to the largest position.
    if (position >= size()) throw std::out_of_range(fmt::format("{} has only {} rows", name(), size()));
    return order_[position];
}

const void* TableBase::findRow(RowKey key) const {
    if (readWatch) readWatch(*this, &key);
    const auto found = storage_->byKey.find(key);
    return found == storage_->byKey.end() ? nullptr : found->second;
}

const void* TableBase::requireRow(RowKey key) const {
    if (const void* row = findRow(key)) return row;
    failNoEntry(name(), "row", keyText(key));
}

void TableBase::putRow(void* row) {
    storage_->owned.emplace_back(row, type_.destroy);
    storage_->source.clear();
    if (addRow(row)) return;
    // Reached only when the key is taken. The new row gets the old one's place in the order, while
    // the map's key still views the text of the old row, which `owned` keeps alive.
    const void*& holder = storage_->byKey.at(type_.key(row));
    *std::ranges::find(order_, holder) = row;
    // Must come last: `holder` is the map's own entry, and the search above needs the old pointer
    // in it.
    holder = row;
}

void TableBase::eraseRow(RowKey key) {
    // The look-up has to precede the map's erase. A missing key gives null, which matches nothing
    // in `order_`.
    std::erase(order_, findRow(key));
    storage_->byKey.erase(key);
    storage_->source.clear();
}

bool TableBase::hasKey() const {
    return !type_.info().key[0].empty();
}

bool TableBase::addRow(void* row) {
    // A table without a key skips the map, so its rows are never refused.
    if (hasKey() && !storage_->byKey.emplace(type_.key(row), row).second) return false;
    order_.push_back(row);
    return true;
}

void TableBase::reportRefused(RowKey key) const {
    logError("A row with the key {} has already been added.", keyText(key));
    if (type_.info().key[1].empty()) {
        logError("Table:{0}\tKey:{1}", name(), keyText(key));
    } else {
        logError("Table:{0}\tKey1:{1}\tKey2:{2}:", name(), firstPart(key), secondPart(key));
    }
}

std::string TableBase::keyText(RowKey key) const {
    const RecordInfo& info = type_.info();
    if (!info.key[1].empty()) return fmt::format("({}, {})", firstPart(key), secondPart(key));
    if (info.find(info.key[0])->kind == FieldKind::String) return std::string(key.text);
    // Signed, so that a key asked for as -1, widened to 64 bits, is reported as -1.
    return std::to_string(static_cast<std::int64_t>(key.number));
}

void watchTableReads(TableReadWatch watch) {
    readWatch = watch;
}

}  // namespace legions
