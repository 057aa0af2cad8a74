/*
 * Plays through the daily tasks' window with taps on a running client, against a local server that
 * the same test controls. A test shapes the server's player or the tables first, logs in, and then
 * opens the window from the town's button. Counts made before the login arrive with it, while
 * counts made later have to reach the running client. Texts and dots show what the player sees,
 * task() shows the client's model, and the server's request counts tell a claim that was sent from
 * a tap that only led elsewhere.
 */
#include "localserver/features/tasks/routine.h"

#include "battle/runtime/battle_mgr.h"
#include "localserver/features/alliance/alliance.h"
#include "modes/modes_targets.h"
#include "platform/sharing/share_mgr.h"
#include "player/player_targets.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tasks/routine/routine_list_state.h"
#include "town/world_map/world_map.h"

namespace legions {
namespace {

using Type = E_g_routine_type;

class RoutineJourney : public Journey {
protected:
    RoutineJourney() {
        // Cleared before a test logs in, so the client starts without records and a task's count
        // is what the test itself brings about.
        server.player().state.routines.clear();
        // The day's energy regained already, so that only the routine's tasks light the button.
        server.player().state.find_resource.find_record = {
            {.id = 1, .type = static_cast<uint8_t>(E_g_find_resource::energy), .ts = TestServer::kStartTime}};
    }

    void openFromTown() {
        tap(forceGuide::getName_MainButton_Button(E_g_function::activity_routine));
        waitFor("UI_Routine");
        settle();
    }

    // Reads the client's copy, not the server's, so a change shows here only once the client has
    // heard of it. It needs a login first.
    static const RoutineState& task(Type type) {
        return *player().feature<RoutineListState>().routines().at(static_cast<uint8_t>(type));
    }
};

// The lasting activities' window carries the purse of coins and both diamonds; its ingots lead to the store.
TEST_F(RoutineJourney, TheWindowsPurseLeadsToTheStore) {
    logIn();
    openFromTown();
    EXPECT_TRUE(isShown("UI_Routine/money"));
    EXPECT_TRUE(isShown("UI_Routine/diamond"));
    EXPECT_FALSE(isShown("UI_Routine/diamond/add"));
    tap("UI_Routine/diamond_real/add");
    waitFor("UI_Pay");
}

TEST_F(RoutineJourney, ATaskDoneIsClaimedAndItsPointsOpenTheFirstBox) {
    logIn();
    const std::string dot = forceGuide::getName_MainButton_Button(E_g_function::activity_routine) + "/HintIcon";
    EXPECT_FALSE(isShown(dot));
    // Counted on the server after the login, so the dot can light only if the running client
    // learns of it without opening the window.
    localserver::countRoutine(server.player(), Type::battle_story_battle_normal, 3);
    wait(1.5f);
    EXPECT_TRUE(isShown(dot)) << "a task to claim lights the button";
    openFromTown();
    // Finishing a task gives no points by itself: they stay at 0 until its claim, which adds 30.
    EXPECT_EQ(textOf("CurIntegral"), "0");
    EXPECT_FALSE(isShown("GoldLine"));

    // The finished task stands first, and its Claim pays its rewards and its points.
    tap("routine_battle_story_battle_normal/ItemBtn");
    waitFor("UI_Loot");
    EXPECT_TRUE(task(Type::battle_story_battle_normal).isGet());
    dismissLoot();
    EXPECT_EQ(textOf("CurIntegral"), "30");
    EXPECT_TRUE(isShown("GoldLine"));
    // A claimed task goes to the end of the list, past what the window shows of five tasks.
    drag("routine_battle_story_battle_normal", {0, 400});
    EXPECT_EQ(textOf("routine_battle_story_battle_normal/RwdBtnText"), "Claimed");

    // Box 1 needs 20 points: its popup pays once.
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("box_1");
    tap("BoxRwdBtn");
    waitFor("UI_Loot");
    dismissLoot();
    EXPECT_FALSE(isShown("BoxShow"));
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 5000);
    tap("box_1");
    EXPECT_EQ(textOf("BoxRwdBtnText"), "Claimed");
    // The button of a claimed box can still be tapped, but the tap must send nothing: the server
    // has seen one box request, the first.
    tap("BoxRwdBtn");
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::get_routine_box_rwd), 1);
    // The 30 points have paid box 1, which needs 20, and do not reach the next box, so the dot has
    // to go out.
    closeWindow();
    wait(1.5f);
    EXPECT_FALSE(isShown(dot)) << "nothing is left to claim";
}

