#pragma once

// A test that the game server can ask of a logged-in client: a battle setup posted again and again to a check service,
// reshuffled between posts, ending in a message whether any post was accepted.

#include <cstdint>

#include "engine/routines/routine.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/login.h"

namespace legions {

class PlayerState;

namespace PlayerPkTest {

/// No more posts than these for one push, whatever it asks for.
inline constexpr std::uint64_t mostPosts = 1000;
inline constexpr std::size_t mostLegions = 15;

/// Runs over frames; ignored unless the setting `pk_check_host` names the check service.
Routine player_pk_test(std::uint32_t playerId, cs_gm_battle_pk_test test);
/// Every legion of both sides gets a new random place, each place at most once a side.
cs_battle_field_info& random_heros_index(cs_battle_field_info& setup);
/// Four bytes of the system's random source, as a little-endian number.
std::int32_t GetRandomSeed();

}  // namespace PlayerPkTest
}  // namespace legions
