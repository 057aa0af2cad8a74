/*
 * Spreads a text over copies of one template cell, which stays hidden under the same node as its
 * copies.
 */
#include "ui/text/ui_text_joint.h"

#include "base/text/unicode.h"
#include "core/text/display_names.h"
#include "engine/templates/fields.h"
#include "tables/rows/hero.h"

namespace legions {

LEGIONS_COMPONENT(UI_TextJoint);

void UI_TextJoint::describe(Fields& f) {
    f.field("SingleText", singleText_);
}

void UI_TextJoint::Initialize(std::string_view text) {
    for (Node* cell : node().childrenNow()) {
        // Hidden at once, because an old cell lives on until the frame ends.
        cell->setActive(false);
        // The template is spared, because the cells below are copied from it.
        if (cell != &singleText_->node()) cell->destroy();
    }
    // Goes by code points and not by bytes: a character of three UTF-8 bytes still fills one cell.
    for (const char32_t character : toUtf32(text)) {
        UIText& cell = copyOf(*singleText_, &node());
        // The template was hidden above, so its copy has to be switched on.
        cell.setActive(true);
        cell.setText(toUtf8(std::u32string_view(&character, 1)));
    }
}

void UI_TextJoint::Initialize(const g_hero& hero) {
    Initialize(StringUtil::GetHeroFullName(hero.id));
}

}  // namespace legions
