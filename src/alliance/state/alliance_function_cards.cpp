/*
 * Fills a grid with cards that each open a game function, then pads it with blank ones.
 * fillFunctionCards clears the grid, skips disabled functions and gives each remaining card its
 * hint and its background by position. A card keeps the function it was shown with, and a click
 * passes that on to FuncUtil unless the card is blank.
 */
#include "alliance/state/alliance_function_cards.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "player/functions/func_util.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// A minimum, not a limit: with more enabled cards than this, all are shown and no blanks are
// added.
constexpr int kCards = 8;
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kDark{0.82f, 0.78f, 0.7f, 1};

}  // namespace

LEGIONS_COMPONENT(UI_AllianceFunctionCard);

void UI_AllianceFunctionCard::describe(Fields& f) {
    f.field("m_Title", title_);
    f.field("m_Desc", desc_);
    f.field("m_Icon", icon_);
    f.field("m_Back", back_);
    f.field("m_Content", content_);
    f.field("m_Hint", hint_);
    f.method("OnClick", &UI_AllianceFunctionCard::OnClick);
}

void UI_AllianceFunctionCard::show(const AllianceFunctionCard& card, const std::shared_ptr<HintSystem>& hint) {
    blank_ = false;
    back_->setActive(true);
    function_ = card.function;
    node().setName(card.name);
    title_->setText(card.title);
    desc_->setText(card.desc);
    icon_->setSprite(Sprite::named(card.icon));
    hint_->get<UIHintHandler>().ListenHint(hint);
}

// A blank card is no control at all: switched off, a button would be drawn without its colours.
void UI_AllianceFunctionCard::showBlank() {
    blank_ = true;
    back_->setActive(true);
    content_->setActive(false);
    hint_->setActive(false);
    node().get<Button>().setEnabled(false);
    node().get<UIClickable>().setEnabled(false);
}

void UI_AllianceFunctionCard::setBackground(int index) {
    // Made for two columns: positions 0 and 3 are light, 1 and 2 dark, and the pattern repeats
    // every two rows, so 4 and 7 are light again.
    back_->setColor(index % 4 == 0 || index % 4 == 3 ? kLight : kDark);
}

void UI_AllianceFunctionCard::OnClick() {
    if (!blank_) FuncUtil::OpenWindowByFunctionType(function_);
}

void fillFunctionCards(Node& grid, UI_AllianceFunctionCard& cell, const std::vector<AllianceFunctionCard>& cards,
                       const std::map<E_g_function, std::shared_ptr<HintSystem>>& hints) {
    clearCells(grid, cell.node());
    // Counts only the cards shown, so a disabled function leaves no gap in the chequer. With five
    // enabled, blanks take positions 5 to 7.
    int made = 0;
    for (const AllianceFunctionCard& card : cards) {
        if (FuncUtil::IsFuncDisabled(card.function)) continue;
        const auto hint = hints.find(card.function);
        UI_AllianceFunctionCard& shown = addCell(grid, cell);
        // A function without an entry in hints is still shown, with a null hint.
        shown.show(card, hint == hints.end() ? nullptr : hint->second);
        shown.setBackground(made++);
    }
    // Blank cards fill the grid to its eight cells, its ground drawn in the same chequer.
    for (; made < kCards; ++made) {
        UI_AllianceFunctionCard& blank = addCell(grid, cell);
        blank.showBlank();
        blank.setBackground(made);
    }
}

}  // namespace legions
