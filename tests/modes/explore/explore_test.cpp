/*
 * Plays explorations through their windows against the local server: choosing a party and its
 * items, setting out, calling back, claiming, remedying and buying more journeys. The server's
 * state is prepared before the login, or changed later and pushed; the test then taps and compares
 * the screen with ExploreState and with the requests the server received. Time passes by wait() or
 * by advancing the server's world, with settle() after it for the messages. What happens on the
 * way may differ between runs, so tests take their expectations from the records or tap a question
 * only when it is shown.
 */
#include <gmock/gmock.h>

#include <optional>
#include <ranges>
#include <set>

#include "battle/battle_targets.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/controls/scroll_view.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/sky_eye_task.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/world.h"
#include "modes/explore/explore_state.h"
#include "modes/explore/windows/hang_up_data.h"
#include "modes/explore/windows/ui_hang_up_main_msgs.h"
#include "player/items/items.h"
#include "player/player_targets.h"
#include "protocol/messages/snapshot.h"
#include "support/engine/missing_texts.h"
#include "support/game/ended_exploration.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/world_map/world_map.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// The id of the item that the picker names Lucky Charm. pickTheCharm goes by the shown name, while
// requests and the items held are checked by this id.
constexpr uint16_t kCharm = 2372;

class ExploreJourney : public Journey {
protected:
    static ExploreState& explore() { return ExploreState::current(); }

    // Goes through the list of queues and the plus of the first one, so queue 1 must be free and
    // an exploration left for today.
    void openTheStart() {
        open("UI_HangUp");
        tap(*waitFor("queue_1").findDescendant("plusObj"));
        waitFor("UI_HangUp_Begain");
        settle();
    }

    /// Taps an item place and, in the picker, each listed item until one is the charm; whether it was offered.
    bool pickTheCharm(size_t place) {
        tap(*findAll("itemBox")[place]);
        waitFor("UI_ItemSelect");
        settle();
        bool offered = false;
        // The cells are counted again on each pass, after the tap before it. The loop ends with
        // the charm as the last item tapped, which is the one that Confirm then takes.
        for (size_t cell = 0; cell < findAll("ItemCell").size() && !offered; ++cell) {
            tap("Scroller/ItemCell#" + std::to_string(cell));
            offered = textOf("itemPne/Name") == "Lucky Charm";
        }
        // Tapped whether or not the charm was found, so the picker is closed in both cases and the
        // next place can be tapped.
        tap("Confirm");
        waitUntilGone("UI_ItemSelect");
        settle();
        return offered;
    }

    /// The lines that a feed shows, in their order.
    std::vector<std::string> feedLines(const std::string& feed) {
        // The order of the cells in the tree need not be that of the lines, so each text is paired
        // with its cell's index and the pairs are sorted.
        std::vector<std::pair<int, std::string>> shown;
        for (const Node* view : findAll(feed + "/msgCell"))
            shown.emplace_back(view->get<UI_HangUp_Main_Msg_Cell>().index, view->findDown<UIText>()->text());
        std::ranges::sort(shown);
        std::vector<std::string> lines;
        for (auto& [index, line] : shown) lines.push_back(std::move(line));
        return lines;
    }

    /// The player keeps only the heroes of the first queue's saved line-up.
    void keepOnlyTheParty() {
        // Works on the server's state, so it has to run before the login. A place that was emptied
        // puts 0 into the set, which matches no hero.
        const cs_explore_save_ba& saved = server.player().state.explore.save_bal.front();
        const std::set<uint64_t> party{saved.hero01_guid, saved.hero02_guid, saved.hero03_guid, saved.hero04_guid,
                                       saved.hero05_guid};
        std::erase_if(server.player().state.heros, [&](const cs_hero& hero) { return !party.contains(hero.guid); });
    }

    /// The hero whose name the last card of the start shows.
    HeroPtr lastShownHero() {
        // Finds the hero by the name on the card and returns the first match. Without one the test
        // is marked as failed but goes on, so callers still have to check for null.
        const std::string name = findAll("HeroName").back()->get<UIText>().text();
        for (const HeroPtr& hero : player().feature<HeroRoster>().heroStates().Values()) {
            if (hero->name() == name) return hero;
        }
        ADD_FAILURE() << "no hero is called " << name;
        return nullptr;
    }

    // Sends the party that the start window offers by itself, on foot and without items. When it
    // returns, queue 1 is under way.
    void setOut() {
        openTheStart();
        tapText("On foot");
        waitUntilGone("UI_HangUp_Begain");
        settle();
    }
};

TEST_F(ExploreJourney, APartysDetailsTellWhenItIsBackFromTheirFirstFrame) {
    logIn();
    setOut();
    tap(*waitFor("queue_1").findDescendant("checkButton"));
    waitFor("UI_HangUp_Info/timeTitle");
    // Looked at as soon as the title appears, with no settle() between, because a text that is
    // filled in a moment later would hide what the first frame showed.
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    EXPECT_THAT(textOf("UI_HangUp_Info/timeTitle"), testing::StartsWith("Back in "));
}

