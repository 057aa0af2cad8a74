#include "alliance/membership/alliance_targets.h"
#include "alliance/state/alliance_home.h"
#include "localserver/features/alliance/alliance.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "ui/windows/target_names.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The veteran, first in no alliance, then at the head of one.
class AllianceJourney : public Journey {
protected:
    static std::shared_ptr<AllianceState> alliance() { return allianceOf(player()); }

    void openTheList() {
        tapText("Alliance");
        waitFor("UI_AllianceList");
        settle();
    }

    void search(const std::string& name) {
        type("UI_AllianceList/m_InputFieldSearch", name);
        tapText("Search");
        settle();
    }
};

TEST_F(AllianceJourney, ARequestIsAnsweredThirtySecondsLaterAndTheButtonThenOpensTheAlliance) {
    logIn();
    openTheList();
    search("Pine");
    tapText("Pine Wardens");
    tapText("Join");
    waitForText("Your request is sent");
    EXPECT_EQ(alliance(), nullptr);
    closeWindow();
    wait(31);
    ASSERT_NE(alliance(), nullptr);
    tapText("Alliance");
    waitFor("UI_Alliance");
    settle();
    EXPECT_TRUE(showsText("Pine Wardens"));
}

TEST_F(AllianceJourney, AFullAClosedAndAHighAllianceRefuseBeforeAnythingIsSentAndAMissingNameIsTold) {
    server.player().state.player_info.level = 30;
    logIn();
    openTheList();
    const auto refused = [&](const std::string& name, std::string_view words) {
        search(name);
        tapText(name);
        tapText("Join");
        waitForText(words);
        settle();
    };
    refused("Iron Banner", "That alliance is full.");
    refused("Silent Gate", "That alliance takes nobody now.");
    refused("Summit Guard", "Your level is too low");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_join), 0);
    search("Nobody Here");
    waitForText("No alliance has that name.");
}

TEST_F(AllianceJourney, FoundingTellsATooLongNameThenMakesHimPresident) {
    logIn();
    openTheList();
    tapText("Found");
    waitFor("UI_AllianceCreat");
    type("UI_AllianceCreat/m_InputField", "A name far too long");
    tapText("Found");
    waitForText("That name is too long.");
    type("UI_AllianceCreat/m_InputField", "Red Banner");  // a name keeps no blanks
    tapText("Found");
    waitFor("UI_Alliance");
    settle();
    ASSERT_NE(alliance(), nullptr);
    EXPECT_EQ(alliance()->chief(), alliance()->mine());
    EXPECT_EQ(alliance()->name(), "RedBanner");
    EXPECT_TRUE(showsText("RedBanner"));
}

TEST_F(AllianceJourney, APresidentPromotesUpToTheCapAndCannotLeaveWhileOthersRemain) {
    localserver::presideOverAlliance(server.player());
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    settle();
    for (const char* name : {"Jade Peak", "Silver Willow", "Misty Ox"}) {
        tapText(name);
        waitFor("UI_AllianceMemberMenu");
        tapText("Promote");
        settle();
    }
    waitForText("The alliance has all the vice-presidents it may have.");
    EXPECT_EQ(alliance()->vicePresidentNumber(), 2);
    closeWindow();
    tapText("Dissolve");
    waitForText("Hand the presidency over before you leave.");
}

TEST_F(AllianceJourney, AMemberWhoLeavesSeesTheWindowsCloseAndIsToldWhy) {
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    own.members[0].rank = 3;
    own.members[1].rank = 1;
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    tapText("Leave");
    tapText("Yes");
    waitForText("You have left your alliance.");
    EXPECT_FALSE(isShown("UI_AllianceMembers"));
    EXPECT_EQ(alliance(), nullptr);
}

TEST_F(AllianceJourney, TheGuidePointsAtTheAlliancesButtonWhichOpensTheList) {
    logIn();
    UIWindowMgr::forceGuide("Alliance");
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::alliance));
    guideSteps::listen(*this, "Join an alliance, or found your own");
    waitFor("UI_AllianceList");
    EXPECT_TRUE(isShown(forceGuide::getName_AllianceList_JoinAllBtn()));
}

}  // namespace
}  // namespace legions
