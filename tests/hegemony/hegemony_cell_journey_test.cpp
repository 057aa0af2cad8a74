// The windows of a cell: the station, the attacks and the teams they show.

#include "hegemony/hegemony_journey.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "support/game/as_newly_opened.h"

namespace legions {
namespace {

TEST_F(HegemonyJourney, AFreeCellWithoutATeamToSendTellsWhy) {
    joinWei(server);
    server.player().state.hegemony_bas.clear();
    // The player has neither saved line-ups nor a brief for team 1, and both are emptied before
    // the login so that the client starts without them.
    localserver::teamOf(server.player(), 1).brief = {};
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    tap("Cell_" + std::to_string(freeCellOf(server, kXuchang)));
    waitForText("no team to send");
    EXPECT_FALSE(isShown("UI_Hegemony_Station"));
}

// The outcome of the quick battle is not fixed here. Either result is accepted, and the reward
// panel and the banner are then checked against the one that came.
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
    // The label is compared with the text keys themselves, not with a translated sentence.
    EXPECT_TRUE(outcome == "ui_hegemony_fastResult_win" || outcome == "ui_hegemony_fastResult_lose") << outcome;
    EXPECT_EQ(isShown("RewardPanel"), outcome == "ui_hegemony_fastResult_win") << "only a victory wins anything";
    EXPECT_EQ(find("ResultBanner")->get<Image>().sprite()->name(),
              outcome == "ui_hegemony_fastResult_win" ? "banner" : "banner_lose")
        << "a defeat stands on its own banner";
    // The attacker is shown on the Off side, so the player's own name belongs there and the
    // holder's on the Def side.
    EXPECT_EQ(find("OffPlayer/PlayerNameText")->get<UIText>().text(), player().playerInfo().raw().name);
    EXPECT_FALSE(find("DefPlayer/PlayerNameText")->get<UIText>().text().empty());

    // The city's battles hold it, to share and to watch again.
    closeWindow();
    // The first close takes away the result, this one the cell's window beneath it.
    closeWindow();
    tapText("Battles");
    waitFor("UI_Hegemony_Logs");
    settle();
    const uint64_t replay = state().City(kHanzhong)->MineReports().front()->ReplayId();
    // The id must be a real one, or the comparison with the looked-up replay at the end would
    // prove nothing.
    ASSERT_NE(replay, 0u);
    EXPECT_FALSE(isShown("MinePanel")) << "the page of all battles comes first";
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
    // Watching asks the server for the replay once, by the id that the city's report carries.
    ASSERT_EQ(looked.size(), 1u);
    EXPECT_EQ(looked.front().guid, replay);
}

TEST_F(HegemonyJourney, ANormalAttackGoesThroughTheFormationAndTheBattleToItsReport) {
    joinWei(server);
    shortenBattles<cs_request_type::hegemony_city_attack_normal_start>(server, true);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    // The id of the cell is kept, since the result request and the final comparison must be about
    // the same cell.
    const uint8_t cell = toAShuCell();
    // The holder's whole power is not that of the team that holds the cell.
    for (localserver::HegemonyCell& held : localserver::cityOf(server.world(), kHanzhong).cells) {
        // A power of 1 cannot be mistaken for the sum of the defenders' powers, so a formation
        // that showed the holder's figure would fail the check below.
        if (held.record.cell_id == cell) held.record.player.power = 1;
    }
    // The client has already logged in and the record was changed on the server alone, so the cell
    // has to be sent again and given time to arrive before the attack.
    localserver::tellCell(server.world(), kHanzhong, cell);
    settle();
    tapText("Attack");
    formationSteps::waitForFormation(*this);
    int64_t defenders = 0;
    // A place without a defender has a null entry and adds nothing.
    for (const auto& tips : EmbattleInfo::current().remoteTipsInfo) defenders += tips ? tips->power : 0;
    EXPECT_EQ(textOf("m_EnemyPower"), std::to_string(defenders)) << "the enemy's heroes, summed by the formation";
    formationSteps::startBattle(*this);
    // A BattleMgr exists already while the formation is open, so its presence alone does not mean
    // that the fight has begun; the field must have finished its set-up too.
    waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); }, "the battle");
    settle();
    formationSteps::expectTheFormationDown(*this);
    // The fight takes longer than the usual wait allows. The old patience is kept and put back
    // right after, so that later waits fail as quickly as before.
    const int usual = std::exchange(patience, 30 * 300);
    waitFor("m_CotinueBtn");
    patience = usual;
    const auto results = server.requests<cs_request_type::hegemony_city_attack_normal_result>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().city_id, kHanzhong);
    EXPECT_EQ(results.front().cell_id, cell);
    EXPECT_EQ(state().City(kHanzhong)->MineReports().size(), 1u);
    // The shared health checked further down is that of winners, so the report must first say that
    // the player won.
    EXPECT_TRUE(state().City(kHanzhong)->MineReports().front()->IsMeWin());
    EXPECT_EQ(findAll("m_BiographyGo_Cell_Grid/m_InfoCell(Clone)").size(), 1u) << "the time taken, and no experience";
    EXPECT_TRUE(isShown("m_ModePanel/HerosContainer")) << "the team that fought";
    EXPECT_FALSE(isShown("m_ModePanel/OperatePanel")) << "shown, not managed";
    // The entries pair a key with what remains of a hero, and one hero with health above zero is
    // enough here, since some may have fallen.
    const auto standing = [](const auto& remain) { return remain.second.fp_hp_current > 0; };
    EXPECT_TRUE(std::ranges::any_of(state().HeroRemain(), standing)) << "the winners keep the health they have left";
    tap("m_CotinueBtn");
    settle();
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    // The state is read only now, after the battle, so the window that the player comes back to is
    // compared with one opened afresh on the cell as it has become.
    HegemonyCellData data;
    data.state = state().City(kHanzhong)->Cell(cell);
    expectAsNewlyOpened(*this, "UI_Hegemony_Block_Point_Enemy", std::move(data));
}

