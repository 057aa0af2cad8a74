/*
 * Checks what the tournament hub shows for different ranks, stages and parts of the player. The
 * fixture adds a template and its reward brackets to the tables, builds a record of the
 * tournament, serves it to look-ups and pushes it to the client before the hub is opened. The
 * tests then read the window's texts and buttons. An outsider gets no such push; the record is
 * handed to the window with its option instead.
 */
#include "localserver/world/world.h"
#include "modes/competition/player_competition.h"
#include "modes/competition/windows/champion_open_data.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

// The rows below are put under this id, so the texts expected here depend on no other template.
constexpr uint16_t kTemplate = 201;
constexpr uint32_t kGuid = 4242;
constexpr uint32_t kHost = 910001;
// The number that an unranked player reads as "77 points".
constexpr uint32_t kMinimum = 77;

/// Dressed as the first role, so that the podium can show the figure.
cs_competition_player_info entrant(uint32_t id, const std::string& name, uint16_t rank, uint32_t score = 0) {
    // Rank 0 stands for an entrant without a rank yet.
    cs_competition_player_info info{.player_id = id, .name = name, .score = score, .rank = rank};
    const g_role_info& role = g_role_info_k.front();
    info.show_info.du_info = {.du_id = id, .role_id = role.id, .model = role.model};
    return info;
}

/// The hub of a tournament of a template of its own, eight places in brackets 1, 2-3 and 4-8, which the server tells
/// the player of and answers look-ups of.
class ChampionHubTest : public Journey {
protected:
    void SetUp() override {
        // Comes first, so that the rows are put into tables already set up; the tests log in only
        // after that.
        startManager();
        g_competition_k.put({.id = kTemplate,
                             .people_number = 8,
                             .icon = "icon_trophy",
                             .ticket_cost = 20,
                             .achievement_pay = 5,
                             .achievement_win = 3,
                             .minimum_score = kMinimum});
        bracket(9101, 1, 1);
        bracket(9102, 2, 3);
        bracket(9103, 4, 8);
    }

    static void bracket(uint32_t id, uint32_t first, uint32_t last) {
        g_competition_rank_k.put({.id = id,
                                  .competition_id = kTemplate,
                                  .start_rank = first,
                                  .end_rank = last,
                                  .reward_id = 0,
                                  .boxImage = "item_chest_blue"});
    }

    // The creator is the host unless another id is given, so the player is an ordinary entrant by
    // default. Both timers begin at the server's present time, which keeps registration and play
    // running during the test.
    cs_competition_brief brief(cs_competition_status status, std::vector<cs_competition_player_info> players,
                               uint32_t creator = kHost) {
        const uint32_t now = server.world().now();
        return {.competition_guid = kGuid,
                .template_id = kTemplate,
                .creator_id = creator,
                .status = status,
                .register_timer = {.ts = now, .dur = 600},
                .play_timer = {.ts = now, .dur = 3600},
                .players = std::move(players)};
    }

    /// The player in the tournament, and its hub open.
    void enterAndOpen(const cs_competition_brief& record) {
        // The record is captured by value because look-ups may come after this function has
        // returned. Serving it before the push means that a look-up caused by the push already
        // gets this record.
        server.serve<cs_request_type::competition_get_brief>(
            [record](localserver::Player&, const cs_uint32&) { return record; });
        // Makes the player a member of the tournament. It is settled before the window opens,
        // since the empty option names no tournament and leaves the hub to the player's own.
        server.player().push<cs_s_push_type::competition_init>(
            {.competition = {.competition_guid = kGuid, .brief_info = record}});
        settle();
        open("UI_Champion_JoinAndDetails", JoinAndDetailsOption());
    }

    uint32_t self() { return player().playerId(); }
};

