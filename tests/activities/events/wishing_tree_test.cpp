// The wishing tree's state against the local server: the slots' chances and the wish's price from the design data,
// the free wish, the checks before a wish and before a hero goes in, a wish answered with its record, and the capped
// lists.
#include "localserver/features/activities/wishing_tree.h"

#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "activities/events/wishing_tree/windows/wish_picker.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "localserver/world/player.h"
#include "support/game/activity_journey.h"
#include "support/game/told.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Can = ActivityWishingTreeState::canWishing;
using CanAdd = ActivityWishingTreeState::canAddHero;

class WishingTree : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(E_g_activity_type::wishing_tree);
    }

    ActivityWishingTreeState& tree() { return player().feature<ActivityWishingTreeState>(); }
    localserver::Player& held() { return server.player(); }

    /// The free wish of the period taken already.
    void freeWishTaken() {
        held().state.activity_wishing_tree.freeTimesIsGet = true;
        held().state.activity_wishing_tree.refTime = {.ts = held().now(), .dur = 86400};
    }

    /// Heroes of the veteran with distinct ids, as many as asked for: of one rarity, or such as the slot's picker
    /// offers.
    std::vector<HeroPtr> distinctHeroes(size_t count, std::optional<uint8_t> rarity = {}) {
        std::vector<HeroPtr> heroes;
        std::set<uint16_t> ids;
        for (const auto& hero : player().feature<HeroRoster>().heroStates().Values()) {
            if (heroes.size() == count) break;
            if (rarity ? hero->rarity() != *rarity : !SelectFilter(*hero, {})) continue;
            if (ids.insert(hero->hero_id()).second) heroes.push_back(hero);
        }
        return heroes;
    }

    void fillHeroSlots(const std::vector<HeroPtr>& heroes) {
        uint8_t slot = 1;
        for (const HeroPtr& hero : heroes) tree().AddHero(slot++, hero);
    }
};

// Fixed slots weigh 200 against four empty hero slots of 100 and three fixed slots counted in: 200 / 1000 each.
TEST_F(WishingTree, WithEmptyHeroSlotsOnlyTheFixedOnesHaveAChanceAndSetThePrice) {
    freeWishTaken();
    logIn();
    for (const auto& [index, slot] : tree().indexDict())
        EXPECT_FLOAT_EQ(slot->probability(), slot->indexTypeIsBaice() ? 0.2f : 0.0f) << int(index);
    // 0.2 × (100 + 200 + 300), at the price factor of 1.5.
    EXPECT_EQ(tree().getResNum(), 180u);
    EXPECT_EQ(tree().getContinuityResNum(), 1800u);
}

TEST_F(WishingTree, WhileTheFreeWishIsDueAWishCostsNothingButTenStillCostTheirPrice) {
    held().state.diamond = 0;
    logIn();
    ASSERT_TRUE(tree().IsFree());
    EXPECT_EQ(tree().getResNum(), 0u);
    EXPECT_EQ(tree().IsCanWishing(), Can::HeroNotEnough) << "past the price, to the heroes";
    EXPECT_EQ(tree().IsCanContinuityWishing(), Can::ResNotEnough);
    std::optional<std::string> told;
    tree().continuityWishing(Told{&told});
    settle();
    EXPECT_EQ(told, "lacking " + enumName(static_cast<E_g_res_type>(tree().ResType())));
    EXPECT_EQ(server.requestCount(cs_request_type::activity_wishing_tree_continuity_wishing), 0);
}

TEST_F(WishingTree, AShortPriceIsToldBeforeAnEndedRun) {
    freeWishTaken();
    held().state.diamond = 0;
    localserver::closeActivity(server.world(), E_g_activity_type::wishing_tree);
    logIn();
    EXPECT_EQ(tree().IsCanWishing(), Can::ResNotEnough) << "the price is told before the run";
}

