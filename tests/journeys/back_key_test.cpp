/*
 * Presses the back key at moments when more than one thing could take it: loot above a waiting
 * screen, a box that is fading, a tutorial pointing at a button. Each test then checks both what
 * closed and what had to stay, and in three of them that no message box is open. The key is mostly
 * pressed through back(), which keeps it apart from other keys; the test of the answered box
 * presses it directly because there the timing is the point.
 */
#include "battle/runtime/battle_mgr.h"
#include "player/player_targets.h"
#include "player/rewards/loots.h"
#include "protocol/records.h"
#include "simulation/field/battle_field.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/guide_steps.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

class BackKeyJourney : public Journey {
protected:
    /// Keys closer together than ten frames count as one.
    void back() {
        step(10);
        pressBack();
        step(10);
    }

    static cs_rewards someItems() { return {.items = {{101, 2}}}; }
};

TEST_F(BackKeyJourney, TheLootComesBeforeAWaitingScreenAndIsNoWayOutOfTheGame) {
    logIn();
    RwdUtil::LootRwds(someItems());
    waitFor("UI_Loot");
    UIDlgMgr::showWaiting(false);
    back();
    waitUntilGone("UI_Loot");
    // The waiting screen is taken down only after the loot has gone, which shows that the key
    // reached the loot while the screen was still up.
    UIDlgMgr::hideWaiting();

    bool ended = false;
    RwdUtil::LootRwds(someItems(), false, true, [&] { ended = true; });
    waitFor(forceGuide::getName_Loot_OKBtn());
    // With these arguments the key must neither close the loot nor ask to leave: the OK button has
    // to be there still for the tap that ends it.
    back();
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox()) << "the key asked to leave the game";
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntil([&] { return ended; }, "the loot to end");
}

// A box that has been answered is still there while it fades: the back key that follows at once falls on it, not on
// the window beneath.
TEST_F(BackKeyJourney, AKeyRightAfterABoxIsAnsweredLeavesTheWindowBeneath) {
    logIn();
    for (const char* button : {"Canvas_Init/ButtonOK", "Canvas_Init/ButtonYes", "Canvas_Init/ButtonNo"}) {
        // Opens the window again if an earlier round lost it, so that each button is judged on its
        // own.
        if (!isShown("UI_Mall")) open("UI_Mall");
        waitFor("UI_Mall");
        settle();
        if (std::string_view(button).ends_with("OK")) {
            UIDlgMgr::messageBox(nullptr, "ui_ok");
        } else {
            UIDlgMgr::messageBoxYN(nullptr, "ui_ok");
        }
        settle();
        tap(button);
        // Not back(), whose ten frames beforehand would give the box time to fade.
        pressBack();
        settle();
        EXPECT_TRUE(isShown("UI_Mall")) << button;
        EXPECT_FALSE(UIDlgMgr::isOpenMessageBox()) << button;
    }
}

TEST_F(BackKeyJourney, ATutorialThatPointsAtTheLootKeepsIt) {
    const auto follow = [this](std::string_view name) { guideSteps::follow(*this, forceGuide::targetName(name)); };
    logIn();
    UIWindowMgr::forceGuide("GetGuideBox");
    guideSteps::listen(*this, "left in a hurry");
    follow("worldMap");
    follow("StoryStageName1");
    guideSteps::listen(*this, "There, a chest");
    for (const char* name : {"GuideBoxBtn", "GuideBoxOKBtn"}) follow(name);
    guideSteps::waitForHand(*this, forceGuide::getName_Loot_OKBtn());
    back();
    // The first name is the loot's own button, so the tutorial can go on only if the key left the
    // loot open.
    for (const char* name : {"OKBtn", "CloseBtn", "CloseBtn"}) follow(name);
    waitFor("UIS_Town");
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

TEST_F(BackKeyJourney, TheTutorialOfABattleKeepsItsFormation) {
    // The tutorial's first hero alone, in the place that it expects.
    cs_player_state& state = server.player().state;
    std::vector<uint64_t> guids(EmbattleInfo::places);
    // The other places keep the guid 0 and so stay empty. Hero 13048 must be among the server's
    // heroes for this player, and the formation is set before logIn() so that the game starts with
    // it.
    guids[7] = std::ranges::find(state.heros, 13048, &cs_hero::id)->guid;
    state.bas = {{cs_ba_type::offensive, guids}};
    logIn();
    formationSteps::openStoryFormation(*this);
    BattleMgr::inst()->bf().listeners().guide->startGuideBattle("Battle_Guide_1_1");
    waitUntil(battleGuideSteps::isWaitingForThePlayer, "the tutorial");
    back();
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox()) << "the key asked to leave the battle";
    EXPECT_TRUE(Battle_Embattle::inst());
    EXPECT_TRUE(battleGuideSteps::isGuiding());
}

}  // namespace
}  // namespace legions
