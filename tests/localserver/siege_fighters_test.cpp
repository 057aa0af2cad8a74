// Who fights on in a city's war: a member of whom a legion still stands, however strong his legions are.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "localserver/features/wars/siege_war.h"
#include "support/server/test_server.h"

namespace legions::localserver {
namespace {

cs_alliance_battle_team_mb memberOf(std::vector<std::int64_t> hitPoints) {
    cs_alliance_battle_team_mb member;
    for (const std::int64_t hp : hitPoints) member.battle_info.legions.push_back({.fp_currentHeroHP = hp});
    return member;
}

TEST(SiegeFighters, FightOnWhileALegionStandsEvenAtTheFixedPointsCeiling) {
    TestServer server;
    constexpr std::int64_t ceiling = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::vector<std::int64_t> hitPoints;
        bool fights;
    } cases[] = {
        {{ceiling, ceiling}, true},
        {{ceiling, ceiling, ceiling}, true},
        {{0, 1}, true},
        {{0, 0}, false},
        {{-5, 0}, false},
        {{}, false},
    };
    for (const auto& [hitPoints, fights] : cases) {
        EXPECT_EQ(stillFights(memberOf(hitPoints)), fights) << testing::PrintToString(hitPoints);
    }
}

}  // namespace
}  // namespace legions::localserver
