/*
 * Runs the editor's verification loop against a local server and checks what is posted, how the
 * replies are tallied, and what reaches the log and the database. The fixture asks for two cycles
 * of three verifications, so an undisturbed run posts six times. Tests change routes, counts or
 * settings first and then call verify(), which steps the server and the engine in turn until the
 * editor stops.
 */
#include "battle_editor/tool_settings.h"
#include "editor_fixture.h"
#include "localserver/net/http_types.h"
#include "protocol/codec/streams.h"
#include "support/base/recorded_log.h"
#include "support/base/test_deadline.h"
#include "support/db/battle_db.h"
#include "support/server/test_server.h"

namespace legions {
namespace {

using localserver::HttpCall;
using localserver::HttpReply;
using localserver::World;

/// The editor verifying a free setup against the local server's check service.
class Verification : public EditorFixture {
public:
    Verification() {
        BattleToolSettings::current().battle_check_port = server.ports().battleCheck;
        editor->battleCheckServerAddr = "127.0.0.1";
        editor->mine = {hero(15001), hero(14001), hero(13052)};
        editor->enemy = {hero(15002), hero(14002)};
        editor->cycle = 2;
        editor->m_ServerVerifyCount = 3;
    }
    // The settings are one shared object, so without this reset the next test would start with
    // this server's port and this database's login.
    ~Verification() override { BattleToolSettings::current() = {}; }

    // Server and frames have to advance in the same loop, since each waits for the other. The
    // assertion returns from this method alone: after a timeout the calling test still goes on to
    // its own expectations.
    void verify() {
        editor->startVerifying();
        const auto limit = testDeadline::toGiveUp();
        while (editor->isVerifying()) {
            ASSERT_LT(testDeadline::Clock::now(), limit) << "the verification does not end";
            server.step();
            runFrames();
        }
    }

    std::vector<HttpCall> posts() { return server.httpCalls("/battle_server/battle_check"); }

    // Call it before verify(), and keep the database alive until that returns. A test that wants
    // other login data sets it afterwards, as this overwrites all three values.
    void useDatabase(const BattleDbServer& db) {
        BattleToolSettings& tools = BattleToolSettings::current();
        tools.battle_db_port = std::stoi(db.settings().at("battle_db_port"));
        tools.battle_db_user = db.settings().at("battle_db_user");
        tools.battle_db_password = db.settings().at("battle_db_password");
        editor->ServerVerifyWriteDB = true;
    }