TEST_F(ExploreJourney, APartySetsOutIsCalledBackAndClaimsWhatItWon) {
    logIn();
    setOut();
    ASSERT_NE(explore().queueOf(1), nullptr);
    EXPECT_EQ(explore().CanTime(), 4);
    EXPECT_TRUE(isShown("queue_1/xingjunAni")) << "the party marches";
    EXPECT_FALSE(isShown("queue_2/xingjunAni"));
    tap(*waitFor("queue_1").findDescendant("checkButton"));
    waitFor("UI_HangUp_Info");
    EXPECT_TRUE(isShown("UI_HangUp_Info/hores"));
    const auto lines = [this] { return findAll("UI_HangUp_Info/msgCell").size(); };
    // Counted with the window already open, so the growth below comes from records that arrive
    // while it is being watched.
    const size_t before = lines();
    // A little over half an hour, while the party is still on its way.
    wait(1900);
    EXPECT_GT(lines(), before) << "the records of the way arrive as lines";
    // Read before the call back, so that the difference is its price alone and not what the claim
    // brings.
    const uint32_t diamonds = player().diamond();
    tapText("Call back");
    tapText("Yes");
    waitForText("Called back early.");
    settle();
    EXPECT_FALSE(isShown("UI_HangUp_Info/hores")) << "a party called back marches no more";
    EXPECT_EQ(player().diamond(), diamonds - TableUtil::GetGlobalVarInt(E_g_global_var::explore_return_neeed_res_sum))
        << "the call back is paid";
    tapText("Claim");
    settle();
    // Whether this question comes depends on what the party met, so it is answered only when it is
    // shown.
    if (showsText("Claim all the same?")) tapText("Yes");
    waitUntilGone("UI_HangUp_Info");
    settle();
    EXPECT_EQ(explore().queueOf(1), nullptr);
    EXPECT_EQ(server.requests<cs_request_type::request_explore_get_reward>().size(), 1u);
}