// Both ways out of a given-up battle, accepted and refused, start with the same steps, which this
// fixture holds.
class HegemonyGiveUpJourney : public HegemonyJourney {
protected:
    /// In the battle of a normal attack on a cell of Shu's, the menu's exit confirmed.
    uint8_t giveUpTheBattle() {
        joinWei(server);
        logIn();
        openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
        const uint8_t cell = toAShuCell();
        tapText("Attack");
        formationSteps::waitForFormation(*this);
        formationSteps::startBattle(*this);
        waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); }, "the battle");
        settle();
        tap("otherBattleBack");
        waitForText("Leave this battle?");
        tapText("Yes");
        return cell;
    }
};

TEST_F(HegemonyGiveUpJourney, TheCellIsGivenBackBeforeTheBattleIsLeft) {
    const uint8_t cell = giveUpTheBattle();
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    const auto exits = server.requests<cs_request_type::hegemony_city_attack_normal_exit>();
    // Giving up must send exactly one exit, with the city and the cell of the attack.
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits.front().city_id, kHanzhong);
    EXPECT_EQ(exits.front().cell_id, cell);
    // No waiting screen may be left over the map after the battle is gone.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(HegemonyGiveUpJourney, ARefusalIsToldAndTheBattleLeftOnceItIsRead) {
    // This has to be set before giveUpTheBattle, which sends the exit at its end. As the refusal
    // is tied to that request type, the login and the attack before it go through.
    server.refuseNext(cs_request_type::hegemony_city_attack_normal_exit, cs_error::hegemony_season_not_open);
    giveUpTheBattle();
    waitForText("No season of the war is open.");
    EXPECT_TRUE(BattleMgr::inst()) << "not before the player has read why";
    // Reading the message is what lets the battle close: the exit is refused, yet the player is
    // not held in it.
    tapText("OK");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(HegemonyJourney, AnAttacksFormationOffersNoHeroWhoStandsInAnotherTeam) {
    joinWei(server);
    const std::vector<uint64_t> placed = firstTwoHeroes(server);
    // The second hero is the counterpart of the first: equally new to the team, but not sent
    // anywhere, so he must be offered.
    const std::vector<cs_hero> heroes = newKinds(server, 2);
    const cs_hero& away = heroes[0];
    sendToASecondTeam(server, away.guid);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    toAShuCell();
    tapText("Attack");
    formationSteps::waitForFormation(*this);
    // The first empty place of the line-up is opened, as a place with a hero in it would be a
    // change of heroes instead.
    formationSteps::openPicker(*this, static_cast<int>(std::ranges::find(placed, uint64_t{0}) - placed.begin()));
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(away.id))) << "he fights with the second team";
    EXPECT_TRUE(isShown(forceGuide::getName_HeroSelect_Hero(heroes[1].id)));
}

