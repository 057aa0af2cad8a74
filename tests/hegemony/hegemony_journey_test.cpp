/*
 * Plays the hegemony war through its windows against a local server and checks both what is shown
 * and which requests reached the server. A test first shapes the server's world, then logs in,
 * opens the war from the world map and taps its way on. What is set before the login reaches the
 * client with it; a later edit of the server's records has to be announced with tellCell, tellCity
 * or a push before the client can show it. Most checks follow a settle() or a wait for a text,
 * window or condition, because answers, covers and effects take frames to arrive.
 */
#include "battle/runtime/battle_mgr.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "hegemony/hegemony_steps.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/ui_hegemony_camp_loading.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/identity/player_info.h"
#include "simulation/field/battle_field.h"
#include "support/base/expected_error.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "support/game/short_battles.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CellStatus = E_g_hegemony_city_cell_status;

// Holds the steps that the tests share. They build on one another: into() needs the map open, and
// toAShuCell() goes through into().
class HegemonyJourney : public Journey {
protected:
    /// The bots stand still, so that nothing of theirs comes between the taps.
    HegemonyJourney() {
        localserver::warOf(server.world()).botsAct = false;
        // Without this the first opening of the map or of a city would start its guide in the
        // middle of a test. The test of the guides clears the two flags again for itself.
        haveSeenTheGuides();
    }

    // This is the war as the client knows it; server.world() holds the server's side. Comparing
    // the two shows whether a change has come across.
    static HegemonyState& state() { return player().feature<HegemonyState>(); }
    // The instance is dereferenced without a check, so it has to exist before a test asks for the
    // cover.
    static UI_Hegemony_CampLoading& cover() { return *UI_Hegemony_CampLoading::Inst; }

    /// Into a city from the map.
    void into(const char* city) {
        // The tap raises the cover, and the city is entered only after the cover has grown, so the
        // window has to be waited for. The map must be in front, as its text is what gets tapped.
        tapText(city);
        waitFor("UI_Hegemony_Block");
        settle();
    }
    void intoXuchang() { into("Xuchang"); }

    /// A cell of Shu's in Hanzhong, out of its protection and as strong as a cell gets, so that one blow does not take
    /// it, and its window.
    uint8_t toAShuCell() {
        // Takes the first garrisoned cell that is not the guard's, prepares it on the server,
        // opens its window and returns its id for comparison with later requests.
        into("Hanzhong");
        for (localserver::HegemonyCell& cell : localserver::cityOf(server.world(), kHanzhong).cells) {
            // A free cell would open the window for stationing a team, and the guard's cell
            // follows rules of its own, so neither will do.
            if (cell.record.status != idOf(CellStatus::garrison) || localserver::isBoss(kHanzhong, cell.record.cell_id))
                continue;
            cell.record.is_protect = false;
            cell.record.durability =
                static_cast<uint8_t>(localserver::hegemonyGlobal(E_g_global_var::hegemony_level_max));
            // The client learns of both edits only here, so this has to come before the tap that
            // acts on them.
            localserver::tellCell(server.world(), kHanzhong, cell.record.cell_id);
            settle();
            tap("Cell_" + std::to_string(cell.record.cell_id));
            waitFor("UI_Hegemony_Block_Point_Enemy");
            settle();
            return cell.record.cell_id;
        }
        // ADD_FAILURE lets the function return a value, which an ASSERT could not do here. The
        // test goes on after it, with 0, which is no cell's id.
        ADD_FAILURE() << "no cell of Shu in Hanzhong";
        return 0;
    }
};

// Follows a newcomer from the choice of a side to a repaired cell. No joinWei() comes before the
// login, so the war opens on the choice and not on the map.
TEST_F(HegemonyJourney, AVeteranJoinsASideDrawsHisWageGarrisonsACellAndRepairsIt) {
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    tap("BlockImg");
    settle();
    tapText("Join");
    waitFor("UI_Hegemony_Main");
    settle();
    EXPECT_EQ(state().JoinFactionId(), kWei);
    EXPECT_FALSE(isShown("UI_Hegemony_SelectFaction"));

    tapText("Wage");
    dismissLoot();
    EXPECT_GT(state().Cereal(), 0u);
    // The bar may lag behind the state, so the text is polled until it agrees. A count that is not
    // found yet reads as not ready instead of ending the test.
    waitUntil(
        [this] {
            const Node* count = find("UI_Hegemony_Main/m_Resources/hegemony_cereal/m_count");
            return count && count->get<UIText>().text() == std::to_string(state().Cereal());
        },
        "the bar to count the wage's grain");
    EXPECT_FALSE(isShown("BtnGetWage"));

    // The first team takes two heroes of the line-up, as the base camp would save them.
    state().Teams().Item(1)->UpdateBA({cs_ba_type::offensive, firstTwoHeroes(server)}, {});
    // The line-up must be saved before the team is sent out, since a team without heroes cannot be
    // stationed.
    settle();

    intoXuchang();
    // The free cell is looked up in the server's world, so the test does not depend on how the
    // season has dealt out the cells.
    const uint8_t free = freeCellOf(server, kXuchang);
    tap("Cell_" + std::to_string(free));
    waitFor("UI_Hegemony_Station");
    settle();
    tapText("Garrison");
    waitUntilGone("UI_Hegemony_Station");
    settle();
    // The pointer is kept through the repair below, so the later checks also show that the client
    // updates this same cell object.
    const HegemonyCityCellPtr cell = state().City(kXuchang)->Cell(free);
    EXPECT_EQ(cell->Status(), CellStatus::garrison);
    EXPECT_EQ(cell->Player().id, player().playerId());

    tap("Cell_" + std::to_string(free));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    // The number is copied before the repair. Reading the cell afterwards gives the new value, and
    // the two must differ by exactly 1.
    const uint8_t before = cell->Def();
    tapText("Repair");
    dismissLoot();
    EXPECT_EQ(cell->Def(), before + 1);
    // The first close takes away the cell's window and the second the city's, which uncovers the
    // map.
    closeWindow();
    closeWindow();
    EXPECT_TRUE(isShown("UI_Hegemony_Main"));
    closeWindow();
    // Closing the city must not leave the war. Only closing the map sends this request, so there
    // is exactly one.
    EXPECT_EQ(server.requests<cs_request_type::hegemony_exit>().size(), 1u);
}

