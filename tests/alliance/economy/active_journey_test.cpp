/*
 * Drives the alliance's daily activity window through the client's own interface while a local
 * server answers it. A test sets up the server's player first, then logs in, opens the window,
 * taps rows or boxes, and reads the result from the shown widgets, from the client's data and from
 * the server's count of requests. State seeded on the server has to be in place before the login
 * that brings it to the client; a later change reaches the client by a push.
 */
#include "alliance/economy/alliance_member_data.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "support/game/journey.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// The veteran's day in his alliance, in the activity window opened by its function.
class ActiveJourney : public Journey {
protected:
    // Stops short of logging in, so that each test can still change the server's player before the
    // client loads him.
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    // Needs a logged-in client. It opens the window directly, without the walk through the tabs
    // that the first test makes, and settles so that rows are read at rest.
    void openActive() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_active);
        waitFor("UI_AllianceActive");
        settle();
    }

    /// The row's place among the rows, the hidden template counted.
    int placeOf(const std::string& row) { return waitFor(row).siblingIndex(); }

    // Tells the state of the open box popup by its button's sprite name. A button without a sprite
    // gives an empty string, so the caller's comparison fails instead of a null being followed.
    std::string popupButtonLook() {
        settle();
        const Image& picture = waitFor("BoxRwdBtn").get<Image>();
        return picture.sprite() ? picture.sprite()->name() : "";
    }

    static AllianceMemberData& data() { return player().feature<AllianceMemberData>(); }
};

/// Each row's description runs on into its count of a day once, in words that do not say it again.
TEST_F(ActiveJourney, FromTheWelfareTabEachRowTellsItsDailyCountOnce) {
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Welfare");
    tap(waitFor("weal_active"));
    waitFor("UI_AllianceActive");
    settle();
    EXPECT_EQ(textOf("active_sign/m_ActiveDescText"), "Sign in at the alliance: 1 a day");
    EXPECT_EQ(textOf("active_donate/m_ActiveDescText"), "Donate to the alliance: 3 a day");
    EXPECT_EQ(textOf("active_task/m_ActiveDescText"), "Finish alliance tasks: 3 a day");
}

TEST_F(ActiveJourney, SigningPaysAndAFinishedRowRisesUntilItsClaimSinksIt) {
    const cs_timer day = localserver::countersToday(server.player()).timer;
    // The progress carries the timer of today's counters, so it counts as made today. Two times
    // are enough to finish this row and leave it waiting for its claim.
    server.player().state.alliance_data.actives = {{.active_id = 5, .times = 2, .timer = day}};
    logIn();
    openActive();
    // The hidden template holds index 0, so the first visible row is at 1.
    EXPECT_EQ(placeOf("active_buy_item"), 1) << "a row waiting for its claim stands first";
    EXPECT_EQ(textOf("active_buy_item/m_btnName"), "Claim");
    wait(1.5f);  // the dots are checked once a second
    EXPECT_TRUE(isShown("active_sign/m_RowHint"));
    EXPECT_TRUE(isShown("active_buy_item/m_RowHint"));

    // Taken before the tap, since the reward is checked as a rise and not as a fixed amount.
    const uint32_t tokens = player().getResourceValue(E_g_res_type::alliance_coin);
    tap("active_sign/m_getBtn");
    dismissLoot();
    EXPECT_GT(player().getResourceValue(E_g_res_type::alliance_coin), tokens);
    EXPECT_TRUE(data().active(E_g_alliance_active::sign)->is_get());
    EXPECT_EQ(waitFor("active_sign/m_btnName").get<UIText>().textComp().color(), Color(1, 1, 1, 1))
        << "on the greyed gold of a taken sign-in the words are light, not ink";
    EXPECT_EQ(textOf("m_CurActiveText"), "10");
    wait(1.5f);
    EXPECT_FALSE(isShown("active_sign/m_RowHint")) << "signed, the row's dot goes out";

    tap("active_buy_item/m_getBtn");
    dismissLoot();
    EXPECT_FALSE(waitFor("active_buy_item/m_getBtn").get<Button>().interactable()) << "a claimed row takes no taps";
    // The template is among the children too: with five rows there would be six children, and the
    // last row would stand at index 5.
    const int rows = static_cast<int>(waitFor("m_TipsPanel").children().size());
    EXPECT_EQ(placeOf("active_buy_item"), rows - 1) << "a claimed row sinks to the end";
}

TEST_F(ActiveJourney, TheFirstBoxOpensAtItsPointsAndInDebtTheWindowStaysShut) {
    // Exactly the first box's threshold, so the test also holds that reaching the number is enough
    // and that no point beyond it is needed.
    localserver::countersToday(server.player()).alliance_active = 30;
    logIn();
    openActive();
    EXPECT_EQ(textOf("box_1/m_NeedNumText"), "x30") << "a box's threshold reads as a count of points";
    for (const int box : {1, 2, 3, 4}) {
        const std::string name = "box_" + std::to_string(box);
        EXPECT_EQ(waitFor(name + "/m_BoxIcon").get<Image>().sprite()->name(), "baoxiang" + std::to_string(box))
            << "each box has its own picture, whatever its state";
        EXPECT_EQ(isShown(name + "/m_HintIcon"), box == 1) << "only the box earned has its dot";
    }
    tap("box_2");
    EXPECT_EQ(popupButtonLook(), "button_dark") << "a box not yet earned is grey";
    // The popup has to be closed before the next box is tapped, or the button read next could
    // still be that of the box before.
    tap("BoxShade");
    tap("box_1");
    EXPECT_EQ(popupButtonLook(), "button_jade") << "a box that can be opened is blue";
    tap("BoxRwdBtn");
    dismissLoot();
    EXPECT_EQ(data().activeBoxes().front().second->boxState(), RewardBoxState::AlreadyRwd);
    // Three popups are opened in this test by its end, yet only the press on the button in the
    // earned one may ask the server.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_active_box), 1);
    tap("box_1");
    EXPECT_EQ(popupButtonLook(), "button_dark") << "an opened box is grey again";
    EXPECT_EQ(textOf("BoxRwdBtn"), "Opened");
    tap("BoxShade");

    // The window opened earlier must be gone first, because the last check is that none is shown.
    closeWindow();
    // This changes the server's alliance alone; the client learns of the debt from the push that
    // follows.
    localserver::allianceOf(server.player())->info.funds = -1;
    localserver::pushAllianceInfo(server.world(), *localserver::allianceOf(server.player()));
    settle();
    // Not through openActive(), which would wait for the very window that must stay shut.
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_active);
    waitForText("The alliance is in debt");
    EXPECT_FALSE(isShown("UI_AllianceActive"));
}

}  // namespace
}  // namespace legions
