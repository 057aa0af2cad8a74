// Inheriting a passive skill, by taps against the local server.
#include "engine/ui/controls/toggle.h"
#include "growth/growth_targets.h"
#include "growth/skills/skill_windows_data.h"
#include "heroes/heroes_targets.h"
#include "heroes/skills/hero_passive_skills.h"
#include "player/player_targets.h"
#include "support/game/hero_journey.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kLearner = 15002;  // Triumph, in slot 1
constexpr uint16_t kTeacher = 14001;  // Keen Edge
constexpr uint16_t kSkillCard = 65533;
constexpr uint32_t kTriumph = 3007, kKeenEdge = 3001;
const std::string kFeedbackOk = forceGuide::getName_Loot_OKBtn();

// Takes the item's id from the global table, so the tests follow the table instead of repeating
// its numbers. The value is narrowed to 16 bits.
uint16_t itemOf(E_g_global_var id) {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(id));
}

// Holds the learner and a teacher with another skill, and the steps of one attempt: open, pick,
// pay, confirm. The learner's stage 4 opens the first three slots of a page. A test that wants a
// lost roll calls rollsFail before it pays.
class SkillReplace : public HeroJourney {
public:
    HeroPtr learner = giveHero(kLearner, 30, 4);
    HeroPtr teacher = giveHero(kTeacher, 1);

    void openReplace() {
        // Opens on the first place of the page the learner now uses, which is where Triumph
        // stands.
        open("UI_HeroPassivelySkill", UI_HeroPassivelySkill::skilldata(learner, 0, learner->passivelyCurrentPage()));
    }

    /// Through the button, or the card of the material chosen before, which lies over it.
    void pickMaterial(uint16_t heroId) {
        // With a material already chosen its card covers the add button, so the tap has to go to
        // the card to open the picker again.
        if (isShown("SourceCard")) {
            tap("SourceCard");
        } else {
            tap(forceGuide::getName_SkillAdd());
        }
        tap(forceGuide::getName_HeroSelect_Hero(heroId));
        waitUntilGone("UI_HeroSelect");
        settle();
    }

    /// Those after the first, which the guide names.
    std::vector<Node*> laterTargetCells() { return findAll("TargetSkillContainer/SkillCell(Clone)"); }

    void payDiamonds() { tap(forceGuide::getName_SkillInheritDesc()); }
    void payMoney() { tap(forceGuide::getName_SkillInsight()); }

    /// The server's roll fails from now on; it still takes the price.
    void rollsFail() {
        server.serve<cs_request_type::hero_passively_skill_replace>(
            [](localserver::Player&) { return cs_bool{false}; });
    }

    // Waits for the toggle to be there before reading it, as the window may have just been
    // reopened.
    bool amuletOn() { return waitFor("Check").get<Toggle>().isOn(); }
};

TEST_F(SkillReplace, ASuccessPlaysTheAnimationClosesTheWindowAndShowsTheSkillGained) {
    openReplace();
    EXPECT_TRUE(isShown("List")) << "without a material the guarantees show";
    pickMaterial(kTeacher);
    EXPECT_TRUE(isShown("Option"));
    EXPECT_NE(textOf("ProbNumTb"), "0%");
    tap(*laterTargetCells().at(0));
    EXPECT_TRUE(isShown("Green")) << "from the first place to the second the arrow bends";
    // Back to the first place, so that the attempt replaces Triumph and the question below names
    // it.
    tap(forceGuide::getName_InheritHeroPassivelyCell());
    EXPECT_TRUE(isShown("Vertical"));

    payDiamonds();
    waitForText("Triumph will be forgotten");
    tapText("Yes");
    // A second question follows the first, and the attempt is made only after both are answered.
    tapText("Yes");
    waitFor("Animation/Success");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    waitFor(kFeedbackOk);
    EXPECT_FALSE(isShown("UI_HeroPassivelySkill")) << "the animation closes the window";
    EXPECT_EQ(learner->getHeroPassivelySkill(1).skill_id, kKeenEdge);
}

