/*
 * Drives the battle tools' scenes as a user would: a test launches a scene, taps or types on its
 * panel, sets fields on the live editor object where no tap does it, then checks the battle field,
 * the log, the files or the database. The tools read their hosts and ports from one shared
 * settings object, so the fixture fills it before a launch and clears it afterwards. Tests that
 * launch more than one scene call Engine::reset() in between. Replays are judged by their length:
 * the frame on which the battle is decided must equal the count recorded beside the sample.
 */
#include <nlohmann/json.hpp>

#include "base/system/files.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/interface/skills/legions_skill_bar.h"
#include "battle_editor/battle_ed.h"
#include "battle_editor/tool_settings.h"
#include "core/util/digests.h"
#include "engine/runtime/engine.h"
#include "protocol/codec/streams.h"
#include "support/base/recorded_log.h"
#include "support/db/battle_db.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"

namespace legions {
namespace {

/// The battle tools' scenes, by taps, against the local server and its check service.
class BattleEditor : public Journey {
public:
    BattleEditor() {
        BattleToolSettings& tools = BattleToolSettings::current();
        // The settings are shared by the whole process, and tools is a reference to them, so this
        // assignment drops whatever an earlier test has left before the two fields are set.
        tools = {};
        tools.battle_check_host = "127.0.0.1";
        tools.battle_check_port = server.ports().battleCheck;
    }
    // Clears the settings again, so that a later test does not inherit this server's port or a
    // database that has gone.
    ~BattleEditor() override { BattleToolSettings::current() = {}; }

    // Takes over port, user and password only; the host keeps the default of the settings. The
    // server hands out its settings as strings, hence the conversion of the port. The tests call
    // this before they launch the scene that reads the database.
    void useDatabase(const BattleDbServer& db) {
        BattleToolSettings& tools = BattleToolSettings::current();
        tools.battle_db_port = std::stoi(db.settings().at("battle_db_port"));
        tools.battle_db_user = db.settings().at("battle_db_user");
        tools.battle_db_password = db.settings().at("battle_db_password");
    }

    // Leaves the panel open with both sides filled by their default buttons, nine heroes a side.
    // The wait comes first because the buttons can be tapped only once the panel is shown.
    void openEditorWithDefaults() {
        launch("BattleED");
        waitForText("Attackers");
        tap("mineOptions/SetDefault");
        tap("enemyOptions/SetDefault");
    }

    /// Waits, however long the battle lasts, for its end.
    void awaitTheEnd() {
        BattleField& field = enterTheBattle(*this);
        awaitTheResult(*this, field);
    }

    /// The recorded frames of a sample replay.
    static std::uint32_t recordedFrames(const std::string& replay) {
        // The outcome file is text that holds "frames=" and a number; stoul stops at the first
        // character that is no digit, so other text may follow it. With "frames=812 x" the result
        // is 812. A missing file throws in value() and fails the test.
        const std::string outcome = readFile(checkoutFolder() / "tests/replays" / (replay + ".outcome")).value();
        const auto at = outcome.find("frames=") + std::string_view("frames=").size();
        return static_cast<std::uint32_t>(std::stoul(outcome.substr(at)));
    }

    // Gives the raw encoded bytes, which callers decode, turn into base64 or compare with an
    // exported file.
    static std::string sampleReplay(const std::string& replay) {
        return readFile(checkoutFolder() / "tests/replays" / (replay + ".replay")).value();
    }

    /// Plays the replay that has started to its end, and gives the frames it took.
    std::uint32_t playedFrames() {
        BattleField& field = enterTheBattle(*this);
        EXPECT_TRUE(field.isReplay());
        // A replay runs for its full length, so the limit of the wait is raised to 9000 for this
        // one wait and the usual value put back afterwards. The frame is read only once the field
        // is decided, which makes it the length of the battle.
        const int usual = std::exchange(patience, 30 * 300);
        waitUntil([&] { return field.isDecided(); }, "the end of the replay");
        patience = usual;
        return field.frameId();
    }

