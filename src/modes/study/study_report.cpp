// The end of a practice battle. The server hears of it only while it is the guide's task.
#include "battle/results/battle_report.h"
#include "modes/study/battle_study.h"
#include "player/guide_line/guide_line.h"
#include "player/state/operation.h"
#include "protocol/messages/rewards.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"

namespace legions {
namespace {

bool isGuideTask(uint16_t studyId) {
    const GuideState* task = PlayerState::current().feature<GuideLine>().curGuideState();
    return task && task->type() == E_g_guide_type::study && task->guide().value0 == studyId;
}

void send(const BattleField& field, const cs_battle_result&, BattleReport::Answered answered) {
    const auto studyId = static_cast<uint16_t>(field.info().battle_id);
    // The study has been played whatever the server says.
    const auto end = [studyId, answered](cs_error) {
        BattleStudy::current().markPlayed(studyId);
        answered(cs_error::ok, {});
    };
    requestIf<cs_request_type::guide_study_complete>(isGuideTask(studyId), {}, end);
}

const BattleReportKind study(E_g_battle_type::study, {.send = send, .hasPlainTitle = true});

}  // namespace
}  // namespace legions
