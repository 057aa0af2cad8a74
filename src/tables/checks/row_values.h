#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/catalogue/record_info.h"

namespace legions {

/// A value that its column refuses: a discount outside (0, 1], a 0 where the column cannot be 0, a count past its
/// ceiling, an id that names no row of the table it points into, an index past what it indexes, a time that is none;
/// or a tunable constant that its rule refuses.
struct RowFinding {
    std::string_view table;
    /// The row's key, its values joined by dots, or "#N" for the N-th row of a table without a key.
    std::string row;
    std::string_view column;
    std::string problem;
    /// The name of the tunable constant of g_global_var that the row holds; empty for other tables.
    std::string variable = {};

    std::string text() const;
};

/// The whole file of a table, as the packer writes it and the loader reads it; empty for a table that has none.
using TableFileOf = std::function<std::span<const std::uint8_t>(const RecordInfo& table)>;

/// The count that stands beside a column of a reward's type: "reward_num" beside "reward_type", "reward0_num" beside
/// "reward0_type", or "num"; null where the reward is one of its kind.
const FieldInfo* countBeside(const RecordInfo& table, const FieldInfo& kind);

/// What the art holds, by name: a sound by its whole path, as "Sound/2D/ui_Com_open", a sprite of the sheets by its
/// id, as "res_money", a model by its whole path, as "Model/hero_axe", and a joint of a model by the model's path and
/// its own name, as "saddle", a node of a template by the template's name and the node's path from its top, as
/// "Stage/MountSpot", and a template by its name, as "HeroCardEffect_ember". Each is empty where the art is not known.
struct ArtNames {
    std::function<bool(std::string_view path)> sounds;
    std::function<bool(std::string_view id)> sprites;
    std::function<bool(std::string_view path)> models;
    std::function<bool(std::string_view model, std::string_view joint)> joints = {};
    std::function<bool(std::string_view templateName, std::string_view path)> nodes = {};
    std::function<bool(std::string_view templateName)> templates = {};
};

/// Checks every row of every table against the rules that the schema gives its columns. The packer refuses content
/// with findings, and the loader refuses such files: a mall row of no price would be sold for nothing. The sounds,
/// sprites and models that columns name are checked where the art is known, against `art`, and left alone where it is
/// not.
std::vector<RowFinding> checkRowValues(const TableFileOf& fileOf, const ArtNames& art = {});

}  // namespace legions
