/*
 * Offers each accepted press of Escape to the registered rules, lowest step first, until one
 * returns true. A watcher component, added to the game manager's node when the manager is created,
 * polls the input and starts that walk. The rules share one multimap, which a BackKeyRule joins in
 * its constructor and leaves in its destructor. Of the flow's own rules quitting comes last, and
 * it takes any key that reaches it.
 */
#include "flow/back_key.h"

#include <map>

#include "core/config/client_settings.h"
#include "core/game_mgr.h"
#include "core/platform_hooks.h"
#include "core/touch_guard.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

constexpr uint32_t kFramesBetweenKeys = 10;

// Built on first use, so static rules in other source files may register in any order of
// initialization. It is complete before the first rule is, and so outlives static rules at exit.
std::multimap<BackKeyStep, const BackKeyRule*>& rules() {
    static std::multimap<BackKeyStep, const BackKeyRule*> all;
    return all;
}

class BackKeyWatcher final : public Component {
    void update() override {
        if (!Input::wasKeyPressed(Key::Escape)) return;
        if (!guard_.accept()) return;
        BackKeyRule::OnBackKey();
    }

    TouchGuard guard_{kFramesBetweenKeys};
};

const auto joinManager = GameMgrHooks::created.fill([](GameMgr& manager) { manager.node().add<BackKeyWatcher>(); });

bool hideTodayActivity() {
    const Ref<Node> panel = UIDlgMgr::TodayActivity();
    if (!panel || !panel->activeSelf()) return false;
    UIDlgMgr::HideTodayActivity();
    return true;
}

bool isBlocked() {
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    // True takes the key without acting on it, so closing windows and quitting are not reached.
    return (windows && (windows->isOpeningWindow() || windows->isForceGuiding())) || UIDlgMgr::isLoading() ||
           UIDlgMgr::isWaiting();
}

bool closeMessageBoxes() {
    if (!UIDlgMgr::isOpenMessageBox()) return false;
    UIDlgMgr::CloseNormalMessageBox();
    UIDlgMgr::HideMessageBoxSystem();
    UIDlgMgr::CloseImportantMessageBox();
    return true;
}

bool hideGroupChat() {
    windowHooks::GroupChatPanel* chat = windowHooks::groupChat();
    if (!chat || !chat->isShowing()) return false;
    const std::optional<int> topOrder = UIWindowMgr::inst() ? UIWindowMgr::inst()->topSortingOrder() : std::nullopt;
    // On equal orders the window goes first: with both at 5 the chat passes the key on to
    // closeTopWindow.
    if (topOrder && *topOrder >= chat->GetSortingOrder()) return false;
    chat->Hide();
    return true;
}

bool closeTopWindow() {
    if (!UIWindowMgr::inst() || !UIWindowMgr::inst()->getTopWindow()) return false;
    UIWindowMgr::closeWithCustom();
    return true;
}

bool platformHandlesExit() {
    using enum cs_channel_type;
    const cs_channel_type channel = ClientSettings::current().channel;
    // The hook must be filled as well; on the listed channels the game's own question is asked
    // even then.
    return PlatformHooks::gameExit && channel != none && channel != z4 && channel != korea && channel != japan;
}

void quitIfConfirmed(bool yes) {
    if (!yes) return;
    PlatformHooks::extendInfoSubmit("gameExit");
    Engine::quit();
}

bool offerToQuit() {
    if (platformHandlesExit()) {
        PlatformHooks::gameExit();
    } else {
        UIDlgMgr::MessageBoxYNSystem(quitIfConfirmed, "ui_tips_isQuitGame");
    }
    return true;
}

const BackKeyRule standardRules[] = {
    {BackKeyStep::TodayActivity, hideTodayActivity}, {BackKeyStep::Blocked, isBlocked},
    {BackKeyStep::MessageBox, closeMessageBoxes},    {BackKeyStep::GroupChat, hideGroupChat},
    {BackKeyStep::TopWindow, closeTopWindow},        {BackKeyStep::Quit, offerToQuit},
};

}  // namespace

BackKeyRule::BackKeyRule(BackKeyStep step, std::function<bool()> takesKey) : takesKey_(std::move(takesKey)) {
    // Equal steps are kept and run in order of registration. TopWindow + 1 is place 51, so it is
    // asked after closeTopWindow (50) and before offerToQuit (100).
    rules().emplace(step, this);
}

BackKeyRule::~BackKeyRule() {
    std::erase_if(rules(), [this](const auto& entry) { return entry.second == this; });
}

void BackKeyRule::OnBackKey() {
    for (const auto& [step, rule] : rules()) {
        if (rule->takesKey_()) return;
    }
}

}  // namespace legions
