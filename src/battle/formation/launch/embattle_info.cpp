/*
 * Carries one battle from launch to exit. A mode fills a record and calls enter, which hands it to
 * BattleMgr; start then begins the fight from a duel's record, a replay or the rules registered
 * for the battle type, while a custom line-up goes back to its callback instead. Leaving by close
 * or by a confirmed message ends in close_. The registered rules and the heroes of the latest
 * battle are static and shared between records. The remaining helpers turn battle data into
 * display heroes and conditions.
 */
#include "battle/formation/launch/embattle_info.h"

#include <cmath>
#include <map>

#include "base/log.h"
#include "base/math/rounding.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/pvp/pvp_ban_pick.h"
#include "battle/runtime/battle_data.h"
#include "battle/runtime/battle_mgr.h"
#include "core/session/session.h"
#include "flow/game_flow.h"
#include "heroes/model/hero_state.h"
#include "platform/sdk/for_sdk.h"
#include "player/state/player_feature.h"
#include "protocol/messages/battle_array.h"
#include "protocol/messages/battle_result.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// The map is built on first use, because BattleMode objects in other files register during static
// initialisation, whose order between files is not fixed.
std::map<E_g_battle_type, BattleModeRules>& modes() {
    static std::map<E_g_battle_type, BattleModeRules> all;
    return all;
}

// The heroes refer to the state that they came from.
const PlayerStep forgetHeroes(after<BattleArrays>(), "forgetHeroes",
                              [](PlayerState&, const cs_player_state&) { EmbattleInfo::battleHeroInfoL().clear(); });

}  // namespace

BattleMode::BattleMode(E_g_battle_type type, BattleModeRules rules) {
    // A second registration of the same type replaces the first.
    modes()[type] = std::move(rules);
}

const BattleModeRules* BattleMode::find(E_g_battle_type type) {
    const auto found = modes().find(type);
    // The pointer stays valid while further modes register, since a std::map does not move its
    // entries.
    return found == modes().end() ? nullptr : &found->second;
}

// The members are initialised in the order of their declaration, offensive before customEmbattle.
// That order matters: the heroes are copied out of custom before it is moved from.
EmbattleInfo::EmbattleInfo(CustomEmbattle custom)
    : offensive(custom.CustomEmbattleHeros), customEmbattle(std::move(custom)) {}

std::shared_ptr<EmbattleInfo> EmbattleInfo::ofReplay(const cs_battle_replay_info& replay, BattleResultCallback resultCB,
                                                     uint16_t battleId) {
    auto info = std::make_shared<EmbattleInfo>();
    info->type = static_cast<E_g_battle_type>(replay.bf_info.battle_type);
    info->map = replay.bf_info.map;
    info->isOffensive = replay.bf_info.isPlayerOff;
    info->isReplay = true;
    info->battleId = battleId;
    info->resultCB = std::move(resultCB);
    // The record keeps its own copy, so the caller's replay may go as soon as this returns.
    info->replay = std::make_shared<cs_battle_replay_info>(replay);
    return info;
}

std::shared_ptr<EmbattleInfo> EmbattleInfo::ofFirstBattle(const cs_battle_replay_info& replay,
                                                          BattleResultCallback resultCB) {
    auto info = ofReplay(replay, std::move(resultCB));
    // Replaces the type that ofReplay read from the battle record; the map and the side still come
    // from that record.
    info->type = E_g_battle_type::first_battle;
    return info;
}

EmbattleInfo& EmbattleInfo::current() {
    return BattleMgr::inst()->info<EmbattleInfo>();
}

std::vector<HeroPtr>& EmbattleInfo::battleHeroInfoL() {
    static std::vector<HeroPtr> heroes;
    return heroes;
}

void EmbattleInfo::enter(std::function<void()> entered) {
    // The captured pointer keeps the record alive while the scenes load. shared_from_this throws
    // when no shared_ptr owns the record, so one on the stack cannot be entered.
    const auto begin = [self = shared_from_this()] { BattleMgr::inst()->InitializeBattleEmBattle(self); };
    GameFlow::inst().initBattle({type, map, begin}, std::move(entered));
}

void EmbattleInfo::start(bool isFully) {
    if (isStart()) return;
    // Set before anything else runs, so a second press, or a call from inside one of the
    // callbacks, returns at the check above.
    isStart(true);
    if (customEmbattle) {
        // A custom line-up ends here: no battle begins, and the heroes kept from the latest battle
        // stay as they were.
        if (customEmbattle->CustomEmbattleCallback) customEmbattle->CustomEmbattleCallback(battleArray());
        return;
    }
    // The order decides when several are set: a duel's record goes before a replay, and both go
    // before the rules of the type.
    if (pvp) {
        BattleMgr::inst()->InitializeRunTimeBattle(pvp->pvpInfo, pvp->resultCB, pvp->disconnCb, pvp->peerDisconnCb);
    } else if (replay) {
        BattleMgr::inst()->InitializeRunTimeBattle(*replay, resultCB);
    } else if (const BattleModeRules* mode = BattleMode::find(type)) {
        // Gets the whole record, because the mode reads its line-up and its own data from it and
        // usually answers through beginning.
        mode->start(*this, isFully);
    } else {
        logError("缺少战斗开始逻辑!{}", enumName(type));
        showMessageBox("ui_failTips_common_invalid_request");
    }
    cacheBattleHeroL();
    ForSDK::extendInfoSubmit(SDKTrackEvent::Advance);
}

void EmbattleInfo::cacheBattleHeroL() const {
    // The line-up is copied and then loses its empty places, so an index here is no longer a
    // place: A, null, B becomes A, B.
    battleHeroInfoL() = localHeros();
    std::erase(battleHeroInfoL(), nullptr);
}

