/*
 * Works out what the player may still get back from the previous game day: the climb's resources,
 * missed energy giveaways and unused trial attempts. The login snapshot fills the records of all
 * three parts, and the server's pushes then keep them up to date. Queries are answered from those
 * records at the time of the call, with GameDay setting the day's limits, so a record from an
 * older day stops counting by itself. Sending a request changes no record here.
 */
#include "modes/regain/reward_regain.h"

#include <algorithm>

#include "battle/results/score/battle_score.h"
#include "modes/climb/climb_state.h"
#include "modes/trial/trial_state.h"
#include "player/rewards/rwd_util.h"
#include "player/state/open_times.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Kind = E_g_find_resource;
constexpr uint32_t day = PlayerState::dayS;

const PlayerFeature<RewardRegain> regain;

RewardRegain& of(PlayerState& player) {
    return player.feature<RewardRegain>();
}

const SvrPushMsg<Push::find_resource_pata_update> pataUpdate([](PlayerState& player,
                                                                const cs_find_resource_pata& record) {
    of(player).climb().update(record);
});
const SvrPushMsg<Push::find_resource_record_update> recordUpdate([](PlayerState& player,
                                                                    const cs_find_resource_record& record) {
    if (record.type == static_cast<uint8_t>(Kind::pata)) of(player).climb().updateFindRecord(record);
});
const SvrPushMsg<Push::energy_get> energyGet([](PlayerState& player, const cs_find_resource_energy& record) {
    of(player).energy().updateGetRecord(record);
});
const SvrPushMsg<Push::energy_find_resouce> energyFind([](PlayerState& player, const cs_find_resource_record& record) {
    of(player).energy().updateFindRecord(record);
});
const SvrPushMsg<Push::find_resource_trial_update> trialUpdate([](PlayerState& player,
                                                                  const cs_find_resource_trial& record) {
    of(player).trials().updateRecord(record);
});
// The climb takes only its own field of this message; the trials' start times come by a push of
// their own, with the same message type.
const SvrPushMsg<Push::find_resource_time_update> timeUpdate([](PlayerState& player,
                                                                const cs_find_resource_time& time) {
    of(player).climb().updateCanFindTime(time);
});
const SvrPushMsg<Push::update_trial_find_resource_time> trialTimeUpdate([](PlayerState& player,
                                                                           const cs_find_resource_time& time) {
    of(player).trials().update(time);
});

const g_find_resource& rowOf(Kind kind) {
    return g_find_resource_k.at(kind);
}

uint32_t costOf(const g_find_resource& row, cs_find_resource_type way) {
    return way == cs_find_resource_type::common ? row.common_consume_number : row.perfect_consume_number;
}

E_g_res_type costTypeOf(const g_find_resource& row, cs_find_resource_type way) {
    return E_g_res_type(way == cs_find_resource_type::common ? row.common_consume_type : row.perfect_consume_type);
}

constexpr RefusalWords regainWords{"ui_routin_reward_regain_"};

/// The local time of day, in seconds, of a server stamp.
int64_t timeOfDay(const PlayerState& player, uint32_t stamp) {
    const DateTime time = player.tsToDateTime(stamp);
    return int64_t{time.hour} * 3600 + int64_t{time.minute} * 60 + time.second;
}

}  // namespace

// A negative setting counts as 0, since the cast to unsigned would otherwise turn it into a huge
// hour. With the setting at 5 the moment is 18000 seconds after zeroTS.
uint32_t GameDay::resetMoment(const PlayerState& player) {
    const auto hour =
        static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(E_g_global_var::system_update_time_1)));
    return player.zeroTS() + 3600 * hour;
}

// Before the reset hour, the day that began yesterday still runs: with the reset at 05:00, 03:00
// belongs to the day begun at 05:00 the day before, and 05:00 sharp opens the new one.
uint32_t GameDay::begin(const PlayerState& player) {
    const uint32_t reset = resetMoment(player);
    return player.curServerTS() >= reset ? reset : reset - day;
}

// With the reset at 05:00, a stamp of 06:00 gives 86400 - 3600 = 82800 and one of 04:00 gives
// 3600. The branches keep the unsigned subtraction from wrapping for a stamp within a day of the
// reset; one at the reset itself gives 0.
uint32_t GameDay::untilNextReset(const PlayerState& player, uint32_t stamp) {
    const uint32_t reset = resetMoment(player);
    return reset < stamp ? reset + day - stamp : reset - stamp;
}

