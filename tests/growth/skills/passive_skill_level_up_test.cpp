// Raising a passive skill, by taps against the local server.
#include "engine/services/preferences.h"
#include "growth/growth_targets.h"
#include "growth/skills/skill_windows_data.h"
#include "guide/forced/ui_force_guide.h"
#include "heroes/heroes_targets.h"
#include "localserver/features/activities/activities.h"
#include "player/player_targets.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

constexpr uint16_t kLearner = 15002;  // Triumph, in slot 1
constexpr uint32_t kTriumph = 3007;
const std::string kFeedbackOk = forceGuide::getName_Loot_OKBtn();

class SkillLevelUp : public HeroJourney {
public:
    HeroPtr learner = giveHero(kLearner, 30, 4);

    // Marks the first visit as made, so that the guide does not start over the window in the other
    // tests. The key holds the player's id, so it can be built only when there is a player.
    SkillLevelUp() { Preferences::setInt(firstVisitKey(), 1); }

    static std::string firstVisitKey() { return fmt::format("SkillUpDate{}", player().playerId()); }

    void setSkill(const HeroPtr& hero, uint8_t slot, uint32_t skill, uint8_t level) {
        // Slots count from one and the record's list from zero, so slot 1 is written at index 0.
        change(hero->hero_guid(), [&](cs_hero& record) { record.passively_skill_l.at(slot - 1) = {skill, level}; });
    }

    void openLevelUp() { open("UI_HeroPassivelySkillUpDate", UI_HeroPassivelySkillUpDate::SkillUpDate(learner, 1)); }

    void pickMaterial(const HeroPtr& hero) {
        tap(forceGuide::getName_SkillAdd());
        // The picker lists cards by their template; the material is the only other one of its kind.
        tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
        // The picker must be gone before the next tap, which is meant for the window beneath it.
        waitUntilGone("UI_HeroSelect");
        settle();
    }

    // Answers the request with false, a lost roll rather than an error. Call it before the attempt
    // is paid for.
    void rollsFail() {
        server.serve<cs_request_type::hero_passively_skill_levelup>(
            [](localserver::Player&) { return cs_bool{false}; });
    }
};

TEST_F(SkillLevelUp, TheFirstVisitStartsItsGuideOnce) {
    // Takes back the mark that the fixture set, so this opening counts as the first.
    Preferences::remove(firstVisitKey());
    openLevelUp();
    EXPECT_TRUE(UIForceGuide::inst()->isProcessing());
    EXPECT_TRUE(Preferences::has(firstVisitKey()));
    // Stopped before the window closes, so that the last check can only see a guide started by the
    // second opening.
    UIForceGuide::inst()->stop();
    closeWindow();
    openLevelUp();
    EXPECT_FALSE(UIForceGuide::inst()->isProcessing());
}

TEST_F(SkillLevelUp, ASuccessRaisesTheSkillAndShowsTheGrades) {
    // The same kind of hero as the learner, so the material brings the same skill in its first
    // slot.
    const HeroPtr material = giveHero(kLearner, 1);
    openLevelUp();
    EXPECT_EQ(textOf("MoneyProb"), "0%");
    pickMaterial(material);
    EXPECT_TRUE(isShown("UpGrand")) << "the cell shows the grade before and after";
    EXPECT_NE(textOf("MoneyProb"), "0%");
    tap(forceGuide::getName_SkillInheritDesc());
    waitFor("Animation/Success");
    // The feedback comes after the animation; by then the window has closed and the learner's own
    // state holds level 2.
    waitFor(kFeedbackOk);
    EXPECT_FALSE(isShown("UI_HeroPassivelySkillUpDate"));
    EXPECT_EQ(learner->getHeroPassivelySkill(1).skill_level, 2);
}

TEST_F(SkillLevelUp, ABetterCopyOnTheMaterialAsksFirst) {
    const HeroPtr material = giveHero(kLearner, 1);
    // Level 3 on the material against the learner's 1 is what makes the window ask before it goes
    // on.
    setSkill(material, 1, kTriumph, 3);
    openLevelUp();
    pickMaterial(material);
    tap(forceGuide::getName_SkillInsight());
    waitForText("knows this skill better");
    tapText("No");
    settle();
    EXPECT_EQ(learner->getHeroPassivelySkill(1).skill_level, 1);
    EXPECT_TRUE(isShown("UI_HeroPassivelySkillUpDate"));
}

