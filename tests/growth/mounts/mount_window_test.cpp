/*
 * Plays the mount window: making a mount from pieces, raising and riding it, and training the
 * riding skill with gold, diamonds or fodder. Most tests shape the server's account or the tables
 * first, then tap through the window and compare the client's mounts and riding with what is
 * expected. Account changes made before logging in reach the client with the login, while later
 * ones need a push. Where the client must refuse by itself, the server's count of requests has to
 * stay at zero. The last part also covers the guiding after a first mount.
 */
#include <gmock/gmock.h>

#include "heroes/mounts/mounts.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "player/items/items.h"
#include "player/player_targets.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/previews/creature_previews.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kSnowdrift = 2;
constexpr uint16_t kFodder = 109;

class MountJourney : public Journey {
protected:
    static Mounts& mounts() { return player().feature<Mounts>(); }
    // Mounts that are not owned have a state as well, which is why a test can ask one whether it
    // is had.
    static const MountState& mount(uint16_t id) { return *mounts().mountStates().at(id); }
    static const RidingState& riding() { return *mounts().ridingState(); }
    // This is the server's record, not the client's view of it.
    cs_player_state& account() { return server.player().state; }

    /// From the head on the main screen, through the profile.
    void openFromTheProfile() {
        tap("UI_PlayerInfo/" + forceGuide::getName_PlayerHeadBtn());
        settle();
        const std::string button = "UI_PlayerRole/" + forceGuide::getName_MainButton_Button(E_g_function::mount);
        // The hint is required here, so this way suits a player who has something to do with his
        // mounts, such as pieces to compound.
        EXPECT_TRUE(isShown(button + "/HintIcon"));
        tap(button);
        waitFor("UI_mount");
        settle();
    }

    /// Every lesson critical, or none.
    static void criticals(float chance) {
        for (const auto type : {E_g_riding_levelup_consume_type::money, E_g_riding_levelup_consume_type::diamond}) {
            // The row is copied, changed and put back, since the lessons take their chance from
            // the table. Gold and diamond lessons are covered; fodder is not.
            g_riding_levelup_consume_type row = g_riding_levelup_consume_type_k.at(type);
            row.critical_prob = chance;
            g_riding_levelup_consume_type_k.put(row);
        }
    }

    /// The mount that the avatar in town sits on, or empty.
    static std::string riddenInTown() {
        // The search climbs from the saddle through its parents to the first node named as a
        // mount. If there is no saddle the loop does not start, and the result is empty.
        for (Node* up = room().player()->node().findDescendant("saddle").get(); up; up = up->parent()) {
            if (up->name().starts_with("mount_")) return up->name();
        }
        return {};
    }

    static Room& room() { return *Room::inst(); }
};

TEST_F(MountJourney, SnowdriftIsCompoundedRaisedAndRiddenInTown) {
    logIn();
    wait(3);
    EXPECT_TRUE(isShown("playerHint/HintIcon")) << "the pieces make a mount";
    openFromTheProfile();
    waitForText("Snowdrift");
    EXPECT_TRUE(showsText("not owned")) << "the one that can be made comes first";
    tapText("Compound");
    waitFor("UI_Loot");
    UIWindowMgr::close();
    settle();
    ASSERT_TRUE(mount(kSnowdrift).Had());
    EXPECT_TRUE(showsText("Upgrade"));

    tapText("Upgrade");
    waitFor("UI_StrongFeedback");
    // The client's stage is read once the feedback window is up, by which time the answer has been
    // taken in.
    EXPECT_EQ(mount(kSnowdrift).Stage(), 1);
    UIWindowMgr::close();
    settle();
    EXPECT_EQ(textOf("UI_mount/BreakCount"), "1");

    tap("UI_mount/Ride");
    waitForText("Riding");
    EXPECT_TRUE(mount(kSnowdrift).IsRide());
    // The mount window was reached through the profile, so two windows have to be closed before
    // the town is in view.
    closeWindow();
    closeWindow();
    waitUntil([] { return riddenInTown().starts_with("mount_horse_1"); }, "the avatar to ride Snowdrift");
}

TEST_F(MountJourney, AGoldLessonFliesItsExperienceTenfoldOnACritical) {
    logIn();
    criticals(1);
    open("UI_mount");
    const uint32_t before = riding().exp();
    tap("UI_mount/MoneyLesson");
    tapText("Yes");
    waitForText("Riding experience +100");
    EXPECT_TRUE(isShown("baoji(Clone)"));
    // exp() counts within the current level, so adding 100 holds only because the lesson does not
    // complete the level. A lesson gives 10, and the certain critical makes it 100.
    EXPECT_EQ(riding().exp(), before + 100);
    EXPECT_TRUE(showsText("Today 9/10"));

    tap("UI_mount/MoneyLesson");
    tapText("Yes");
    waitForText("Today 8/10");
    // The second critical's mark gets time to appear, so that one left over from the first would
    // be counted as well.
    wait(1);
    EXPECT_EQ(findAll("baoji(Clone)").size(), 1u) << "the mark of the latest critical replaces the last";
}

