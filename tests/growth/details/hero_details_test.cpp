/*
 * Opens the hero details window on a small roster, two heroes in the line-up and one outside it,
 * and checks what it shows and what its buttons do. The fixture's constructor builds that roster,
 * so a test starts by opening a window. Membership of the line-up decides the arrows, the OnLegoin
 * mark and whether the card book takes the hero. Tests that change a hero also look at the roster
 * or the hero object, since the screen alone would not prove the change.
 */
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "engine/ui/layout/ui_rect.h"
#include "growth/details/hero_details_data.h"
#include "growth/growth_targets.h"
#include "heroes/collections/card_book.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {
namespace {

// The tests read the first two back by name: kFirst shows as Wen Ruyu, kSecond as Shi Jian.
constexpr uint16_t kFirst = 13048;
constexpr uint16_t kSecond = 13052;
constexpr uint16_t kOutside = 14002;

class HeroDetailsJourney : public HeroJourney {
protected:
    // Level 30 against 20 makes first_ the stronger, which puts him ahead in the line-up; the
    // arrow tests rely on that order.
    HeroDetailsJourney() {
        first_ = giveHero(kFirst, 30);
        second_ = giveHero(kSecond, 20);
        outside_ = giveHero(kOutside);
        putInTheLineUp({first_, second_});
    }

    void openDetails(const HeroPtr& hero) { open("UI_HeroDetails", UI_HeroDetails::Data(hero)); }
    std::string shownName() { return textOf("HeroInfo/HeroName"); }
    // The path begins with the window, because the education window has a BtnNextHero of its own.
    bool showsArrow(const char* arrow) { return isShown(std::string("UI_HeroDetails/") + arrow); }

