/*
 * Sets the ground for the economy tests: a started server whose veteran heads an alliance, with
 * short ways to both copies of its state. What data() and alliance() give is the client's copy,
 * while served() and veteran() give the server's. A test changes the server's copy, pushes it and
 * settles, and then reads the client's.
 */
#pragma once

#include <optional>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/state/alliance_member.h"
#include "alliance/told.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {

using Push = cs_s_push_type;
using Req = cs_request_type;

/// The veteran presides over his alliance of bots, whose economy he works.
class EconomyJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    static AllianceMemberData& data() { return player().feature<AllianceMemberData>(); }
    static AllianceState& alliance() { return *allianceOf(player()); }
    localserver::ServerAlliance& served() { return *localserver::allianceOf(server.player()); }
    localserver::Player& veteran() { return server.player(); }

    void setFunds(int32_t funds) {
        served().info.funds = funds;
        localserver::pushAllianceInfo(server.world(), served());
        settle();
    }

    // A failed ASSERT_EQ leaves only this method, so the calling test goes on; an answer that did
    // not come is an empty optional and fails the comparison too.
    void donate(uint8_t kind) {
        std::optional<std::string> answer;
        data().Donate(kind, [&](const Verdict& verdict) { answer = told(verdict); });
        settle();
        ASSERT_EQ(answer, "done");
    }

    static size_t rowsOf(const auto& table) { return static_cast<size_t>(std::ranges::distance(table)); }
};

}  // namespace legions
