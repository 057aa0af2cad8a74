#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>

#include "protocol/catalogue/record_info.h"

namespace legions {

/// The rows and texts gathered from all content files, encoded.
class TableSet {
public:
    /// Throws for a value that does not fit its field and for a key that is taken.
    void add(const RecordInfo& table, const nlohmann::ordered_json& row, const std::string& place);
    /// A row of loc_text, with the text in both languages.
    void addText(const std::string& key, const std::string& text, const std::string& place);

    std::size_t rowCount(const RecordInfo& table) const;
    /// The "file:line" of each key's row, by key.
    const std::map<std::string, std::string>& placesOfKeys(const RecordInfo& table) const;
    /// The content of the table's file.
    Bytes fileOf(const RecordInfo& table) const;

    /// The values of the key fields joined by dots; empty for a table without a key.
    static std::string keyOf(const RecordInfo& table, const nlohmann::ordered_json& row);

private:
    struct Rows {
        std::size_t count = 0;
        Bytes bytes;
        std::map<std::string, std::string> placeOfKey;
    };

    const Rows& rowsOf(const RecordInfo& table) const;

    std::map<const RecordInfo*, Rows> tables_;
};

}  // namespace legions
