// content/tables/ and content/texts/ become one file a table, and the built-in texts.

#include "base/failure.h"
#include "tables/checks/row_values.h"
#include "tables/files/data_table_loader.h"
#include "tables/files/table_file.h"
#include "tables/rows/role.h"
#include "tables/table_catalogue.h"
#include "tables/texts/built_in_texts.h"
#include "tools/content/art_names.h"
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
    // Decoding the packed bytes, rather than gathering the texts a second time, makes the built-in
    // texts equal to those in the table's file.
    if (!codec::decode(tables.fileOf(loc_text::recordInfo()), texts)) fail("the packed texts cannot be read back");
    LocalTextAsset asset;
    // The three lists run in parallel: the same index in each belongs to one text.
    for (const loc_text& text : texts.records) {
        asset.id.push_back(text.id);
        asset.english.push_back(text.english);
        asset.chinese.push_back(text.chinese);
    }
    return asset;
}

/// Each finding is told at the row's place in the content.
void checkRows(const PackContext& context, const TableSet& tables, ContentErrors& errors) {
    // Each table is encoded on first request and then kept. The spans handed out point into these
    // bytes, and a std::map does not move its entries when others are added.
    std::map<const RecordInfo*, Bytes> files;
    const auto fileOf = [&](const RecordInfo& table) {
        auto [file, isNew] = files.try_emplace(&table);
        if (isNew) file->second = tables.fileOf(table);
        return std::span<const std::uint8_t>(file->second);
    };
    for (const RowFinding& finding : checkRowValues(fileOf, artNamesOf(context.source))) {
        const auto& places = tables.placesOfKeys(*findRecordType(finding.table));
        const auto place = places.find(finding.row);
        // The throw inside attempt turns a finding into an entry of the report, and the loop goes
        // on. A row without a known place is reported under its table's name.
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
    // All mistakes from reading and checking are thrown together here, before the first write, so
    // faulty content leaves this step's output files untouched.
    errors.throwIfAny();

    for (const RecordInfo* table : tablesRecords()) {
        // Records that are not rows have no table file of their own.
        if (!table->isRow) continue;
        context.write(DataTableLoader::pathOf("resources", table->name), codec::asChars(tables.fileOf(*table)));
    }
    // Written from the same TableSet as the files above, so the two cannot drift apart.
    context.write(builtInTextsFile, codec::asChars(codec::encode(builtInTexts(tables))));
}

const PackStep step(PackStage::Convert, packTables);

}  // namespace
}  // namespace legions
