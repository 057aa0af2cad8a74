// The Go of each unfinished row of the alliance's day, its activities and its salaries, tapped in its window: each
// leads to the window where that work is done. A type that names no way fails.
#include <map>

#include "alliance/economy/economy_journey.h"
#include "engine/text/label.h"
#include "player/functions/func_util.h"
#include "support/game/go_ways.h"
#include "support/game/locked_function.h"

namespace legions {
namespace {

using Active = E_g_alliance_active;
using Salary = E_g_alliance_salary_type;

/// The sign-in is done on its row, and so has no way of its own.
const std::map<Active, GoWay> kActiveWays = {
    {Active::sign, kNoGo},
    {Active::donate, toWindow("UI_AllianceDonate")},
    {Active::task, toWindow("UI_AllianceTask")},
    {Active::shop_refresh, {.window = "UI_Store", .shows = "Alliance Shop"}},
    {Active::buy_item, {.window = "UI_Store", .shows = "Alliance Shop"}},
    {Active::send_packet, toWindow("UI_AllianceRedPacket_handsel")},
    {Active::grab_packet, toWindow("UI_AllianceRedPacket")},
};

const std::map<Salary, GoWay> kSalaryWays = {
    {Salary::task, toWindow("UI_AllianceTask")},
    {Salary::wishing, toWindow("UI_AllianceWishing")},
    {Salary::red_packet, toWindow("UI_AllianceRedPacket")},
    {Salary::boss, toWindow("UI_AllianceBoss")},
};

/// Opens a window of the alliance's day by its function, with every function open to the veteran.
class WorkWays : public EconomyJourney {
protected:
    void openByItsFunction(E_g_function function, const std::string& window) {
        server.player().state.player_info.level = topPlayerLevel();
        logIn();
        FuncUtil::OpenWindowByFunctionType(function);
        waitFor(window);
        settle();
    }

    /// Taps the row's Go, which reads as it should, and follows it.
    void goFrom(const std::string& row, const std::string& button, const std::string& label, const GoWay& way) {
        ASSERT_TRUE(isShown(row)) << describeScreen();
        if (way.none()) return;
        // Words below the fold of the list, which the tap scrolls into view.
        EXPECT_EQ(waitFor(row + "/" + label).get<Label>().text(), "Go");
        tap(row + "/" + button);
        followTheGo(*this, way);
    }
};

class ActiveWays : public WorkWays, public testing::WithParamInterface<Active> {};
class SalaryWays : public WorkWays, public testing::WithParamInterface<Salary> {};

TEST_P(ActiveWays, TheGoOfEachUnfinishedActivityLeadsWhereItIsDone) {
    const GoWay& way = wayOf(kActiveWays, GetParam());
    openByItsFunction(E_g_function::alliance_active, "UI_AllianceActive");
    goFrom("active_" + enumName(GetParam()), "m_getBtn", "m_btnName", way);
}

TEST_P(SalaryWays, TheGoOfEachUnearnedSalaryLeadsWhereItIsEarned) {
    const GoWay& way = wayOf(kSalaryWays, GetParam());
    openByItsFunction(E_g_function::alliance_salary, "UI_Alliance_Salary");
    goFrom("salary_" + enumName(GetParam()), "m_Button", "m_ButtonText", way);
}

INSTANTIATE_TEST_SUITE_P(Every, ActiveWays, testing::ValuesIn(enumValues<Active>()),
                         [](const auto& info) { return enumName(info.param); });
INSTANTIATE_TEST_SUITE_P(Every, SalaryWays, testing::ValuesIn(enumValues<Salary>()),
                         [](const auto& info) { return enumName(info.param); });

}  // namespace
}  // namespace legions