// Hears both guides through to their end, then opens the same windows again and expects no guide.
TEST_F(HegemonyJourney, TheFirstVisitsOfTheMapAndOfACityOnTheDeviceRunTheirGuidesOnce) {
    joinWei(server);
    // The fixture has marked the guides as seen, so the two flags are cleared after it and before
    // the windows open.
    SettingUtil::SetBool("hegemony_map_ui_opened", false);
    SettingUtil::SetBool("hegemony_block_ui_opened", false);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    // The flag is set by the time the map is open, before a line of the guide has been heard.
    EXPECT_TRUE(SettingUtil::GetBool("hegemony_map_ui_opened"));
    guideSteps::listen(*this, "This is the map of the war.");
    guideSteps::listen(*this, "Put heroes into your teams");
    guideSteps::listen(*this, "Attacks cost marching orders.");
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());

    tapText("Xuchang");
    // The guide does not start with the window but once the cover has gone, so its start is waited
    // for and the cover checked after it.
    waitUntil([] { return UIWindowMgr::inst()->isForceGuiding(); }, "the city's guide");
    EXPECT_TRUE(isShown("UI_Hegemony_Block"));
    EXPECT_FALSE(cover().isUp()) << "the guide waits for the cover to go";
    guideSteps::listen(*this, "each marker is a cell");
    guideSteps::listen(*this, "Tap a free cell to station");
    guideSteps::listen(*this, "Tap another side's cell");
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());

    closeWindow();
    intoXuchang();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding()) << "the city's guide is the device's, shown once";
    // The city and then the map are closed, so that the map is opened afresh and gets its chance
    // to start the guide again.
    closeWindow();
    closeWindow();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

TEST_F(HegemonyJourney, AFreeCellWithoutATeamToSendTellsWhy) {
    joinWei(server);
    // Both the saved line-ups and the brief of the first team are emptied, so that neither can
    // supply a team with heroes.
    server.player().state.hegemony_bas.clear();
    localserver::teamOf(server.player(), 1).brief = {};
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    tap("Cell_" + std::to_string(freeCellOf(server, kXuchang)));
    waitForText("no team to send");
    EXPECT_FALSE(isShown("UI_Hegemony_Station"));
}

// Follows one journey in order: the cover grows, the enter is sent, the window opens, the cover
// goes.
TEST_F(HegemonyJourney, TheCoverGrowsBeforeACityIsEnteredAndGoesOnceItsWindowIsOpen) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Xuchang");
    ASSERT_TRUE(cover().isUp());
    EXPECT_TRUE(isShown("UI_Hegemony_CampLoading/Mask"));
    // The tiles interlock: the tile of row 3 and column 2 is not shifted, that of row 2 is by half a tile.
    EXPECT_EQ(UiRect::of(waitFor("UI_Hegemony_CampLoading/Loading/19")).anchoredPosition(), Vec2(240, -310.5f));
    // A tile takes 120 across and 103.5 down. Column 2 and row 3 give 2 * 120 = 240 and -3 * 103.5
    // = -310.5; row 2 adds half a tile, 240 + 60 = 300, at -2 * 103.5 = -207.
    EXPECT_EQ(UiRect::of(waitFor("UI_Hegemony_CampLoading/Loading/18")).anchoredPosition(), Vec2(300, -207));
    wait(2.5f);
    // After 2.5 seconds the cover is still growing, so a request by now would mean that the enter
    // did not wait for it.
    EXPECT_TRUE(server.requests<cs_request_type::hegemony_city_enter>().empty())
        << "the city is entered once the slowest tile has grown";
    waitFor("UI_Hegemony_Block");
    ASSERT_EQ(server.requests<cs_request_type::hegemony_city_enter>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().front().value, kXuchang);
    // The window opens while the cover is still up, so its going is waited for separately.
    waitUntil([] { return !cover().isUp(); }, "the cover to go");
    EXPECT_FALSE(isShown("UI_Hegemony_CampLoading/Loading"));
}

// The same brief stands on the map and in the city. On the map a tap travels to the team's city;
// inside the city it must do nothing.
TEST_F(HegemonyJourney, ATeamsBriefOnTheMapLeadsIntoItsCityAndInTheCityNowhere) {
    joinWei(server);
    garrisonTeamOne(server, kXuchang);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    EXPECT_TRUE(isShown("TeamBrief_1"));
    EXPECT_FALSE(isShown("TeamBrief_2")) << "a team without heroes cannot set out";
    waitForText("Stationed in Xuchang");
    EXPECT_TRUE(isShown("TeamBrief_1/Info/TimerPne"));
    EXPECT_FALSE(isShown("BtnLog"));
    tap("TeamBrief_1");
    waitFor("UI_Hegemony_Block");
    settle();
    // No city's name was tapped, so the id can only have come from where the team is stationed.
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().front().value, kXuchang);
    EXPECT_FALSE(isShown("BtnRank"));

    // The cover of the first journey must be gone, or the check after the next tap could not tell
    // it from a new one.
    waitUntil([] { return !cover().isUp(); }, "the cover to go");
    // The path names the window because the map's brief bears the same name.
    tap("UI_Hegemony_Block/TeamBrief_1");
    settle();
    EXPECT_FALSE(cover().isUp());
    // The count is still 1 from the journey that led here, so the tap sent nothing.
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().size(), 1u);
}

