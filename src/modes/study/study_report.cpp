// The end of a practice battle. The server hears of it only while it is the guide's task.
#include "battle/results/battle_report.h"
#include "modes/study/battle_study.h"
#include "player/guide_line/guide_line.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "protocol/messages/rewards.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The guide's task of this study, while it is the current one.
const GuideState* guideTask(uint16_t studyId) {
    const GuideState* task = PlayerState::current().feature<GuideLine>().curGuideState();
    return task && task->type() == E_g_guide_type::study && task->guide().value0 == studyId ? task : nullptr;
}

void send(const BattleField& field, const cs_battle_result&, BattleReport::Answered answered) {
    const auto studyId = static_cast<uint16_t>(field.info().battle_id);
    // The study has been played whatever the server says.
    const auto end = [studyId, answered](const cs_rewards& shown) {
        BattleStudy::current().markPlayed(studyId);
        answered(Verdict(), shown);
    };
    const GuideState* task = guideTask(studyId);
    if (!task) return end({});
    // The answer names no rewards: the task's own, which the server grants with it, are shown on the result.
    const uint32_t rewardsId = task->guide().rewards_id;
    request<cs_request_type::guide_study_complete>({}, [end, rewardsId](const Verdict& verdict) {
        end(verdict.done() && rewardsId != 0 ? RwdUtil::RwdId2CSRwds(rewardsId) : cs_rewards{});
    });
}

const BattleReportKind study(E_g_battle_type::study, {.send = send, .hasPlainTitle = true});

}  // namespace
}  // namespace legions