void EmbattleInfo::close(bool isErrorBack) const {
    // A duel on is left by giving up; a duel's screen without one has nothing to wait for.
    if (type == E_g_battle_type::pvp && FormationHooks::duelIsOn && FormationHooks::duelIsOn()) return;
    UIDlgMgr::hideWaiting();
    const BattleModeRules* mode = BattleMode::find(type);
    // A type without registered rules is asked about too, just like one that leaves
    // asksBeforeLeaving at its default.
    if (isErrorBack || (mode && !mode->asksBeforeLeaving)) return close_();
    const auto answered = [](bool yes) {
        if (yes) close_();
    };
    UIDlgMgr::messageBoxYN(answered, "ui_BattleUI_ReplayPanel_exit_tips");
}

// Static and free of any record, so it can serve as a message box's callback after the launch has
// gone.
void EmbattleInfo::close_() {
    GameFlow& flow = GameFlow::inst();
    flow.isBackWorldMap() ? flow.initWorldMap() : flow.enterHomeTown();
}

// A refused start leaves the battle's scene once the player has read why: its record has started, and cannot be
// started again.
void EmbattleInfo::showMessageBox(const std::string& key) {
    UIDlgMgr::hideWaiting();
    UIDlgMgr::messageBox(close_, key);
}

// A common tip is told in its words here as well, since the box leads on.
void EmbattleInfo::refuse(const Refusal& refusal) {
    UIDlgMgr::hideWaiting();
    tell(refusal, close_);
}

VerdictWith<cs_battle_field_info> EmbattleInfo::beginning() const {
    // Captures a copy of the result callback and not the record, so the answer may arrive after
    // the launch has gone.
    return [result = resultCB](const Verdict& verdict, const cs_battle_field_info& record) {
        if (verdict.refused()) return refuse(verdict.refusal());
        // The battle scene may have been left while the request was under way; without a manager
        // the answer is dropped.
        if (BattleMgr::inst()) BattleMgr::inst()->InitializeRunTimeBattle(record, result);
    };
}

cs_ba EmbattleInfo::battleArray() const {
    cs_ba array;
    // An empty place is sent as 0 to keep the index equal to the place: A, null, B gives guid A,
    // 0, guid B.
    for (const HeroPtr& hero : localHeros()) array.heros.push_back(hero ? hero->hero_guid() : 0);
    return array;
}

uint8_t EmbattleInfo::npcHeroPos() const {
    const LineUp& heroes = localHeros();
    const auto lent = std::ranges::find_if(heroes, [](const HeroPtr& hero) { return hero && hero->isMineNpcHero(); });
    return lent == heroes.end() ? 0 : static_cast<uint8_t>(lent - heroes.begin());
}

uint16_t EmbattleInfo::stageBattleId() const {
    if (type == E_g_battle_type::study) return 0;
    // The record's own id wins, and the story's id only fills in for a 0: battleId 0 with story
    // battle 12 gives 12, battleId 7 gives 7.
    return battleId == 0 && storyBattle ? storyBattle->battleId : battleId;
}

LineUp EmbattleInfo::cs_battle_player_info_to_heroState(const cs_battle_player_info& side) {
    LineUp heroes(places);
    for (const cs_battle_legion_info& legion : side.legions) {
        const size_t place = legion.line + lines * legion.line_row;
        if (legion.line >= lines || place >= heroes.size() || heroes[place]) continue;
        heroes[place] =
            std::make_shared<HeroState>(HeroState::NpcLook{.heroId = static_cast<uint16_t>(legion.template_id),
                                                           .heroName = {},
                                                           .heroIcon = {},
                                                           .soldierModel = legion.soldier_info.model,
                                                           .emBattleTalk = {},
                                                           .chooes_soldier = legion.soldier_type});
    }
    return heroes;
}

HeroCondition HeroCondition::ofRaw(int64_t hp, int64_t hpMax, int64_t fury) {
    constexpr float fixedPointOne = 4096;
    // Both health values have the same scale, so it cancels out: 3000 of 4000 gives 0.75. The fury
    // does need scaling down: a raw 204800 gives 50. Only the health is clamped.
    const float share = hpMax > 0 ? static_cast<float>(hp) / static_cast<float>(hpMax) : 1.0f;
    return {.hp = std::clamp(share, 0.0f, 1.0f), .fury = static_cast<float>(fury) / fixedPointOne};
}

// As the battle gives it to a legion when it begins.
float HeroCondition::furyOfLuck(const HeroState& hero) {
    // A luck of 30 gives 5.48 * 5 = 27.4, rounded to 27; a luck of 100 gives 50.
    return roundHalfEven(std::sqrt(hero.heroLuck()) * 5);
}

HeroCondition HeroCondition::ofLegionAt(const cs_battle_player_info& side, int place) {
    for (const cs_battle_legion_info& legion : side.legions) {
        if (legion.line != place % EmbattleInfo::lines || legion.line_row != place / EmbattleInfo::lines) continue;
        return ofRaw(legion.fp_currentHeroHP, legion.fp_hp_max, legion.fp_currentFury);
    }
    return {};
}

LineUp EmbattleInfo::npcHeros(const BattleData& battle) {
    LineUp heroes;
    for (const g_battle_legions* row : battle.npcLegions()) {
        // A missing row stays in the list as null, so the later heroes keep their index. The
        // length follows the table's legions and is not filled up to 15 places.
        heroes.push_back(!row ? nullptr
                              : std::make_shared<HeroState>(HeroState::NpcLook{.heroId = row->hero_id,
                                                                               .heroName = row->hero_name,
                                                                               .heroIcon = row->hero_icon,
                                                                               .soldierModel = row->soldier_model,
                                                                               .emBattleTalk = row->embattle_talk}));
    }
    return heroes;
}

}  // namespace legions
