/*
 * Feeds the editor stored replays from a test log, a dump file and a JSON file, and checks which
 * one it takes, what it logs and when it gives nothing. One small replay is encoded once by the
 * fixture and wrapped by each test in the format it needs. The methods are called directly, so no
 * battle is played.
 */
#include "core/util/digests.h"
#include "editor_fixture.h"
#include "protocol/codec/streams.h"
#include "support/base/recorded_log.h"

namespace legions {
namespace {

using testing::HasSubstr;

class ReplaySources : public EditorFixture {
public:
    ReplaySources() {
        replay.bf_info.name = "duel";
        replay.bf_info.battle_type = idOf(E_g_battle_type::story_battle);
        cs_battle_legion_info legion{.template_id = 15001};
        legion.soldier_type = 3;
        legion.prof = 2;
        legion.skills = {{.id = 1001, .level = 2}};
        // The second attacker has template id 0, which stands for an empty place.
        replay.bf_info.off_player.legions = {legion, {.template_id = 0}};
        replay.bf_info.def_player.legions = {{.template_id = 14001}};
        const Bytes bytes = codec::encode(replay);
        encoded = toBase64(codec::asChars(bytes));
    }

    // Replaces the whole file and names it to the editor; the line is chosen by each test. Base64
    // has no commas, so the replay stays one field.
    void writeCsv(const std::string& lines) {
        writeFile(data.path() / "gm_pk_log/duels.csv", lines);
        editor->CsvFileName = "duels.csv";
    }

    cs_battle_replay_info replay;
    std::string encoded;
    RecordedLog log;
};

TEST_F(ReplaySources, ATestLogLineGivesTheReplayOfItsLastField) {
    writeCsv("1,2,off_win," + encoded + "\n3,4,def_win,\n");
    editor->ReplayerLineForcsv = 1;
    EXPECT_EQ(editor->loadReplayFromCsv().value().bf_info.name, "duel");
    EXPECT_TRUE(log.contains("replayerBin :" + encoded));
    EXPECT_TRUE(log.contains("攻方 ---[武将模板id:15001]-[武将兵种:3]-[武将职业:2]\n-[技能id:1001]-[技能等级:2]"));
    EXPECT_TRUE(log.contains("守方 ---[武将模板id:14001]"));
    // Three legions are in the replay, but only one on each side has a template id.
    EXPECT_EQ(log.count("武将模板id:"), 2) << "the empty place is left out";

    // An empty last field is logged and gives no replay, while a line past the end of the file,
    // the third of two, throws.
    editor->ReplayerLineForcsv = 2;
    const ExpectedError none("没有找到对应时间的录像信息");
    EXPECT_FALSE(editor->loadReplayFromCsv());

    editor->ReplayerLineForcsv = 3;
    EXPECT_THAT([&] { editor->loadReplayFromCsv(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no line 3")));
}

TEST_F(ReplaySources, WhatDoesNotDecodeStartsNothing) {
    // Two ways to fail: the first line is no base64, the second is valid base64 whose bytes are no
    // replay. With the dump file below that makes three errors of the same text.
    writeCsv("1,2,off_win,not base64!\n1,2,off_win," + toBase64("\x05") + "\n");
    const ExpectedError failed("Deserialize Failed!!!");
    editor->ReplayerLineForcsv = 1;
    EXPECT_FALSE(editor->loadReplayFromCsv());
    editor->ReplayerLineForcsv = 2;
    EXPECT_FALSE(editor->loadReplayFromCsv());
    writeFile(BattleED::battleErrorFolder() / "BattleED_Dump", "\x05");
    EXPECT_FALSE(editor->loadReplayFromFile());
    EXPECT_EQ(failed.count(), 3);
}

TEST_F(ReplaySources, TheFirstJsonLineOfTheTimeStampIsTaken) {
    cs_battle_replay_info other = replay;
    other.bf_info.name = "other";
    const Bytes otherBytes = codec::encode(other);
    // Both lines carry the time stamp 5 and differ in the name of the battle, so the name tells
    // which was taken. The second lacks the details that are logged for the first.
    writeFile(
        BattleED::battleErrorFolder() / "jsonData/BattleED_Dump",
        R"({"ts": 5, "battle_replayer_info": ")" + encoded +
            R"(", "dt": "noon", "resource_info": {"channel": "qor", "newMd5": "m", "allDir": [{"dir": "tables", "last_changed_date": "d", "last_changed_rev": 7, "last_changed_author": "a"}]}})" +
            "\n" + R"({"ts": 5, "battle_replayer_info": ")" + toBase64(codec::asChars(otherBytes)) + "\"}\n");
    editor->ReplayerTsForJson = 5;
    EXPECT_EQ(editor->loadReplayFromJsonFile().value().bf_info.name, "duel");
    for (const char* line : {"战斗发生时间 : noon", "资源包渠道 :qor", "资源包md5 :m", "目录： tables",
                             "上次修改版本： 7", "上次修改人： a"})
        EXPECT_TRUE(log.contains(line)) << line;

    editor->ReplayerTsForJson = 6;
    const ExpectedError none("没有找到对应时间的录像信息");
    EXPECT_FALSE(editor->loadReplayFromJsonFile());
}

TEST_F(ReplaySources, TheFirstSourceThatIsSetIsTheOneThatStarts) {
    const Bytes bytes = codec::encode(replay);
    writeFile(BattleED::battleErrorFolder() / "BattleED_Dump", codec::asChars(bytes));
    writeCsv("1," + encoded + "\n");
    editor->ReplayerLineForcsv = 1;
    // Three sources are set at once. The log file and the dump hold the same replay, so the type
    // alone could not tell them apart; the logged "replayerBin" shows that the log file was read.
    editor->IsReplayerInfoForCsv = editor->pvp = editor->IsReplayerInfo = true;
    editor->map = "from the editor";
    EXPECT_EQ(editor->battleEntry().value().type, E_g_battle_type::story_battle) << "the replay's own type";
    EXPECT_TRUE(log.contains("replayerBin"));

    // With both replay sources off, the duel is next and gives no entry; only when it is off too
    // does the editor's own setup start, with its own type and map.
    editor->IsReplayerInfoForCsv = editor->IsReplayerInfo = false;
    EXPECT_FALSE(editor->battleEntry()) << "a duel needs the game server's relay and a rival";
    EXPECT_TRUE(log.contains("The editor cannot fight a duel"));
    editor->pvp = false;
    EXPECT_EQ(editor->battleEntry().value().type, E_g_battle_type::battleED);
    EXPECT_EQ(editor->battleEntry().value().map, "from the editor");
}

}  // namespace
}  // namespace legions
