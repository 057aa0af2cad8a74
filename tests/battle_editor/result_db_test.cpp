/*
 * Writes verifications to a real test database and reads them back, checking the bytes, the number
 * of reads and the errors. The fixture starts the database server and copies its address and login
 * into settings of its own, which are passed to each call, so the shared tool settings are not
 * touched.
 */
#include "battle_editor/result_db.h"

#include <gmock/gmock.h>

#include "base/system/files.h"
#include "battle_editor/tool_settings.h"
#include "localserver/world/world.h"
#include "support/base/folders.h"
#include "support/db/battle_db.h"

namespace legions {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ResultStore : public testing::Test {
public:
    // The server is declared before the settings, so it is already up when its values are read
    // here.
    ResultStore() {
        settings.battle_db_host = db.settings().at("battle_db_host");
        settings.battle_db_port = std::stoi(db.settings().at("battle_db_port"));
        settings.battle_db_user = db.settings().at("battle_db_user");
        settings.battle_db_password = db.settings().at("battle_db_password");
    }

    static Bytes counting(std::size_t size) {
        Bytes bytes(size);
        // The values wrap at 256, so index 37 gives 259 - 256 = 3. Each byte value, zero included,
        // turns up in a long enough run, which shows that binary data survives.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
        return bytes;
    }

    BattleDbServer db;
    BattleToolSettings settings;
};

TEST_F(ResultStore, KeepsAVerificationAndReadsItBackInChunks) {
    const struct {
        std::size_t size;
        // The expected reads fit chunks of 255 bytes: 512 is 255 + 255 + 2 and takes three, 300
        // takes two. Exactly 255 needs no second read, and an empty column still takes one.
        int reads;
    } cases[] = {{512, 3}, {300, 2}, {0, 1}, {255, 1}};
    for (const auto& [size, reads] : cases) {
        const Bytes posted = counting(size);
        const std::uint64_t id = ResultDb::insertReplayInfo(settings, "设备与系统信息:\n", "第1圈，第1场---", posted);
        const ResultDb::ColumnRead read = ResultDb::readColumn(settings, "test", "replay_info", 3, std::to_string(id));
        EXPECT_EQ(read.bytes, posted) << size;
        EXPECT_EQ(read.reads, reads) << size;
        EXPECT_EQ(db.query(fmt::format("SELECT log_info FROM test.replay_info WHERE id = {}", id)),
                  "第1圈，第1场---\n");
    }
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM test.replay_info"), "5\n") << "the sample row and those four";
}

TEST_F(ResultStore, ReadsTheSampleRowsOfEveryTableByParameter) {
    const std::optional<std::string> skirmish = readFile(checkoutFolder() / "tests/replays/skirmish.replay");
    const Bytes expected(skirmish->begin(), skirmish->end());
    EXPECT_EQ(ResultDb::readColumn(settings, "error_log", "error_log", 27, "1").bytes, expected);
    EXPECT_EQ(ResultDb::readColumn(settings, "error_log", "battle_error_log", 4, "1").bytes, expected);
    const std::vector<ResultDb::StoredSetup> exported = ResultDb::gameErrorLog(settings);
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0].id, 1);
    EXPECT_EQ(exported[0].bf_info, expected);

    // Taken as one value the text matches no row; spliced into the query, its "1=1" would match
    // them all.
    EXPECT_THAT([&] { ResultDb::readColumn(settings, "error_log", "error_log", 27, "2 OR 1=1"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no row")))
        << "the id is a value, never a part of the query";
    EXPECT_THAT([&] { ResultDb::readColumn(settings, "test", "replay_info", 9, "1"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no column 9")));
    // A table outside those the tools read is refused by name, with an error other than that for a
    // missing row.
    EXPECT_THAT([&] { ResultDb::readColumn(settings, "mysql", "user", 0, "1"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no table")));
}

TEST_F(ResultStore, ItsSettingsNameTheLocalServersCheckServiceToo) {
    EXPECT_EQ(db.settings().at("battle_check_host"), "127.0.0.1");
    EXPECT_EQ(std::stoi(db.settings().at("battle_check_port")), localserver::Ports{}.battleCheck);
}

TEST_F(ResultStore, RefusesAWrongPasswordAndAMissingUser) {
    // Works on a copy, as the good settings belong to the fixture.
    BattleToolSettings wrong = settings;
    wrong.battle_db_password = "wrong";
    EXPECT_THAT([&] { ResultDb::insertReplayInfo(wrong, "", "", {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Access denied")));
    // An empty user counts as not configured, and reading then throws as well.
    wrong.battle_db_user.clear();
    EXPECT_FALSE(ResultDb::isConfigured(wrong));
    EXPECT_ANY_THROW(ResultDb::gameErrorLog(wrong));
    // Only the sample row is there, so the refused insert has left nothing behind.
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM test.replay_info"), "1\n");
}

}  // namespace
}  // namespace legions
