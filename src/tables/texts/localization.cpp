#include "tables/texts/localization.h"

#include "base/log.h"
#include "tables/files/data_table_loader.h"
#include "tables/rows/role.h"
#include "tables/texts/text_markers.h"

namespace legions {
namespace {

Localization::Lang currentLang = Localization::Lang::Chinese;
bool reportedNoTexts = false;

const loc_text* findRow(std::string_view key) {
    Localization::init();
    return loc_text_k.find(key);
}

}  // namespace

std::string Localization::findLocText(std::string_view key, bool wildcard) {
    const loc_text* row = findRow(key);
    if (!row) return fmt::format("Key \"{}\" Not Found", key);
    if (currentLang != Lang::Chinese) return row->english;
    return wildcard ? expandTextMarkers(row->chinese) : row->chinese;
}

std::string Localization::findLocText(const char* key, bool wildcard) {
    return key ? findLocText(std::string_view(key), wildcard) : "NULL";
}

bool Localization::containsKey(std::string_view key) {
    return findRow(key) != nullptr;
}

Localization::Lang Localization::lang() {
    return currentLang;
}

void Localization::setLang(Lang lang) {
    currentLang = lang;
}

void Localization::init() {
    if (!loc_text_k.empty() || reportedNoTexts) return;
    reportedNoTexts = true;
    logError("loc_text_k uninitialized!!!");
}

void Localization::refresh() {
    reportedNoTexts = false;
}

void Localization::loadLocText(const std::filesystem::path& resourceDirectory) {
    std::vector<loc_text> rows = DataTableLoader::loadRecords<loc_text>(resourceDirectory);
    loc_text_k.clear();
    for (loc_text& row : rows) {
        if (loc_text_k.contains(row.id)) {
            logError("重复的loc_text\t{}\t{}", row.id, row.chinese);
        } else {
            loc_text_k.put(std::move(row));
        }
    }
    refresh();
}

}  // namespace legions
