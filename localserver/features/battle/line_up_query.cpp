/*
 * Answers a query about a player's attack with the full info of the heroes in his offensive
 * line-up. The id is looked up in the asker's world, an unknown one is refused, and places holding
 * guid 0 are skipped.
 */
#include "localserver/features/heroes/possessions.h"

namespace legions::localserver {
namespace {

cs_hero_full_info_l attackersOf(Player& asker, const cs_uint32& playerId) {
    Player* other = asker.world().findPlayerById(playerId.value);
    require(other != nullptr, cs_error::COMMON_TIPS_invalid_request);
    cs_hero_full_info_l answer;
    for (const cs_ba& ba : other->state.bas) {
        if (ba.type != cs_ba_type::offensive) continue;
        for (const uint64_t guid : ba.heros) {
            if (guid != 0) answer.heros.push_back(fullInfoOf(*other, heroOf(*other, guid)));
        }
    }
    return answer;
}

const Feature lineUpQuery("line-up query",
                          [](Feature& feature) { feature.serve<cs_request_type::query_battleArray>(attackersOf); });

}  // namespace
}  // namespace legions::localserver
