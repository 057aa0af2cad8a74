/*
 * Tests the windows that list activities and benefits as tabs: which tabs there are, their order,
 * the checked one and the red dots. ActivityHubJourney closes the sample activities, then adds its
 * own table rows and blank pages, while ActivityHubOfEveryEvent keeps the sample content to fill
 * the list beyond its view. Runs are started and ended on the server, and tabs() turns the
 * window's list into names to compare. The flag exchangeLit decides whether one page has something
 * to collect; it outlives a test, so TearDown clears it.
 */
#include <set>

#include "activities/hub/hub_hints.h"
#include "activities/hub/hub_page.h"
#include "activities/hub/hub_records.h"
#include "engine/text/label.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/activities/activities.h"
#include "modes/trace/source_trace_data.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
using testing::ElementsAre;

// The same name and icon serve for every type, because the tests tell the tabs apart by their
// nodes' names, such as tab_fund.
g_activity_type listed(Type type) {
    g_activity_type row{.id = idOf(type), .name = "ui_functionName_mall", .icon = "icon_skill", .need_gm = 1};
    row.isactivity_bonus = 1;
    return row;
}

/// Whether the page of the test's exchange has something to collect.
bool exchangeLit = false;

// Reports the flag as it stands at each check. Setting exchangeLit notifies nobody, so a test has
// to wait for the dot after changing it.
class ExchangeHint final : public HintSystem {
public:
    ExchangeHint() : HintSystem(CheckMode::Anyway) {}

private:
    std::optional<bool> Check() override { return exchangeLit; }
};
const ActivitiesHint::Child<ExchangeHint> exchangeHint(Type::hero_rmb_gift);

class ActivityHubJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        // The sample content's activities began with the server: these tests run their own.
        for (const g_activity_type& row : g_activity_type_k)
            if (row.need_gm != 0) localserver::closeActivity(server.world(), Type{row.id});
        // Added after the loop above, which therefore closes only what the sample content brought.
        // Salary gets no blank page from this fixture, unlike energy and fund.
        for (const Type type : {Type::energy, Type::fund, Type::salary}) g_activity_type_k.put(listed(type));
        for (const Type type : {Type::story_normal_double_activity, Type::hero_rmb_gift, Type::recall_activity})
            g_activity_type_k.put(listed(type));
    }

    void TearDown() override { exchangeLit = false; }

    // An hour outlasts every wait of these tests, so a run ends only when a test closes it. A
    // greater weight puts its tab higher.
    void run(Type type, uint32_t weight) {
        localserver::openActivity(server.world(), type, {.seconds = 3600, .weight = weight});
    }

    /// The types of the tabs shown, top down, with the checked one in brackets.
    std::vector<std::string> tabs(std::string_view window) const {
        std::vector<std::string> shown;
        const Node* list = find(std::string(window) + "/toggleContainer");
        // Without the window there is no list, and the empty result fails the caller's comparison
        // instead of crashing here.
        if (!list) return shown;
        for (Node* tab : list->children()) {
            if (!tab->activeSelf() || !tab->name().starts_with("tab_")) continue;
            // Drops the four characters of "tab_": tab_energy gives "energy", or "[energy]" when
            // it is checked.
            const std::string name = tab->name().substr(4);
            shown.push_back(tab->get<UIToggle>().Checked() ? "[" + name + "]" : name);
        }
        return shown;
    }

    // As members, the pages are constructed before SetUp runs and last for one test.
    const HubPage lucky_{Hub::activity, Type::story_normal_double_activity, "empty"};
    const HubPage exchange_{Hub::activity, Type::hero_rmb_gift, "empty"};
    const HubPage recall_{Hub::activity, Type::recall_activity, "empty"};
    const HubPage energy_{Hub::benefit, Type::energy, "empty"};
    const HubPage fund_{Hub::benefit, Type::fund, "empty"};
};

TEST_F(ActivityHubJourney, ListsTheRunsHeaviestFirstAndFollowsTheirEnds) {
    run(Type::story_normal_double_activity, 10);
    run(Type::hero_rmb_gift, 30);
    run(Type::recall_activity, 20);
    logIn();
    open("UI_Activity", ActivityData());
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("[hero_rmb_gift]", "recall_activity", "story_normal_double_activity"));
    // The bar: energy and ingots with their buttons to add, coins and diamonds without.
    EXPECT_TRUE(isShown("UI_Activity/pve/add"));
    EXPECT_TRUE(isShown("UI_Activity/money"));
    EXPECT_FALSE(isShown("UI_Activity/diamond/add"));
    EXPECT_TRUE(isShown("UI_Activity/diamond_real/add"));

    // Moves the check off the first tab, so that the next step shows whether it stays with its
    // activity when a tab above goes away.
    tap("tab_story_normal_double_activity");
    settle();
    localserver::closeActivity(server.world(), Type::hero_rmb_gift);
    settle();
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("recall_activity", "[story_normal_double_activity]"));

    localserver::closeActivity(server.world(), Type::story_normal_double_activity);
    settle();
    // This time the checked run itself ended, and the check passes to the tab that is left.
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("[recall_activity]"));

    run(Type::hero_rmb_gift, 30);
    settle();
    // A heavier run takes the top place but not the check, so the player's page does not change
    // under them.
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("hero_rmb_gift", "[recall_activity]"));

    localserver::closeActivity(server.world(), Type::hero_rmb_gift);
    localserver::closeActivity(server.world(), Type::recall_activity);
    settle();
    // With its last run over, the window closes by itself.
    EXPECT_FALSE(isShown("UI_Activity"));
}

