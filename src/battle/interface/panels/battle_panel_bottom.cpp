#include "battle/interface/panels/battle_panel_bottom.h"

#include "battle/interface/panels/battle_panel_menu.h"
#include "battle/interface/panels/panel_slide.h"
#include "battle/interface/skills/legions_skill_bar.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"

namespace legions {

LEGIONS_COMPONENT(BattlePanel_Bottom);

void BattlePanel_Bottom::describe(Fields& f) {
    f.field("menu", menu);
    f.field("legionSkill", legionSkill);
}

void BattlePanel_Bottom::init(BattleField& field) {
    bf_ = &field;
    menu->init(field);
    legionSkill->init(field);
}

void BattlePanel_Bottom::show(float seconds) {
    slidePanel(*this, UiRect::of(*this).height() / 2, seconds).onComplete([this] { isStringFinished_ = true; });
}

void BattlePanel_Bottom::hide(float seconds) {
    slidePanel(*this, -200, seconds);
}

void BattlePanel_Bottom::updateFrame() {
    if (bf_->getOffPlayer(true).legions().empty() || bf_->getOffPlayer(false).legions().empty()) return;
    legionSkill->updateFrame();
}

}  // namespace legions
