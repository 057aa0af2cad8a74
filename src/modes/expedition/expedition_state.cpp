/*
 * Holds the client's copy of an expedition run and offers the checks and requests that the screens
 * work with. The constructor fills it from the login snapshot; after that the push handlers, tied
 * to the update methods at namespace scope, are what change the run's fields. Each request first
 * runs its own local check, passes the verdict to requestIf, and leaves those fields as they are.
 * Screens learn of changes through eventReset and eventUpdateInfo, but several updates raise
 * neither, so their values have to be read afresh when needed.
 */
#include "modes/expedition/expedition_state.h"

#include <algorithm>

#include "base/math/random.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "engine/services/preferences.h"
#include "heroes/collections/hero_roster.h"
#include "player/functions/function_state.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

constexpr RefusalWords expeditionWords{"ui_failTips_expedition_"};

using Push = cs_s_push_type;
using Kind = E_g_expedition_battle_type;

const PlayerFeature<ExpeditionState> expeditionState;
const FeaturePush<Push::expedition_battle_type_update> battleTypeUpdate(&ExpeditionState::updateBattleIndex);
const FeaturePush<Push::expedition_rival_update> rivalUpdate(&ExpeditionState::updateRival);
const FeaturePush<Push::expedition_hero_update> heroUpdate(&ExpeditionState::updateHero);
const FeaturePush<Push::expedition_rival_battle_info_update> rivalBattleInfoUpdate(
    &ExpeditionState::updateBattlePlayerInfo);
const FeaturePush<Push::expedition_reset_timer_update> resetTimerUpdate(&ExpeditionState::updateResetTimer);
const FeaturePush<Push::expedition_update_get_rwd> getRwdUpdate(&ExpeditionState::updateGet);
const FeaturePush<Push::expedition_update_get_index> getIndexUpdate(&ExpeditionState::updateGetIndex);
const FeaturePush<Push::expedition_update_passed_easy> passedEasyUpdate(&ExpeditionState::updatePassed);

/// The name that stands in for a rival's missing one; nothing in the client writes it.
constexpr const char* rivalNameKey = "expedition_rival_name";

uint32_t globalOf(E_g_global_var variable) {
    // A negative table value becomes 0 before the cast; without this, -1 would turn into
    // 4294967295.
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

/// One entry of a list by a uniform draw; null for an empty list.
template <class Row>
const Row* pick(const std::vector<const Row*>& rows) {
    if (rows.empty()) return nullptr;
    const auto drawn = static_cast<uint8_t>(Random::shared().range(0, static_cast<int>(rows.size())));
    // The bound keeps the index inside the list even for a draw equal to its size: with 3 rows, a
    // 3 becomes 2.
    return rows[std::min<size_t>(drawn, rows.size() - 1)];
}

}  // namespace

ExpeditionState::ExpeditionState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      heros_(snapshot.expedition.heros),
      battleIndex_(snapshot.expedition.battle_index),
      getIndex_(snapshot.expedition.get_index),
      isGetFinal_(snapshot.expedition.is_get_final),
      isPassedEasy_(snapshot.expedition.is_passed_easy),
      resetTimer_(snapshot.expedition.reset_timer),
      rivalBattlePlayerInfo_(snapshot.expedition.rival_battle_player_info) {
    for (const cs_expedition_rival& rival : snapshot.expedition.rival_l) {
        // Should the snapshot name the same type and level twice, the later entry replaces the
        // earlier.
        rivals_.insert_or_assign(keyOf(Kind(rival.battle_index.type), rival.battle_index.index), rival.player_info);
    }
}

ExpeditionState& ExpeditionState::current() {
    return PlayerState::current().feature<ExpeditionState>();
}

uint64_t ExpeditionState::keyOf(Kind type, uint8_t index) {
    // The type fills the high 32 bits and the level the low ones, so equal levels of two
    // difficulties never collide: type 2 with index 5 gives 0x200000005. The cast has to come
    // before the shift, which a 32-bit value could not take.
    return (static_cast<uint64_t>(type) << 32) | index;
}

uint8_t ExpeditionState::needHeroLevel() const {
    return static_cast<uint8_t>(globalOf(E_g_global_var::expedition_hero_put_level));
}

const cs_player_id* ExpeditionState::rival(Kind type, uint8_t index) const {
    const auto found = rivals_.find(keyOf(type, index));
    // The pointer looks into rivals_, which updateRival clears when a run begins, so use it at
    // once and do not keep it.
    return found == rivals_.end() ? nullptr : &found->second;
}

const cs_player_id* ExpeditionState::shownRival(Kind type, uint8_t index) const {
    const cs_player_id* own = rival(type, index);
    // Only an easy level falls back; a hard level without a rival stays null, and so does an easy
    // one when neither difficulty has an entry.
    return own || type != Kind::easy ? own : rival(Kind::hard, index);
}