// A share of the game, by its card's button, is the day's share task done: its Claim then pays.
TEST_F(RoutineJourney, AShareOfTheGameIsClaimedAmongTheDaysTasks) {
    logIn();
    ShareMgr::inst()->ShowBattlePreview({});
    tap("m_Share");
    waitForText("Shared!");
    waitUntilGone("m_ShareBattle");
    openFromTown();
    EXPECT_EQ(textOf("routine_fenxiang/RwdBtnText"), "Claim");
    tap("routine_fenxiang/ItemBtn");
    waitFor("UI_Loot");
    EXPECT_TRUE(task(Type::fenxiang).isGet());
    dismissLoot();
    EXPECT_EQ(textOf("CurIntegral"), "10");
}

TEST_F(RoutineJourney, EachTabsDotFollowsItsPage) {
    // Counted before the login this time, so the tab's dot has to come from the data that the
    // login brings.
    localserver::countRoutine(server.player(), Type::battle_story_battle_normal, 3);
    logIn();
    openFromTown();
    EXPECT_TRUE(isShown("tab_routine/sign"));
    EXPECT_FALSE(isShown("tab_routine/Mask")) << "the page shown is not masked";
    EXPECT_TRUE(isShown("tab_amass_activity/Mask"));
    tap("routine_battle_story_battle_normal/ItemBtn");
    dismissLoot();
    // Claiming the task alone would not clear the tab's dot: its 30 points open box 1, which then
    // waits to be claimed as well.
    tap("box_1");
    tap("BoxRwdBtn");
    dismissLoot();
    wait(1.5f);
    EXPECT_FALSE(isShown("tab_routine/sign")) << "the task and the box it opened are claimed";

    tap("tab_amass_activity");
    settle();
    EXPECT_TRUE(isShown("timestext")) << "the season's page";
    EXPECT_TRUE(isShown("tab_routine/Mask"));
    EXPECT_FALSE(isShown("tab_amass_activity/Mask"));
}

TEST_F(RoutineJourney, AStoryBattleWonByTapsCountsForTheDaysTasks) {
    logIn();
    const auto onTheMap = [this] {
        // Both conditions matter, because the helper also serves the way back from the battle,
        // where the battle's manager must be gone before the map is used.
        waitUntil([] { return WorldMap::inst() && !BattleMgr::inst(); }, "the world map");
        settle();
    };
    tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    onTheMap();
    tap(forceGuide::getName_Story_Stage(3));
    waitFor("UI_Story_Battle");
    tap(forceGuide::getName_Story_Index(1));
    settle();
    tapText("Fight");
    formationSteps::waitForFormation(*this);
    formationSteps::startBattle(*this);
    // The reference belongs to the battle's manager, so it must not be read after the return to
    // the map, by when that manager is gone.
    BattleField& field = BattleMgr::inst()->bf();
    waitUntil([&] { return field.isInitFinished(); }, "the battle");
    waitForPanels(*this, field);
    tap("m_Auto");
    // A whole battle outlasts the usual limit of a wait, so the limit is raised to 9000 for this
    // one and put back after it, which lets later waits give up as early as before.
    const int usual = std::exchange(patience, 30 * 300);
    waitUntil([&] { return field.isDecided(); }, "the end of the battle");
    patience = usual;
    tap("m_CotinueBtn");
    onTheMap();
    // One win of a normal battle counts for two tasks, the one for normal battles and the one for
    // any story battle.
    EXPECT_EQ(task(Type::battle_story_battle_normal).count(), 1u) << "the server pushed the day's tasks";
    EXPECT_EQ(task(Type::battle_story_battle_any).count(), 1u);
}

TEST_F(RoutineJourney, AnUnfinishedTaskLeadsToWhereItIsDone) {
    logIn();
    openFromTown();
    EXPECT_EQ(textOf("routine_buy_energy_pve_time/RwdBtnText"), "Go");
    tap("routine_buy_energy_pve_time/ItemBtn");
    waitFor("UI_EnergyBuy");
    // The same button claims a finished task and leads on from an unfinished one; no request shows
    // that it did the latter.
    EXPECT_EQ(server.requestCount(cs_request_type::get_routine_rwd), 0);
}

