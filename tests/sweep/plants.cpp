/*
 * Turns the packed sample tables into a list of plants, packs one plant's table with the change in
 * it, and lays that file into a folder of links. PackedTables reads the files once; plantsOf
 * derives the plants from its rows, and pack applies one plant to a copy of them and returns
 * either a file or a refusal. CopyFolder then swaps that file in for the table's link, one table
 * at a time. Plants point to the record and field descriptions of the catalogue and hold row
 * indexes, so they fit only the rows from which they were made.
 */
#include "sweep/plants.h"

#include <array>
#include <limits>
#include <set>

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/codec/protocol_reader.h"
#include "protocol/codec/streams.h"
#include "sweep/kinds.h"
#include "sweep/lookups.h"
#include "tables/checks/row_values.h"
#include "tables/files/data_table_loader.h"
#include "tables/index/table_loading.h"
#include "tables/table_catalogue.h"
#include "tools/content/art_names.h"
#include "tools/content/rows/table_set.h"

namespace legions::sweep {
namespace {

constexpr std::int64_t kHundredMillion = 100000000;

// Rests on the order of FieldKind: the integer kinds come first and I64 is the last of them, so a
// kind added before it would count as an integer.
bool isInteger(FieldKind kind) {
    return kind <= FieldKind::I64;
}

bool isSigned(FieldKind kind) {
    // The range runs on past I64 to F32, so that a float column is given -1 as well.
    return kind >= FieldKind::I8 && kind <= FieldKind::F32;
}

// For F32 this is the largest finite float, not infinity. A kind without a number ends in a
// failure, so callers ask isNumber first.
nlohmann::ordered_json largestOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::U8: return std::numeric_limits<std::uint8_t>::max();
        case FieldKind::U16: return std::numeric_limits<std::uint16_t>::max();
        case FieldKind::U32: return std::numeric_limits<std::uint32_t>::max();
        case FieldKind::U64: return std::numeric_limits<std::uint64_t>::max();
        case FieldKind::I8: return std::numeric_limits<std::int8_t>::max();
        case FieldKind::I16: return std::numeric_limits<std::int16_t>::max();
        case FieldKind::I32: return std::numeric_limits<std::int32_t>::max();
        case FieldKind::I64: return std::numeric_limits<std::int64_t>::max();
        case FieldKind::F32: return std::numeric_limits<float>::max();
        default: fail("a field of kind {} is no number", static_cast<int>(kind));
    }
}

/// 100000000 is tried in every column, also where it does not fit: there the packer refuses it.
std::vector<nlohmann::ordered_json> valuesFor(FieldKind kind) {
    // A U8 column gets 0, 255 and 100000000; an I8 column gets 0, -1, 127 and 100000000.
    std::vector<nlohmann::ordered_json> values{0};
    if (isSigned(kind)) values.emplace_back(-1);
    values.push_back(largestOf(kind));
    values.emplace_back(kHundredMillion);
    return values;
}

// A table's file is a row count followed by the rows back to back. Each decodeJson moves the
// shared reader on to the next row, so the rows can only be read in order, and a row's place in
// the result is its index in the file.
std::vector<nlohmann::ordered_json> readRows(const RecordInfo& table, std::span<const std::uint8_t> file) {
    codec::ByteReader reader(file);
    std::uint32_t count = 0;
    if (!codec::ProtocolReader::readDynSize(reader, count)) fail("the file of {} is damaged", table.name);
    std::vector<nlohmann::ordered_json> rows;
    for (std::uint32_t n = 0; n < count; ++n) rows.push_back(decodeJson(table, reader));
    return rows;
}

// A column in either of the two key places counts, so both columns of a two-part key are planted
// in a single row.
bool isKey(const RecordInfo& table, const FieldInfo& column) {
    return table.key[0] == column.name || table.key[1] == column.name;
}

/// A global variable is numeric when it has no text; its number is the float where that is set, also to a float that
/// is no number, which the JSON form writes as a text.
std::optional<std::string_view> numericColumnOfVariable(const nlohmann::ordered_json& row) {
    if (!row.value("val_string", std::string()).empty()) return std::nullopt;
    // With val_float 0.5 and val_int 3 the column is val_float; with val_float 0.0 or none at all
    // it is val_int, since JSON numbers compare by value, whether integer or float.
    return row.value("val_float", nlohmann::ordered_json(0)) != 0 ? "val_float" : "val_int";
}

