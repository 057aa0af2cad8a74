// The wishing tree by taps against the local server: the top button opens the tree; four heroes chosen in the picker
// set the slots' chances and free the wishes; the free wish drops the won slot's reward; a continuous wish skipped by
// a tap shows its rewards at once; the records list one's wishes, and the window closes itself with the run.
#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/player.h"
#include "player/player_targets.h"
#include "player/widgets/ui_com_res.h"
#include "support/game/activity_journey.h"
#include "tables/rows.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

class WishingTreeJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(E_g_activity_type::wishing_tree);
    }

    ActivityWishingTreeState& tree() { return player().feature<ActivityWishingTreeState>(); }

    void openTheTree() {
        logIn();
        tapText("Wishing Tree");
        waitFor("UI_HeroWish_New");
        settle();
    }

    /// Heroes the tree takes, with distinct templates.
    std::vector<HeroPtr> wishable(size_t count) {
        std::vector<HeroPtr> heroes;
        std::set<uint16_t> ids;
        for (const auto& hero : player().feature<HeroRoster>().heroStates().Values()) {
            const g_hero* row = g_hero_k.find(hero->hero_id());
            if (heroes.size() == count) break;
            if (!row || row->type != 1 || row->isNPC || hero->rarity() < 4) continue;
            if (ids.insert(hero->hero_id()).second) heroes.push_back(hero);
        }
        return heroes;
    }

    void choose(int place, const HeroPtr& hero) {
        tap("HeroPlace_" + std::to_string(place) + "/Place");
        waitFor("UI_HeroSelect");
        tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
        settle();
    }

    /// An off button keeps its taps but shows its second picture.
    /// Whether the price shows the icon of this resource.
    bool pricedIn(const std::string& price, E_g_res_type currency) {
        const Ref<Image> icon = waitFor(price).findDown<Image>(Among::All);
        return icon && icon->sprite() == Sprite::find(g_res_type_k.at(idOf(currency)).icon);
    }

    bool enabled(const std::string& button) {
        UIComButton& shown = waitFor(button).get<UIComButton>();
        return shown.Icon()->sprite() != shown.DisableSprite;
    }
};

TEST_F(WishingTreeJourney, FourHeroesFreeTheWishAndTheFreeWishDropsTheWonReward) {
    logIn();
    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::wishactivity);
    EXPECT_TRUE(isShown(button + "/HintIcon")) << "a free wish waits";
    EXPECT_FALSE(textOf(button + "/CountDown").empty()) << "the time the tree has left";
    tapText("Wishing Tree");
    waitFor("UI_HeroWish_New");
    settle();
    const auto heroes = wishable(4);
    ASSERT_EQ(heroes.size(), 4u);
    EXPECT_TRUE(isShown("FreeText"));
    for (int place = 0; place < 3; ++place) choose(place, heroes[place]);
    EXPECT_FALSE(enabled("WishBtn"));
    EXPECT_FALSE(enabled("TenTimesWishBtn"));
    EXPECT_FALSE(isShown("Slot_5/ProbabilityPne")) << "no chances on the fixed slots before the fourth hero";
    tap("WishBtn");
    waitForText("Choose four heroes first.");
    settle();
    EXPECT_TRUE(tree().IsFree()) << "nothing was sent";

    // A hero already on the tree is not offered again.
    tap("HeroPlace_3/Place");
    waitFor("UI_HeroSelect");
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(heroes[0]->hero_id())));
    tap(forceGuide::getName_HeroSelect_Hero(heroes[3]->hero_id()));
    settle();
    EXPECT_TRUE(enabled("WishBtn"));
    EXPECT_TRUE(isShown("Slot_5/ProbabilityPne"));
    EXPECT_NE(textOf("Slot_1/ProbabilityValue").find('%'), std::string::npos);

    tap("WishBtn");
    wait(1.5f);
    EXPECT_FALSE(isShown("UI_Loot")) << "the won slot shakes, rests and drops out of the tree first";
    wait(1);
    EXPECT_TRUE(isShown("UI_Loot"));
    dismissLoot();
    settle();
    EXPECT_FALSE(isShown("WishingMask"));
    EXPECT_FALSE(tree().IsFree());
    EXPECT_FALSE(isShown("FreeText"));
    EXPECT_EQ(tree().wishingRecord().size(), 1u);

    // The price is in what the tree charges, not in real diamonds.
    EXPECT_TRUE(pricedIn("Res1", static_cast<E_g_res_type>(ActivityWishingTreeState::ResType())));
    EXPECT_FALSE(pricedIn("Res2", E_g_res_type::diamond_real));

    tap("RecordsButton");
    waitFor("UI_OpenBoxInfoList");
    EXPECT_TRUE(showsText("×")) << "the wish's prize is listed";
    closeWindow();
    closeWindow();
    settle();
    EXPECT_FALSE(isShown(button + "/HintIcon")) << "the free wish is taken";
}