// Starts without a single hero in the teams, which hides the whole panel of briefs and not just
// one of them.
TEST_F(HegemonyJourney, ATeamWithoutHeroesHasNoBriefUntilAHeroJoinsIt) {
    joinWei(server);
    server.player().state.hegemony_bas.clear();
    localserver::teamOf(server.player(), 1).brief = {};
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    EXPECT_FALSE(isShown("TeamBG"));
    // The map stays open through this change, so the panel has to appear by following the team's
    // state.
    state().Teams().Item(1)->UpdateBA({cs_ba_type::offensive, firstTwoHeroes(server)}, {});
    settle();
    EXPECT_TRUE(isShown("TeamBG"));
    EXPECT_TRUE(isShown("TeamBrief_1"));
    waitForText("In camp");
}

// Covers two ways an enter can fail: the server answers with an error, or the answer never comes
// and the connection is renewed.
TEST_F(HegemonyJourney, ARefusedOrLostCityEnterLowersTheCoverAndTellsWhy) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    // The refusal applies to the next request of its kind, so it is set before the tap.
    server.refuseNext(cs_request_type::hegemony_city_enter, cs_error::hegemony_season_not_open);
    tapText("Xuchang");
    waitForText("No season of the war is open");
    waitUntil([] { return !cover().isUp(); }, "the cover to go");
    // A waiting dialog left behind would keep the player from trying again.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));

    server.dropNext(cs_request_type::hegemony_city_enter);
    tapText("Xuchang");
    // The refused enter was the first, so a count of 2 means that the dropped one has been sent.
    // Reconnecting earlier would find no answer outstanding.
    waitUntil([this] { return server.requests<cs_request_type::hegemony_city_enter>().size() == 2; }, "the enter");
    reconnect();
    EXPECT_FALSE(cover().isUp()) << "an answer lost with the connection takes the cover down";
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));
}

// The player has already closed the city when the refusal arrives, so it is swallowed, unlike the
// refusal of an enter.
TEST_F(HegemonyJourney, ClosingACityLeavesItAndARefusedLeaveShowsNothing) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    server.refuseNext(cs_request_type::hegemony_city_exit, cs_error::hegemony_season_not_open);
    closeWindow();
    settle();
    ASSERT_EQ(server.requests<cs_request_type::hegemony_city_exit>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_exit>().front().value, kXuchang);
    EXPECT_FALSE(showsText("No season of the war is open"));
    EXPECT_TRUE(isShown("UI_Hegemony_Main"));
}

// The enter succeeds on the server although the client no longer waits for it. The client has to
// send an exit, or the server would go on counting the player as inside.
TEST_F(HegemonyJourney, AnEnterAnsweredOnceTheCoverHasGoneLeavesTheCityAgain) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    server.delayNext(cs_request_type::hegemony_city_enter, 2);
    tapText("Xuchang");
    waitUntil([this] { return server.requests<cs_request_type::hegemony_city_enter>().size() == 1; }, "the enter");
    // The answer is held back by 2, so the cover is lowered while the request is still under way,
    // and the wait of 3 outlasts the delay.
    cover().Lower();
    wait(3);
    settle();
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));
    EXPECT_TRUE(isShown("UI_Hegemony_Main"));
    ASSERT_EQ(server.requests<cs_request_type::hegemony_city_exit>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_exit>().front().value, kXuchang);
}

// Here the journey is broken off before the enter is sent, so unlike a late answer it needs no
// exit.
TEST_F(HegemonyJourney, AnUncoverOrTheInterfacesResetWhileTheCoverGrowsDropsTheJourney) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Xuchang");
    // One second is well within the cover's growth, during which nothing has been sent yet.
    wait(1);
    cover().Hide(0);
    waitUntil([] { return !cover().isUp(); }, "the cover to go");
    settle();
    EXPECT_TRUE(server.requests<cs_request_type::hegemony_city_enter>().empty()) << "an uncover ends the journey";

    tapText("Xuchang");
    wait(1);
    UIWindowMgr::Reset();
    EXPECT_FALSE(cover().isUp()) << "the reset takes the cover away at once";
    // Gives a journey that had survived the reset the time to send its enter after all.
    wait(3);
    settle();
    EXPECT_TRUE(server.requests<cs_request_type::hegemony_city_enter>().empty());
}

TEST_F(HegemonyJourney, TheSeasonsEndClosesTheWarsWindows) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    // The schedule moves on under the open windows. Both the city and the map beneath it must
    // close with no tap from the player.
    server.moveTo(localserver::kHegemonySchedule, "over");
    settle();
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));
    EXPECT_FALSE(isShown("UI_Hegemony_Main"));
}

TEST_F(HegemonyJourney, AChosenSideWipedOutGivesWayToTheFirstLivingOneOrToNoChoice) {
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    tap("BlockImg");
    settle();
    EXPECT_TRUE(isShown("SelectPanel"));
    // A side counts as wiped out once enemy_faction names its destroyer. Settling after each push
    // lets the choice move on before the next side falls.
    const auto wipeOut = [&](uint8_t faction, uint8_t by) {
        server.player().push<cs_s_push_type::hegemony_faction_update>({.id = faction, .enemy_faction = by});
        settle();
    };
    // Side 1 falls and then side 2, both to side 3, so the choice has to end on side 3, shown as
    // Wu. When that falls too, there is nowhere left to go.
    wipeOut(1, 3);
    wipeOut(2, 3);
    EXPECT_TRUE(isShown("SelectPanel"));
    EXPECT_TRUE(isShown("DeathIcon"));
    waitForText("Wu");
    wipeOut(3, 1);
    EXPECT_FALSE(isShown("SelectPanel")) << "with every side wiped out nothing stays chosen";
    closeWindow();
    EXPECT_EQ(server.requests<cs_request_type::hegemony_exit>().size(), 1u) << "leaving without a side leaves the war";
}