TEST_F(SkillReplace, AFailureInDiamondsShowsTheGuaranteeAndReopensWithoutTheMaterial) {
    rollsFail();
    openReplace();
    pickMaterial(kTeacher);
    payDiamonds();
    tapText("Yes");
    tapText("Yes");
    waitFor("Animation/Skillexp");
    // Attend belongs to a failure paid in money and Skillexp to one paid in diamonds, so this
    // check tells the two apart.
    EXPECT_FALSE(isShown("Animation/Attend"));
    settle();
    EXPECT_TRUE(isShown("UI_HeroPassivelySkill"));
    EXPECT_TRUE(isShown("ChoiceSourceCardTips")) << "the material is gone without an amulet";
    EXPECT_FALSE(isShown(kFeedbackOk));
    EXPECT_EQ(learner->getHeroPassivelySkill(1).skill_id, kTriumph);
}

TEST_F(SkillReplace, AFailureInMoneyIsPlainAndTheAmuletKeepsTheMaterial) {
    rollsFail();
    // The amulet must be in the bag before the toggle is tapped; without one the tap leads to
    // where it can be had.
    giveItem(itemOf(E_g_global_var::skill_replace_Amulet_item_id), 1);
    openReplace();
    pickMaterial(kTeacher);
    tap("Check");
    EXPECT_TRUE(amuletOn());
    payMoney();
    tapText("Yes");
    tapText("Yes");
    waitFor("Animation/Attend");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting()) << "a lost roll lowers the waiting screen";
    EXPECT_FALSE(isShown("ChoiceSourceCardTips")) << "the amulet kept the material";
    EXPECT_TRUE(isShown("Option"));
    // The material stays but the toggle does not: a further attempt needs it set again.
    EXPECT_FALSE(amuletOn()) << "an amulet serves one attempt";
}

TEST_F(SkillReplace, AnAnswerLostWithTheConnectionLowersTheWaitingScreen) {
    openReplace();
    pickMaterial(kTeacher);
    // The taps that send the request run inside the call, so it is the answer to this attempt that
    // gets lost.
    loseTheAnswer(cs_request_type::hero_passively_skill_replace, [&] {
        payDiamonds();
        tapText("Yes");
        tapText("Yes");
    });
    EXPECT_EQ(learner->getHeroPassivelySkill(1).skill_id, kTriumph);
}

TEST_F(SkillReplace, TooLittleMoneyTellsAndSendsNothing) {
    // Ten is less than the price, so the attempt stops at the message, with no waiting screen and
    // the old skill still in place.
    setResource(E_g_res_type::money, 10);
    openReplace();
    pickMaterial(kTeacher);
    payMoney();
    waitForText("Not enough");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(learner->getHeroPassivelySkill(1).skill_id, kTriumph);
}

TEST_F(SkillReplace, TooFewDiamondsOfferRealOnesAndThenAskNoMore) {
    setResource(E_g_res_type::diamond, 0);
    openReplace();
    pickMaterial(kTeacher);
    payDiamonds();
    waitForText("You are short of diamonds");
    tapText("Yes");
    waitForText("Triumph will be forgotten");
    // One Yes is enough here, where an attempt with diamonds in hand takes two: agreeing to real
    // diamonds stands in for the second question.
    tapText("Yes");
    waitFor("Animation/Success");
    waitFor(kFeedbackOk);
    EXPECT_EQ(learner->getHeroPassivelySkill(1).skill_id, kKeenEdge);
}

TEST_F(SkillReplace, TheAmuletWantsOneAndNoSkillCard) {
    openReplace();
    pickMaterial(kTeacher);
    // There is no amulet in the bag yet, so the tap opens the source window and leaves the toggle
    // off.
    tap("Check");
    waitFor("UI_SourceTrace");
    EXPECT_FALSE(amuletOn());
    closeWindow();

    giveItem(itemOf(E_g_global_var::skill_replace_Amulet_item_id), 1);
    const HeroPtr card = giveHero(kSkillCard);
    // The teacher is still chosen, so this pick goes through the card and replaces him.
    pickMaterial(kSkillCard);
    EXPECT_FALSE(isShown("SourceTogglesObj")) << "a skill card has no pages";
    // An amulet is now in the bag, so the refusal can only come from the material being a skill
    // card.
    tap("Check");
    waitForText("A skill card cannot be kept with an amulet");
    EXPECT_FALSE(amuletOn());
}