TEST_F(SkillLevelUp, AFailureInDiamondsGathersPointsAndClearsTheMaterial) {
    rollsFail();
    const HeroPtr material = giveHero(kLearner, 1);
    openLevelUp();
    pickMaterial(material);
    // This target is the button that pays in diamonds, in spite of its name.
    tap(forceGuide::getName_SkillInheritDesc());
    waitFor("Animation/Skillexp");
    settle();
    EXPECT_TRUE(isShown("UI_HeroPassivelySkillUpDate"));
    EXPECT_FALSE(isShown("SourceHero")) << "the material is cleared";
    EXPECT_FALSE(isShown("UpGrand"));
    EXPECT_EQ(textOf("MoneyProb"), "0%");
}

TEST_F(SkillLevelUp, AtTheTopLevelThereIsNothingToAdd) {
    // Level 10 is the top, so the add button answers with a message and the picker stays shut.
    setSkill(learner, 1, kTriumph, 10);
    openLevelUp();
    tap(forceGuide::getName_SkillAdd());
    waitForText("This skill is at its highest level");
    EXPECT_FALSE(isShown("UI_HeroSelect"));
}

// A hero whose own passive skill is none leaves his first slot empty: its window shows no price, and has nothing to
// raise.
TEST_F(SkillLevelUp, AnEmptySlotHasNothingToRaise) {
    // Skill 0 at level 0 is how the record writes an empty slot.
    setSkill(learner, 1, 0, 0);
    openLevelUp();
    EXPECT_TRUE(isShown("UI_HeroPassivelySkillUpDate"));
    EXPECT_EQ(learner->getHeroPassivelySkill(1).skill_id, 0u);
}

/// A player who may inherit skills but not yet raise them.
class YoungSkillLevelUp : public Journey {
public:
    // The level and both heroes are written to the server's account before the login, so the
    // client starts with them. The preference comes after it, since its key needs the player's id.
    YoungSkillLevelUp() {
        localserver::Player& account = server.player();
        // One level below the 22 that the message names.
        account.state.player_info.level = 21;
        learner = localserver::addHero(account, kLearner).guid;
        material = localserver::addHero(account, kLearner).guid;
        logIn();
        Preferences::setInt(fmt::format("SkillUpDate{}", player().playerId()), 1);
    }

    // Kept as guids because the heroes are added before the client has a roster; the test looks up
    // the learner's state there after the login.
    uint64_t learner = 0, material = 0;
};

TEST_F(YoungSkillLevelUp, TellsOfItsOwnFunction) {
    const auto& roster = player().feature<HeroRoster>();
    open("UI_HeroPassivelySkillUpDate", UI_HeroPassivelySkillUpDate::SkillUpDate(roster.at(learner), 1));
    tap(forceGuide::getName_SkillAdd());
    tap(forceGuide::getName_HeroSelect_Hero(kLearner));
    waitUntilGone("UI_HeroSelect");
    tap(forceGuide::getName_SkillInsight());
    waitForText("level 22");
    EXPECT_TRUE(showsText("Raising Skills")) << "not the function of inheriting, which is open";
}

TEST_F(SkillLevelUp, TheDoubleBadgeFollowsItsActivity) {
    openLevelUp();
    EXPECT_TRUE(isShown("Double")) << "the local server runs every activity through the week";
    localserver::closeActivity(server.world(), E_g_activity_type::hero_skill_levelup_double_activity);
    // The window stays open throughout, so the wait gives the change time to reach a badge already
    // on screen.
    wait(2);
    EXPECT_FALSE(isShown("Double"));
    // Ten minutes outlast the waits below, so the badge goes out because the activity is closed
    // and not because it ran out.
    localserver::openActivity(server.world(), E_g_activity_type::hero_skill_levelup_double_activity, {.seconds = 600});
    wait(2);
    EXPECT_TRUE(isShown("Double"));
    localserver::closeActivity(server.world(), E_g_activity_type::hero_skill_levelup_double_activity);
    wait(2);
    EXPECT_FALSE(isShown("Double"));
}

TEST_F(SkillLevelUp, NoMaterialIsAskedFor) {
    openLevelUp();
    tap(forceGuide::getName_SkillInsight());
    waitForText("Choose a material hero first");
}

}  // namespace
}  // namespace legions
