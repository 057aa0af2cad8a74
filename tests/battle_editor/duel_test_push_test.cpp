/*
 * Lets the local server push a duel test to a logged-in client and watches what the client does:
 * it posts the setup to the check service as often as asked, shows a success or failure text and
 * leaves a marker file on success. The requests the server recorded are decoded again to see what
 * was sent. Replacing the route sets the answers, and so decides the outcome.
 */
#include "base/system/files.h"
#include "battle_editor/player_pk_test.h"
#include "battle_editor/tool_settings.h"
#include "localserver/world/player.h"
#include "player/state/player_state.h"
#include "protocol/codec/streams.h"
#include "support/game/journey.h"
#include "support/game/sample_battle.h"

namespace legions {
namespace {

using localserver::HttpCall;
using localserver::HttpReply;
using localserver::World;

/// The duel test that the game server asks of a client, against the local server's check service.
class DuelTestPush : public Journey {
public:
    // The settings stand before the login, and the login comes before a push, which needs the
    // player's id.
    DuelTestPush() {
        BattleToolSettings& tools = BattleToolSettings::current();
        tools = {};
        tools.pk_check_host = "127.0.0.1";
        tools.pk_check_port = server.ports().pkCheck;
        logIn();
    }
    ~DuelTestPush() override { BattleToolSettings::current() = {}; }

    // Aims at the logged-in player. Without further arguments the pool of randoms is not to be
    // shuffled and the setup is the sample battle.
    void push(std::uint64_t posts, bool isRandom = false, cs_battle_field_info setup = sampleBattleRecord()) {
        server.player().push<cs_s_push_type::gm_player_pk_test>(
            {.target_player_id = player().playerId(), .is_random = isRandom, .pk_num = posts, .bf_info = setup});
    }

    std::vector<cs_battle_replay_info> posted() {
        std::vector<cs_battle_replay_info> replays;
        for (const HttpCall& call : server.httpCalls("/battle_server/battle_check")) {
            // The entry is appended before it is decoded, so an index into the result stays the
            // index of the post even if one fails; the failure is noted and the loop goes on.
            if (!codec::decode(codec::asBytes(call.body), replays.emplace_back())) ADD_FAILURE() << "not a replay";
        }
        return replays;
    }

    std::vector<std::filesystem::path> markers() {
        std::vector<std::filesystem::path> files;
        // Iterating over a folder that does not exist throws, and no folder simply means no marker
        // yet.
        if (!exists(dataFolder() / "gm_pk")) return files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder() / "gm_pk"))
            files.push_back(entry.path());
        return files;
    }
};

TEST_F(DuelTestPush, PostsTheSetupAsOftenAsAskedAndMarksItsSuccess) {
    const cs_battle_field_info setup = sampleBattleRecord();
    push(3, true, setup);
    waitForText("GM_PK_Succeed~~~~~~");
    const std::vector<cs_battle_replay_info> replays = posted();
    ASSERT_EQ(replays.size(), 3u);
    EXPECT_EQ(replays[0].bf_info.randoms, setup.randoms) << "the first post carries the pool unchanged";
    EXPECT_NE(replays[1].bf_info.randoms, setup.randoms);
    // Equal once sorted but different in order means that the same values were shuffled; the
    // second post above shows the changed order.
    std::vector<std::uint8_t> sorted = replays[2].bf_info.randoms, original = setup.randoms;
    std::ranges::sort(sorted);
    std::ranges::sort(original);
    EXPECT_EQ(sorted, original) << "reshuffled, not drawn anew";
    EXPECT_TRUE(replays[0].bf_info.needColectEvents);
    EXPECT_EQ(replays[0].bf_info.name, replays[2].bf_info.name);

    const std::vector<std::filesystem::path> files = markers();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), fmt::format("{}_{}.txt", player().playerId(), replays[0].bf_info.name));
}

TEST_F(DuelTestPush, OnePostThatIsAcceptedIsASuccessAndNoneIsAFailure) {
    int answered = 0;
    server.route("/battle_server/battle_check",
                 [&answered](World&, const HttpCall&) { return HttpReply{.status = ++answered == 2 ? 200 : 500}; });
    const ExpectedError refused("was answered 500");
    push(3);
    waitForText("GM_PK_Succeed~~~~~~");
    EXPECT_EQ(refused.count(), 2);

    // Without a post there is no success. The answer count stays at 3 and the marker is still the
    // one from before.
    push(0);
    waitForText("GM_PK_Fail!!!!!");
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(markers().size(), 1u);
}

TEST_F(DuelTestPush, AHugeCountStopsAtAThousandPostsWithoutStallingTheGame) {
    int answered = 0;
    server.route("/battle_server/battle_check", [&answered](World&, const HttpCall&) {
        ++answered;
        return HttpReply{.status = 503};
    });
    const ExpectedError refused("was answered 503");
    // The largest count the field can hold; the client must stop at 1000 by itself.
    push(std::numeric_limits<std::uint64_t>::max());
    step(5);
    // Five steps must not get through the posts in one go, which would hold up the frames.
    EXPECT_LT(answered, 100) << "the posts go on over frames";
    const int usual = std::exchange(patience, 30 * 600);
    waitForText("GM_PK_Fail!!!!!");
    patience = usual;
    EXPECT_EQ(answered, 1000);
    EXPECT_TRUE(markers().empty());
}

TEST_F(DuelTestPush, IsIgnoredWithoutAHostAndRefusedForMoreThanFifteenLegions) {
    BattleToolSettings::current().pk_check_host.clear();
    push(2);
    settle();
    // Without a host there is neither a post nor a text, unlike the refusal below, which is shown
    // as a failure.
    EXPECT_TRUE(posted().empty());
    EXPECT_FALSE(showsText("GM_PK_"));

    BattleToolSettings::current().pk_check_host = "127.0.0.1";
    cs_battle_field_info crowded = sampleBattleRecord();
    // Fills up to sixteen with copies of the first legion, one more than allowed, so the refusal
    // comes before a post is sent.
    crowded.def_player.legions.resize(16, crowded.def_player.legions.at(0));
    const ExpectedError refused("more than 15 legions");
    push(2, true, crowded);
    waitForText("GM_PK_Fail!!!!!");
    EXPECT_TRUE(posted().empty());
}

TEST(DuelTestPlaces, FifteenLegionsTakeEachPlaceOnce) {
    cs_battle_field_info setup;
    setup.off_player.legions.resize(15);
    setup.def_player.legions.resize(3);
    PlayerPkTest::random_heros_index(setup);
    std::set<int> places;
    for (const cs_battle_legion_info& legion : setup.off_player.legions)
        places.insert(legion.line + 5 * legion.line_row);
    EXPECT_EQ(places.size(), 15u);
    EXPECT_EQ(*places.rbegin(), 14);
}

}  // namespace
}  // namespace legions
