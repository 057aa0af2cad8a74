/*
 * Walks from the town through the alliance window to the welfare tab, and checks the salary claim
 * with its hint, the refusals to a player without an alliance or in debt, and the cards drawn on
 * the board. SetUp() puts the alliance and a claimable salary on the server before logIn();
 * openWelfare() comes after it, since it taps the town's own buttons.
 */
#include "alliance/economy/alliance_member_data.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/graphic.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "support/game/journey.h"

namespace legions {
namespace {

/// From the town to the alliance window's welfare tab, with a task done today.
class WealJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::Player& veteran = server.player();
        localserver::presideOverAlliance(veteran);
        // Replaces the whole list, so this is the only salary with progress. The timer is copied
        // from today's counters, which makes the entry count as today's.
        veteran.state.alliance_data.salarys = {
            {.type = 1, .times = 1, .timer = localserver::countersToday(veteran).timer}};
    }

    void openWelfare() {
        tapText("Alliance");
        waitFor("UI_Alliance");
        tapText("Welfare");
        waitFor("weal_salary");
        settle();
    }

    static AllianceMemberData& data() { return player().feature<AllianceMemberData>(); }
};

TEST_F(WealJourney, TheWelfareTabLeadsToTheSalaryWhichIsClaimedOnceAndSinks) {
    logIn();
    openWelfare();
    EXPECT_TRUE(isShown("weal_salary/m_Hint/HintIcon")) << "a salary waits";
    tap("weal_salary");
    waitFor("UI_Alliance_Salary");
    const uint32_t tokens = player().getResourceValue(E_g_res_type::alliance_coin);
    tap("salary_task/m_Button");
    dismissLoot();
    EXPECT_GT(player().getResourceValue(E_g_res_type::alliance_coin), tokens);
    EXPECT_TRUE(data().salary(E_g_alliance_salary_type::task)->isGet());
    EXPECT_EQ(textOf("salary_task/m_ButtonText"), "Done");
    // The button can still be tapped once it reads "Done"; the count below must stay at 1, the
    // request of the first claim.
    tap("salary_task/m_Button");
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_get_salary_rwd), 1) << "a claimed salary asks nothing";
    closeWindow();
    settle();
    EXPECT_FALSE(isShown("weal_salary/m_Hint/HintIcon"));
}

TEST_F(WealJourney, TheWelfareFunctionOpensTheAllianceForAMemberOnly) {
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_weal);
    waitFor("UI_Alliance");
    closeWindow();
    // He leaves while logged in, and settle() brings the news to the client, so the same call that
    // opened the window before is now refused.
    localserver::partFromAlliance(server.world(), *localserver::allianceOf(server.player()), server.player().id());
    settle();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_weal);
    waitForText("Join an alliance first.");
    EXPECT_FALSE(isShown("UI_Alliance"));
}

/// The four benefits take the first row, and blank cards fill the board to its eight cells.
TEST_F(WealJourney, TheBenefitsAndBlankCardsFillTheBoardInTheirColours) {
    logIn();
    openWelfare();
    int cards = 0;
    // Goes through the collected canvas items, not the node tree, so only cards that reach the
    // canvas count. Four benefits and four blank cards make 8, and none may be drawn as switched
    // off.
    for (Canvas* layer : Canvas::layers()) {
        std::vector<CanvasItem> items;
        collectCanvasItems(*layer, items);
        for (const CanvasItem& item : items) {
            if (item.graphic->node().name() != "m_Back") continue;
            ++cards;
            EXPECT_FALSE(item.switchedOff) << item.graphic->node().path();
        }
    }
    EXPECT_EQ(cards, 8) << "the four benefits and a second row of blank cards";
}

TEST_F(WealJourney, InDebtTheBenefitsRefuseToOpen) {
    // Debt does not bar the way to the tab: openWelfare() must still succeed, and the refusal
    // comes only at the tap on the benefit.
    localserver::allianceOf(server.player())->info.funds = -10;
    logIn();
    openWelfare();
    tap("weal_salary");
    waitForText("The alliance is in debt");
    EXPECT_FALSE(isShown("UI_Alliance_Salary"));
}

}  // namespace
}  // namespace legions
