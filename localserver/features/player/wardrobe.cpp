// What the player's own figure wears.
#include <algorithm>

#include "localserver/feature.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using State = cs_player_equip_state;

bool owns(const Player& player, uint16_t id) {
    return std::ranges::count(player.state.equips, id, &cs_player_equip::equip_id) > 0;
}

// Hands back a reference into the player's state, so that writing through it changes what is worn.
// There is one place for each kind, and a type other than the three named falls to the mount. The
// id must have a row in the table.
uint16_t& placeOf(Player& player, uint16_t id) {
    cs_player_equips& worn = player.state.equips_onBody;
    switch (E_g_player_equipment_type{g_player_equipment_k.at(id).type}) {
        case E_g_player_equipment_type::headwear: return worn.equip_headwear;
        case E_g_player_equipment_type::weapon: return worn.equip_weapon;
        case E_g_player_equipment_type::fashion: return worn.equip_fashion;
        default: return worn.equip_mount;
    }
}

void buy(Player& player, const cs_uint16& id) {
    // A piece can be bought once only, and it stays unworn until the player asks to put it on.
    require(g_player_equipment_k.contains(id.value) && !owns(player, id.value));
    const g_player_equipment& row = g_player_equipment_k.at(id.value);
    spend(player, {Goods::resource(E_g_res_type{row.cost_res_type}, row.cost_res_num)});
    player.push<cs_s_push_type::update_player_equip>(
        player.state.equips.emplace_back(id.value, State::possessButNotEquiped));
}

void putOnOrTakeOff(Player& player, const cs_uint16& id) {
    require(owns(player, id.value));
    uint16_t& place = placeOf(player, id.value);
    // One request both puts on and takes off: with 12 worn, asking for 12 leaves 0, the empty
    // place, while asking for 15 puts 15 there instead of 12.
    place = place == id.value ? 0 : id.value;
    player.push<cs_s_push_type::update_player_equip>(
        {id.value, place != 0 ? State::equiped : State::possessButNotEquiped});
}

const Feature wardrobe("wardrobe", [](Feature& feature) {
    feature.serve<cs_request_type::buy_playerEquipment>(buy);
    feature.serve<cs_request_type::player_equip>(putOnOrTakeOff);
});

}  // namespace
}  // namespace legions::localserver
