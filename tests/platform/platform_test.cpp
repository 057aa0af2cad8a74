/*
 * Drives the link between game and platform from both ends. Incoming messages go into the
 * SDKSystemMessage receiver, which turns them into events, stored login state or the saved order
 * list. Outgoing requests go through ForSDK, where a recorder can stand in for the current
 * activity and turn calls into text. Payments need a product row and two server answers, which the
 * fixture sets up after the login, and the store's part is played by the recorder or by the
 * desktop platform. The closing tests cover the recorder's shortest recording and the conversion
 * of a server hour into device time.
 */
#include <gmock/gmock.h>

#include "base/text/strings.h"
#include "core/http/json_members.h"
#include "engine/services/preferences.h"
#include "platform/sdk/desktop_platform.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/notification_message_mgr.h"
#include "platform/sdk/replayer.h"
#include "platform/sdk/sdk_system_message.h"
#include "tables/rows.h"
#include "tests/support/base/expected_error.h"
#include "tests/support/base/recorded_log.h"
#include "tests/support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using Texts = std::vector<std::string>;

// Journey supplies the login, the local server and the stepping of frames. This class adds a
// platform receiver and a list of outgoing calls, which stays empty until a test starts recording.
class Platform : public Journey {
protected:
    /// Takes the platform's place, and notes each call as "method argument|argument".
    auto recordCalls() {
        // The tests keep the returned value in a local for as long as they record, and recording
        // begins after the login where the login's own submissions would disturb the list.
        return currentActivity.fill([this](const std::string& method, const ActivityArguments& arguments) {
            Texts texts;
            for (const ActivityArgument& argument : arguments)
                texts.push_back(std::visit([](const auto& value) { return fmt::format("{}", value); }, argument));
            // The space is written even when there are no arguments, which is why a bare call is
            // expected as "getDirveInfo " with a trailing blank.
            calls.push_back(method + " " + join(texts, "|"));
            return "device-1";
        });
    }

    void logInWithAProduct() {
        logIn();
        // Name and description are text keys, not display text: the order sent to the store
        // carries them resolved, as "Enter" and "and the".
        g_pay_card_k.put(
            {.id = 9, .name = "ui_login_enter", .desc = "ui_login_and", .item_id = "card9", .currency = 600});
        // The order number 71 is the thread through a payment: it is handed to the store with the
        // product and comes back as the guid of the pay_check request.
        server.serve<cs_request_type::pay_request>([](localserver::Player&) { return cs_pay_result{.order_id = 71}; });
        // The check is answered by a push, so the client learns of the finished payment separately
        // from the reply to its request.
        server.serve<cs_request_type::pay_check>([](localserver::Player& player) {
            player.push<cs_s_push_type::pay_finished>({.type = cs_pay_type::card});
        });
    }

    SDKSystemMessage& receiver = SDKSystemMessage::createInstance();
    Texts calls;
};

