/*
 * Keeps the player's progress in the tower and runs its battles, sweeps, bought sweeps and
 * surprises. The floor and the surprises come from the snapshot and are then changed by pushes,
 * which raise events for the screens. Sweep counts are not stored here but worked out at each call
 * from the daily counters, the VIP row and global variables. The checks that return an enum are
 * turned into verdicts that go along with the requests, so a caller that asks beforehand and the
 * request itself follow the same rules.
 */
#include "modes/climb/climb_state.h"

#include <algorithm>

#include "player/functions/function_state.h"
#include "player/items/item_needs.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords climbWords{"ui_failTips_climb_"};
/// The tower's older words, "ui_climb_fail_" and a code.
constexpr RefusalWords climbFailWords{"ui_climb_fail_"};

using Var = E_g_global_var;

const PlayerFeature<ClimbState> climbState;
const FeaturePush<cs_s_push_type::climb_update> handle_climb_update(&ClimbState::update);
const FeaturePush<cs_s_push_type::climb_event_add> handle_climb_event_add(&ClimbState::EventAdd);
const FeaturePush<cs_s_push_type::climb_event_delete> handle_climb_event_delete(&ClimbState::EventDelete);

uint32_t globalOf(Var variable) {
    // A negative setting counts as 0; cast directly, -1 would become 4294967295.
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

/// The difference as a count, never wrapping below 0.
uint8_t remaining(int total, int used) {
    // A total of 3 with 5 used gives 0, and a difference of 300 gives 255, the most that the
    // return type holds.
    return static_cast<uint8_t>(std::clamp(total - used, 0, 255));
}

}  // namespace

const g_climb_event& ClimbEvent::gEvent() const {
    return g_climb_event_k.at(state.event_id);
}

void ClimbEvent::GetEventRwd(VerdictWith<cs_rewards> answered) const {
    request<cs_request_type::climb_get_event_rwd>({state.guid}, std::move(answered), climbWords);
}

ClimbState::ClimbState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), climb_n_(snapshot.climb_num) {
    // Keyed by guid, so a record that repeats one replaces the earlier.
    for (const cs_climb_event& record : snapshot.climb_events)
        events_.insert_or_assign(record.guid, ClimbEvent(record));
}

bool ClimbState::isHeighest() const {
    // The top is found by the absence of a next row, so adding floors to the table raises it
    // without a change here.
    return !g_climb_k.contains(static_cast<uint8_t>(climb_n_ + 1));
}

uint8_t ClimbState::climbN() const {
    // With 12 floors passed this gives 13 while the table has a floor 13, and stays at 12 when the
    // table ends there.
    return isHeighest() ? climb_n_ : static_cast<uint8_t>(climb_n_ + 1);
}

const g_climb& ClimbState::climbInfo() const {
    return g_climb_k.at(climbN());
}

uint8_t ClimbState::sweepTimes() const {
    const DailyCounters& daily = ps_.daily();
    // Bought sweeps add to the daily free ones before the used ones are taken off: 1 free, 2
    // bought and 2 used leave 1.
    return remaining(daily.buyClimbSweepTimes() + static_cast<int>(globalOf(Var::climb_daily_sweep_times)),
                     daily.climbSweepTimes());
}

uint8_t ClimbState::buyAllSweepTimes() const {
    const g_vip* row = g_vip_k.find(ps_.vip());
    // A VIP level without a row allows no purchases.
    return row ? row->buy_climb_sweep_times : 0;
}

uint8_t ClimbState::buySweepTimes() const {
    return remaining(buyAllSweepTimes(), ps_.daily().buyClimbSweepTimes());
}

uint32_t ClimbState::buySweepPrice() const {
    // The price rises with each purchase of the day: with a base of 50 and a step of 10, it is 50
    // for the first and 80 after three.
    return globalOf(Var::climb_sweep_need_res_num_base) +
           globalOf(Var::climb_sweep_need_res_num_delta) * ps_.daily().buyClimbSweepTimes();
}

E_g_res_type ClimbState::buySweepResType() const {
    return E_g_res_type(globalOf(Var::climb_sweep_need_res_type));
}

ClimbState::E_CanClimbBattleStart ClimbState::canClimbBattleStart() const {
    if (!FuncIsOpen(ps_, E_g_function::climb)) return E_CanClimbBattleStart::NotOpen;
    // Needed because climbInfo() goes on naming the top floor after it is passed, though no battle
    // is left there.
    if (isHeighest()) return E_CanClimbBattleStart::NotBattle;
    return E_CanClimbBattleStart::OK;
}