// Gives the id's name where the column has named values, and its decimal digits otherwise. The
// table must have an "id" column, as the result of find is used unchecked.
std::string variableName(const RecordInfo& table, std::int64_t value) {
    const FieldInfo* id = table.find("id");
    return id->values ? id->values->nameOf(value) : std::to_string(value);
}

std::string variableName(const RecordInfo& table, const nlohmann::ordered_json& row) {
    return variableName(table, row.value("id", std::int64_t{0}));
}

// Each row is a variable of its own, so a value goes into one row at a time, and a variable that
// holds text gets no plant. The index n counts the skipped rows too, so that it still matches
// rowsOf.
void plantVariables(const RecordInfo& table, const std::vector<nlohmann::ordered_json>& rows,
                    std::vector<Plant>& plants) {
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const auto column = numericColumnOfVariable(rows[n]);
        if (!column) continue;
        const FieldInfo* field = table.find(*column);
        for (auto& value : valuesFor(field->kind))
            plants.push_back({.table = &table,
                              .column = field,
                              .row = n,
                              .rowKey = variableName(table, rows[n]),
                              .value = std::move(value)});
    }
}

// In a table of three rows, the value 0 for an ordinary column makes one plant that changes all
// three rows, while for a key column it changes row 0 alone.
void plantColumns(const RecordInfo& table, const std::vector<nlohmann::ordered_json>& rows,
                  std::vector<Plant>& plants) {
    // The key of row 0 is read below, so an empty table must leave here.
    if (rows.empty()) return;
    for (const FieldInfo& field : table.fields) {
        if (!isNumber(field)) continue;
        // The same key in every row would be refused as a duplicate before the value itself was
        // tried, hence the single row for keys.
        const bool key = isKey(table, field);
        for (auto& value : valuesFor(field.kind)) {
            plants.push_back({.table = &table,
                              .column = &field,
                              .row = key ? std::optional<std::size_t>(0) : std::nullopt,
                              .rowKey = key ? TableSet::keyOf(table, rows[0]) : "",
                              .value = std::move(value)});
        }
    }
}

// The table "g_vip" with the key "3" gives "g_vip.3"; an empty key stands for the whole table and
// gives "g_vip".
std::string whereOf(const RecordInfo& table, const std::string& rowKey) {
    return rowKey.empty() ? std::string(table.name) : fmt::format("{}.{}", table.name, rowKey);
}

// The names stand in the order of PlantKind, because both lookups below turn a position into a
// kind or back: "removals" at position 4 is Removal. A new kind needs its name at the same place
// and a larger array size.
constexpr std::array<std::string_view, 13> kKindNames{"values", "floats",     "pairs",  "lists", "removals",
                                                      "spans",  "names",      "needs",  "hours", "rounds",
                                                      "counts", "references", "lookups"};

}  // namespace

bool isNumber(const FieldInfo& field) {
    return isInteger(field.kind) || field.kind == FieldKind::F32;
}

std::string_view nameOf(PlantKind kind) {
    return kKindNames.at(static_cast<std::size_t>(kind));
}

// Matches the whole name, case included; an unknown name gives none and leaves the report to the
// caller.
std::optional<PlantKind> plantKindNamed(std::string_view name) {
    const auto found = std::ranges::find(kKindNames, name);
    if (found == kKindNames.end()) return std::nullopt;
    return static_cast<PlantKind>(found - kKindNames.begin());
}

// The copy may exist already, but must not yet hold an entry of the same name, as creating a link
// over one throws. The targets are made absolute because a relative one would be resolved from the
// link's own folder.
void linkTheRestOfTheResources(const std::filesystem::path& resourceDirectory, const std::filesystem::path& copy) {
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::directory_iterator(resourceDirectory)) {
        // "tables" is left out so that CopyFolder can make a real folder there and replace single
        // files in it.
        if (entry.path().filename() != "tables")
            std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()),
                                                      copy / entry.path().filename());
    }
}

std::string variableNamed(std::int64_t id) {
    for (const RecordInfo* table : tablesRecords()) {
        if (table->name == "g_global_var") return variableName(*table, id);
    }
    fail("there is no table of the global variables");
}