// Follows the attack from the cell's window to its outcome, then to the city's list of battles and
// into the replay.
TEST_F(HegemonyJourney, AQuickAttackOnABorderCellShowsItsOutcome) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    toAShuCell();
    tapText("Quick attack");
    waitFor("UI_Hegemony_FastBattleResult");
    settle();
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_attack_quick>().size(), 1u);
    EXPECT_EQ(state().City(kHanzhong)->MineReports().size(), 1u);
    const std::string outcome = find("ResultText")->get<UIText>().text();
    // The test does not fix who wins. It accepts either outcome and then ties the panel of rewards
    // to the one that is shown.
    EXPECT_TRUE(outcome == "ui_hegemony_fastResult_win" || outcome == "ui_hegemony_fastResult_lose") << outcome;
    EXPECT_EQ(isShown("RewardPanel"), outcome == "ui_hegemony_fastResult_win") << "only a victory wins anything";
    EXPECT_EQ(find("OffPlayer/PlayerNameText")->get<UIText>().text(), player().playerInfo().raw().name);
    EXPECT_FALSE(find("DefPlayer/PlayerNameText")->get<UIText>().text().empty());

    // The city's battles hold it, to share and to watch again.
    closeWindow();
    // The outcome's window is closed first and the cell's second, which brings back the city with
    // its button for the battles.
    closeWindow();
    tapText("Battles");
    waitFor("UI_Hegemony_Logs");
    settle();
    // The id is kept now and compared with the id that watching asks the server for. Zero would
    // mean that there is no replay to watch.
    const uint64_t replay = state().City(kHanzhong)->MineReports().front()->ReplayId();
    ASSERT_NE(replay, 0u);
    EXPECT_FALSE(isShown("MinePanel")) << "the page of all battles comes first";
    // World bounds make the edges comparable whatever the icons' parents are.
    const auto leftOf = [this](const char* icon) { return UiRect::of(*find(icon)).worldBounds().x; };
    EXPECT_EQ(leftOf("OffFactionIcon"), leftOf("DefFactionIcon"))
        << "one side won, the other lost, their icons aligned";
    tapText("Yours");
    settle();
    EXPECT_FALSE(isShown("AllPanel"));
    tapText("Share");
    waitForText("The battle is shared on the world channel.");
    settle();
    tapText("Watch");
    waitUntil([] { return BattleMgr::inst() != nullptr; }, "the replay");
    const auto looked = server.requests<cs_request_type::lookup_replay>();
    ASSERT_EQ(looked.size(), 1u);
    EXPECT_EQ(looked.front().guid, replay);
}

// Follows a fought attack through formation and battle to the result that the client reports, and
// to its entry in the city's battles.
TEST_F(HegemonyJourney, ANormalAttackGoesThroughTheFormationAndTheBattleToItsReport) {
    joinWei(server);
    // Set up before the attack, as it acts on the request that starts the battle.
    shortenBattles<cs_request_type::hegemony_city_attack_normal_start>(server, true);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    const uint8_t cell = toAShuCell();
    tapText("Attack");
    formationSteps::waitForFormation(*this);
    formationSteps::startBattle(*this);
    waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); }, "the battle");
    settle();
    formationSteps::expectTheFormationDown(*this);
    // A battle outlasts the usual patience, so it is raised to 30 * 300 = 9000 for this one wait.
    // exchange() hands back the old value, which is restored right after.
    const int usual = std::exchange(patience, 30 * 300);
    waitFor("m_CotinueBtn");
    patience = usual;
    const auto results = server.requests<cs_request_type::hegemony_city_attack_normal_result>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().city_id, kHanzhong);
    EXPECT_EQ(results.front().cell_id, cell);
    EXPECT_EQ(state().City(kHanzhong)->MineReports().size(), 1u);
    EXPECT_TRUE(state().City(kHanzhong)->MineReports().front()->IsMeWin());
    tap("m_CotinueBtn");
    settle();
}

// The attack reserves the cell when it starts. Backing out of the formation must name that same
// city and cell to the server, exactly once.
TEST_F(HegemonyJourney, LeavingTheAttacksFormationGivesTheCellBack) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    const uint8_t cell = toAShuCell();
    tapText("Attack");
    formationSteps::waitForFormation(*this);
    pressBack();
    settle();
    const auto exits = server.requests<cs_request_type::hegemony_city_attack_normal_exit>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits.front().city_id, kHanzhong);
    EXPECT_EQ(exits.front().cell_id, cell);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(HegemonyJourney, TheBaseCampSavesATeamsLineUpByTheFormation) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Base Camp");
    waitFor("UI_Hegemony_BaseCamp");
    settle();
    // "#0" picks the first of several equal names, here the first team's button, which the saved
    // team_id of 1 confirms.
    tap("BtnEmbattle#0");
    formationSteps::waitForFormation(*this);
    waitForText("Team Line-up");
    // The formation's usual start button confirms the line-up here, so the step for starting a
    // battle serves for saving it.
    formationSteps::startBattle(*this);
    waitForText("Line-up saved");
    const auto saved = server.requests<cs_request_type::hegemony_team_update_ba>();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front().team_id, 1);
    // An empty place is saved as 0, so counting the other values gives the number of heroes, here
    // 2.
    EXPECT_EQ(std::ranges::count_if(saved.front().ba.heros, [](uint64_t guid) { return guid != 0; }), 2);
}

