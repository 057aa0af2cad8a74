/*
 * Walks a player through the whole war by what he can tap and read: from the town to the
 * campaigns, the map, a field, the formation, the battle and the settlement, with the ranks and
 * the shop beside them. Each test readies the server's world, then logs in and goes on by named
 * nodes and shown words. A refusal is judged by its words and often by the number of requests the
 * server received, which tells a refusal made in the client from one the server gave. A refused,
 * late or lost answer is arranged before the step that asks for it.
 */
#include "base/math/random.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_rect.h"
#include "goods/goods_targets.h"
#include "goods/shops/juezhan_shop_state.h"
#include "simulation/field/battle_field.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/effects/ui_roll_num_column.h"
#include "wars/decisive/decisive_war_steps.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"

namespace legions {
namespace {

using Request = cs_request_type;

// The helpers are legs of one road, each starting where another ends: campaigns, map, field,
// formation, battle. They settle before returning, so the next tap does not meet a window still
// moving.
class DecisiveWarJourney : public Journey {
protected:
    // The client's view of the player's part in the war, as opposed to server.player().state,
    // which the server holds.
    static JuezhanPlayerState& own() { return player().feature<JuezhanPlayerState>(); }

    /// War orders for a few parts.
    void giveOrders() {
        // Ten orders of at most twenty, and none growing back, so a count read later changes only
        // when one is spent. Call it before the login.
        server.player().state.juezhan_energy = {
            .audit_ts = server.world().now(), .audit_val = 10, .max_val = 20, .inc_speed = 0};
    }

    /// The war's button shows its campaigns; the player's own, the first, leads to its map.
    void toTheMap() {
        toTheCampaigns();
        tap("map1");
        waitFor("UI_JueZhan");
        settle();
    }

    // Goes by the button on the world map, so the world map lies under the campaigns afterwards.
    void toTheCampaigns() { openFromTheWorldMap(E_g_function::jueZhan, "UI_JueZhan_WorldMap"); }

    /// After a battle the world map comes back with the war's map open, as the player left it.
    void backOnTheMap() {
        // Leaving a battle loads the world map anew, so its instance is waited for first. If the
        // war's map did not come back by itself, it is reached by the button.
        waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
        settle();
        if (!isShown("UI_JueZhan")) toTheMap();
    }

    void toField(const char* name) {
        tapText(name);
        waitFor("UI_JueZhan_BattleFieldInfo");
        settle();
    }

    // The Azure Host is camp 1. The choice asks for a yes before it is sent, and the window closes
    // when the camp is taken.
    void joinTheAzureHost() {
        tapText("Choose a Camp");
        waitFor("UI_JueZhan_ChooseCamp");
        settle();
        tapText("Join the Azure Host");
        tapText("Yes");
        waitUntilGone("UI_JueZhan_ChooseCamp");
        settle();
    }

    /// Takes part on Long Ford and starts its battle from the formation; gives the battle once its panels are in.
    BattleField& startOnLongFord() {
        // Needs the map open, a camp chosen and orders in hand; otherwise no formation comes and
        // the wait for it fails.
        toField("Long Ford");
        EXPECT_TRUE(showsText("Day "));
        tapText("Take Part");
        formationSteps::waitForFormation(*this);
        // Checked while the formation is still up: the part on field 2 is taken before the battle
        // itself is started.
        EXPECT_EQ(own().battlefieldId(), 2);
        formationSteps::startBattle(*this);
        // The field belongs to the running battle, so a caller reads it while that battle is on.
        BattleField& field = enterTheBattle(*this);
        formationSteps::expectTheFormationDown(*this);
        return field;
    }

    /// The player's camp flies as three banners on the map, each where no battle field covers it.
    void expectTheCampsBannersInTheOpen() {
        // Corners 0 and 2 lie opposite each other, the lowest and the highest, so the pair is
        // enough to compare two upright rectangles.
        const auto bounds = [](Node& node) {
            const std::array<Vec3, 4> corners = UiRect::of(node).worldCorners();
            return std::pair{Vec2(corners[0].x, corners[0].y), Vec2(corners[2].x, corners[2].y)};
        };
        for (const char* banner : {"m_campspriteOne", "m_campspriteTwo", "m_campspriteThree"}) {
            ASSERT_TRUE(isShown(banner)) << banner;
            const auto [low, high] = bounds(*find(banner));
            for (Node* field : find("gridBattleField")->children()) {
                // A field that is not shown covers nothing, wherever it lies.
                if (!field->activeInTree()) continue;
                const auto [fieldLow, fieldHigh] = bounds(*field);
                // Two rectangles are apart when their spans fail to meet on one axis at least.
                // Touching edges count as apart: a banner ending at x = 10 beside a field starting
                // at 10 passes.
                const bool apart =
                    high.x <= fieldLow.x || fieldHigh.x <= low.x || high.y <= fieldLow.y || fieldHigh.y <= low.y;
                EXPECT_TRUE(apart) << banner << " lies under a field";
            }
        }
    }

