/*
 * Looks up display texts by key and picks the language. Rows normally come from loc_text_k; after
 * retireTexts they come from a saved copy until refresh drops it. So whoever refills the index has
 * to call refresh afterwards, or the look-ups keep answering from the old texts.
 */
#include "tables/texts/localization.h"

#include <map>
#include <optional>

#include "base/log.h"
#include "tables/files/data_table_loader.h"
#include "tables/rows/role.h"
#include "tables/texts/text_markers.h"

namespace legions {
namespace {

Localization::Lang currentLang = Localization::Lang::Chinese;
bool reportedNoTexts = false;
/// The texts in use when the index was last emptied, until the next refresh.
std::optional<std::map<std::string, loc_text, std::less<>>> retired;

const loc_text* findRow(std::string_view key) {
    Localization::init();
    // While a retired copy exists it alone answers, even if the index has been filled again; a key
    // that is only in the index is then not found.
    if (!retired) return loc_text_k.find(key);
    const auto found = retired->find(key);
    return found == retired->end() ? nullptr : &found->second;
}

}  // namespace

std::string Localization::findLocText(std::string_view key, bool wildcard) {
    const loc_text* row = findRow(key);
    if (!row) return fmt::format("Key \"{}\" Not Found", key);
    // English is returned as stored: `wildcard` affects Chinese texts only.
    if (currentLang != Lang::Chinese) return row->english;
    return wildcard ? expandTextMarkers(row->chinese) : row->chinese;
}

std::string Localization::findLocText(const char* key, bool wildcard) {
    // The null check must come first, as a string_view cannot be made from a null pointer.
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
    if (!loc_text_k.empty() || retired || reportedNoTexts) return;
    reportedNoTexts = true;
    logError("loc_text_k uninitialized!!!");
}

void Localization::refresh() {
    reportedNoTexts = false;
    retired.reset();
}

void Localization::retireTexts() {
    // The rows are copied before the index is cleared. A second call before the refresh keeps the
    // first copy, so built-in texts loaded in between do not replace it.
    if (!loc_text_k.empty() && !retired) {
        retired.emplace();
        for (const loc_text& row : loc_text_k) retired->emplace(row.id, row);
    }
    loc_text_k.clear();
}

void Localization::loadLocText(const std::filesystem::path& resourceDirectory) {
    // Loading comes before the clearing, so an exception leaves the present texts in place.
    std::vector<loc_text> rows = DataTableLoader::loadRecords<loc_text>(resourceDirectory);
    loc_text_k.clear();
    for (loc_text& row : rows) {
        // Of rows with the same id the first is kept, and each later one is logged.
        if (loc_text_k.contains(row.id)) {
            logError("重复的loc_text\t{}\t{}", row.id, row.chinese);
        } else {
            loc_text_k.put(std::move(row));
        }
    }
    refresh();
}

}  // namespace legions
