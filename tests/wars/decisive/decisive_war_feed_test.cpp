/*
 * Pushes war messages to a client whose map is open and checks how the feed takes them in: they
 * queue, enter the column one a frame, and reuse pooled rows and markers. The server's bots fight
 * on as well, so tests either measure against what the feed already holds or first quiet the war
 * and wait for the markers to come home. Frames are stepped by hand where the pace itself is under
 * test.
 */
#include "engine/input/input.h"
#include "engine/ui/layout/ui_rect.h"
#include "support/base/recorded_log.h"
#include "support/game/journey.h"
#include "wars/decisive/decisive_war_steps.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/ui_juezhan_message_mgr.h"
#include "wars/decisive/windows/ui_juezhan_message_obj_pools.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Msg = E_g_jueZhan_msg;

/// The campaign's map open on a veteran of the first camp, whose feed listens.
class DecisiveWarFeed : public Journey {
protected:
    void SetUp() override {
        decisiveWarSteps::openTheWar(server);
        decisiveWarSteps::joinCamp(server);
        logIn();
        openDecisiveWar(JueZhanMgrState::current().find(1));
        waitFor("UI_JueZhan");
        // Gives the feed a second after the map is up before a test starts to count.
        wait(1);
    }

    UI_JueZhan_MessageMgr& feed() { return find("m_JueZhanMessageMgr")->get<UI_JueZhan_MessageMgr>(); }
    UI_JueZhan_MessageObj_Pool& pool(const char* name) { return find(name)->get<UI_JueZhan_MessageObj_Pool>(); }

    // The teller is a stranger of camp 2, while the player is in camp 1. Unless a test says
    // otherwise, the message concerns field 2 and seven wins.
    void tell(Msg type, uint8_t field = 2, uint8_t wins = 7) {
        server.player().push<Push::jueZhan_msg>({.juezhanId = 1,
                                                 .battlefield_id = field,
                                                 .type = static_cast<uint8_t>(type),
                                                 .player_id = {.id = 77, .name = "Lady Wen"},
                                                 .camp_id = 2,
                                                 .win_times = wins});
    }
};

TEST_F(DecisiveWarFeed, MessagesOfOneFrameEnterTheColumnOneAFrameAndAtMostTenAreShown) {
    // Queued and shown messages are added together, because a message moves from one to the other
    // as frames pass while the sum stays the same.
    const auto held = [&] { return feed().waiting() + feed().currentGridMsgNum(); };
    const size_t before = held();
    for (int message = 0; message < 11; ++message) tell(Msg::jueZhan_msg_lianSheng);
    // At least eleven more, not exactly eleven, since the bots may add messages of their own.
    waitUntil([&] { return held() >= before + 11; }, "the messages");
    const size_t rows = feed().currentGridMsgNum();
    const size_t waiting = feed().waiting();
    // The single step below proves something only if the column has room and a message is waiting,
    // so both are required first.
    ASSERT_LT(rows, 10u);
    ASSERT_GE(waiting, 1u);
    step();
    EXPECT_EQ(feed().currentGridMsgNum(), rows + 1) << "one a frame";
    EXPECT_EQ(feed().waiting(), waiting - 1);
    // Thirty frames are more than the eleven messages need at one a frame, so the column is
    // watched past the point where it fills.
    for (int frame = 0; frame < 30; ++frame) {
        step();
        EXPECT_LE(feed().currentGridMsgNum(), 10u);
    }
}

TEST_F(DecisiveWarFeed, TwentyMessagesASecondMakeNoMoreRowsOrMarkersThanAreShownAtOnce) {
    for (int second = 0; second < 60; ++second) {
        for (int message = 0; message < 20; ++message) {
            // Even messages are advances and odd ones beaten players, ten of each a second. The
            // field runs through 1, 2 and 3: message 4, for example, goes to 1 + 4 % 3 = 2.
            tell(message % 2 == 0 ? Msg::juezhan_msg_jinJun : Msg::jueZhan_msg_beatPlayer,
                 static_cast<uint8_t>(1 + message % 3));
        }
        wait(1);
        EXPECT_LE(feed().currentGridMsgNum(), 10u);
    }
    // By now 1200 messages have been sent, so a pool that made a row for each would stand far
    // above ten.
    EXPECT_LE(pool("RowPool").Count(), 10u);
    EXPECT_LE(pool("MarkerPool").Count(), 50u);
    EXPECT_GT(pool("MarkerPool").Count(), 1u) << "advances a third of a second apart each send a marker";
}

