#pragma once

#include <map>

#include "base/containers/ordered_map.h"
#include "player/state/operation.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

/// One thing that the player's own figure can wear: headwear, a weapon, a fashion or a mount.
class PlayerEquipState {
public:
    PlayerEquipState(uint16_t equipId, cs_player_equip_state state) : equipId_(equipId), state_(state) {}

    uint16_t equipId() const { return equipId_; }
    const g_player_equipment& equipStat() const;
    E_g_player_equipment_type EquipType() const;

    cs_player_equip_state State() const { return state_; }
    void setState(cs_player_equip_state state);
    Event<> OnStateUpdate;

private:
    uint16_t equipId_;
    cs_player_equip_state state_;
};

/// All of them, owned or not.
class PlayerEquipment {
public:
    static constexpr StatePlace place = readsNoState;
    LEGIONS_MEMBER_ENUM(E_PlayerEquip_RequestError, int, None, NotEnoughRes, AlreadyHave);
    using Piece = std::shared_ptr<PlayerEquipState>;

    PlayerEquipment(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<uint16_t, Piece>& Equips() const { return equips_; }
    std::map<E_g_player_equipment_type, Piece> EquipedEquips() const;
    bool isHaveEquipType(E_g_player_equipment_type type) const;

    E_PlayerEquip_RequestError CanBuyPlayerEquipment(uint16_t equipId) const;
    /// Whether the piece can be bought now.
    Verdict mayBuy(uint16_t equipId) const;
    void BuyPlayerEquipment(uint16_t equipId, Answer answered) const;
    void EquipEquipment(uint16_t equipId, Answer answered) const;
    void UnEquipEquipment(uint16_t equipId, Answer answered) const;

    void updatePlayerEquip(const cs_player_equip& record);

    /// What is worn has changed.
    Event<> eventPlayerEquipmentChange;
    Event<> eventSevenDayPlayerEquipUpdate;

private:
    PlayerEquipState& piece(uint16_t equipId) const;

    PlayerState& ps_;
    OrderedMap<uint16_t, Piece> equips_;
};

}  // namespace legions