TEST_F(ActivityHubJourney, ARunAnnouncedBeforeItBeginsGetsNoTabUntilItHas) {
    run(Type::hero_rmb_gift, 30);
    logIn();
    open("UI_Activity", ActivityData());
    const uint32_t now = server.world().now();
    // Sent straight to the client: the run begins when the 60 seconds of start_timer are over,
    // though the announcement arrives now.
    server.player().push<cs_s_push_type::activity_new>({.type = idOf(Type::recall_activity),
                                                        .start_timer = {now, 60, false},
                                                        .end_timer = {now, 3600, false},
                                                        .weight = 20});
    settle();
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("[hero_rmb_gift]")) << "the run has not begun";

    wait(61);
    // The window is opened anew, so this shows the tab on a fresh opening and says nothing of a
    // window left open past the start.
    pressBack();
    open("UI_Activity", ActivityData());
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("[hero_rmb_gift]", "recall_activity"));
}

TEST_F(ActivityHubJourney, OpensAtTheActivityAskedForWhileItRunsAndTheButtonOpensAtTheFirst) {
    run(Type::story_normal_double_activity, 10);
    run(Type::hero_rmb_gift, 30);
    logIn();
    FuncUtil::OpenWindowByActivityType(Type::story_normal_double_activity);
    settle();
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("hero_rmb_gift", "[story_normal_double_activity]"));
    closeWindow();

    // This activity is not running, so the window falls back to the first tab instead of staying
    // shut.
    open("UI_Activity", ActivityData(Type::recall_activity));
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("[hero_rmb_gift]", "story_normal_double_activity"));
    closeWindow();

    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
    waitFor("UI_Activity");
    settle();
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("[hero_rmb_gift]", "story_normal_double_activity"));
}

TEST_F(ActivityHubJourney, APageWithSomethingToCollectLightsTheEventsButton) {
    run(Type::hero_rmb_gift, 30);
    logIn();
    waitFor(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus) + "/HintIcon"));
    exchangeLit = true;
    waitUntil(
        [&] { return isShown(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus) + "/HintIcon"); },
        "the events' dot");

    open("UI_Activity", ActivityData());
    waitFor("tab_hero_rmb_gift/Redot");
    const Rect dot = UiRect::of(*find("tab_hero_rmb_gift/Redot")).worldBounds();
    const Rect list = UiRect::of(*find("tabScroll")).worldBounds();
    // Heights grow upwards here, so yMax is the upper edge: a dot reaching above the list's would
    // be cut off.
    EXPECT_LE(dot.yMax(), list.yMax()) << "the first tab's dot is not cut by the top of the list";
}

TEST_F(ActivityHubJourney, DoesNotStayOpenWithNothingRunning) {
    for (const Type type : {Type::story_normal_double_activity, Type::hero_rmb_gift, Type::recall_activity})
        localserver::closeActivity(server.world(), type);
    logIn();
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus)));
    // Opened directly, as there is no button to tap; the window has to close itself on finding no
    // run.
    open("UI_Activity", ActivityData());
    EXPECT_FALSE(isShown("UI_Activity"));
}

TEST_F(ActivityHubJourney, BenefitsKeepTheirOrderAndALockedTabGivesWayToTheFirstShown) {
    // Level 99 keeps the fund locked for this player, although the window is asked to open at it.
    g_function_unlock_k.put({.id = static_cast<uint8_t>(E_g_function::fund), .unlock_player_level = 99});
    logIn();
    open("UI_Benefit", BenefitData(Type::fund));
    // The benefits with real pages have tabs of their own among those of this test, in the benefits' order.
    std::vector<std::string> shown = tabs("UI_Benefit");
    // Matches the brackets too: an energy tab left unchecked, or a checked salary, would be
    // dropped here and fail the comparison.
    std::erase_if(shown, [](const std::string& tab) { return tab != "[energy]" && tab != "salary"; });
    EXPECT_THAT(shown, ElementsAre("[energy]", "salary"));
    EXPECT_FALSE(isShown("UI_Benefit/tab_fund"));
}

TEST_F(ActivityHubJourney, TheWayToSummonsOpensTheRunningEvents) {
    run(Type::story_normal_double_activity, 10);
    logIn();
    open("UI_SourceTrace", SourceTraceData(E_g_trace_type::resource, idOf(E_g_res_type::permanent_draw_coin)));
    tapText("Events: won while they run");
    waitFor("UI_Activity");
    settle();
    EXPECT_THAT(tabs("UI_Activity"), ElementsAre("[story_normal_double_activity]"));
    // The window that showed the way has to close as it leads on, not stay open with the events.
    EXPECT_FALSE(isShown("UI_SourceTrace"));
}