// A new player's heroes are below the places' rarity for days: his free wish would answer "Choose four heroes
// first.", and no dot says that it waits until four heroes that the places take are his.
TEST_F(WishingTreeJourney, TheDotWaitsForFourHeroesThatThePlacesTake) {
    server.playerWithRole("novice");
    logIn("novice");
    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::wishactivity);
    waitFor(button);
    const std::string dot = button + "/HintIcon";
    ASSERT_TRUE(tree().IsFree());
    wait(1.1f);
    EXPECT_FALSE(isShown(dot));
    std::vector<uint16_t> taken;
    for (const g_hero& row : g_hero_k) {
        if (taken.size() == 4) break;
        if (row.type == idOf(E_g_hero_type::normal) && !row.isNPC && row.init_rarity >= 4) taken.push_back(row.id);
    }
    ASSERT_EQ(taken.size(), 4u);
    for (const uint16_t id : taken) {
        localserver::addHero(server.player("novice"), id);
        settle();
        wait(1.1f);
        EXPECT_EQ(isShown(dot), id == taken.back()) << "with " << g_hero_k.at(id).name1;
    }
}

TEST_F(WishingTreeJourney, ATreeLeftOpenOffersTheFreeWishOnceItIsDue) {
    cs_activity_wishing_tree& held = server.player().state.activity_wishing_tree;
    held.freeTimesIsGet = true;
    held.refTime = {.ts = server.player().now(), .dur = 60};
    openTheTree();
    ASSERT_FALSE(tree().IsFree());
    EXPECT_FALSE(isShown("FreeText"));

    wait(65);
    settle();
    EXPECT_TRUE(tree().IsFree());
    EXPECT_TRUE(isShown("FreeText")) << "the open tree offers the free wish once it is due";
    EXPECT_FALSE(isShown("Res1"));
}

// The server takes the price that the tree shows, which weighs a hero more for each relation that the other chosen
// heroes fulfil: "Gate and Mountain" binds 15001 and 14002.
TEST_F(WishingTreeJourney, APaidWishTakesThePriceShownWithTheHeroesRelations) {
    server.player().state.diamond = 1000000;
    openTheTree();
    std::vector<HeroPtr> heroes;
    for (const uint16_t bound : {15001, 14002}) {
        for (const auto& hero : player().feature<HeroRoster>().heroStates().Values())
            if (hero->hero_id() == bound) {
                heroes.push_back(hero);
                break;
            }
    }
    ASSERT_EQ(heroes.size(), 2u) << "the veteran holds both heroes of the relation";
    for (const HeroPtr& other : wishable(8)) {
        if (heroes.size() < 4 && other->hero_id() != 15001 && other->hero_id() != 14002) heroes.push_back(other);
    }
    ASSERT_EQ(heroes.size(), 4u);
    for (int place = 0; place < 4; ++place) choose(place, heroes[place]);
    tap("WishBtn");
    dismissLoot();
    settle();
    ASSERT_FALSE(tree().IsFree()) << "the free wish is taken";

    const uint32_t shown = tree().getResNum();
    ASSERT_GT(shown, 0u);
    const uint32_t before = server.player().state.diamond;
    tap("WishBtn");
    dismissLoot();
    settle();
    // A wish may win diamonds, which come back on top of the price.
    const ActivityWishingTreeRecord& won = tree().wishingRecord().back();
    const bool wonDiamonds =
        won.RewardType == idOf(E_g_reward_type::resource) && won.RewardId == idOf(E_g_res_type::diamond);
    EXPECT_EQ(before + (wonDiamonds ? won.RewardNumber : 0) - server.player().state.diamond, shown);
}

TEST_F(WishingTreeJourney, ATapOnTheBlockerSkipsTheContinuousWishToItsRewards) {
    server.player().state.diamond = 1000000;
    openTheTree();
    const auto heroes = wishable(4);
    ASSERT_EQ(heroes.size(), 4u);
    for (int place = 0; place < 4; ++place) choose(place, heroes[place]);
    tap("TenTimesWishBtn");
    waitFor("WishingMask");
    wait(0.5f);
    tap("WishingMask");
    dismissLoot();
    settle();
    EXPECT_FALSE(isShown("WishingMask"));
    wait(6);
    EXPECT_FALSE(isShown("UI_Loot")) << "the animation's own display does not follow a skip";
}