    // For a test that has just logged in. An answer the server should refuse or make up must be
    // arranged before this, since the ranks are asked for on the way.
    void toTheFieldsRanks() {
        toTheMap();
        toField("Long Ford");
        tapText("Ranks");
        waitFor("UI_JueZhan_Rank");
        settle();
    }
};

// The whole course in one test, each stage resting on the one before: the camp lets him take part,
// the part gives the battle, and the end of his time on the field opens the settlement.
TEST_F(DecisiveWarJourney, AVeteranChoosesACampTakesPartWatchesHisBattleAndCollectsHisMedals) {
    decisiveWarSteps::openTheWar(server);
    giveOrders();
    logIn();
    toTheMap();
    for (const char* field : {"Red Cliffs", "Long Ford", "Iron Pass"}) EXPECT_TRUE(showsText(field)) << field;
    EXPECT_TRUE(isShown("m_OwnInfo")) << "his row is there before he has a camp";
    EXPECT_EQ(textOf("m_OwnInfo/m_playerScore"), "0");

    joinTheAzureHost();
    EXPECT_EQ(own().campId(), 1);
    EXPECT_EQ(textOf("m_OwnInfo/m_playerName"), server.player().state.player_info.name);
    EXPECT_FALSE(isShown("m_JoinCampObj"));
    EXPECT_TRUE(isShown("m_CampFlag"));
    expectTheCampsBannersInTheOpen();

    const BattleField& field = startOnLongFord();
    EXPECT_EQ(textOf("DefPlayerName"), field.info().def_player.name) << "a rival player goes by his own name";
    // A battle played to its end takes far longer than a step of the interface, so patience is
    // raised to 30 * 300 = 9000 for this one wait. The old value is put back at once, or a later
    // failure would take as long to show.
    const int usual = std::exchange(patience, 30 * 300);
    waitFor("leaveReplay");
    patience = usual;
    EXPECT_EQ(server.requestCount(Request::jueZhan_battle_start), 1);
    // The map kept under the battle follows the fields at its refreshes only; with the bots still, a new opening of it
    // sees the same fields.
    decisiveWarSteps::stopTheBots(server);
    tap("leaveReplay");
    backOnTheMap();
    auto campaign = std::make_shared<DecisiveWarOpenParam>();
    // The campaign is found by the id the player's part holds, so the fresh map shows the same one
    // as the map that came back.
    campaign->jueZhan = JueZhanMgrState::current().find(own().jueZhanId());
    expectAsNewlyOpened(*this, "UI_JueZhan", campaign);

    // The rest of the part is fought without him; its settlement is collected once his time on the field is over.
    server.world().advance(own().battleTimer().remain() + 1.0);
    settle();
    ASSERT_TRUE(own().isRwds());
    tapText("Long Ford");
    waitFor("UI_JueZhan_BattleReport");
    wait(2);
    // Read before the tap, so the comparison below spans the collecting and nothing else.
    const uint32_t medals = player().getResourceValue(E_g_res_type::jueZhan_coin);
    tap("m_btn_Get");
    // A part that scored nothing brings no loot to dismiss, and waiting for it would fail. For the
    // same reason the medals need only be no fewer than before.
    if (own().sumScore() > 0) dismissLoot();
    waitUntilGone("UI_JueZhan_BattleReport");
    settle();
    EXPECT_FALSE(own().isRwds());
    EXPECT_FALSE(own().isJoinedBattleField());
    EXPECT_GE(player().getResourceValue(E_g_res_type::jueZhan_coin), medals);

    tapText("Battle Reports");
    waitFor("UI_JueZhan_Report");
    settle();
    EXPECT_TRUE(isShown("m_btn_video"));
}

/// With nobody of the other camp to fight, the rival is the computer's guard, named after that camp.
/// The intro's heralds are the campaign's: a battle of the war marches in without them, whichever clip is drawn.
TEST_F(DecisiveWarJourney, AWarBattleOpensWithoutTheCampaignsHeralds) {
    // Goes as far as the formation and then plays the intro by hand, so the draw behind it can be
    // fixed.
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    logIn();
    toTheMap();
    toField("Long Ford");
    tapText("Take Part");
    formationSteps::waitForFormation(*this);
    // The draw that gives a story battle its parley.
    uint64_t seed = 0;
    while (Random(seed).range(0, 3) != 2) ++seed;
    // The loop has found the first seed whose first draw from range(0, 3) is 2. The shared
    // generator takes it directly before the intro, because any draw in between would use it up.
    Random::shared() = Random(seed);
    bool hasEnded = false;
    bool heraldSpoke = false;
    // Called straight on the formation's hook, without starting the battle; the callback is what
    // tells the wait below that the intro is over.
    FormationHooks::playIntro(*Battle_Embattle::inst(), 0, [&] { hasEnded = true; });
    waitUntil(
        [&] {
            // Looked for at every check and remembered, because words spoken early would be gone
            // again by the end of the intro.
            heraldSpoke |= showsText("Turn back now") || showsText("Rebel Herald");
            return hasEnded;
        },
        "the end of the intro");
    EXPECT_FALSE(heraldSpoke);
}

TEST_F(DecisiveWarJourney, TheComputersGuardIsNamedAfterTheOtherCamp) {
    decisiveWarSteps::openTheWar(server);
    // With every bot in camp 0 nobody stands for the Crimson Host, which leaves the computer to
    // supply the rival.
    for (localserver::Player* bot : server.world().bots()) bot->state.jueZhan_info.camp_id = 0;
    giveOrders();
    logIn();
    toTheMap();
    joinTheAzureHost();
    startOnLongFord();
    EXPECT_EQ(textOf("DefPlayerName"), "Guard of Crimson Host");
}

TEST_F(DecisiveWarJourney, TheLeaderboardsRankEachCampsMembersOnATabOfItsOwn) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    // A score of his own, so that his row has something to show under his own camp's tab.
    server.player().state.jueZhan_info.score = 5;
    logIn();
    toTheMap();
    tapText("Camp Ranks");
    waitFor("UI_Rank");
    settle();
    EXPECT_TRUE(showsText("Azure Host"));
    EXPECT_TRUE(showsText("Crimson Host"));
    EXPECT_FALSE(isShown("m_WorshipPanel"));
    EXPECT_TRUE(isShown("showArea_Azure Host"));
    EXPECT_TRUE(isShown("m_OwnJZScore")) << "his own camp";
    EXPECT_FALSE(isShown("m_OwnRankPanel")) << "a camp ranks by war score, and tells no place of his";
    // The window opens on the player's own camp, so the latest request must name camp 1 before any
    // tab is tapped.
    const auto asked = server.requests<Request::jueZhan_ranks>();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().camp_id, 1);

