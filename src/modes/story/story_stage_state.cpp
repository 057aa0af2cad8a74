/*
 * Keeps one chapter, with its battles sorted into tabs by kind and the star boxes of each tab. The
 * battles are shared with `StoryState`, while the boxes belong to the chapter and refer back to
 * it. A box's state is derived from the stars of its tab and the list of claims, so it has to be
 * recomputed after either changes: `StarUpdate` does so for stars, `StageBonusAdd` for a claim.
 */
#include "modes/story/story_stage_state.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "modes/story/story_state.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "tables/rules/story_rules.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {

StoryStageBonus::StoryStageBonus(const StoryStageState& mgr, uint8_t slot, E_g_story_battle_type type)
    : mgr_(mgr), type_(type), slot_(slot) {
    const StarBox box = starBoxOf(mgr.stage(), type, slot);
    needStar_ = box.needStar;
    rewardsId_ = box.rewardsId;
    // Needs `needStar_` set, and the chapter's claims and the battles of this tab already in
    // place.
    UpdateBoxState();
}

cs_rewards StoryStageBonus::csRewards() const {
    return RwdUtil::RwdId2CSRwds(rewardsId_);
}

// With 10 stars needed, 9 leave the box `Close`; 10 make it `Open`, or `AlreadyRwd` if its claim
// is on record. The event is raised even when the state stays the same.
void StoryStageBonus::UpdateBoxState() {
    boxState_ = RewardBoxState::Close;
    if (mgr_.curStar(type_) >= needStar_) {
        boxState_ = mgr_.FindBox(type_, slot_) ? RewardBoxState::AlreadyRwd : RewardBoxState::Open;
    }
    eventBonusStateUpdate.raise();
}

// Leaves the state alone: the box turns `AlreadyRwd` only when `StageBonusAdd` records the claim.
void StoryStageBonus::getStageBonus(Answer answered) const {
    requestIf<cs_request_type::story_stage_bonus_rwd>(mayClaimBox(boxState_), {mgr_.stage().id, slot_, idOf(type_)},
                                                      std::move(answered));
}

StoryStageState::StoryStageState(const StoryState& story, const g_story_stage& stage,
                                 std::vector<cs_story_stage_bonus> bonuses)
    : stage_(stage), bonuses_(std::move(bonuses)) {
    for (const Kind kind : kinds) {
        Tab& filled = tabs_[idOf(kind)];
        for (const auto& [key, battle] : story.storyBattleStates()) {
            if (battle->stage_id() == stage.id && battle->Type() == kind) filled.battles.push_back(battle);
        }
        stableSort(filled.battles, [](const auto& a, const auto& b) { return a->index() < b->index(); });
        // The boxes come after the battles because each one counts the tab's stars in its
        // constructor. They keep a reference to this chapter, which therefore must not move.
        for (uint8_t slot = 1; slot <= starBoxCount(kind); ++slot) {
            filled.boxes.push_back(std::make_shared<StoryStageBonus>(*this, slot, kind));
        }
    }
}

const StoryStageState::Tab& StoryStageState::tab(Kind kind) const {
    static const Tab none;
    return idOf(kind) < tabs_.size() ? tabs_[idOf(kind)] : none;
}

int StoryStageState::curStar(Kind kind) const {
    int stars = 0;
    for (const auto& battle : battles(kind)) stars += battle->star();
    return stars;
}

// The pointer goes into `bonuses_`, so the next `StageBonusAdd` may invalidate it.
const cs_story_stage_bonus* StoryStageState::FindBox(Kind type, uint8_t slot) const {
    const auto claim = std::ranges::find(bonuses_, cs_story_stage_bonus{stage_.id, slot, idOf(type)});
    return claim == bonuses_.end() ? nullptr : &*claim;
}

bool StoryStageState::CanRewardBox(Kind type) const {
    const auto isOpen = [](const auto& holder) { return holder->boxState() == RewardBoxState::Open; };
    // The reward id is tested first because a battle without a box also reports `Open`.
    const auto hasOpenBox = [&](const auto& battle) { return battle->boxRewardId() != 0 && isOpen(battle); };
    return std::ranges::any_of(battles(type), hasOpenBox) || std::ranges::any_of(boxes(type), isOpen);
}

// The boxes are refreshed before the event, so that listeners read the new states.
void StoryStageState::StarUpdate(Kind type) {
    for (const auto& box : boxes(type)) box->UpdateBoxState();
    eventStarUpdate.raise();
}

void StoryStageState::StageBonusAdd(const cs_story_stage_bonus& bonus) {
    // The claim must be in the list first, as `UpdateBoxState` looks it up there.
    bonuses_.push_back(bonus);
    for (const auto& box : boxes(Kind{bonus.type})) {
        if (box->slot() == bonus.slot) box->UpdateBoxState();
    }
}

}  // namespace legions
