// How a battle of the decisive war is entered, started and left: the server fights it and sends it back to be watched,
// and leaving the formation is a retreat from the battle field.

#include "base/log.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/runtime/battle_mgr.h"
#include "core/refusals/refusal.h"
#include "flow/game_flow.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "wars/decisive/battle/decisive_war_battle.h"
#include "wars/decisive/model/juezhan_player_state.h"

namespace legions {
namespace {

/// Whether the player's part is a full one.
struct DecisiveWarLaunch {
    bool isFully = false;
};

const ModeData<DecisiveWarLaunch> decisiveWarData;

void start(EmbattleInfo& info, bool) {
    const DecisiveWarLaunch* launch = decisiveWarData.in(info);
    JuezhanPlayerState::current().RequestBattle(
        [result = info.resultCB](const Verdict& verdict, const cs_battle_replay_info& replay) {
            if (verdict.refused()) return EmbattleInfo::refuse(verdict.refusal());
            if (BattleMgr::inst()) BattleMgr::inst()->InitializeRunTimeBattle(replay, result);
        },
        launch && launch->isFully, info.battleArray());
}

/// Leaving the formation gives up the part on the field, which keeps the player out of every field for a while.
void exit(EmbattleInfo&) {
    UIDlgMgr::messageBoxYN(
        [](bool yes) {
            if (!yes) return;
            JuezhanPlayerState::current().Retreat(whileWaiting(onSuccess([] { EmbattleInfo::close_(); })));
        },
        "ui_juezhan_battle_close_popMessage");
}

/// The player's heroes go in whole, with the fury of their luck.
HeroCondition condition(const EmbattleInfo& info, const HeroState& hero, bool isOffensive, int) {
    if (isOffensive != info.isOffensive) return {};
    return {.fury = HeroCondition::furyOfLuck(hero)};
}

// A formation whose minute ran out leaves without asking: the player's exit gives up the part instead.
const BattleMode decisiveWarMode(E_g_battle_type::juezhan,
                                 {.start = start, .exit = exit, .asksBeforeLeaving = false, .condition = condition});

const g_battle* computersBattle() {
    const int id = TableUtil::GetGlobalVarInt(E_g_global_var::jueZhan_battle_id);
    return g_battle_k.find(static_cast<uint16_t>(id));
}

}  // namespace

std::shared_ptr<EmbattleInfo> GetRivalInfo(const cs_jueZhan_rival_info& rival, bool isFully) {
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::juezhan;
    if (const g_battle* battle = computersBattle()) info->map = battle->map;
    switch (rival.type) {
        case cs_juezhan_rival_type::npc:
            info->battleId = rival.battle_id;
            if (const g_battle* battle = g_battle_k.find(rival.battle_id)) {
                info->remoteTipsInfo = UITools::embattleTips(battle->hero_legions_id);
            } else {
                logError("g_battle not find rivalInfo.battle_id:{}", rival.battle_id);
            }
            break;
        case cs_juezhan_rival_type::player:
        case cs_juezhan_rival_type::mirror:
            info->defensive = EmbattleInfo::cs_battle_player_info_to_heroState(rival.player_info);
            info->remotePower = rival.power;
            info->remoteTipsInfo = UITools::embattleTips(rival.player_info);
            break;
        default: return nullptr;
    }
    decisiveWarData.put(*info, {isFully});
    return info;
}

void launchDecisiveWarBattle(const cs_jueZhan_rival_info& rival, bool isFully) {
    const std::shared_ptr<EmbattleInfo> info = GetRivalInfo(rival, isFully);
    if (!info) return;
    info->resultCB = [](const cs_battle_result&) { GameFlow::inst().initWorldMap(); };
    info->enter();
}

}  // namespace legions
