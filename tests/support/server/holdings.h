#pragma once

#include <gtest/gtest.h>

#include <map>

#include "localserver/world/player.h"
#include "tables/enums.h"

namespace legions {

/// What a request may take or give a player: his heroes with all that they hold, his gear and treasures in the bag,
/// his money, diamonds (the free ones and those paid for), alliance coins, vouchers, the hegemony's textile and cereal,
/// items and the energy of each pool.
struct Holdings {
    explicit Holdings(const localserver::Player& player);

    decltype(cs_player_state::heros) heroes;
    decltype(cs_player_state::hero_equip_l) gear;
    decltype(cs_player_state::hero_magic_weapon_l) treasures;
    decltype(cs_player_state::money) money;
    decltype(cs_player_state::diamond) diamonds;
    decltype(cs_player_state::diamond_real) realDiamonds;
    decltype(cs_player_state::alliance_coin) allianceCoins;
    decltype(cs_voucher::value) vouchers;
    decltype(cs_hegemony_info::textile) textile;
    decltype(cs_hegemony_info::cereal) cereal;
    decltype(cs_player_state::items) items;
    /// As it stands now, with what has regrown.
    std::map<E_g_energy_type, float> energy;
};

/// Passes when the player holds all that he held before, as a refusal leaves him; else names what changed.
testing::AssertionResult holdsAsBefore(const localserver::Player& player, const Holdings& before);

}  // namespace legions