TEST_F(ChampionHubTest, TheBoxesFollowTheOwnRankWithinTheTemplatesBrackets) {
    logIn();
    struct Case {
        uint16_t rank;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // A ranked player sees the reward of his own bracket and, as a goal, the last place of the
    // next better one. Rank 2 lies in 2-3 and aims at "Top 1", rank 5 lies in 4-8 and aims at "Top
    // 3", and rank 1 has nothing above it. Rank 0 sees the points he needs instead.
    const std::vector<Case> cases = {
        {0, {"77 points"}, {"Your reward", "Top"}},
        {1, {"Your reward"}, {"Top", "points"}},
        {2, {"Your reward", "Top 1"}, {"points"}},
        {5, {"Your reward", "Top 3"}, {"points"}},
        // Beyond every bracket of the template: no box, and none of another template's.
        {9, {}, {"Your reward", "Top", "points"}},
    };
    for (const Case& c : cases) {
        enterAndOpen(brief(cs_competition_status::play, {entrant(kHost, "Host", 3), entrant(self(), "Me", c.rank)}));
        for (const std::string& text : c.shown) EXPECT_TRUE(showsText(text)) << "rank " << c.rank << ": " << text;
        for (const std::string& text : c.hidden) EXPECT_FALSE(showsText(text)) << "rank " << c.rank << ": " << text;
        // Closed after each case, so that the next one opens a new window on its own record.
        closeWindow();
    }
}

TEST_F(ChampionHubTest, NewRanksMoveTheBoxes) {
    logIn();
    enterAndOpen(brief(cs_competition_status::play, {entrant(kHost, "Host", 1), entrant(self(), "Me", 5)}));
    ASSERT_TRUE(showsText("Top 3"));
    // Only the ranks are pushed, while the hub stays open. The player moves from 5 to 1, so the
    // goal "Top 3" has to vanish without the window being opened again.
    server.player().push<cs_s_push_type::competition_rank_update>(
        {.ranks = {{.player_id = self(), .rank = 1}, {.player_id = kHost, .rank = 2}}});
    settle();
    EXPECT_TRUE(showsText("Your reward"));
    EXPECT_FALSE(showsText("Top 3"));
}

TEST_F(ChampionHubTest, ThePodiumShowsTheRankedWithTheWinnerInTheMiddleAndWaitsForTheRest) {
    logIn();
    enterAndOpen(brief(cs_competition_status::play,
                       {entrant(kHost, "Alba", 1, 90), entrant(910002, "Brann", 2, 60), entrant(self(), "Me", 0)}));
    const std::string podium = textOf("m_Podium");
    // Compares where the names stand in the podium's text. The second comes first, the winner in
    // the middle and the third last. Nobody has rank 3, and the player's rank 0 earns no stand, so
    // the last one shows the question marks.
    const size_t brann = podium.find("Brann"), alba = podium.find("Alba"), waiting = podium.find("??????");
    ASSERT_NE(brann, std::string::npos);
    ASSERT_NE(alba, std::string::npos);
    ASSERT_NE(waiting, std::string::npos);
    EXPECT_LT(brann, alba) << podium;
    EXPECT_LT(alba, waiting) << podium;
    EXPECT_NE(podium.find("90"), std::string::npos);
}

TEST_F(ChampionHubTest, WhileItRegistersTheButtonsFollowThePlayersPart) {
    logIn();
    // The creator sees his leave switched off and no registration.
    enterAndOpen(brief(cs_competition_status::register_, {entrant(self(), "Me", 0)}, self()));
    // The button to leave stays visible for the creator; tapping it brings the explanation instead
    // of the question that an entrant gets.
    EXPECT_TRUE(isShown("m_CancelBtn"));
    EXPECT_FALSE(isShown("m_JoinBtn"));
    EXPECT_FALSE(isShown("m_BattleBtn"));
    EXPECT_TRUE(showsText("??????")) << "the podium waits while it registers";
    tapText("Leave");
    waitForText("The creator cannot leave the tournament.");
    closeWindow();

    // Another's entrant may leave.
    enterAndOpen(brief(cs_competition_status::register_, {entrant(kHost, "Host", 0), entrant(self(), "Me", 0)}));
    EXPECT_TRUE(isShown("m_CancelBtn"));
    EXPECT_FALSE(isShown("m_JoinBtn"));
    tapText("Leave");
    waitForText("Leave the tournament?");
    // Declined, so the test ends with the player still registered.
    tapText("No");
    closeWindow();
}

TEST_F(ChampionHubTest, AnOutsiderIsOfferedRegistrationForItsTicket) {
    logIn();
    // The host is the only entrant and no competition_init is pushed, so the client does not count
    // the player in.
    const cs_competition_brief record = brief(cs_competition_status::register_, {entrant(kHost, "Host", 0)});
    server.serve<cs_request_type::competition_get_brief>(
        [record](localserver::Player&, const cs_uint32&) { return record; });
    // The record travels in the option, as the player has no tournament of his own for the hub to
    // show.
    open("UI_Champion_JoinAndDetails", JoinAndDetailsOption(std::make_shared<CompetitionBrief>(record)));
    EXPECT_TRUE(isShown("m_JoinBtn"));
    EXPECT_FALSE(isShown("m_CancelBtn"));
    // The ticket cost of the template, 20, has to stand on the button itself, not just somewhere
    // in the window.
    EXPECT_NE(textOf("m_JoinBtn").find("20"), std::string::npos) << textOf("m_JoinBtn");
    // One entrant in the record against the template's people_number of 8.
    EXPECT_TRUE(showsText("1/8"));
}

TEST_F(ChampionHubTest, AClaimedAchievementShowsItsSwitchedOffButtonAndNoTasks) {
    logIn();
    // Pushed here and not by enterAndOpen(), which leaves achievement_reward_state at its default;
    // 1 marks the reward as claimed.
    server.player().push<cs_s_push_type::competition_init>(
        {.competition = {.competition_guid = kGuid,
                         .brief_info = brief(cs_competition_status::play, {entrant(self(), "Me", 1)})},
         .achievement_reward_state = 1});
    settle();
    // Builds the record anew for every look-up, so its timers start at the time of the question.
    server.serve<cs_request_type::competition_get_brief>([this](localserver::Player&, const cs_uint32&) {
        return brief(cs_competition_status::play, {entrant(self(), "Me", 1)});
    });
    open("UI_Champion_JoinAndDetails", JoinAndDetailsOption());
    EXPECT_TRUE(showsText("Claimed"));
    // The task lines speak of battles; once the reward is claimed they give way to the
    // switched-off button.
    EXPECT_FALSE(showsText("battles"));
}

}  // namespace
}  // namespace legions