TEST_F(Platform, AnswersRaiseTheirEventsWholeOrInPartsAndNeverLogTheToken) {
    const RecordedLog log;
    Texts raised;
    // Generic in the result's type, so that one lambda serves both the login event and the account
    // change event.
    const auto note = [&](auto result, const std::string& uid, const std::string& token) {
        raised.push_back(fmt::format("{} {} {}", enumName(result), uid, token));
    };
    receiver.loginEvent.subscribe(&receiver, note);
    receiver.changeAccountEvent.subscribe(&receiver, note);
    receiver.shareResultEvent.subscribe(&receiver, [&](bool flag) { raised.push_back(flag ? "shared" : "not"); });

    // The cases share one receiver and depend on their order. "bo" and "secret2" raise nothing
    // when they arrive, but are held until the result "1" reports them together. After the cancel
    // and the reset the same "1" raises nothing. Broken JSON, a success without user and token,
    // and an account change with fewer than three parts are passed over silently, while a failure
    // is reported with both fields empty.
    const std::tuple<const char*, const char*, Texts> cases[] = {
        {"_login", R"({"token":"secret")", {}},
        {"_login", R"({"result":"success"})", {}},
        {"_login", R"({"result":"failed"})", {"LOGIN_FAIL  "}},
        {"_login", R"({"result":"success","userId":"ann","token":"secret1"})", {"LOGIN_SUCCESS ann secret1"}},
        {"_loginUid", "bo", {}},
        {"_loginToken", "secret2", {}},
        {"_loginLoinResult", "x", {}},
        {"_loginLoinResult", "1", {"LOGIN_SUCCESS bo secret2"}},
        {"_loginLoinResult", "2", {"LOGIN_CANCEL  "}},
        {"ReSetLoginResult", "", {}},
        {"_loginLoinResult", "1", {}},
        {"_changeAccount", "2", {"LOGIN_FAI  "}},
        {"_changeAccount", "1|cy", {}},
        {"_changeAccount", "1|cy|secret3", {"LOGIN_SUCCESS cy secret3"}},
        {"_share", "perhaps", {}},
        {"_share", "TRUE", {"shared"}},
    };
    for (const auto& [message, text, expected] : cases) {
        receiver.receive(message, text);
        // The exchange empties the list for the next case, so an event raised by one message
        // cannot be counted for another.
        EXPECT_EQ(std::exchange(raised, {}), expected) << message << " " << text;
    }
    // All the tokens above begin with this word, so one search covers them, including the token in
    // the broken JSON.
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_EQ(receiver.uid(), "cy");
    EXPECT_FALSE(receiver.isNeedReLoginSDK());
    // An invalid session both asks for a new login and clears the stored token, so a stale token
    // cannot be read afterwards.
    receiver.receive("_sessionInvalidListener");
    EXPECT_TRUE(receiver.isNeedReLoginSDK());
    EXPECT_EQ(receiver.token(), "");
}

TEST_F(Platform, OpenOrdersAreKeptInOrderAndADamagedListIsReplaced) {
    // Duplicates are kept: the list becomes A, B, A. Removing A takes out the first one alone,
    // leaving B, A, and removing the unknown C changes nothing.
    for (const char* order : {"A", "B", "A"}) receiver.receive("_saveOrderNumber", order);
    for (const char* order : {"A", "C"}) receiver.receive("_removeOrderNumber", order);
    EXPECT_EQ(Preferences::getString("SDKOrderKey"), R"(["B","A"])");

    const ExpectedError damaged("_saveOrderNumber json error:{}");
    // Valid JSON, but an object where a list is needed. It is reported as an error and the new
    // order starts a fresh list, so D is not lost.
    Preferences::setString("SDKOrderKey", "{}");
    receiver.receive("_saveOrderNumber", "D");
    EXPECT_EQ(Preferences::getString("SDKOrderKey"), R"(["D"])");
}

TEST_F(Platform, BeforeTheLoginTheRoleIsEmptyAndTheDeviceIsAskedOnce) {
    const auto recording = recordCalls();
    ForSDK::extendInfoSubmit("register");
    // Unlike "register", leaving the game is followed by a second submission,
    // extendInfoSubmitWithQOR, in which some fields hold 0 or 4 even without a role.
    ForSDK::extendInfoSubmit("gameExit");
    // Asked twice, yet the list below holds a single getDirveInfo: the second answer comes from
    // the first one's result.
    ForSDK::getDirveInfo();
    EXPECT_EQ(ForSDK::getDirveInfo(), "device-1");
    EXPECT_THAT(calls, ElementsAre("extendInfoSubmit ||||||register", "extendInfoSubmit ||||||gameExit",
                                   "extendInfoSubmitWithQOR |||0|||4||||0|0", "getDirveInfo "));
}

TEST_F(Platform, EveryLevelGainedIsSubmitted) {
    cs_player_id& card = server.player().state.player_info;
    // Set before the login, so that the client starts at 60 and the login itself counts as no
    // gain.
    card.level = 60;
    logIn();
    const auto recording = recordCalls();
    card.level = 62;
    // One push jumps from 60 to 62. The level between is not skipped: 61 and 62 are each submitted
    // by both methods, giving four calls.
    server.player().push<cs_s_push_type::player_info_update>(card);
    step(3);
    const auto role = [&](int level) { return fmt::format(" {}|Veteran|{}|", card.id, level); };
    EXPECT_THAT(calls,
                ElementsAre(StartsWith("extendInfoSubmit" + role(61)), StartsWith("extendInfoSubmitWithQOR" + role(61)),
                            EndsWith("|levelUp"), StartsWith("extendInfoSubmitWithQOR" + role(62))));
}

