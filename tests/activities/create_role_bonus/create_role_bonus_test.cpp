// The new role's gift box by taps: shut with its countdown until its time is up, then opened from the main screen.
#include "activities/events/create_role_bonus/create_role_bonus_state.h"
#include "core/text/display_names.h"
#include "engine/platform/display.h"
#include "localserver/world/player.h"
#include "support/engine/text_check.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

class CreateRoleBonusJourney : public Journey {
protected:
    /// The veteran has taken every box: he is given the first again, its timer just started.
    void SetUp() override {
        startManager();
        localserver::Player& held = server.player();
        held.state.create_role_bonus = {.bonus_id = 1,
                                        .timer = held.timer(g_createRoleBonus_k.at(uint8_t{1}).durction * 60u)};
        logIn();
        settle();
    }

    /// The first box is told to open in two seconds, and those pass.
    void passTheBoxsTime() {
        localserver::Player& held = server.player();
        held.state.create_role_bonus.timer = held.timer(2);
        held.push<cs_s_push_type::create_role_bonus_update>(held.state.create_role_bonus);
        settle();
        EXPECT_TRUE(isShown("UI_CreateRoleBonus/Countdown"));
        wait(3);
    }

    static CreateRoleBonusState& bonus() { return player().feature<CreateRoleBonusState>(); }
};

TEST_F(CreateRoleBonusJourney, TheShutBoxCountsDownAndItsWindowHasNoButtonUntilItsTime) {
    EXPECT_TRUE(isShown("UI_CreateRoleBonus/Countdown"));
    EXPECT_FALSE(isShown("UI_CreateRoleBonus/CanGetRwd"));
    tap("UI_CreateRoleBonus/Panel");
    waitFor("UI_CreateRoleBonus_Show");
    settle();
    EXPECT_TRUE(isShown("FrameText"));
    EXPECT_FALSE(isShown("FrameRwdBtn"));
    EXPECT_TRUE(textOf("Desc").ends_with("Come back for it!"));
    EXPECT_EQ(textOf("HeroName"), StringUtil::GetHeroFullName(15002));
    EXPECT_FALSE(isShown("UI_CreateRoleBonus/Panel")) << "a window covers the main screen";
}

TEST_F(CreateRoleBonusJourney, OnceItsTimeIsUpTheBoxOpensAndPaysAndTheNextBoxBegins) {
    passTheBoxsTime();
    EXPECT_TRUE(isShown("UI_CreateRoleBonus/CanGetRwd")) << "opened by the clock alone";
    EXPECT_FALSE(isShown("UI_CreateRoleBonus/Countdown"));
    tap("UI_CreateRoleBonus/Panel");
    waitFor("UI_CreateRoleBonus_Show");
    // The box stands open: its button takes what it holds, and says so.
    EXPECT_EQ(textOf("Desc"), "The box is open. Take what it holds!") << "not told to come back";
    tapText("Take it all");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_CreateRoleBonus_Show"));
    EXPECT_EQ(bonus().create_role_bonus_id(), 2);
    EXPECT_FALSE(bonus().create_role_bonus_timer().isTimeout());
    EXPECT_TRUE(isShown("UI_CreateRoleBonus/Countdown"));
}

TEST_F(CreateRoleBonusJourney, ABoxWithoutARowHidesAndAsksForNothing) {
    server.player().push<cs_s_push_type::create_role_bonus_update>({.bonus_id = 99, .timer = {}});
    settle();
    EXPECT_FALSE(isShown("UI_CreateRoleBonus/Panel"));
    std::optional<std::string> told;
    bonus().getCreateRoleBnousRwd(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_createRoleBonus_none");
    EXPECT_EQ(server.requestCount(cs_request_type::get_create_role_bonus), 0);
}

TEST_F(CreateRoleBonusJourney, AShutBoxAskedAllTheSameIsToldSoAndNotSent) {
    std::optional<std::string> told;
    bonus().getCreateRoleBnousRwd(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_createRoleBonus_shut");
    EXPECT_EQ(server.requestCount(cs_request_type::get_create_role_bonus), 0);
}

TEST_F(CreateRoleBonusJourney, ATakeWhoseAnswerIsLostLowersTheWaitingScreen) {
    passTheBoxsTime();
    tap("UI_CreateRoleBonus/Panel");
    waitFor("UI_CreateRoleBonus_Show");
    loseTheAnswer(cs_request_type::get_create_role_bonus, [&] { tap("FrameRwdBtn"); });
}

using NewRoleTown = Journey;

// A new role's town shows its guide's task and what comes next in the left column, and the box below them.
TEST_F(NewRoleTown, TheBoxStandsClearOfTheTasksOfANewRole) {
    localserver::Player& held = server.player();
    held.state.player_info.level = 2;
    held.state.create_role_bonus = {.bonus_id = 1, .timer = held.timer(600)};
    guideSteps::logInUnguided(*this);
    settle();
    ASSERT_TRUE(isShown("UI_CreateRoleBonus/Panel"));
    ASSERT_TRUE(isShown("m_NextRwdFunctionTip"));
    const Picture frame = Display::screenshot();
    for (const TextFault& fault : findTextFaults(&frame))
        EXPECT_EQ(fault.detail.find("UI_CreateRoleBonus"), std::string::npos) << fault.describe();
}

}  // namespace
}  // namespace legions
