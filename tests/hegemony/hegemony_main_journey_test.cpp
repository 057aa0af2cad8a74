// The war's own windows: the choice of a side, the main window and the battlefields.

#include "core/text/string_util.h"
#include "hegemony/hegemony_journey.h"
#include "tables/table_util.h"

namespace legions {
namespace {

// Each stage rests on the one before it: joining opens the main window, the heroes put into the
// first team let it garrison, and the garrison makes the cell the player's, so that the same
// marker then leads to the repair.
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
    // The state is checked first and the bar after it, since the bar may catch up some frames
    // later. The wait below reads both sides afresh at each try, and counts a label that is not
    // there yet as "not yet" instead of reading through a null pointer.
    EXPECT_GT(state().Cereal(), 0u);
    waitUntil(
        [this] {
            const Node* count = find("UI_Hegemony_Main/m_Resources/hegemony_cereal/m_count");
            return count && count->get<UIText>().text() == std::to_string(state().Cereal());
        },
        "the bar to count the wage's grain");
    EXPECT_FALSE(isShown("BtnGetWage"));

    // The first team takes two heroes of the line-up, as the base camp would save them.
    state().Teams().Item(1)->UpdateBA({cs_ba_type::offensive, firstTwoHeroes(server)}, {});
    settle();

    intoXuchang();
    // The server names a free cell, so the test does not lean on a fixed number. The same id then
    // serves as the marker's name and as the key in the client's state: a free cell 7 is tapped as
    // "Cell_7".
    const uint8_t free = freeCellOf(server, kXuchang);
    tap("Cell_" + std::to_string(free));
    waitFor("UI_Hegemony_Station");
    settle();
    tapText("Garrison");
    waitUntilGone("UI_Hegemony_Station");
    settle();
    // This pointer is read again after the repair, so the test also relies on the client updating
    // this cell object in place. A client that put a new object in its stead would leave the old
    // defence here.
    const HegemonyCityCellPtr cell = state().City(kXuchang)->Cell(free);
    EXPECT_EQ(cell->Status(), CellStatus::garrison);
    EXPECT_EQ(cell->Player().id, player().playerId());

    tap("Cell_" + std::to_string(free));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    // Taken before the tap, so that the check below proves a gain of exactly one point, whatever
    // defence a new garrison starts with.
    const uint8_t before = cell->Def();
    tapText("Repair");
    dismissLoot();
    EXPECT_EQ(cell->Def(), before + 1);
    // The first closing takes away the cell's window and the second the city's, which brings the
    // main window back.
    closeWindow();
    closeWindow();
    EXPECT_TRUE(isShown("UI_Hegemony_Main"));
    closeWindow();
    // The count covers the whole test, so an exit sent too early, for example when the choice of a
    // side gave way to the main window, would fail here as well.
    EXPECT_EQ(server.requests<cs_request_type::hegemony_exit>().size(), 1u);
}

TEST_F(HegemonyJourney, TheFirstVisitsOfTheMapAndOfACityOnTheDeviceRunTheirGuidesOnce) {
    joinWei(server);
    // Both marks must be cleared before the main window opens, because the map's guide is decided
    // by then: its mark already reads true just after the opening, before a single step has been
    // heard.
    SettingUtil::SetBool("hegemony_map_ui_opened", false);
    SettingUtil::SetBool("hegemony_block_ui_opened", false);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    EXPECT_TRUE(SettingUtil::GetBool("hegemony_map_ui_opened"));
    guideSteps::listen(*this, "This is the map of the war.");
    guideSteps::listen(*this, "Put heroes into your teams");
    guideSteps::listen(*this, "Attacks cost marching orders.");
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());

    tapText("Xuchang");
    // The wait is for the guide and not for the window, because the guide starts later: the window
    // must be up and the cover gone by the time it runs, as the next two checks demand.
    waitUntil([] { return UIWindowMgr::inst()->isForceGuiding(); }, "the city's guide");
    EXPECT_TRUE(isShown("UI_Hegemony_Block"));
    EXPECT_FALSE(cover().isUp()) << "the guide waits for the cover to go";
    guideSteps::listen(*this, "each marker is a cell");
    guideSteps::listen(*this, "Tap a free cell to station");
    guideSteps::listen(*this, "Tap another side's cell");
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());

    // The city is entered a second time within the same visit to the war. The two closings after
    // that leave the war altogether, so that the map's own guide is put to the same test on a
    // fresh opening.
    closeWindow();
    intoXuchang();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding()) << "the city's guide is the device's, shown once";
    closeWindow();
    closeWindow();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

TEST_F(HegemonyJourney, TheSeasonsEndClosesTheWarsWindows) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    // Nothing is tapped from here on: the change of schedule on the server must by itself close
    // the city's window and the main window beneath it.
    server.moveTo(localserver::kHegemonySchedule, "over");
    settle();
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));
    EXPECT_FALSE(isShown("UI_Hegemony_Main"));
}

