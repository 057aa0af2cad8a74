#include "battle/interface/panels/battle_panel_bottom.h"

#include "battle/interface/panels/battle_panel_menu.h"
#include "battle/interface/panels/panel_slide.h"
#include "battle/interface/skills/legions_skill_bar.h"
#include "battle/interface/tools/battle_kind.h"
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

namespace {
constexpr float kHiddenHeight = -200;
}  // namespace

void BattlePanel_Bottom::show(float seconds) {
    slidePanel(*this, UiRect::of(*this).height() / 2, seconds).onComplete([this] { isStringFinished_ = true; });
    slidePanel(*menu, 0, seconds);
}

// The first battle is only watched, and its Skip is a new player's one way out: while a dialogue or a hero's skill is
// shown, the menu stays where it is as the skill bar slides away beneath it.
void BattlePanel_Bottom::hide(float seconds) {
    slidePanel(*this, kHiddenHeight, seconds);
    if (isStringFinished_ && bf_ && battleTypeOf(*bf_) == E_g_battle_type::first_battle)
        slidePanel(*menu, UiRect::of(*this).height() / 2 - kHiddenHeight, seconds);
}

void BattlePanel_Bottom::updateFrame() {
    if (bf_->getOffPlayer(true).legions().empty() || bf_->getOffPlayer(false).legions().empty()) return;
    legionSkill->updateFrame();
}

}  // namespace legions