// The climb tower.

FindResource::FindResource(PlayerState& player, const cs_find_resource& snapshot)
    : ps_(player), canFindTime_(snapshot.time.pata) {
    for (const cs_find_resource_pata& record : snapshot.pata_get_record) update(record);
    for (const cs_find_resource_record& record : snapshot.find_record) {
        if (record.type == static_cast<uint8_t>(Kind::pata)) updateFindRecord(record);
    }
}

bool FindResource::is_found() const {
    const uint32_t today = GameDay::begin(ps_);
    return std::ranges::any_of(findDic_, [&](const auto& entry) { return entry.second >= today; });
}

// With the reset at 05:00 and now Tuesday 10:00, a take on Monday at 20:00 rules the regain out,
// while one on Monday at 04:00 does not. A regain already made today, a start time still ahead or
// no floor climbed rules it out too.
bool FindResource::is_can_find() const {
    const uint32_t today = GameDay::begin(ps_);
    // A take older than the previous game day does not count.
    const bool tookYesterday = std::ranges::any_of(
        climbRecordDic_, [&](const auto& entry) { return entry.second >= today - day && entry.second < today; });
    return ps_.curServerTS() >= canFindTime_ && !is_found() && !tookYesterday &&
           ps_.feature<ClimbState>().climbId() != 0;
}

// Recomputed only when the number of floors differs from history_n_, the number that rewards_ was
// built for. Both start empty, so with no floor climbed empty rewards come back. A later call may
// replace what the returned reference shows.
const cs_rewards& FindResource::find_resource() {
    const uint8_t floors = ps_.feature<ClimbState>().climbId();
    if (floors == history_n_) return rewards_;
    std::vector<cs_rewards> each;
    for (uint8_t floor = 1; floor <= floors; ++floor) {
        if (const g_climb* row = g_climb_k.find(floor)) each.push_back(RwdUtil::RwdId2CSRwds(row->rewards_id));
    }
    // The regain gives back the resources of the floors, each type summed apart; their items are not regained.
    rewards_ = cs_rewards{.resources = RwdUtil::CombineCSRewards(each).resources};
    history_n_ = floors;
    return rewards_;
}

const g_find_resource& FindResource::Consume() const {
    return rowOf(Kind::pata);
}

bool FindResource::canPay(cs_find_resource_type way) const {
    return ps_.isEnoughResource(costTypeOf(Consume(), way), costOf(Consume(), way),
                                way == cs_find_resource_type::perfect);
}

// Availability is tested before the price, so a regain that is not open is refused as such even
// when the player is also short of the cost. An empty verdict lets the request go out.
Verdict FindResource::mayFind(cs_find_resource_type way) const {
    if (!is_can_find()) return Refusal(regainWords, std::string("cantget"));
    if (!canPay(way)) return Refusal::lacking(costTypeOf(Consume(), way));
    return {};
}

void FindResource::requestFindResource(RegainDone cb, cs_find_resource_type way) const {
    requestIf<cs_request_type::request_find_resource_pata>(mayFind(way), {static_cast<uint8_t>(way)}, std::move(cb));
}

void FindResource::update(const cs_find_resource_pata& record) {
    climbRecordDic_.insert_or_assign(record.id, record.ts);
}

void FindResource::updateFindRecord(const cs_find_resource_record& record) {
    findDic_.insert_or_assign(record.id, record.ts);
}

// Energy.

EnergyFindResource::EnergyFindResource(PlayerState& player, const cs_find_resource& snapshot) : ps_(player) {
    for (const cs_find_resource_energy& record : snapshot.energy_get_record) updateGetRecord(record);
    for (const cs_find_resource_record& record : snapshot.find_record) {
        if (record.type == static_cast<uint8_t>(Kind::energy)) updateFindRecord(record);
    }
}

bool EnergyFindResource::isNewRole() const {
    return ps_.createRoleTS >= GameDay::begin(ps_);
}

bool EnergyFindResource::is_found() const {
    const uint32_t today = GameDay::begin(ps_);
    return std::ranges::any_of(findList_, [&](const auto& entry) { return entry.second >= today; });
}