    tapText("Crimson Host");
    settle();
    // The requests are fetched again after the tap, so that the last is the one the second tab
    // sent.
    EXPECT_EQ(server.requests<Request::jueZhan_ranks>().back().camp_id, 2);
    EXPECT_FALSE(isShown("m_OwnJZScore")) << "not his camp";
    EXPECT_TRUE(showsText("War score"));
}

TEST_F(DecisiveWarJourney, AFieldsRanksShowWhichDayIsOnShow) {
    decisiveWarSteps::openTheWar(server);
    logIn();
    toTheFieldsRanks();
    const std::span<Node* const> tabs = find("toggleList")->children();
    const auto looks = [&](size_t day) { return tabs[day]->get<Image>().sprite()->name(); };
    EXPECT_EQ(looks(0), "button_red") << "the first day shows first";
    EXPECT_EQ(looks(1), "button_dark");
    tapText("Day II");
    // The same tabs are looked at again after the tap: the red has to move, not merely appear on a
    // second tab.
    settle();
    EXPECT_EQ(looks(0), "button_dark");
    EXPECT_EQ(looks(1), "button_red");
}

/// A refused ranking says why, in the words of its code, over the empty tabs, each locked under its own day.
TEST_F(DecisiveWarJourney, AFieldsRanksThatTheServerRefusesAreToldInItsWords) {
    decisiveWarSteps::openTheWar(server);
    logIn();
    // Armed before the walk to the ranks, because the window asks as it opens.
    server.refuseNext(Request::jueZhan_battlefield_ranks, cs_error::function_not_open);
    toTheFieldsRanks();
    waitForText("That is not open yet.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    const std::vector<std::string> days = {"Day I", "Day II", "Day III", "Day IV", "Day V", "Day VI", "Day VII"};
    std::vector<std::string> shown;
    for (Node* tab : find("toggleList")->children()) {
        // The names are gathered in the tabs' own order and compared as a whole, so a missing,
        // doubled or misplaced day fails the test.
        const std::vector<std::string> name = visibleTexts(*tab->findDescendant("m_dayName"));
        shown.insert(shown.end(), name.begin(), name.end());
        EXPECT_FALSE(tab->get<Control>().interactable());
        EXPECT_TRUE(tab->findDescendant("m_lock")->activeSelf());
    }
    EXPECT_EQ(shown, days);
}

/// Before the first battle of the war no day has ranks: every tab is locked, and a camp without ranks on a day that
/// has them shows nobody.
TEST_F(DecisiveWarJourney, AFieldsRanksWithoutADayLockEveryTabAndACampWithoutRanksShowsNobody) {
    decisiveWarSteps::openTheWar(server);
    // The answer below reads this list by reference, so changing it between two openings changes
    // what the server says next. Empty at first, it stands for a war without a day of ranks.
    std::vector<cs_jueZhan_daily_rank> days;
    server.serve<Request::jueZhan_battlefield_ranks>([&days](localserver::Player&, const cs_uint16_double& which) {
        // The second number of the request is the field, which the answer gives back as its id.
        return cs_jueZhan_battlefield_rank{.id = static_cast<uint8_t>(which.value2), .ranks = days};
    });
    logIn();
    toTheFieldsRanks();
    for (Node* tab : find("toggleList")->children()) {
        EXPECT_FALSE(tab->get<Control>().interactable());
        EXPECT_TRUE(tab->findDescendant("m_lock")->activeSelf());
    }
    // The window has to be closed and gone, since the new list reaches it only when it asks again
    // at its next opening.
    closeWindow();
    waitUntilGone("UI_JueZhan_Rank");

    // Day 1 has ranks for camp 1 alone, while camp 2 is left out of the answer altogether.
    days = {{.day = 1,
             .camps_rank = {
                 {.camp_id = 1, .ranks = {{.player_id = {.id = 5, .name = "Lady Wen"}, .score = 40, .rank = 1}}}}}};
    tapText("Ranks");
    waitFor("UI_JueZhan_Rank");
    settle();
    EXPECT_TRUE(showsText("Lady Wen"));
    // One row in the whole window: Lady Wen's for camp 1, and none for camp 2.
    EXPECT_EQ(findAll("m_Player(Clone)").size(), 1u) << "nobody of the camp without ranks";
    EXPECT_FALSE(showsText("Nobody has fought here on this day yet."));
    closeWindow();
    waitUntilGone("UI_JueZhan_Rank");

    // The day is there but neither camp has ranks. That brings the words that nobody has fought,
    // unlike the empty list above, which locked the tabs.
    days = {{.day = 1}};
    tapText("Ranks");
    waitFor("UI_JueZhan_Rank");
    waitForText("Nobody has fought here on this day yet.");
}

TEST_F(DecisiveWarJourney, TheServersCampaignsAreShownAndOnlyThePlayersOwnOpensWhileTheWarIsOn) {
    server.moveTo(localserver::kDecisiveWarSchedule, "close");
    logIn();
    toTheCampaigns();
    EXPECT_EQ(textOf("map1Name"), "The Decisive Battle");
    EXPECT_EQ(textOf("map2Name"), "The Northern Front");
    EXPECT_FALSE(isShown("map3")) << "the server runs two";
    EXPECT_TRUE(isShown("map1Join")) << "his own campaign";
    EXPECT_FALSE(isShown("map2Join"));
    // His own campaign, so it is the closed war that keeps him out and not the choice of campaign.
    tap("map1");
    waitForText("This campaign has not opened.");
    EXPECT_FALSE(isShown("UI_JueZhan"));
    settle();

    server.moveTo(localserver::kDecisiveWarSchedule, "fight");
    settle();
    tap("map2");
    waitForText("This is not the campaign you joined.");
    EXPECT_FALSE(isShown("UI_JueZhan"));
    // Neither the closed campaign nor the wrong one was asked of the server; both were refused in
    // the client.
    EXPECT_EQ(server.requestCount(Request::jueZhan_info), 0);
    settle();
    // The same campaign as was refused at first, let in now that the war is on.
    tap("map1");
    waitFor("UI_JueZhan");
}

TEST_F(DecisiveWarJourney, AWarOfSeveralCampaignsShowsThreeAndLeadsOnlyIntoThePlayersOwn) {
    decisiveWarSteps::openTheWar(server);
    logIn();
    // Four campaigns are listed, one more than the window has places for.
    server.player().push<cs_s_push_type::jueZhan_mgr_update>(
        {.state = cs_jueZhan_state::open, .cur_day = 1, .id_list = {1, 2, 3, 4}});
    settle();
    // Goes to the world map and taps the war's button there by the name the guide gives it, so the
    // campaigns open with the pushed list in place.
    goToTheWorldMap();
    tap(forceGuide::getName_MainButton_Button(E_g_function::jueZhan));
    waitFor("UI_JueZhan_WorldMap");
    settle();
    EXPECT_TRUE(isShown("map3"));
    EXPECT_TRUE(isShown("map1Join")) << "his own campaign";
    EXPECT_FALSE(isShown("map2Join"));
    tap("map2");
    waitForText("This is not the campaign you joined.");
    EXPECT_FALSE(isShown("UI_JueZhan"));
    settle();
    tap("map1");
    waitFor("UI_JueZhan");
}

TEST_F(DecisiveWarJourney, TheTownsTaskAreaCallsToTheOpenWarAndLeadsThroughTheWorldMap) {
    decisiveWarSteps::openTheWar(server);
    giveOrders();
    logIn();
    waitForText("Decisive War");
    tapText("Decisive War");
    waitFor("UI_JueZhan_WorldMap");
    // The call in the town leads over the world map, which has to be there by the time the
    // campaigns open.
    EXPECT_TRUE(static_cast<bool>(WorldMap::inst()));
    tap("map1");
    waitFor("UI_JueZhan");
}

TEST_F(DecisiveWarJourney, TheTaskAreaIsQuietWhileTheWarIsClosed) {
    server.moveTo(localserver::kDecisiveWarSchedule, "close");
    giveOrders();
    logIn();
    // A second for the task area to fill, so the call is not missed merely because it was looked
    // for too early.
    wait(1);
    EXPECT_FALSE(showsText("Decisive War"));
}

TEST_F(DecisiveWarJourney, TheWarsRefusalsAreToldAndSendNothing) {
    // The truce lets the map and the windows open, so each refusal comes from its own button and
    // not from the way there.
    server.moveTo(localserver::kDecisiveWarSchedule, "truce");
    logIn();
    toTheMap();
    tapText("Provoke");
    waitForText("It is a truce");
    settle();
    tapText("Choose a Camp");
    waitFor("UI_JueZhan_ChooseCamp");
    tapText("Join the Azure Host");
    waitForText("It is a truce");
    // The choice was refused in the client: no request to join reached the server.
    EXPECT_EQ(server.requestCount(Request::jueZhan_join), 0);
    // Closes the choice of camp, which would otherwise lie over the field tapped next.
    closeWindow();

    toField("Red Cliffs");
    tapText("Take Part");
    waitForText("It is a truce");
    EXPECT_EQ(server.requestCount(Request::jueZhan_participate), 0);
}

TEST_F(DecisiveWarJourney, AWarThatClosesUnderHisEyesSaysItIsClosed) {
    decisiveWarSteps::openTheWar(server);
    logIn();
    toTheMap();
    // The map stays open through the change, so the words that follow must come from the war's
    // present state and not from its state when the map opened.
    server.moveTo(localserver::kDecisiveWarSchedule, "close");
    settle();
    tapText("Provoke");
    waitForText("The decisive war is closed now.");
    // A closed war must not promise a time of opening.
    EXPECT_FALSE(showsText("It opens in"));
    settle();
    toField("Red Cliffs");
    tapText("Take Part");
    waitForText("The decisive war is closed now.");
    EXPECT_EQ(server.requestCount(Request::jueZhan_participate), 0);
    settle();
    closeWindow();
    // The same words are expected once more below, so the earlier ones must be gone first, or the
    // wait would be met by the old message.
    waitUntil([&] { return !showsText("The decisive war is closed now."); }, "the last word gone");
    tapText("Choose a Camp");
    waitForText("The decisive war is closed now.");
    settle();
    EXPECT_FALSE(isShown("UI_JueZhan_ChooseCamp"));
}

// While the war goes on, a field that has closed refuses a part before it is asked; an open one beside it takes it.
TEST_F(DecisiveWarJourney, AClosedFieldRefusesAPartUnaskedAndAnOpenOneTakesIt) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::stopTheBots(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    // Campaign 1, field 2, which is Long Ford. The war itself stays open, so only the field's
    // state can stop him.
    localserver::fieldOf(server.world(), 1, 2).state = cs_jueZhan_state::close;
    logIn();
    toTheMap();
    toField("Long Ford");
    tapText("Take Part");
    waitForText("No more battles are fought on this field.");
    EXPECT_EQ(server.requestCount(Request::jueZhan_participate), 0);
    settle();
    closeWindow();
    toField("Red Cliffs");
    tapText("Take Part");
    // The request is proof enough that the open field let him through; the formation is not waited
    // for.
    waitUntil([&] { return server.requestCount(Request::jueZhan_participate) == 1; }, "the part asked");
}

TEST_F(DecisiveWarJourney, ARefusedLookAtTheWarSaysItIsClosedAndOpensNoMap) {
    decisiveWarSteps::openTheWar(server);
    // The server's refusal of the look itself. The war was open when he logged in, so the client
    // had reason to ask.
    server.refuseNext(Request::jueZhan_info, cs_error::battle_timeout);
    logIn();
    toTheCampaigns();
    tap("map1");
    waitForText("The decisive war is closed now.");
    EXPECT_FALSE(isShown("UI_JueZhan"));
    // The screen that waits for an answer must come down on a refusal as well, or he could tap
    // nothing more.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

/// A provoke lights the button up with its glow and its spark until he calls it off.
TEST_F(DecisiveWarJourney, AProvokeLightsTheButtonUntilItIsCalledOff) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    logIn();
    toTheMap();
    EXPECT_FALSE(isShown("m_ProvokeAnim"));
    tapText("Provoke");
    tapText("Yes");
    waitFor("m_ProvokeAnim");
    waitFor("obj_Effect");
    EXPECT_TRUE(own().isProvoked());
    // The first yes sends one provoke. The same button and the same yes then call it off.
    EXPECT_EQ(server.requestCount(Request::jueZhan_provoke), 1);

    tapText("Provoke");
    tapText("Yes");
    waitUntilGone("m_ProvokeAnim");
    waitUntilGone("obj_Effect");
    EXPECT_FALSE(own().isProvoked());
}

TEST_F(DecisiveWarJourney, APlayerWithoutCampOrOrdersIsStoppedBeforeTheField) {
    decisiveWarSteps::openTheWar(server);
    logIn();
    toTheMap();
    tapText("Provoke");
    // The provoke and the part are refused in words of their own, both for want of a camp, though
    // the war is open.
    waitForText("Choose a camp before you provoke");
    settle();
    toField("Iron Pass");
    tapText("Take Part");
    waitForText("Choose a camp first");
    EXPECT_EQ(server.requestCount(Request::jueZhan_participate), 0);
}

TEST_F(DecisiveWarJourney, TheFormationGivesAMinuteToStartAndThenLeavesTheField) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    logIn();
    toTheMap();
    toField("Red Cliffs");
    tapText("Take Part");
    formationSteps::waitForFormation(*this);
    EXPECT_TRUE(isShown("m_JueZhanTimerBar"));
    // The number is read from the fourth character on, so a text such as 00:58 gives 58.
    const int shown = std::stoi(textOf("m_JueZhanTimerText").substr(3));
    EXPECT_GT(shown, 50);
    EXPECT_LE(shown, 60);
    wait(30);
    // Thirty seconds have passed and 25 are asked for, which leaves five for slack: from 58 it
    // must have fallen below 33, where 28 is expected.
    EXPECT_LT(std::stoi(textOf("m_JueZhanTimerText").substr(3)), shown - 25) << "it counts down";
    // With the thirty before, 61 seconds have gone by, just past the minute.
    wait(31);
    backOnTheMap();
    EXPECT_FALSE(Battle_Embattle::inst()) << "the minute is over";
    // He was taken off the field by the clock, without a battle being asked for.
    EXPECT_EQ(server.requestCount(Request::jueZhan_battle_start), 0);
}