    /// The editor object, which the test sets as its scene would.
    BattleED& editor() { return *Node::findAllAnywhere<BattleED>(Among::All).at(0); }

    // Counts the requests that have reached the check route so far, whatever they were answered.
    int posts() { return static_cast<int>(server.httpCalls("/battle_server/battle_check").size()); }

    RecordedLog log;
};

TEST_F(BattleEditor, TheFreeSetupOfThePanelPlaysAndIsDumped) {
    openEditorWithDefaults();
    EXPECT_EQ(findAll("mineEDHeroContainer/heroId").size(), 9u);
    EXPECT_EQ(findAll("enemyEDHeroContainer/heroId").size(), 9u);
    EXPECT_EQ(textOf("mineEDHeroContainer/heroId"), "15001");
    // Set on the object and before Ready, since the battle takes its setup from the editor; the
    // effect is seen below, where the skill panel is in automation.
    editor().autoSkill = true;
    tapText("Ready");
    formationSteps::waitForFormation(*this);
    tap(forceGuide::getName_BattlePrepare_StartBtn());
    BattleField& field = enterTheBattle(*this);
    EXPECT_EQ(field.getOffPlayer(true).legions().size(), 9u);
    EXPECT_TRUE(Node::findAllAnywhere<BattleInputPanel_LegionsSkill>().at(0)->isAutomation());
    // The dump is a by-product of starting a battle from the panel.
    EXPECT_TRUE(exists(dataFolder() / "battle_error/BattleED_Dump.setup"));
}

TEST_F(BattleEditor, LeavingTheEditorsBattleGoesBackToItsPanel) {
    openEditorWithDefaults();
    tapText("Ready");
    formationSteps::waitForFormation(*this);
    tap(forceGuide::getName_BattlePrepare_StartBtn());
    enterTheBattle(*this);
    // Back does not leave at once: it asks, and only the Yes brings the panel back.
    pressBack();
    waitForText("Leave this battle?");
    tapText("Yes");
    waitForText("Attackers");
    EXPECT_TRUE(isShown("mineOptions/SetDefault"));
}

TEST_F(BattleEditor, AHeroThatTheTablesLackIsToldOnThePanel) {
    openEditorWithDefaults();
    type("mineEDHeroContainer/heroId", "60999");
    // Stands before the tap, so that it is already in place when the error is logged.
    const ExpectedError told("the battle editor starts nothing");
    tapText("Ready");
    waitForText("The battle cannot be set up");
    EXPECT_FALSE(BattleMgr::inst());
    tapText("OK");
    waitForText("Attackers");
    EXPECT_TRUE(isShown("mineOptions/SetDefault")) << "the panel comes back, to mend the hero";
}

/// A duel runs in lock step through the game server's relay, which knows only the duels it made itself: the editor's
/// own duel would stand still at its first frame, so its source says why and starts nothing.
TEST_F(BattleEditor, TheDuelSourceSaysWhyItStartsNothing) {
    openEditorWithDefaults();
    editor().pvp = true;
    tapText("Ready");
    waitForText("A duel is fought between two logged-in players through the game server");
    EXPECT_TRUE(log.contains("The editor cannot fight a duel"));
    // That nothing has started cannot be judged right after the tap, so the game settles first;
    // then there must be neither a battle nor a loading screen left over the panel.
    settle();
    EXPECT_FALSE(BattleMgr::inst());
    EXPECT_FALSE(UIDlgMgr::isLoading());
    tapText("OK");
    waitForText("Attackers");
    EXPECT_TRUE(isShown("mineOptions/SetDefault")) << "the panel comes back, to turn the duel off";
}

// Without a database, with one that has stopped, and with a row that it lacks, named in the settings.
TEST_F(BattleEditor, TheErrorLogsPlayerTellsOnItsScreenWhyItPlaysNothing) {
    launch("BattleED_ErrorLog");
    waitForText("No database is set for the battle tools, so error_log.error_log is not read.");
    Engine::reset();

    BattleToolSettings& tools = BattleToolSettings::current();
    // A port and a user are enough to get past the message that no database is set, so the scene
    // tries to connect. No database listens on port 1, so the attempt fails. No row is named here,
    // and the message speaks of row 1.
    tools.battle_db_port = 1;
    tools.battle_db_user = "tools";
    {
        // The block limits the expected error to this one launch; the next launch has to fail with
        // a message of its own.
        const ExpectedError stopped("Can't connect to server");
        launch("BattleED_ErrorLog");
        waitForText("Row 1 of error_log.error_log could not be read");
    }
    Engine::reset();

    const BattleDbServer db;
    // Replaces the dead port and the made-up user from above, so that only the row is wrong now.
    useDatabase(db);
    tools.row_id = "999";
    {
        const ExpectedError missing("has no row 999");
        launch("BattleED_ErrorLog");
        waitForText("Row 999 of error_log.error_log could not be read");
    }
}

// Two cycles of three verifications make six posts and six stored rows; the final count is 7
// because the database starts with one sample row.
TEST_F(BattleEditor, TwoCyclesOfThreeReachTheServiceAndTheDatabase) {
    const BattleDbServer db;
    useDatabase(db);
    openEditorWithDefaults();
    type("cycles", "2");
    type("verifications", "3");
    tap("consistency");
    tap("database");
    tapText("Verify");
    const int usual = std::exchange(patience, 30 * 120);
    // A post that has arrived is not yet a stored row, so the wait asks for both counts. The log
    // text reports a finished write to the database with its id.
    waitUntil([&] { return posts() == 6 && log.count("写入数据库完成!ID:") == 6; }, "six verifications");
    patience = usual;
    EXPECT_FALSE(log.contains("Not Consistent!!!"));
    EXPECT_TRUE(log.contains("第1圈，第1场---off_win:"));
    // The label reads "cycle 2, battle 3", the last of the six; the one above is "cycle 1, battle
    // 1", so both numbers count from 1.
    waitForText("第2圈，第3场---");
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM test.replay_info"), "7\n");
}

TEST_F(BattleEditor, AStoppedServiceCountsItsFailuresAndEachCycleGoesOn) {
    // Replaces the real check service by one that answers 503 to each post. The counts on the
    // panel are left alone, which gives two cycles with one post each.
    server.route("/battle_server/battle_check", localserver::HttpReply{.body = "stopped", .status = 503});
    openEditorWithDefaults();
    const ExpectedError failed("HTTP Error:");
    tapText("Verify");
    waitUntil([&] { return posts() == 2; }, "a post in each cycle");
    // The second post has arrived at this point, but its answer may still be on the way; the
    // counters are read after it has been handled.
    settle();
    EXPECT_EQ(BattleED::current()->result_wwwError, 2);
    // The cycle counter stands one past the last cycle, 3 after two, which shows that the first
    // failure did not end the run.
    EXPECT_EQ(BattleED::current()->cycle_, 3);
}

TEST_F(BattleEditor, TheValidityCheckFightsAStoredVerificationAfresh) {
    const BattleDbServer db;
    useDatabase(db);
    launch("BattleED_ErrorsValidity");
    formationSteps::waitForFormation(*this);
    tap(forceGuide::getName_BattlePrepare_StartBtn());
    BattleField& field = enterTheBattle(*this);
    EXPECT_FALSE(field.isReplay()) << "the setup is fought with the local player's own input";
    cs_battle_replay_info skirmish;
    // Asserted, because a failed decode would leave nothing meaningful to compare the legions
    // with.
    ASSERT_TRUE(codec::decode(codec::asBytes(sampleReplay("skirmish")), skirmish));
    EXPECT_EQ(field.getOffPlayer(true).legions().size(), skirmish.bf_info.off_player.legions.size());
}

// No row is named, so the scene takes row 1, whose stored bytes are the skirmish sample. Nothing
// is tapped: the replay starts with the launch.
TEST_F(BattleEditor, TheErrorLogPlayerReplaysTheLoggedBattleToItsRecordedEnd) {
    const BattleDbServer db;
    useDatabase(db);
    launch("BattleED_ErrorLog");
    EXPECT_EQ(playedFrames(), recordedFrames("skirmish"));
}

TEST_F(BattleEditor, TheReplayPlayerPlaysAShippedReplayAndTheExportWritesFiles) {
    const BattleDbServer db;
    useDatabase(db);
    launch("BattleED_PlayReplay");
    waitForText("Number of the replay");
    // The field shows its hint as its text, so Play must take this text for an empty field and ask
    // for a number.
    EXPECT_EQ(textOf("inputfield"), "A number, such as 7") << "a hint that reads as none typed";
    tapText("Play");
    waitForText("Type the number of a replay first.");
    tapText("OK");
    tapText("Export");
    // The export writes the stored bytes unchanged, so the file equals the sample byte for byte.
    EXPECT_EQ(readFile(dataFolder() / "Resources/BFReplayDatas/BFReplayInfo_Binary_1"), sampleReplay("skirmish"));
    type("inputfield", "2");
    tapText("Play");
    EXPECT_EQ(playedFrames(), recordedFrames("skirmish")) << "the second of the sample replays, by name";
}

TEST_F(BattleEditor, ATestLogLineAndAJsonLinePlayToTheirRecordedEnds) {
    writeFile(dataFolder() / "gm_pk_log/duels.csv",
              "1,2,off_win,\n3,4,off_win," + toBase64(sampleReplay("waves")) + "\n");
    launch("BattleED");
    waitForText("Attackers");
    editor().IsReplayerInfoForCsv = true;
    editor().CsvFileName = "duels.csv";
    editor().ReplayerLineForcsv = 2;
    tapText("Ready");
    EXPECT_EQ(playedFrames(), recordedFrames("waves"));

    // The empty list needs array(), as empty braces would not make an array. dump() without an
    // indent writes no line breaks, which matters because the file holds one JSON object per line.
    const nlohmann::json line = {
        {"ts", 1709726400},
        {"dt", "2024-03-06 12:00"},
        {"battle_replayer_info", toBase64(sampleReplay("relief"))},
        {"resource_info", {{"channel", "qor"}, {"newMd5", "abc"}, {"allDir", nlohmann::json::array()}}}};
    // The first line has another time stamp and no replay at all; the search must step over it to
    // reach the second.
    writeFile(dataFolder() / "battle_error/jsonData/BattleED_Dump", "{\"ts\": 1}\n" + line.dump() + "\n");
    Engine::reset();
    launch("BattleED");
    waitForText("Attackers");
    editor().IsReplayerInfoForJson = true;
    editor().ReplayerTsForJson = 1709726400;
    tapText("Ready");
    EXPECT_EQ(playedFrames(), recordedFrames("relief"));
    EXPECT_TRUE(log.contains("资源包渠道 :qor"));
}

TEST_F(BattleEditor, AStoredReplayThatDoesNotDecodeOrAMissingLineStartsNothing) {
    // The literal is split because a hex escape takes as many hex digits as follow: joined, the
    // "da" of "damaged" would become part of the escape.
    writeFile(dataFolder() / "battle_error/BattleED_Dump",
              "\x09"
              "damaged");
    launch("BattleED");
    waitForText("Attackers");
    editor().IsReplayerInfo = true;
    {
        const ExpectedError damaged("Deserialize Failed!!!");
        tapText("Ready");
        // Settling inside the block lets the error come while it is still expected.
        settle();
    }
    EXPECT_FALSE(BattleMgr::inst());

    // The time stamp matches here but the replay is empty, and that is reported like a missing
    // line: no replay information found for that time.
    writeFile(dataFolder() / "battle_error/jsonData/BattleED_Dump", "{\"ts\": 1, \"battle_replayer_info\": \"\"}\n");
    Engine::reset();
    launch("BattleED");
    waitForText("Attackers");
    editor().IsReplayerInfoForJson = true;
    editor().ReplayerTsForJson = 1;
    {
        const ExpectedError missing("没有找到对应时间的录像信息");
        tapText("Ready");
        settle();
    }
    EXPECT_FALSE(BattleMgr::inst());
}

}  // namespace
}  // namespace legions