TEST_F(ExploreJourney, EachEventIsSettledByWhatItsStrategyAsksOfTheParty) {
    using Strategy = E_g_explore_event_strategy;
    // The attribute's number as the strategy names it. For prop the values come in pairs of
    // attribute and amount: {kLuck, 1, kLuck, 100'000} asks for 1 and for 100,000, and a single
    // pair that is not met loses the event.
    constexpr uint32_t kLuck = 5;
    logIn();
    const auto& heroes = server.player().state.heros;
    const cs_request_explore order{.queue_type = 1,
                                   .type = 1,
                                   .hero01_guid = heroes.at(0).guid,
                                   .hero02_guid = heroes.at(1).guid,
                                   .hero03_guid = heroes.at(2).guid,
                                   .hero04_guid = heroes.at(3).guid,
                                   .hero05_guid = heroes.at(4).guid,
                                   .map = 1};
    const uint32_t inParty = heroes.at(2).id;
    // A hero whose id nobody in the party has. The search goes by id and not by guid, because the
    // hero strategy names ids, and a second hero with a party member's id would satisfy it. 0
    // remains if there is none, and the ASSERT stops there.
    uint32_t outOfIt = 0;
    for (const auto& hero : heroes) {
        if (std::ranges::none_of(heroes | std::views::take(5), [&](const auto& one) { return one.id == hero.id; }))
            outOfIt = hero.id;
    }
    ASSERT_NE(outOfIt, 0u);
    struct Case {
        const char* what;
        Strategy strategy;
        // Values not given are 0, so {1} stands for a power of 1 and five empty values.
        std::array<uint32_t, 6> values;
        bool won;
    };
    const Case cases[] = {
        {"power within the party's", Strategy::power, {1}, true},
        {"power beyond it", Strategy::power, {1'000'000'000}, false},
        {"luck the party has", Strategy::prop, {kLuck, 1}, true},
        {"luck it lacks", Strategy::prop, {kLuck, 1, kLuck, 100'000}, false},
        {"no attribute named", Strategy::prop, {}, true},
        {"a hero who goes", Strategy::hero, {inParty}, true},
        {"one who stays behind", Strategy::hero, {inParty, outOfIt}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto [v0, v1, v2, v3, v4, v5] = each.values;
        // The guids are gathered first, since erasing rows while walking the same table would pull
        // them from under the loop.
        std::vector<uint32_t> events;
        for (const g_explore_event& row : g_explore_event_k) events.push_back(row.guid);
        for (const uint32_t guid : events) g_explore_event_k.erase(guid);
        // The only event left, open from level 1, so every record of the journey can be judged by
        // this one strategy.
        g_explore_event_k.put({.guid = 1,
                               .type = idOf(E_g_explore_event_type::good),
                               .need_player_level = 1,
                               .strategy = idOf(each.strategy),
                               .strategy_value0 = v0,
                               .strategy_value1 = v1,
                               .strategy_value2 = v2,
                               .strategy_value3 = v3,
                               .strategy_value4 = v4,
                               .strategy_value5 = v5,
                               .weight = 1});
        // Stays unset if no answer comes, so the comparison with true fails for silence as well as
        // for a refusal.
        std::optional<bool> started;
        explore().request_start(order, [&](const Verdict& verdict) { started = verdict.done(); });
        settle();
        ASSERT_EQ(started, true);
        // Four hours see the party home, which the claim at the end of the pass requires.
        server.world().advance(4 * 3600);
        settle();
        const auto queue = explore().queueOf(1);
        ASSERT_NE(queue, nullptr);
        ASSERT_FALSE(queue->RecordList().empty());
        for (const QueueRecord& record : queue->RecordList()) {
            // A big victory counts as won like a plain one, since the strategy decides between
            // winning and losing and not the degree.
            const bool won = record.result == E_g_explore_result_type::victory ||
                             record.result == E_g_explore_result_type::big_victory;
            EXPECT_EQ(won, each.won);
        }
        bool claimed = false;
        // The claim frees queue 1. Without it the next case could not start its own journey.
        explore().request_get_reward([&](const Verdict& verdict, const cs_rewards&) { claimed = verdict.done(); }, 1);
        settle();
        ASSERT_TRUE(claimed);
    }
}

TEST_F(ExploreJourney, AnEndedPartysFailuresAreRemediedAllAtOnce) {
    // Put into the server's state before the login, which then brings the ended party with it.
    endedExploration::withTwoFailures(server.player());
    logIn();
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    open("UI_HangUp_Info", std::make_shared<HangUpQueueData>(1));
    tapText("Remedy");
    waitFor("UI_HangUp_Info_Remedy");
    settle();
    EXPECT_EQ(findAll("line/reward").size(), 2u) << "each line shows what its victory would have brought";
    tapText("Remedy all");
    waitForText("Remedy every failure for 40 diamonds?");
    tapText("Yes");
    waitUntilGone("UI_HangUp_Info_Remedy");
    settle();
    EXPECT_EQ(server.requests<cs_request_type::request_explore_fill_all_reward>().size(), 1u);
    // The two failures cost 40 together: the sum that the question named is the sum that is taken.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds - 40);
    EXPECT_TRUE(explore().queueOf(1)->fill_list().empty());
}

TEST_F(ExploreJourney, AnEndedExplorationOpensOnItsNewestLines) {
    localserver::Player& self = server.player();
    cs_queue queue = endedExploration::firstParty(self);
    // Forty lines are far more than the window shows at once, so there is something to scroll.
    for (uint64_t guid = 1; guid <= 40; ++guid)
        queue.record_list.push_back(endedExploration::line(self, guid, E_g_explore_result_type::victory));
    self.state.explore.queue_list = {queue};
    logIn();
    open("UI_HangUp_Info", std::make_shared<HangUpQueueData>(1));
    // The position runs from 1 at the top to 0 at the bottom, where the newest lines stand.
    EXPECT_LT(waitFor("msgScroll").get<ScrollView>().verticalNormalizedPosition(), 0.01f) << "scrolled to the end";
}

TEST_F(ExploreJourney, FourHeroesCannotSetOut) {
    auto& saved = server.player().state.explore.save_bal;
    ASSERT_FALSE(saved.empty());
    saved.front().hero05_guid = 0;
    // With other heroes at hand the start window would fill the fifth place by itself. Keeping
    // only the party's four leaves it empty.
    keepOnlyTheParty();
    logIn();
    openTheStart();
    tapText("On foot");
    waitForText("An exploration needs five heroes.");
    // The refusal is the client's own: no start was sent for the server to judge.
    EXPECT_TRUE(server.requests<cs_request_type::request_start_explore>().empty());
}

TEST_F(ExploreJourney, TheFifthHeroIsPickedAndThePartySetsOut) {
    auto& saved = server.player().state.explore.save_bal;
    ASSERT_FALSE(saved.empty());
    // Taken before the next line empties the place, because the test has to find this hero again
    // in the picker and in the request.
    const uint64_t fifth = saved.front().hero05_guid;
    saved.front().hero05_guid = 0;
    logIn();
    const HeroPtr hero = player().feature<HeroRoster>().find(fifth);
    ASSERT_NE(hero, nullptr);
    openTheStart();
    // The free place was filled; the strongest other is taken out again, and the fifth picked by hand.
    ASSERT_EQ(findAll("AttrPanel").size(), 5u);
    // The saved heroes keep the front places, so the one who filled the gap is on the last card.
    const HeroPtr filled = lastShownHero();
    ASSERT_NE(filled, nullptr);
    // The replace button opens the picker for that card, and LeaveLegion there takes its hero out
    // without choosing another.
    tap(forceGuide::getName_LineupReplace(filled->hero_id()));
    waitFor("UI_HeroSelect");
    tap("LeaveLegion");
    waitUntilGone("UI_HeroSelect");
    settle();
    // After the removal there is an empty place again, the last one, and it is filled by the
    // test's own choice.
    tap(*findAll("EmptyPanel").back());
    waitFor("UI_HeroSelect");
    tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
    waitUntilGone("UI_HeroSelect");
    settle();
    tapText("On foot");
    waitUntilGone("UI_HangUp_Begain");
    const auto starts = server.requests<cs_request_type::request_start_explore>();
    ASSERT_EQ(starts.size(), 1u);
    // The hero picked by hand goes out in the fifth place, and not the one whom the window had
    // chosen.
    EXPECT_EQ(starts.front().hero05_guid, fifth);
}

TEST_F(ExploreJourney, EachHeroWhoSetsOutCountsAnExplorationTowardsHisSkyEye) {
    const cs_explore_save_ba& saved = server.player().state.explore.save_bal.front();
    const std::vector<uint64_t> party{saved.hero01_guid, saved.hero02_guid, saved.hero03_guid, saved.hero04_guid,
                                      saved.hero05_guid};
    logIn();
    // Read before the party leaves. The count moves with the start already, so nothing is claimed
    // before it is compared again.
    std::vector<uint16_t> before;
    for (const uint64_t guid : party)
        before.push_back(player().feature<HeroRoster>().find(guid)->getSkyEyeTask()->CurrentExploreValue());
    setOut();
    for (size_t place = 0; place < party.size(); ++place)
        EXPECT_EQ(player().feature<HeroRoster>().find(party[place])->getSkyEyeTask()->CurrentExploreValue(),
                  before[place] + 1)
            << place;
}

// A saved party that lost two heroes, one to another exploration and one given up, is made whole again from the
// strongest heroes that may go, and sets out at the first tap.
TEST_F(ExploreJourney, AShortPartyIsFilledUpByTheStrongestWhoMayGoAndSetsOut) {
    localserver::Player& account = server.player();
    cs_explore_save_ba& saved = account.state.explore.save_bal.front();
    const uint64_t busy = saved.hero01_guid;
    saved.hero05_guid = 0;
    // On queue 3, so that queue 1 stays free to start. Its hour-long timer keeps the first hero
    // away for the whole test.
    account.state.explore.queue_list.push_back(
        {.end_timer = account.timer(3600), .hero01_guid = busy, .queue_type = 3, .map = 1});
    // The three saved heroes who can still go. Copied in their order before the login, for
    // comparison with the first three places sent.
    const std::vector<uint64_t> stays{saved.hero02_guid, saved.hero03_guid, saved.hero04_guid};
    logIn();
    openTheStart();
    EXPECT_EQ(findAll("AttrPanel").size(), 5u);
    tapText("On foot");
    waitUntilGone("UI_HangUp_Begain");
    const auto starts = server.requests<cs_request_type::request_start_explore>();
    ASSERT_EQ(starts.size(), 1u);
    const cs_request_explore& start = starts.front();
    const std::vector<uint64_t> sent{start.hero01_guid, start.hero02_guid, start.hero03_guid, start.hero04_guid,
                                     start.hero05_guid};
    // The places of the two missing heroes are closed up: the saved second to fourth move to
    // places 1 to 3, and the newcomers take 4 and 5.
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 3), testing::ElementsAreArray(stays))
        << "the saved heroes keep their places";
    EXPECT_THAT(sent, testing::Not(testing::Contains(busy)));
    EXPECT_THAT(sent, testing::Not(testing::Contains(uint64_t{0})));
    // The two who came are the strongest of the others who may go.
    const HeroRoster& roster = player().feature<HeroRoster>();
    // Starts at the largest value so that the first newcomer always lowers it. Powers of 900 and
    // 700 would leave 700.
    uint32_t weakestCome = UINT32_MAX;
    for (const uint64_t guid : std::span(sent).subspan(3))
        weakestCome = std::min(weakestCome, roster.find(guid)->power());
    for (const HeroPtr& hero : roster.heroStates().Values()) {
        // Those already sent are not left home, and the busy hero could not have come however
        // strong he is.
        const bool sentOrBusy = std::ranges::count(sent, hero->hero_guid()) > 0 || hero->hero_guid() == busy;
        if (sentOrBusy || !hero->isNormal()) continue;
        // A hero who shares his unique_id with one of the party is passed over too, as he is no
        // rival for the free places. Otherwise a strong double of a sent hero would fail the
        // check.
        if (std::ranges::any_of(sent,
                                [&](uint64_t guid) { return roster.find(guid)->unique_id() == hero->unique_id(); }))
            continue;
        // Equal power is allowed, since either of two equals may be chosen.
        EXPECT_LE(hero->power(), weakestCome) << hero->name() << " was left home for a weaker hero";
    }
}

TEST_F(ExploreJourney, APartysCardsShowTheirAttributesAndOneIsTakenOutByItsReplaceButton) {
    logIn();
    openTheStart();
    ASSERT_EQ(findAll("AttrPanel").size(), 5u) << "each chosen hero's card shows its five attributes";
    const auto& saved = server.player().state.explore.save_bal.front();
    const HeroRoster& roster = player().feature<HeroRoster>();
    // The first hero is taken out, not the last, so that the others have to move up for the final
    // check to hold.
    tap(forceGuide::getName_LineupReplace(roster.find(saved.hero01_guid)->hero_id()));
    waitFor("UI_HeroSelect");
    tap("LeaveLegion");
    waitUntilGone("UI_HeroSelect");
    settle();
    // The place stays empty after the removal: filling up happens when the window opens and not
    // after a choice made by hand.
    EXPECT_EQ(findAll("AttrPanel").size(), 4u);
    tapText("On foot");
    waitForText("An exploration needs five heroes.");
    tap(*findAll("EmptyPanel").back());
    waitFor("UI_HeroSelect");
    // Closing the picker without a choice must leave the party as it was, with four heroes and the
    // saved second now in front.
    closeWindow();
    settle();
    EXPECT_EQ(findAll("HeroName").front()->get<UIText>().text(), roster.find(saved.hero02_guid)->name())
        << "the others close up in their order";
}

TEST_F(ExploreJourney, AnEmptyPlaceWithNoHeroToChooseLeadsToTheWaysOfGettingHeroes) {
    // Four heroes, all of them in the party already.
    auto& saved = server.player().state.explore.save_bal;
    ASSERT_FALSE(saved.empty());
    saved.front().hero05_guid = 0;
    // Nobody is left outside the party, so the picker would have no one to offer for the empty
    // place.
    keepOnlyTheParty();
    logIn();
    openTheStart();
    tap(*findAll("EmptyPanel").back());
    waitForText("You have no hero to choose here.");
    tapText("Get Heroes");
    waitFor("UI_SourceTrace");
}

TEST_F(ExploreJourney, WithNoExplorationsLeftAFreeQueueSaysSoInsteadOfOpeningTheStart) {
    // Five journeys are allowed in a day and five are used. Set before the login, so the client
    // knows it when the window opens.
    server.player().state.daily_appointed.explore_time = 5;
    logIn();
    open("UI_HangUp");
    tap(*waitFor("queue_1").findDescendant("plusObj"));
    waitForText("No explorations are left today.");
    settle();
    EXPECT_FALSE(isShown("UI_HangUp_Begain"));
}

TEST_F(ExploreJourney, AClaimThatTheServerFindsEarlySaysSoAndKeepsTheWindow) {
    logIn();
    setOut();
    tap(*waitFor("queue_1").findDescendant("checkButton"));
    waitFor("UI_HangUp_Info");
    tapText("Call back");
    tapText("Yes");
    waitForText("Called back early.");
    settle();
    // Set only now, after the call back has been answered, so that the claim is what gets refused.
    // The client takes the party for home and sends the claim, and the refusal comes from the
    // server.
    server.refuseNext(cs_request_type::request_explore_get_reward, cs_error::explore_not_end);
    tapText("Claim");
    settle();
    if (showsText("Claim all the same?")) tapText("Yes");
    waitForText("The party is not back yet.");
    EXPECT_TRUE(isShown("UI_HangUp_Info"));
    // The queue has to survive the refusal, or the winnings could not be claimed later.
    EXPECT_NE(explore().queueOf(1), nullptr);
}

TEST_F(ExploreJourney, ABuffItemIsPickedByTapsAndGoesWithTheParty) {
    logIn();
    openTheStart();
    // The first item place, which is sent as item01.
    ASSERT_TRUE(pickTheCharm(0));
    tapText("On foot");
    waitUntilGone("UI_HangUp_Begain");
    settle();
    const auto starts = server.requests<cs_request_type::request_start_explore>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.front().item01_id, kCharm);
    ASSERT_NE(explore().queueOf(1), nullptr);
    EXPECT_EQ(explore().queueOf(1)->Items().size(), 1u);
}

TEST_F(ExploreJourney, AnItemIsOfferedNoMoreOftenThanItIsHeldAndThePlayersCountStaysTheServers) {
    // Changed on the server before the login, so the client starts with two charms. The account
    // must already hold some, as the entry is looked up and not added.
    cs_item& held = *std::ranges::find(server.player().state.items, kCharm, &cs_item::id);
    held.count = 2;
    logIn();
    openTheStart();
    EXPECT_TRUE(pickTheCharm(0));
    EXPECT_TRUE(pickTheCharm(1));
    // With two held and two placed, the third picker must not list the charm, although the
    // player's count is still 2.
    EXPECT_FALSE(pickTheCharm(2)) << "both charms are placed";
    // Placing an item reserves it in the window only. The count stays at 2 here and after the
    // window is closed, because nothing has been sent.
    EXPECT_EQ(player().feature<Items>().count(kCharm), 2u);
    closeWindow();
    EXPECT_EQ(player().feature<Items>().count(kCharm), 2u);
}

/// Two charms carried: the one that served is greyed, the other not, in the party's details as in its state.
TEST_F(ExploreJourney, TheSameItemInTwoSlotsIsUsedUpSlotBySlot) {
    std::ranges::find(server.player().state.items, kCharm, &cs_item::id)->count = 2;
    logIn();
    openTheStart();
    ASSERT_TRUE(pickTheCharm(0));
    ASSERT_TRUE(pickTheCharm(1));
    tapText("On foot");
    waitUntilGone("UI_HangUp_Begain");
    settle();
    // A reference to the server's own queue, so the slot marked below is changed there first and
    // the same queue is then pushed to the client.
    cs_queue& served = server.player().state.explore.queue_list.front();
    ASSERT_EQ(served.item02_id, kCharm);
    // Only the first slot is marked as served. Both hold the same id, so a lookup by id alone
    // would mark them together.
    served.item01_state = 1;
    server.player().push<cs_s_push_type::update_explore_info_update>(served);
    settle();
    const auto party = explore().queueOf(1);
    ASSERT_EQ(party->Items().size(), 2u);
    EXPECT_TRUE(party->Items()[0].is_cost());
    EXPECT_FALSE(party->Items()[1].is_cost()) << "the second charm has not served yet";

    tap(*waitFor("queue_1").findDescendant("checkButton"));
    waitFor("UI_HangUp_Info");
    settle();
    // A cell counts as greyed as soon as one graphic below it is grey.
    const auto greyed = [](const Node& cell) {
        return std::ranges::any_of(cell.findAllDown<Graphic>(), [](const Ref<Graphic>& part) { return part->grey(); });
    };
    const Node& places = waitFor("buffItemList");
    // There are three cells for two items, one for each slot whether filled or not.
    ASSERT_EQ(places.childCount(), 3);
    EXPECT_TRUE(greyed(places.child(0)));
    EXPECT_FALSE(greyed(places.child(1))) << "each cell shows its own slot";
}

TEST_F(ExploreJourney, AHeroWhoSetOutMeanwhileOnAnotherQueueKeepsThePartyHome) {
    logIn();
    openTheStart();
    const uint64_t busy = server.player().state.explore.save_bal.front().hero01_guid;
    // The window is already open with this hero in its party when he leaves on queue 3. Had he
    // left earlier, the window would have put someone else in his place.
    const cs_queue elsewhere{.end_timer = server.player().timer(3600), .hero01_guid = busy, .queue_type = 3, .map = 1};
    server.player().state.explore.queue_list.push_back(elsewhere);
    server.player().push<cs_s_push_type::update_explore_info_update>(elsewhere);
    settle();
    tapText("On foot");
    waitForText("A hero of the party is already exploring, or cannot go.");
    EXPECT_TRUE(server.requests<cs_request_type::request_start_explore>().empty());
    // The start window stays open, so the party can still be changed after the refusal.
    EXPECT_TRUE(isShown("UI_HangUp_Begain"));
}

TEST_F(ExploreJourney, ShortOfDiamondsARideAsksBeforeRealDiamondsPayForIt) {
    // No plain diamonds at all, so the whole price of the ride would have to come from the 80 real
    // ones.
    server.player().state.diamond = 0;
    server.player().state.diamond_real = 80;
    logIn();
    openTheStart();
    tapText("On horseback");
    waitForText("You are short of diamonds.");
    // First the refusal: nothing may be sent, and the window has to stay so that the ride can be
    // tried again.
    tapText("No");
    settle();
    EXPECT_TRUE(server.requests<cs_request_type::request_start_explore>().empty());
    EXPECT_TRUE(isShown("UI_HangUp_Begain"));

    tapText("On horseback");
    waitForText("You are short of diamonds.");
    tapText("Yes");
    waitUntilGone("UI_HangUp_Begain");
    EXPECT_EQ(server.requests<cs_request_type::request_start_explore>().size(), 1u);
    // 80 less the ride's 50 leaves 30, taken once although the question was asked twice.
    EXPECT_EQ(player().diamondReal(), 30u) << "the ride's 50 diamonds, paid in real ones";
}

TEST_F(ExploreJourney, AnExplorationIsBoughtForItsPriceUpToTheVipLimit) {
    logIn();
    open("UI_HangUp");
    const uint8_t before = explore().CanTime();
    tap("addGoTime");
    waitForText("Buy one more exploration for 30");
    tapText("Yes");
    settle();
    EXPECT_EQ(explore().CanTime(), before + 1);
    EXPECT_EQ(server.requests<cs_request_type::request_buy_explore_time>().size(), 1u);

    // Puts the day's purchases on the server at the limit of the player's VIP level. The push
    // brings the count to the client, so the next tap is refused without a request.
    localserver::countersToday(server.player()).explore_buy_time = g_vip_k.at(player().vip()).buy_explore_times;
    localserver::pushCounters(server.player());
    settle();
    tap("addGoTime");
    waitForText("You cannot buy any more explorations today.");
    // Unset means that no verdict came, and an empty text that the purchase went through.
    std::optional<std::string> told;
    explore().request_buy_time(
        0, [&](const Verdict& verdict) { told = verdict.done() ? "" : refusalKey(verdict.refusal()); });
    settle();
    EXPECT_EQ(told, "ui_failTips_common_InvalidCnt") << "none, which the day's limit does not stop";
    // Still the one purchase from the beginning: neither the tap at the limit nor the order for
    // none was sent.
    EXPECT_EQ(server.requests<cs_request_type::request_buy_explore_time>().size(), 1u);
}

TEST_F(ExploreJourney, CarriedItemsServeOnTheWayAndAreShownUsedUp) {
    logIn();
    openTheStart();
    // Moves on with each item, so the three names go into the first, second and third place.
    size_t place = 0;
    for (const char* name : {"Bandage", "Field Ration", "Lucky Charm"}) {
        tap(*findAll("itemBox")[place++]);
        waitFor("UI_ItemSelect");
        settle();
        // Stops at the named item, which is then the last one tapped and the one confirmed.
        for (size_t cell = 0; cell < findAll("ItemCell").size(); ++cell) {
            tap("Scroller/ItemCell#" + std::to_string(cell));
            if (textOf("itemPne/Name") == name) break;
        }
        tap("Confirm");
        waitUntilGone("UI_ItemSelect");
        settle();
    }
    tapText("On foot");
    waitUntilGone("UI_HangUp_Begain");
    settle();
    // Five hours are longer than the journey, so the records are complete when they are read.
    server.world().advance(5 * 3600);
    settle();
    const auto party = explore().queueOf(1);
    ASSERT_NE(party, nullptr);
    ASSERT_EQ(party->Items().size(), 3u);
    const auto& records = party->RecordList();
    // What the party met is not fixed, so the expectations are read from its records. A record
    // without an event is a rest, which is why even_ is checked before anything is taken from it.
    const bool lostHealth =
        std::ranges::any_of(records, [](const auto& record) { return record.even_ && record.hp_zj != 0; });
    const bool rested = std::ranges::any_of(records, [](const auto& record) { return !record.even_; });
    const bool lucky = std::ranges::any_of(records, [](const auto& record) {
        return record.even_ && E_g_explore_event_type(record.even_->type) == E_g_explore_event_type::lucky;
    });
    // Looks the item up by its id. The ASSERT on three items has to come first, since the result
    // is used without a check.
    const auto usedUp = [&](uint16_t id) {
        return std::ranges::find(party->Items(), id, &ExploreQueue::ItemData::item_id)->is_cost();
    };
    EXPECT_EQ(usedUp(2371), rested) << "the ration is eaten when the party rests";
    EXPECT_EQ(usedUp(2372), lucky) << "the charm goes with the luck it brought";
    // Tested in one direction only: a loss must have used the bandage, while a journey without one
    // says nothing about it.
    if (lostHealth) {
        EXPECT_TRUE(usedUp(2370)) << "the bandage softens the first loss";
    }
    if (rested) {
        tap(*waitFor("queue_1").findDescendant("checkButton"));
        waitFor("UI_HangUp_Info");
        EXPECT_TRUE(showsText("The party rests and recovers"));
    }
}

TEST_F(ExploreJourney, EveryoneHearsOfTheLuckOfOtherPlayers) {
    logIn();
    // A reference to the client's own list, so it shows later entries without being fetched again.
    const auto& feed = explore().globalranklist();
    ASSERT_FALSE(feed.empty()) << "the server's players were lucky before this one came";
    EXPECT_TRUE(std::ranges::none_of(
        feed, [this](const auto& entry) { return entry.player_name == server.player().state.player_info.name; }));
    // Copies names and events out of the list. The contents are compared and not the length,
    // because a feed at its limit drops one entry for each new one and stays equally long.
    const auto heard = [&feed] {
        std::vector<std::pair<std::string, uint32_t>> entries;
        for (const auto& entry : feed) entries.emplace_back(entry.player_name, entry.event_guid);
        return entries;
    };
    open("UI_HangUp");
    const auto before = heard();
    server.world().advance(4 * 3600);
    settle();
    EXPECT_NE(heard(), before) << "bots come home lucky as time passes";
    // The window was open while the news came in, so its feed must have followed the list.
    EXPECT_EQ(waitFor("allMsgs").get<UI_HangUp_Main_Msgs>().Count(), static_cast<int>(feed.size()));
    EXPECT_LE(feed.size(),
              static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::explore_global_luck_rank_sum)));
}

