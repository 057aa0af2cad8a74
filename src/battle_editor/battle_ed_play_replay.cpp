// The replay player: plays a replay that ships with the client, chosen by number, and exports the logged replays
// of the game's database as such files.

#include <charconv>

#include "base/log.h"
#include "base/system/files.h"
#include "base/text/format_text.h"
#include "battle_editor/battle_ed_mode.h"
#include "battle_editor/result_db.h"
#include "battle_editor/tool_fault.h"
#include "battle_editor/tool_settings.h"
#include "core/config/client_build.h"
#include "core/config/client_settings.h"
#include "core/game_mgr.h"
#include "engine/templates/fields.h"
#include "engine/text/markup.h"
#include "engine/ui/controls/text_field.h"
#include "protocol/codec/streams.h"
#include "resources/updates/resource_mgr.h"

namespace legions {
namespace {

struct BFReplayInfo_Binary {
    std::string data;
};

// The start button leads through the resource check, and a fetch if one is needed, to prepared,
// which reads the number, loads the bytes and starts play. The export is a separate path, which
// fills the folder that load searches first.
class BattleED_PlayReplay final : public Component {
public:
    void describe(Fields& f) override {
        f.field("inputfield", inputfield_);
        f.method("onStartButtonClicked", &BattleED_PlayReplay::onStartButtonClicked);
        f.method("generateData", &BattleED_PlayReplay::generateData);
    }

    static std::string getAssetName(std::uint64_t number) {
        return fmt::format("BFReplayInfo_Binary_{}.asset", number);
    }

    /// The update is fetched only once a check has found one; without an update there is nothing to fetch.
    void onStartButtonClicked() {
        ResourceMgr::Inst().CheckUpdate(whileAlive(this, [this](ResourceCheckResult result) {
            // When an update is needed, prepared runs with the outcome of the fetch. Otherwise it
            // runs at once: NoNeed counts as success, and every remaining result as a failure,
            // which is logged and plays nothing.
            if (result == ResourceCheckResult::NeedUpdate)
                return ResourceMgr::Inst().UpdateResource(whileAlive(this, &BattleED_PlayReplay::prepared));
            prepared(result == ResourceCheckResult::NoNeed);
        }));
    }

    void prepared(bool ok) {
        if (!ok) return logError("prepareResource failed");
        logInfo("prepareResource ok");
        const std::string& text = inputfield_->text();
        std::uint64_t number = 0;
        // The parser skips no spaces and takes no sign, so " 12" and "-1" are errors. For "12a" it
        // succeeds with 12 but stops at the letter, which is why the end is compared as well.
        // Digits beyond 64 bits give an error too.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Empty text would also fail the next test; it is caught first to get a message of its
        // own.
        if (text.empty()) return showToolFault("battle_editor_replay_missing");
        if (error != std::errc() || end != text.data() + text.size()) {
            logError("not the number of a replay: {}", text);
            return showToolFault("battle_editor_no_replay", {escapeMarkup(text)});
        }
        const std::string name = getAssetName(number);
        // The resource path carries no extension. Number 12 gives BFReplayInfo_Binary_12.asset,
        // and without its last six characters the path is BFReplayDatas/BFReplayInfo_Binary_12.
        toPlay_ = load("BFReplayDatas/" + name.substr(0, name.size() - std::string_view(".asset").size()));
        // The bytes are kept in a member because play reads them only after its wait for the
        // tables, not from a local of this function.
        if (toPlay_) start(play());
    }

    void generateData() {
        // One handler surrounds the whole loop: an exception ends the export at that row, and the
        // files written before it stay.
        try {
            for (const ResultDb::StoredSetup& row : ResultDb::gameErrorLog(BattleToolSettings::current())) {
                const std::filesystem::path folder = exportFolder();
                logInfo("path_absolute: {}", folder.string());
                // The folder is made inside the loop, so an export without rows creates none.
                if (!exists(folder)) {
                    create_directories(folder);
                    logInfo("path_absolute created.");
                }
                createAsset(row.bf_info,
                            "Assets/Resources/BFReplayDatas/" + getAssetName(static_cast<std::uint64_t>(row.id)));
            }
        } catch (const std::exception& failure) {
            logError("{}", failure.what());
            showToolFault("battle_editor_export_failed", {escapeMarkup(failure.what())});
        }
    }

private:
    void onCreate() override {
        GameMgr::createInstance();
        // The last two folders logged are the roots under which load looks for a replay, which
        // helps when one is not found.
        logInfo("{}", ClientBuild::resourceDirectory().string());
        logInfo("{}", packedContentFolder().string());
        logInfo("{}", ClientSettings::current().dataFolderInUse().string());
    }

    static std::filesystem::path exportFolder() {
        return ClientSettings::current().dataFolderInUse() / "Resources/BFReplayDatas/";
    }

    /// Writes the replay of a resource path into the data folder, as the file that the player reads.
    static void createAsset(const Bytes& data, const std::string& resourcePath) {
        // The stem drops both the folders and the extension, so the file is named
        // BFReplayInfo_Binary_12 for row 12. That is the name load looks for, and the two must
        // stay in step.
        const std::string name = std::filesystem::path(resourcePath).stem().string();
        writeFile(exportFolder() / name, codec::asChars(data));
    }

    /// An exported replay first, then one that ships with the client.
    static std::optional<BFReplayInfo_Binary> load(const std::string& resource) {
        const std::filesystem::path name = std::filesystem::path(resource).filename();
        // The exported file has a bare name, while the shipped one keeps its resource path and
        // ends in .bytes. The first that can be read wins, so an exported replay hides a shipped
        // one of the same number.
        for (const std::filesystem::path& file :
             {exportFolder() / name, packedContentFolder() / (resource + ".bytes")}) {
            if (std::optional<std::string> data = readFile(file)) return BFReplayInfo_Binary{std::move(*data)};
        }
        logError("no replay {}", resource);
        showToolFault("battle_editor_no_replay", {resource});
        return std::nullopt;
    }

    Routine play() {
        // The wait comes before the decoding and the launch, so the battle is entered only with
        // the tables loaded.
        co_await GameMgr::loadTables();
        cs_battle_replay_info replay;
        // Bytes that do not decode as a replay are reported to the developer and start no battle.
        if (!codec::decode(codec::asBytes(toPlay_->data), replay)) {
            logError("战斗信息deserialize失败！");
            showToolFault("battle_editor_no_record");
            co_return;
        }
        GameFlow::inst().initBattle(BattleEdMode::replayEntry(std::move(replay)));
    }

    Ref<TextField> inputfield_;
    std::optional<BFReplayInfo_Binary> toPlay_;
};
LEGIONS_COMPONENT(BattleED_PlayReplay);

}  // namespace
}  // namespace legions