cs_rewards ExpeditionState::finalCSRewards() const {
    switch (type()) {
        case Kind::easy: return RwdUtil::RwdId2CSRwds(globalOf(E_g_global_var::expedition_easy_final_rewards_id));
        case Kind::hard: return RwdUtil::RwdId2CSRwds(globalOf(E_g_global_var::expedition_hard_final_rewards_id));
        default: return RwdUtil::RwdId2CSRwds(0);
    }
}

cs_rewards ExpeditionState::CSRewards(uint8_t level) const {
    // The row is found by the current run's type as well as the level, so the same level gives
    // other rewards after a change of difficulty.
    return RwdUtil::RwdId2CSRwds(g_expedition_battle_k.at(type(), level).rewards_id);
}

ExpeditionState::E_CanDiffDown ExpeditionState::canDiffDown() const {
    return type() == Kind::hard ? E_CanDiffDown::OK : E_CanDiffDown::CanNotUse;
}

const cs_expedition_player_hero* ExpeditionState::GetHeroInfo(uint64_t heroGuid) const {
    const auto found = std::ranges::find(heros_, heroGuid, &cs_expedition_player_hero::hero_guid);
    // Null means that the run holds no entry for the hero, not that the hero is unknown to the
    // player. The pointer goes stale once updateHero appends to the vector or updateRival clears
    // it.
    return found == heros_.end() ? nullptr : &*found;
}

ExpeditionState::E_CanStart ExpeditionState::canStart(const cs_ba& ba) const {
    // The first failing check names the refusal, so a bad line-up is reported even when the run is
    // finished or the function is closed.
    if (!BattleArrays::current().ValidBA(ba)) return E_CanStart::invalidBattleArray;
    for (const uint64_t guid : ba.heros) {
        if (guid == 0) continue;
        const HeroPtr hero = ps_.feature<HeroRoster>().find(guid);
        // A guid that the roster does not know skips the level check but still goes through the
        // hit point check below.
        if (hero && hero->level() < needHeroLevel()) return E_CanStart::NotEnoughHeroLevel;
        const auto* remains = GetHeroInfo(guid);
        // A hero without an entry has not been worn down in this run and passes; only a recorded 0
        // bars one.
        if (remains && remains->fp_remain_hp == 0) return E_CanStart::NotEnoughHp;
    }
    // A level's box that has not been taken holds back the next battle until updateGet or
    // updateGetIndex sets this to 0.
    if (getIndex_ != 0) return E_CanStart::NotOpen;
    if (isFinish()) return E_CanStart::IsFinish;
    if (!FuncIsOpen(ps_, E_g_function::expedition)) return E_CanStart::FunctionNotOpen;
    return E_CanStart::OK;
}

void ExpeditionState::start(const cs_ba& ba, VerdictWith<cs_battle_field_info> answered) const {
    requestIf<cs_request_type::expedition_battle_start>(
        Verdict::of(canStart(ba), E_CanStart::OK, expeditionWords), ba,
        [answered = std::move(answered)](const Verdict& verdict, cs_battle_field_info& record) {
            // A refusal goes on with its record untouched; the gaps below are filled only for a
            // battle that was granted.
            if (verdict.refused()) return answered(verdict, record);
            cs_battle_player_info& rival = record.def_player;
            if (rival.name.empty()) {
                // A name found under the key wins over a random one. The random name is not
                // stored, so another answer without a name draws afresh.
                rival.name = Preferences::has(rivalNameKey)
                                 ? Preferences::getString(rivalNameKey)
                                 : randomName(static_cast<uint8_t>(Random::shared().range(0, 2)));
            }
            if (rival.icon.empty()) rival.icon = randomIcon();
            answered({}, record);
        },
        expeditionWords);
}

ExpeditionState::E_CanGetRwd ExpeditionState::canGetRwd(bool isFinal) const {
    // The two boxes have separate conditions, and the final one ignores getIndex_. With a finished
    // run, getIndex_ at 5 and the final box untaken, this allows the final box while CanGetFinal()
    // is still false; the map screen asks for both.
    const bool has = isFinal ? isFinish() && !isGetFinal() : getIndex_ != 0;
    return has ? E_CanGetRwd::OK : E_CanGetRwd::NotHaveRewards;
}

void ExpeditionState::getRwd(bool isFinal, VerdictWith<cs_rewards> answered) const {
    // The state outlives a reconnection that replaces it, so the answer may still reach it.
    requestIf<cs_request_type::expedition_get_rwd>(
        Verdict::of(canGetRwd(isFinal), E_CanGetRwd::OK, expeditionWords), {static_cast<uint8_t>(isFinal ? 1 : 0)},
        [&self = *this, answered = std::move(answered)](const Verdict& verdict, const cs_rewards& rewards) {
            // Raised for a refusal as well, and before the caller's answer. Listeners need it to
            // reread getIndex_, because updateGet, which clears that, raises nothing.
            self.eventUpdateInfo.raise();
            answered(verdict, rewards);
        },
        expeditionWords);
}