TEST_F(ExploreJourney, TheFeedTellsOfDifferentStrokesOfLuck) {
    logIn();
    open("UI_HangUp");
    const std::vector<std::string> lines = feedLines("allMsgs");
    ASSERT_GE(lines.size(), 5u);
    std::set<std::string> luck;
    // Cuts off the player's name, so that "Ada met A Shooting Star" and "Bob met A Shooting Star"
    // count as one kind of luck. A line without " met " would make substr throw and fail the test.
    for (const std::string& line : lines) luck.insert(line.substr(line.find(" met ")));
    EXPECT_GE(luck.size(), 3u) << "every line tells of the same luck: " << lines.front();
}

TEST_F(ExploreJourney, AFeedAtItsLengthDropsItsOldestLineForEachNewOne) {
    logIn();
    // A limit of 3 makes the feed overflow after a few pushes. It is set before the window opens.
    g_global_var_k.put({.id = idOf(E_g_global_var::explore_global_luck_rank_sum), .val_int = 3});
    // The bots draw their luck from the lucky events: with none left, no line of theirs comes between these.
    std::vector<g_explore_event> lucky;
    // The lucky rows are copied out before any is changed, so the table is not written to while it
    // is being walked.
    for (const g_explore_event& row : g_explore_event_k) {
        if (E_g_explore_event_type(row.type) == E_g_explore_event_type::lucky) lucky.push_back(row);
    }
    for (g_explore_event& row : lucky) {
        row.type = idOf(E_g_explore_event_type::good);
        g_explore_event_k.put(row);
    }
    open("UI_HangUp");
    const auto luck = [this](const std::string& name) {
        server.player().push<cs_s_push_type::explore_global_luck_rank>({.player_name = name, .event_guid = 5});
        settle();
    };
    // Four pushes for a feed of three: "First" falls out with the fourth, and "Second" becomes the
    // oldest line.
    for (const char* name : {"First", "Second", "Third", "<b>Bold</b>"}) luck(name);
    const std::vector<std::string> lines = feedLines("allMsgs");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], testing::StartsWith("Second met"));
    EXPECT_THAT(lines[1], testing::StartsWith("Third met"));
    // The name's tags are broken up, so that the line shows them as they stand.
    EXPECT_THAT(lines[2], testing::HasSubstr("b>Bold<"));
    EXPECT_THAT(lines[2], testing::Not(testing::HasSubstr("<b>")));
    EXPECT_THAT(lines[2], testing::HasSubstr("met A Shooting Star. Found: <color="));

    tapText("Mine");
    settle();
    // Counted before the push, since the player's own list may already hold lines.
    const size_t mine = feedLines("myMsgs").size();
    server.player().push<cs_s_push_type::explore_history_luck_rank>(
        {.history_rank_list = {{.event_guid = 5}, {.event_guid = 5}}});
    settle();
    EXPECT_EQ(feedLines("myMsgs").size(), mine + 1) << "a history push brings only its newest entry";
}

