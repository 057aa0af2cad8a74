// A battle fought by taps moves the seven days' task that counts it: the server counts the trial of gold, and the
// window shows the task reached.
#include "activities/events/seven_day/seven_day_activities_state.h"
#include "battle/runtime/battle_mgr.h"
#include "core/time/device_clock.h"
#include "localserver/features/activities/seven_day.h"
#include "modes/modes_targets.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "tables/rows.h"

namespace legions {
namespace {

using namespace formationSteps;
using Type = E_g_sevenDay_activity_type;

/// The test server's day, on which the trial of gold is open.
constexpr DateTime kWednesday{2024, 3, 6, 12};

class SevenDayCountsJourney : public Journey {
protected:
    SevenDayCountsJourney() { DeviceClock::set(kWednesday); }
    ~SevenDayCountsJourney() override { DeviceClock::set(std::nullopt); }

    void fightTheTrialOfGold() {
        openFromTheWorldMap(E_g_function::trial, "UI_Trial");
        waitForText("Open every day");
        tap(forceGuide::getName_Trial_OpenBtn("money"));
        waitForText("Money Trial");
        tap(forceGuide::getName_Trial_BattleStartBtn(1));
        waitForFormation(*this);
        startBattle(*this);
        BattleField& field = enterTheBattle(*this);
        tap("m_Auto");
        awaitTheResult(*this, field);
        tap("m_CotinueBtn");
        waitUntil([] { return !BattleMgr::inst(); }, "the way out");
        settle();
    }

    static const SevenDayActivitiesState& days() { return player().feature<SevenDayActivitiesState>(); }
};

TEST_F(SevenDayCountsJourney, ATrialFoughtByTapsReachesTheTaskThatCountsIt) {
    server.player().state.player_info.level = 30;
    server.player().state.trials.clear();
    // The task asks for three battles; two were fought before.
    localserver::setSevenDayCount(server.player(), Type::trial_money_battle_times, 2);
    logIn();
    fightTheTrialOfGold();
    ASSERT_EQ(server.requests<cs_request_type::battle_result_trial>().size(), 1u);
    EXPECT_EQ(days().GetCurVaue(Type::trial_money_battle_times, 0), 3u);

    open("UI_SevenDayActivities");
    settle();
    tap("day_6");
    settle();
    tap("panel_6/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::trial)));
    settle();
    const std::string task = fmt::format("panel_6/task_{}_1", idOf(Type::trial_money_battle_times));
    EXPECT_EQ(textOf(task + "/m_Target_Cur"), "3");
    EXPECT_EQ(textOf(task + "/m_ButtonName"), "Claim");
}

}  // namespace
}  // namespace legions