/// The weakest side offers a bonus to a first choice and pays it once it is joined; another side offers and pays none.
TEST_F(HegemonyJourney, TheRecommendedSidePaysItsBonusForJoiningAndNoOtherDoes) {
    auto& factions = localserver::warOf(server.world()).factions;
    // Side 2 gets 1000 against 900000 for the others, which leaves no tie for the weakest. It is
    // set before the login, so the client's first data of the war already holds it.
    for (auto& [id, side] : factions) side.power = id == 2 ? 1000 : 900000;
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    ASSERT_EQ(state().RecommendFactionId(), 2);
    // The lands come in the order of the sides' ids, so index 0 is Wei with id 1 and index 1 is
    // the recommended side with id 2.
    const std::vector<Node*> lands = findAll("BlockImg");
    ASSERT_EQ(lands.size(), 3u);
    // The side without a bonus is chosen first, to show that the reward panel follows the choice
    // and is not simply there from the start.
    tap(*lands[0]);
    settle();
    EXPECT_FALSE(isShown("RewardPne")) << "Wei is not the side recommended";
    tap(*lands[1]);
    settle();
    ASSERT_TRUE(isShown("RewardPne"));
    EXPECT_TRUE(showsText("Bonus for joining"));
    const std::vector<Node*> bonus = findAll("RwdContainer/RwdItem");
    ASSERT_EQ(bonus.size(), 2u) << "the coins and the grain";
    // The money is compared with its value before joining, since the player already owns some. The
    // grain can be checked as a plain 50, because a player who has not joined starts from 0, as
    // the next test confirms.
    const uint64_t money = player().getResourceValue(E_g_res_type::money);
    tapText("Join");
    waitFor("UI_Hegemony_Main");
    settle();
    EXPECT_EQ(state().JoinFactionId(), 2);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 1500);
    EXPECT_EQ(state().Cereal(), 50u);
}

// The sides' strengths are the same as in the test above, so the choice of Wei is the one thing
// that differs and must be what keeps the bonus away.
TEST_F(HegemonyJourney, ASideThatIsNotRecommendedPaysNoBonus) {
    auto& factions = localserver::warOf(server.world()).factions;
    for (auto& [id, side] : factions) side.power = id == 2 ? 1000 : 900000;
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    const uint64_t money = player().getResourceValue(E_g_res_type::money);
    tap("BlockImg");
    settle();
    tapText("Join");
    waitFor("UI_Hegemony_Main");
    settle();
    EXPECT_EQ(state().JoinFactionId(), kWei);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money);
    EXPECT_EQ(state().Cereal(), 0u);
}

TEST_F(HegemonyJourney, AChosenSideWipedOutGivesWayToTheFirstLivingOneOrToNoChoice) {
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    tap("BlockImg");
    settle();
    EXPECT_TRUE(isShown("SelectPanel"));
    // The push goes straight to this player's client, and the lambda alters nothing in the
    // server's war. It settles before it returns, so each check after a call sees the window
    // already redrawn.
    const auto wipeOut = [&](uint8_t faction, uint8_t by) {
        server.player().push<cs_s_push_type::hegemony_faction_update>({.id = faction, .enemy_faction = by});
        settle();
    };
    // Wei, with id 1, is the side chosen. Once 1 and 2 have fallen only 3 still stands, so the
    // panel must stay open and name Wu.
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

TEST_F(HegemonyJourney, TheBattlefieldsSortTheCitiesAndLeadIntoThem) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Battlefields");
    waitFor("UI_Hegemony_BattleFieldInfo");
    // The rows are found by their place in the list at the moment of the call, so it has to be
    // called after the list has settled in its new order.
    const auto firstThree = [this] {
        std::vector<std::string> names;
        for (int row = 0; row < 3; ++row) names.push_back(textOf(fmt::format("CityCell(Clone)#{}/CityName", row)));
        return names;
    };
    // Until a heading is tapped the list has no chosen order, so neither arrow shows. Later each
    // tap must show its own arrow and hide the other.
    EXPECT_FALSE(isShown("FactionSortArrowDesc"));
    EXPECT_FALSE(isShown("TeamCountSortArrowDesc"));

    tapText("By cells held");
    settle();
    EXPECT_EQ(firstThree(), (std::vector<std::string>{"Jianye", "Chengdu", "Luoyang"})) << "14, 13 and 12 cells held";
    EXPECT_TRUE(isShown("TeamCountSortArrowDesc"));
    EXPECT_FALSE(isShown("FactionSortArrowDesc"));

    tapText("By side");
    settle();
    // Wei's cities come first, the higher id first; then the side of the higher id, Wu.
    EXPECT_EQ(firstThree(), (std::vector<std::string>{"Xuchang", "Luoyang", "Jiangling"}));
    EXPECT_TRUE(isShown("FactionSortArrowDesc"));
    EXPECT_FALSE(isShown("TeamCountSortArrowDesc"));
    // Row 0 is Xuchang only because of the sort just made. The request checked below therefore
    // proves that a row leads to the city it now shows, and not to the one that stood there
    // before.
    tap("CityCell(Clone)#0/Btn");
    waitFor("UI_Hegemony_Block");
    settle();
    EXPECT_TRUE(showsText("Xuchang"));
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().back().value, kXuchang);
}