TEST_F(DecisiveWarJourney, ARefusedStartLeavesTheBattleForTheWarsMap) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    logIn();
    toTheMap();
    toField("Red Cliffs");
    tapText("Take Part");
    formationSteps::waitForFormation(*this);
    // Armed once the formation stands, so that it is the start which meets the refusal.
    server.refuseNext(Request::jueZhan_battle_start, cs_error::COMMON_TIPS_invalid_request);
    formationSteps::startBattle(*this);
    settle();
    // The refusal is told in a dialog that has to be confirmed before the way back to the map is
    // open.
    tapText("OK");
    formationSteps::expectTheBattleLeft(*this);
    backOnTheMap();
}

TEST_F(DecisiveWarJourney, AStartStopsTheMinuteAndALateAnswerStillLeadsIntoTheBattle) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    logIn();
    toTheMap();
    toField("Red Cliffs");
    tapText("Take Part");
    formationSteps::waitForFormation(*this);
    const auto shown = [this] { return std::stoi(textOf("m_JueZhanTimerText").substr(3)); };
    wait(5);
    // What is left of the minute is read first, so that both the delay and the wait can be
    // measured from it.
    const int left = shown();
    // An answer that comes after the minute is over still leads into the battle.
    server.delayNext(Request::jueZhan_battle_start, left + 5);
    formationSteps::startBattle(*this);
    // Falls between the end of the minute and the answer: with 55 seconds left, this waits 57,
    // while the answer comes after 60.
    wait(static_cast<float>(left + 2));
    EXPECT_TRUE(Battle_Embattle::inst()) << "the formation waits for the battle it asked for";
    enterTheBattle(*this);
    formationSteps::expectTheFormationDown(*this);
}

