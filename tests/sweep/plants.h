#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "protocol/catalogue/record_info.h"
#include "tables/checks/row_values.h"

namespace legions::sweep {

/// What a plant does to the content: one value at a time, or values that the content must keep together.
enum class PlantKind {
    /// 0, -1, the type's largest and 100000000 in a numeric column.
    Value,
    /// NaN, the infinities and a negative fraction in a float column.
    Float,
    /// Two columns of a row that bound each other (a least and a most, a start and an end) set against each other.
    Pair,
    /// A list of 10,000 entries, in a list column or a text that lists.
    List,
    /// A row taken out of a table whose rows go by rank, attempt or level.
    Removal,
    /// A time of day, spans of the day or week days out of their form, order, length or day.
    Span,
    /// A text, sprite or sound that nothing holds.
    Name,
    /// A tier's need set past the need of the tier after it.
    Need,
    /// The two hours or times of the day that begin and end one span set against each other: the first past the
    /// second.
    Hours,
    /// Every row of the middle value of a table's first key taken out, where the rows go by a round, a week or a piece
    /// and its levels: a round that another table reaches, gone.
    Round,
    /// The last row of a table whose rows go by an integer key taken out, or a copy of it with the next key put past
    /// it: fewer or more places than the code lays out.
    Count,
    /// The rows of a table that a column of another names by a middle value of it taken out.
    Reference,
    /// A row that the code looks up by a level, a count, a step or a group that it takes on trust taken out: the last
    /// and a middle one, or every row of a middle group.
    Lookup,
};

/// The kinds by the names that `--kind` takes: "values", "floats", "pairs", "lists", "removals", "spans", "names",
/// "needs", "hours", "rounds", "counts", "references", "lookups".
std::string_view nameOf(PlantKind kind);
std::optional<PlantKind> plantKindNamed(std::string_view name);

/// One change planted into the sample content: a value into one column of every row of the table, or of one row where
/// the column is a key, or where the table is the global variables and the row is the variable; two columns set
/// against each other; a row taken out.
struct Plant {
    PlantKind kind = PlantKind::Value;
    const RecordInfo* table = nullptr;
    /// The column that takes the value; of a removal, the key by which the row goes.
    const FieldInfo* column = nullptr;
    /// The index of the only row that takes the value, or that is taken out or copied; every row when none. A round,
    /// and a lookup of no row, take out every row whose column holds the value.
    std::optional<std::size_t> row;
    /// The row's key as the content writes it, for the report.
    std::string rowKey;
    /// The value of the column; of a pair, that of both columns, or none where the first is set past the second.
    nlohmann::ordered_json value;
    /// Of a reference, the naming table and column, as "g_pvp_level.reward_title_index".
    std::string namedBy = {};
    /// Of a pair or two hours, the column that the first is set against; of two variables, in the other's row.
    const FieldInfo* against = nullptr;
    std::optional<std::size_t> againstRow;
    std::string againstKey;

    /// "g_global_var.auction_max_goods_cnt_of_page val_int = 0", "g_mall.price = -1", "g_pvp_season_rewards rank_min
    /// past rank_max", "g_vip.3 taken out", "g_item.drop = 10000 entries", "g_title id.index = [6,2] taken out, which
    /// g_pvp_level.reward_title_index names".
    std::string name() const;
    /// Whether a refusal names the plant's place: its table, or its variable. It may name the row of another table that
    /// names a key planted, or a column whose kind the planted one gives.
    bool isNamedBy(std::string_view refusal) const;
};

/// Whether a column holds numbers, or a list of them.
bool isNumber(const FieldInfo& field);

/// A global variable by the name that the code reads it by, as a plant names its row.
std::string variableNamed(std::int64_t id);

/// The packed rows of every table that start-up loads, as JSON, each file as it was packed.
class PackedTables {
public:
    /// Reads the "tables" folder of a resource directory, and the art beside it.
    explicit PackedTables(const std::filesystem::path& resourceDirectory);

    const std::filesystem::path& folder() const { return folder_; }
    /// What the art of the content holds, against which the packer checks the names of sounds, sprites and models.
    const ArtNames& art() const { return art_; }
    const std::vector<const RecordInfo*>& tables() const { return tables_; }
    const std::vector<nlohmann::ordered_json>& rowsOf(const RecordInfo& table) const;
    std::span<const std::uint8_t> fileOf(const RecordInfo& table) const;

private:
    std::filesystem::path folder_;
    ArtNames art_;
    std::vector<const RecordInfo*> tables_;
    std::map<const RecordInfo*, std::vector<nlohmann::ordered_json>> rows_;
    std::map<const RecordInfo*, Bytes> files_;
};

/// Every plant of the sweep, in the order of the tables and their columns: 0, -1 where the column is signed, the
/// largest value of its type, and 100000000, into each numeric column and each numeric global variable; and the plants
/// of the other kinds (sweep/kinds.h), and the rows taken out that the code looks up (sweep/lookups.h).
std::vector<Plant> plantsOf(const PackedTables& packed);

/// The first numbers of each column of the sample rows, by the column's name and by the table's name and the column's
/// ("shop_id" for the id of g_shop): what a request's parameter of that name may plausibly carry.
nlohmann::ordered_json sampleNumbers(const PackedTables& packed);

/// What the packer makes of the planted content: the planted table's file, or why it refuses it.
struct Packing {
    Bytes file;
    /// Empty when it packs.
    std::string refusal;
};

/// Plants the value and packs its table as `legions-content pack` would: a value must fit its column, a key may come
/// once, and every table must keep the rules of its columns.
Packing pack(const PackedTables& packed, const Plant& plant);

/// Links every entry of the resource directory but its tables into the copy, as the client reads its scripts there too.
void linkTheRestOfTheResources(const std::filesystem::path& resourceDirectory, const std::filesystem::path& copy);

/// A resource directory whose tables are links to the packed ones, but for the one planted at a time. It is made once
/// and used by one server after another, since making and removing hundreds of links takes longer than a round.
class CopyFolder {
public:
    CopyFolder(const PackedTables& packed, std::filesystem::path folder);

    const std::filesystem::path& path() const { return folder_; }
    /// Puts the planted file in place of the table's link.
    void plant(const RecordInfo& table, const Packing& packing);
    /// Puts the link back.
    void clear();

private:
    const PackedTables& packed_;
    std::filesystem::path folder_;
    const RecordInfo* planted_ = nullptr;
};

}  // namespace legions::sweep
