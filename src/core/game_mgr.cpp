/*
 * Owns the session through a single `GameMgr` component, and gives the rest of the client static
 * functions that reach it through `inst_`. `createInstance` comes first; `initGame` then loads the
 * tables, `verifyLogin` sets server and user, and `loginGame` connects. Server and player numbers
 * are read from `SessionIdentity` rather than from the manager, so they outlast it. Work for
 * higher layers, such as saving caches or showing table problems, is handed out through
 * `GameMgrHooks`.
 */
#include "core/game_mgr.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "core/config/client_build.h"
#include "core/debug_mgr.h"
#include "core/reports/report_manager.h"
#include "core/session/session.h"
#include "core/session/session_identity.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/assets/damaged_asset.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"
#include "engine/templates/template.h"
#include "tables/checks/data_table_checker.h"
#include "tables/checks/row_values.h"
#include "tables/files/data_table_loader.h"
#include "tables/index/table_loading.h"
#include "tables/rows.h"
#include "tables/texts/built_in_texts.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

constexpr const char* kLogTag = "GameMgr";
constexpr int kFramesPerSecond = 30;

Ref<GameMgr> inst_;
std::vector<Ref<Node>> keepAcrossScenesObjs;
// Atomic because `isMainThread` may be asked on one thread while another sets it.
std::atomic<std::thread::id> mainThreadId_;

const FrameHook forgetKeptNodes(Phase::Reset, [] { keepAcrossScenesObjs.clear(); });
// A new run has no texts of an earlier manager to go on with.
const FrameHook forgetRetiredTexts(Phase::Reset, &Localization::refresh);

Session& liveSession() {
    if (!inst_) fail("there is no game manager");
    return inst_->session();
}

// Turns a `TableFileError` from `loadTables` into a log line and a message to the player. Other
// exceptions are not caught here.
Routine doInitGame(std::function<void()> finished) {
    try {
        co_await GameMgr::loadTables();
    } catch (const TableFileError& failure) {
        logError("{}", failure.what());
        GameMgrHooks::showTableProblem(StringUtil::ToLocal("ui_failTips_tablesMissing", failure.what()));
        co_return;
    }
    if (finished) finished();
}

}  // namespace

GameMgr::GameMgr() : session_(std::make_unique<Session>()) {}

GameMgr::~GameMgr() = default;

Ref<GameMgr> GameMgr::inst() {
    return inst_;
}

void GameMgr::createInstance() {
    if (inst_) return;
    Node& node = Node::create("GameMgr");
    // `inst_` is set before the `created` hook runs, so components added there can already reach
    // the manager through `inst()`.
    inst_ = node.add<GameMgr>();
    node.keepAcrossScenes();
    DebugMgr::initialize();
    GameMgrHooks::created(*inst_);
}

void GameMgr::setBasicGameConfig() {
    Time::setFrameCap(kFramesPerSecond);
    Time::setScale(1);
    Localization::setLang(Localization::Lang::Chinese);
}

void GameMgr::loadBuildInLocTextAsset() {
    try {
        const std::optional<std::string> file = Assets::read(builtInTextsFile);
        // `fail` throws into the handler below, so a missing file is reported the same way as a
        // damaged one.
        if (!file) fail("The built-in texts {} are missing.", builtInTextsFile);
        // The namespace is needed: without it the name would mean this very method, which takes no
        // argument.
        legions::loadBuildInLocTextAsset(decodeBuiltInTexts(*file));
    } catch (const std::exception& failure) {
        // Without them nothing can be said in the game's own words.
        logError("{}", failure.what());
        assetDamaged(builtInTextsFile);
    }
}