TEST_F(DecisiveWarJourney, ARetreatKeepsThePlayerOutAndTheFieldShowsTheCountdown) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    logIn();
    toTheMap();
    toField("Red Cliffs");
    tapText("Take Part");
    formationSteps::waitForFormation(*this);
    // Backing out of the formation asks first; the yes is what sends the retreat.
    pressBack();
    tapText("Yes");
    backOnTheMap();
    EXPECT_EQ(server.requestCount(Request::jueZhan_retreat), 1);
    // The ban has to be running before he tries the field again, since it is what refuses him
    // there.
    EXPECT_FALSE(own().PunishmentTimer().isTimeout());

    toField("Red Cliffs");
    tapText("Take Part");
    waitForText("you may take part again in");
    // Still the one request from his first part: the second try was stopped in the client.
    EXPECT_EQ(server.requestCount(Request::jueZhan_participate), 1);
}

TEST_F(DecisiveWarJourney, WithoutOrdersThePlayerIsOfferedMore) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    // No value is given for the orders, so he has none of his twenty. He has a camp and the war is
    // open, which leaves the orders as the sole thing in his way.
    server.player().state.juezhan_energy = {.audit_ts = server.world().now(), .max_val = 20};
    logIn();
    toTheMap();
    toField("Long Ford");
    tapText("Take Part");
    waitFor("UI_EnergyBuy");
    EXPECT_EQ(server.requestCount(Request::jueZhan_participate), 0);
}

