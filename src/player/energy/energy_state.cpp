/*
 * Keeps the player's energy pools, one object for each row of a table that ties a pool to its
 * snapshot field, daily purchase counter and VIP allowance. The manager builds them from the login
 * snapshot, and server pushes then replace a pool's record and notify its listeners. Buying and
 * using items are checked against cap, allowance, price and stock before a request goes out. Those
 * requests do not touch the stored energy themselves; it changes through Update.
 */
#include "player/energy/energy_state.h"

#include "base/log.h"
#include "core/session/svr_push_msg.h"
#include "player/items/items.h"
#include "player/state/counted.h"
#include "player/state/daily_counters.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords energyWords{"ui_failTips_energyPool_"};

}  // namespace

// Member pointers let one class serve every pool: each names the field to read, and the object to
// read it from is supplied at the time of use.
struct EnergyState::Kind {
    E_g_energy_type type;
    cs_time_value cs_player_state::* inSnapshot;
    uint8_t cs_daily_appointed::* bought;
    uint8_t g_vip::* allowed;
    bool takesItems;
};

namespace {

using Pool = E_g_energy_type;
using Today = cs_daily_appointed;

// Each EnergyState keeps a reference to its row, so the rows need static storage. A new pool needs
// a row here, and a push handler below if the server updates it.
constexpr EnergyState::Kind kinds[] = {
    {Pool::pve, &cs_player_state::pve_energy, &Today::pve_energy_buy_times, &g_vip::buy_pve_energy_times, true},
    {Pool::pvp, &cs_player_state::pvp_energy, &Today::pvp_energy_buy_times, &g_vip::buy_pvp_energy_times, true},
    {Pool::jueZhan, &cs_player_state::juezhan_energy, &Today::jueZhan_buy_times, &g_vip::buy_jueZhan_times, false},
    {Pool::hegemony, &cs_player_state::hegemony_energy, &Today::hegemony_energy_buy_times,
     &g_vip::buy_hegemony_energy_times, false},
    {Pool::competition, &cs_player_state::competition_energy, &Today::competition_energy_buy_times,
     &g_vip::competition_energy_buy_times, true},
};

// The pool is a template argument, so each push type gets a plain function with the handler's
// signature and no captured state.
template <Pool pool>
void updatePool(PlayerState& player, const cs_time_value& record) {
    player.feature<EnergyManager>().Energys(pool).Update(record);
}

const PlayerFeature<EnergyManager> energyMgrState;
const SvrPushMsg<cs_s_push_type::update_pve_energy> handle_update_pve_energy(updatePool<Pool::pve>);
const SvrPushMsg<cs_s_push_type::update_pvp_energy> handle_update_pvp_energy(updatePool<Pool::pvp>);
const SvrPushMsg<cs_s_push_type::update_juezhan_energy> handle_update_juezhan_energy(updatePool<Pool::jueZhan>);
const SvrPushMsg<cs_s_push_type::update_hegemony_energy> handle_update_hegemony_energy(updatePool<Pool::hegemony>);
const SvrPushMsg<cs_s_push_type::competition_energy_update> handle_competition_energy_update(
    updatePool<Pool::competition>);

}  // namespace

EnergyManager::EnergyManager(PlayerState& player, const cs_player_state& snapshot) {
    // Pools are built in place in the map. Energys uses at(), so asking for a type without a row
    // here throws.
    for (const EnergyState::Kind& kind : kinds)
        energyList_.try_emplace(kind.type, player, kind, snapshot.*kind.inSnapshot);
}

E_g_energy_type EnergyState::Type() const {
    return kind_.type;
}

void EnergyState::Update(const cs_time_value& record) {
    timeValue_.update(record);
    // Raised after the record is replaced, so listeners that read the pool see the new value.
    eventEnergyUpdate.raise(energy());
}

uint32_t EnergyState::energyAddMax() const {
    return g_energy_type_k.at(Type()).max_real_num;
}

uint32_t EnergyState::affordEnergy() const {
    return g_energy_type_k.at(Type()).value;
}

