/*
 * Locates, reads and decodes the binary file of a table, and parses the header cells of text
 * tables. `readTable` finds its file through `pathOf` and returns the bytes. `readRows` decodes
 * such bytes through the function pointers of a `RowType`, so it needs no knowledge of the row's
 * C++ type.
 */
#include "tables/files/data_table_loader.h"

#include <regex>

#include "base/log.h"
#include "base/system/files.h"
#include "protocol/catalogue/record_info.h"
#include "protocol/codec/protocol_reader.h"

namespace legions {

std::filesystem::path DataTableLoader::pathOf(const std::filesystem::path& resourceDirectory,
                                              std::string_view recName) {
    return fmt::format("{0}/{1}/{2}.bytes", resourceDirectory.string(), "tables", std::string(recName) + "_table");
}

Bytes DataTableLoader::readTable(const std::filesystem::path& resourceDirectory, std::string_view recName) {
    const std::filesystem::path path = pathOf(resourceDirectory, recName);
    const auto file = readFile(path);
    if (!file) throw TableFileError(fmt::format("The table file {} is missing or cannot be read.", path.string()));
    return {file->begin(), file->end()};
}

RowsRead DataTableLoader::readRows(const RowType& type, std::span<const std::uint8_t> file,
                                   std::vector<OwnedRow>& rows) {
    codec::ByteReader reader(file);
    std::uint32_t count = 0;
    bool sound = codec::ProtocolReader::readDynSize(reader, count);
    // One reader serves every row, so each starts where the last ended. An unreadable count skips
    // the loop, and a count of 0 is a complete read.
    for (; sound && count > 0; --count) {
        // Owned before it is read, so a row that fails to decode is destroyed here and never
        // reaches `rows`.
        OwnedRow row(type.create(), type.destroy);
        sound = type.read(row.get(), reader);
        if (sound) rows.push_back(std::move(row));
    }
    if (!sound) {
        logError("FATAL ERROR: deserialize faild!!! Info: class name({0}).", std::string(nameOf(type)) + "_table");
    }
    return {.complete = sound, .leftOver = reader.remaining()};
}

std::string_view DataTableLoader::nameOf(const RowType& type) {
    return type.info().name;
}

DataTableLoader::field::field(std::string_view cell) {
    const std::size_t colon = cell.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument(fmt::format("the column {} has no type", cell));
    Name = cell.substr(0, colon);
    const std::string_view rest = cell.substr(colon + 1);
    // Anything behind a second colon is ignored, and without one `npos` takes the whole rest.
    Type = rest.substr(0, rest.find(':'));
    if (Type.find("string(") == std::string::npos) return;

    std::smatch length;
    if (!std::regex_search(Type, length, std::regex(R"(string\((\d+)\))"))) {
        throw std::invalid_argument(fmt::format("the column {} has no length", cell));
    }
    // Read before `Type` changes, because the match points into its text. "title:string(32)" ends
    // as the name "title", the type "string" and the length 32.
    Length = std::stoi(length[1]);
    Type = "string";
}

}  // namespace legions
