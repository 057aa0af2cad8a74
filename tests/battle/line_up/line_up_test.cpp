/*
 * Edits the line-up through its windows and checks the array that results, the cards shown and the
 * requests sent. A journey starts with three heroes, one of them placed, and picks go through the
 * hero selection. Other cases cover a refusal by the server, the cost limit, another player's
 * line-up and slots locked by level. Where the cost is too high, the change has to be stopped
 * before a request leaves the client.
 */
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/heroes_targets.h"
#include "modes/story/story_open_data.h"
#include "player/player_targets.h"
#include "player/profile/profile_hooks.h"
#include "support/game/hero_journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr uint16_t kFirst = 13048;
constexpr uint16_t kSecond = 13052;
constexpr uint16_t kDear = 14002;

class LineUpJourney : public HeroJourney {
protected:
    LineUpJourney() {
        for (const uint16_t id : {kSecond, kDear}) giveHero(id);
        // The two empty places put the only hero in the slot with index 2, so the tests can tell a
        // slot's position from the order of the cards.
        putInTheLineUp({nullptr, nullptr, giveHero(kFirst)});
    }

    void pick(uint16_t heroId) {
        tap("UI_HeroSelect/" + forceGuide::getName_HeroSelect_Hero(heroId));
        settle();
    }
    void tapReplace(uint16_t heroId) { tap(forceGuide::getName_LineupReplace(heroId)); }
    bool showsCard(uint16_t heroId) { return isShown(forceGuide::getName_Lineup_Hero(heroId)); }
    // Lists the heroes in slot order, leaving out the empty slots, which is not the order of the
    // cards on screen.
    static TemplateIds saved() { return BattleArrays::current().BAHeroIds(cs_ba_type::offensive); }
};

TEST_F(LineUpJourney, AddsReplacesAndRemovesHeroes) {
    open("UI_Lineup");
    tapReplace(kFirst);
    settle();
    EXPECT_FALSE(isShown("LeaveLegion")) << "the only hero cannot leave";
    pick(kDear);
    EXPECT_EQ(saved(), TemplateIds{kDear});
    // The newcomer must take slot 2 itself, not the first free slot.
    EXPECT_NE(BattleArrays::current().BAOffensive().heros[2], 0u) << "it takes the other's place";

    tap("LineupCell1/EmptyPanel");
    pick(kSecond);
    // The second hero goes into a slot before index 2 and so is listed first here, while the card
    // at the front belongs to the other.
    EXPECT_EQ(saved(), (TemplateIds{kSecond, kDear}));
    EXPECT_TRUE(isShown("LineupCell0/" + forceGuide::getName_Lineup_Hero(kDear))) << "the strongest is first";

    tapReplace(kDear);
    tap("LeaveLegion");
    settle();
    EXPECT_EQ(saved(), TemplateIds{kSecond});
    EXPECT_FALSE(showsCard(kDear));
}

TEST_F(LineUpJourney, ARefusedChangeDoesNotRideAlongWithTheNext) {
    open("UI_Lineup");
    // Refuses only the next change, so the one after it goes through.
    server.refuseNext(cs_request_type::change_battleArray, cs_error::COMMON_TIPS_invalid_request);
    tap("LineupCell1/EmptyPanel");
    pick(kSecond);
    EXPECT_FALSE(showsCard(kSecond));
    wait(3);

    tap("LineupCell1/EmptyPanel");
    pick(kDear);
    // The refused hero must be missing here. It would be saved too if the client had kept its
    // change after the refusal.
    EXPECT_EQ(saved(), (TemplateIds{kDear, kFirst}));
}