    TestServer server;
    RecordedLog log;
};

TEST_F(Verification, PostsEachCyclesSetupAsOftenAsAskedAndStoresEveryOne) {
    const BattleDbServer db;
    useDatabase(db);
    editor->checkRemainInfo = true;
    editor->random = true;
    verify();

    const std::vector<HttpCall> calls = posts();
    ASSERT_EQ(calls.size(), 6u);
    // Calls 0 to 2 belong to the first cycle and 3 to 5 to the second, so index 2 to 3 is where
    // the setup changes.
    EXPECT_EQ(calls[0].body, calls[2].body) << "one setup for a cycle";
    EXPECT_NE(calls[2].body, calls[3].body) << "a new one for the next";
    cs_battle_replay_info posted;
    ASSERT_TRUE(codec::decode(codec::asBytes(calls[0].body), posted));
    EXPECT_EQ(posted.bf_info.data_collection_type, idOf(E_g_battle_data_collect_type::juezhan));

    EXPECT_FALSE(log.contains("Not Consistent!!!"));
    EXPECT_TRUE(log.contains("第1圈，第1场---off_win:"));
    EXPECT_TRUE(log.contains("第2圈，第3场---"));
    EXPECT_EQ(editor->result_off_win + editor->result_def_win + editor->result_draw + editor->result_defeated, 6);
    // The counter stops one past the last cycle, which is why a test that verifies twice sets it
    // back to 1.
    EXPECT_EQ(editor->cycle_, 3);
    // The six rows take the ids 2 to 7, so the first post is looked up as id 2 below.
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM test.replay_info WHERE id > 1"), "6\n");
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM test.replay_info WHERE device_info LIKE '设备与系统信息:%显卡类型:%'"),
              "6\n");
    // This pins the start of the text only: the part after the last "---" is read from the same
    // row, and its query also brings the closing line break.
    EXPECT_EQ(
        db.query("SELECT log_info FROM test.replay_info WHERE id = 2"),
        "第1圈，第1场---" + db.query("SELECT SUBSTRING_INDEX(log_info, '---', -1) FROM test.replay_info WHERE id = 2"));
    std::string hex;
    // Without the cast, a byte above 7F would be negative where char is signed and come out with a
    // minus sign. Two digits are needed too, as HEX writes 0A and not A.
    for (const char byte : calls[0].body) hex += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    EXPECT_EQ(db.query("SELECT HEX(cs_battle_replay_info) FROM test.replay_info WHERE id = 2"), hex + "\n")
        << "the very bytes that were posted";
    EXPECT_TRUE(log.contains("3写入数据库完成!ID:7"));
}

TEST_F(Verification, AFailedRequestEndsItsCycleAndCountsApart) {
    int answered = 0;
    server.route("/battle_server/battle_check", [&answered](World&, const HttpCall&) {
        ++answered;
        if (answered == 2) return HttpReply{.body = "service down", .status = 503};
        // One byte and the nine of "no result" make ten, the number looked for in the expected
        // error below.
        if (answered == 3) return HttpReply{.body = "\x05no result"};
        cs_battle_result result{.type = cs_battle_result_type::off_win, .star = 3, .frame_count = 100};
        return HttpReply{.body = std::string(codec::asChars(codec::encode(result)))};
    });
    const ExpectedError failed("HTTP Error:");
    const ExpectedError undecoded("deserialize failed!!!");
    const ExpectedError length("10");
    verify();
    // Three posts instead of six: the first succeeds, the second gets the 503 and drops the rest
    // of its cycle, and the third opens the next cycle and ends it as well.
    EXPECT_EQ(answered, 3)
        << "the first cycle ends at its failure, and the second one at its reply that does not decode";
    EXPECT_EQ(editor->result_wwwError, 2);
    EXPECT_EQ(editor->result_off_win, 1);
    // This line dates from after the first reply, when one win out of one gave a rate of 1 and no
    // request had failed yet.
    EXPECT_TRUE(log.contains("wwwError:0; offWinRate:1"));
}

TEST_F(Verification, AnyDifferenceFromTheCyclesFirstResultIsReported) {
    int answered = 0;
    server.route("/battle_server/battle_check", [&answered](World&, const HttpCall&) {
        ++answered;
        cs_battle_result result{.type = cs_battle_result_type::def_win, .star = 0};
        // The first reply sets 100 as the reference, the second differs with 101, and the third
        // agrees again, as do those of the next cycle.
        result.frame_count = answered == 2 ? 101 : 100;
        return HttpReply{.body = std::string(codec::asChars(codec::encode(result)))};
    });
    editor->checkRemainInfo = true;
    const ExpectedError inconsistent("Not Consistent!!!");
    const ExpectedError details("LastFrame:100, CurrentFrame:101");
    verify();
    EXPECT_EQ(inconsistent.count(), 1) << "the second cycle starts with a reference of its own";
}

TEST_F(Verification, NothingIsPostedWithoutVerificationsAndNothingStoredWithoutAUser) {
    editor->m_ServerVerifyCount = 0;
    verify();
    EXPECT_TRUE(posts().empty());

    editor->m_ServerVerifyCount = 1;
    editor->cycle = 1;
    // The counter is put back by hand, since the run above may have moved it.
    editor->cycle_ = 1;
    editor->ServerVerifyWriteDB = true;
    verify();
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_TRUE(log.contains("battle_db_user is not set"));
}

TEST_F(Verification, AWrongPasswordIsLoggedAndTheLoopGoesOn) {
    const BattleDbServer db;
    useDatabase(db);
    // This has to follow useDatabase(), which would put the right password back. Unlike a failed
    // request, a failed store does not end the cycle: six posts, six refusals.
    BattleToolSettings::current().battle_db_password = "wrong";
    const ExpectedError denied("Access denied");
    verify();
    EXPECT_EQ(posts().size(), 6u);
    EXPECT_EQ(denied.count(), 6);
}

}  // namespace
}  // namespace legions