TEST_F(ExploreJourney, TheWorldMapsDotTellsOfAPartyHomeUntilItsWinningsAreClaimed) {
    logIn();
    setOut();
    closeWindow();
    goToTheWorldMap();
    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::hangup);
    const auto dotShown = [&] { return isShown(button + "/HintIcon"); };
    EXPECT_FALSE(dotShown()) << "the party is on its way";

    tap(button);
    tap(*waitFor("queue_1").findDescendant("checkButton"));
    waitFor("UI_HangUp_Info");
    tapText("Call back");
    tapText("Yes");
    waitForText("Called back early.");
    // Two windows are open, the party's details and the list of queues below them. Both have to go
    // before the world map's button can be seen.
    closeWindow();
    closeWindow();
    // Waited for and not checked at once, because the dot may need a moment after the windows have
    // closed.
    waitUntil(dotShown, "the dot of a party that is home");

    tap(button);
    tap(*waitFor("queue_1").findDescendant("checkButton"));
    waitFor("UI_HangUp_Info");
    tapText("Claim");
    settle();
    // As in the other claims, the question depends on how the journey went.
    if (showsText("Claim all the same?")) tapText("Yes");
    waitUntilGone("UI_HangUp_Info");
    settle();
    closeWindow();
    waitUntil([&] { return !dotShown(); }, "the dot to go");
    EXPECT_EQ(explore().queueOf(1), nullptr);
}

