/*
 * Holds the player's view of the world boss event and sends the requests that concern it. The
 * constructor fills the attempts, cooldown, event timer and reports from the snapshot, and server
 * pushes later change them through the same methods. The bosses, the leaders and the player's own
 * score are not in the snapshot: they stay empty until getWorldBossState has been answered and
 * update has run. Fights, sweeps and cooldown resets are checked here before anything is sent, and
 * a refusal reaches the same callback as the server's answer.
 */
#include "modes/world_boss/world_boss_state.h"

#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "player/functions/function_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

// Used by the local refusals and by the requests alike, so both draw on one set of words.
constexpr RefusalWords worldBossWords{"ui_failTips_worldBoss_"};

const PlayerFeature<WorldBossState> worldBossState;
const FeaturePush<cs_s_push_type::worldBoss_times_update> handle_times(&WorldBossState::UpdateWorldBossTimes);
const FeaturePush<cs_s_push_type::worldBoss_state_update> handle_state(&WorldBossState::StateUpdate);
const FeaturePush<cs_s_push_type::worldBoss_report_new> handle_report(&WorldBossState::addReport);

std::vector<PlayerScore> scoresOf(const std::vector<cs_worldBoss_player_score>& records) {
    std::vector<PlayerScore> scores;
    for (const cs_worldBoss_player_score& record : records) scores.emplace_back(record);
    return scores;
}

}  // namespace

const g_world_boss& WorldBoss::gWorldBoss() const {
    return g_world_boss_k.at(state.id);
}

uint16_t WorldBoss::battle_id() const {
    return gWorldBoss().battle_id;
}

WorldBossState::WorldBossState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    UpdateWorldBossTimes(snapshot.worldBoss_times);
    StateUpdate(snapshot.worldBoss_state);
    initReports(snapshot.worldBoss_reports);
}

// The loop runs on after a match, so a later boss replaces an earlier one: with 1 killed, 2 and 3
// alive and 4 locked, the result is 3.
uint8_t WorldBossState::curBossId() const {
    uint8_t id = 0;
    for (const WorldBoss& boss : bosses_) {
        if (!boss.isLock() && boss.surplus_score() != 0) id = boss.id();
    }
    return id;
}

// Leaves the bosses and scores as they are; listeners that need those have to ask for the full
// state.
void WorldBossState::StateUpdate(const cs_worldBoss_timer& record) {
    isOpen_ = record.isOpen;
    timer_ = ServerTimer(record.timer);
    activityIsOpen_ = record.activity_is_open;
    // The opening time is read only while the activity is closed. Once it is open the last timer
    // stays, so look at ActivityIsOpen before using it.
    if (!activityIsOpen_) activityOpenTimer_ = ServerTimer(record.activity_open_timer);
    if (isDebugBuild()) logInfo("worldBoss activity is open {}", activityIsOpen_);
    eventStateUpdate.raise();
}

void WorldBossState::update(const cs_worldBoss_state& record) {
    isOpen_ = record.state == cs_worldBoss_status::start;
    activityIsOpen_ = record.is_open;
    if (!activityIsOpen_) activityOpenTimer_ = ServerTimer(record.open_timer);
    // The list is rebuilt, so references and iterators into bosses() from before an update are no
    // longer valid. Find a boss again by its id.
    bosses_.clear();
    for (const cs_worldBoss& boss : record.bosses) bosses_.emplace_back(boss);
    topThreeList_ = scoresOf(record.top_three);
    luckyList_ = scoresOf(record.luckyList);
    mineScore_ = PlayerScore(record.mine);
    timer_ = ServerTimer(record.timer);
    dur_ = record.dur;
}

// Appends to the reports already held and drops no duplicates; it relies on being run once for
// each new state.
void WorldBossState::initReports(const cs_worldBoss_reports& record) {
    for (const cs_worldBoss_report& report : record.reports) addReport(report);
}

void WorldBossState::addReport(const cs_worldBoss_report& record) {
    reports_.emplace_back(record);
}