void ClimbState::climbBattleStart(const cs_ba& ba, VerdictWith<cs_battle_field_info> answered) const {
    requestIf<cs_request_type::climb_battle_start>(
        Verdict::of(canClimbBattleStart(), E_CanClimbBattleStart::OK, climbWords), ba, std::move(answered), climbWords);
}

ClimbState::E_CanClimbSweep ClimbState::canClimbSweep() const {
    // climbN() is 1 until a floor is passed, so this refuses a player who has nothing to sweep
    // yet. It comes before the count, so that reason is the one told.
    if (climbN() < 2) return E_CanClimbSweep::CannotSweepClimb;
    if (sweepTimes() == 0) return E_CanClimbSweep::NotEnoughTimes;
    return E_CanClimbSweep::OK;
}

void ClimbState::ClimbSweep(VerdictWith<cs_rewards_sweep> answered) const {
    requestIf<cs_request_type::climb_battle_sweep>(
        Verdict::of(canClimbSweep(), E_CanClimbSweep::OK, climbWords), {},
        [answered = std::move(answered)](const Verdict& verdict, const cs_rewards_sweep& sweeps) {
            // The state is taken from the current player when the answer arrives, not captured as
            // this, so the callback does not depend on this object still being there. The event
            // goes out before the caller hears the answer, and a refusal raises none.
            if (!verdict.refused()) PlayerState::current().feature<ClimbState>().eventSevenDayClimbSweepUpdate.raise();
            answered(verdict, sweeps);
        },
        climbWords);
}

// Tests the day's allowance, then that no sweeps are left, and only then the means to pay.
ClimbState::E_CanBuyClimbSweepTimes ClimbState::canBuyClimbSweepTimes() const {
    if (ps_.daily().buyClimbSweepTimes() >= buyAllSweepTimes()) return E_CanBuyClimbSweepTimes::NotEnoughBuyTimes;
    if (sweepTimes() != 0) return E_CanBuyClimbSweepTimes::EnoughSweepTimes;
    const auto item = static_cast<uint16_t>(globalOf(Var::climb_sweep_need_item_id));
    // One of the sweep item is enough by itself; the resource price matters only without it.
    if (ItemNeed(ps_, item, 1).meet()) return E_CanBuyClimbSweepTimes::OK;
    if (ps_.isEnoughResource(buySweepResType(), buySweepPrice())) return E_CanBuyClimbSweepTimes::OK;
    return E_CanBuyClimbSweepTimes::NotEnoughResource;
}

Verdict ClimbState::mayBuySweepTimes() const {
    switch (canBuyClimbSweepTimes()) {
        case E_CanBuyClimbSweepTimes::OK: return {};
        // Real diamonds may stand in only where the price alone was short, never past the day's allowance.
        case E_CanBuyClimbSweepTimes::NotEnoughResource:
            if (ps_.isEnoughResource(buySweepResType(), buySweepPrice(), true)) return {};
            return Refusal::lacking(buySweepResType());
        case E_CanBuyClimbSweepTimes::NotEnoughBuyTimes: return Refusal(climbFailWords, std::string("notEnoughTimes"));
        case E_CanBuyClimbSweepTimes::EnoughSweepTimes:
            return Refusal(climbWords, E_CanBuyClimbSweepTimes::EnoughSweepTimes);
    }
    // Each enum value returns above; this only gives the function a result on the remaining path.
    return {};
}

void ClimbState::buyClimbSweepTimes(Answer answered) const {
    requestIf<cs_request_type::climb_buy_sweep_times>(mayBuySweepTimes(), {}, std::move(answered), climbWords);
}

void ClimbState::update(uint8_t floor) {
    climb_n_ = floor;
    eventUpdate.raise(*this);
}

void ClimbState::EventAdd(const cs_climb_event& record) {
    auto [entry, added] = events_.insert_or_assign(record.guid, ClimbEvent(record));
    // Listeners get the stored entry, not the pushed record. A guid already present is overwritten
    // and still raises the event.
    eventClimbEventAdd.raise(entry.value());
}

void ClimbState::EventDelete(uint64_t guid) {
    // Deleting an unknown guid changes nothing, so no event is raised.
    if (events_.erase(guid) == 0) return;
    eventClimbEventDelete.raise();
}

void requestClimbRanks(uint8_t page, VerdictWith<cs_rank_list> answered) {
    request<cs_request_type::show_rank_request>({.type = static_cast<uint8_t>(E_g_ranks_type::climb), .page = page},
                                                std::move(answered), climbWords);
}

}  // namespace legions
