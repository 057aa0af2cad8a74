// A report's share button speaks on the world channel: the channel's own checks, and each refusal in its words.
#include <functional>
#include <ostream>

#include "localserver/features/social/chat.h"
#include "localserver/world/world.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"

namespace legions {
namespace {

// The test's order follows the fields: the guid that seed returns goes into the player's one
// report, before runs with the reports window open, and told and sent are then checked against a
// single tap on Share.
struct ShareCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores only.
    const char* name;
    /// Before the login: the player, and the battle that his report carries.
    std::function<uint64_t(localserver::Player& player, localserver::World& world)> seed;
    /// After the report is opened, before the share is tapped.
    std::function<void(Journey&)> before;
    // Waited for after the tap, so a refusal without a request and one that the server answers are
    // checked alike.
    const char* told;
    /// How many shares reach the server.
    size_t sent;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes.
void PrintTo(const ShareCase& row, std::ostream* out) {
    *out << row.name;
}

/// A battle of these two, kept by the first.
uint64_t battleOf(localserver::Player& keeper, uint32_t off, uint32_t def) {
    cs_battle_replay_info replay;
    replay.bf_info.off_player.player_id = off;
    replay.bf_info.def_player.player_id = def;
    // Keeper and fighters are separate, so a record may lie with one side and be shared by the
    // other: HisDefenceKeptByTheAttacker keeps it with the first bot and names the player as
    // defender.
    return localserver::keepLocalReplay(keeper, replay);
}

uint64_t ownBattle(localserver::Player& player, localserver::World& world) {
    return battleOf(player, player.id(), world.bots().front()->id());
}

const auto nothing = [](Journey&) {};

// Journey already brings the testing::Test base, so only the parameter's interface is added.
class ArenaShare : public Journey, public testing::WithParamInterface<ShareCase> {};

TEST_P(ArenaShare, TellsTheAnswerInItsWords) {
    const ShareCase& row = GetParam();
    localserver::Player& player = server.player();
    const uint64_t replay = row.seed(player, server.world());
    player.state.arena_rank = {.highest_rank = 12, .rank = 14};
    player.state.arena_atk_reports = {{.guid = 1,
                                       .rival_player_id = server.world().bots().front()->state.player_info,
                                       .is_atk = true,
                                       .win = true,
                                       .ts = server.world().now() - 600,
                                       .replay_id = replay}};
    logIn();
    open("UI_ArenaRecord");
    settle();
    row.before(*this);
    tapText("Share");
    waitForText(row.told);
    // Counts requests, not successes: AnothersBattle is refused and still counts 1, while Muted is
    // stopped with 0.
    EXPECT_EQ(server.requestCount(cs_request_type::battleReplay_share), row.sent);
}

// Muted sets the flag before the login and sends nothing. MutedSinceHisLogin sets the same flag
// afterwards without a push, so the request goes out and the server refuses it.
const ShareCase kShares[] = {
    {"HisOwnBattle", ownBattle, nothing, "The battle is shared on the world channel.", 1},
    {"HisDefenceKeptByTheAttacker",
     [](localserver::Player& player, localserver::World& world) {
         return battleOf(*world.bots().front(), world.bots().front()->id(), player.id());
     },
     nothing, "The battle is shared on the world channel.", 1},
    {"Muted",
     [](localserver::Player& player, localserver::World& world) {
         player.state.is_mute = true;
         return ownBattle(player, world);
     },
     nothing, "You have been muted.", 0},
    {"BelowTheChannelsLevel",
     [](localserver::Player& player, localserver::World& world) {
         // One level short of the 10 that the message names.
         player.state.player_info.level = 9;
         return ownBattle(player, world);
     },
     nothing, "You can share battles on the world channel from level 10.", 0},
    {"MutedSinceHisLogin", ownBattle, [](Journey& t) { t.server.player().state.is_mute = true; },
     "You cannot speak on the world channel now.", 1},
    {"AgainAtOnce", ownBattle,
     [](Journey& t) {
         // The first share must be answered before the test's own tap makes the second, which
         // brings the count to 2.
         t.tapText("Share");
         t.waitForText("The battle is shared on the world channel.");
         t.settle();
     },
     "You have just shared a battle. Try again in a moment.", 2},
    {"AnothersBattle",
     [](localserver::Player&, localserver::World& world) {
         // Both fighters and the keeper are bots: the player's report carries a guid of a battle
         // he took no part in.
         localserver::Player& bot = *world.bots().front();
         return battleOf(bot, bot.id(), world.bots().back()->id());
     },
     nothing, "That battle's record is no longer kept.", 1},
};

INSTANTIATE_TEST_SUITE_P(Shares, ArenaShare, testing::ValuesIn(kShares),
                         [](const testing::TestParamInfo<ShareCase>& info) { return info.param.name; });

}  // namespace
}  // namespace legions
