#include "base/failure.h"
#include "base/log.h"
#include "core/game_mgr.h"
#include "core/platform_hooks.h"
#include "core/util/log_util.h"
#include "engine/runtime/scenes.h"
#include "flow/flow_hooks.h"
#include "flow/game_flow.h"
#include "flow/game_sound.h"
#include "flow/scene_refused.h"
#include "tables/rows/city.h"
#include "ui/dialogs/loading_screen.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr double kHomeReportDelay = 0.25;

const auto loadingBar =
    sceneLoadingProgress.fill([] { return GameMgr::inst() ? GameFlow::inst().loadingProgress() : std::nullopt; });

bool hasTown() {
    return static_cast<bool>(FlowHooks::townHasAvatar);
}

Routine coverScreen(std::string context, std::string picture = {}) {
    if (!UIDlgMgr::isLoading()) co_await UIDlgMgr::showLoading(std::move(context), std::move(picture));
}

Routine avatarArrival() {
    while (hasTown() && !FlowHooks::townHasAvatar()) co_await nextFrame();
}

void playTownSounds() {
    GameSound::PlayBGMLoop();
    FlowHooks::playTownAmbience();
}

void showTownScene(const std::optional<OpenWindowParam>& param) {
    // The town can be entered from the town, as when night falls.
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    const bool isShown = windows && windows->townScene() && windows->getTopScene() == &windows->townScene()->node();
    if (!isShown) return UIWindowMgr::showScene("UIS_Town", param);
    if (param) UIWindowMgr::open(param->windowName, param->openData);
}

void showWorldMapScene() {
    // The world map can be entered from the world map, as by a Go of a window over it; its scene is up already.
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    const Ref<Node> top = windows ? windows->getTopScene() : nullptr;
    if (top && top->name() == "UIS_WorldMap(Clone)") return;
    UIWindowMgr::showScene("UIS_WorldMap");
}

void afterArrival(EnterSceneCB::Type type) {
    if (type == EnterSceneCB::Type::refreshArenaList) FlowHooks::refreshArenaRivals();
    if (type == EnterSceneCB::Type::goToMysteryShop && UIWindowMgr::inst() && UIWindowMgr::inst()->getTopWindow())
        UIWindowMgr::closeAll();
}

Routine reportHome() {
    co_await seconds(kHomeReportDelay);
    PlatformHooks::sdkHome(0);
}

Routine doInitBattleEd(std::function<std::optional<BattleEntry>()> makeEntry) {
    co_await GameMgr::loadTables();
    if (std::optional<BattleEntry> entry = makeEntry()) GameFlow::inst().initBattle(std::move(*entry));
}

}  // namespace

void GameFlow::beginChange(EnterSceneTask task, const char* place, Routine steps) {
    if (task_ == EnterSceneTask::none) {
        logInfo("SceneMgr: start enter {}.", place);
        task_ = task;
        UIWindowMgr::setChangingScene(true);
        change_ = start(runChange(std::move(steps)));
    } else if (task == EnterSceneTask::enterHomeTownAndMainUI) {
        logError("SceneMgr Error: want enter homeTownAndMainUI, but current task is {}", enumName(task_));
    } else {
        LogUtil::LogWarningDebug(
            fmt::format("SceneMgr enter failed: want enter {}, but current task is {}", place, enumName(task_)));
    }
}

/// A change that fails must not leave the loading screen up for good.
Routine GameFlow::runChange(Routine steps) {
    bool arrived = false;
    try {
        co_await std::move(steps);
        arrived = true;
    } catch (const SceneRefused& refusal) {
        logError("{}", refusal.what());
    } catch (...) {
        logCurrentException("a change of scene");
    }
    if (!arrived) {
        task_ = EnterSceneTask::none;
        UIDlgMgr::hideLoading();
        // Shown as the town's main screen came, before the town let the player in: its Go would open an event over
        // no scene.
        UIDlgMgr::HideTodayActivity();
        UIDlgMgr::MessageBoxImportant(whileAlive(this, &GameFlow::relogin), "ui_failTips_sceneChange");
    }
    if (task_ == EnterSceneTask::none) expectScenes(0);
    UIWindowMgr::setChangingScene(false);
}

Routine GameFlow::loadScene(std::string name, SceneMode mode) {
    const std::shared_ptr<SceneLoad> load = asyncOperations_.emplace_back(Scenes::load(name, mode));
    co_await load;
    if (!load->root) fail("the scene {} could not be loaded", name);
}

void GameFlow::expectScenes(size_t count) {
    asyncOperations_.clear();
    expectedScenes_ = count;
}

std::optional<float> GameFlow::loadingProgress() const {
    if (expectedScenes_ == 0) return std::nullopt;
    float sum = 0;
    for (const auto& load : asyncOperations_) sum += load->progress;
    return sum / static_cast<float>(expectedScenes_);
}

void GameFlow::createRoleSucceed() {
    beginChange(EnterSceneTask::enterHomeTownAndMainUI, "homeTownAndMainUI", doEnterHomeTownAndMainUI());
}

