/*
 * Decides whether the study hint is lit and tells listeners which reward boxes can be claimed,
 * from the played mark, the collected flags and the guide's progress.
 */
#include "modes/study/battle_study_hints.h"

#include "modes/study/battle_study.h"
#include "player/guide_line/guide_line.h"
#include "player/hints/player_info_hint.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerInfoHint::Child<BattleStudyHints> battleStudyHints(PlayerInfoHint::Entry::battleStudy);

/// A player who has finished the guide line is no longer urged to study.
bool isLock(const g_battle_study& study) {
    const GuideLine& line = PlayerState::current().feature<GuideLine>();
    return !line.curGuideState() || !line.isPassed(study.unlock_stage, study.unlock_inde);
}

}  // namespace

BattleStudyHints::BattleStudyHints() {
    SetFunction(E_g_function::study, true);
}

std::optional<bool> BattleStudyHints::Check() {
    const BattleStudy& studies = BattleStudy::current();
    const int played = studies.BattleStudyValue();
    bool lit = false;
    for (const auto& [id, reward] : studies.RewardList()) {
        // With a played mark of 3, uncollected studies 1 to 3 can be claimed.
        const bool box = played >= id && !reward->IsGet();
        const bool open = !isLock(g_battle_study_k.at(id)) && !reward->IsGet();
        // Raised for false as well, so that listeners can clear a dot; hence the loop does not
        // stop at the first lit study.
        delegate_box_showTips.raise(id, box);
        lit = lit || box || open;
    }
    return lit;
}

}  // namespace legions
