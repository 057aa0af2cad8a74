#include <ctime>

#include "base/log.h"
#include "base/math/random.h"
#include "battle_editor/battle_ed.h"
#include "battle_editor/battle_ed_mode.h"
#include "battle_editor/tool_fault.h"
#include "battle_editor/tool_settings.h"
#include "core/game_mgr.h"
#include "core/util/log_util.h"
#include "engine/text/markup.h"
#include "flow/game_flow.h"
#include "resources/updates/resource_mgr.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {

/// The editor starts once its object is shown, which the test panel does when it is confirmed.
void BattleED::onStart() {
    GameMgr::createInstance();
    Random::shared() = Random(static_cast<std::uint64_t>(std::time(nullptr)));
    if (loc_text_k.empty()) GameMgr::loadBuildInLocTextAsset();
    if (BattleToolSettings::current().verify_cycles > 0) {
        cycle = BattleToolSettings::current().verify_cycles;
        verifyOnStart_ = true;
    }
    checkResourcesVersion();
}

void BattleED::checkResourcesVersion() {
    checkResourcesVersion_();
}

void BattleED::checkResourcesVersion_() {
    LogUtil::LogDebug("Start check Resources version.");
    showUI_updateResources();
    ResourceMgr::Inst().CheckUpdate(whileAlive(this, [this](ResourceCheckResult result) {
        LogUtil::LogDebug(formatText("Check Resources version finish. Result is: {0}",
                                     result == ResourceCheckResult::NoNeed       ? "NoNeed"
                                     : result == ResourceCheckResult::NeedUpdate ? "NeedUpdate"
                                                                                 : "Exception"));
        switch (result) {
            case ResourceCheckResult::Exception:
                return offer("ui_failTips_disconnect", &BattleED::checkResourcesVersion);
            case ResourceCheckResult::NoNeed: hideUI_updateResources(); return initGame();
            case ResourceCheckResult::NeedUpdate: {
                // The text gives megabytes, as the login's does.
                const float megabytes = static_cast<float>(ResourceMgr::Inst().ResourcesPackageSize()) / 1024 / 1024;
                return offer("ui_login_needUpdateResources", &BattleED::updateResources,
                             {formatText("{0:0.00}", megabytes)});
            }
        }
    }));
}

void BattleED::updateResources() {
    LogUtil::LogDebug("Start update resources.");
    ResourceMgr::Inst().UpdateResource(whileAlive(this, [this](bool ok) {
        LogUtil::LogDebug(formatText("Update resources result: {0}", ok ? "True" : "False"));
        if (!ok) return offer("ui_failTips_disconnect", &BattleED::updateResources);
        hideUI_updateResources();
        initGame();
    }));
}

void BattleED::offer(std::string_view key, void (BattleED::*step)(), const std::vector<FormatArg>& arguments) {
    UIDlgMgr::MessageBoxImportant(whileAlive(this, step), key, true, arguments);
}

void BattleED::showUI_updateResources() {
    if (resourcesUpdatePne) resourcesUpdatePne->setActive(true);
}

void BattleED::hideUI_updateResources() {
    if (resourcesUpdatePne) resourcesUpdatePne->setActive(false);
}

void BattleED::initGame() {
    if (verifyOnStart_) return startVerifying();
    GameFlow::inst().initBattleEd([editor = Ref<BattleED>(this)]() -> std::optional<BattleEntry> {
        return editor ? editor->battleEntry() : std::nullopt;
    });
}

namespace {

/// Once read, the fault gives the panel back, to mend the setting: the editor has shown nothing else since it hid it.
void showFaultOfTheSource(std::string_view key, const std::vector<FormatArg>& arguments = {}) {
    showToolFault(key, arguments, [] { GameFlow::inst().backToTheTool(); });
}

}  // namespace

/// A source that yields nothing says so on the screen, besides the log that tells what was wrong with it.
std::optional<BattleEntry> BattleED::battleEntry() {
    const auto replayed = [](std::optional<cs_battle_replay_info> replay) -> std::optional<BattleEntry> {
        if (!replay) {
            showFaultOfTheSource("battle_editor_no_record");
            return std::nullopt;
        }
        return BattleEdMode::replayEntry(std::move(*replay));
    };
    try {
        if (IsReplayerInfoForCsv) return replayed(loadReplayFromCsv());
        if (IsReplayerInfoForJson) return replayed(loadReplayFromJsonFile());
        if (IsReplayerInfo) return replayed(loadReplayFromFile());
        if (pvp) return refuseDuel();
        std::optional<cs_battle_field_info> setup = buildSetup();
        if (!setup) {
            showFaultOfTheSource("battle_editor_no_record");
            return std::nullopt;
        }
        return BattleEdMode::editorEntry(std::move(*setup), autoSkill);
    } catch (const std::exception& failure) {
        // A missing file or line, or a hero or battle that the tables do not hold.
        logError("the battle editor starts nothing: {}", failure.what());
        showFaultOfTheSource("battle_editor_cannot_start", {escapeMarkup(failure.what())});
        return std::nullopt;
    }
}

/// A duel's battle runs in lock step with a rival, each command relayed by the game server between two players who
/// are logged in, and the server relays only the duels that it made itself; the editor has neither a session nor such
/// a duel, and its battle would stand at its first frame for want of the frames it may run to. So its duel source
/// says so on screen instead.
std::optional<BattleEntry> BattleED::refuseDuel() {
    logWarning("The editor cannot fight a duel: it is relayed by the game server between two logged-in players");
    showFaultOfTheSource("battle_editor_duel_not_here");
    return std::nullopt;
}

}  // namespace legions
