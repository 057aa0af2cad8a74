/*
 * Reads a replay for the editor from one of three sources: a binary file, the last field of a CSV
 * line, or a JSON line found by its timestamp. The two text sources hold the record in Base64 and
 * unpack it first; then all three meet in one decoder, which also logs the legions of both sides.
 * A file that cannot be opened goes to fail, whereas an empty or undecodable record is logged and
 * gives none.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "battle_editor/battle_ed.h"
#include "core/config/client_settings.h"
#include "core/util/digests.h"
#include "protocol/codec/streams.h"

namespace legions {
namespace {

constexpr const char* noReplay = "没有找到对应时间的录像信息";

/// One warning a legion of a side, with its hero and skills, for the developer to see what is replayed.
void listLegions(const std::string& prefix, const cs_battle_player_info& side) {
    for (const cs_battle_legion_info& legion : side.legions) {
        // Entries with template id 0 are left out of the list; they name no hero to report.
        if (legion.template_id == 0) continue;
        std::string line = fmt::format("{}-[武将模板id:{}]-[武将兵种:{}]-[武将职业:{}]\n", prefix, legion.template_id,
                                       int{legion.soldier_type}, int{legion.prof});
        for (const cs_battle_skill& skill : legion.skills)
            line += fmt::format("-[技能id:{}]-[技能等级:{}]\n", skill.id, int{skill.level});
        logWarning("{}", line);
    }
}

/// A record that does not decode, or only in part, is no replay: it starts nothing.
std::optional<cs_battle_replay_info> decodeReplay(std::string_view bytes) {
    cs_battle_replay_info replay;
    if (!codec::decode(codec::asBytes(bytes), replay)) {
        logError("Deserialize Failed!!!");
        return std::nullopt;
    }
    listLegions("攻方 --", replay.bf_info.off_player);
    listLegions("守方 --", replay.bf_info.def_player);
    return replay;
}

// Bad Base64 and a bad record give the same log line and no replay, so callers need not tell the
// two apart.
std::optional<cs_battle_replay_info> decodeBase64Replay(std::string_view text) {
    const std::optional<std::string> bytes = fromBase64(text);
    if (!bytes) {
        logError("Deserialize Failed!!!");
        return std::nullopt;
    }
    return decodeReplay(*bytes);
}

std::string textOf(const nlohmann::json& value) {
    // A string is logged without the quotes that dump would add. Other values are logged as JSON,
    // so a key that is absent shows as null.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void logResourceInfo(const nlohmann::json& line) {
    logWarning("战斗发生时间 : {}", textOf(line.value("dt", nlohmann::json())));
    logWarning("战斗发生时资源包的相关信息________________________________________");
    // Absent keys fall back to an empty object or array, so a line without resource information
    // still logs its headings and simply lists no folders.
    const nlohmann::json resources = line.value("resource_info", nlohmann::json::object());
    logWarning("资源包渠道 :{}", textOf(resources.value("channel", nlohmann::json())));
    logWarning("资源包md5 :{}", textOf(resources.value("newMd5", nlohmann::json())));
    for (const nlohmann::json& folder : resources.value("allDir", nlohmann::json::array())) {
        logWarning("目录： {}", textOf(folder.value("dir", nlohmann::json())));
        logWarning("上次修改时间： {}", textOf(folder.value("last_changed_date", nlohmann::json())));
        logWarning("上次修改版本： {}", textOf(folder.value("last_changed_rev", nlohmann::json())));
        logWarning("上次修改人： {}", textOf(folder.value("last_changed_author", nlohmann::json())));
    }
}

}  // namespace

std::optional<cs_battle_replay_info> BattleED::loadReplayFromFile() const {
    const std::filesystem::path file = battleErrorFolder() / dumpFileName();
    const std::optional<std::string> bytes = readFile(file);
    // The line below reads the bytes untested and so relies on fail not returning.
    if (!bytes) fail("no stored replay {}", file.string());
    return decodeReplay(*bytes);
}

std::optional<cs_battle_replay_info> BattleED::loadReplayFromCsv() const {
    const std::filesystem::path file = ClientSettings::current().dataFolderInUse() / "gm_pk_log" / CsvFileName;
    std::ifstream lines(file);
    if (!lines) fail("no test log {}", file.string());
    std::string line;
    // The body is empty because reading is the whole work: with the setting at 3, three reads
    // leave the third line in the string.
    for (int number = 0; number < ReplayerLineForcsv && std::getline(lines, line); ++number) {
    }
    // A number below 1 reads nothing and leaves the stream good, hence its own test. A read past
    // the end sets the failure state, but a last line without a newline does not and is accepted.
    if (ReplayerLineForcsv < 1 || !lines) fail("{} has no line {}", file.string(), ReplayerLineForcsv);
    // The replay is the text after the last comma, which works because Base64 contains no commas.
    // From "7,x,QUJD" it takes "QUJD"; a line without a comma is taken whole, and one that ends in
    // a comma gives an empty replay.
    const std::string replay = line.substr(line.rfind(',') == std::string::npos ? 0 : line.rfind(',') + 1);
    if (replay.empty()) {
        logError("{}", noReplay);
        return std::nullopt;
    }
    logWarning("replayerBin :{}", replay);
    return decodeBase64Replay(replay);
}

std::optional<cs_battle_replay_info> BattleED::loadReplayFromJsonFile() const {
    const std::filesystem::path file = battleErrorFolder() / "jsonData" / dumpFileName();
    std::ifstream lines(file);
    if (!lines) fail("no JSON lines file {}", file.string());
    std::optional<nlohmann::json> found;
    // The search stops at the first match, so of several lines with the same timestamp the
    // earliest is played.
    for (std::string line; !found && std::getline(lines, line);) {
        // An empty line is no valid JSON, and parse would throw on it.
        if (line.empty()) continue;
        nlohmann::json entry = nlohmann::json::parse(line);
        // The call returns a copy, whose life the reference extends, so it does not depend on the
        // entry that is moved away below. Only a non-negative integer can match; a timestamp
        // stored as a string is passed over.
        const nlohmann::json& ts = entry.value("ts", nlohmann::json());
        if (ts.is_number_unsigned() && ts.get<std::uint64_t>() == ReplayerTsForJson) found = std::move(entry);
    }
    // No matching line and a match without a replay both become an empty string. Past the test
    // below, a line has therefore been found and can be dereferenced.
    const std::string replay = found ? found->value("battle_replayer_info", std::string()) : std::string();
    if (replay.empty()) {
        logError("{}", noReplay);
        return std::nullopt;
    }
    logResourceInfo(*found);
    return decodeBase64Replay(replay);
}

}  // namespace legions
