// How a tournament battle is entered, started, given up and reported: the server scores it, and the result screen
// shows the task and the score won.
#include <stdexcept>

#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/battle_embattle_rule.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/interface/battle_interface_hooks.h"
#include "battle/results/battle_report.h"
#include "battle/results/versus/versus_result_panels.h"
#include "modes/competition/competition_launch.h"
#include "modes/competition/competition_rules.h"
#include "modes/competition/player_competition.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

const ModeData<CompetitionLaunch> competitionData;

using Type = E_g_battle_type;

PlayerCompetition& competitions() {
    return PlayerState::current().feature<PlayerCompetition>();
}

/// The answer of the latest battle's result, which its panel shows.
cs_competition_battle_result& latestAnswer() {
    static cs_competition_battle_result answer;
    return answer;
}

void start(EmbattleInfo& info, bool) {
    competitions().RequestBattleStart(info.battleArray(), info.beginning());
}

/// Leaving the formation gives the match up: the server counts it as lost.
void exit(EmbattleInfo&) {
    UIDlgMgr::messageBoxYN(
        [](bool yes) {
            if (!yes) return;
            competitions().RequestRetreat([](cs_error) { EmbattleInfo::close_(); });
        },
        "BattlePanel_Menu_Competition_Exit_Tips");
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    latestAnswer() = {};
    competitions().RequestBattleResult(
        result, [answered = std::move(answered)](cs_error error, const cs_competition_battle_result* answer) {
            if (answer) latestAnswer() = *answer;
            answered(error, cs_rewards{});
        });
}

/// The score before the battle and its task, as the battle was entered with them.
EmbattleInfo::Competition launchOf(const EmbattleInfo& info) {
    const auto* launch = competitionData.in(info);
    if (!launch) return {};
    return {.curScore = launch->curScore, .taskDesc = launch->taskDesc};
}

/// The two sides, the task met or not, and the score won counted up, in place of the win and lose panels.
void show(Node& place, const BattleField&, const cs_battle_result& result, const cs_rewards&,
          BattleReport::Leave leave) {
    BattleStopping_Competition& panel = BattleStopping_Competition::create(place);
    panel.init(latestAnswer(), result, launchOf(EmbattleInfo::current()));
    panel.setLeave(std::move(leave));
}

const BattleMode competition(Type::competition, {.start = start, .exit = exit});
const auto rule = FormationHooks::competitionRule.fill([](const EmbattleInfo& info) -> CompetitionRule {
    const auto* launch = competitionData.in(info);
    if (!launch) return {};
    return {.curScore = static_cast<uint32_t>(launch->curScore),
            .winScore = launch->winScore,
            .taskDesc = launch->taskDesc};
});
const BattleReportKind competitionReport(Type::competition, {.send = send, .show = show, .showsExperience = false});
const BattleRetreat retreat(Type::competition, [](std::function<void()> leave) {
    competitions().RequestRetreat([leave = std::move(leave)](cs_error) { leave(); });
});

}  // namespace

void launchCompetitionBattle(const CompetitionMatchResult& match, uint32_t ownScore) {
    const auto battleId = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::competition_battle_id));
    const g_battle& battle = g_battle_k.at(battleId);
    auto info = std::make_shared<EmbattleInfo>();
    info->type = Type::competition;
    info->battleId = battle.id;
    info->map = battle.map;
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    const cs_battle_player_info& rival = match.Rival().BattlePlayerInfo();
    info->defensive = EmbattleInfo::cs_battle_player_info_to_heroState(rival);
    info->remoteTipsInfo = UITools::embattleTips(rival);
    competitionData.put(
        *info,
        {
            .curScore = static_cast<int32_t>(ownScore),
            .winScore = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::competition_off_win_score)),
            .taskDesc = match.Task() ? competitionRules::GetTaskDes(*match.Task()) : std::string{},
        });
    info->enter();
}

}  // namespace legions