// Starts from every giveaway in the table and removes those claimed during the previous game day.
// For a role made that day, the ones already over by then are removed as well.
std::vector<uint8_t> EnergyFindResource::canFindEnergyList() const {
    const uint32_t today = GameDay::begin(ps_);
    std::vector<uint8_t> claimed;
    for (const auto& [ts, id] : list_) {
        if (ts >= today - day && ts < today) claimed.push_back(id);
    }
    const uint32_t created = ps_.createRoleTS;
    const bool isYesterdaysRole = created > today - day && created < today;
    std::vector<uint8_t> missed;
    for (const g_energy_activite& row : g_energy_activite_k) {
        if (std::ranges::find(claimed, row.id) != claimed.end()) continue;
        if (isYesterdaysRole) {
            // A giveaway that ended before the role was made was never there to miss.
            const auto end = OpenTimes::timeString_to_int(row.end_time);
            // With a role made at 13:00 (46800), a giveaway ending at 12:00 (43200) is left out
            // and one ending at 14:00 (50400) stays. An end time that cannot be read leaves the
            // giveaway out.
            if (!end || end->seconds() <= timeOfDay(ps_, created)) continue;
        }
        missed.push_back(row.id);
    }
    return missed;
}

EnergyFindResource::Energy_can_find EnergyFindResource::Is_Energy_can_find() const {
    if (isNewRole()) return Energy_can_find::IsNewRole;
    if (is_found()) return Energy_can_find::IsFound;
    return energyFindNum() > 0 ? Energy_can_find::ok : Energy_can_find::NothingFind;
}

cs_rewards EnergyFindResource::FindAllResource() const {
    uint32_t energy = 0;
    for (const uint8_t id : canFindEnergyList()) energy += g_energy_activite_k.at(id).energy;
    return {.energy = {{.type = static_cast<uint8_t>(E_g_energy_type::pve), .value = energy}}};
}

const g_find_resource& EnergyFindResource::Consume() const {
    return rowOf(Kind::energy);
}

void EnergyFindResource::requestFindResource(RegainDone cb, cs_find_resource_type way) const {
    request<cs_request_type::request_find_resource_energy>({static_cast<uint8_t>(way), canFindEnergyList()},
                                                           std::move(cb));
}

// Trials.

bool TrialRecord::isOfThePreviousDay(const cs_find_resource_trial& item) const {
    const PlayerState& player = state_.player();
    const uint32_t reset = GameDay::resetMoment(player);
    // With the reset at 05:00 on Tuesday, at 10:00 the window runs from Monday 05:00 to Tuesday
    // 05:00; at 03:00 it runs from Sunday 05:00 to Monday 05:00. Both ends are excluded.
    if (reset < player.curServerTS()) return reset - day < item.ts && item.ts < reset;
    return reset - 2 * day < item.ts && item.ts < reset - day;
}

// Serves twice: 0 means the trial gives nothing back, and otherwise it is the difficulty whose
// g_trial row find_resuce pays from.
uint8_t TrialRecord::passedDifficulties() const {
    return state_.player().feature<TrialStates>().of(E_g_trial_type(TrialType_.id)).recordIndex();
}

TrialRecord::can_get TrialRecord::Is_get() const {
    if (passedDifficulties() == 0) return can_get::not_have;
    for (const auto& [id, item] : items_) {
        if (!isOfThePreviousDay(item)) continue;
        if (item.is_get == 1) return can_get::already_get;
        // The daily attempts were all used, so none is left over. A day with fewer, or with no
        // item at all, goes on to the start time.
        if (item.value >= TrialType_.daily_times) return can_get::not_get;
    }
    const cs_find_resource_time& time = state_.time();
    uint32_t from = 0;
    switch (E_g_trial_type(TrialType_.id)) {
        case E_g_trial_type::hero: from = time.trial_hero; break;
        case E_g_trial_type::money: from = time.trial_money; break;
        case E_g_trial_type::exp: from = time.trial_exp; break;
        default: break;
    }
    // A type without a case keeps 0, and 0 is treated like a start time not yet reached.
    return from == 0 || state_.player().curServerTS() < from ? can_get::not_have : can_get::ok;
}

// The first item of the previous day decides: 1 used of 3 leaves 2. Without one the full number is
// free, and an overused day gives 0 instead of wrapping in the unsigned result.
uint8_t TrialRecord::times() const {
    for (const auto& [id, item] : items_) {
        if (isOfThePreviousDay(item))
            return item.value > TrialType_.daily_times ? 0 : TrialType_.daily_times - item.value;
    }
    return TrialType_.daily_times;
}