TEST_F(WishingTreeJourney, AContinuousWishRunsOverEverySlotBeforeItsRewardsShow) {
    server.player().state.diamond = 1000000;
    openTheTree();
    const auto heroes = wishable(4);
    ASSERT_EQ(heroes.size(), 4u);
    for (int place = 0; place < 4; ++place) choose(place, heroes[place]);
    tap("TenTimesWishBtn");
    waitFor("WishingMask");
    wait(5);
    EXPECT_FALSE(isShown("UI_Loot")) << "the shaking lasts about 5.6 seconds";
    dismissLoot();
    settle();
    EXPECT_FALSE(isShown("WishingMask"));
    EXPECT_EQ(tree().wishingRecord().size(), 10u);
}

TEST_F(WishingTreeJourney, AWishWhoseAnswerIsLostFreesTheTree) {
    openTheTree();
    const auto heroes = wishable(4);
    ASSERT_EQ(heroes.size(), 4u);
    for (int place = 0; place < 4; ++place) choose(place, heroes[place]);
    loseTheAnswer(cs_request_type::activity_wishing_tree_wishing, [this] { tap("WishBtn"); });
    EXPECT_FALSE(isShown("WishingMask"));
}

TEST_F(WishingTreeJourney, TheLuckRankShowsTheRunsWinsAndABotsNextOne) {
    openTheTree();
    const size_t before = tree().luckRank().size();
    ASSERT_GT(before, 0u) << "the wishing bots' wins begin the run's rank";
    EXPECT_TRUE(showsText(tree().luckRank().front().PlayerName + " wished"));
    wait(1800);
    settle();
    ASSERT_GT(tree().luckRank().size(), before) << "a bot wished again";
    EXPECT_TRUE(showsText(tree().luckRank().back().PlayerName + " wished"));
}

TEST_F(WishingTreeJourney, TheLuckRankFollowsTheServersNewWins) {
    openTheTree();
    tree().AddRankRecord({"Brenna", 121, 3, static_cast<uint8_t>(E_g_reward_type::item)});
    // Another player's name is shown as it stands, not read as markup.
    tree().AddRankRecord({"<b>Cedric</b>", 121, 3, static_cast<uint8_t>(E_g_reward_type::item)});
    settle();
    EXPECT_TRUE(showsText("Brenna wished"));
    EXPECT_TRUE(showsText("<b>Cedric</b> wished"));
}

// The older window fills the tree's slots with its heroes and sends the wish, where it used to stop at the waiting
// mark.
TEST_F(WishingTreeJourney, TheOlderWindowSendsItsWishAndDropsTheWonReward) {
    logIn();
    open("UI_HeroWish");
    const auto heroes = wishable(4);
    ASSERT_EQ(heroes.size(), 4u);
    EXPECT_EQ(textOf("wishtext"), "Free wish");
    for (int place = 0; place < 3; ++place) {
        tap("AddHero_" + std::to_string(place));
        waitFor("UI_HeroSelect");
        tap(forceGuide::getName_HeroSelect_Hero(heroes[place]->hero_id()));
        settle();
    }
    tap("WishButton");
    waitForText("Choose four heroes first.");
    settle();
    // Choosing again for a place replaces its hero.
    tap("AddHero_2");
    waitFor("UI_HeroSelect");
    tap(forceGuide::getName_HeroSelect_Hero(heroes[3]->hero_id()));
    settle();
    EXPECT_EQ(tree().indexDict().at(3)->heroId(), heroes[3]->hero_id());
    tap("AddHero_3");
    waitFor("UI_HeroSelect");
    tap(forceGuide::getName_HeroSelect_Hero(heroes[2]->hero_id()));
    settle();

    tap("WishButton");
    dismissLoot();
    settle();
    EXPECT_FALSE(isShown("block"));
    EXPECT_FALSE(tree().IsFree());
    EXPECT_EQ(tree().wishingRecord().size(), 1u);
    EXPECT_EQ(textOf("wishtext"), "Wish");
}

TEST_F(WishingTreeJourney, TheWindowClosesItselfWhenTheRunEnds) {
    openTheTree();
    localserver::closeActivity(server.world(), E_g_activity_type::wishing_tree);
    waitUntil([this] { return !isShown("UI_HeroWish_New"); }, "the tree to close");
}

}  // namespace
}  // namespace legions