// The wording depends on which members the plant's kind has filled, so a maker of plants must set
// them to match: a null value, an array value or a missing row each select another sentence.
std::string Plant::name() const {
    const std::string where = whereOf(*table, rowKey);
    switch (kind) {
        case PlantKind::Removal: return fmt::format("{} taken out", where);
        case PlantKind::Round: return fmt::format("{} {} {} taken out", where, column->name, value.dump());
        // A null value marks the last row taken out; any other value is the key given to the copy.
        case PlantKind::Count:
            if (value.is_null()) return fmt::format("{} taken out, the last", where);
            return fmt::format("{} copied as {} {}, past the last", where, column->name, value.dump());
        // An array is the full key of one row, such as [6,2]; a single value stands for all rows
        // whose column holds it.
        case PlantKind::Reference:
            if (value.is_array()) return fmt::format("{} taken out, which {} names", where, namedBy);
            return fmt::format("{} rows of {} {} taken out, which {} names", table->name, column->name, value.dump(),
                               namedBy);
        case PlantKind::Lookup:
            if (row) return fmt::format("{} taken out, which the code looks up", where);
            return fmt::format("{} {} {} taken out whole, which the code looks up", where, column->name, value.dump());
        case PlantKind::List: return fmt::format("{} {} = 10000 entries", where, column->name);
        case PlantKind::Need: return fmt::format("{} {} = {}, past the next row's", where, column->name, value.dump());
        case PlantKind::Hours:
        // Without a value the first column is set past the second: "g_pvp_season_rewards rank_min
        // past rank_max". With the value 5 both take it: "g_pvp_season_rewards rank_min = rank_max
        // = 5". The other row is named only where againstRow is set.
        case PlantKind::Pair: {
            const std::string other = againstRow ? whereOf(*table, againstKey) + " " : "";
            if (value.is_null()) return fmt::format("{} {} past {}{}", where, column->name, other, against->name);
            return fmt::format("{} {} = {}{} = {}", where, column->name, other, against->name, value.dump());
        }
        default: return fmt::format("{} {} = {}", where, column->name, value.dump());
    }
}

bool Plant::isNamedBy(std::string_view refusal) const {
    const auto names = [&](std::string_view text) {
        // An empty text is found in every string, so without this check a plant with no againstKey
        // would count as named by any refusal.
        return !text.empty() && refusal.find(text) != std::string_view::npos;
    };
    // The table's name alone would fit a refusal of any variable, so the variable itself must be
    // named, or the one it is set against. A variable taken out is still matched by the table.
    if (table->name == "g_global_var" && kind != PlantKind::Removal) return names(rowKey) || names(againstKey);
    return names(table->name);
}

PackedTables::PackedTables(const std::filesystem::path& resourceDirectory)
    : folder_(resourceDirectory / "tables"), art_(artNamesOf(resourceDirectory.parent_path())) {
    std::set<std::string_view> loaded;
    for (const TableBase* table : tablesInLoadOrder()) loaded.insert(table->name());
    for (const RecordInfo* table : tablesRecords()) {
        if (!table->isRow) continue;
        const auto path = DataTableLoader::pathOf(resourceDirectory, table->name);
        const std::optional<std::string> bytes = readFile(path);
        if (!bytes) fail("there is no {}", path.string());
        // The bytes are kept also for tables that start-up does not load, since the checks in pack
        // may ask for them through fileOf. Only the loaded ones go on to be decoded and planted.
        Bytes& file = files_[table] = Bytes(bytes->begin(), bytes->end());
        if (!loaded.contains(table->name)) continue;
        tables_.push_back(table);
        rows_[table] = readRows(*table, file);
    }
}

// Throws for a table that is not among tables().
const std::vector<nlohmann::ordered_json>& PackedTables::rowsOf(const RecordInfo& table) const {
    return rows_.at(&table);
}

// A table without a file gives an empty span. Otherwise the span points into this object and must
// not outlive it.
std::span<const std::uint8_t> PackedTables::fileOf(const RecordInfo& table) const {
    const auto found = files_.find(&table);
    return found == files_.end() ? std::span<const std::uint8_t>() : found->second;
}

// The variables table is planted row by row, as one value in its whole column would change
// unrelated variables at once.
std::vector<Plant> plantsOf(const PackedTables& packed) {
    std::vector<Plant> plants;
    for (const RecordInfo* table : packed.tables()) {
        if (table->name == "g_global_var") {
            plantVariables(*table, packed.rowsOf(*table), plants);
        } else {
            plantColumns(*table, packed.rowsOf(*table), plants);
        }
    }
    std::ranges::move(plantsOfKinds(packed), std::back_inserter(plants));
    std::ranges::move(plantsOfLookups(packed, tablesLookedUpIn(sourceFolder())), std::back_inserter(plants));
    return plants;
}

