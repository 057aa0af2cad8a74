// content/tables/ and content/texts/ become one file a table, and the built-in texts.

#include <functional>
#include <memory>
#include <set>

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "tables/checks/row_values.h"
#include "tables/files/data_table_loader.h"
#include "tables/files/table_file.h"
#include "tables/rows/role.h"
#include "tables/table_catalogue.h"
#include "tables/texts/built_in_texts.h"
#include "tools/content/pack_step.h"
#include "tools/content/record_types.h"
#include "tools/content/rows/function_owners.h"
#include "tools/content/rows/row_file.h"
#include "tools/content/rows/text_file.h"

namespace legions {
namespace {

/// The client carries all the texts, so no screen can lack one before the tables are loaded.
LocalTextAsset builtInTexts(const TableSet& tables) {
    loc_text_table texts;
    if (!codec::decode(tables.fileOf(loc_text::recordInfo()), texts)) fail("the packed texts cannot be read back");
    LocalTextAsset asset;
    for (const loc_text& text : texts.records) {
        asset.id.push_back(text.id);
        asset.english.push_back(text.english);
        asset.chinese.push_back(text.chinese);
    }
    return asset;
}

using Names = std::set<std::string, std::less<>>;

/// The sounds that the art describes, each a block "sound PATH" of a *.sound file.
Names soundsOf(const PackContext& context) {
    Names paths;
    for (const auto& file : context.sourcesIn("art", ".sound")) {
        for (const std::string& line : split(readFile(file).value_or(""), '\n')) {
            const std::vector<std::string> words = splitWords(line, " \t\r;");
            if (line.starts_with("sound ") && words.size() > 1) paths.insert(words[1]);
        }
    }
    return paths;
}

/// The ids of the symbols of a sheet, outside its definitions.
void addSymbolsOf(std::string sheet, Names& ids) {
    for (std::size_t start; (start = sheet.find("<defs>")) != std::string::npos;) {
        const std::size_t end = sheet.find("</defs>", start);
        sheet.erase(start, end == std::string::npos ? std::string::npos : end + 7 - start);
    }
    constexpr std::string_view opening = "<symbol id=\"";
    for (std::size_t at = sheet.find(opening); at != std::string::npos; at = sheet.find(opening, at)) {
        at += opening.size();
        ids.insert(sheet.substr(at, sheet.find('"', at) - at));
    }
}

/// The sprites of the art's sheets, each a symbol of an SVG under art/sprites/, as the client reads them.
Names spritesOf(const PackContext& context) {
    Names ids;
    for (const auto& file : context.sourcesIn("art/sprites", ".svg")) addSymbolsOf(readFile(file).value_or(""), ids);
    return ids;
}

std::function<bool(std::string_view)> holding(Names names) {
    return [held = std::make_shared<Names>(std::move(names))](std::string_view name) { return held->contains(name); };
}

/// What the content's art holds; none is checked for content without art.
ArtNames artOf(const PackContext& context) {
    if (!std::filesystem::is_directory(context.source / "art")) return {};
    return {holding(soundsOf(context)), holding(spritesOf(context))};
}

/// Each finding is told at the row's place in the content.
void checkRows(const PackContext& context, const TableSet& tables, ContentErrors& errors) {
    std::map<const RecordInfo*, Bytes> files;
    const auto fileOf = [&](const RecordInfo& table) {
        auto [file, isNew] = files.try_emplace(&table);
        if (isNew) file->second = tables.fileOf(table);
        return std::span<const std::uint8_t>(file->second);
    };
    for (const RowFinding& finding : checkRowValues(fileOf, artOf(context))) {
        const auto& places = tables.placesOfKeys(*findRecordType(finding.table));
        const auto place = places.find(finding.row);
        errors.attempt(place == places.end() ? std::string(finding.table) : place->second,
                       [&] { fail("{}", finding.text()); });
    }
}

void packTables(const PackContext& context) {
    TableSet tables;
    ContentErrors errors;
    for (const auto& file : context.sourcesIn("texts", ".txt")) readTextFile(file, tables, errors);
    for (const auto& file : context.sourcesIn("tables", ".rows")) readRowFile(file, tables, errors);
    checkFunctionOwners(tables, errors);
    checkRows(context, tables, errors);
    errors.throwIfAny();

    for (const RecordInfo* table : tablesRecords()) {
        if (!table->isRow) continue;
        context.write(DataTableLoader::pathOf("resources", table->name), codec::asChars(tables.fileOf(*table)));
    }
    context.write(builtInTextsFile, codec::asChars(codec::encode(builtInTexts(tables))));
}

const PackStep step(PackStage::Convert, packTables);

}  // namespace
}  // namespace legions
