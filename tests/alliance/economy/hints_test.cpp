#include "alliance/economy/economy_hints.h"
#include "alliance/economy/economy_journey.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// The activities tab is switched on here, so that its dots are checked.
class EconomyHintsJourney : public EconomyJourney {
protected:
    void SetUp() override {
        EconomyJourney::SetUp();
        g_function_k.put({.id = idOf(E_g_function::alliance_activity)});
    }

    static std::shared_ptr<HintSystem> tab(E_g_function function) {
        return HintMgr::Instance()->GetHintSystem<AllianceHint>()->tabHints().at(function);
    }
};

TEST_F(EconomyHintsJourney, TheDonationsDotGoesOutWithTheDaysLastDonationAndTheSalarysLightsWhenOneWaits) {
    logIn();
    wait(2);
    const auto activity = std::dynamic_pointer_cast<ActivityHint>(tab(E_g_function::alliance_activity));
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->donateHint->IsHint);
    EXPECT_TRUE(activity->IsHint);
    const auto weal = std::dynamic_pointer_cast<WealHint>(tab(E_g_function::alliance_weal));
    ASSERT_NE(weal, nullptr);
    const auto salary = weal->WealItemHints().at(E_g_function::alliance_salary);
    EXPECT_FALSE(salary->IsHint);

    for (int each = 0; each < TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_times_max_daily); ++each)
        donate(1);
    veteran().push<Push::alliance_salary_update>(
        {.type = 1, .times = 1, .timer = localserver::countersToday(veteran()).timer});
    wait(2);
    EXPECT_FALSE(activity->donateHint->IsHint);
    EXPECT_TRUE(salary->IsHint);
    EXPECT_TRUE(weal->IsHint);
}

}  // namespace
}  // namespace legions
