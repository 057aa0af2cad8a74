// How an expedition battle is entered, started and reported: both sides go in with what they have left.
#include <fmt/format.h>

#include "base/math/rounding.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/results/battle_report.h"
#include "heroes/hero_hooks.h"
#include "heroes/model/hero_state.h"
#include "heroes/picker/select_options.h"
#include "modes/expedition/expedition_launch.h"
#include "modes/expedition/expedition_state.h"
#include "player/state/operation.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// What 1.0 is in the fixed-point scale of the fp_ values; a full health of 1000 is 4096000 there.
constexpr float fixedPointOne = 4096;

// Carries both sides' remains along with an EmbattleInfo: launchExpedition() puts them in and
// sidesOf() reads them back.
const ModeData<ExpeditionSides> expeditionData;

const ExpeditionSides* sidesOf(const EmbattleInfo& info) {
    return expeditionData.in(info);
}

// The order matters: an invalid line-up stops with a message before anything is stored or started,
// and a valid one is saved on the device before the run's start is asked for.
void start(EmbattleInfo& info, bool) {
    const cs_ba lineUp = info.battleArray();
    const ExpeditionState& expedition = ExpeditionState::current();
    if (expedition.canStart(lineUp) == ExpeditionState::E_CanStart::invalidBattleArray) {
        return EmbattleInfo::showMessageBox("ui_expedition_start_tip_nullArray");
    }
    ExpeditionState::StoreLocalLegions(lineUp);
    expedition.start(lineUp, info.beginning());
}

/// Each side goes in with what it has left: the player's heroes as the server keeps them, with the fury of their
/// luck on top; a hero that has not fought yet is whole.
HeroCondition condition(const EmbattleInfo& info, const HeroState& hero, bool isOffensive, int place) {
    // True for the player's own side, whichever side that is. Its remains are looked up by hero,
    // while the rival's come by place from the sides attached to the battle.
    if (isOffensive == info.isOffensive) {
        const cs_expedition_player_hero* remains = hero.expeditionInfo();
        if (!remains) return {};
        // The remaining health is already fixed-point, so the maximum must be scaled the same way
        // before the two are put together.
        const auto maxHp = toInteger<int64_t>(hero.heroHPMax() * fixedPointOne);
        HeroCondition left = HeroCondition::ofRaw(remains->fp_remain_hp, maxHp, remains->fp_remain_fury);
        left.fury += HeroCondition::furyOfLuck(hero);
        return left;
    }
    const ExpeditionSides* sides = sidesOf(info);
    return sides ? HeroCondition::ofLegionAt(sides->remoteExpedition, place) : HeroCondition{};
}

/// The picker shows what each hero has left, and offers only those that may still go.
void picking(const EmbattleInfo&, SelectOptions& options) {
    options.IsExpedition = true;
    // Wraps the filter that was there before instead of replacing it: a hero must pass both. The
    // old one is moved into the capture before the new one is assigned. A hero at the needed level
    // with no record may go, one whose record says 0 health may not.
    options.Filter = [filter = std::move(options.Filter)](const HeroPtr& hero) {
        // Looked up on every call, so the filter holds no reference to a state that may have been
        // replaced since the picker opened.
        const ExpeditionState& expedition = ExpeditionState::current();
        const auto* remains = expedition.GetHeroInfo(hero->hero_guid());
        const bool mayGo = hero->level() >= expedition.needHeroLevel() && (!remains || remains->fp_remain_hp != 0);
        return mayGo && (!filter || filter(hero));
    };
}

// The answer brings only a verdict, so empty rewards are passed on, and show() below ignores its
// rewards parameter.
void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    request<cs_request_type::expedition_battle_result>(
        result, [answered = std::move(answered)](const Verdict& verdict) { answered(verdict, cs_rewards{}); });
}

std::string expendTimer(const BattleField& field) {
    const int elapsed = field.expendTimer().toInt();
    // Minutes and seconds only, with whole hours dropped: 125 seconds gives 02:05, and so does
    // 3725.
    return fmt::format("{:02}:{:02}", elapsed / 60 % 60, elapsed % 60);
}

void show(Node&, const BattleField& field, const cs_battle_result& result, const cs_rewards&,
          BattleReport::Leave leave) {
    ExpeditionResultData data;
    data.expendTimer = expendTimer(field);
    data.result = result;
    // Leaving the battle is handed to the result window as its close callback; show() itself does
    // not leave.
    data.event_CloseCb = std::move(leave);
    UIWindowMgr::open("UI_Expedition_BattleResult", std::move(data));
}

// Both objects are tied to the same battle type that launchExpedition() sets in the info; a battle
// of another type would not use these functions.
const BattleMode expedition(E_g_battle_type::expediton, {.start = start, .condition = condition, .picking = picking});
const BattleReportKind expeditionReport(E_g_battle_type::expediton, {.send = send, .show = show});

// Gives null when there is no player state, as well as for a hero without a record, so callers
// must test the result.
const auto remains = HeroHooks::expeditionInfo.fill([](uint64_t heroGuid) -> const cs_expedition_player_hero* {
    const auto player = GameMgr::findPlayerState();
    return player ? player->feature<ExpeditionState>().GetHeroInfo(heroGuid) : nullptr;
});

}  // namespace

void launchExpedition(const ExpeditionState& state) {
    const g_battle& battle =
        g_battle_k.at(static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::expedition_battle_id)));
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::expediton;
    info->battleId = battle.id;
    info->map = battle.map;
    // With false, a fallen hero becomes an empty place rather than being left out, so the others
    // keep their positions. The resize then pads a short line-up with empty places or cuts a long
    // one.
    info->offensive = state.GetLocalLegionsHeroSta(false);
    info->offensive.resize(EmbattleInfo::places);
    info->defensive = EmbattleInfo::cs_battle_player_info_to_heroState(state.rivalBattlePlayerInfo());
    const cs_player_id* rival = state.rival(state.type(), state.index());
    info->remotePower = rival ? rival->power : 0;
    info->remoteTipsInfo = UITools::embattleTips(state.rivalBattlePlayerInfo());
    // Attached before enter(), since condition() reads the rival's remains from here and treats a
    // battle without them as having a whole rival.
    expeditionData.put(*info, {state.GetLocalLegions(), state.rivalBattlePlayerInfo()});
    info->enter();
}

}  // namespace legions
