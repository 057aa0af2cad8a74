/*
 * Shows the outcome of a watched battle, the attackers on the left and the defenders on the right.
 * The panel works out the winner and each side's badge; each side then counts its remaining health
 * up from 0 and reveals the badge when the count ends.
 */
#include "battle/interface/panels/person_bar_mgr.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/results/panels/result_panels.h"
#include "engine/tween/tween.h"
#include "player/widgets/ui_player_icon.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using Result = cs_battle_result_type;

// Adds in fixed point and converts once at the end, so that fractions count together: two legions
// with 10.5 left give 21.
int healthLeft(const BattlePlayer& side) {
    FP::Number total;
    for (const BattleLegion* legion : side.legions()) total += legion->hp();
    return total.toInt();
}

// `ownWin` is the result that means victory for the side in question. A draw has a badge of its
// own except in pvp, where both sides then read as defeated.
const char* badgeOf(const BattleField& field, Result result, Result ownWin) {
    if (result == ownWin) return "ui_battle_Result_victory";
    const bool isDraw = result == Result::draw && battleTypeOf(field) != E_g_battle_type::pvp;
    return isDraw ? "ui_battle_Result_draw" : "ui_battle_Result_defeat";
}

}  // namespace

LEGIONS_COMPONENT(BattleReplaySide);
LEGIONS_COMPONENT(BattleReplayPanel);

void BattleReplaySide::describe(Fields& f) {
    f.field("icon", icon_);
    f.field("playerName", playerName_);
    f.field("hp", hp_);
    f.field("badge", badge_);
    f.field("winColor", winColor_);
    f.field("loseColor", loseColor_);
}

void BattleReplaySide::show(const BattleField& field, bool isOffensive, bool isWinner, const char* badgeKey) {
    PersonBarMgr::showPlayer(field, isOffensive, *playerName_, *icon_);
    hp_->setColor(isWinner ? winColor_ : loseColor_);
    // The badge tells the outcome once the health has counted up, and nothing before.
    badge_->setPlainText("");
    // The callback keeps only the pointer to the key, so the key must outlive the count; the
    // literals that badgeOf returns do.
    tweenValue(*this, 0, healthLeft(field.getOffPlayer(isOffensive)), 1, [this](int health) { hp_->setText(health); })
        .ease(Ease::Linear)
        .onComplete([this, badgeKey] { badge_->setTranslateText(badgeKey); });
}

void BattleReplayPanel::describe(Fields& f) {
    f.field("left", left_);
    f.field("right", right_);
}

void BattleReplayPanel::show(const BattleField& field, const cs_battle_result& result) {
    setActive(true);
    // For the colour of the health, every result but off_win goes to the defenders; the badges are
    // chosen from the result itself.
    const bool attackersWon = result.type == Result::off_win;
    left_->show(field, true, attackersWon, badgeOf(field, result.type, Result::off_win));
    right_->show(field, false, !attackersWon, badgeOf(field, result.type, Result::def_win));
}

}  // namespace legions