/// Only streaks of six to ten have words of their own; a shorter or longer one borrows the nearest, with its own count.
TEST_F(DecisiveWarFeed, AStreakOutsideThoseToldReadsAsTheNearestWithItsOwnCount) {
    // Three lies below the range of told streaks and fourteen above it, so both ends are tried.
    tell(Msg::jueZhan_msg_lianSheng, 2, 3);
    waitForText("3 wins in a row!");
    tell(Msg::jueZhan_msg_lianSheng, 2, 14);
    waitForText("14 wins in a row, invincible!");
}

TEST_F(DecisiveWarFeed, AClosedWarSendsNothingToTheFeed) {
    server.moveTo(localserver::kDecisiveWarSchedule, "close");
    settle();
    // Counted after the close has settled, so what was already on its way is part of the baseline
    // and only the message told next could raise it.
    const size_t waiting = feed().waiting();
    const size_t rows = feed().currentGridMsgNum();
    tell(Msg::jueZhan_msg_join_camp);
    settle();
    EXPECT_EQ(feed().waiting() + feed().currentGridMsgNum(), waiting + rows);
}

TEST_F(DecisiveWarFeed, TheDevelopersKeysMakeUpAWinAndAdvancesInTheirBuildOnly) {
    // The close keeps the bots from adding messages or markers, so whatever changes below comes
    // from the keys.
    server.moveTo(localserver::kDecisiveWarSchedule, "close");
    settle();
    waitUntil([&] { return pool("MarkerPool").useCount() == 0; }, "the bots' markers home");
    // Must stand before the first key is pressed, since the checks below read what is logged from
    // here on.
    const RecordedLog log;
    const auto held = [&] { return feed().waiting() + feed().currentGridMsgNum(); };
    const size_t before = held();
    // A key is fed and one frame stepped, so that its effect can be read straight after the call.
    const auto press = [&](Key key) {
        Input::feedKey(key);
        step();
    };

    for (const Key key : {Key::F10, Key::F11}) press(key);
    EXPECT_EQ(held(), before) << "a player's build";
    EXPECT_EQ(pool("MarkerPool").useCount(), 0u);
    EXPECT_FALSE(log.contains("手动"));

    // Comes after the same keys have done nothing in a player's build, so the switch alone
    // accounts for the difference.
    setDebugBuild(true);
    press(Key::F10);
    EXPECT_EQ(held(), before + 1);
    EXPECT_TRUE(log.contains("手动，发送消息！"));
    press(Key::F11);
    EXPECT_EQ(pool("MarkerPool").useCount(), 1u) << "five advances in one frame start one marker";
}

// The first camp's marker set out from the feed's corner and crossed its rows on its way.
TEST_F(DecisiveWarFeed, AnAdvanceMarkerOfEitherCampKeepsOffTheFeedAllTheWay) {
    // With no bot sending markers, the one in use below is the one just pushed.
    decisiveWarSteps::stopTheBots(server);
    waitUntil([&] { return pool("MarkerPool").useCount() == 0; }, "the bots' markers home");
    // The feed's window is measured once, before any marker starts; each frame's markers are held
    // against this same rectangle.
    const Rect feedWindow = UiRect::of(*find("m_msgScroll")).worldBounds();
    for (const uint8_t camp : {1, 2}) {
        for (const uint8_t field : {1, 2, 3}) {
            server.player().push<Push::jueZhan_msg>({.juezhanId = 1,
                                                     .battlefield_id = field,
                                                     .type = static_cast<uint8_t>(Msg::juezhan_msg_jinJun),
                                                     .player_id = {.id = 77, .name = "Lady Wen"},
                                                     .camp_id = camp});
            waitUntil([&] { return pool("MarkerPool").useCount() == 1; }, "the marker");
            // The bound of 600 frames ends the loop for a marker that never comes home, and the
            // count after it then fails the test instead of letting it hang.
            for (int frame = 0; frame < 600 && pool("MarkerPool").useCount() != 0; ++frame) {
                for (Node* marker : find("m_jinJunPare")->children()) {
                    // Leaves the test at the first overlap, with the camp, field and frame that
                    // show where the path goes wrong.
                    ASSERT_FALSE(UiRect::of(*marker).worldBounds().overlaps(feedWindow))
                        << "camp " << int(camp) << " to field " << int(field) << ", frame " << frame;
                }
                step();
            }
            EXPECT_EQ(pool("MarkerPool").useCount(), 0u) << "camp " << int(camp) << " to field " << int(field);
        }
    }
}

}  // namespace
}  // namespace legions
