#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/text/enum_names.h"
#include "protocol/codec/record.h"

namespace legions {

enum class FieldKind { U8, U16, U32, U64, I8, I16, I32, I64, F32, Bool, String, Bytes, Record };

/// What a row's value must be beyond fitting its type: a fraction lies in (0, 1]; a time of day is a string of an hour
/// and its minutes, "7:30", or of the hour alone, "12"; a text is the key of a row of loc_text, which the player is
/// shown, or empty, for none; a sound names one of the art, or Sounds several joined by '|', which the client picks
/// from, or none when empty; a sprite is one of the art's sheets, by its id, or none when empty; a model names one of
/// the art, or a GenderedModel the stem of two, which the client ends in "_Male" or "_Female" by the hero's gender, or
/// none when empty; a joint is a node of the model that another field of the row names, or none when empty; a node is
/// one of a template, under the path that the rule gives, on which the client places what it shows, or none when
/// empty.
enum class FieldRule {
    Any,
    Fraction,
    NonZero,
    TimeOfDay,
    EndTimeOfDay,
    Text,
    Sound,
    Sounds,
    Sprite,
    Model,
    GenderedModel,
    Joint,
    Node
};

/// The least and the most that a row's number may be: a ceiling for a count that becomes records or turns of a loop.
struct FieldRange {
    std::int64_t least;
    std::int64_t most;
    /// With kinds: the field of the row whose kind the range holds for, and those kinds' names joined by '|'; the
    /// range holds for every row where they are empty.
    std::string_view kindField = {};
    std::string_view kinds = {};
};

/// A value that a field of the row gives: the column of the row of another table that the field names, or, with no
/// table, the field itself. A boss's cell is at most the cells of its city's type; a skill's level names a row of
/// levels with the skill of the hero that the row names.
struct RowColumn {
    std::string_view table;
    std::string_view column;
    /// The field of the row whose value is the first key of that other row, or the value itself.
    std::string_view by;
};

struct FieldInfo {
    std::string_view name;
    /// Of the field, or of each entry of a list.
    FieldKind kind;
    bool isList;
    /// Entries of a list; otherwise bytes of a string or byte array.
    std::uint32_t maximum;
    const RecordInfo* record;
    /// The enumeration that names the values of an integer field, if any.
    const EnumInfo* values;
    FieldRule rule = FieldRule::Any;
    /// The table of which the value names a row; empty when it names none.
    std::string_view namesRowOf = {};
    /// With namesRowOf: the column of that table that holds the value; empty for the table's first key.
    std::string_view namesRowBy = {};
    /// With namesRowOf: the value that names no row and stands for none, such as 0.
    std::optional<std::int64_t> namesRowNone = {};
    /// The field of the row whose kind says of which table the value names a row: a reward type the table of its
    /// template, a box type that of what it holds, a combine type that of what it takes and makes; empty when none.
    std::string_view kindField = {};
    std::optional<FieldRange> range = {};
    /// An index: at most what this gives.
    std::optional<RowColumn> bound = {};
    /// With namesRowOf, a table of two keys: what gives the first key of the row, whose second the value is.
    std::optional<RowColumn> namesRowWith = {};
    /// With a sound or a model: the folder of the art under which the client finds it, as "Sound/2D" or "Model"; empty
    /// for a whole path. With a node: the template's name and the path under its top where the client looks for the
    /// node, as "PlayerShowRenderTexture/Stage".
    std::string_view folder = {};
    /// With a joint: the field of the row that names the model whose joint it is, or "table.column" for the models
    /// that every row of another table names, each of which has it: a weapon's grip on every role's body.
    std::string_view jointOf = {};
};

struct NamedEnumInfo {
    std::string_view name;
    const EnumInfo* info;
};

/// The layout of a record or row, from `T::recordInfo()`.
struct RecordInfo {
    std::string_view name;
    std::span<const FieldInfo> fields;
    bool isRow;
    /// The key fields of a row; those it does not have are empty.
    std::array<std::string_view, 2> key;

    /// Null when there is no such field.
    const FieldInfo* find(std::string_view fieldName) const;
};

}  // namespace legions