TEST_F(SkillReplace, StonesStopAtWhatTheAttemptCanUseAddTheirChanceAndAreSpent) {
    // Held by reference, so the count read at the end is the one left after the attempt.
    const ItemState& stones = giveItem(itemOf(E_g_global_var::skill_replace_stone_item_id), 10);
    openReplace();
    pickMaterial(kTeacher);
    // The bound is asked of the same model for the same teacher instead of being written as a
    // number. It must be above zero, or the presses below would prove nothing.
    const uint16_t most = learner->growth<HeroPassiveSkills>().useStoneMaxNum(*teacher, 1, 1);
    ASSERT_GT(most, 0);
    tapText("Add Stones");
    waitFor("UI_HeroPassivelyStone");
    for (int press = 0; press < most; ++press) tap("Next");
    // The loop has brought the count up to the bound, so this press is the first one too many.
    tap("Next");
    waitForText("This attempt can take no more stones");
    type("Input", "99");
    EXPECT_EQ(textOf("Input"), std::to_string(most)) << "a typed count stops at the bound";
    tap("Btn");
    waitUntilGone("UI_HeroPassivelyStone");
    EXPECT_TRUE(isShown("Extra"));
    // Each stone adds 25 points to the chance: two stones would read (+50%).
    EXPECT_EQ(textOf("Extra"), fmt::format("(+{}%)", most * 25));

    payDiamonds();
    waitForText("Triumph will be forgotten");
    tapText("Yes");
    tapText("Yes");
    waitFor("Animation/Success");
    EXPECT_EQ(stones.count(), 10u - most);
}

TEST_F(SkillReplace, TheGuaranteeListShowsAtMostEightRowsOfThePageShown) {
    change(learner->hero_guid(), [](cs_hero& record) {
        // Ten guarantees go to the first page, two more than the list shows, and one to the
        // second. The values stand in the order skill, percent, level and page, with pages counted
        // from zero.
        for (uint32_t skill = 3001; skill <= 3010; ++skill)
            record.passively_skills_guarantee_replace.push_back({skill, 50, 1, 0});
        record.passively_skills_guarantee_replace.push_back({3011, 80, 2, 1});
    });
    openReplace();
    EXPECT_EQ(findAll("SkillState(Clone)").size(), 8u);
    EXPECT_THAT(visibleTexts(), testing::Contains("Keen Edge(Lv. 1)"));
    EXPECT_THAT(visibleTexts(), testing::Contains("50%"));
    tapText("Page II");
    EXPECT_EQ(findAll("SkillState(Clone)").size(), 1u);
    EXPECT_THAT(visibleTexts(), testing::Contains("80%"));
}

TEST_F(SkillReplace, AGuideLendsAPracticeHeroInsteadOfThePicker) {
    // The flag is global and has to be set before the add button is tapped; that tap uses it up.
    forceGuide::SkillMethodsPractice = true;
    openReplace();
    tap(forceGuide::getName_SkillAdd());
    settle();
    EXPECT_FALSE(isShown("UI_HeroSelect"));
    EXPECT_FALSE(forceGuide::SkillMethodsPractice) << "the loan is made once";
    EXPECT_FALSE(isShown("SourceTogglesObj")) << "the practice hero is a skill card";
    EXPECT_THAT(visibleTexts(), testing::Contains("Deadly Aim"));
}

TEST_F(SkillReplace, OpeningOnALockedSlotTellsSo) {
    // The last argument is the stage. At stage 0 none of the slots is open, so the place asked for
    // below is locked.
    const HeroPtr young = giveHero(kLearner, 1, 0);
    open("UI_HeroPassivelySkill", UI_HeroPassivelySkill::skilldata(young, 2, 0));
    waitForText("That slot is still locked");
}

}  // namespace
}  // namespace legions