TEST_F(LineUpJourney, TheChaptersCostFollowsTheLineUp) {
    const auto costOf = [](uint16_t heroId) { return int{g_hero_k.at(heroId).hero_cost}; };
    open("UI_Story_Battle", StoryStageParam(1));
    EXPECT_EQ(textOf("lineUpCost/CostNum"), std::to_string(costOf(kFirst)));
    EXPECT_EQ(textOf("lineUpCost/MaxNum"), std::to_string(BattleArrays::current().GetCurrentMaxCost()));
    tap(forceGuide::getName_MainButton_Button(E_g_function::battle_array));
    waitFor("UI_Lineup");
    settle();
    tap("LineupCell1/EmptyPanel");
    pick(kDear);
    closeWindow();
    // The chapter window was open beneath the line-up all along, so its cost must have been
    // refreshed and not merely read when it opened.
    EXPECT_EQ(textOf("lineUpCost/CostNum"), std::to_string(costOf(kFirst) + costOf(kDear)));
}

TEST_F(LineUpJourney, ACostThatWouldPassTwoHundredAndFiftyFiveIsNotCountedAround) {
    g_hero dear = g_hero_k.at(kDear);
    // A made-up hero with its own id, put in the table before it is given to the player.
    dear.id = dear.unique_id = 15999;
    dear.hero_cost = 250;
    g_hero_k.put(dear);
    giveHero(dear.id);
    open("UI_Lineup");
    // The test has a point only while the limit fits in one byte. A sum held in a byte starts
    // again after 255, so 260 would read as 4 and slip under the limit.
    ASSERT_LE(BattleArrays::current().GetCurrentMaxCost(), 255);
    tap("LineupCell1/EmptyPanel");
    tap("UI_HeroSelect/" + forceGuide::getName_HeroSelect_Hero(15999));
    waitForText("over its cost limit");
    EXPECT_EQ(server.requestCount(cs_request_type::change_battleArray), 0);
}

TEST_F(LineUpJourney, ShowsAnotherPlayersHeroesWithoutButtons) {
    localserver::Player& other = server.player("veteran2");
    const cs_hero hero = other.state.heros.front();
    // The leading 0 is an empty slot, so just one hero is present.
    other.state.bas = {{.type = cs_ba_type::offensive, .heros = {0, hero.guid}}};
    ProfileHooks::showLineUp(other.state.player_info.id);
    settle();
    EXPECT_TRUE(showsCard(hero.id));
    EXPECT_EQ(textOf("HeroNum"), "1/1");
    // One card and eight empty places make up nine cells.
    EXPECT_EQ(findAll("OtherEmptyPne").size(), 8u);
    EXPECT_FALSE(showsText("Replace"));
}

using BeginnersLineUp = Journey;

TEST_F(BeginnersLineUp, LockedSlotsNameTheirLevelAndATooDearHeroIsRefused) {
    cs_player_state& state = server.player().state;
    state.player_info.level = 1;
    // State is set before logging in, as the client takes it from there.
    state.bas = {{.type = cs_ba_type::offensive, .heros = {state.heros[0].guid}}};
    logIn();
    open("UI_Lineup");
    // Two free slots and the one hero make three open at level 1; the fifth cell, index 4, names
    // its level instead.
    EXPECT_EQ(findAll("AddIcon").size(), 2u);
    EXPECT_EQ(textOf("LineupCell4/LockTips"), "Opens at level 6");
    tap("LineupCell4/EmptyPanel");
    settle();
    EXPECT_FALSE(isShown("UI_HeroSelect"));

    cs_ba dear{.type = cs_ba_type::offensive};
    for (const cs_hero& hero : state.heros) {
        // Gathers up to twelve heroes that cost at least 4 each, enough to put the total over the
        // limit: twelve would come to 48 or more.
        if (g_hero_k.at(hero.id).hero_cost >= 4 && dear.heros.size() < 12) dear.heros.push_back(hero.guid);
    }
    // Sent by the server, so the line-up changes without passing the client's own check on cost.
    // The replacement tapped next does have to pass it.
    server.player().push<cs_s_push_type::update_battleArray>(dear);
    settle();
    tapText("Replace");
    tap("UI_HeroSelect/" + forceGuide::getName_HeroSelect_Hero(kFirst));
    waitForText("over its cost limit");
    EXPECT_EQ(server.requestCount(cs_request_type::change_battleArray), 0);
}

}  // namespace
}  // namespace legions