TEST_F(ExploreJourney, APartyBackByItsClockLightsTheDotWithTheNextMessage) {
    logIn();
    goToTheWorldMap();
    // Messages still arriving from the login could light the dot early and spoil the check that it
    // is dark.
    wait(5);  // past the mail of the login
    const std::string dot = forceGuide::getName_MainButton_Button(E_g_function::hangup) + "/HintIcon";
    // A party due home in three seconds, placed both in the server's state and in a push. The wait
    // of five seconds then carries the clock past its end.
    cs_queue party{.end_timer = server.player().timer(3), .queue_type = 1, .current_hp = 100, .map = 1};
    party.hero01_guid = server.player().state.heros.at(0).guid;
    server.player().state.explore.queue_list.push_back(party);
    server.player().push<cs_s_push_type::update_explore_info_update>(party);
    wait(5);
    // Makes sure that the party is home by its clock, so that the dark dot below is due to the
    // missing message and not to a journey still running.
    ASSERT_TRUE(explore().queueOf(1)->IsEnd());
    EXPECT_FALSE(isShown(dot)) << "no message has come since the party came home";

    // News of another player's luck has nothing to do with this party. That it lights the dot
    // shows that the dot is worked out anew when a message arrives, and not when the timer runs
    // out.
    server.player().push<cs_s_push_type::explore_global_luck_rank>({.player_name = "Ada", .event_guid = 5});
    waitUntil([&] { return isShown(dot); }, "the dot of a party that is home");
}

}  // namespace
}  // namespace legions
