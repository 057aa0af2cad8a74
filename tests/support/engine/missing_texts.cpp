/*
 * Filters the texts of the whole screen down to keys without text, sorted by text and then path.
 */
#include "support/engine/missing_texts.h"

#include <algorithm>

#include "engine/object/node.h"
#include "engine/ui/screen_query.h"

namespace legions {

bool isKeyWithoutText(std::string_view shown) {
    return shown.find("\" Not Found") != shown.npos || shown == "NULL";
}

std::vector<MissingText> missingTextsOnScreen() {
    std::vector<MissingText> missing;
    for (const TextOnScreen& shown : shownTexts(nullptr)) {
        if (isKeyWithoutText(shown.text)) missing.push_back({shown.text, shown.node->path()});
    }
    std::ranges::sort(missing);
    // Only equal neighbours are dropped, hence the sort before; one text at two paths stays twice.
    const auto [end, last] = std::ranges::unique(missing);
    missing.erase(end, last);
    return missing;
}

}  // namespace legions