nlohmann::ordered_json sampleNumbers(const PackedTables& packed) {
    constexpr std::size_t kRowsSampled = 2;
    nlohmann::ordered_json numbers = nlohmann::ordered_json::object();
    const auto keep = [&](const std::string& name, const nlohmann::ordered_json& value) {
        auto& values = numbers[name];
        // A new name starts as null, whose size is 0, and the first push_back makes it an array.
        // Tables share the plain column names, so the earlier tables fill the two places of a name
        // like "id" first.
        if (values.size() < kRowsSampled && std::ranges::find(values, value) == values.end()) values.push_back(value);
    };
    for (const RecordInfo* table : packed.tables()) {
        const std::string_view shortName = std::string_view(table->name).substr(table->name.starts_with("g_") ? 2 : 0);
        const auto& rows = packed.rowsOf(*table);
        for (std::size_t n = 0; n < std::min(rows.size(), kRowsSampled); ++n) {
            for (const FieldInfo& field : table->fields) {
                const auto& value = rows[n].at(field.name);
                // Ids of 0 and 5 in the first two rows of g_shop leave only 5 under "shop_id"; the
                // third row is not looked at to fill the gap.
                if (!isInteger(field.kind) || field.isList || value == 0) continue;
                keep(std::string(field.name), value);
                keep(fmt::format("{}_{}", shortName, field.name), value);
            }
        }
    }
    return numbers;
}

// Works in two stages: the rows are first added to a table set, where a refusal returns without a
// file, and then the checks run over all tables. A refusal by the checks leaves the file filled,
// so success is told by an empty refusal, not by the file.
Packing pack(const PackedTables& packed, const Plant& plant) {
    TableSet planted;
    try {
        const auto rows = plantedRows(packed.rowsOf(*plant.table), plant);
        for (std::size_t n = 0; n < rows.size(); ++n) planted.add(*plant.table, rows[n], fmt::format("row {}", n + 1));
    } catch (const std::exception& refusal) {
        // The packer tells these at the row's file and line.
        return {.refusal = fmt::format("{}: {}", plant.table->name, refusal.what())};
    }
    Packing packing{.file = planted.fileOf(*plant.table)};
    // The checks themselves may stop on a value that they do not expect: the packer then stops in the same words,
    // which the sweep tells as a refusal that does not say where.
    try {
        const auto findings = checkRowValues(
            [&](const RecordInfo& table) {
                // Tables are told apart by address, so the plant must point to the catalogue's own
                // record. The checks see the planted file among the untouched others, and so can
                // also find a row elsewhere that no longer agrees with it.
                return &table == plant.table ? std::span<const std::uint8_t>(packing.file) : packed.fileOf(table);
            },
            packed.art());
        // Only the first finding is kept as the refusal.
        if (!findings.empty()) packing.refusal = findings.front().text();
    } catch (const std::exception& stop) {
        packing.refusal = fmt::format("the checks stopped: {}", stop.what());
    }
    return packing;
}

// Whatever stands at the folder is deleted first, since links cannot be made over existing
// entries; removing an old link leaves its target alone. The packed tables are held by reference
// and must outlive this object.
CopyFolder::CopyFolder(const PackedTables& packed, std::filesystem::path folder)
    : packed_(packed), folder_(std::move(folder)) {
    std::filesystem::remove_all(folder_);
    linkTheRestOfTheResources(packed.folder().parent_path(), folder_);
    std::filesystem::create_directories(folder_ / "tables");
    for (const auto& entry : std::filesystem::directory_iterator(packed.folder()))
        std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                        folder_ / "tables" / entry.path().filename());
}

void CopyFolder::plant(const RecordInfo& table, const Packing& packing) {
    // Restores the table planted before, so that never more than one differs from the packed
    // content.
    clear();
    const auto file = DataTableLoader::pathOf(folder_, table.name);
    // The link must go before the write: writing through it would overwrite the packed file
    // itself.
    std::filesystem::remove(file);
    writeFile(file, codec::asChars(packing.file));
    planted_ = &table;
}

void CopyFolder::clear() {
    // With nothing planted this does nothing, so it may be called repeatedly.
    if (!planted_) return;
    const auto file = DataTableLoader::pathOf(folder_, planted_->name);
    // The planted file is removed first because create_symlink throws where the path exists.
    std::filesystem::remove(file);
    std::filesystem::create_symlink(
        std::filesystem::absolute(DataTableLoader::pathOf(packed_.folder().parent_path(), planted_->name)), file);
    planted_ = nullptr;
}

}  // namespace legions::sweep