TEST_F(DecisiveWarJourney, AFieldShowsHisDiamondsAndOrdersAndLeadsToMoreOfEach) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    // A number unlikely to stand elsewhere on the screen, so finding it means his diamonds are
    // shown.
    server.player().state.diamond = 345;
    logIn();
    toTheMap();
    toField("Long Ford");
    EXPECT_TRUE(showsText("345"));
    EXPECT_TRUE(showsText("10"));
    tap("m_btn_JueZhan");
    waitFor("UI_EnergyBuy");
    // Back to the field's window, whose second button is the next to be tapped.
    closeWindow();
    tap("m_btn_diamond");
    waitFor("UI_Pay");
    closeWindow();

    // The field's window stays open over the change, and both buttons must then refuse instead of
    // leading on.
    server.moveTo(localserver::kDecisiveWarSchedule, "close");
    settle();
    tap("m_btn_diamond");
    waitForText("The decisive war is closed now.");
    EXPECT_FALSE(isShown("UI_Pay"));
    settle();
    tap("m_btn_JueZhan");
    waitForText("The decisive war is closed now.");
    EXPECT_FALSE(isShown("UI_EnergyBuy"));
}

TEST_F(DecisiveWarJourney, OnlyTheCampThatLostALineShowsItsBonusAndBothCampsStandLevel) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    // The camps are counted from 0 here, so index 1 is camp 2, the one whose bonus must show.
    localserver::fieldOf(server.world(), 1, 2).camps_info[1].fail_times = 1;
    logIn();
    toTheMap();
    toField("Long Ford");
    EXPECT_FALSE(isShown("m_camp1MoreScore"));
    EXPECT_TRUE(isShown("m_camp2MoreScore"));
    // Measures the panel around the named part and not the part itself, since it is the panels
    // that must stand level.
    const auto panel = [this](std::string_view legions) { return UiRect::of(*find(legions)->parent()).worldBounds(); };
    const Rect one = panel("m_camp1Legions"), other = panel("m_camp2Legions");
    EXPECT_FLOAT_EQ(one.y, other.y);
    EXPECT_FLOAT_EQ(one.height, other.height);
}