// Zero energy per use returns early, which also avoids dividing by zero, and a cap of 0 means no
// limit. The subtraction is signed and 64 bits wide so that a pool above its cap gives 0 instead
// of wrapping. With a cap of 500, 430 held and 30 per use, 70 / 30 leaves room for 2.
uint32_t EnergyState::CanUseEnergyCnt() const {
    if (affordEnergy() == 0) return 0;
    if (energyAddMax() == 0) return UINT32_MAX;
    return static_cast<uint32_t>(std::max<int64_t>(int64_t{energyAddMax()} - energy(), 0) / affordEnergy());
}

int EnergyState::CurrentBuyTimes() const {
    return ps_.daily().appointed().*kind_.bought;
}

int EnergyState::BuyTimesLimit() const {
    return g_vip_k.at(ps_.vip()).*kind_.allowed;
}

int EnergyState::canBuyEnergyCount() const {
    // Compared in 64 bits because an uncapped pool reports UINT32_MAX, which would turn negative
    // as an int and win the minimum.
    return static_cast<int>(std::min<int64_t>(can_buy_energy(), CanUseEnergyCnt()));
}

std::optional<EnergyState::Price> EnergyState::get_current_times(uint32_t count) const {
    Price price;
    for (uint32_t i = 1; i <= count; ++i) {
        // Rows are numbered by the day's purchase: after 2 purchases, a count of 3 adds up rows 3,
        // 4 and 5.
        const g_energy_cost_number* row = g_energy_cost_number_k.find(Type(), CurrentBuyTimes() + i);
        if (!row) return std::nullopt;
        // The total is one sum under one resource type, the last row's, so the rows of a pool must
        // agree on the type.
        price = {E_g_res_type{row->res_type}, price.total + row->sum};
    }
    return price;
}

// The order decides which reason is reported: room under the cap, then the daily allowance, then
// the price. A missing price row counts as running out of purchases.
EnergyState::E_CanBuyEnergy EnergyState::canBuyEnergy(uint32_t count) const {
    if (CanUseEnergyCnt() < count) return E_CanBuyEnergy::energyOverflow;
    if (int64_t{CurrentBuyTimes()} + count > BuyTimesLimit()) return E_CanBuyEnergy::notEnoughCnt;
    const auto price = get_current_times(count);
    if (!price) {
        logWarning("出现了异常 ");
        return E_CanBuyEnergy::notEnoughCnt;
    }
    return ps_.isEnoughResource(price->type, price->total) ? E_CanBuyEnergy::OK : E_CanBuyEnergy::notEnoughRes;
}

void EnergyState::BuyEnergy(uint32_t count, VerdictWith<cs_rewards> answered) const {
    // Real diamonds may stand in for the price, which the server takes: only the count is checked here.
    const E_CanBuyEnergy check = canBuyEnergy(count);
    // A lack of resources is turned into acceptance so that the request can still go out, while
    // overflow and an exhausted allowance keep their refusal.
    const Verdict verdict =
        check == E_CanBuyEnergy::notEnoughRes ? Verdict() : Verdict::of(check, E_CanBuyEnergy::OK, energyWords);
    requestIf<cs_request_type::buy_energy>(refusingNone(count, verdict), {idOf(Type()), count}, std::move(answered),
                                           energyWords);
}

// Pools that take no items are refused first, so their item id is never looked up. Stock is tested
// before room, so a player short of both is told about the items.
EnergyState::E_CanUseEnergy EnergyState::canUseEnergy(uint32_t count) const {
    if (!kind_.takesItems) return E_CanUseEnergy::TypeNotEnergy;
    if (ps_.feature<Items>().count(g_energy_type_k.at(Type()).item_id) < count) return E_CanUseEnergy::NotEnoughItem;
    return CanUseEnergyCnt() < count ? E_CanUseEnergy::AlreadyEnergyMax : E_CanUseEnergy::OK;
}

void EnergyState::useEnergy(Answer answered, uint32_t count) const {
    requestIf<cs_request_type::item_use_energy>(
        refusingNone(count, Verdict::of(canUseEnergy(count), E_CanUseEnergy::OK, energyWords)), {idOf(Type()), count},
        std::move(answered), energyWords);
}

}  // namespace legions