// Takes the team from two heroes to three and back to two. Each change must send a save of its
// own.
TEST_F(HegemonyJourney, TheBaseCampsPlacesAddAHeroThroughThePickerAndTakeOneOut) {
    joinWei(server);
    const std::vector<uint64_t> placed = firstTwoHeroes(server);
    logIn();
    const HeroRoster& roster = player().feature<HeroRoster>();
    const auto isPlaced = [&](const HeroPtr& hero) { return std::ranges::count(placed, hero->hero_guid()) > 0; };
    // The newcomer may not share its unique_id with a placed hero. Empty places hold 0 and find no
    // hero in the roster, hence the check of other.
    const auto isNewKind = [&](const HeroPtr& hero) {
        return std::ranges::none_of(placed, [&](uint64_t guid) {
            const HeroPtr other = roster.heroStates().GetValueOrDefault(guid);
            return other && other->unique_id() == hero->unique_id();
        });
    };
    const std::vector<HeroPtr> heroes = roster.heroStates().Values();
    const auto found = std::ranges::find_if(
        heroes, [&](const HeroPtr& hero) { return !isPlaced(hero) && isNewKind(hero) && hero->isNormal(); });
    ASSERT_NE(found, heroes.end());
    const HeroPtr newcomer = *found;
    // identity() treats a guid as a truth value, so this finds the first place that is not empty.
    const HeroPtr first = roster.heroStates().GetValueOrDefault(*std::ranges::find_if(placed, std::identity()));

    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Base Camp");
    waitFor("UI_Hegemony_BaseCamp");
    settle();
    EXPECT_TRUE(isShown("Place_8#0/EmptyPanel/PlusIcon"));
    tap("Place_2#0/EmptyPanel");
    waitFor("UI_HeroSelect");
    settle();
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(first->hero_id()))) << "a placed hero is not offered";
    EXPECT_FALSE(isShown("LeaveLegion"));
    tap(forceGuide::getName_HeroSelect_Hero(newcomer->hero_id()));
    waitForText("Line-up saved");
    auto saved = server.requests<cs_request_type::hegemony_team_update_ba>();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front().team_id, 1);
    // This is the index of the first empty place. With heroes in places 0 and 1 it is 2, and the
    // newcomer's guid must be saved there.
    const auto firstEmpty = std::ranges::find(placed, uint64_t{0}) - placed.begin();
    EXPECT_EQ(saved.front().ba.heros.at(firstEmpty), newcomer->hero_guid());
    settle();

    ASSERT_EQ(state().Teams().Item(1)->Heros().size(), 3u);
    // The guid is taken before the tap, since the hero is gone from the list once he has left.
    const uint64_t leaving = state().Teams().Item(1)->Heros().front()->Guid();
    tap("Place_0#0/HeroInfoPanel");
    waitFor("UI_HeroSelect");
    settle();
    tap("LeaveLegion");
    // The first save is already counted, so the removal is sent once there are two.
    waitUntil([this] { return server.requests<cs_request_type::hegemony_team_update_ba>().size() == 2; }, "the save");
    saved = server.requests<cs_request_type::hegemony_team_update_ba>();
    EXPECT_EQ(std::ranges::count(saved.back().ba.heros, leaving), 0);
    EXPECT_EQ(std::ranges::count_if(saved.back().ba.heros, [](uint64_t guid) { return guid != 0; }), 2);
}

// One wound has to read the same in the base camp and in the window for choosing an attacking
// team.
TEST_F(HegemonyJourney, AWoundedTeamsHealthBarsShowWhatItHasLeftWhereverItIsShown) {
    joinWei(server);
    localserver::wound(server.player(), 1, 40);
    logIn();
    // Both windows build a hero's place alike, so only the path to the place differs between the
    // calls.
    const auto health = [this](const std::string& place) {
        return find(place + "/HeroInfoPanel/HPBar/HPProgress")->get<Image>().fillAmount();
    };
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Base Camp");
    waitFor("UI_Hegemony_BaseCamp");
    settle();
    // A wound of 40 percent leaves 1 - 0.4 = 0.6 of the bar filled.
    EXPECT_NEAR(health("Place_0#0"), 0.6f, 0.01f);
    closeWindow();

    toAShuCell();
    EXPECT_NEAR(health("MineTeamLoader/HerosContainer/Place_0"), 0.6f, 0.01f);
    tap("MineTeamLoader/HerosContainer/Place_0");
    settle();
    EXPECT_FALSE(isShown("UI_HeroSelect")) << "a team chosen for an attack is not changed there";
}

TEST_F(HegemonyJourney, ACellsWindowsShowTeamsWithTheirNinePlacesAndNoWayToChangeThem) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    toAShuCell();
    const Node* defender = find("TargetTeamLoader/HerosContainer");
    ASSERT_NE(defender, nullptr);
    // All nine places must show, not just those with a hero. Children that are switched off do not
    // count.
    EXPECT_EQ(std::ranges::count_if(defender->children(), [](const Node* place) { return place->activeSelf(); }), 9);
    EXPECT_FALSE(isShown("TargetTeamLoader/TeamPne")) << "another player's team has no number of the player's";
    EXPECT_TRUE(isShown("MineTeamLoader/TeamPne"));
    EXPECT_FALSE(isShown("MineTeamLoader/StatePne"));
    EXPECT_FALSE(isShown("MineTeamLoader/OperatePanel"));
    EXPECT_FALSE(isShown("MineTeamLoader/HerosContainer/Place_8/EmptyPanel/PlusIcon"));
    EXPECT_TRUE(isShown("toggleContainer/TeamToggle(Clone)/TeamIcon")) << "the first team that may attack is chosen";
}

// The same window serves a cell of the player's own and one of a side mate's. Here it must offer
// the controls that the next test expects to be missing.
TEST_F(HegemonyJourney, TheTeamOnThePlayersOwnCellIsManagedFromTheCellsWindow) {
    joinWei(server);
    const uint8_t cell = garrisonTeamOne(server, kXuchang);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    tap("Cell_" + std::to_string(cell));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    EXPECT_TRUE(isShown("TeamCellLoader/HerosContainer/Place_8/EmptyPanel/PlusIcon"));
    EXPECT_TRUE(isShown("SelfHoldBottomPne"));
    EXPECT_FALSE(isShown("OtherBottomPne"));
    tapText("Call back");
    waitUntil([this] { return server.requests<cs_request_type::hegemony_team_retreat>().size() == 1; }, "the call");
    settle();
    // Zero stands for no cell, so the team is no longer stationed anywhere.
    EXPECT_EQ(state().Teams().Item(1)->CityCell(), 0);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(HegemonyJourney, ASideMatesCellShowsHisTeamOnlyToLookAt) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    const auto& cells = localserver::cityOf(server.world(), kXuchang).cells;
    // Looks for a garrison with another player's id, because the player's own cell would show the
    // controls.
    const auto mate = std::ranges::find_if(cells, [](const localserver::HegemonyCell& cell) {
        return cell.record.status == idOf(CellStatus::garrison) && cell.record.player.id != player().playerId();
    });
    ASSERT_NE(mate, cells.end()) << "a bot of Wei holds a cell of Xuchang";
    tap("Cell_" + std::to_string(mate->record.cell_id));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    EXPECT_TRUE(isShown("OtherBottomPne"));
    EXPECT_FALSE(isShown("SelfHoldBottomPne"));
    EXPECT_FALSE(isShown("TeamCellLoader/OperatePanel"));
    EXPECT_FALSE(isShown("TeamCellLoader/TeamPne"));
    EXPECT_FALSE(isShown("RewardPanel")) << "what another's cell gathers is his";
}

