// The rank activities: the largest rank rewarded, and the power and alliance rankings' pages of the events by taps.
#include "activities/events/ranks/activity_power_rank.h"
#include "support/game/activity_journey.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
using Request = cs_request_type;

class RankActivitiesJourney : public ActivityJourney<> {
protected:
    static ActivityPowerRank& ranking() { return player().feature<ActivityPowerRank>(); }
};

TEST_F(RankActivitiesJourney, TheMostRanksRewardedAreTheLargestRangesEndWhateverTheRowsOrder) {
    startManager();
    // This row starts latest but ends at 30, so taking the end of the row with the greatest
    // min_rank would give 30 instead of 50.
    g_power_activity_reward_k.put({.id = 9, .min_rank = 51, .max_rank = 30});
    logIn();
    EXPECT_EQ(ranking().Power_max_rank(), 50);
    EXPECT_EQ(ranking().get_max_reward_rank(Type::levelUp_rank), 20);
    // A type that has no ranking gives 0 rather than a range's end.
    EXPECT_EQ(ranking().get_max_reward_rank(Type::exchange), 0);
}

TEST_F(RankActivitiesJourney, ThePowerRankingShowsTheServersListWithMedalsAndTheOwnPlace) {
    runAlone(Type::power_rank);
    logInAtTheEvents();
    waitFor("rank_1");
    EXPECT_TRUE(isShown("rank_1/Icon"));
    EXPECT_FALSE(isShown("rank_1/RankCount"));
    EXPECT_TRUE(isShown("rank_4/RankCount"));
    const auto& own = ranking().Current_player_power_rank();
    // The place is optional and is read through the pointer below, so the test must stop here if
    // none came; a rank of 0 means unranked.
    ASSERT_TRUE(own.has_value());
    ASSERT_NE(own->rank, 0) << "the veteran is among the ranked";
    EXPECT_EQ(textOf("Rank"), std::to_string(own->rank));
    if (own->rank <= 20) EXPECT_FALSE(isShown("rank_" + std::to_string(own->rank) + "/Btn")) << "the own row";
    // The own row has no button, so another player's row is picked: row 2 when the player is
    // first, otherwise row 1.
    EXPECT_TRUE(isShown("rank_" + std::to_string(own->rank == 1 ? 2 : 1) + "/Btn"));

    tap("tab_rewards");
    EXPECT_EQ(textOf("range_2/Title"), "Rank 2~3");
    EXPECT_EQ(textOf("range_1/Title"), "Rank 1");
    // The first range holds rank 1 alone, so a player at rank 2 already reads "Not reached" there.
    const bool reachesTheFirst = own->rank == 1;
    EXPECT_EQ(textOf("range_1/GetShowTxt"), reachesTheFirst ? "Reached" : "Not reached");
    // Counted after the switch of tabs: the list and the rewards are served by a single request.
    EXPECT_EQ(server.requestCount(Request::power_rank_activity), 1);
}

TEST_F(RankActivitiesJourney, ARankRowOpensAProfileAndARefusedRankingLowersTheWaitingScreen) {
    runAlone(Type::levelUp_rank);
    // Set before the log-in because the page asks for its ranking as it opens. Only the next
    // request is refused, so opening the page again below brings the list.
    server.refuseNext(Request::power_rank_activity, cs_error::COMMON_TIPS_unknown_error);
    logInAtTheEvents();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("rank_1"));
    EXPECT_EQ(textOf("Rank"), "Not ranked yet");
    closeWindow();
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
    waitFor("rank_2");
    // Row 1 lacks a button when it is the player's own; row 2 is then another's, which is why the
    // wait above is for row 2.
    tap(isShown("rank_1/Btn") ? "rank_1/Btn" : "rank_2/Btn");
    waitFor("UI_PlayerRole");
}

TEST_F(RankActivitiesJourney, TheAllianceRankingListsTheBotsAlliancesAndSaysThePlayerHasNone) {
    runAlone(Type::anlliance_rank);
    logInAtTheEvents();
    waitFor("rank_1");
    EXPECT_EQ(textOf("Name"), "Not in an alliance");
    EXPECT_EQ(textOf("Rank"), "Not ranked yet");
    tap("tab_rewards");
    EXPECT_EQ(textOf("range_1/GetShowTxt"), "Not reached");
    EXPECT_EQ(server.requestCount(Request::show_alliance_rank), 1);

    localserver::closeActivity(server.world(), Type::anlliance_rank);
    settle();
    EXPECT_FALSE(isShown("UI_AllianceRank"));
}

TEST_F(RankActivitiesJourney, AtTheEndOfTheRankingTheRewardsOfTheVeteransRangeComeByMail) {
    runAlone(Type::power_rank, 600);
    // Emptied before the log-in, so that no earlier mail stands in the panel in place of the
    // ranking's.
    server.player().state.mails.mails.clear();
    logInAtTheEvents();
    waitFor("rank_1");
    const auto& own = ranking().Current_player_power_rank();
    ASSERT_TRUE(own.has_value());
    // A rank of 0 or one past the last rewarded range would bring no mail, and the steps below
    // would wait in vain.
    ASSERT_TRUE(own->rank >= 1 && own->rank <= ranking().Power_max_rank()) << "a rewarded rank";
    closeWindow();

    // One second past the run's 600, so the ranking has ended when the mail is looked for.
    server.world().advance(601);
    settle();
    tap("mailButton");
    waitFor("UI_Social");
    settle();
    EXPECT_EQ(textOf("MailPanel/title"), "Might Ranking rewards");
    tap("MailPanel/getBtn");
    waitFor("UI_Loot");
    dismissLoot();
    EXPECT_FALSE(isShown("MailPanel/getBtn")) << "the rewards collected";
}

}  // namespace
}  // namespace legions
