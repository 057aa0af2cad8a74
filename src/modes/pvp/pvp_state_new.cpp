/*
 * Runs the ranked duel from matching to result, and keeps the player's standing, reports and
 * rival. match stores a callback and queues; the server's push then answers it and marks a duel as
 * on. Ban and pick pushes are passed to the screen registered in banPickScreen, and the push of
 * their finish starts the battle. The duel ends only by a push: a result, a finish or a give-up.
 * Requests about the hero pool are checked here first, and their answers update BattleArrays,
 * where the pool lives.
 */
#include "modes/pvp/pvp_state_new.h"

#include <algorithm>
#include <utility>

#include "base/containers/sort.h"
#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/results/battle_stopping.h"
#include "battle/results/versus/versus_result_panels.h"
#include "battle/runtime/battle_mgr.h"
#include "flow/game_flow.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "modes/pvp/real_time_battle.h"
#include "player/functions/function_state.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// The salary's own words; a closed function has the common ones.
constexpr RefusalWords salaryWords{"ui_pvp_"};
/// Why a hero may not join or leave the pool, by the name of the check's result.
constexpr RefusalWords poolWords{"ui_realtimefight_"};
/// Why a match does not begin, or ends without a rival.
constexpr RefusalWords matchWords{"ui_pvp_match_"};

/// The server's refusal of a match, in the match's own words where it has them.
Verdict matchVerdict(const Verdict& verdict) {
    // The row for pvp_close is the one canMatch uses too, so the player reads the same words
    // whether the check here or the server finds the duels closed.
    return withOwnRows(verdict, matchWords, {{cs_error::pvp_close, "close"}, {cs_error::pvp_isPlaying, "isPlaying"}});
}

const PlayerFeature<PVPStateNew> pvpStateNew;
// The time-out's handler takes no record, so a lambda calls it in place of the member pointers
// used below.
const SvrPushMsg<Push::pvp_match_timeout> handle_match_timeout([](PlayerState& player) {
    player.feature<PVPStateNew>().serverPush_match_timeout();
});
const FeaturePush<Push::pvp_match_success> handle_match_success(&PVPStateNew::serverPush_match_success);
const FeaturePush<Push::pvp_chat> handle_chat(&PVPStateNew::serverPush_pvp_chat);
const FeaturePush<Push::pvp_give_up> handle_give_up(&PVPStateNew::serverPush_pvp_give_up);
const FeaturePush<Push::pvp_bp_pick> handle_pick(&PVPStateNew::serverPush_pick);
const FeaturePush<Push::pvp_bp_ban> handle_ban(&PVPStateNew::serverPush_ban);
const FeaturePush<Push::pvp_bp_heroSelecetd> handle_selected(&PVPStateNew::serverPush_bp_heroSelected);
const FeaturePush<Push::pvp_bp_heroUnselected> handle_unselected(&PVPStateNew::serverPush_bp_heroUnselected);
const FeaturePush<Push::pvp_bp_herosExchanged> handle_exchanged(&PVPStateNew::serverPush_bp_herosExchanged);
const FeaturePush<Push::pvp_bp_heroBaned> handle_baned(&PVPStateNew::serverPush_bp_heroBaned);
const FeaturePush<Push::pvp_bp_finish> handle_bp_finish(&PVPStateNew::serverPush_bp_finish);
const FeaturePush<Push::pvp_finish> handle_finish(&PVPStateNew::serverPush_finish);
const FeaturePush<Push::pvp_battle_result> handle_battle_result(&PVPStateNew::serverPush_battle_result);
const FeaturePush<Push::pvp_update> handle_update(&PVPStateNew::serverPush_update);
const FeaturePush<Push::pvp_report_update> handle_report(&PVPStateNew::serverPush_report_update);

uint32_t globalCount(E_g_global_var variable) {
    // A negative setting is raised to 0 before the cast; otherwise -1 would become 4294967295, a
    // limit never reached or a need never met.
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

}  // namespace

