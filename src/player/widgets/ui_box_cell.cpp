/*
 * Shows a chest in one of three states and hands a click to the callback given last; without one,
 * a click does nothing.
 */
#include "player/widgets/ui_box_cell.h"

#include "player/widgets/chest.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_BoxCell);

void UI_BoxCell::describe(Fields& f) {
    f.field("Chest", chest_);
    f.field("needstars", needstars_);
    f.method("Click", &UI_BoxCell::Click);
}

void UI_BoxCell::init(state shown, std::function<void()> clickCB) {
    setClickCB(std::move(clickCB));
    setState(shown);
}

void UI_BoxCell::setState(state shown) {
    using enum RewardBoxState;
    state_ = shown;
    chest_->show(shown == state::unopened ? Close : shown == state::openable ? Open : AlreadyRwd);
}

void UI_BoxCell::Click() {
    if (clickCB_) clickCB_();
}

void UI_BoxCell::setNeedstarsActive(bool active) {
    // Switches the parent, so whatever else sits under it goes with the number.
    needstars_->node().parent()->setActive(active);
}

}  // namespace legions
