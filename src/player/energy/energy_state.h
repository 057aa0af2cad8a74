#pragma once

#include <map>
#include <optional>

#include "core/time/time_value.h"
#include "player/identity/player_info.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"

namespace legions {

/// One pool of energy. It regrows up to a maximum, and can be filled beyond that by purchases and items.
class EnergyState {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuyEnergy, int, OK, notEnoughRes, notEnoughCnt, energyOverflow);
    LEGIONS_MEMBER_ENUM(E_CanUseEnergy, int, OK, TypeNotEnergy, NotEnoughItem, AlreadyEnergyMax, ServerOK, ServerError);

    struct Price {
        E_g_res_type type{};
        uint32_t total = 0;
    };

    /// What tells the five pools apart.
    struct Kind;

    EnergyState(PlayerState& player, const Kind& kind, const cs_time_value& record)
        : ps_(player), kind_(kind), timeValue_(record) {}

    E_g_energy_type Type() const;
    const TimeValue& timeValue() const { return timeValue_; }
    int energy() const { return timeValue_.current(); }
    int energyMax() const { return timeValue_.max(); }
    float energyIncSpd() const { return timeValue_.incSpeed(); }

    void Update(const cs_time_value& record);
    Event<int> eventEnergyUpdate;

    /// The cap for purchases and items; 0 for none.
    uint32_t energyAddMax() const;

    bool isAtCap() const { return energyAddMax() != 0 && std::cmp_greater_equal(energy(), energyAddMax()); }

    /// The energy of one purchase or item.
    uint32_t affordEnergy() const;

    /// How many of those still fit under the cap.
    uint32_t CanUseEnergyCnt() const;

    int CurrentBuyTimes() const;
    int BuyTimesLimit() const;

    /// Purchases left today.
    int can_buy_energy() const { return std::max(BuyTimesLimit() - CurrentBuyTimes(), 0); }

    /// Those of them that fit.
    int canBuyEnergyCount() const;

    /// The price of the next `count` purchases; none when the table has no price for one of them.
    std::optional<Price> get_current_times(uint32_t count) const;

    E_CanBuyEnergy canBuyEnergy(uint32_t count) const;

    /// Checks nothing, since real diamonds may stand in for the price.
    void BuyEnergy(uint32_t count, VerdictWith<cs_rewards> answered) const;

    E_CanUseEnergy canUseEnergy(uint32_t count) const;
    void useEnergy(Answer answered, uint32_t count) const;

private:
    PlayerState& ps_;
    const Kind& kind_;
    TimeValue timeValue_;
};

/// The player's five pools.
class EnergyManager {
public:
    static constexpr StatePlace place = after<Items, MineInfo>();
    EnergyManager(PlayerState& player, const cs_player_state& snapshot);

    EnergyState& Energys(E_g_energy_type type) { return energyList_.at(type); }
    EnergyState& pveEnergy() { return Energys(E_g_energy_type::pve); }
    EnergyState& pvpEnergy() { return Energys(E_g_energy_type::pvp); }
    EnergyState& juezhanEnergy() { return Energys(E_g_energy_type::jueZhan); }
    EnergyState& hegemonyEnergy() { return Energys(E_g_energy_type::hegemony); }

private:
    std::map<E_g_energy_type, EnergyState> energyList_;
};

}  // namespace legions