// A donation to the alliance is done in its activities: a member goes to that tab, anybody else is told to join one.
TEST_F(RoutineJourney, AnAllianceTaskLeadsToTheAlliancesActivities) {
    // The tables are read when the manager starts, so the rows are put after that and before the
    // login that builds the tasks from them.
    startManager();
    g_routine_type_k.put(
        {.id = idOf(Type::alliance_donate), .code_name = "alliance_donate", .desc = "Donate {0} times"});
    g_routine_k.put(
        {.type = idOf(Type::alliance_donate), .order = 4, .count = 1, .reward_id = 220106, .reward_integral = 10});
    logIn();
    openFromTown();
    tap("routine_alliance_donate/ItemBtn");
    waitForText("Join an alliance first.");
    EXPECT_FALSE(isShown("UI_Alliance"));
    tap("ButtonOK");

    localserver::presideOverAlliance(server.player());
    // Founding the alliance changes the server only. The push tells the client, and it needs the
    // alliance to exist already, since its record is made from it.
    server.player().push<cs_s_push_type::alliance_init>(
        localserver::allianceRecord(server.world(), *localserver::allianceOf(server.player())));
    settle();
    tap("routine_alliance_donate/ItemBtn");
    waitFor("UI_Alliance");
    settle();
    EXPECT_TRUE(showsText("Boss Loot")) << "the activities' tiles";
    EXPECT_FALSE(showsText("Daily upkeep")) << "not the information";
}

TEST_F(RoutineJourney, EnergyBoughtFromItsGoCanBeClaimed) {
    server.player().state.diamond = 500;
    logIn();
    openFromTown();
    tap("routine_buy_energy_pve_time/ItemBtn");
    waitFor("UI_EnergyBuy");
    tap("BtnBuyAndUse");
    waitFor("UI_Loot");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_EnergyBuy")) << "it closes once it has sold";
    // The one purchase meets the task's need, so the open window turns the button from Go to Claim
    // without being reopened.
    EXPECT_EQ(textOf("routine_buy_energy_pve_time/RwdBtnText"), "Claim");
    tap("routine_buy_energy_pve_time/ItemBtn");
    waitFor("UI_Loot");
    dismissLoot();
    EXPECT_EQ(textOf("CurIntegral"), "20");
}

TEST_F(RoutineJourney, AtMidnightTheOpenPageStartsOver) {
    constexpr uint32_t kMidnight = TestServer::kStartTime + 12 * 3600;
    // The clock is set 20 seconds before midnight and before the login, so the claim falls on the
    // old day and the new one begins soon after, with the window still open.
    server.world().setTime(kMidnight - 20);
    logIn();
    localserver::countRoutine(server.player(), Type::buy_energy_pve_time, 1);
    openFromTown();
    tap("routine_buy_energy_pve_time/ItemBtn");
    waitFor("UI_Loot");
    dismissLoot();
    EXPECT_EQ(textOf("CurIntegral"), "20");
    // A claimed task goes to the end of the list, past what the window shows of five tasks.
    drag("routine_buy_energy_pve_time", {0, 400});
    EXPECT_EQ(textOf("routine_buy_energy_pve_time/RwdBtnText"), "Claimed");

    // Waits by the client's own clock, and a second past midnight, so that the turn of the day has
    // been noticed before the page is read.
    waitUntil([] { return PlayerState::current().curServerTS() > kMidnight + 1; }, "the new day");
    settle();
    EXPECT_EQ(textOf("CurIntegral"), "0");
    EXPECT_EQ(textOf("routine_buy_energy_pve_time/RwdBtnText"), "Go");
    EXPECT_FALSE(isShown("GoldLine"));
}

TEST_F(RoutineJourney, ALockedTaskShowsWhenItOpens) {
    startManager();
    // Level 250 is out of the player's reach, so the world map is locked, and with it the story
    // task that is done there.
    g_function_unlock_k.put({.id = idOf(E_g_function::worldMap), .unlock_player_level = 250});
    logIn();
    openFromTown();
    EXPECT_FALSE(isShown("routine_battle_story_battle_normal/GetPanel"));
    EXPECT_TRUE(isShown("routine_battle_story_battle_normal/NeedPlayerLvl"));
    EXPECT_FALSE(textOf("routine_battle_story_battle_normal/NeedPlayerLvl").empty());
}

TEST_F(RoutineJourney, AFailedClaimLowersTheWaitingScreen) {
    logIn();
    localserver::countRoutine(server.player(), Type::buy_energy_pve_time, 1);
    openFromTown();
    // Set just before the tap, as it refuses the next request of this kind. The task must stay
    // unclaimed and its button must still say Claim, so that the player can try again.
    server.refuseNext(cs_request_type::get_routine_rwd, cs_error::COMMON_TIPS_invalid_request);
    tap("routine_buy_energy_pve_time/ItemBtn");
    settle();
    EXPECT_FALSE(isShown("UI_Loot"));
    EXPECT_FALSE(task(Type::buy_energy_pve_time).isGet());
    EXPECT_EQ(textOf("routine_buy_energy_pve_time/RwdBtnText"), "Claim");
}

}  // namespace
}  // namespace legions
