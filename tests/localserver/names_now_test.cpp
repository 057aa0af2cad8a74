/*
 * Checks that player cards shown to others carry the current name, and in one test the current
 * level, VIP level, power and portrait, not those of the moment a record was made. Tests have a
 * player leave a trace such as a join request, a boss team, a maze win or a comment, rename him,
 * and then read the trace through another player's client. Some traces are read from the answer to
 * a request, others from pushes that the client has heard. The order matters: the trace must exist
 * before the rename, and a client must be logged in before the change to hear of it as news.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_boss.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/progress.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// The veteran presides over an alliance; "veteran2", of his alliance, and "veteran3", of none, do what an alliance's
/// list keeps of them, and are then renamed: each list names them as they are called now.
class NamesNow : public testing::Test {
protected:
    // The president stays logged out here, since tests differ in whether he should come online
    // before or after the renames.
    void SetUp() override {
        presideOverAlliance(server.player());
        ours().members.push_back({.playerId = server.player("veteran2").id()});
        member.logIn();
        outsider.logIn();
    }

    ServerAlliance& ours() { return *allianceOf(server.player()); }

    // Returns void because ASSERT_EQ can only leave a function that returns nothing.
    static void rename(BareClient& client, const std::string& name) {
        ASSERT_EQ(client.ask(Request::change_name, codec::encode(cs_change_name{name})), cs_error::ok);
    }

    /// The alliance as the president hears of it when he logs in.
    cs_alliance allianceAtLogin() {
        BareClient president(server, "veteran");
        president.logIn();
        return president.heard<cs_s_push_type::alliance_init>().back();
    }

    /// The first of the day's two openings of the bosses began a minute ago.
    void openTheBosses() {
        World& world = server.world();
        // Minutes since local midnight, one minute back. Adding 1440 before taking one away keeps
        // the minute after midnight's start from going below zero: at minute 0 the result is 1439,
        // which the lines below split into 23:59.
        const uint32_t minuteOfDay = ((world.now() + world.timezone * 3600) / 60 + 1440 - 1) % 1440;
        cs_alliance_boss_open_time_state& time = bossOpenTimeOf(ours());
        time.time_hour1 = static_cast<uint8_t>(minuteOfDay / 60);
        time.time_minute1 = static_cast<uint8_t>(minuteOfDay % 60);
    }

    // Looks up by account, which a rename leaves alone: "veteran2" still finds the player once he
    // is called Hazel.
    uint32_t playerIdOf(const std::string& account) { return server.player(account).id(); }

    TestServer server;
    BareClient member{server, "veteran2"};
    BareClient outsider{server, "veteran3"};
};

// Collects the names in the order of the records, so callers can check order and number as well as
// presence. `card` is whatever std::invoke accepts, here a pointer to the member that holds the
// player's card.
template <class Records, class Card>
std::vector<std::string> namesIn(const Records& records, Card card) {
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(std::invoke(card, record).name);
    return names;
}

TEST_F(NamesNow, AJoinRequestAndAWishNameTheirAskersAsTheyAreCalledNow) {
    ASSERT_EQ(outsider.ask(Request::alliance_join, codec::encode(cs_uint32{ours().info.guid})), cs_error::ok);
    const auto piece = g_item_k.findIf([](const g_item& row) { return row.type == idOf(E_g_item_type::hero_piece); });
    ASSERT_EQ(member.ask(Request::alliance_wishing, codec::encode(cs_uint16{piece->id})), cs_error::ok);
    {
        // He logs in after the wish and before the renames, so the single update expected below
        // can only come from the rename. The block ends his client before the next login.
        BareClient president(server, "veteran");
        president.logIn();
        rename(outsider, "Rowan");
        rename(member, "Hazel");
        const auto updates = president.heard<cs_s_push_type::alliance_wishing_update>();
        EXPECT_THAT(namesIn(updates, &cs_alliance_wishing::player_id), testing::ElementsAre("Hazel"))
            << "those online hear of the wish anew";
    }

    // A second login reads the lists afresh, where the block above read pushes. Both the new
    // name's presence and the old one's absence are checked, since a list could hold a stale entry
    // beside the right one.
    const cs_alliance alliance = allianceAtLogin();
    const std::vector<std::string> askers = namesIn(alliance.requests, &cs_alliance_req::player_id);
    EXPECT_THAT(askers, testing::Contains("Rowan"));
    EXPECT_THAT(askers, testing::Not(testing::Contains("Veteran3")));
    const std::vector<std::string> wishers = namesIn(alliance.wishing_list, &cs_alliance_wishing::player_id);
    EXPECT_THAT(wishers, testing::Contains("Hazel"));
    EXPECT_THAT(wishers, testing::Not(testing::Contains("Veteran2")));
}

TEST_F(NamesNow, ABossTeamNamesItsMembersAsTheyAreCalledNow) {
    openTheBosses();
    ASSERT_EQ(member.ask(Request::alliance_boss_team_create, codec::encode(cs_uint8{1})), cs_error::ok);
    rename(member, "Hazel");

    BareClient president(server, "veteran");
    president.logIn();
    const cs_alliance_boss_team_list teams = president.ask<Request::alliance_boss_team_list>({1});
    // The list may hold teams of others, so the team is found by the id of its member, which does
    // not depend on the name under test.
    const auto own = std::ranges::find_if(teams.l, [&](const cs_alliance_boss_team& team) {
        return std::ranges::any_of(team.members,
                                   [&](const auto& one) { return one.player_id == playerIdOf("veteran2"); });
    });
    ASSERT_NE(own, teams.l.end());
    EXPECT_THAT(namesIn(own->members, &cs_alliance_boss_team_member::player), testing::ElementsAre("Hazel"));

    ASSERT_EQ(president.ask(Request::alliance_boss_team_join, codec::encode(cs_uint32{own->team_id})), cs_error::ok);
    const auto updates = member.heard<cs_s_push_type::alliance_boss_team_update>();
    ASSERT_FALSE(updates.empty());
    // Members are expected in the order they came: the creator, already renamed, then the
    // president who joined him. The last update is the one to look at, as earlier ones may show
    // the team before the join.
    EXPECT_THAT(namesIn(updates.back().members, &cs_alliance_boss_team_member::player),
                testing::ElementsAre("Hazel", server.player().state.player_info.name));

    rename(member, "Willow");
    const auto told = president.heard<cs_s_push_type::alliance_boss_team_update>();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().members.front().player.name, "Willow") << "the team hears of his rename at once";
}

/// A member renamed, risen a level or a VIP level, with a new portrait or a new power: his alliance's members online
/// hear of him at once, as his own record of the alliance.
TEST_F(NamesNow, AMembersNewCardIsToldToHisAllianceAtOnce) {
    BareClient president(server, "veteran");
    president.logIn();
    Player& changed = server.player("veteran2");
    // Goes through all updates heard since the login and keeps those about this one player. The
    // list only grows, so a longer one means fresh news.
    const auto heardOfHim = [&] {
        std::vector<cs_player_id> cards;
        for (const cs_alliance_mb& member : president.heard<cs_s_push_type::alliance_mb_update>())
            if (member.player_id.id == changed.id()) cards.push_back(member.player_id);
        return cards;
    };
    // A blank card stands in when nothing was heard, so that the checks fail on a value instead of
    // reading the back of an empty vector.
    const auto lastHeard = [&] { return heardOfHim().empty() ? cs_player_id{} : heardOfHim().back(); };
    size_t told = heardOfHim().size();
    // Moves the mark on after each check, so every step has to bring an update of its own and
    // cannot pass on the one before.
    const auto toldAnew = [&](const std::string& what) {
        EXPECT_GT(heardOfHim().size(), told) << what;
        told = heardOfHim().size();
    };

    rename(member, "Hazel");
    toldAnew("a rename");
    EXPECT_EQ(lastHeard().name, "Hazel");

    cs_ba lineUp = offensiveLineUp(changed);
    // Searches from the back for the last slot in use, zero being an empty one. The line-up is a
    // copy, so emptying the slot changes nothing for the player until the request sends it.
    const auto last = std::ranges::find_if(lineUp.heros.rbegin(), lineUp.heros.rend(), [](uint64_t g) { return g; });
    ASSERT_NE(last, lineUp.heros.rend());
    *last = 0;
    const uint32_t before = changed.state.player_info.power;
    ASSERT_EQ(member.ask(Request::change_battleArray, codec::encode(lineUp)), cs_error::ok);
    // Were the power unchanged, there would be no reason for news and the next check would say
    // nothing.
    ASSERT_NE(changed.state.player_info.power, before);
    toldAnew("a new power");
    EXPECT_EQ(lastHeard().power, changed.state.player_info.power);

    // Set directly, then given exactly the experience that level 30 needs, which brings him to 31.
    changed.state.player_info.level = 30;
    gainExp(changed, g_player_level_k.at(30).need_exp);
    toldAnew("a new level");
    EXPECT_EQ(lastHeard().level, 31);

    gainVipExp(changed, g_vip_k.at(changed.state.player_info.vip + 1).exp);
    toldAnew("a new VIP level");
    EXPECT_EQ(lastHeard().vip, changed.state.player_info.vip);

    ASSERT_EQ(member.ask(Request::player_icon_finished), cs_error::ok);
    // The clock moves on before the portrait's news is looked for; the steps above look at once.
    server.world().advance(10);
    toldAnew("a new portrait");
    EXPECT_EQ(lastHeard().icon_index, changed.state.player_info.icon_index);
}

/// The maze's fighters of the round, and the best of them once it is cleared.
TEST_F(NamesNow, TheMazeNamesItsFightersAsTheyAreCalledNow) {
    // The win is recorded while he still has his old name, so a name copied at that time would
    // show up below.
    winOnMazePoint(server.world(), ours(), server.player("veteran2"), 1, 4);
    rename(member, "Hazel");
    BareClient president(server, "veteran");
    president.logIn();
    const auto told = president.heard<cs_s_push_type::maze_init_state>();
    ASSERT_FALSE(told.empty());
    const std::vector<std::string> fighters = namesIn(told.back().playerL, &cs_alliance_maze_player::player_id);
    EXPECT_THAT(fighters, testing::Contains("Hazel"));
    EXPECT_THAT(fighters, testing::Not(testing::Contains("Veteran2")));
}

/// A tournament's entrants, asked for by another player, and pushed to its entrants as it goes on.
TEST_F(NamesNow, ATournamentNamesItsEntrantsAsTheyAreCalledNow) {
    ASSERT_EQ(member.ask(Request::competition_create, codec::encode(cs_uint32{1})), cs_error::ok);
    const uint32_t guid = member.heard<cs_s_push_type::competition_init>().back().competition.competition_guid;
    rename(member, "Hazel");
    const cs_competition_brief brief = outsider.ask<Request::competition_get_brief>({guid});
    // Exactly one entrant, the creator, which also makes the index 0 below valid. His name stands
    // in three places of the entry, and each is checked.
    ASSERT_EQ(brief.players.size(), 1u);
    EXPECT_EQ(brief.players[0].name, "Hazel");
    EXPECT_EQ(brief.players[0].show_info.player_id.name, "Hazel");
    EXPECT_EQ(brief.players[0].show_info.du_info.name, "Hazel");
}

/// The world boss's slayer, told to whoever asks while its fight goes on.
TEST_F(NamesNow, TheWorldBossNamesItsSlayerAsHeIsCalledNow) {
    server.moveTo("world boss", "open 1");
    Player& slayer = server.player("veteran2");
    slayer.state.worldBoss_times.timer = {slayer.now(), 0};
    // Ten times the boss's highest score, so that a single sweep is enough to make him its slayer.
    slayer.state.player_info.power = 10 * g_world_boss_k.at(1).max_score;
    ASSERT_EQ(member.ask(Request::worldBoss_battle_sweep, codec::encode(cs_uint8{1})), cs_error::ok);
    rename(member, "Hazel");
    const cs_worldBoss_state state = outsider.ask<Request::worldBoss_state>();
    const auto fallen = std::ranges::find(state.bosses, 1, &cs_worldBoss::id);
    ASSERT_NE(fallen, state.bosses.end());
    EXPECT_EQ(fallen->player_id.name, "Hazel");
}

/// A hero's comment, listed for another player and in the answer to his like.
TEST_F(NamesNow, AHerosCommentNamesItsWriterAsHeIsCalledNow) {
    const uint16_t hero = server.player("veteran2").state.heros.at(0).id;
    const auto written =
        member.ask<Request::hero_comment_request>({.hero_id = hero, .content = "Holds the gate alone."});
    rename(member, "Hazel");
    const cs_hero_comment_list board = outsider.ask<Request::hero_comment_list>({hero, 1});
    // The board comes in two lists and the new comment may be in either, so they are joined before
    // the search by its guid.
    std::vector<cs_hero_comment> shown = board.top_comments;
    shown.insert(shown.end(), board.comments.begin(), board.comments.end());
    const auto mine = std::ranges::find(shown, written.comment_guid, &cs_hero_comment::guid);
    ASSERT_NE(mine, shown.end());
    EXPECT_EQ(mine->player_name, "Hazel");
    EXPECT_EQ(outsider.ask<Request::hero_comment_consent>({written.comment_guid}).player_name, "Hazel");
}

}  // namespace
}  // namespace legions::localserver