namespace {

// Searches the node itself and then its whole subtree, depth first.
bool holdsNode(const Node& node, std::string_view name) {
    return node.name() == name ||
           std::ranges::any_of(node.children(), [&](const Node* child) { return holdsNode(*child, name); });
}

/// The sounds, sprites, models, joints of models and nodes of templates that the client holds, by which the loader
/// checks the names that rows give. The nodes are known only where the templates' components are.
ArtNames artOfTheClient() {
    // Caches a folder's listing at the first question about it, so many names in one folder cost
    // one listing. It is shared by pointer because `holdsAsset` is copied into two places of the
    // result, and the copies are to use the same cache.
    auto folders = std::make_shared<std::map<std::string, std::set<std::string>, std::less<>>>();
    const auto holdsAsset = [folders](std::string_view path) {
        const std::string folder = std::filesystem::path(path).parent_path().string();
        auto [paths, isNew] = folders->try_emplace(folder);
        // A folder with no assets is remembered too, as an empty set, and isn't listed again.
        if (isNew) {
            for (std::string& each : Assets::assetPathsIn(folder)) paths->second.insert(std::move(each));
        }
        return paths->second.contains(std::string(path));
    };
    // An unknown model counts as one without the joint. This lambda has to stand before the local
    // `holdsNode`, which hides the function it calls.
    const auto holdsJoint = [](std::string_view model, std::string_view joint) {
        const std::shared_ptr<Template> found = Assets::find<Template>(std::string(model));
        return found && holdsNode(found->top(), joint);
    };
    std::function<bool(std::string_view, std::string_view)> holdsNode;
    if (GameMgrHooks::holdsTemplateNode)
        holdsNode = [](std::string_view templateName, std::string_view path) {
            return GameMgrHooks::holdsTemplateNode(templateName, path);
        };
    const auto holdsTemplate = [names = std::make_shared<std::set<std::string, std::less<>>>()](std::string_view name) {
        // An empty set means that the names have not been fetched yet.
        if (names->empty()) {
            for (std::string& each : Template::names()) names->insert(std::move(each));
        }
        return names->contains(name);
    };
    // The order matters, as the members are filled by position: sound, sprite, model, joint, node,
    // template.
    return {holdsAsset, [](std::string_view id) { return Sprite::find(id) != nullptr; },
            holdsAsset, holdsJoint,
            holdsNode,  holdsTemplate};
}

}  // namespace

void GameMgr::initGame(std::function<void()> finished) {
    start(doInitGame(std::move(finished)));
}

Routine GameMgr::loadTables() {
    // When this throws, the routine ends here, so the check below never runs on tables that failed
    // to load.
    loadAllTables(ClientBuild::resourceDirectory(), artOfTheClient());
    logInfo("data tables loaded.");
    co_await nextFrame();
    // A finding is shown in debug builds and does nothing else, so by itself it doesn't keep
    // `doInitGame` from calling `finished`.
    DataTableChecker::StartCheck([](const std::string& text) {
        if (isDebugBuild()) GameMgrHooks::showTableProblem(text);
    });
}

// Goes by the enumerator's name, so renaming a code can change whether it counts as already shown.
bool GameMgr::isCommonTips(cs_error error) {
    return enumName(error).starts_with(kCommonTipsPrefix);
}

// Unlike `sendPush`, which drops its message, this throws when there is no manager, since a caller
// is waiting for an answer.
void GameMgr::sendRequest(cs_request_type type, const Bytes& param, ResponseHandler handler) {
    liveSession().netRequest(type, param, std::move(handler));
}

void GameMgr::sendPush(cs_c_push_type type, const Bytes& param) {
    // A scene that a new login is tearing down may still have something to say.
    if (inst_) inst_->session().netPush(type, param);
}

void GameMgr::verifyLogin(std::string version, uint16_t serverID, std::string userid, std::string svAddr,
                          std::string svPort, std::function<void(bool, const std::string&)> cb) {
    // `doVerifyLogin` is handed the callback alone, so server and user have to be in place before
    // it starts.
    SessionIdentity::setServer(serverID, std::move(svAddr), std::move(svPort));
    session_->setUser(std::move(version), std::move(userid));
    start(session_->doVerifyLogin(std::move(cb)));
}