// Scores that add up past 32 bits still share the field's bar as they stand, three fifths and two.
TEST_F(DecisiveWarJourney, ScoresPastHalfTheirRangeShareTheBarAsTheyStand) {
    decisiveWarSteps::openTheWar(server);
    // A battle ending meanwhile would change the scores set below and with them the share.
    decisiveWarSteps::stopTheBots(server);
    decisiveWarSteps::joinCamp(server);
    std::vector<cs_jueZhan_battlefield_camp>& camps = localserver::fieldOf(server.world(), 1, 2).camps_info;
    // The sum, 5000000000, is past the 4294967295 that 32 bits hold and would wrap to 705032704.
    // Camp 1's share must be 3 of 5, or 0.6.
    camps[0].score = 3000000000;
    camps[1].score = 2000000000;
    logIn();
    toTheMap();
    toField("Long Ford");
    wait(1);
    // Named together with their window, so that parts of the same name elsewhere are not measured.
    // The full width serves as the whole, which keeps the check free of the screen's size.
    const float whole = UiRect::of(*find("UI_JueZhan_BattleFieldInfo/m_camp1Max")).width();
    EXPECT_NEAR(UiRect::of(*find("UI_JueZhan_BattleFieldInfo/m_camp1Bar")).width(), 0.6f * whole, 0.5f);
}

