#pragma once

#include <gtest/gtest.h>

#include "localserver/world/player.h"

namespace legions {

/// What a request may take or give a player: his heroes with all that they hold, his gear and treasures in the bag,
/// his money, diamonds (the free ones and those paid for) and items.
struct Holdings {
    explicit Holdings(const localserver::Player& player);

    decltype(cs_player_state::heros) heroes;
    decltype(cs_player_state::hero_equip_l) gear;
    decltype(cs_player_state::hero_magic_weapon_l) treasures;
    decltype(cs_player_state::money) money;
    decltype(cs_player_state::diamond) diamonds;
    decltype(cs_player_state::diamond_real) realDiamonds;
    decltype(cs_player_state::items) items;
};

/// Passes when the player holds all that he held before, as a refusal leaves him; else names what changed.
testing::AssertionResult holdsAsBefore(const localserver::Player& player, const Holdings& before);

}  // namespace legions