TEST_F(HegemonyJourney, ARefusedJoinIsToldAndLeavesTheChoiceOpen) {
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    tap("BlockImg");
    settle();
    // The refusal is set just before the tap, so that the join is the request it meets.
    server.refuseNext(cs_request_type::hegemony_join, cs_error::hegemony_season_not_open);
    tapText("Join");
    waitForText("No season of the war is open");
    // A joined side has an id from 1 up, and 0 means that the player still has none.
    EXPECT_EQ(state().JoinFactionId(), 0);
    EXPECT_TRUE(isShown("UI_Hegemony_SelectFaction"));
    EXPECT_FALSE(isShown("UI_Hegemony_Main"));
}

TEST_F(HegemonyJourney, TheBuffWindowGoesWhenItsLastBuffRunsOutUnlessTheWarStrengthensTheSide) {
    joinWei(server);
    const auto slap = g_hegemony_punish_type_k.at(E_g_hegemony_punish_type::slap);
    localserver::memberOf(server.player()).buffs = {{.type = slap.id, .end_ts = server.world().now() + 1800}};
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    // The same buff is sent again with an end that equals the present, so it is over on arrival
    // and the test need not wait out its 1800 seconds.
    const auto runOut = [this, &slap] {
        server.player().push<cs_s_push_type::hegemony_buff_update>({.type = slap.id, .end_ts = server.world().now()});
        settle();
    };

    tap("BtnBuff");
    waitFor("UI_Hegemony_Buff");
    EXPECT_TRUE(showsText(StringUtil::ToLocal(slap.name)));
    runOut();
    EXPECT_FALSE(isShown("UI_Hegemony_Buff")) << "nothing is left to show";

    server.player().push<cs_s_push_type::hegemony_update_enemy_buff>({.faction_id = kWei, .times = 3});
    settle();
    tap("BtnBuff");
    waitFor("UI_Hegemony_Buff");
    // The expected share is worked out from the table's own coefficient, times the 3 that was
    // pushed, so a change of balance in the table does not break the test.
    const float share = TableUtil::GetGlobalVarFloat(E_g_global_var::hegemony_enemy_buff_coef) * 3;
    EXPECT_TRUE(showsText(StringUtil::ToPercent(share, 2)));
    // The slap ran out before, so this push leaves the side's strengthening as the sole reason for
    // the window to stay.
    runOut();
    EXPECT_TRUE(isShown("UI_Hegemony_Buff")) << "the side is still strengthened";
}

TEST_F(HegemonyJourney, TheServerStrengthensASideThatTrailsTheLeaderInTheScoreOfItsCities) {
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    tapText("Wu");
    settle();
    tapText("Join");
    waitFor("UI_Hegemony_Main");
    settle();
    // The player's own side is among those compared, so the lead can't be below its score. The
    // strict check that follows also rules out a lead of 0, by which the share below would divide,
    // and keeps lead - own from wrapping.
    uint32_t lead = 0;
    for (const auto& faction : state().Factions().Values()) lead = std::max(lead, faction->Score());
    const uint32_t own = state().JoinFactionState()->Score();
    ASSERT_LT(own, lead) << "the sample's Wu holds the smallest cities";

    tap("BtnBuff");
    waitFor("UI_Hegemony_Buff");
    // The steps are counted in whole numbers before the cast, which drops any part of a tenth.
    // With a lead of 1000 and an own score of 740, 260 * 10 / 1000 gives 2 steps. Dividing before
    // multiplying would give 0.
    const float share = TableUtil::GetGlobalVarFloat(E_g_global_var::hegemony_enemy_buff_coef) *
                        static_cast<float>((lead - own) * 10 / lead);
    EXPECT_TRUE(showsText(StringUtil::ToPercent(share, 2))) << "a step for each tenth of the leader's score it lacks";
}

TEST_F(HegemonyJourney, TheLeadingSideIsNotStrengthenedUntilItFallsBehind) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    EXPECT_FALSE(isShown("BtnBuff")) << "Wei leads";

    localserver::World& world = server.world();
    // Writing the record tells no one, so the two calls below bring the new owner and the sides'
    // strengthening to the client. The owner has to change first, or they would tell of the old
    // state.
    localserver::cityOf(world, kXuchang).record.faction_id = state().City(kHanzhong)->Faction();
    localserver::tellCity(world, kXuchang);
    localserver::tellEnemyBuffs(world);
    settle();
    EXPECT_TRUE(isShown("BtnBuff")) << "Xuchang went over to Shu";
}

}  // namespace
}  // namespace legions
