// The boss-loot auction in the random taps: the loot of the alliance's first boss is up, so that a lot's bid can be
// made whatever the day and hour; the world's tab opens only in its hours, and the alliance's at any time.

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_auction.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"

namespace legions {
namespace {

void lootUp(Journey& game) {
    if (localserver::ServerAlliance* alliance = localserver::allianceOf(game.server.player()))
        localserver::auctionBossLoot(game.server.world(), *alliance, g_alliance_boss_type_k.at(1));
}

const randomTaps::Places places = {
    {"the alliance's auction", randomTaps::byItsButton(E_g_function::alliance_auction), {"m_BidImage"}, lootUp},
};

}  // namespace
}  // namespace legions