// Enters a city of each size in turn and measures where its markers stand against each other and
// against the view.
TEST_F(HegemonyJourney, EachKindOfCityLaysOutExactlyItsCellsRowByRowOverItsPicture) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    struct Case {
        const char* city;
        int cells;
    };
    for (const Case& kind : {Case{"Chibi", 6}, Case{"Xuchang", 11}, Case{"Luoyang", 16}}) {
        SCOPED_TRACE(kind.city);
        into(kind.city);
        for (int id = 1; id <= kind.cells; ++id) EXPECT_TRUE(isShown("Cell_" + std::to_string(id)));
        // Looks for the id after the last one, Cell_12 for Xuchang, so that a marker too many is
        // caught as well.
        EXPECT_FALSE(isShown("Cell_" + std::to_string(kind.cells + 1)));
        const UiRect& first = UiRect::of(*find("Cell_1"));
        const UiRect& second = UiRect::of(*find("Cell_2"));
        const UiRect& last = UiRect::of(*find("Cell_" + std::to_string(kind.cells)));
        // Only the first two cells and the last are compared, which is enough to tell rows filled
        // from the left and top from columns or a reversed order.
        EXPECT_EQ(first.anchoredPosition().y, second.anchoredPosition().y) << "the top row fills first";
        EXPECT_LT(first.anchoredPosition().x, second.anchoredPosition().x) << "left to right";
        EXPECT_GT(first.anchoredPosition().y, last.anchoredPosition().y) << "the last cell in the bottom row";
        EXPECT_TRUE(isShown("BGcontainer/BGCell")) << "the city's picture lies under its markers";
        const float view = UiRect::of(*find("Scroller")).width();
        EXPECT_GE(UiRect::of(*find("Content")).width(), view) << "no empty stretch of view beside the picture";
        EXPECT_FLOAT_EQ(UiRect::of(*find("BGcontainer/BGCell")).width(), view) << "one tile as wide as the view";
        closeWindow();
    }
}

