// What a hero does towards opening his sky eye: the duels that he fights and the explorations that he goes on.
#include "localserver/features/heroes/sky_eye_tasks.h"

#include <algorithm>
#include <limits>

namespace legions::localserver {

void countSkyEyeDeed(Player& player, std::span<const uint64_t> heroes, SkyEyeDeed deed) {
    for (cs_hero& hero : player.state.heros) {
        if (hero.guid == 0 || std::ranges::count(heroes, hero.guid) == 0 || hero.eye_data.is_unlock != 0) continue;
        uint16_t& count = deed == SkyEyeDeed::duel ? hero.eye_data.rtsPvp_value : hero.eye_data.explore_value;
        if (count == std::numeric_limits<uint16_t>::max()) continue;
        ++count;
        hero.eye_data.hero_guid = hero.guid;
        player.push<cs_s_push_type::update_sky_eye_data>(hero.eye_data);
    }
}

}  // namespace legions::localserver
