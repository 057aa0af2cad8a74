/*
 * Plays recorded battles with their display at speeds one to three and compares the digests of
 * their frames with those of a headless run. The replay is decoded once and feeds both runs, so a
 * difference comes from drawing or speed.
 */
#include "base/system/files.h"
#include "engine/runtime/time.h"
#include "protocol/codec/streams.h"
#include "simulation/headless/headless_battle.h"
#include "support/base/folders.h"
#include "support/game/journey.h"
#include "support/game/sample_battle.h"

namespace legions {
namespace {

class DrawnReplay : public Journey, public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(DrawnReplay, HasTheDigestOfTheSameBattleWithoutDisplay) {
    const auto [name, speed] = GetParam();
    logIn();
    const std::string file = *readFile(checkoutFolder() / "tests/replays" / (std::string(name) + ".replay"));
    cs_battle_replay_info replay;
    ASSERT_TRUE(codec::decode(Bytes(file.begin(), file.end()), replay));
    BattleField& field = enterReplay(*this, replay);
    ASSERT_EQ(field.frameId(), 0U);
    // Attached while the field is still at frame 0, as asserted above; a later start would miss
    // the first frames.
    const BattleDigest drawn(field);
    for (int frame = 0; frame < 30000 && !field.isDecided(); ++frame) {
        // Set again before each step, so a change made during one step cannot carry into the next.
        Time::setScale(static_cast<float>(speed));
        step();
    }
    EXPECT_EQ(drawn.frames(), runReplay(replay).frameDigests);
}

INSTANTIATE_TEST_SUITE_P(At, DrawnReplay,
                         testing::Values(std::pair("relief", 1), std::pair("relief", 2), std::pair("relief", 3),
                                         std::pair("thirty_legions", 3)),
                         [](const auto& info) { return fmt::format("{}_x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace legions
