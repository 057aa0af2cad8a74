/*
 * Works out the red dots of recruitment from the player's current state. TalentHint is registered
 * as a top-level hint and creates four children in its constructor, whose Check methods look at
 * free draws, the resource for a royal draw, and the two kinds of chest.
 */
#include "recruit/hints/talent_hint.h"

#include "recruit/boxes/card_set_box_state.h"
#include "recruit/pools/card_set.h"
#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder talentsPlace{170};
const TopLevelHint<TalentHint> talentHint(talentsPlace);

constexpr uint32_t kCallsAtMoreThan = 9;

}  // namespace

DrawCardHint::DrawCardHint() {
    SetFunction(E_g_function::draw_diamond, true);
}

std::optional<bool> DrawCardHint::Check() {
    const auto& pools = PlayerState::current().feature<CardSetState>().cardSetDict();
    // The contains() test comes first, so a player without the permanent pool gets false and at()
    // is not reached.
    return pools.contains(E_g_card_set::permanent) && pools.at(E_g_card_set::permanent)->FreeTimes() > 0;
}

DrawCardCall::DrawCardCall() {
    SetFunction(E_g_function::draw_diamondReal, true);
}

std::optional<bool> DrawCardCall::Check() {
    const g_card_set& royal = g_card_set_k.at(E_g_card_set::diamond_real);
    // The comparison is strict: holding 9 leaves the dot off, 10 lights it.
    return PlayerState::current().getResourceValue(E_g_res_type{royal.once1_need_res_type}) > kCallsAtMoreThan;
}

std::optional<bool> DrawCardBoxOf::Check() {
    const auto state = PlayerState::current().feature<CardSetBoxes>().find(kind_);
    // find() may give null for this kind of chest, which counts as nothing to claim.
    return state && state->canGetCardSetRewards();
}

TalentHint::TalentHint() {
    SetFunction(E_g_function::talent, true);
    drawCardHint = addChild<DrawCardHint>();
    drawCardCall = addChild<DrawCardCall>();
    drawCardBoxHint = addChild<DrawCardBox>();
    drawCardActiveBox = addChild<DrawCardActiveBox>();
}

}  // namespace legions
