/*
 * Plays whole battles on the sample tables and scripts and checks that they come out the same
 * again. A battle is recorded, replayed from its inputs and compared by result and by a digest of
 * its frames. The recorded files extend this check from one run to the next, as their expected
 * outcomes are stored beside them.
 */
#include "base/math/random.h"
#include "base/system/files.h"
#include "battle_fixture.h"
#include "protocol/codec/streams.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"

namespace legions {
namespace {

using SampleBattles = BattleFixture;

// A script that fails logs an error, which fails the test.
TEST_F(SampleBattles, EveryHeroFightsAndCastsItsSkill) {
    for (const g_hero& hero : g_hero_k) {
        if (hero.actively_skill == 0) continue;
        SCOPED_TRACE(hero.id);
        Random random(hero.id);
        const BattleEDHero lineUp[] = {
            {}, {13052}, {.id = hero.id, .level = 8, .soldier_type = hero.soldiers_type2}, {13045}};
        record = makeBattleRecord(E_g_battle_type::arena, 2, makeArmy(lineUp), random);
        // Set after the record has been replaced as a whole, since the assignment above would
        // overwrite it. The search below needs the collected events.
        record.needColectEvents = true;
        const cs_battle_result result = runReplay(playAndRecord(record)).result;
        EXPECT_NE(result.type, cs_battle_result_type::draw);
        const bool hasCast = std::ranges::any_of(result.events_off, [](const cs_battle_event& event) {
            return event.type == cs_battle_event_type::cast_active_skill && event.line == 2;
        });
        EXPECT_EQ(hasCast, g_hero_skill_k.at(hero.actively_skill).skill_classify == 1);
    }
}

TEST_F(SampleBattles, AReplayRepeatsTheLiveBattleAtAnyFrameRate) {
    Random random(3);
    const BattleEDHero lineUp[] = {{14001}, {14006}, {15001}, {14004}, {15003}};
    // Attached before the battle is initialized, so that no frame escapes it.
    const BattleDigest live(*field);
    field->Initialize(makeBattleRecord(E_g_battle_type::story_battle, 4, makeArmy(lineUp), random));
    while (!field->result()) {
        castWhenReady(*field);
        // Uneven time steps must not show in the result, because the replay is compared digest by
        // digest.
        field->update(random.range(0.01f, 0.2f));
    }
    const ReplayOutcome replayed = runReplay(field->recordReplay());
    EXPECT_EQ(replayed.frameDigests, live.frames());
    EXPECT_EQ(replayed.result, *field->result());
    EXPECT_GT(replayed.result.data1.kill_legion_num, 3);
}

TEST_F(SampleBattles, RecordedBattlesKeepTheirDigests) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(checkoutFolder() / "tests/replays")) {
        std::filesystem::path path = entry.path();
        if (path.extension() != ".replay") continue;
        SCOPED_TRACE(path.string() + "; after a deliberate change of rules or scripts, run `make record-replays`");
        cs_battle_replay_info replay;
        ASSERT_TRUE(codec::decode(codec::asBytes(readFile(path).value()), replay));
        // replace_extension changes the path itself, so the replay has to be read before this
        // line.
        const std::string expected = readFile(path.replace_extension(".outcome")).value();
        // The second run would reveal state that the first one left behind in the process.
        for (int run = 0; run < 2; ++run) EXPECT_EQ(runReplay(replay).summary() + "\n", expected);
        ++count;
    }
    // An empty or misplaced folder would otherwise pass without testing a single battle.
    EXPECT_GE(count, 5);
}

}  // namespace
}  // namespace legions
