#pragma once

#include <string_view>
#include <thread>

#include "base/events/hook.h"
#include "core/session/net_request.h"
#include "engine/object/component.h"
#include "protocol/pushes.h"

namespace legions {

class PlayerState;
class Session;

/// The client's one long-lived manager: it holds the session and the player's state, from the login scene until a new
/// login replaces it. Scene changes, reconnection, music and payments are in flow/. See docs/session.md.
class GameMgr final : public Component {
public:
    static constexpr bool IsInternelDebug = false;

    GameMgr();
    ~GameMgr() override;

    static Ref<GameMgr> inst();
    /// Does nothing while a manager lives.
    static void createInstance();
    static void setBasicGameConfig();

    /// Puts the texts that come with the client in place, to serve until the tables are loaded. When they are missing
    /// or damaged, the error is logged and `assetDamaged` tells of it.
    static void loadBuildInLocTextAsset();
    /// Loads the tables now, checks them a frame later, then calls `finished`. When a file is missing the player is
    /// told, and `finished` is not called.
    void initGame(std::function<void()> finished);
    /// The routine behind it; a missing file throws.
    static Routine loadTables();

    /// Sends a request: `netRequest<cs_request_type::x>(param, [](cs_error error, const Result& result) { ... })`.
    /// The callback may leave out the result, which is blank unless the code is `ok`. It is called once, unless the
    /// connection is lost or the request repeats a pending one too soon.
    template <cs_request_type Type, class Result = RequestResult<Type>, class Callback>
        requires ResultOf<Result, Type>
    static void netRequest(const RequestParam<Type>& param, Callback callback) {
        sendRequest(Type, serializeRecord(param), responseHandler<Result>(std::move(callback)));
    }
    template <cs_request_type Type, class Result = RequestResult<Type>, class Callback>
        requires std::same_as<RequestParam<Type>, NoRecord>
    static void netRequest(Callback callback) {
        netRequest<Type, Result>(NoRecord{}, std::move(callback));
    }
    template <cs_c_push_type Type>
    static void netPush(const PushBody<Type>& param = {}) {
        sendPush(Type, serializeRecord(param));
    }
    /// Whether the session has already shown this code to the player.
    static bool isCommonTips(cs_error error);

    /// Asks the entry server to admit the user; a refusal comes with the key of a text.
    void verifyLogin(std::string version, uint16_t serverID, std::string userid, std::string svAddr, std::string svPort,
                     std::function<void(bool accepted, const std::string& reason)> cb);
    /// Connects to the verified server and logs in. On success the caller goes on with `GameFlow::startGame`.
    void loginGame(std::function<void(bool connected, cs_login_result result)> cb);
    Session& session() const { return *session_; }

    /// Throws while no player is logged in.
    static PlayerState& playerState();
    /// Null while no player is logged in.
    static std::shared_ptr<PlayerState> findPlayerState();

    // These keep their values across a new login, and may be read on any thread.
    static uint16_t serverID();
    static std::string serverAddr();
    static std::string serverPort();
    static uint32_t playerId();

    /// True once a new login has begun to tear everything down.
    bool isDestroying() const { return isDestroying_; }
    void markDestroying() { isDestroying_ = true; }

    static void keepAcrossScenes_add(Node& obj);
    static void keepAcrossScenes_remove(Node& obj);
    /// Empties the list of the nodes that a new login destroys, and gives what it held.
    static std::vector<Ref<Node>> takeKeepAcrossScenesObjs();

    static void setMainThreadId(std::thread::id threadId = std::this_thread::get_id());
    static bool isMainThread(std::thread::id threadId = std::this_thread::get_id());
    /// The device's date and time, a full stop, and the milliseconds without leading zeros.
    static std::string getCurrentLocalDateTime();

    bool isSkipFirstStory = false;

private:
    static void sendRequest(cs_request_type type, const Bytes& param, ResponseHandler handler);
    static void sendPush(cs_c_push_type type, const Bytes& param);

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    std::unique_ptr<Session> session_;
    bool isDestroying_ = false;
};

namespace GameMgrHooks {

/// For components that are to live and die with the manager: they are added to its node.
LEGIONS_HOOK(created, void(GameMgr&));
/// While a player is logged in: the application pauses, resumes or quits.
LEGIONS_NOTICE_HOOK(saveCaches, void(PlayerState&));
/// The manager is destroyed while a player is logged in.
LEGIONS_NOTICE_HOOK(playerLeaving, void(PlayerState&));
/// Shows a text about faulty or missing tables as it is.
LEGIONS_HOOK(showTableProblem, void(const std::string& text));
/// Whether a template holds a node by its path from the template's top. The components of the templates that rows
/// name nodes of (the previews) live above the manager, so those who make them answer; unfilled, no such name is
/// judged.
LEGIONS_HOOK(holdsTemplateNode, bool(std::string_view templateName, std::string_view path));

}  // namespace GameMgrHooks
}  // namespace legions