ExpeditionState::E_CanReset ExpeditionState::canReset(Kind resetType) const {
    // The timer is checked first, so a hard reset asked for too early reports the wait and not the
    // unbeaten easy run.
    if (!resetTimer_.isTimeout()) return E_CanReset::NotEnoughTimes;
    if (!FuncIsOpen(ps_, E_g_function::expedition)) return E_CanReset::FunctionNotOpen;
    if (resetType == Kind::hard && !isPassedEasy()) return E_CanReset::NotPassedEasy;
    return E_CanReset::OK;
}

void ExpeditionState::reset(Kind resetType, Answer answered) const {
    // The answer comes also when the check refuses, so that a waiting screen raised before comes down.
    requestIf<cs_request_type::expedition_reset>(
        Verdict::of(canReset(resetType), E_CanReset::OK, expeditionWords), {static_cast<uint8_t>(resetType)},
        [answered = std::move(answered)](const Verdict& verdict) {
            // The line-up belongs to the run, which only a reset that the server made has ended.
            if (verdict.done()) Preferences::remove(localLegionsKey);
            // The answer is optional here: an empty one is skipped.
            if (answered) answered(verdict);
        },
        expeditionWords);
}

void ExpeditionState::diffDown(Answer answered) const {
    requestIf<cs_request_type::expedition_diff_down>(Verdict::of(canDiffDown(), E_CanDiffDown::OK, expeditionWords), {},
                                                     std::move(answered), expeditionWords);
}

std::string ExpeditionState::randomName(uint8_t gender) {
    std::vector<const g_player_name*> surnames;
    std::vector<const g_player_name*> givenNames;
    for (const g_player_name& row : g_player_name_k) {
        // A surname is a family's, whatever the gender; only given names differ between men and women.
        if (row.type == 1) surnames.push_back(&row);
        // Only zero against non-zero counts, so a gender of 2 matches a row that holds 1.
        if (row.type == 2 && (row.gender != 0) == (gender != 0)) givenNames.push_back(&row);
    }
    std::string name;
    // The two parts are joined without a space. A part whose list is empty is left out, so the
    // name is empty if the table offers neither.
    if (const auto* surname = pick(surnames)) name += Localization::findLocText(surname->name);
    if (const auto* given = pick(givenNames)) name += Localization::findLocText(given->name);
    return name;
}

std::string ExpeditionState::randomIcon() {
    std::vector<const g_role_info*> roles;
    for (const g_role_info& row : g_role_info_k) roles.push_back(&row);
    const auto* role = pick(roles);
    return role ? role->player_icon : std::string();
}

void ExpeditionState::updateBattleIndex(const cs_expedition_battle_index& index) {
    battleIndex_ = index;
    // Only the end of the run is announced here. A move from level 4 to 5 changes the index
    // silently, and listeners hear of it when updateRival raises the event.
    if (index.index == 0) eventUpdateInfo.raise();
}

void ExpeditionState::updateRival(const cs_expedition_rival& rival) {
    // A rival for level 1 marks a new run, so the old run's worn heroes and rivals go. This must
    // come before the insertion below, or the new rival would be wiped too.
    const bool isNewRun = rival.battle_index.index == 1;
    if (isNewRun) {
        heros_.clear();
        rivals_.clear();
    }
    rivals_.insert_or_assign(keyOf(Kind(rival.battle_index.type), rival.battle_index.index), rival.player_info);
    // The stored name belonged to an earlier rival; dropping it keeps start() from giving it to
    // this one.
    if (Preferences::has(rivalNameKey)) Preferences::remove(rivalNameKey);
    // Exactly one event goes out, after the maps are up to date. battleIndex_ is not set here, so
    // a listener that reads type() or index() gets what updateBattleIndex last stored.
    if (isNewRun) {
        eventReset.raise();
    } else {
        eventUpdateInfo.raise();
    }
}

void ExpeditionState::updateHero(const cs_expedition_player_hero& hero) {
    const auto found = std::ranges::find(heros_, hero.hero_guid, &cs_expedition_player_hero::hero_guid);
    if (found == heros_.end()) return heros_.push_back(hero);
    // For a known hero only hit points and fury are taken over; other fields keep what the first
    // entry brought. No event is raised.
    found->fp_remain_hp = hero.fp_remain_hp;
    found->fp_remain_fury = hero.fp_remain_fury;
}

void ExpeditionState::updateBattlePlayerInfo(const cs_battle_player_info& info) {
    rivalBattlePlayerInfo_ = info;
}

void ExpeditionState::updateResetTimer(const cs_timer& timer) {
    resetTimer_ = ServerTimer(timer);
}

void ExpeditionState::updateGet(const cs_expedition_get_info& info) {
    // With is_final 0 a level's box was taken: getIndex_ drops to 0, which lets the next battle
    // start. With 1 the final box was taken and getIndex_ stays as it is.
    if (info.is_final != 1) getIndex_ = 0;
    isGetFinal_ = info.is_final;
}

void ExpeditionState::updateGetIndex(uint8_t index) {
    getIndex_ = index;
}

void ExpeditionState::updatePassed(uint8_t passed) {
    isPassedEasy_ = passed;
}

}  // namespace legions