TEST_F(MountJourney, ADragTurnsTheMountOneWayAndBack) {
    logIn();
    open("UI_mount");
    const Ref<Node> model = MountModelRenderTexture::inst().currentMountTransform;
    ASSERT_TRUE(model);
    const Quat start = model->localRotation();
    drag("UI_mount/mountRenderTexture", {60, 0});
    // The angle between two rotations has no sign, so both drags are measured against the start:
    // far from it after the first, back at it after the second.
    EXPECT_GT(glm::angle(model->localRotation() * glm::inverse(start)), glm::radians(10.0f));
    drag("UI_mount/mountRenderTexture", {-60, 0});
    EXPECT_LT(glm::angle(model->localRotation() * glm::inverse(start)), glm::radians(1.0f));
}

TEST_F(MountJourney, FodderIsFedAllAtOnceAndCanRaiseSeveralLevels) {
    account().riding = {.level = 1, .exp = 0};
    // Fodder already held is removed first, so that exactly 10 are fed. They give 300 together, 30
    // apiece.
    std::erase_if(account().items, [](const cs_item& item) { return item.id == kFodder; });
    account().items.push_back({kFodder, 10});
    logIn();
    criticals(0);
    open("UI_mount");
    EXPECT_TRUE(showsText("Fodder held: 10"));
    tap("UI_mount/ItemLesson");
    tapText("Yes");
    waitForText("Riding experience +300");
    // Level 1 needs 100 and level 2 needs 150: 300 makes two levels and 50 over.
    EXPECT_EQ(riding().level(), 3);
    EXPECT_EQ(riding().exp(), 50u);
    EXPECT_EQ(player().feature<Items>().count(kFodder), 0u);
    EXPECT_TRUE(showsText("Fodder held: 0"));
    // The window shows the new level later than the client's state has it.
    wait(2);
    EXPECT_TRUE(showsText("Riding level 3"));
    tap("UI_mount/ItemLesson");
    waitForText("You have no fodder.");
}

TEST_F(MountJourney, TheTrainingsOfTheDayRunOut) {
    logIn();
    localserver::countersToday(server.player()).riding_levelup_times = 10;
    // The player is already logged in, so the changed counter must be pushed to him. Ten trainings
    // used leave 0 of 10.
    localserver::pushCounters(server.player());
    open("UI_mount");
    EXPECT_EQ(textOf("UI_mount/monenyLimit"), "Today 0/10");
    tap("UI_mount/MoneyLesson");
    waitForText("You have trained as often as you may today.");
    EXPECT_EQ(server.requestCount(cs_request_type::riding_levelup), 0);
}

TEST_F(MountJourney, AtTheLastRidingLevelALessonIsToldSoAndSendsNothing) {
    // The last row of the table is taken as the highest level, which relies on the rows being in
    // order of level.
    account().riding = {.level = g_riding_levelup_k.back().level, .exp = 0};
    logIn();
    open("UI_mount");
    for (const std::string lesson : {"MoneyLesson", "DiamondLesson", "ItemLesson"}) {
        tap("UI_mount/" + lesson);
        waitForText("Your riding is at its highest level.");
        EXPECT_FALSE(showsText("Yes")) << lesson << " asks before a lesson";
        // The message is taken away before the next round; otherwise the next wait would be
        // satisfied by the old text.
        UIDlgMgr::hideMessage();
        settle();
    }
    EXPECT_EQ(server.requestCount(cs_request_type::riding_levelup), 0);
}

/// A riding level whose experience is full waits for the player's own level before a lesson may take it further.
TEST_F(MountJourney, AFullRidingLevelAboveThePlayersOwnIsToldSoAndSendsNothing) {
    account().riding = {.level = 1, .exp = g_riding_levelup_k.at(1).need_exp};
    logIn();
    // The row can be changed only after the login, because the level it asks for is the player's
    // own plus one. The riding experience is already full for level 1, so the player's level is
    // what holds it back.
    g_riding_levelup beyond = g_riding_levelup_k.at(1);
    beyond.need_player_level = player().level() + 1;
    g_riding_levelup_k.put(beyond);
    open("UI_mount");
    tap("UI_mount/MoneyLesson");
    waitForText("Raise your own level before your riding goes further.");
    EXPECT_FALSE(showsText("Yes")) << "a question before a lesson that cannot be taken";
    EXPECT_EQ(server.requestCount(cs_request_type::riding_levelup), 0);
}

TEST_F(MountJourney, AMountAboveTheRidingLevelCannotBeRidden) {
    logIn();
    open("UI_mount");
    tap("UI_mount/Next");
    settle();
    EXPECT_TRUE(showsText("Needs riding level 10"));
    tap("UI_mount/Ride");
    // Owning the mount is asked before the riding level: the first tap is refused for the one, and
    // the tap after compounding for the other. Neither sends a request.
    waitForText("You do not own this mount yet.");
    tapText("Compound");
    waitFor("UI_Loot");
    UIWindowMgr::close();
    settle();
    tap("UI_mount/Ride");
    waitForText("Your riding level is too low for this mount.");
    EXPECT_EQ(server.requestCount(cs_request_type::mount_ride), 0);
}