TEST_F(HegemonyJourney, LeavingTheAttacksFormationGivesTheCellBack) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    const uint8_t cell = toAShuCell();
    tapText("Attack");
    formationSteps::waitForFormation(*this);
    // Starting the attack has already claimed the cell on the server, so going back from the
    // formation must send the same exit request as giving up the battle itself.
    pressBack();
    settle();
    const auto exits = server.requests<cs_request_type::hegemony_city_attack_normal_exit>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits.front().city_id, kHanzhong);
    EXPECT_EQ(exits.front().cell_id, cell);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(HegemonyJourney, ARefusedLeaveOfTheAttacksFormationIsToldBeforeItIsLeft) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    toAShuCell();
    tapText("Attack");
    formationSteps::waitForFormation(*this);
    // Set only once the formation is open, so that the next exit, the one sent by going back, is
    // refused.
    server.refuseNext(cs_request_type::hegemony_city_attack_normal_exit, cs_error::hegemony_season_not_open);
    pressBack();
    waitForText("No season of the war is open.");
    EXPECT_TRUE(BattleMgr::inst()) << "not before the player has read why";
    tapText("OK");
    // The formation runs on a BattleMgr of its own, so its disappearance marks the way out here
    // too.
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(HegemonyJourney, ACellsWindowsShowTeamsWithTheirNinePlacesAndNoWayToChangeThem) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    toAShuCell();
    const Node* defender = find("TargetTeamLoader/HerosContainer");
    // The children are read through this pointer next, so the test stops here if the container is
    // not found.
    ASSERT_NE(defender, nullptr);
    // Only the container's direct children that are switched on count, and a place counts whether
    // or not a hero stands in it.
    EXPECT_EQ(std::ranges::count_if(defender->children(), [](const Node* place) { return place->activeSelf(); }), 9);
    EXPECT_FALSE(isShown("TargetTeamLoader/TeamPne")) << "another player's team has no number of the player's";
    EXPECT_TRUE(isShown("MineTeamLoader/TeamPne"));
    EXPECT_FALSE(isShown("MineTeamLoader/StatePne"));
    EXPECT_FALSE(isShown("MineTeamLoader/OperatePanel"));
    // The plus sign on an empty place is the mark of a team that can be changed; the camp and the
    // player's own cell show it on the same place.
    EXPECT_FALSE(isShown("MineTeamLoader/HerosContainer/Place_8/EmptyPanel/PlusIcon"));
    EXPECT_TRUE(isShown("toggleContainer/TeamToggle(Clone)/TeamIcon")) << "the first team that may attack is chosen";
}