TEST_F(WishingTree, AHeroTwiceIsRefusedAndThreeHeroesAreNotEnough) {
    logIn();
    const std::vector<HeroPtr> heroes = distinctHeroes(4);
    ASSERT_EQ(heroes.size(), 4u);
    fillHeroSlots({heroes[0], heroes[1], heroes[2]});
    EXPECT_EQ(tree().IsCanWishing(), Can::HeroNotEnough);
    EXPECT_EQ(tree().IsCanAddHero(4, heroes[0]), CanAdd::HeroRepeat);
    EXPECT_EQ(tree().IsCanAddHero(1, heroes[0]), CanAdd::OK) << "back into its own slot";
    EXPECT_EQ(tree().IsCanAddHero(4, heroes[3]), CanAdd::OK);

    // Put in all the same, past the picker's check, the wish tells it and sends nothing.
    tree().AddHero(4, heroes[0]);
    std::optional<std::string> told;
    tree().Wishing(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_herowish_wishErrorMessage_HeroRepeat");
    EXPECT_EQ(server.requestCount(cs_request_type::activity_wishing_tree_wishing), 0);
}

TEST_F(WishingTree, AWishOnceTheRunHasClosedIsToldAndNotSent) {
    logIn();
    fillHeroSlots(distinctHeroes(4));
    ASSERT_EQ(tree().IsCanWishing(), Can::OK);
    localserver::closeActivity(server.world(), E_g_activity_type::wishing_tree);
    settle();
    std::optional<std::string> told;
    tree().Wishing(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_herowish_wishErrorMessage_ActivityNotVaild");
    EXPECT_EQ(server.requestCount(cs_request_type::activity_wishing_tree_wishing), 0);
}

// The weight of a hero slot follows the hero in it, whatever it held before.
TEST_F(WishingTree, AHeroOfAnotherRarityTakesTheBaseWeight) {
    logIn();
    const std::vector<HeroPtr> gold = distinctHeroes(1, 5);
    const std::vector<HeroPtr> green = distinctHeroes(1, 2);
    ASSERT_FALSE(gold.empty());
    ASSERT_FALSE(green.empty());
    tree().AddHero(1, gold[0]);
    EXPECT_EQ(tree().indexDict().at(1)->heroWeight(), 60u);
    tree().AddHero(1, green[0]);
    EXPECT_EQ(tree().indexDict().at(1)->heroWeight(), 100u);
}

TEST_F(WishingTree, AWishPaysOneSlotAndTheRecordFollows) {
    logIn();
    fillHeroSlots(distinctHeroes(4));
    ASSERT_EQ(tree().IsCanWishing(), Can::OK);
    std::optional<cs_activity_wishing_tree_reward> won;
    tree().Wishing([&](const Verdict& verdict, const cs_activity_wishing_tree_reward& reward) {
        EXPECT_TRUE(verdict.done());
        won = reward;
    });
    waitUntil([&] { return won.has_value(); }, "the wish");
    settle();
    EXPECT_TRUE(tree().indexDict().contains(won->index));
    ASSERT_EQ(tree().wishingRecord().size(), 1u);
    EXPECT_FALSE(tree().IsFree()) << "the free wish has been taken";
}

TEST_F(WishingTree, TheListsKeepTheLatestAndEmptyOnceTheRunHasEnded) {
    for (int n = 0; n < 5; ++n) localserver::putOnLuckRank(server.world(), {"Bot", 121, 1, 1});
    g_global_var_k.put({.id = idOf(E_g_global_var::wishing_tree_rank_number), .val_int = 3});
    logIn();
    const size_t taken = tree().luckRank().size();
    ASSERT_GT(taken, 3u) << "the snapshot's list is taken whole";
    held().push<cs_s_push_type::wishing_tree_update_runk>({"Aldric", 121, 1, 1});
    settle();
    ASSERT_EQ(tree().luckRank().size(), taken) << "one removed for one added";
    EXPECT_EQ(tree().luckRank().back().PlayerName, "Aldric");
    localserver::closeActivity(server.world(), E_g_activity_type::wishing_tree);
    settle();
    EXPECT_TRUE(tree().luckRank().empty());
}

}  // namespace
}  // namespace legions
