/*
 * Steps a replay of two hand-made fights through time and records which events each step hands to
 * the callback. The place reached belongs to a pair of city and circle and is shared by every
 * replay object that shows that pair. The second test relies on this: it reads and restarts the
 * place of one object through another.
 */
#include "wars/siege/windows/fight_replay.h"

#include "support/game/journey.h"
#include "tables/table_util.h"

namespace legions {
namespace {

/// The replay of a circle's fights, at the design data's speed, with the tables loaded.
class FightReplayTest : public Journey {
protected:
    void SetUp() override {
        startManager();
        // The table gives frames per second, so this is the seconds that one frame lasts; at 10
        // frames a second it would be 0.1.
        perFrame = 1.0f / static_cast<float>(TableUtil::GetGlobalVarInt(E_g_global_var::ava_replay_speed));
    }

    /// Two fights: the first decided at frame 1, the second at frame 3; each side acts in the frames given.
    static std::vector<cs_battle_result> twoFights() {
        // The frame count is the number of the last frame, not a length: this fight still has an
        // event at frame 1.
        cs_battle_result first{.frame_count = 1};
        first.events_def = {{.type = cs_battle_event_type::damage, .frameId = 0, .value = 5}};
        first.events_off = {{.type = cs_battle_event_type::damage, .frameId = 1, .value = 7}};
        cs_battle_result second{.frame_count = 3};
        second.events_off = {{.type = cs_battle_event_type::heal, .frameId = 3, .value = 2}};
        return {first, second};
    }

    /// What each step played, as "fight:side:value".
    std::vector<std::string> steps(FightReplay& replay, const std::vector<cs_battle_result>& fights, int count) {
        std::vector<std::string> played;
        for (int i = 0; i < count; ++i)
            replay.advance(perFrame * 1.5f, fights, [&](size_t fight, bool defender, const cs_battle_event& event) {
                played.push_back(fmt::format("{}:{}:{}", fight, defender ? "def" : "off", event.value));
            });
        return played;
    }

    float perFrame = 0;
};

TEST_F(FightReplayTest, PlaysOneFrameAStepWithEachFightsEventsUntilTheLongestHasEnded) {
    const std::vector<cs_battle_result> fights = twoFights();
    FightReplay replay;
    replay.restart(1, 1);
    EXPECT_EQ(replay.frame(), -1);
    replay.advance(perFrame / 2, fights, [](size_t, bool, const cs_battle_event&) { FAIL() << "too early"; });
    EXPECT_EQ(replay.frame(), -1) << "half a frame's time plays nothing";

    EXPECT_EQ(steps(replay, fights, 2), (std::vector<std::string>{"0:def:5", "0:off:7"}));
    EXPECT_EQ(replay.frame(), 1);
    EXPECT_FALSE(replay.ended(fights));
    // Frame 2 has no events and frame 3 has the heal; the three steps after it find nothing to
    // play.
    EXPECT_EQ(steps(replay, fights, 5), (std::vector<std::string>{"1:off:2"}));
    EXPECT_EQ(replay.frame(), 3) << "it stops at the longest fight's end";
    EXPECT_TRUE(replay.ended(fights));
    EXPECT_FALSE(replay.ended({})) << "without fights there is no end to reach";
}

TEST_F(FightReplayTest, EachFieldAndCircleKeepsItsOwnPlaceAndAWindowOpenedAgainGoesOnFromIt) {
    const std::vector<cs_battle_result> fights = twoFights();
    FightReplay first;
    first.restart(1, 1);
    steps(first, fights, 2);

    FightReplay otherCity;
    otherCity.show(2, 1);
    EXPECT_EQ(otherCity.frame(), -1) << "another city's fights start at their beginning";
    FightReplay nextCircle;
    nextCircle.show(1, 2);
    EXPECT_EQ(nextCircle.frame(), -1);

    FightReplay again;
    again.show(1, 1);
    EXPECT_EQ(again.frame(), 1) << "the same circle goes on where it was";
    // Frame 2 is empty in both fights, so nothing is played although the place moves on.
    EXPECT_EQ(steps(again, fights, 1), std::vector<std::string>{});
    EXPECT_EQ(again.frame(), 2);
    again.restart(1, 1);
    EXPECT_EQ(first.frame(), -1) << "a new cheer phase starts the circle's replay again";
}

}  // namespace
}  // namespace legions
