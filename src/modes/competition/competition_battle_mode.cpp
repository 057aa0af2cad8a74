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
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

/// The launch, and the answer to the battle's result, which its panel shows.
struct CompetitionRecord {
    CompetitionLaunch launch;
    cs_competition_battle_result answer;
};

const ModeData<CompetitionRecord> competitionData;

using Type = E_g_battle_type;

PlayerCompetition& competitions() {
    return PlayerState::current().feature<PlayerCompetition>();
}

void start(EmbattleInfo& info, bool) {
    competitions().RequestBattleStart(info.battleArray(), info.beginning());
}

/// Leaving the formation gives the match up: the server counts it as lost.
void exit(EmbattleInfo&) {
    UIDlgMgr::messageBoxYN(
        [](bool yes) {
            if (!yes) return;
            competitions().RequestRetreat(whileWaiting([](const Verdict&) { EmbattleInfo::close_(); }));
        },
        "BattlePanel_Menu_Competition_Exit_Tips");
}

/// A tournament that ended while its battle was fought is told so in the tournament's own words.
constexpr RefusalWords tournamentOverWords{"ui_competition_"};

Verdict toldOfTheEnd(const Verdict& verdict) {
    if (verdict.refused() && verdict.refusal().error() == cs_error::competition_is_over)
        return Refusal(tournamentOverWords, std::string("timeout"));
    return verdict;
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    const std::shared_ptr<CompetitionRecord> record = competitionData.share(EmbattleInfo::current());
    if (record) record->answer = {};
    competitions().RequestBattleResult(result, [answered = std::move(answered), record](
                                                   const Verdict& verdict, const cs_competition_battle_result& answer) {
        if (verdict.done() && record) record->answer = answer;
        answered(toldOfTheEnd(verdict), cs_rewards{});
    });
}

/// The score before the battle and its task, as the battle was entered with them.
EmbattleInfo::Competition launchOf(const CompetitionRecord& record) {
    return {.curScore = record.launch.curScore, .taskDesc = record.launch.taskDesc};
}

/// The two sides, the task met or not, and the score won counted up, in place of the win and lose panels.
void show(Node& place, const BattleField&, const cs_battle_result& result, const cs_rewards&,
          BattleReport::Leave leave) {
    const CompetitionRecord* record = competitionData.in(EmbattleInfo::current());
    if (!record) return leave();
    BattleStopping_Competition& panel = BattleStopping_Competition::create(place);
    panel.init(record->answer, result, launchOf(*record));
    panel.setLeave(std::move(leave));
}

const BattleMode competition(Type::competition, {.start = start, .exit = exit});
const auto rule = FormationHooks::competitionRule.fill([](const EmbattleInfo& info) -> CompetitionRule {
    const CompetitionRecord* record = competitionData.in(info);
    if (!record) return {};
    return {.curScore = static_cast<uint32_t>(record->launch.curScore),
            .winScore = record->launch.winScore,
            .taskDesc = record->launch.taskDesc};
});
const BattleReportKind competitionReport(Type::competition, {.send = send, .show = show, .showsExperience = false});
const BattleRetreat retreat(Type::competition, [](std::function<void()> leave) {
    competitions().RequestRetreat(whileWaiting([leave = std::move(leave)](const Verdict&) { leave(); }));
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
        {.launch = {
             .curScore = static_cast<int32_t>(ownScore),
             .winScore = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::competition_off_win_score)),
             .taskDesc = match.Task() ? competitionRules::GetTaskDes(*match.Task()) : std::string{},
         }});
    info->enter();
}

}  // namespace legions