void GameMgr::loginGame(std::function<void(bool, cs_login_result)> cb) {
    start(session_->doLoginGame(std::move(cb)));
}

// The reference doesn't keep the player alive. Code that holds on to the player, for instance
// across a wait, should take the shared pointer from `findPlayerState`.
PlayerState& GameMgr::playerState() {
    // Destroy hooks that run in the manager's last frame still get the player.
    const GameMgr* manager = inst_.readable();
    if (!manager || !manager->session_->playerState()) fail("no player is logged in");
    return *manager->session_->playerState();
}

std::shared_ptr<PlayerState> GameMgr::findPlayerState() {
    return inst_ ? inst_->session_->playerState() : nullptr;
}

uint16_t GameMgr::serverID() {
    return SessionIdentity::current().serverID;
}

std::string GameMgr::serverAddr() {
    return SessionIdentity::current().serverAddr;
}

std::string GameMgr::serverPort() {
    return SessionIdentity::current().serverPort;
}

uint32_t GameMgr::playerId() {
    return SessionIdentity::current().playerId;
}

void GameMgr::keepAcrossScenes_add(Node& obj) {
    // Compares addresses, so a node added twice is listed once.
    if (std::ranges::count(keepAcrossScenesObjs, &obj, &Ref<Node>::readable) == 0)
        keepAcrossScenesObjs.emplace_back(obj);
}

void GameMgr::keepAcrossScenes_remove(Node& obj) {
    std::erase_if(keepAcrossScenesObjs, [&](const Ref<Node>& kept) { return kept.readable() == &obj; });
}

std::vector<Ref<Node>> GameMgr::takeKeepAcrossScenesObjs() {
    // The list is emptied in the same step. A node that calls `keepAcrossScenes_remove` while the
    // caller destroys it then changes the new list, not the one being walked.
    return std::exchange(keepAcrossScenesObjs, {});
}

void GameMgr::setMainThreadId(std::thread::id threadId) {
    mainThreadId_ = threadId;
    logInfo("GameMgr.setMainThreadId, now mainThreadId_ is {}", std::hash<std::thread::id>()(threadId));
}

bool GameMgr::isMainThread(std::thread::id threadId) {
    // Read once, so that both tests below see the same value.
    const std::thread::id main = mainThreadId_;
    if (main == std::thread::id()) logError("isMainThread: uninitialized！");
    // Until the id is set the answer is false for any thread, even for a default `threadId`, which
    // would otherwise equal the unset one.
    return main != std::thread::id() && threadId == main;
}

std::string GameMgr::getCurrentLocalDateTime() {
    using namespace std::chrono;
    const int64_t now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // 1700000000005 splits into second 1700000000 and ".5".
    return fmt::format("{}.{}", DateTime::localFromUnix(now / 1000).format(), now % 1000);
}

void GameMgr::onCreate() {
    DebugMgr::Log("created.", kLogTag);
    // A new manager starts without texts, so that the login scene puts the built-in ones in place; until its tables are
    // loaded, the screen goes on speaking as the tables read last did.
    Localization::retireTexts();
    ReportManager::createInstance();
    SessionIdentity::setManagerExists(true);
}

void GameMgr::onDisable() {
    DebugMgr::Log("disabled.", kLogTag);
}

void GameMgr::onDestroy() {
    DebugMgr::Log("destroyed.", kLogTag);
    SessionIdentity::setManagerExists(false);
    session_->close();
    // The session still holds the player after `close`, so the handlers get it, but with the
    // session already closed.
    if (const auto& player = session_->playerState()) GameMgrHooks::playerLeaving(*player);
}

// The flag is ignored: pausing and resuming both save, and `onApplicationQuit` may pass either
// value.
void GameMgr::onApplicationPause(bool) {
    if (const auto& player = session_->playerState()) GameMgrHooks::saveCaches(*player);
}

void GameMgr::onApplicationQuit() {
    onApplicationPause(true);
}

}  // namespace legions
