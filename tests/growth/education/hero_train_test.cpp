/*
 * These journeys cover the training page, where heroes are fed to another hero for experience. The
 * fixture gives one hero to train and four to feed; a test chooses food automatically or by hand,
 * presses the train button, and checks the questions, the running bar, the popup and who is left
 * in the roster. The choice has to be made before train(), and a refusal or a lack of money is set
 * up between the two.
 */
#include "growth/education/hero_educate_data.h"
#include "growth/growth_targets.h"
#include "heroes/growth/hero_training.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/game/hero_journey.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kTrained = 13052;
constexpr uint16_t kGreen = 12055;
constexpr uint16_t kGreenCard = 65530;
constexpr uint16_t kBlue = 13002;
constexpr uint16_t kPurple = 14001;
const std::string kOk = forceGuide::getName_Loot_OKBtn();

class HeroTrainJourney : public HeroJourney {
protected:
    // The food spans the cases of the automatic choice: a green hero and a green card that it
    // takes, a blue and a purple hero that it must pass over.
    HeroTrainJourney() {
        hero_ = giveHero(kTrained, 1);
        green_ = giveHero(kGreen);
        greenCard_ = giveHero(kGreenCard);
        blue_ = giveHero(kBlue);
        purple_ = giveHero(kPurple);
    }

    void openTraining() { open("UI_HeroEducate", UI_HeroEducate::Data(hero_, E_g_function::hero_promote)); }
    void autoChoose() {
        tap(forceGuide::getName_HeroLevelup_AutoSelectBtn());
        settle();
    }
    // The settle() here does not last until the popup: the bar may still be running when it
    // returns, so tests of a successful training go on to wait for the popup or for the level.
    void train() {
        tap(forceGuide::getName_HeroLevelup_LevelupBtn());
        settle();
    }
    // Looks the guid up in the roster. The fixture keeps its own pointer, so the question can
    // still be asked of a hero that has been used up.
    bool owns(const HeroPtr& hero) { return roster().find(hero->hero_guid()) != nullptr; }

    HeroPtr hero_, green_, greenCard_, blue_, purple_;
};

TEST_F(HeroTrainJourney, TheAutoChoiceFeedsWhiteAndGreenHeroesAndTheBarRunsBeforeThePopupAndThePower) {
    // In the line-up, so that the player's power rises with it.
    putInTheLineUp({hero_});
    openTraining();
    autoChoose();
    EXPECT_EQ(findAll("ItemCellLoader").size(), 2u) << "the green hero and the green card";
    train();
    EXPECT_TRUE(isShown("Blocker")) << "the bar runs under the blocker";
    EXPECT_FALSE(isShown(kOk)) << "the popup waits for the bar";
    waitFor(kOk);
    EXPECT_FALSE(isShown("Blocker"));
    EXPECT_GT(hero_->level(), 1);
    EXPECT_FALSE(owns(green_));
    EXPECT_FALSE(owns(greenCard_));
    EXPECT_TRUE(owns(blue_)) << "blue heroes wait for their setting";
    EXPECT_TRUE(owns(purple_));
    EXPECT_TRUE(findAll("ItemCellLoader").empty()) << "the page starts afresh";
    // The gain of power is shown only once the popup is closed, so the tap has to come before the
    // wait for it.
    tap(kOk);
    waitFor("UITips_FlyPower");
}

TEST_F(HeroTrainJourney, APurpleHeroChosenByHandIsAskedAbout) {
    openTraining();
    tap("BtnChoice");
    settle();
    tap("UI_HeroSelect/" + forceGuide::getName_HeroSelect_Hero(kPurple));
    tapText("Confirm");
    settle();
    train();
    waitForText("An epic hero will be used up in this training. Go on?");
    tapText("No");
    settle();
    EXPECT_TRUE(owns(purple_)) << "nothing is sent";
    EXPECT_EQ(hero_->level(), 1);

    // The purple hero is still chosen after the No, so the same press leads to the question again
    // without a new choice.
    train();
    tapText("Yes");
    waitFor(kOk);
    EXPECT_FALSE(owns(purple_));
}