cs_rewards TrialRecord::find_resuce() const {
    int count = TrialType_.daily_times;
    for (const auto& [id, item] : items_) {
        if (isOfThePreviousDay(item)) count -= item.value;
    }
    const g_trial* trial = g_trial_k.find(TrialType_.id, passedDifficulties());
    if (count <= 0 || !trial) return {};
    const g_battle_score_box* box = scoreBoxesOf(trial->battle_id);
    // Each attempt pays the base rewards and, when the battle has score boxes, all five of them;
    // two attempts enter the whole set twice before it is combined.
    std::vector<cs_rewards> once = {RwdUtil::RwdId2CSRwds(trial->base_rewards_id)};
    if (box) {
        for (const uint32_t id :
             {box->rewards1_id, box->rewards2_id, box->rewards3_id, box->rewards4_id, box->rewards5_id}) {
            once.push_back(RwdUtil::RwdId2CSRwds(id));
        }
    }
    std::vector<cs_rewards> all;
    for (int attempt = 0; attempt < count; ++attempt) all.insert(all.end(), once.begin(), once.end());
    return RwdUtil::CombineCSRewards(all);
}

void TrialRecord::request(cs_find_resource_type way, RegainDone cb) const {
    const Verdict check = Is_get() == can_get::ok ? Verdict() : Refusal(regainWords, std::string("cantget"));
    // Shown only when the check lets the request go out. The callback runs on a refusal too, so
    // the captured flag makes it hide only a screen raised here.
    if (check.done()) UIDlgMgr::showWaiting();
    requestIf<cs_request_type::find_resource_trial>(
        check, {TrialType_.id, static_cast<uint32_t>(way)},
        [shown = check.done(), done = std::move(cb)](const Verdict& verdict, const cs_rewards& rewards) {
            if (shown) UIDlgMgr::hideWaiting();
            if (done) done(verdict, rewards);
        });
}

// The records must exist before the snapshot's items are handed out, because updateRecord drops an
// item whose type has none. Each record keeps a reference to this object and to its table row.
TrialFindResoure::TrialFindResoure(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      reset_timer_(snapshot.server_ts, GameDay::untilNextReset(player, snapshot.server_ts)),
      time_(snapshot.find_resource.time) {
    for (const g_trial_type& row : g_trial_type_k) {
        recordL_.insert_or_assign(E_g_trial_type(row.id), std::make_unique<TrialRecord>(*this, row));
    }
    for (const cs_find_resource_trial& item : snapshot.trial_get_record) updateRecord(item);
}

// Kinds other than exp and money fall to hero, so energy and pata must be sorted out before the
// call, as canRegain does.
E_g_trial_type TrialFindResoure::trail_type(E_g_find_resource kind) {
    switch (kind) {
        case Kind::exp: return E_g_trial_type::exp;
        case Kind::money: return E_g_trial_type::money;
        default: return E_g_trial_type::hero;
    }
}

TrialRecord* TrialFindResoure::record(E_g_trial_type type) const {
    const auto found = recordL_.find(type);
    return found == recordL_.end() ? nullptr : found->second.get();
}

// The call that sees the timeout also starts the timer anew, so the first caller after a reset
// uses up the signal for the others.
bool TrialFindResoure::Reset_timer() {
    if (!reset_timer_.isTimeout()) return false;
    const uint32_t now = ps_.curServerTS();
    reset_timer_ = ServerTimer(now, GameDay::untilNextReset(ps_, now));
    return true;
}

void TrialFindResoure::updateRecord(const cs_find_resource_trial& item) {
    if (TrialRecord* found = record(E_g_trial_type(item.type))) found->update(item);
}

// All three.

RewardRegain::RewardRegain(PlayerState& player, const cs_player_state& snapshot)
    : climb_(player, snapshot.find_resource), energy_(player, snapshot.find_resource), trials_(player, snapshot) {}

RewardRegain& RewardRegain::current() {
    return PlayerState::current().feature<RewardRegain>();
}

// The trial kinds share the default branch, which, like the top-level dot, does not ask for stored
// attempts.
bool RewardRegain::canRegain(E_g_find_resource kind) {
    switch (kind) {
        case Kind::energy: return energy_.Is_Energy_can_find() == EnergyFindResource::Energy_can_find::ok;
        case Kind::pata: return climb_.is_can_find();
        default: {
            const TrialRecord* record = trials_.record(TrialFindResoure::trail_type(kind));
            return record && record->Is_get() == TrialRecord::can_get::ok;
        }
    }
}

}  // namespace legions
