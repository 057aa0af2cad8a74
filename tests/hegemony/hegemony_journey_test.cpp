#include "hegemony/hegemony_steps.h"
#include "hegemony/model/hegemony_state.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using CellStatus = E_g_hegemony_city_cell_status;

class HegemonyJourney : public Journey {
protected:
    static HegemonyState& state() { return player().feature<HegemonyState>(); }

    /// Into Xuchang, a city of Wei, from the map.
    void intoXuchang() {
        tapText("Xuchang");
        waitFor("UI_Hegemony_Block");
        settle();
    }
};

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
    EXPECT_FALSE(isShown("BtnGetWage"));

    // The first team takes two heroes of the line-up, as the base camp would save them.
    state().Teams().Item(1)->UpdateBA({cs_ba_type::offensive, firstTwoHeroes(server)}, {});
    settle();

    intoXuchang();
    const uint8_t free = freeCellOf(server, kXuchang);
    tap("Cell_" + std::to_string(free));
    waitFor("UI_Hegemony_Station");
    settle();
    tapText("Garrison");
    waitUntilGone("UI_Hegemony_Station");
    settle();
    const HegemonyCityCellPtr cell = state().City(kXuchang)->Cell(free);
    EXPECT_EQ(cell->Status(), CellStatus::garrison);
    EXPECT_EQ(cell->Player().id, player().playerId());

    tap("Cell_" + std::to_string(free));
    waitFor("UI_Hegemony_Block_Point_Teammate");
    settle();
    const uint8_t before = cell->Def();
    tapText("Repair");
    dismissLoot();
    EXPECT_EQ(cell->Def(), before + 1);
    closeWindow();
    closeWindow();
    EXPECT_TRUE(isShown("UI_Hegemony_Main"));
    closeWindow();
    EXPECT_EQ(server.requests<cs_request_type::hegemony_exit>().size(), 1u);
}

TEST_F(HegemonyJourney, AFreeCellWithoutATeamToSendTellsWhy) {
    joinWei(server);
    server.player().state.hegemony_bas.clear();
    localserver::teamOf(server.player(), 1).brief = {};
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    tap("Cell_" + std::to_string(freeCellOf(server, kXuchang)));
    waitForText("no team to send");
    EXPECT_FALSE(isShown("UI_Hegemony_Station"));
}

TEST_F(HegemonyJourney, ALostCityEnterLowersTheWaitingScreen) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    server.refuseNext(cs_request_type::hegemony_city_enter, cs_error::hegemony_season_not_open);
    tapText("Xuchang");
    waitForText("No season of the war is open");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));
}

TEST_F(HegemonyJourney, TheSeasonsEndClosesTheWarsWindows) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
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
    const auto wipeOut = [&](uint8_t faction, uint8_t by) {
        server.player().push<cs_s_push_type::hegemony_faction_update>({.id = faction, .enemy_faction = by});
        settle();
    };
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

}  // namespace
}  // namespace legions