TEST_F(MountJourney, TooFewPiecesLeadToWhereTheyCanBeHad) {
    // Without its pieces the next mount offers the way to them where Compound would otherwise
    // stand.
    std::erase_if(account().items, [](const cs_item& item) { return item.id == g_mount_k.at(3).piece_item_id; });
    logIn();
    open("UI_mount");
    tap("UI_mount/Next");
    settle();
    tapText("Get Pieces");
    waitFor("UI_SourceTrace");
}

TEST_F(MountJourney, ARefusedOrLostLessonLowersTheWaitingScreen) {
    logIn();
    open("UI_mount");
    const uint32_t exp = riding().exp();
    server.refuseNext(cs_request_type::riding_levelup, cs_error::COMMON_TIPS_invalid_request);
    tap("UI_mount/MoneyLesson");
    tapText("Yes");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(showsText("Riding experience +"));

    // Here the request goes out but no answer comes back, so the client must not count the lesson
    // on its own.
    loseTheAnswer(cs_request_type::riding_levelup, [&] {
        tap("UI_mount/DiamondLesson");
        tapText("Yes");
    });
    EXPECT_EQ(riding().exp(), exp);
}

TEST_F(MountJourney, HidingTheMountTicksTheBox) {
    logIn();
    open("UI_mount");
    EXPECT_FALSE(isShown("UI_mount/Tick"));
    tapText("Walk on foot in town");
    settle();
    EXPECT_TRUE(isShown("UI_mount/Tick"));
    EXPECT_TRUE(mounts().isMountHide());
}

}  // namespace
}  // namespace legions

namespace legions {
namespace {

TEST_F(MountJourney, TheFirstMountGivenLeadsThroughTheProfileToItsWindow) {
    account().mounts.clear();
    logIn();
    const cs_mount first{.id = 1};
    account().mounts.push_back(first);
    // The record on the server alone would not show the client its new mount; this push does.
    server.player().push<cs_s_push_type::mount_update>({.mount = first});
    settle();
    // The guiding waits among the town's events, which can be played once the push has been taken
    // in.
    UIWindowMgr::inst()->townScene()->playEvents();
    guideSteps::follow(*this, forceGuide::getName_PlayerHeadBtn());
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::mount));
    waitFor("UI_mount");
    waitForText("Your mounts are stabled here.");
}

TEST_F(MountJourney, AFirstMountMadeFromItsPiecesLeadsToNoLesson) {
    account().mounts.clear();
    logIn();
    openFromTheProfile();
    tapText("Compound");
    waitFor("UI_Loot");
    UIWindowMgr::close();
    closeWindow();
    closeWindow();
    // The mount must really be there, or the lack of guiding below would prove nothing.
    ASSERT_EQ(mounts().MountNumHad(), 1);
    UIWindowMgr::inst()->townScene()->playEvents();
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding()) << "the player has just made it in the mount window";
}

}  // namespace
}  // namespace legions

namespace legions {
namespace {

TEST_F(MountJourney, ADrillShortOfDiamondsIsPaidInRealOnes) {
    account().diamond = 0;
    account().diamond_real = 100;
    logIn();
    criticals(0);
    open("UI_mount");
    tap("UI_mount/DiamondLesson");
    // Two questions follow each other: the first about paying with real diamonds, the second about
    // the lesson itself. The price of 20 leaves 80 of the 100.
    waitForText("You are short of diamonds. Pay 20");
    tapText("Yes");
    waitForText("for 40 riding experience");
    tapText("Yes");
    waitForText("Riding experience +40");
    EXPECT_EQ(account().diamond_real, 80u);
}

TEST_F(MountJourney, AMountAtItsTopStageIsNotRaisedAndNothingIsSent) {
    // The top stage is found by stepping up while the table has a row for the next one, so it
    // follows the table.
    uint8_t top = 0;
    while (g_mount_upgrade_k.contains(kSnowdrift, static_cast<uint8_t>(top + 1))) ++top;
    account().mounts = {{.id = kSnowdrift, .stage = top}};
    // Plenty of pieces are given, so that a lack of them cannot be the reason for the refusal.
    account().items.push_back({.id = g_mount_k.at(kSnowdrift).piece_item_id, .count = 999});
    logIn();
    // The value stays unset if no verdict comes, is empty after a success and holds the code after
    // a refusal, so the three cases cannot be confused.
    std::optional<std::string> told;
    mount(kSnowdrift).Upgrade([&](const Verdict& verdict) { told = verdict.done() ? "" : verdict.refusal().code(); });
    settle();
    EXPECT_EQ(told, "FullLevel");
    EXPECT_EQ(server.requestCount(cs_request_type::mount_upgrade), 0);
}

}  // namespace
}  // namespace legions