void WorldBossState::UpdateWorldBossTimes(const cs_worldBoss_times& record) {
    worldBossTimes_ = record.times;
    coolDownTimer_ = ServerTimer(record.timer);
    // Raised after both fields are set, so a listener that asks for resetPrice sees the price for
    // the new count.
    eventWorldBossCoolDownUpdate.raise(coolDownTimer_);
}

void WorldBossState::getWorldBossState(Answer answered) {
    // The answer may come after a new login, so it reaches the state of that one.
    request<cs_request_type::worldBoss_state>(
        {},
        [answered = std::move(answered)](const Verdict& verdict, const cs_worldBoss_state& state) {
            if (verdict.done()) PlayerState::current().feature<WorldBossState>().update(state);
            if (answered) answered(verdict);
        },
        worldBossWords);
}

void WorldBossState::start(const cs_ba& ba, uint8_t bossId, VerdictWith<cs_battle_field_info> answered) const {
    // Calls the callback at once, before start returns. It holds `answered` by reference, so it
    // must not be used after the request below has moved the callback away.
    const auto refused = [&](E_CanBattle check) { answered(Refusal(worldBossWords, check), {}); };
    if (!FuncIsOpen(ps_, E_g_function::worldBoss)) return refused(E_CanBattle::NotOpen);
    if (!ps_.feature<BattleArrays>().ValidBA(ba)) return refused(E_CanBattle::BattleArrayError);
    if (isCoolDown()) return refused(E_CanBattle::IsCoolDown);
    request<cs_request_type::worldBoss_battle_start>({.boss_id = bossId, .battleArray = ba}, std::move(answered),
                                                     worldBossWords);
}

Verdict WorldBossState::maySweep(uint8_t bossId) const {
    if (!FuncIsOpen(ps_, E_g_function::worldBoss)) return Refusal(worldBossWords, E_CanBattle::NotOpen);
    if (isCoolDown()) return Refusal(worldBossWords, E_CanBattle::IsCoolDown);
    // An id that is not in the list is refused just like a boss that cannot be swept, as is every
    // id while the list is still empty.
    const auto sweepable = [bossId](const WorldBoss& boss) { return boss.id() == bossId && boss.isSweep(); };
    if (std::ranges::none_of(bosses_, sweepable)) return Refusal(worldBossWords, E_CanBattle::NotSweep);
    return {};
}

void WorldBossState::start(uint8_t bossId, VerdictWith<cs_worldBoss_battle_result> answered) const {
    requestIf<cs_request_type::worldBoss_battle_sweep>(maySweep(bossId), {bossId}, std::move(answered), worldBossWords);
}

void WorldBossState::RankList(VerdictWith<cs_worldBoss_rank_list> answered) const {
    request<cs_request_type::worldBoss_rank_list>({}, std::move(answered), worldBossWords);
}

const g_world_boss_times& WorldBossState::resetPrice() const {
    // Resets past the last row cost what the last row asks.
    const g_world_boss_times* price = nullptr;
    // Picks the highest row id that is not above the attempts made, whatever the order of the
    // rows. With rows 1, 2 and 5, three attempts cost what row 2 asks, and nine what row 5 asks.
    for (const g_world_boss_times& row : g_world_boss_times_k)
        if (row.id <= worldBossTimes_ && (!price || row.id > price->id)) price = &row;
    return price ? *price : g_world_boss_times_k.at(worldBossTimes_);
}

// `checkStead` is handed on to the resource check. RemoveCollDown tries it both ways, and one
// success is enough to send the request.
bool WorldBossState::CanRemove(bool checkStead) const {
    const g_world_boss_times& price = resetPrice();
    return ps_.isEnoughResource(E_g_res_type(price.need_res_type), price.need_res_num, checkStead);
}

void WorldBossState::RemoveCollDown(Answer answered) const {
    // Refused here, the caller still hears of it: its waiting mark waits for this answer.
    const Verdict check = CanRemove(false) || CanRemove(true)
                              ? Verdict()
                              : Verdict(Refusal::lacking(E_g_res_type(resetPrice().need_res_type)));
    requestIf<cs_request_type::worldBoss_remove_times_dur>(check, {}, std::move(answered), worldBossWords);
}

}  // namespace legions
