/*
 * Holds the part of the battle editor that the other editor sources lean on: its link to the
 * scene's template, the pointer to the running editor, and the setup file on disk. The creation
 * and destruction hooks keep that pointer current. Reading and dumping a setup both go through the
 * same path function, so a dumped setup is found again as long as the chosen name stays the same.
 */
#include "battle_editor/battle_ed.h"

#include "base/log.h"
#include "base/system/files.h"
#include "battle_editor/tool_settings.h"
#include "core/config/client_settings.h"
#include "engine/templates/fields.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/battle_result.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

BattleED* theEditor = nullptr;

}  // namespace

LEGIONS_COMPONENT(BattleED);

// Each string is the key under which the scene's template holds the value, so a key has to change
// together with the templates, while the member behind it can be renamed freely.
void BattleED::describe(Fields& f) {
    f.field("autoSkill", autoSkill);
    f.field("battleCheckServerAddr", battleCheckServerAddr);
    f.field("cycle", cycle);
    f.field("randomBAFromCurrent", randomBAFromCurrent);
    f.field("randomBAFromStats", randomBAFromStats);
    f.field("m_ServerVerifyCount", m_ServerVerifyCount);
    f.field("ServerVerifyWriteDB", ServerVerifyWriteDB);
    f.field("DefLegionsMirror", DefLegionsMirror);
    f.field("checkRemainInfo", checkRemainInfo);
    f.field("battleType", battleType);
    f.field("battleId", battleId);
    f.field("win_condition_type", win_condition_type);
    f.field("win_condition_value", win_condition_value);
    f.field("data_collect_type", data_collect_type);
    f.field("duration", duration);
    f.field("random", random);
    f.field("random_string", random_string);
    f.field("script", script);
    f.field("pvp", pvp);
    f.field("serverAddr", serverAddr);
    f.field("isPlayerOff", isPlayerOff);
    f.field("map", map);
    f.field("player_level", player_level);
    f.field("BFInfo_dump", BFInfo_dump);
    f.field("BFInfo_loadFromFile", BFInfo_loadFromFile);
    f.field("IsReplayerInfo", IsReplayerInfo);
    f.field("IsReplayerInfoForJson", IsReplayerInfoForJson);
    f.field("ReplayerTsForJson", ReplayerTsForJson);
    f.field("IsReplayerInfoForCsv", IsReplayerInfoForCsv);
    f.field("ReplayerLineForcsv", ReplayerLineForcsv);
    f.field("CsvFileName", CsvFileName);
    f.field("BFInfo_dumpFileName", BFInfo_dumpFileName);
    // The scene may lack these two references, so code that uses them has to test them first.
    f.optional("resourcesUpdatePne", resourcesUpdatePne);
    f.optional("verifyStatus", verifyStatus);
    f.copied(mine);
    f.copied(mine_reinforcement);
    f.copied(enemy);
    f.copied(enemy_reinforcement);
    f.copied(script_legions);
    f.copied(playerSkills);
}

BattleED* BattleED::current() {
    return theEditor;
}

void BattleED::onCreate() {
    theEditor = this;
}

void BattleED::onDestroy() {
    // A second editor may be created before the first is destroyed. The pointer then already names
    // the second one, and the first must not clear it.
    if (theEditor == this) theEditor = nullptr;
}

std::filesystem::path BattleED::battleErrorFolder() {
    return ClientSettings::current().dataFolderInUse() / "battle_error";
}

std::string BattleED::dumpFileName() const {
    const std::string& chosen = BattleToolSettings::current().setup_file;
    // The tools' setting wins over the scene's own name. With both left at their defaults, an
    // empty setting and BattleED_Dump, the setup file becomes battle_error/BattleED_Dump.setup.
    return chosen.empty() ? BFInfo_dumpFileName : chosen;
}

std::filesystem::path BattleED::setupFile() const {
    return battleErrorFolder() / (dumpFileName() + ".setup");
}

std::optional<cs_battle_field_info> BattleED::readSetupFile() const {
    const std::optional<std::string> bytes = readFile(setupFile());
    cs_battle_field_info record;
    // An unreadable file and bytes that do not decode end alike, with one log line and no setup.
    // The test for bytes comes first because the decoder dereferences them.
    if (!bytes || !codec::decode(codec::asBytes(*bytes), record)) {
        logError("Deserialize Failed!!!");
        return std::nullopt;
    }
    // The record takes the editor's battle type, whatever type it was saved with.
    record.battle_type = idOf(E_g_battle_type::battleED);
    return record;
}

/// A stored replay is worth more than a dump, and is never replaced by one.
void BattleED::dumpSetup(const cs_battle_field_info& record) const {
    const std::filesystem::path file = setupFile();
    cs_battle_replay_info stored;
    // The content decides, not the name: whatever decodes as a replay at this path is kept. A
    // missing file, or bytes that do not decode so, leads on to the write below.
    if (const std::optional<std::string> bytes = readFile(file);
        bytes && codec::decode(codec::asBytes(*bytes), stored)) {
        logError("{} holds a replay, which the setup does not replace", file.string());
        return;
    }
    const Bytes bytes = codec::encode(record);
    writeFile(file, codec::asChars(bytes));
}

}  // namespace legions