// Level and score are held apart from pvpInfo_ as well, so whatever replaces that record must set
// all three, as serverPush_update does.
PVPStateNew::PVPStateNew(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      pvpInfo_(snapshot.pvp),
      level_(snapshot.pvp.level),
      score_(snapshot.pvp.score),
      reportL_(snapshot.pvp_report) {
    // Keeps pointers to the rows, not copies, so the table must stay loaded and unmoved as long as
    // this state lives.
    for (const g_pvp_season& row : g_pvp_season_k) seasonl_.push_back(&row);
}

PVPStateNew& PVPStateNew::current() {
    return PlayerState::current().feature<PVPStateNew>();
}

const g_pvp_season* PVPStateNew::seasonRow() const {
    const uint32_t now = ps_.curServerTS();
    for (const g_pvp_season* row : seasonl_) {
        // Both ends count as inside the season. Should one season end in the very second the next
        // begins, the row that comes first in the table wins.
        if (row->start_ts <= now && now <= row->end_ts) return row;
    }
    return nullptr;
}

uint16_t PVPStateNew::season() const {
    const g_pvp_season* row = seasonRow();
    // 0 stands for the time between seasons, so no season's row may use it as its id.
    return row ? row->id : 0;
}

uint8_t PVPStateNew::dailyRewardsTimes() const {
    // PVPState::CanGetReward reads the same counter, so a reward counted there closes both.
    return ps_.feature<DailyCounters>().PVPRewardDaily();
}

const PVPStateNew::Guids& PVPStateNew::heroPool() const {
    return ps_.feature<BattleArrays>().Rts_pvp_hero_pool();
}

// The first hero that fails decides the answer, and the length of the list is looked at only after
// all have passed. The limit is compared with the list given, not with the pool as it stands: with
// a limit of 20, a list of 20 passes and one of 21 is too full.
PVPStateNew::can_up_hero_hero_pool_ PVPStateNew::can_up_hero_save_ba(const Guids& guids) const {
    using R = can_up_hero_hero_pool_;
    if (!FuncIsOpen(ps_, E_g_function::pvp)) return R::not_function;
    const auto& roster = ps_.feature<HeroRoster>();
    for (const uint64_t guid : guids) {
        const HeroPtr hero = roster.find(guid);
        if (!hero) return R::not_hero;
        if (!hero->isNormal()) return R::not_normal;
        if (hero->rarity() < globalCount(E_g_global_var::rtspvp_save_ba_rarity)) return R::not_hero_rarity;
    }
    return guids.size() > globalCount(E_g_global_var::rtspvp_max_save_ba) ? R::rtspvp_hero_pool_full : R::ok;
}

// Each hero must still be in the roster and in the pool; the first that fails decides the answer,
// and an empty list passes once the function is open.
PVPStateNew::can_down_hero_save_ba_ PVPStateNew::can_down_hero_save_ba(const Guids& guids) const {
    using R = can_down_hero_save_ba_;
    if (!FuncIsOpen(ps_, E_g_function::pvp)) return R::not_function;
    const auto& roster = ps_.feature<HeroRoster>();
    for (const uint64_t guid : guids) {
        const HeroPtr hero = roster.find(guid);
        if (!hero) return R::not_hero;
        if (!hero->isNormal()) return R::not_normal;
        if (std::ranges::count(heroPool(), guid) == 0) return R::not_find_for_save_ba;
    }
    return R::ok;
}

PVPStateNew::can_ghost_up_hero_ PVPStateNew::can_ghost_up_hero() const {
    using R = can_ghost_up_hero_;
    if (!FuncIsOpen(ps_, E_g_function::pvp)) return R::not_function;
    // Strictly less, because filling needs at least one free place: with a limit of 20, a pool of
    // 19 may be filled and one of 20 may not.
    return heroPool().size() < globalCount(E_g_global_var::rtspvp_max_save_ba) ? R::ok : R::rtspvp_hero_pool_full;
}

// Looks only at the hero coming in. A swap keeps the pool's size, so there is no check for room,
// but a hero already in the pool would stand there twice.
PVPStateNew::can_change_hero_pool_hero_ PVPStateNew::can_change_save_ba_hero(uint64_t guid) const {
    using R = can_change_hero_pool_hero_;
    const HeroPtr hero = ps_.feature<HeroRoster>().find(guid);
    if (!hero) return R::not_hero;
    if (!hero->isNormal()) return R::not_normal;
    if (!FuncIsOpen(ps_, E_g_function::pvp)) return R::not_function;
    if (std::ranges::count(heroPool(), guid) != 0) return R::hero_already_in_hero_pool;
    return R::ok;
}

bool PVPStateNew::can_pvp() const {
    return heroPool().size() >= globalCount(E_g_global_var::rtspvp_open_need_hero_sum);
}

// Shared by the pool's three requests. It runs for a refusal by the local check as well as for the
// server's answer, and tells the two apart by whether the refusal carries a server error.
VerdictWith<cs_rtspvp_hero_pool> PVPStateNew::poolAnswer(Answer cb) const {
    return whileWaiting([cb = std::move(cb)](const Verdict& verdict, const cs_rtspvp_hero_pool& pool) {
        // The answer may come after a new login, so it reaches the state of that one.
        PVPStateNew& state = current();
        // Stored before the event and the callback below, so that both run with the answer already
        // applied.
        if (verdict.done()) state.ps_.feature<BattleArrays>().update_rts_hero_pool(pool.ba);
        // A refusal of the check sent nothing, and the pool's listeners hear only of the server's answers.
        if (verdict.done() || verdict.refusal().error()) {
            state.update_ui.raise(verdict.done() ? cs_error::ok : *verdict.refusal().error());
        }
        // The callback may be left out; the pool and its listeners are served without it.
        if (cb) cb(verdict);
    });
}

void PVPStateNew::Request_up_hero(const Guids& guids, uint8_t is_up, Answer cb) const {
    // Only 1 is checked as adding; every other value is checked as removing, and the value is sent
    // as it was given.
    const Verdict check = is_up == 1 ? Verdict::of(can_up_hero_save_ba(guids), can_up_hero_hero_pool_::ok, poolWords)
                                     : Verdict::of(can_down_hero_save_ba(guids), can_down_hero_save_ba_::ok, poolWords);
    requestIf<Request::rtsPVP_hero_pool_up_hero>(check, {.hero_guid = guids, .is_up = is_up}, poolAnswer(std::move(cb)),
                                                 poolWords);
}

void PVPStateNew::Request_ghost_up(uint8_t is_up, Answer cb) const {
    // Emptying needs only the function; filling needs room as well.
    const Verdict check = is_up == 1 ? Verdict::of(can_ghost_up_hero(), can_ghost_up_hero_::ok, poolWords)
                          : FuncIsOpen(ps_, E_g_function::pvp)
                              ? Verdict()
                              : Verdict(Refusal(poolWords, can_ghost_up_hero_::not_function));
    requestIf<Request::rtsPVP_hero_pool_ghost_up>(check, {is_up}, poolAnswer(std::move(cb)), poolWords);
}

// The order matters: value1 is the hero that leaves the pool, value2 the one that takes its place.
// Only the second is checked before sending.
void PVPStateNew::Request_change_hero(uint64_t poolHero, uint64_t newHero, Answer cb) const {
    requestIf<Request::rtsPVP_hero_pool_change_hero>(
        Verdict::of(can_change_save_ba_hero(newHero), can_change_hero_pool_hero_::ok, poolWords),
        {.value1 = poolHero, .value2 = newHero}, poolAnswer(std::move(cb)), poolWords);
}

// The first obstacle found is the one told: a closed function before the opening hours, and those
// before a pool with too few heroes.
Verdict PVPStateNew::canMatch() const {
    if (!FuncIsOpen(ps_, E_g_function::pvp)) return Refusal(commonWords, std::string("function_not_open"));
    if (!ps_.IsOpenTime(E_g_global_var::pvp_open_time)) return Refusal(matchWords, std::string("close"));
    if (!can_pvp()) return Refusal(matchWords, std::string("not_sum"));
    return {};
}

void PVPStateNew::match(Answer cb) {
    const Verdict check = canMatch();
    // A local refusal answers at once and stores nothing, so a callback must be given; one already
    // waiting from an earlier call is left alone.
    if (check.refused()) return cb(check);
    // Stored before the request goes out, so that any answer or push finds it. From here on it is
    // endMatching that calls it, and the answer reaches the state through current(), since this
    // one may have been replaced by a new login.
    matchResultCB_ = std::move(cb);
    request<Request::pvp_match>({}, whileWaiting(
                                        [](const Verdict& verdict) {
                                            // Success only queues: the rival, or the time-out, comes as a push.
                                            if (verdict.done()) return;
                                            // Any refusal ends the matching, or its window would wait for good.
                                            current().endMatching(matchVerdict(verdict));
                                        },
                                        false));
}

void PVPStateNew::endMatching(const Verdict& verdict) {
    // The member is emptied before the call, so the callback may itself begin a new match without
    // losing the new callback. It also makes the answer come once: after a refusal, a late
    // time-out finds nothing to tell.
    if (const Answer told = std::exchange(matchResultCB_, nullptr)) told(verdict);
}

// The answer goes to this call's own callback; the one that match stored is not touched here.
void PVPStateNew::match_cancel(Answer cb) const {
    request<Request::pvp_match_cancel>({}, whileWaiting(std::move(cb), false));
}

// An accepted request does not end the duel by itself: isPlaying_ stays set until the server's
// push arrives and runs endMatch.
void PVPStateNew::give_up(Answer cb) const {
    request<Request::pvp_give_up>({}, std::move(cb), commonWords);
}

void PVPStateNew::request_pvp_chat(uint8_t index, Answer cb) const {
    request<Request::pvp_chat>({index}, std::move(cb));
}

void PVPStateNew::request_pvp_bp_select(uint8_t slot, uint64_t hero, uint8_t heroType, Answer cb) const {
    // The request takes a list of heroes, and a pick sends exactly one.
    const cs_ba_hero picked{.index = {slot}, .hero_type = heroType, .hero = hero};
    request<Request::pvp_bp_select>({.heros = {picked}}, std::move(cb), commonWords);
}

void PVPStateNew::pvp_bp_unselect(uint8_t slot, Answer cb) const {
    request<Request::pvp_bp_unselect>({slot}, std::move(cb), commonWords);
}

void PVPStateNew::pvp_bp_exchange(uint8_t slot1, uint8_t slot2, Answer cb) const {
    request<Request::pvp_bp_exchange>({.index1 = {slot1}, .index2 = {slot2}}, std::move(cb), commonWords);
}

void PVPStateNew::request_pvp_bp_ban(const std::vector<uint8_t>& slots, Answer cb) const {
    cs_pvp_bp_banedHeros banned;
    for (const uint8_t slot : slots) banned.indexes.push_back({slot});
    request<Request::pvp_bp_ban>(banned, std::move(cb));
}

void PVPStateNew::request_pvp_bp_skip(Answer cb) const {
    // Sends the phase kept from the last pick or ban push, so a skip refers to the phase the
    // server announced last.
    request<Request::pvp_bp_skip>({roomStateMachine_}, std::move(cb));
}

// The refusals come from two sets of words: a closed function has the common ones, a reward
// already counted today the salary's own.
Verdict PVPStateNew::canClaimSalary() const {
    if (!FuncIsOpen(ps_, E_g_function::pvp)) return Refusal(commonWords, std::string("function_not_open"));
    if (dailyRewardsTimes() != 0) return Refusal(salaryWords, std::string("alreadyget"));
    return {};
}

void PVPStateNew::request_daily_rewards(VerdictWith<cs_rewards> cb) const {
    // When the check refuses, the callback hears that refusal and no request is sent.
    requestIf<Request::pvp_daily_rewards>(canClaimSalary(), {}, std::move(cb));
}

void PVPStateNew::request_look_ranks(uint8_t page, VerdictWith<cs_pvp_rank> cb) const {
    request<Request::pvp_rank>({page}, std::move(cb));
}

void PVPStateNew::request_look_global_ranks(uint8_t page, VerdictWith<cs_global_pvp_rank> cb) const {
    request<Request::pvp_global_rank>({page}, std::move(cb));
}

void PVPStateNew::request_look_player_global_ranks(VerdictWith<cs_uint32> cb) const {
    request<Request::rtspvp_player_global_rank>({}, std::move(cb));
}

// A one-way message with no answer to wait for; it uses no member, so the room's ready() calls it
// without a state.
void PVPStateNew::toServer_enterBattleSceneOK() {
    GameMgr::netPush<cs_c_push_type::pvp_bp_ready>();
}

void PVPStateNew::serverPush_match_timeout() {
    // Does nothing beyond this when no match is waiting, since endMatching then has no callback.
    endMatching(Refusal(matchWords, std::string("timeout")));
}

// Everything about the new duel is set before endMatching runs the callback: that callback may
// open the formation, whose hooks give a room only while isPlaying() holds and which reads the
// rival from here.
void PVPStateNew::serverPush_match_success(const cs_pvp_matchResult& record) {
    isPlaying_ = true;
    // Clears what an earlier duel may have left, so that endMatch does not take an old result
    // panel for this duel's.
    resultShown_ = false;
    rivalInfo_ = record.rival;
    rivalPvp_ = record.rivalPvp;
    isOff_ = record.isOff;
    // An empty verdict means success.
    endMatching({});
}

// A push that comes with no screen registered is logged and dropped, not kept for a later one. The
// call is made before this returns, which is why the callers' lambdas may capture their records by
// reference.
void PVPStateNew::forward(const char* what, const std::function<void(PvpBanPickScreen&)>& push) const {
    if (!banPickScreen) return logError("pvp: {} with no formation screen open", what);
    push(*banPickScreen);
}

void PVPStateNew::serverPush_pvp_chat(uint8_t phrase) {
    forward("a quick chat", [&](PvpBanPickScreen& screen) { screen.push_pvp_chat(phrase); });
}

void PVPStateNew::serverPush_pick(const cs_pvp_bp_pick& record) {
    // Kept before the screen hears of the phase, because the screen may answer with a skip at
    // once, and a skip sends this value.
    roomStateMachine_ = record.roomStateMachine;
    forward("a pick phase", [&](PvpBanPickScreen& screen) { screen.push_pvp_bp_pick(record); });
}

void PVPStateNew::serverPush_ban(const cs_pvp_bp_ban& record) {
    roomStateMachine_ = record.roomStateMachine;
    forward("a ban phase", [&](PvpBanPickScreen& screen) { screen.push_pvp_bp_ban(record); });
}

void PVPStateNew::serverPush_bp_heroSelected(const cs_ba_rivalHero& record) {
    forward("a rival's pick", [&](PvpBanPickScreen& screen) { screen.push_pvp_bp_heroSelecetd(record); });
}

void PVPStateNew::serverPush_bp_heroUnselected(const cs_ba_index& record) {
    forward("a rival's unpick", [&](PvpBanPickScreen& screen) { screen.push_pvp_bp_heroUnselected(record); });
}

void PVPStateNew::serverPush_bp_herosExchanged(const cs_pvp_bp_exchange& record) {
    forward("a rival's swap", [&](PvpBanPickScreen& screen) { screen.push_pvp_bp_herosExchanged(record); });
}

void PVPStateNew::serverPush_bp_heroBaned(uint16_t heroId) {
    forward("a rival's ban", [&](PvpBanPickScreen& screen) { screen.push_pvp_bp_heroBaned(heroId); });
}

void PVPStateNew::serverPush_bp_finish(const cs_battle_rtspvp_info& record) {
    // Not forwarded to the ban and pick like the pushes above: the battle starts directly from
    // this record.
    startRealTimeBattle(record);
}

// The common end for a give-up and a finish. The flag falls before the event, so listeners that
// ask isPlaying() already find the duel over.
void PVPStateNew::endMatch(bool isWin, int32_t scoreDelta, const char* winKey, const char* loseKey) {
    isPlaying_ = false;
    eventMatchEnded.raise();
    // The same delta is shown with a minus sign to the loser: 15 becomes 15 on a win and -15 on a
    // loss. Widening to 64 bits first keeps the negation from overflowing at the smallest 32-bit
    // value.
    const int64_t shown = isWin ? int64_t{scoreDelta} : -int64_t{scoreDelta};
    // Over the battle's result screen the message only closes, so that the screen and its way out are seen whole.
    const bool resultLeads = std::exchange(resultShown_, false) && BattleField::inst();
    // An empty callback lets the message just close. Otherwise confirming it leads out of the
    // duel, also when a result was shown but its battle field is gone; the exchange above clears
    // the flag in either case.
    UIDlgMgr::messageBox(resultLeads ? UIDlgMgr::Confirmed{} : [] {
        GameFlow& flow = GameFlow::inst();
        if (flow.isBackWorldMap()) {
            flow.initWorldMap();
        } else {
            flow.enterHomeTown();
        }
    }, isWin ? winKey : loseKey, true, {shown});
}

// Comes for either side's give-up; isWin tells which end this player has, and so which message he
// reads.
void PVPStateNew::serverPush_pvp_give_up(const cs_pvp_give_up& record) {
    endMatch(record.finishInfo.isWin, record.finishInfo.scoreDelta, "PvpStateNew_pvp_give_up_win",
             "PvpStateNew_pvp_give_up_lose");
}

void PVPStateNew::serverPush_finish(const cs_pvp_finish& record) {
    // Stops a battle still running, so that it does not go on behind the message. A duel that ends
    // during ban and pick may have no battle to stop.
    if (const Ref<BattleMgr> mgr = BattleMgr::inst()) mgr->bf().setPause(true);
    endMatch(record.isWin, record.scoreDelta, "PvpStateNew_pvp_finish_win", "PvpStateNew_pvp_finish_lose");
}

void PVPStateNew::serverPush_battle_result(const cs_pvp_finish& record) {
    isPlaying_ = false;
    const BattleField* field = BattleField::inst();
    // The panel needs a duel's battle on the field; without one, or with a battle of another type
    // there, only the event tells of the result.
    if (field && battleTypeOf(*field) == E_g_battle_type::pvp) showBattleResult(record);
    eventBattleResult.raise(record);
}

/// The duel's own panel on the result screen. The server has pushed the player's new standing before the result, so
/// the panel shows the score and rank level that the duel left him; the rival's is as the match began. A town duel is
/// fought as such a battle too, but it is no match of the ranks: its panel tells only who won.
void PVPStateNew::showBattleResult(const cs_pvp_finish& record) {
    const Ref<BattleMgr> battle = BattleMgr::inst();
    // With no battle manager to ask, the duel counts as ranked.
    const bool ranked = !battle || !battle->isDuelFought();
    const uint8_t rivalLevel = rivalPvp_.level;
    // Levels are ordered by attacker and defender, not by player and rival: a level 7 attacker
    // facing a level 5 rival gives 7 and 5, and the same player defending gives 5 and 7. The last
    // two fields are this player's in both cases.
    const PvpStanding standing{.offLevel = isOff_ ? level_ : rivalLevel,
                               .defLevel = isOff_ ? rivalLevel : level_,
                               .level = level_,
                               .score = score_};
    // The closure borrows the record, the standing and the ranked flag by reference, so it may be
    // used only while this method runs.
    BattleStopping::result([&](Node& place, std::function<void()> leave) {
        // Set here and not before the call, so that endMatch finds it only if a panel was really
        // put up; the message then leaves the way out to that panel.
        resultShown_ = true;
        BattleStopping_PVP& panel = BattleStopping_PVP::create(place);
        ranked ? panel.result(record, standing) : panel.result(record);
        panel.setLeave(std::move(leave));
    });
}

// A full list gives up its oldest report for the new one.
void PVPStateNew::serverPush_report_update(const cs_report& record) {
    // The check for an empty list matters when the limit is 0: the size test alone would pass, and
    // there would be nothing to erase.
    if (!reportL_.empty() && reportL_.size() >= globalCount(E_g_global_var::rtspvp_max_report)) {
        // Sorting by time brings the oldest to the front. With a limit of 20 and 20 reports kept,
        // one goes and the new one brings the list back to 20. Of two reports with the same time,
        // the one that stood first is dropped.
        stableSort(reportL_, [](const cs_report& one, const cs_report& other) { return one.ts < other.ts; });
        reportL_.erase(reportL_.begin());
    }
    reportL_.push_back(record);
}

void PVPStateNew::serverPush_update(const cs_pvp& record) {
    pvpInfo_ = record;
    // Updated together with the record and before the event, so listeners and a result panel shown
    // later read the new standing.
    level_ = record.level;
    score_ = record.score;
    eventUpdate.raise();
}

}  // namespace legions
