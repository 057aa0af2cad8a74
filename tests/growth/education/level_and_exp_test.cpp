/*
 * These tests exercise the level and experience bar by itself, in a small dialog that holds
 * nothing else. AddExp() builds up a preview of level and experience from the hero's present
 * state, Reset() takes it back, and SetTrainExpSlider() runs the bar from an earlier level and
 * experience up to that preview and then calls back. The preview therefore has to be set before
 * the run starts.
 */
#include "growth/education/ui_hero_level_and_exp.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "support/engine/scratch_templates.h"
#include "support/game/hero_journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr uint16_t kHero = 13052;

// The experience that leads from this level to the next.
uint32_t need(uint8_t level) {
    return g_hero_level_k.at(level).need_exp;
}

class LevelAndExp : public HeroJourney {
protected:
    // Registers the template before opening it by name. The reference returned belongs to the
    // widget in the open dialog.
    UI_HeroLevelAndExp& bar(const HeroPtr& hero) {
        templates_.add("bar_bench", R"(<Dialog><UI_HeroLevelAndExp name="it"/></Dialog>)");
        open("bar_bench");
        auto& shown = waitFor("it").get<UI_HeroLevelAndExp>();
        shown.Initialize(hero, false);
        return shown;
    }

private:
    ScratchTemplates templates_;
};

TEST_F(LevelAndExp, ThePreviewCarriesOverLevelsAndStopsAtTheHighestReachable) {
    const HeroPtr hero = giveHero(kHero, 5);
    auto& shown = bar(hero);
    struct Case {
        uint32_t exp;
        uint8_t level;
        uint32_t left;
    };
    // One point short stays at level 5 with everything left over; the exact need reaches 6 with 0
    // left; the needs of 5, 6 and 7 and 3 more reach 8 with 3 left.
    const Case cases[]{
        {need(5) - 1, 5, need(5) - 1},
        {need(5), 6, 0},
        {need(5) + need(6) + need(7) + 3, 8, 3},
    };
    for (const Case& c : cases) {
        // AddExp() adds to what the preview already holds, so each case must start from the hero's
        // own state.
        shown.Reset();
        EXPECT_TRUE(shown.AddExp(c.exp));
        EXPECT_EQ(shown.previewLevel(), c.level) << c.exp;
        EXPECT_EQ(shown.previewExp(), c.left) << c.exp;
    }

    const uint8_t highest = HeroUtil::GetHeroCanLevelUpMaxLevel(*hero);
    shown.Reset();
    EXPECT_TRUE(shown.AddExp(100'000'000));
    EXPECT_EQ(shown.previewLevel(), highest);
    EXPECT_TRUE(shown.overflow());
    EXPECT_FALSE(shown.AddExp(1)) << "no more is taken at the highest level";
}

// Experience added past what the preview holds stops at its top and reaches the highest level, where the sum wrapped
// round to a little and showed the hero at his level.
TEST_F(LevelAndExp, ThePreviewOfMoreThanItHoldsReachesTheHighestLevel) {
    const HeroPtr hero = giveHero(kHero, 5);
    auto& shown = bar(hero);
    EXPECT_TRUE(shown.AddExp(need(5) - 1));
    // In 32 bits need(5) - 1 plus UINT32_MAX would wrap to need(5) - 2, less than the level's
    // need, and the preview would stay at 5.
    EXPECT_TRUE(shown.AddExp(UINT32_MAX));
    EXPECT_EQ(shown.previewLevel(), HeroUtil::GetHeroCanLevelUpMaxLevel(*hero));
    EXPECT_TRUE(shown.overflow());
}

TEST_F(LevelAndExp, TheRunEndsWhereThePreviewIsAndCallsBack) {
    const HeroPtr hero = giveHero(kHero, 5);
    auto& shown = bar(hero);
    shown.AddExp(need(5) + need(6) + need(7) + 3);
    bool done = false;
    // Runs from level 5 with 0 to the preview, level 8 with 3, over several levels; the callback
    // must not come in the first 0.3 seconds.
    shown.SetTrainExpSlider(5, 0, [&] { done = true; });
    EXPECT_TRUE(isShown("EffectProgress"));
    wait(0.3f);
    EXPECT_FALSE(done);
    wait(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(isShown("EffectProgress"));
    EXPECT_EQ(textOf("ExpCur"), "3");
}

TEST_F(LevelAndExp, APreviewBelowTheLevelBeforeEndsAtOnce) {
    const HeroPtr hero = giveHero(kHero, 5);
    auto& shown = bar(hero);
    bool done = false;
    // Nothing was added, so the preview stands at level 5, below the start of 7. The callback
    // comes within the call itself, without any wait.
    shown.SetTrainExpSlider(7, 0, [&] { done = true; });
    EXPECT_TRUE(done) << "nothing to run, so nothing is left waiting";
    EXPECT_FALSE(shown.animating());
    EXPECT_FALSE(isShown("EffectProgress"));
}

}  // namespace
}  // namespace legions
