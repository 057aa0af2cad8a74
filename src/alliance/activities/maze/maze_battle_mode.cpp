// How a fight on a point of the alliance's maze is entered, started and reported: the point's progress comes by the
// server's pushes, and the answer to the result starts the player's wait before he may fight the point again.
#include "alliance/activities/maze/maze_battle_launch.h"
#include "alliance/activities/maze/maze_home.h"
#include "alliance/activities/maze/maze_words.h"
#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/interface/battle_interface_hooks.h"
#include "battle/results/battle_report.h"
#include "battle/runtime/battle_mgr.h"
#include "core/refusals/refusal.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

/// The point fought, at which difficulty, and how the final boss is weakened.
struct MazeLaunch {
    float correction = 1;
    std::vector<E_g_battle_prop> propL;
    uint8_t mazeNd = 1;
    uint32_t mazeIndex = 0;
};

const ModeData<MazeLaunch> mazeData;

/// What the other bosses cleared take from the final boss.
const std::vector<E_g_battle_prop> kWeakenedProperties = {
    E_g_battle_prop::evade_resist, E_g_battle_prop::critical, E_g_battle_prop::critical_resist, E_g_battle_prop::hp_max,
    E_g_battle_prop::atk,          E_g_battle_prop::dfn,      E_g_battle_prop::s_dfn,           E_g_battle_prop::evade};

void start(EmbattleInfo& info, bool) {
    const MazeLaunch* launch = mazeData.in(info);
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(PlayerState::current());
    if (!maze) return EmbattleInfo::showMessageBox("ui_failTips_common_alliance_maze_not_alliance");
    const MazePointPtr point = launch ? maze->getPoint(launch->mazeIndex) : nullptr;
    if (!point) {
        if (launch) logError("mazeIndex:{} mazeNd:{}", launch->mazeIndex, launch->mazeNd);
        return EmbattleInfo::showMessageBox("ui_failTips_common_invalid");
    }
    point->request_start_battle(info.battleArray(), launch->mazeNd,
                                [result = info.resultCB](const Verdict& verdict, const cs_battle_field_info& field) {
                                    if (verdict.refused()) return EmbattleInfo::refuse(verdict.refusal());
                                    if (BattleMgr::inst()) BattleMgr::inst()->InitializeRunTimeBattle(field, result);
                                });
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(PlayerState::current());
    if (!maze) return answered(Verdict::of(cs_error::alliance_maze_not_alliance), {});
    maze->request_start_result(result, std::move(answered));
}

/// Giving the fight up frees the point for the others before the battle is left; the way out is the same whatever
/// the server says.
void retreat(std::function<void()> leave) {
    const MazeLaunch* launch = mazeData.in(EmbattleInfo::current());
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(PlayerState::current());
    if (!launch || !maze || !maze->getPoint(launch->mazeIndex)) return leave();
    MazePoint::request_retreat_battle(whileWaiting([leave = std::move(leave)](const Verdict& verdict) {
        if (verdict.refused()) tell(verdict.refusal());
        leave();
    }));
}

const BattleMode mazeMode(E_g_battle_type::maze, {.start = start});
const BattleReportKind mazeReport(E_g_battle_type::maze, {.send = send});
const BattleRetreat mazeRetreat(E_g_battle_type::maze, retreat);

}  // namespace

void launchMazeBattle(const MazePoint& point, uint8_t nd, uint16_t battleId) {
    const g_battle& battle = g_battle_k.at(battleId);
    MazeLaunch launch{.mazeNd = nd, .mazeIndex = point.index()};
    if (const auto* boss = dynamic_cast<const MazeBoss*>(&point); boss && boss->Gboss().is_end_boss == 1) {
        launch.correction = boss->correction();
        launch.propL = kWeakenedProperties;
    }
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::maze;
    info->battleId = battle.id;
    info->map = battle.map;
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    info->remoteTipsInfo = UITools::mazeEmbattleTips(battle.hero_legions_id, launch.propL, launch.correction);
    mazeData.put(*info, std::move(launch));
    info->enter();
}

}  // namespace legions
