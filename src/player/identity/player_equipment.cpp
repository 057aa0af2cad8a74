/*
 * Holds one state object for every row of the equipment table and moves it between not owned,
 * owned and worn. The snapshot sets the first states; later the server's pushes arrive in
 * updatePlayerEquip, which changes the states and raises the events. The methods that buy, put on
 * or take off only send requests and leave the states alone.
 */
#include "player/identity/player_equipment.h"

#include "base/failure.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords wardrobeWords{"ui_failTips_playerEquip_"};

using State = cs_player_equip_state;

const PlayerFeature<PlayerEquipment> equipment;

const FeaturePush<cs_s_push_type::update_player_equip> handle_update_player_equip(&PlayerEquipment::updatePlayerEquip);

}  // namespace

const g_player_equipment& PlayerEquipState::equipStat() const {
    return g_player_equipment_k.at(equipId_);
}

E_g_player_equipment_type PlayerEquipState::EquipType() const {
    return E_g_player_equipment_type{equipStat().type};
}

void PlayerEquipState::setState(cs_player_equip_state state) {
    state_ = state;
    OnStateUpdate.raise();
}

PlayerEquipment::PlayerEquipment(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_player_equip& owned : snapshot.equips) {
        // Ids without a row are dropped, so the type and stats of each piece in the map can be
        // looked up.
        if (g_player_equipment_k.contains(owned.equip_id))
            equips_.emplace(owned.equip_id,
                            std::make_shared<PlayerEquipState>(owned.equip_id, State::possessButNotEquiped));
    }
    // This has to follow the loop above: emplace leaves an existing id alone, so only pieces that
    // are not owned are added here.
    for (const g_player_equipment& row : g_player_equipment_k)
        equips_.emplace(row.id, std::make_shared<PlayerEquipState>(row.id, State::notPossess));
    const cs_player_equips& worn = snapshot.equips_onBody;
    for (const uint16_t id : {worn.equip_headwear, worn.equip_weapon, worn.equip_fashion, worn.equip_mount}) {
        // A slot whose id is not in the map is passed over.
        if (equips_.contains(id)) piece(id).setState(State::equiped);
    }
}

PlayerEquipState& PlayerEquipment::piece(uint16_t equipId) const {
    if (!equips_.contains(equipId)) fail("g_player_equipment has no row {}", equipId);
    return *equips_.at(equipId);
}

std::map<E_g_player_equipment_type, PlayerEquipment::Piece> PlayerEquipment::EquipedEquips() const {
    std::map<E_g_player_equipment_type, Piece> worn;
    for (const auto& [id, state] : equips_) {
        if (state->State() == State::equiped) worn[state->EquipType()] = state;
    }
    return worn;
}

bool PlayerEquipment::isHaveEquipType(E_g_player_equipment_type type) const {
    // The map also holds pieces that are not owned, so this is true as soon as the table has a
    // piece of the type.
    return std::ranges::any_of(equips_, [type](const auto& entry) { return entry.second->EquipType() == type; });
}

PlayerEquipment::E_PlayerEquip_RequestError PlayerEquipment::CanBuyPlayerEquipment(uint16_t equipId) const {
    using enum E_PlayerEquip_RequestError;
    const g_player_equipment& row = g_player_equipment_k.at(equipId);
    // The price is checked first: a piece that is already owned but cannot be paid for gives
    // NotEnoughRes, not AlreadyHave.
    if (!ps_.isEnoughResource(E_g_res_type{row.cost_res_type}, row.cost_res_num)) return NotEnoughRes;
    return piece(equipId).State() == State::notPossess ? None : AlreadyHave;
}

Verdict PlayerEquipment::mayBuy(uint16_t equipId) const {
    const E_PlayerEquip_RequestError check = CanBuyPlayerEquipment(equipId);
    // A lack is refused with the resource itself, so the refusal can tell which one is short; the
    // other codes take their words from the wardrobe.
    if (check == E_PlayerEquip_RequestError::NotEnoughRes)
        return Refusal::lacking(E_g_res_type{g_player_equipment_k.at(equipId).cost_res_type});
    return Verdict::of(check, E_PlayerEquip_RequestError::None, wardrobeWords);
}

void PlayerEquipment::BuyPlayerEquipment(uint16_t equipId, Answer answered) const {
    requestIf<cs_request_type::buy_playerEquipment>(mayBuy(equipId), {equipId}, std::move(answered), wardrobeWords);
}

void PlayerEquipment::EquipEquipment(uint16_t equipId, Answer answered) const {
    request<cs_request_type::player_equip>({equipId}, std::move(answered), wardrobeWords);
}

// The same request takes a worn piece off.
void PlayerEquipment::UnEquipEquipment(uint16_t equipId, Answer answered) const {
    const Verdict check =
        piece(equipId).State() == State::equiped ? Verdict() : Refusal(wardrobeWords, std::string("notWorn"));
    // Without the check, a piece that is not worn would go out in the very request that puts it
    // on.
    requestIf<cs_request_type::player_equip>(check, {equipId}, std::move(answered), wardrobeWords);
}

void PlayerEquipment::updatePlayerEquip(const cs_player_equip& record) {
    PlayerEquipState& changed = piece(record.equip_id);
    // Must be read before setState below overwrites the old state.
    const bool justBought = changed.State() == State::notPossess && record.state == State::possessButNotEquiped;
    // The piece worn in the same slot is taken off first. If 11 is worn and the record equips 12
    // of the same type, 11 becomes owned and then 12 worn; in the other order the search would
    // find two worn pieces of one type. An empty slot yields a null piece here.
    if (const Piece worn = EquipedEquips()[changed.EquipType()]; worn && record.state == State::equiped)
        worn->setState(State::possessButNotEquiped);
    changed.setState(record.state);
    // A purchase alone does not alter what is worn, so it raises only the event below.
    if (!justBought) eventPlayerEquipmentChange.raise();
    eventSevenDayPlayerEquipUpdate.raise();
}

}  // namespace legions