TEST_F(Platform, AnOrderGoesToTheStoreWithItsProduct) {
    logInWithAProduct();
    const auto recording = recordCalls();
    ForSDK::payRequest({}, 9, cs_pay_type::card, false);
    step(5);
    // The tail reads as order 71, price 600, store item card9, the two resolved texts, a quantity
    // of 1 with its unit, and last the JSON that the receiver holds as currentPayInfo.
    EXPECT_THAT(calls, ElementsAre(EndsWith("|71|600|card9|Enter|and the|1|个|" + receiver.currentPayInfo)));
    JsonMembers order = parseJsonMembers(receiver.currentPayInfo);
    EXPECT_EQ(order["cs_pay_type"], "0");
    EXPECT_EQ(order["index"], "9");
    // The recorder returns text but never reports a payment result, so the wait is still on.
    EXPECT_TRUE(UIDlgMgr::isWaiting());
}

TEST_F(Platform, OnlyAPaymentThatSucceededIsCheckedAndEachEndsTheWait) {
    using enum DesktopPlatform::Payment;
    logInWithAProduct();
    for (const auto outcome : {IsCancelled, Fails, Succeeds}) {
        DesktopPlatform::current().payment = outcome;
        ForSDK::payRequest({}, 9, cs_pay_type::card, false);
        settle();
        // The count runs on over the whole loop, so the success has to come last: 0 after the
        // cancel, 0 after the failure, 1 after the success.
        EXPECT_EQ(server.requestCount(cs_request_type::pay_check), outcome == Succeeds ? 1 : 0);
    }
    EXPECT_EQ(server.requests<cs_request_type::pay_check>().at(0).guid, 71u);
}

TEST_F(Platform, AProductWithoutARowIsNotPaidFor) {
    logInWithAProduct();
    const auto recording = recordCalls();
    const ExpectedError missing("g_pay_card not find key:200");
    ForSDK::payRequest({}, 200, cs_pay_type::card, false);
    waitForText("went wrong");
    // A refused payment must leave no wait behind, or the player would be stuck in front of a
    // store that was not called.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Platform, TheClipboardGivesBackWhatWasCopied) {
    std::string pasted;
    // The pasted text comes back through an event, not as a return value, hence the step between
    // asking and checking.
    receiver.getTextFromClipboardEvent.subscribe(&receiver, [&](const std::string& text) { pasted = text; });
    ForSDK::copyTextToClipboard("军团");
    ForSDK::getTextFromClipboard();
    step();
    EXPECT_EQ(pasted, "军团");
}

TEST_F(Platform, ARecordingCannotBeStoppedTooSoon) {
    logIn();
    int toggles = 0;
    const auto recorder = Replayer::DoRecordOrStop.fill([&] { ++toggles; });
    // The waiting time is started by hand, so the first attempt to stop falls within its three
    // seconds and the second, after 3.1, just past them.
    Replayer::Inst().start(Replayer::Inst().WaitForMixTime());
    Replayer::Inst().RecordOrStop();
    waitForText("at least 3 seconds");
    wait(3.1f);
    Replayer::Inst().RecordOrStop();
    EXPECT_EQ(toggles, 1);
}

TEST(Notifications, FallAtTheServersHourOnTheDevicesClock) {
    // The device runs four and a half hours ahead. At 19:00 server time, "20" is one hour off,
    // which is 00:30 on the device. "19" is the present moment and counts as passed, so it falls a
    // full day later. "18:30:05" is 23 hours, 30 minutes and 5 seconds away, which gives 23:00:05
    // on the next day.
    const DateTime server{2024, 3, 6, 19};
    const DateTime device{2024, 3, 6, 23, 30};
    EXPECT_EQ(NotificationMessageMgr::fireTime("20", server, device).format(), "2024-03-07 00:30:00");
    EXPECT_EQ(NotificationMessageMgr::fireTime("19", server, device).format(), "2024-03-07 23:30:00");
    EXPECT_EQ(NotificationMessageMgr::fireTime("18:30:05", server, device).format(), "2024-03-07 23:00:05");
}

}  // namespace
}  // namespace legions
