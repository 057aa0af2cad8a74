#pragma once

// The decisive war as the tests set it up: open, and the veteran in a camp of the campaign.

#include "localserver/features/wars/decisive_war.h"
#include "support/game/shown_state.h"
#include "support/server/test_server.h"

namespace legions::decisiveWarSteps {

/// The war in its fight, and the bots' battles of a minute on the fields.
inline void openTheWar(TestServer& server) {
    server.moveTo(localserver::kDecisiveWarSchedule, "fight");
    server.world().advance(60);
}

/// The bots leave their camps, and so fight no more.
inline void stopTheBots(TestServer& server) {
    for (localserver::Player* bot : server.world().bots()) bot->state.jueZhan_info.camp_id = 0;
}

/// The campaign that the tests' player stands in: the first of the war's, which the sample content numbers 1 and a
/// copy of the content may number otherwise.
inline uint8_t firstCampaign(TestServer& server) {
    return firstOf(localserver::decisiveWarOf(server.world()).campaigns, "campaign of the decisive war").first;
}

/// The player in the camp before he logs in.
inline void joinCamp(TestServer& server, uint8_t campId = 1) {
    cs_jueZhan_player_info& part = server.player().state.jueZhan_info;
    part.jueZhan_id = firstCampaign(server);
    part.camp_id = campId;
}

}  // namespace legions::decisiveWarSteps
