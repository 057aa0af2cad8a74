// The player's currencies.
#include <algorithm>

#include "core/session/svr_push_msg.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

// Pairs a resource type with the snapshot field that holds its amount at login, so that one loop
// can read them all.
struct Currency {
    E_g_res_type type;
    uint32_t cs_player_state::* inSnapshot;
};

// Serves twice: readResources fills the amounts from it at login, and isCurrency decides by it
// whether a push writes straight into resources_. A type left out is handled only through a
// ResourceSource.
constexpr Currency currencies[] = {
    {E_g_res_type::money, &cs_player_state::money},
    {E_g_res_type::diamond, &cs_player_state::diamond},
    {E_g_res_type::piece_coin, &cs_player_state::piece_coin},
    {E_g_res_type::hero_skill_coin, &cs_player_state::hero_skill_coin},
    {E_g_res_type::recruit_coin, &cs_player_state::recruit_coin},
    {E_g_res_type::jueZhan_coin, &cs_player_state::jueZhan_coin},
    {E_g_res_type::diamond_real, &cs_player_state::diamond_real},
    {E_g_res_type::alliance_coin, &cs_player_state::alliance_coin},
    {E_g_res_type::climb_coin, &cs_player_state::climb_coin},
    {E_g_res_type::permanent_draw_coin, &cs_player_state::permanent_draw_coin},
    {E_g_res_type::diamondReal_draw_coin, &cs_player_state::diamondReal_draw_coin},
    {E_g_res_type::soldier_coin, &cs_player_state::soldier_coin},
    {E_g_res_type::blue_dust, &cs_player_state::blue_dust},
    {E_g_res_type::purple_dust, &cs_player_state::purple_dust},
    {E_g_res_type::orange_dust, &cs_player_state::orange_dust},
};

bool isCurrency(E_g_res_type type) {
    return std::ranges::count(currencies, type, &Currency::type) > 0;
}

const SvrPushMsg<cs_s_push_type::update_resource> handle_update_resource(&PlayerState::updateResources);

}  // namespace

void PlayerState::readResources(const cs_player_state& snapshot) {
    // 256 entries, one for each value a uint8_t can take, so the unchecked indexing by type below
    // stays in range. Types without a row in the table keep the amount 0.
    resources_.resize(UINT8_MAX + 1);
    for (const auto& [type, inSnapshot] : currencies)
        resources_[static_cast<uint8_t>(type)].amount = snapshot.*inSnapshot;
}

// A source registered for the type takes precedence over the amount kept here.
uint32_t PlayerState::getResourceValue(E_g_res_type type) const {
    const ResourceSource* source = ResourceSource::find(type);
    return source ? source->amount(*this) : resources_[static_cast<uint8_t>(type)].amount;
}

// With 30 diamonds, a price of 50 gives diamond_real and a price of 30 stays with diamond. Whether
// the real diamonds suffice is left to isEnoughResource, which compares the amount of the type
// returned.
E_g_res_type PlayerState::getResTypeByStead(E_g_res_type type, uint32_t value) const {
    return type == E_g_res_type::diamond && diamond() < value ? E_g_res_type::diamond_real : type;
}

bool PlayerState::isEnoughResource(E_g_res_type type, uint32_t value, bool useDiamondReal) const {
    return getResourceValue(useDiamondReal ? getResTypeByStead(type, value) : type) >= value;
}

void PlayerState::updateResources(const cs_resource_list& resources) {
    for (const cs_resource& resource : resources.l) {
        const auto type = static_cast<E_g_res_type>(resource.type);
        const ResourceSource* source = ResourceSource::find(type);
        if (isCurrency(type)) {
            resources_[static_cast<uint8_t>(type)].amount = resource.value;
        } else if (source && source->store) {
            source->store(*this, resource.value);
        } else {
            // Neither a currency nor a source with a store: nothing is kept, so no event for this
            // type is raised.
            continue;
        }
        // Raised after the amount is stored, so that a listener reading a currency back gets the
        // new one.
        eventResourceUpdate(type).raise(resource.value);
    }
    eventPlayerCoinUpdate.raise();
}

}  // namespace legions
