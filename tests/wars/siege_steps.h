#pragma once

#include <algorithm>
#include <functional>

#include "alliance/state/alliance_home.h"
#include "core/time/server_clock.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/wars/siege_war.h"
#include "localserver/world/calendar.h"
#include "support/game/journey.h"
#include "tables/table_util.h"
#include "wars/siege/alliance_battle_state.h"

namespace legions {

/// Sets the client's clock to the server's, as a new login would.
inline void followServerClock(localserver::World& world) {
    const uint32_t now = world.now();
    ServerClock::setCurrent(ServerClock(now, uint64_t{now} * 1000, ServerClock::current().timezone()));
}

/// A Banner Seal for the president, given before he logs in, to rename his alliance with.
inline void holdBannerSeal(localserver::Player& president) {
    const auto seal = TableUtil::GetGlobalVarInt(E_g_global_var::change_alliance_name_card_item_id);
    president.state.items.push_back({static_cast<uint16_t>(seal), 1});
}

/// Renames the player's alliance as its rename window does; whether the server took the name.
inline bool renameOurAlliance(Journey& journey, const std::string& name) {
    std::optional<bool> taken;
    allianceOf(journey.player())->chgName(name, [&](const Verdict& verdict) { taken = verdict.done(); });
    journey.waitUntil([&] { return taken.has_value(); }, "the rename");
    return *taken;
}

/// How long the fighting windows take to play the longest of the fights back, and a second more.
template <class Fights, class Result>
float replaySeconds(const Fights& fights, Result result) {
    uint16_t longest = 0;
    for (const auto& fight : fights) longest = std::max(longest, std::invoke(result, fight).frame_count);
    return static_cast<float>(longest) /
               static_cast<float>(TableUtil::GetGlobalVarInt(E_g_global_var::ava_replay_speed)) +
           1;
}

/// A president of an alliance of bots, on the server's war day: its bidding is on from the start.
class SiegeWarJourney : public Journey {
protected:
    static constexpr uint32_t kBeforeTheBidEnds = 120;

    void SetUp() override {
        startManager();
        // Close to the bidding's end: the bots of the alliances wander off over the hours.
        localserver::World& world = server.world();
        world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance war", "prepare") -
                        kBeforeTheBidEnds);
        localserver::presideOverAlliance(server.player());
        ours().info.funds = 2000;
    }

    static AllianceBattleState& siege() { return player().feature<AllianceBattleState>(); }
    static AllianceBattleCity& city(uint8_t id) { return *siege().city(id); }
    localserver::ServerAlliance& ours() { return *localserver::allianceOf(server.player()); }
    localserver::ServerAlliance& rival() { return localserver::siegeRival(server.world()); }
    localserver::SiegeWar& war() { return localserver::siegeWarOf(server.world()); }

    /// Moves the war on, and the client's clock with the server's, as a new login would.
    void moveWarTo(const std::string& phase) {
        server.moveTo("alliance war", phase);
        followServerClock(server.world());
        settle();
    }
    /// Moves both clocks on by a while, running what the server does on the way.
    void passTime(uint32_t seconds) {
        server.world().advance(seconds);
        followServerClock(server.world());
        settle();
    }

    cs_error getInfo() {
        return answerOf([&](Answer answered) { siege().GetInfo(std::move(answered)); });
    }
    /// The server's code of the answer; a refusal of a check reads as an invalid request.
    template <class Request>
    cs_error answerOf(Request send) {
        std::optional<cs_error> answer;
        send(Answer([&](const Verdict& verdict) {
            answer = verdict.done() ? cs_error::ok
                                    : verdict.refusal().error().value_or(cs_error::COMMON_TIPS_invalid_request);
        }));
        settle();
        return answer.value_or(cs_error::COMMON_TIPS_invalid_request);
    }
};

}  // namespace legions
