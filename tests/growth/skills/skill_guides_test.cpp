// The forced guides of passive skills, followed by taps against the local server.
#include "battle/battle_targets.h"
#include "core/text/string_util.h"
#include "growth/growth_targets.h"
#include "guide/forced/step_info.h"
#include "player/player_targets.h"
#include "support/game/guide_steps.h"
#include "support/game/hero_journey.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

constexpr uint16_t kLearner = 15002;
constexpr uint16_t kPracticeHero = 11008;

class SkillGuides : public HeroJourney {
protected:
    HeroPtr learner = giveHero(kLearner, 30, 4);

    // The first place stays empty and the learner takes the second, so the guides have to look
    // past an empty place to find a hero.
    SkillGuides() { putInTheLineUp({nullptr, learner}); }

    void follow(const std::string& target) { guideSteps::follow(*this, target); }
    // Waits for the tip and half a second more, then taps close to the corner, away from the
    // windows' own buttons.
    void readTip(const std::string& text) {
        waitForText(text);
        wait(0.5f);
        tapAt({5, 5});
    }
};

TEST_F(SkillGuides, TheFirstInheritedSkillTakesAPracticeHeroAsItsMaterial) {
    UIWindowMgr::forceGuide("Skill");
    // The flag is up as soon as the guide starts, before any step is followed, and stays so until
    // the add button is tapped.
    EXPECT_TRUE(forceGuide::SkillMethodsPractice);
    readTip("A hero can learn the passive skill of another");
    follow(forceGuide::getName_MainButton_Button(E_g_function::battle_array));
    follow(forceGuide::getName_Lineup_Hero(kLearner));
    follow(forceGuide::getName_FuncToggle(E_g_function::hero_details_tab_skill));
    readTip("These are the hero's passive skills");
    follow(forceGuide::getName_HeroSkillAttend());
    readTip("Choose a hero whose skill");
    follow(forceGuide::getName_SkillAdd());
    EXPECT_FALSE(isShown("UI_HeroSelect")) << "the guide lends its hero instead";
    EXPECT_FALSE(forceGuide::SkillMethodsPractice);
    EXPECT_THAT(visibleTexts(), testing::Contains(StringUtil::ToLocal(g_hero_k.at(kPracticeHero).name1)));
    readTip("Here are the skills that the material brings");
    readTip("And here the slot");
    readTip("Diamonds give the better chance");
    readTip("Coins cost less");
    // Three windows are closed one after another, and the guide is over only after the last.
    for (int close = 0; close < 3; ++close) follow(forceGuide::getName_Window_CloseBtn());
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

TEST_F(SkillGuides, RaisingIsShownOnTheFirstHerosSkillTab) {
    UIWindowMgr::forceGuide("SkillUpgradeOne");
    readTip("grows stronger when a hero with the same skill");
    follow(forceGuide::getName_MainButton_Button(E_g_function::battle_array));
    follow(forceGuide::getName_Lineup_Hero(kLearner));
    follow(forceGuide::getName_FuncToggle(E_g_function::hero_details_tab_skill));
    readTip("Tap the arrow over a skill");
    settle();
    EXPECT_TRUE(isShown("UI_HeroDetails"));
}

TEST_F(SkillGuides, NeitherGuideRunsWithoutAHeroInTheLineUp) {
    // The fixture has already put the learner in the line-up, so a push with fifteen places and
    // nobody in them takes him out again.
    cs_ba empty{.type = cs_ba_type::offensive, .heros = Guids(15)};
    account().push<cs_s_push_type::update_battleArray>(empty);
    // The push has to reach the client before the step lists are built.
    deliver();
    // Calling what find returns builds the steps for the present line-up. An empty list means
    // there is nothing to run, and the practice flag must stay down as well.
    EXPECT_TRUE(forceGuide::StepList::find("Skill")().empty());
    EXPECT_FALSE(forceGuide::SkillMethodsPractice);
    EXPECT_TRUE(forceGuide::StepList::find("SkillUpgradeOne")().empty());
}

}  // namespace
}  // namespace legions