TEST_F(DecisiveWarJourney, TheMapCountsHisOrdersInFullAndRollsAsOneIsSpent) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    // Two digits in place of the ten given above, so both columns have to be right and in the
    // right order.
    server.player().state.juezhan_energy.audit_val = 12;
    logIn();
    toTheMap();
    // The shown columns, the units last.
    const auto shown = [&] {
        std::string digits;
        // The columns run from the units upwards, and each digit is put in front of those before
        // it: 2 comes first, then 1 before it, giving 12. Empty and hidden columns are passed
        // over.
        for (const Ref<UIRollNum_Num>& column : find("m_RemainTimes")->get<UIRollNum>().numbers())
            if (column && column->node().activeSelf()) digits.insert(digits.begin(), char('0' + column->digit()));
        return digits;
    };
    EXPECT_EQ(shown(), "12");
    toField("Long Ford");
    tapText("Take Part");
    formationSteps::waitForFormation(*this);
    // A retreat does not give the order back, so one part begun and left is enough to bring 12
    // down to 11.
    pressBack();
    tapText("Yes");
    backOnTheMap();
    // Time for the columns to finish rolling, as a digit read midway could be any in between.
    wait(2);
    EXPECT_EQ(shown(), "11");
}

TEST_F(DecisiveWarJourney, ALostAnswerLowersTheWaitingScreen) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    giveOrders();
    logIn();
    toTheMap();
    toField("Long Ford");
    // Loses the answer to the part asked for by this tap; the request itself is sent as usual.
    loseTheAnswer(Request::jueZhan_participate, [&] { tapText("Take Part"); });
}

TEST_F(DecisiveWarJourney, TheWarShopSellsForMedalsAndLaysOutNewGoods) {
    // Medals for buying and diamonds for new goods are set to known sums, so the exact remainder
    // can be checked after each.
    server.player().state.jueZhan_coin = 1000;
    server.player().state.items.clear();
    server.player().state.diamond = 100;
    logIn();
    toTheMap();
    tapText("War Shop");
    waitFor("UI_Store");
    settle();
    const JueZhanShopState& shop = player().feature<JueZhanShopState>();
    ASSERT_FALSE(shop.shopItems().empty());
    // Read before buying, from the first item, which is also the one whose button is tapped next.
    const uint32_t price = shop.shopItems().front()->need_res_num();
    tap(*findAll("BtnBuy").at(0));
    settle();
    tap(forceGuide::getName_ShopItemSale_Buy());
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::jueZhan_coin), 1000 - price);
    EXPECT_TRUE(shop.shopItems().front()->is_buy());

    // The goods are told apart by their guid, since new goods may well be of the same kind and
    // price as the old.
    const uint64_t first = shop.shopItems().front()->guid();
    tap("BtnRefresh");
    waitUntil([&] { return shop.shopItems().front()->guid() != first; }, "the new goods");
    settle();
    // From 100 diamonds to 80: this refresh costs 20.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), 80u) << "the first paid refresh of the day";
    EXPECT_EQ(shop.CurRefTimes(), 1);
}

}  // namespace
}  // namespace legions