TEST_F(ActivityHubJourney, TheLoginRewardsTabOffersItsRulesWhileChecked) {
    logIn();
    open("UI_Benefit", BenefitData(Type::login_bonus));
    const Rect name = UiRect::of(*find("tab_login_bonus/Text")).worldBounds();
    const Rect help = UiRect::of(*find("tab_login_bonus/HelpButton")).worldBounds();
    EXPECT_LE(name.xMax(), help.x) << "the tab's name is centred clear of its rules' button";
    const Rect tab = UiRect::of(*find("tab_login_bonus")).worldBounds();
    // Two opposite corners inside the tab put the whole button inside. The 1 taken off keeps the
    // far corner from being tested exactly on the edge.
    EXPECT_TRUE(tab.contains({help.x, help.y}) && tab.contains({help.xMax() - 1, help.yMax() - 1}))
        << "the button stands within the tab, off its edge";
    // An assertion that stops the test, because the dot's bounds are read next and need the node
    // to exist.
    ASSERT_TRUE(isShown("tab_login_bonus/Redot"));
    EXPECT_FALSE(help.overlaps(UiRect::of(*find("tab_login_bonus/Redot")).worldBounds())) << "nor on its red dot";
    tap("tab_login_bonus/HelpButton");
    waitForText("Login Rewards");
    closeWindow();
    tap("tab_energy");
    settle();
    EXPECT_FALSE(isShown("tab_login_bonus/HelpButton")) << "only on the tab that is checked";
    EXPECT_FALSE(isShown("tab_energy/HelpButton")) << "the other tabs have no rules";
}

/// The sample content's events, more than the list shows at once.
class ActivityHubOfEveryEvent : public Journey {};

TEST_F(ActivityHubOfEveryEvent, TheDotOfALitTabBelowTheViewCoversNoLabel) {
    logIn();
    open("UI_Activity", ActivityData());
    settle();
    ASSERT_TRUE(isShown("UI_Activity/BottomReddot")) << "a lit tab below the view";
    const Rect dot = UiRect::of(*find("UI_Activity/BottomReddot")).worldBounds();
    for (Node* label : findAll("UI_Activity/toggleContainer/Text")) {
        const Rect text = UiRect::of(*label).worldBounds();
        // Two rectangles overlap when each begins before the other ends, both across and up.
        // Touching is allowed: a dot that ends at 20 and a text that begins at 20 do not overlap.
        EXPECT_FALSE(dot.x < text.xMax() && text.x < dot.xMax() && dot.y < text.yMax() && text.y < dot.yMax())
            << label->path();
    }
}

TEST_F(ActivityHubOfEveryEvent, ScrolledDownTheTabsTellOfALitTabAboveTheView) {
    logIn();
    open("UI_Activity", ActivityData());
    settle();
    ASSERT_TRUE(isShown("tab_luckyDraw/Redot")) << "the first tab, lit";
    EXPECT_FALSE(isShown("UI_Activity/TopReddot")) << "nothing above the view yet";
    drag("UI_Activity/tabScroll", {0, 300});
    settle();
    // Proves that the drag really took the first tab out of view; otherwise the marker above would
    // have nothing to stand for.
    EXPECT_FALSE(canTap("tab_luckyDraw"));
    EXPECT_TRUE(isShown("UI_Activity/TopReddot"));
}

// "Lucky Draw" stood large, "Top-up Rounds" smaller and "First Top-up Today" smaller still: each name shrank on its
// own.
TEST_F(ActivityHubOfEveryEvent, TheNamesOfTheTabsShareOneSizeThatReads) {
    logIn();
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
    waitFor("UI_Activity");
    settle();
    // A set keeps each size once, so one element at the end means that all the names share it. The
    // sizes are compared exactly, without a tolerance.
    std::set<float> sizes;
    std::vector<std::string> names;
    for (Node* node : findAll("UI_Activity/toggleContainer/Text")) {
        Label& label = node->get<Label>();
        // A label without text shows no name, so its size must not count.
        if (label.text().empty()) continue;
        sizes.insert(label.layout().fontSize);
        names.push_back(label.text());
    }
    // Keeps the test from passing on a nearly empty list. The long name asked for next matters as
    // well, since it is the one that would press for a smaller size.
    EXPECT_GE(names.size(), 8u);
    EXPECT_THAT(names, testing::Contains("First Top-up Today"));
    // Has to stop the test on failure, as the next line reads the first element and an empty set
    // has none.
    ASSERT_EQ(sizes.size(), 1u) << testing::PrintToString(names);
    EXPECT_GE(*sizes.begin(), 16) << "a long name takes two lines rather than a small size";
}

}  // namespace
}  // namespace legions