TEST_F(HeroTrainJourney, AtThePlayersLevelTheButtonLeadsToThePlayersExperience) {
    // With the hero as high as the player's level allows, the automatic choice finds no room for
    // experience, and the train button points to where the player can gain his own.
    change(hero_->hero_guid(), [](cs_hero& record) { record.level = 60; });
    openTraining();
    autoChoose();
    waitForText("That is all the experience the hero can take for now.");
    train();
    waitForText("Your level is too low.");
    waitFor("UI_SourceTrace");
}

// A hero at the highest level for now holds no more than that level's need: the page shows what it can take, and the
// training asks first when some of what is fed would be lost.
TEST_F(HeroTrainJourney, ExperienceBeyondWhatTheHeroCanTakeIsToldBeforeItIsLost) {
    // The hero stands at level 3, and the row of level 4 is made to ask for player level 99, so 4
    // is the highest he can reach. He can take the need of level 3, which lifts him to 4, and then
    // the need of level 4, which fills it: capacity is the sum of the two. The table is changed
    // before the page opens, so the page reckons with the new row.
    constexpr uint8_t top = 4;
    g_hero_level waiting = g_hero_level_k.at(top);
    waiting.need_player_level = 99;
    g_hero_level_k.put(waiting);
    change(hero_->hero_guid(), [](cs_hero& record) { record.level = top - 1; });
    const uint32_t capacity = g_hero_level_k.at(top - 1).need_exp + waiting.need_exp;
    openTraining();
    tap("BtnChoice");
    settle();
    tap(forceGuide::getName_HeroSelect_Hero(greenCard_->hero_id()));
    tapText("Confirm");
    settle();
    EXPECT_EQ(textOf("ExpCur"), std::to_string(waiting.need_exp)) << "not more than the level holds";
    EXPECT_EQ(textOf("ExpText"), "+" + std::to_string(capacity));
    train();
    waitForText("would be lost");
    tapText("No");
    settle();
    // Counts the requests and not just the level, as a No must stop the training before anything
    // is sent.
    EXPECT_EQ(server.requestCount(cs_request_type::hero_add_exp), 0);
    train();
    waitForText("would be lost");
    tapText("Yes");
    waitUntil([&] { return hero_->level() == top; }, "the training");
    // Exactly full: the experience beyond the capacity is gone, as the question said.
    EXPECT_EQ(hero_->exp(), waiting.need_exp);
}

TEST_F(HeroTrainJourney, TooLittleMoneyShowsWhereToGetIt) {
    openTraining();
    autoChoose();
    // Emptied after the choice, so the shortage is met at the press and not while the food is
    // chosen.
    setResource(E_g_res_type::money, 0);
    train();
    waitFor("UI_SourceTrace");
    EXPECT_TRUE(owns(green_));
}

TEST_F(HeroTrainJourney, ARefusedTrainingLowersTheWaitingScreenAndKeepsTheChoice) {
    openTraining();
    autoChoose();
    // Only the next request is refused, which is why the second train() below succeeds with the
    // choice that was kept.
    server.refuseNext(cs_request_type::hero_add_exp, cs_error::COMMON_TIPS_invalid_request);
    train();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(findAll("ItemCellLoader").size(), 2u);
    EXPECT_FALSE(isShown("Blocker"));
    EXPECT_EQ(hero_->level(), 1);
    train();
    waitFor(kOk);  // the page takes the next press
}

TEST_F(HeroTrainJourney, AnAnswerLostWithTheConnectionLowersTheWaitingScreenAndTheBlocker) {
    openTraining();
    autoChoose();
    loseTheAnswer(cs_request_type::hero_add_exp, [&] { tap(forceGuide::getName_HeroLevelup_LevelupBtn()); });
    EXPECT_FALSE(isShown("Blocker"));
    EXPECT_FALSE(isShown("UI_StrongFeedback"));
    // Without an answer nothing changes on this side: the hero gains no level and the food stays
    // in the roster.
    EXPECT_EQ(hero_->level(), 1);
    EXPECT_TRUE(owns(green_));
}

TEST_F(HeroTrainJourney, ARemovedCardLeavesTheChoice) {
    openTraining();
    autoChoose();
    tap("Card(Clone)/IconBtn");
    settle();
    // The automatic choice had put in two, so taking one out leaves the other in place.
    EXPECT_EQ(findAll("ItemCellLoader").size(), 1u);
}

}  // namespace
}  // namespace legions