    HeroPtr first_, second_, outside_;
};

TEST_F(HeroDetailsJourney, ALineUpCardOpensItsHeroAndTheArrowsStepThroughTheLineUp) {
    // An ASSERT, since the arrow checks below mean nothing if the order is another.
    ASSERT_EQ(BattleArrays::current().OnLegionHeros(), (std::vector{first_, second_})) << "the strongest first";
    open("UI_Lineup");
    tap(forceGuide::getName_Lineup_Hero(kFirst));
    settle();
    waitFor("UI_HeroDetails");
    EXPECT_TRUE(isShown("hero_details_tab_stat(Clone)")) << "it opens at the stats";
    EXPECT_EQ(shownName(), "Wen Ruyu");
    EXPECT_TRUE(showsArrow("BtnNextHero"));
    EXPECT_FALSE(showsArrow("BtnPiorHero")) << "the first has none before it";

    tap("BtnNextHero");
    settle();
    EXPECT_EQ(shownName(), "Shi Jian");
    EXPECT_EQ(textOf("HeroCard/HeroName"), "Shi Jian") << "the card follows";
    EXPECT_FALSE(showsArrow("BtnNextHero")) << "there is no wrapping round";
    EXPECT_TRUE(showsArrow("BtnPiorHero"));

    tap("BtnPiorHero");
    settle();
    EXPECT_EQ(shownName(), "Wen Ruyu");
}

TEST_F(HeroDetailsJourney, TheEducationWindowsArrowsStepTheDetailsBelowItToo) {
    openDetails(first_);
    tap(forceGuide::getName_HeroInfo_Cultivate());
    settle();
    waitFor("UI_HeroEducate");
    tap("UI_HeroEducate/BtnNextHero");
    settle();
    // Read under UI_HeroEducate, as the details window beneath has a HeroCard/HeroName too.
    EXPECT_EQ(textOf("UI_HeroEducate/HeroCard/HeroName"), "Shi Jian");
    closeWindow();
    EXPECT_EQ(shownName(), "Shi Jian") << "the details below followed";
}

TEST_F(HeroDetailsJourney, AHeroOutsideTheLineUpHasNoArrowsAndGoesIntoTheCardBook) {
    openDetails(outside_);
    EXPECT_FALSE(showsArrow("BtnNextHero"));
    EXPECT_FALSE(showsArrow("BtnPiorHero"));
    EXPECT_FALSE(isShown("OnLegoin"));

    tap("PutInCardBookBtn");
    settle();
    waitForText("The untouched heroes went into the card book.");
    EXPECT_FALSE(isShown("UI_HeroDetails")) << "the window closes";
    // outside_ keeps the hero object alive, so its guid can still be read after the roster has
    // dropped it.
    EXPECT_EQ(roster().find(outside_->hero_guid()), nullptr);
}

TEST_F(HeroDetailsJourney, AHeroOfTheLineUpStaysOutOfTheCardBook) {
    // Back to level 1, so that the hero's training is no ground for refusal and the line-up alone
    // decides.
    change(second_->hero_guid(), [](cs_hero& record) { record.level = 1; });
    openDetails(second_);
    EXPECT_TRUE(isShown("OnLegoin"));
    tap("PutInCardBookBtn");
    settle();
    waitForText("Heroes of a line-up cannot go into the card book.");
    EXPECT_TRUE(isShown("UI_HeroDetails"));
}

TEST_F(HeroDetailsJourney, TheLockProtectsTheHeroAndARefusalLeavesItAsItWas) {
    openDetails(outside_);
    tap("ToggleLock");
    settle();
    EXPECT_TRUE(outside_->isProtect());

    // Set after the first tap, so that the locking goes through and only the unlocking is refused.
    server.refuseNext(cs_request_type::hero_protect, cs_error::COMMON_TIPS_invalid_request);
    tap("ToggleLock");
    settle();
    EXPECT_TRUE(outside_->isProtect()) << "the server has not agreed";
    EXPECT_TRUE(waitFor("ToggleLock").get<UIToggle>().Checked()) << "the switch goes back";
    EXPECT_FALSE(isShown("UI_Waiting"));
}

TEST_F(HeroDetailsJourney, AHeroOfAnotherShowsNoControlsOfTheOwner) {
    // first_ is in the line-up, yet his copy made with false must not show the OnLegoin mark that
    // a line-up hero of the player's own shows.
    openDetails(first_->Copy(false));
    EXPECT_FALSE(isShown("ToggleLock"));
    EXPECT_FALSE(isShown("PutInCardBookBtn"));
    EXPECT_FALSE(isShown("OnLegoin"));
    EXPECT_EQ(shownName(), "Wen Ruyu");
}

TEST_F(HeroDetailsJourney, TheStoryTellsOfTheHero) {
    openDetails(first_);
    tapText("Story");
    settle();
    EXPECT_TRUE(isShown("hero_details_tab_story(Clone)"));
    EXPECT_FALSE(isShown("hero_details_tab_stat(Clone)")) << "only the chosen page shows";
    EXPECT_EQ(textOf("hero_details_tab_story(Clone)/HeroName"), "Wen Ruyu");
}

TEST_F(HeroDetailsJourney, AnOpenedSkyEyePlaysTheEyeOnceWhenTheWindowIsInFrontAgain) {
    openDetails(first_);
    open("UI_HeroAllStat", UI_HeroAllStat::Data(first_));
    // Set while the stats window lies on top: the details window must notice it on coming to the
    // front again, and must clear it, or the eye would play at each return.
    first_->getSkyEyeTask()->OpenEyeSuccess = true;
    closeWindow();
    EXPECT_TRUE(isShown("OpenEyeAni"));
    wait(3);
    EXPECT_FALSE(isShown("OpenEyeAni"));
    EXPECT_FALSE(first_->getSkyEyeTask()->OpenEyeSuccess);

    open("UI_HeroAllStat", UI_HeroAllStat::Data(first_));
    closeWindow();
    EXPECT_FALSE(isShown("OpenEyeAni")) << "only once";
}

TEST_F(HeroDetailsJourney, TheButtonsBelowTheStatsLeaveEachOtherRoom) {
    openDetails(first_);
    // Pairs with a hidden button are skipped below, so without this wait the loops could pass with
    // nothing compared.
    waitFor("BtnComment");
    const std::vector<std::string> buttons{"BtnProfession", "BtnComment", "BtnDestiny", "BtnGetWay", "BtnCultivate"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Starting at i + 1 takes each pair once and no button with itself: 10 pairs for the five
        // buttons.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const std::string &one = buttons[i], &other = buttons[j];
            if (!isShown(one) || !isShown(other)) continue;
            const Rect a = UiRect::of(*find(one)).worldBounds(), b = UiRect::of(*find(other)).worldBounds();
            // The comparisons are strict, so buttons that merely touch do not overlap: if a ends
            // at 100 and b begins at 100, 100 < 100 is false.
            const bool overlap = a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
            EXPECT_FALSE(overlap) << one << " and " << other;
        }
    }
}

TEST_F(HeroDetailsJourney, AllStatsListsEveryProperty) {
    openDetails(first_);
    tapText("All Stats");
    settle();
    waitFor("UI_HeroAllStat");
    EXPECT_TRUE(isShown("UI_HeroAllStat"));
    waitForText("Damage Reduction");
}

}  // namespace
}  // namespace legions