Routine GameFlow::doEnterHomeTownAndMainUI() {
    if (!UIDlgMgr::isLoading()) co_await UIDlgMgr::showLoading1();
    expectScenes(3);
    co_await doEnterHomeTown_();
    co_await nextFrame();
    playTownSounds();
    co_await loadScene("ui_main", SceneMode::OnTop);
    co_await nextFrame();
    PlatformHooks::extendInfoSubmit("enterServer");
    if (!FlowHooks::isTodayHint()) UIDlgMgr::ShowTodayActivity(false);
    co_await avatarArrival();
    UIDlgMgr::hideLoading();
    showTownScene(std::nullopt);
    task_ = EnterSceneTask::none;
    start(reportHome());
}

bool GameFlow::backToTheTool() {
    if (toolScene_.empty() || GameMgr::findPlayerState()) return false;
    loadLevel(std::exchange(toolScene_, {}), "the battle tool");
    return true;
}

void GameFlow::enterHomeTown(std::optional<EnterSceneCB> cb) {
    if (backToTheTool()) return;
    beginChange(EnterSceneTask::enterHomeTown, "homeTown", doEnterHomeTown(std::move(cb)));
}

Routine GameFlow::doEnterHomeTown(std::optional<EnterSceneCB> cb) {
    co_await coverScreen("doEnterHomeTown");
    logInfo("SceneMgr: UIDlgMgr.showLoading.");
    expectScenes(2);
    co_await doEnterHomeTown_();
    logInfo("SceneMgr: doEnterHomeTown_.");
    co_await nextFrame();
    co_await avatarArrival();
    UIDlgMgr::hideLoading();
    playTownSounds();
    showTownScene(cb && cb->type == EnterSceneCB::Type::openWindow ? cb->param : std::nullopt);
    if (cb) afterArrival(cb->type);
    task_ = EnterSceneTask::none;
}

Routine GameFlow::doEnterHomeTown_() {
    PlatformHooks::stopRecording();
    isBackWorldMap_ = false;
    if (!hasTown()) co_return co_await loadScene("empty", SceneMode::Alone);
    const std::string& map = g_city_k.at(FlowHooks::cityId()).map;
    co_await loadScene(FlowHooks::isDaytime() ? map : map + "_night", SceneMode::Alone);
    co_await loadScene("room", SceneMode::OnTop);
}

void GameFlow::initWorldMap(std::function<void()> entered, bool isSiegeCombat) {
    if (backToTheTool()) return;
    GameSound::StopBGMLoop();
    PlatformHooks::stopRecording();
    beginChange(EnterSceneTask::enterWorldMap, "worldMap", doInitWorldMap(std::move(entered), isSiegeCombat));
}

Routine GameFlow::doInitWorldMap(std::function<void()> entered, bool isSiegeCombat) {
    isBackWorldMap_ = false;
    co_await coverScreen("doInitWorldMap");
    expectScenes(1);
    co_await loadScene("world_map", SceneMode::Alone);
    FlowHooks::initializeWorldMap(isSiegeCombat);
    co_await nextFrame();
    showWorldMapScene();
    if (entered) entered();
    UIDlgMgr::hideLoading();
    task_ = EnterSceneTask::none;
}

void GameFlow::initBattle(BattleEntry info, std::function<void()> entered) {
    GameSound::StopBGMLoop();
    PlatformHooks::stopRecording();
    beginChange(EnterSceneTask::enterBattle, "battle", doInitBattle(std::move(entered), std::move(info)));
}

Routine GameFlow::doInitBattle(std::function<void()> entered, BattleEntry info) {
    isBackWorldMap_ = FlowHooks::worldMapPresent();
    const bool isFirst = info.type == E_g_battle_type::first_battle;
    co_await coverScreen("doInitBattle", isFirst ? "loading5" : "");
    expectScenes(2);
    co_await loadScene(info.map, SceneMode::Alone);
    co_await loadScene("Battle", SceneMode::OnTop);
    if (!isFirst && info.type != E_g_battle_type::battleED && UIWindowMgr::inst()) UIWindowMgr::showScene("UIS_Battle");
    info.begin();
    co_await nextFrame();
    if (entered) entered();
    UIDlgMgr::hideLoading();
    task_ = EnterSceneTask::none;
}

void GameFlow::initBattleEd(std::function<std::optional<BattleEntry>()> makeEntry) {
    toolScene_ = Scenes::current();
    start(doInitBattleEd(std::move(makeEntry)));
}

void GameFlow::enterCreateRole() {
    loadLevel("ui_createRole", "GameMgr.doLoadCreateRoleLevel");
}

Routine GameFlow::doLoadLevel(std::string scene, std::string context) {
    co_await coverScreen(std::move(context));
    expectScenes(1);
    co_await loadScene(std::move(scene), SceneMode::Alone);
    UIDlgMgr::hideLoading();
    task_ = EnterSceneTask::none;
}

void GameFlow::loadLevel(std::string scene, std::string context) {
    PlatformHooks::stopRecording();
    // A battle of the session before a restart may still end, and ask for its level, while the restart loads another.
    const std::string place = scene;
    beginChange(EnterSceneTask::loadLevel, place.c_str(), doLoadLevel(std::move(scene), std::move(context)));
}

}  // namespace legions
