#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "engine/platform/display.h"
#include "engine/text/label.h"
#include "growth/growth_targets.h"
#include "guide/forced/step_info.h"
#include "heroes/growth/hero_training.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/engine/text_check.h"
#include "support/game/guide_steps.h"
#include "support/game/hero_journey.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

/// A player whose first hero stands alone in the line-up, as new as a newcomer's, with the experience card in the
/// card book and the item for a breakthrough.
class HeroGuides : public HeroJourney {
protected:
    HeroGuides() {
        first_ = giveHero(13048);
        putInTheLineUp({first_});
        account().state.cards = {{65530, 1}};
        account().push<cs_s_push_type::card_update>(account().state.cards.front());
        giveItem(101, 10);
    }

    void follow(const std::string& target) { guideSteps::follow(*this, target); }
    void listen(const char* words) { guideSteps::listen(*this, words); }
    void raise(uint8_t level) {
        change(first_->hero_guid(), [level](cs_hero& record) { record.level = level; });
    }

    void reachTheLevelOf(E_g_function function) {
        account().state.player_info.level = g_function_unlock_k.at(idOf(function)).unlock_player_level;
        account().push<cs_s_push_type::player_info_update>(account().state.player_info);
        settle();
    }

    void followTheTrainingGuide() {
        using namespace forceGuide;
        UIWindowMgr::forceGuide("HeroTrain");
        listen("A hero grows stronger by training.");
        follow(getName_MainButton_Button(E_g_function::battle_array));
        follow(getName_Lineup_Hero(first_->hero_id()));
        follow(getName_HeroInfo_Cultivate());
        follow(getName_HeroInfo_Scroller());
        follow(getName_HeroSelect_CardBook());
        follow(getName_HeroSelect_Hero(65530));
        follow(getName_HeroInfo_CardBookTabeoutBtn());
        expectTheCardTakenOutShown();
        follow(getName_HeroSelect_Close());
        follow(getName_HeroLevelup_AutoSelectBtn());
        follow(getName_HeroLevelup_LevelupBtn());
        guideSteps::waitForHand(*this, getName_Loot_OKBtn());
        expectTheTableHiddenBehindTheGains();
        follow(getName_Loot_OKBtn());
        listen("Well done!");
        guideSteps::closeToTheTown(*this, 3);
    }

    void followTheBreakthroughGuide() { followTheBreakthroughGuide(*first_); }
    void followTheBreakthroughGuide(const HeroState& hero) {
        using namespace forceGuide;
        UIWindowMgr::forceGuide("HeroBreach");
        listen("A hero who breaks through grows much stronger.");
        follow(getName_MainButton_Button(E_g_function::battle_array));
        follow(getName_Lineup_Hero(hero.hero_id()));
        follow(getName_HeroInfo_Cultivate());
        follow(getName_FuncToggle(E_g_function::hero_break));
        follow(getName_HeroUpgrade_UpgradeBtn());
        follow(getName_Loot_OKBtn());
        listen("Splendid!");
        guideSteps::closeToTheTown(*this, 3);
    }

    /// The card taken out comes back as a hero among the heroes, where the hand points at Confirm: not behind an
    /// emptied card book that reads as if there were nothing to choose.
    void expectTheCardTakenOutShown() {
        waitForText("The heroes joined your roster.");
        guideSteps::waitForHand(*this, forceGuide::getName_HeroSelect_Close());
        EXPECT_FALSE(isShown("UI_HeroSelect/EmptyTips"));
        EXPECT_TRUE(isShown("UI_HeroSelect/" + forceGuide::getName_HeroSelect_Hero(65530)));
    }

    /// The training window's rows of properties, under the window that shows what the training gained, whose rows
    /// have the same names and whose hint and button stand over the last of them.
    void expectTheTableHiddenBehindTheGains() {
        const Picture frame = Display::screenshot();
        int behind = 0;
        std::vector<Node*> rows = findAll("=Tactics");
        std::ranges::copy(findAll("=Defence"), std::back_inserter(rows));
        for (Node* row : rows) {
            if (row->path().find("UI_StrongFeedback") != std::string::npos) continue;
            const std::optional<Rect> ink = inkOf(*row->find<Label>());
            if (!ink) continue;
            ++behind;
            EXPECT_LT(brightestIn(frame, *ink), 20) << row->path() << " reads through the gains";
        }
        EXPECT_GT(behind, 0);
    }

    HeroPtr first_;
};

TEST_F(HeroGuides, TheTrainingGuideFeedsTheCardOfTheCardBookToTheFirstHero) {
    ASSERT_EQ(first_->level(), 1);
    followTheTrainingGuide();
    EXPECT_GT(first_->level(), 1);
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

TEST_F(HeroGuides, TheBreakthroughGuideBreaksTheFirstHeroThrough) {
    raise(5);
    followTheBreakthroughGuide();
    EXPECT_EQ(first_->stage(), 1);
}

// The new lord's gift, placed at the first level, stands first by his power, and cannot break through yet.
TEST_F(HeroGuides, TheBreakthroughGuideLeadsToTheFirstHeroWhoCanBreakThrough) {
    raise(5);
    const HeroPtr gift = giveHero(15002);
    putInTheLineUp({gift, first_});
    ASSERT_EQ(BattleArrays::current().OnLegionHeros().front(), gift);
    followTheBreakthroughGuide(*first_);
    EXPECT_EQ(first_->stage(), 1);
    EXPECT_EQ(gift->stage(), 0);
}

/// Each guide comes at the player's level that opens its function; the training leaves the hero at the most that
/// level allows, and the breakthrough must be open to it then.
TEST_F(HeroGuides, TheHeroThatTheTrainingGuideTrainsIsReadyForTheBreakthroughGuide) {
    reachTheLevelOf(E_g_function::hero_promote);
    const g_hero_rarity& card = g_hero_rarity_k.at(g_hero_k.at(65530).init_rarity);
    const uint32_t worth = card.afford_exp + card.exp_afford_exp;
    const uint32_t before = first_->growth<HeroTraining>().GetHeroExp();
    const uint32_t coins = player().playerMoney();
    followTheTrainingGuide();
    EXPECT_EQ(first_->growth<HeroTraining>().GetHeroExp() - before, worth)
        << "the hero takes all that the card is worth: the guide asks nothing, so it must waste nothing";
    EXPECT_EQ(coins - player().playerMoney(), HeroUtil::RarityConsumeValue(first_->rarity(), worth));
    reachTheLevelOf(E_g_function::hero_break);
    followTheBreakthroughGuide();
    EXPECT_EQ(first_->stage(), 1);
}

TEST_F(HeroGuides, TheTrainingGuideIsOnlyForANewHero) {
    EXPECT_FALSE(forceGuide::StepList::find("HeroTrain")().empty());
    raise(2);
    EXPECT_TRUE(forceGuide::StepList::find("HeroTrain")().empty());
}

}  // namespace
}  // namespace legions
