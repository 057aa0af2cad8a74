/*
 * These journeys drive the breakthrough page of the hero window: a test gives the account a hero
 * and perhaps the item, opens the page on that hero, feeds or presses, and then compares the texts
 * on screen with the stage and experience of the same hero object. Gifts come before the page is
 * opened, and a refusal is set up before the press it is to meet. The fixture's feeding and
 * pressing helpers end in settle(), so the checks after them read a screen at rest.
 */
#include "engine/ui/canvas/image.h"
#include "growth/education/hero_educate_data.h"
#include "growth/growth_targets.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kBroken = 13052;
constexpr uint16_t kBlue = 13002;
constexpr uint16_t kBreakItem = 101;
const std::string kOk = forceGuide::getName_Loot_OKBtn();

class HeroBreakJourney : public HeroJourney {
protected:
    void openBreak(const HeroPtr& hero) {
        open("UI_HeroEducate", UI_HeroEducate::Data(hero, E_g_function::hero_break));
    }
    // Needs the breakthrough page open. The hero is tapped by hero_id, not by guid, so two heroes
    // of one kind share a target name and it does not matter which of them is taken.
    void feed(const HeroPtr& hero) {
        tapText("Feed");
        settle();
        tap("UI_HeroSelect/" + forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
        tapText("Confirm");
        settle();
    }
    void breakThrough() {
        tap(forceGuide::getName_HeroUpgrade_UpgradeBtn());
        settle();
    }
};

TEST_F(HeroBreakJourney, TooLittleExperienceIsKeptAfterAQuestionAndEnoughBreaksThrough) {
    const HeroPtr hero = giveHero(kBroken, 20, 1);
    const HeroPtr first = giveHero(kBlue), second = giveHero(kBlue);
    giveItem(kBreakItem, 50);
    openBreak(hero);
    EXPECT_EQ(textOf("ExpText"), "Breakthrough experience 0/40");

    feed(first);
    // Kept experience, then what is chosen, then the need: 0 kept and 30 from one blue hero, still
    // 10 short of 40.
    EXPECT_EQ(textOf("ExpText"), "Breakthrough experience 0+30/40");
    breakThrough();
    waitForText("The experience is not enough for the breakthrough yet. It is kept for the next time. Go on?");
    tapText("Yes");
    settle();
    EXPECT_EQ(hero->stage(), 1);
    EXPECT_EQ(hero->stageExp(), 30u);
    EXPECT_FALSE(isShown(kOk)) << "no stage, no popup";
    EXPECT_EQ(textOf("ExpText"), "Breakthrough experience 30/40") << "the choice is gone";

    // The second hero is of the same kind and adds another 30 to the 30 kept. That makes 60
    // against a need of 40, so this time no question stands between the press and the popup.
    feed(second);
    breakThrough();
    waitFor(kOk);
    EXPECT_EQ(hero->stage(), 2);
    tap(kOk);
    settle();
    EXPECT_EQ(textOf("CurStage"), "+2");
}

// The first breakthrough of the sample heroes needs no experience.
TEST_F(HeroBreakJourney, ABreakthroughThatNeedsNoExperienceShowsNoShareOfIt) {
    openBreak(giveHero(kBroken, 20, 0));
    EXPECT_FALSE(isShown("ExpPanel"));
    const Ref<Node> projected = find("UI_HeroEducate")->findDescendant("ExpFillProjected");
    ASSERT_TRUE(projected);
    // With a need of 0 a plain division would be 0/0, which in floats is NaN and equals nothing,
    // so this comparison would fail on it too.
    EXPECT_EQ(projected->get<Image>().fillAmount(), 0.0f) << "no share of a need of nothing";
}

TEST_F(HeroBreakJourney, AHeroOfTooLowALevelIsTold) {
    const HeroPtr hero = giveHero(kBroken, 1, 0);
    // The item is there in plenty, so that the level is the one thing lacking.
    giveItem(kBreakItem, 50);
    openBreak(hero);
    EXPECT_TRUE(isShown("WarningText"));
    breakThrough();
    waitForText("The hero's level is too low.");
    EXPECT_EQ(hero->stage(), 0);
}

TEST_F(HeroBreakJourney, WithoutTheItemTheShortageIsShown) {
    // Same level and stage as in the refusal test below, but no item is given, so the shortage is
    // what stops the press.
    const HeroPtr hero = giveHero(kBroken, 20, 0);
    openBreak(hero);
    breakThrough();
    waitForText("Not enough Elixir of Ascent.");
    EXPECT_EQ(hero->stage(), 0);
}

TEST_F(HeroBreakJourney, ARefusedBreakthroughChangesNothingAndLowersTheWaitingScreen) {
    const HeroPtr hero = giveHero(kBroken, 20, 0);
    giveItem(kBreakItem, 50);
    openBreak(hero);
    server.refuseNext(cs_request_type::hero_upgrade_stage, cs_error::COMMON_TIPS_invalid_request);
    breakThrough();
    settle();
    EXPECT_EQ(hero->stage(), 0);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown(kOk));
}

}  // namespace
}  // namespace legions