// Watches one marker through a blow, a repair, a leaving and an arrival, then through the same
// blow while its view is hidden.
TEST_F(HegemonyJourney, ACellsMarkerPlaysWhatChangesOnItAfterItIsFirstShown) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    auto& cells = localserver::cityOf(server.world(), kXuchang).cells;
    const auto held = std::ranges::find_if(cells, [](const localserver::HegemonyCell& cell) {
        return cell.record.status == idOf(CellStatus::garrison) && cell.record.durability > 1;
    });
    ASSERT_NE(held, cells.end());
    const uint8_t id = held->record.cell_id;
    // The reference is held to the end, so the test relies on the marker's node outliving every
    // update of the cell.
    Node& marker = *find("Cell_" + std::to_string(id));
    const auto change = [&](auto edit) {
        edit(held->record);
        localserver::tellCell(server.world(), kXuchang, id);
        settle();
    };
    /// The effects that stand on the marker, shown or not.
    const auto effects = [&] {
        std::vector<std::string> names;
        for (const Node* child : marker.children()) {
            // The names are read from the children and not from what is visible, so a leftover
            // that is merely hidden shows up too.
            if (child->name().starts_with("Effect_")) names.push_back(child->name());
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(effects(), Names{}) << "the first showing plays nothing";

    change([](cs_hegemony_city_cell& cell) { --cell.durability; });
    EXPECT_EQ(effects(), Names{"Effect_NJXJ(Clone)"}) << "a blow";
    wait(1.0f);
    EXPECT_EQ(effects(), Names{}) << "the effect goes once played";

    // Two points are added after one was taken, so the cell ends above its first value and has
    // enough left for the two blows that follow.
    change([](cs_hegemony_city_cell& cell) { cell.durability += 2; });
    EXPECT_EQ(effects(), Names{}) << "a repair plays nothing";

    change([](cs_hegemony_city_cell& cell) { cell.status = idOf(CellStatus::none); });
    EXPECT_EQ(effects(), Names{"Effect_chetui(Clone)"}) << "the holder has left";
    // Comes straight after the leaving, while that effect still stands. Were the old one not
    // removed, two names would be found.
    change([](cs_hegemony_city_cell& cell) { cell.status = idOf(CellStatus::occupy); });
    EXPECT_EQ(effects(), Names{"Effect_ruzhu(Clone)"}) << "a new one cuts the last one short";
    EXPECT_TRUE(isShown("Cell_" + std::to_string(id) + "/Effect_ruzhu(Clone)"));
    wait(1.2f);

    Node& view = *find("Scroller");
    // Hides every marker at once, as the markers lie inside the scrolled view.
    view.setActive(false);
    change([](cs_hegemony_city_cell& cell) { --cell.durability; });
    view.setActive(true);
    step();
    EXPECT_EQ(effects(), Names{}) << "out of sight nothing plays, nor waits to be seen";
    change([](cs_hegemony_city_cell& cell) { --cell.durability; });
    // Makes sure that an effect is under way, so that the empty list at the end is due to the
    // hiding.
    ASSERT_EQ(effects().size(), 1u);
    view.setActive(false);
    step();
    view.setActive(true);
    step();
    EXPECT_EQ(effects(), Names{}) << "hidden while it plays, it does not stay for good";
}

// Moves a plain cell and the guard's cell of Luoyang through their states on the server and reads
// the keep, flag and shield from the markers.
TEST_F(HegemonyJourney, ACellsMarkerShowsHowFirmlyItIsHeldAndABossThatHasFallen) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    into("Luoyang");
    const auto holdOf = [&](uint8_t cell) -> std::string {
        const Node* icon = find("Cell_" + std::to_string(cell) + "/HoldIcon");
        return icon ? icon->get<Image>().sprite()->name() : "none";
    };
    const auto tell = [&](uint8_t cell) {
        localserver::tellCell(server.world(), kLuoyang, cell);
        settle();
    };
    auto& cells = localserver::cityOf(server.world(), kLuoyang).cells;
    const uint8_t boss = g_hegemony_city_k.at(kLuoyang).boss_index;
    // Ids start at 1 and indices at 0: a boss_index of 5 would mean cells[4]. In the same way
    // cells[0] is cell 1.
    localserver::HegemonyCell& guard = cells[boss - 1];
    localserver::HegemonyCell& cell = cells[0];
    ASSERT_NE(cell.record.cell_id, boss);

    cell.record.status = idOf(CellStatus::garrison);
    cell.record.faction_id = kWei;
    cell.record.durability = 7;
    tell(1);
    EXPECT_EQ(holdOf(1), "hold_7") << "a stud for each point of durability";
    EXPECT_EQ(textOf("Cell_1/FlagText"), "Wei");
    EXPECT_EQ(holdOf(boss), "hold_4") << "a guard's keep, whatever its durability";
    // With the flag off, the shield can only show that the guard's fight has not opened.
    ASSERT_FALSE(guard.record.is_protect);
    EXPECT_TRUE(isShown("Cell_" + std::to_string(boss) + "/ProtectedImg")) << "guarded while its fight is closed";
    cell.record.status = idOf(CellStatus::none);
    tell(1);
    EXPECT_EQ(holdOf(1), "none");
    EXPECT_FALSE(isShown("Cell_1/FlagText")) << "a free cell flies no flag";

    tap("Cell_" + std::to_string(boss));
    waitForText("cannot be challenged yet");
    EXPECT_FALSE(isShown("UI_Hegemony_Block_Point_Teammate")) << "the guard's fight is not open";

    // A plain cell with this status is free and can be stationed on. The guard's becomes a ruin,
    // so the tap below gives a message and no window for stationing.
    guard.record.status = idOf(CellStatus::none);
    tell(boss);
    EXPECT_EQ(holdOf(boss), "hold_destroyed");
    EXPECT_EQ(textOf("Cell_" + std::to_string(boss) + "/FlagText"), "Wei") << "the ruin keeps its side's flag";
    tap("Cell_" + std::to_string(boss));
    waitForText("The city's guard has fallen.");
    EXPECT_FALSE(isShown("UI_Hegemony_Station"));

    // Once another side holds the city, its guard is fought as any of that side's cells.
    localserver::cityOf(server.world(), kLuoyang).record.faction_id = 2;
    // The new owner is announced apart from the guard's cell, since the city and its cells are
    // told to the client separately.
    localserver::tellCity(server.world(), kLuoyang);
    guard.record.status = idOf(CellStatus::garrison);
    tell(boss);
    tap("Cell_" + std::to_string(boss));
    waitFor("UI_Hegemony_Block_Point_Enemy");
}

// Samples the rings frame by frame for their rise, their light and their fading, then checks after
// a longer wait that no further copies were made.
TEST_F(HegemonyJourney, ThePlayersOwnCellSendsRingsOfLightUpFromItsFrameOneCopyServingThemAll) {
    joinWei(server);
    const uint8_t cell = garrisonTeamOne(server, kXuchang);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    const std::string own = "Cell_" + std::to_string(cell);
    EXPECT_TRUE(isShown(own + "/HLBorder"));
    EXPECT_FALSE(isShown("Cell_" + std::to_string(freeCellOf(server, kXuchang)) + "/HLBorder"));
    Node& pulse = *find(own + "/Pulse");
    // The pattern's own height is the baseline, so the check for 5 units of rise holds wherever
    // the frame stands.
    const float start = UiRect::of(*pulse.findChild("Ring")).anchoredPosition().y;
    const auto rings = [&] {
        std::vector<Node*> copies;
        for (Node* child : pulse.children()) {
            if (child->name() != "Ring") copies.push_back(child);
        }
        return copies;
    };
    float highest = start, brightest = 0;
    bool faded = false;
    for (int frame = 0; frame < 40; ++frame) {
        step();
        // The copies are listed afresh in each frame, because the first one appears only when a
        // pulse begins.
        for (Node* ring : rings()) {
            highest = std::max(highest, UiRect::of(*ring).anchoredPosition().y);
            brightest = std::max(brightest, AlphaGroup::of(*ring).alpha());
            faded = faded || !ring->activeSelf();
        }
    }
    EXPECT_GT(highest, start + 5) << "it rises";
    EXPECT_GT(brightest, 0.9f) << "it appears";
    EXPECT_TRUE(faded) << "and fades, to wait for the next pulse";
    wait(10.0f);
    // A faded copy remains a child and is still counted, so exactly one means that it was used
    // again.
    EXPECT_EQ(rings().size(), 1u) << "each pulse takes the idle copy again";
}