TEST_F(HegemonyJourney, TheTeamOnThePlayersOwnCellIsManagedFromTheCellsWindow) {
    joinWei(server);
    // The team is put on the cell before the login, so the client learns of it with its first
    // state.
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
    // The request shows that the call was sent; the settling after it gives the answer time to
    // reach the client's state.
    waitUntil([this] { return server.requests<cs_request_type::hegemony_team_retreat>().size() == 1; }, "the call");
    settle();
    // Cell 0 means that the team stands on no cell.
    EXPECT_EQ(state().Teams().Item(1)->CityCell(), 0);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(HegemonyJourney, AHeldCellGathersItsCitysYieldWhichTheTeamBringsHome) {
    joinWei(server);
    const uint8_t cell = garrisonTeamOne(server, kXuchang);
    // With the bots idle nobody attacks or takes the cell while the clock is moved on, so the
    // yield depends on time alone.
    localserver::warOf(server.world()).botsAct = false;
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    tap("Cell_" + std::to_string(cell));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    EXPECT_FALSE(isShown("RewardPanel")) << "nothing gathered yet";

    // Each while held adds the city's grain and score to the cell, and the open window shows it grow.
    server.world().advance(2 * localserver::hegemonyGlobal(E_g_global_var::hegemony_rewards_dur));
    settle();
    ASSERT_TRUE(isShown("RewardPanel"));
    const g_hegemony_city& xuchang = g_hegemony_city_k.at(kXuchang);
    // Two gathering periods have passed, so both figures are doubled: a city that yields 50 grain
    // a period would show 100.
    waitForText(std::to_string(2 * xuchang.reward0_num));
    waitForText(std::to_string(2 * xuchang.reward_score));

    // Both stocks are noted before the call, the grain from the client's state and the coins from
    // the server's. What was gathered is paid only when the team comes home.
    const uint32_t grain = state().GetResValue(E_g_hegemony_res_type::cereal);
    const uint32_t coins = server.player().state.jueZhan_coin;
    tapText("Call back");
    // The wait is for the client's state and not just for the request, because the amounts
    // compared below come with the answer.
    waitUntil([] { return state().Teams().Item(1)->CityCell() == 0; }, "the team home");
    settle();
    EXPECT_EQ(state().GetResValue(E_g_hegemony_res_type::cereal), grain + 2 * xuchang.reward0_num);
    EXPECT_EQ(server.player().state.jueZhan_coin, coins + 2 * xuchang.reward_score);
}

/// The day's second repair, with no price row of its own, costs what the first did, on the page and when it is paid.
TEST_F(HegemonyJourney, ARepairPastAGapInThePricesCostsThePriceBefore) {
    joinWei(server);
    const uint8_t cell = garrisonTeamOne(server, kXuchang);
    // One repair made now, in the current season, so the next one is the second of the same day.
    server.player().state.hegemony_pin = {
        .ts = server.world().now(), .num = 1, .season_id = localserver::warOf(server.world()).season};
    logIn();
    // Row 2 holds the price of the second repair. Without it the price of row 1, which is 1000,
    // has to serve.
    g_hegemony_pin_consume_k.erase(2);
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    tap("Cell_" + std::to_string(cell));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    EXPECT_TRUE(showsText("1000"));
    const uint32_t before = server.player().state.money;
    tapText("Repair");
    // The count moves from 1 to 2 once the server has taken the repair, and by then the money has
    // been paid.
    waitUntil([this] { return server.player().state.hegemony_pin.num == 2; }, "the repair");
    settle();
    EXPECT_EQ(server.player().state.money, before - 1000);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

/// The day's repairs are counted from midnight in the server's zone, by the server as by the page: in a zone whose day
/// began an hour apart from Greenwich's, a repair made in that hour is of the day in one and not in the other.
TEST_F(HegemonyJourney, TheDaysRepairsAreCountedFromMidnightInTheServersZone) {
    joinWei(server);
    const uint8_t cell = garrisonTeamOne(server, kXuchang);
    const uint32_t now = server.world().now();
    // The remainder is the time since midnight at Greenwich: for 90000 it is 3600, and midnight
    // lies at 86400.
    const uint32_t greenwichMidnight = now - now % 86400;
    // In the last hour before midnight at Greenwich, a zone one hour ahead has already begun its
    // next day, and a repair from half an hour before the last midnight would be yesterday's there
    // as well. The zone one hour behind is used then.
    const bool earlier = now % 86400 < 23 * 3600;
    server.world().timezone = earlier ? 1 : -1;
    // Today's in the zone and yesterday's at Greenwich, or the other way round.
    server.player().state.hegemony_pin = {.ts = earlier ? greenwichMidnight - 1800 : greenwichMidnight + 1800,
                                          .num = 1,
                                          .season_id = localserver::warOf(server.world()).season};
    // Before 23:00 the repair was made at 23:30 at Greenwich, which is 00:30 of today in zone 1,
    // so the next is the second and costs 2000. Otherwise it was made at 00:30, which is 23:30 of
    // yesterday in zone -1, so the next is again a first and costs 1000.
    const uint32_t price = earlier ? 2000 : 1000;
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    tap("Cell_" + std::to_string(cell));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    EXPECT_TRUE(showsText(std::to_string(price)));
    const uint32_t before = server.player().state.money;
    tapText("Repair");
    // The time of the repair is awaited and not its count, since a first repair of a new day would
    // leave the count at 1, where it stood.
    waitUntil([this] { return server.player().state.hegemony_pin.ts == server.world().now(); }, "the repair");
    settle();
    EXPECT_EQ(server.player().state.money, before - price) << "the price that the page showed";
}

TEST_F(HegemonyJourney, ASideMatesCellShowsHisTeamOnlyToLookAt) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    const auto& cells = localserver::cityOf(server.world(), kXuchang).cells;
    // A garrisoned cell whose holder is not the player himself; free cells and his own are passed
    // over.
    const auto mate = std::ranges::find_if(cells, [](const localserver::HegemonyCell& cell) {
        return cell.record.status == idOf(CellStatus::garrison) && cell.record.player.id != player().playerId();
    });
    ASSERT_NE(mate, cells.end()) << "a bot of Wei holds a cell of Xuchang";
    tap("Cell_" + std::to_string(mate->record.cell_id));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    EXPECT_TRUE(isShown("OtherBottomPne"));
    EXPECT_FALSE(isShown("SelfHoldBottomPne"));
    // The cell opens the same window as the player's own would, so the parts for managing a team
    // must be hidden one by one.
    EXPECT_FALSE(isShown("TeamCellLoader/OperatePanel"));
    EXPECT_FALSE(isShown("TeamCellLoader/TeamPne"));
    EXPECT_FALSE(isShown("RewardPanel")) << "what another's cell gathers is his";
}

}  // namespace
}  // namespace legions
