#pragma once

#include "alliance/activities/boss/alliance_boss_state.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_boss.h"
#include "support/game/journey.h"

namespace legions {

/// The veteran presides over an alliance of bots, which gather in boss teams beside him.
class AllianceBossJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    static AllianceBossState& boss() { return player().feature<AllianceBossState>(); }

    localserver::ServerAlliance& serverAlliance() { return *localserver::allianceOf(server.player()); }
    localserver::AllianceBosses& serverBosses() { return localserver::bossesOf(serverAlliance()); }

    /// Before the login, sets the alliance's first opening to the coming minute and moves the clock so many seconds
    /// past it. A long move would let the bots wander off to other alliances.
    void pastTheOpening(uint32_t seconds) {
        localserver::World& world = server.world();
        const uint32_t opens = (world.now() / 60 + 1) * 60;
        const uint32_t minuteOfDay = (opens + world.timezone * 3600) / 60 % (24 * 60);
        cs_alliance_boss_open_time_state& time = localserver::bossOpenTimeOf(serverAlliance());
        time.time_hour1 = static_cast<uint8_t>(minuteOfDay / 60);
        time.time_minute1 = static_cast<uint8_t>(minuteOfDay % 60);
        world.advanceTo(opens + seconds);
    }

    /// Logs in while the first opening runs.
    void logInDuringTheOpening() {
        pastTheOpening(120);
        logIn();
    }

    /// The answer of a check-and-request pair: the check's refusal by its code, else the server's code.
    struct Outcome {
        std::optional<std::string> refusal;
        std::optional<cs_error> answer;
        auto answered() {
            return [this](const Verdict& verdict) {
                if (verdict.done()) return void(answer = cs_error::ok);
                if (const auto error = verdict.refusal().error()) return void(answer = *error);
                refusal = verdict.refusal().code();
            };
        }
    };
};

}  // namespace legions