TEST_F(HegemonyJourney, ABeheadingCutShortByLeavingItsPageLeavesTheCaptivesPunishable) {
    joinWei(server);
    holdCaptivesBothWays(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Prison");
    waitFor("UI_Hegemony_Prison");
    settle();
    tapText("Behead");
    waitForText("Beheaded");
    tapText("Held by others");
    // A single step changes the page without giving the beheading time to finish, which is the
    // case under test.
    step();
    tapText("Your captives");
    step();
    EXPECT_FALSE(isShown("HeroIcon/Effect_zhanshou(Clone)")) << "the blade does not hang over the head";
    tapText("Slap");
    step(2);
    // The beheading was the first request and the slap is the second. A cell still locked by the
    // broken effect would have left the count at 1.
    EXPECT_EQ(server.requests<cs_request_type::hegemony_capture_punish>().size(), 2u) << "the cell takes taps again";
}

// Goes through both pages of the prison: a slap, which keeps the captive, a beheading, which does
// not, and the ransom of the player's own heroes.
TEST_F(HegemonyJourney, ACaptiveIsSlappedForABuffAndTheOwnHeroesAreRansomedTogether) {
    joinWei(server);
    holdCaptivesBothWays(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Prison");
    waitFor("UI_Hegemony_Prison");
    settle();
    tapText("Slap");
    waitForText("Slapped");
    EXPECT_EQ(state().Buffs().Count(), 1);
    closeWindow();
    tapText("Buffs");
    waitForText("3% attack");
    closeWindow();
    tapText("Prison");
    waitFor("UI_Hegemony_Prison");
    settle();
    EXPECT_EQ(state().CaptureHeros().Count(), 1) << "a slapped captive stays";

    tapText("Behead");
    waitForText("Beheaded: your side fights much harder for a while.");
    EXPECT_TRUE(isShown("HeroIcon/Effect_zhanshou(Clone)"));
    tapText("Slap");
    step(2);
    // The two are the first slap and the beheading. The slap tapped during the effect must add no
    // third.
    EXPECT_EQ(server.requests<cs_request_type::hegemony_capture_punish>().size(), 2u)
        << "nothing while the blade falls";
    // The captive leaves the page only when the blade has fallen, so the empty page is checked
    // after the effect.
    wait(1.0f);
    EXPECT_TRUE(isShown("CaptiveEmpty"));

    tapText("Held by others");
    settle();
    EXPECT_FALSE(isShown("CaptivePanel"));
    tapText("Ransom all");
    settle();
    EXPECT_EQ(state().CapturedHeros().Count(), 0);
    EXPECT_TRUE(isShown("RansomEmpty"));
}

TEST_F(HegemonyJourney, ThePrisonNamesTheOtherPlayerAsHisNameStands) {
    // The name holds characters that could be taken for markup. It is set before the captives and
    // the login, and both pages must show it letter for letter.
    server.world().bots().front()->state.player_info.name = "<b>Bold</b> [C]";
    joinWei(server);
    holdCaptivesBothWays(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Prison");
    waitForText("Of <b>Bold</b> [C], Shu");
    tapText("Held by others");
    waitForText("Held by <b>Bold</b> [C], Shu");
}

TEST_F(HegemonyJourney, TheMembersRankingsHeadingsStandOverTheirColumns) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Rankings");
    waitFor("UI_Hegemony_Rank");
    tapText("Members");
    settle();
    // Headings and rows lie in different parts of the window, so their left edges are compared in
    // world units, with 1 unit of tolerance.
    const auto left = [&](const std::string& target) { return UiRect::of(*find(target)).worldBounds().x; };
    // Only the first pair spells out its type; the others take theirs from it.
    for (const auto& [heading, column] : {std::pair{"Head_Server", "ServerId"},
                                          {"Head_Member", "PlayerName"},
                                          {"Head_Vip", "VipPne"},
                                          {"Head_Power", "Power"},
                                          {"Head_Score", "ZhanGongValue"}})
        EXPECT_NEAR(left(heading), left(std::string("PersonRanklist/") + column), 1.0f) << heading;
}

// The first page comes with the tab, later ones by dragging to the list's end. A refusal must
// neither skip a page nor stop the asking.
TEST_F(HegemonyJourney, TheMembersRankingFetchesItsNextPageAtTheEndOfTheListAndAgainAfterARefusal) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Rankings");
    waitFor("UI_Hegemony_Rank");
    settle();
    const auto pages = [&] { return server.requests<cs_request_type::hegemony_player_rank>(); };
    EXPECT_EQ(server.requests<cs_request_type::hegemony_faction_rank>().size(), 1u) << "the sides' page shows first";
    EXPECT_TRUE(pages().empty()) << "the members' page asks when it is first shown";
    tapText("Members");
    settle();
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages().back().value2, 1u);
    EXPECT_FALSE(isShown("GroupRankPne"));

    // Set before the drag, so that the request for page 2 is the one refused.
    server.refuseNext(cs_request_type::hegemony_player_rank, cs_error::hegemony_season_not_open);
    drag("PersonRankListSR", {0, 2000});
    waitForText("No season of the war is open");
    settle();
    drag("PersonRankListSR", {0, 2000});
    settle();
    // The three are page 1, page 2 refused and page 2 again. Had the refusal counted as a page,
    // the last would ask for 3.
    ASSERT_EQ(pages().size(), 3u);
    EXPECT_EQ(pages().at(1).value2, 2u);
    EXPECT_EQ(pages().at(2).value2, 2u) << "the refused page is asked for again";
    // Counted from #0 this is the eleventh row, which shows that the list has grown by the page
    // that was fetched again.
    EXPECT_TRUE(isShown("PlayerPref(Clone)#10"));
}

TEST_F(HegemonyJourney, TheBattlefieldsSortTheCitiesAndLeadIntoThem) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Battlefields");
    waitFor("UI_Hegemony_BattleFieldInfo");
    tapText("By side");
    settle();
    // Wei's cities come first; of them, the higher id.
    tap("CityCell(Clone)#0/Btn");
    // Tapping an entry enters the city as a tap on the map does, so the first row's place in the
    // order can be read from the city that opens.
    waitFor("UI_Hegemony_Block");
    settle();
    EXPECT_TRUE(showsText("Xuchang"));
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().back().value, kXuchang);
}

}  // namespace
}  // namespace legions
