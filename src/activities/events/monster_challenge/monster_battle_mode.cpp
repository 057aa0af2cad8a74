// How a battle of the monster challenge is entered, started and reported: its start pays the battle's price, and its
// result pays the rewards of a win.
#include "activities/events/monster_challenge/monster_battle_mode.h"

#include "activities/events/monster_challenge/activity_battle_state.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/results/battle_report.h"
#include "engine/runtime/time.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

/// The battle's place in the run's set.
struct MonsterChallengeLaunch {
    uint8_t selectIndex = 0;
};

const ModeData<MonsterChallengeLaunch> monsterData;

using Check = ActivityBattleIndex::E_CanBattleStart;

/// Out of the battle scene, back where the player came from.
void doExit() {
    Time::setScale(1);
    EmbattleInfo::close_();
}

/// A start found wrong at the formation is not given back to it: the player is told, bar a missing ticket, and leaves.
void leaveFor(Check check) {
    UIDlgMgr::hideWaiting();
    if (check == Check::ActivityNotOpen) UIDlgMgr::showMessage("ui_accitity_monsterchallenge_timeout");
    if (check == Check::invalidBattleArray) UIDlgMgr::showMessage("ui_activity_monsterchallenge_invalidBA");
    doExit();
}

void start(EmbattleInfo& info, bool) {
    const MonsterChallengeLaunch* launch = monsterData.in(info);
    const auto battle =
        PlayerState::current().feature<ActivityBattleState>().battle(launch ? launch->selectIndex : uint8_t{0});
    const cs_ba lineUp = info.battleArray();
    const Check check = battle ? battle->CanBattleStart(&lineUp) : Check::ActivityNotOpen;
    if (check != Check::OK) return leaveFor(check);
    battle->BattleStart(lineUp, info.beginning());
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    request<cs_request_type::activity_battle_result>(result, std::move(answered));
}

const BattleMode monsterChallenge(E_g_battle_type::monster_challenge, {.start = start});
const BattleReportKind monsterChallengeReport(E_g_battle_type::monster_challenge, {.send = send});

}  // namespace

void launchMonsterChallenge(const std::shared_ptr<ActivityBattleIndex>& battle) {
    const g_battle& row = g_battle_k.at(battle->BattleId());
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::monster_challenge;
    info->battleId = row.id;
    info->map = row.map;
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    info->remoteTipsInfo = UITools::embattleTips(row.hero_legions_id);
    monsterData.put(*info, {battle->Index()});
    info->enter();
}

}  // namespace legions
