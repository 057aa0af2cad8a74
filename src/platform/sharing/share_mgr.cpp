/*
 * Runs a sharing as a chain of callbacks: a card opens and time stops, Enter() asks whether the
 * app is installed, the answer starts the screenshot, the platform reports its result, and a
 * success is sent to the game server before the card closes. A set card_ means that a sharing is
 * on, and awaiting_ names the SDK answer that is due. Esc() wraps Reset(): it gives back the time
 * scale before it and runs the end callback after it.
 */
#include "platform/sharing/share_mgr.h"

#include "base/failure.h"
#include "core/config/client_settings.h"
#include "engine/platform/display.h"
#include "engine/runtime/time.h"
#include "flow/back_key.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_system_message.h"
#include "platform/sharing/share_card.h"
#include "player/rewards/reward_hooks.h"
#include "player/state/operation.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/interface_panel.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

constexpr int32_t kSharePicture = 2;
constexpr float kCloseDelay = 2.5f;

// Empty until onCreate() has run, so the reset hook and the back key rule test it first.
Ref<ShareMgr> instance;

const InterfacePanel panel(InterfacePanel::Host::Main, "ShareMgr");
const auto reset = windowHooks::resetSharing.fill([] {
    if (instance) instance->Reset();
});
const auto offered = RewardHooks::canShare.fill(ForSDK::CanShare);
const auto ofHero = RewardHooks::shareHero.fill([](uint16_t heroId) { instance->ShowHeroPreview(heroId); });
/// Before the story's animations and the loot.
constexpr BackKeyStep sharingStep = BackKeyStep::TodayActivity + 1;
const BackKeyRule closeCard(sharingStep, [] {
    if (!instance || !instance->isProgress()) return false;
    instance->Esc();
    return true;
});

}  // namespace

LEGIONS_COMPONENT(ShareMgr);

void ShareMgr::describe(Fields& f) {
    f.field("m_EventPanel", eventPanel_);
    f.field("m_ShareHero", shareHero_);
    f.field("m_ShareBattle", shareBattle_);
    f.method("Enter", &ShareMgr::Enter);
    f.method("Esc", &ShareMgr::Esc);
}

Ref<ShareMgr> ShareMgr::inst() {
    return instance;
}

bool ShareMgr::sharing() {
    return instance && instance->isProgress();
}

void ShareMgr::onCreate() {
    SDKSystemMessage& receiver = SDKSystemMessage::createInstance();
    receiver.isInstallPakEvent.subscribe(this, &ShareMgr::appChecked);
    receiver.shareResultEvent.subscribe(this, &ShareMgr::shared);
    instance = this;
}

void ShareMgr::ShowHeroPreview(uint16_t heroId) {
    // Opening comes first because it closes an earlier card, and the Reset() in that destroys
    // whatever heroCard_ holds.
    open(*shareHero_);
    heroCard_ = makeHeroCard(heroId, shareHero_->background());
    // Without a hero card the share card stays up and can still be shared.
    if (!heroCard_) return;
    heroCard_->setLocalPosition({-381, -47, 0});
    heroCard_->setLocalEuler({0, 0, 22});
    heroCard_->setLocalScale(Vec3(0.475f));
}

void ShareMgr::ShowBattlePreview(std::function<void()> endCB) {
    open(*shareBattle_);
    // Stored only after open(), whose Esc() runs the callback of an earlier card and then leaves
    // endCB_ empty.
    endCB_ = std::move(endCB);
}

void ShareMgr::open(ShareCard& card) {
    // Otherwise the standstill behind an earlier card would be saved as the game's pace.
    Esc();
    card_ = &card;
    eventPanel_->setActive(true);
    card.show();
    StopGame();
}

void ShareMgr::StopGame() {
    timeScale_ = Time::scale();
    Time::setScale(0);
}

void ShareMgr::Enter() {
    card_->showButtons(false);
    // Set before the call, so that an answer raised during the call itself is accepted.
    awaiting_ = Awaiting::AppCheck;
    ForSDK::IsInstallPak(TableUtil::GetGlobalVarString(E_g_global_var::facebook_pak_name));
}

void ShareMgr::appChecked(bool installed) {
    // Drops an answer that comes after the card was closed, since Reset() puts awaiting_ back to
    // Nothing, and also a repeated one.
    if (awaiting_ != Awaiting::AppCheck) return;
    awaiting_ = installed ? Awaiting::ShareResult : Awaiting::Nothing;
    if (!installed)
        return UIDlgMgr::messageBoxYN(whileAlive(this, [this](bool) { Esc(); }), "Share_NotInstall_Facebook");
    start(capture());
}

Routine ShareMgr::capture() {
    // Enter() hid the buttons, and waiting for the end of the frame lets the picture be drawn
    // without them.
    co_await endOfFrame();
    const std::filesystem::path path = ClientSettings::current().dataFolderInUse() / "Share.png";
    // A failed screenshot takes the same path as a failed share: a message, then the card closes.
    if (!guarded("the picture to share", [&] { Display::saveScreenshot(path); })) co_return shared(false);
    ForSDK::FBShare(kSharePicture, path.string(), "");
}

void ShareMgr::shared(bool succeeded) {
    awaiting_ = Awaiting::Nothing;
    if (!succeeded) {
        UIDlgMgr::showMessage("Share_Fail");
        return Esc();
    }
    request<cs_request_type::get_youxifenxiang>(
        {}, whileWaiting(whileAlive(this, [this](const Verdict& verdict, auto&&...) {
            UIDlgMgr::showMessage(verdict.done() ? "Share_Success" : "Share_Fail");
            // The card may have been closed while the request was out, and then there is nothing
            // to close. The delay counts in real time because the game's time scale is 0 behind
            // the card.
            if (isProgress()) closing_ = callLater(*this, kCloseDelay, [this] { Esc(); }).realTime();
        })));
}

void ShareMgr::Esc() {
    if (!isProgress()) return;
    // A scale that other code has set in the meantime is kept; only the standstill is undone.
    if (Time::scale() == 0) Time::setScale(timeScale_);
    // Copied because Reset() clears endCB_. The callback runs last, so it finds the sharing closed
    // and can open a new card that Reset() will not take away.
    const std::function<void()> ended = endCB_;
    Reset();
    if (ended) ended();
}

// Also works with no card up. Stopping the routines ends a capture that still waits for its frame,
// and killing closing_ keeps the timer of this card from closing a later one.
void ShareMgr::Reset() {
    stopRoutines();
    closing_.kill();
    awaiting_ = Awaiting::Nothing;
    endCB_ = nullptr;
    if (heroCard_) heroCard_->destroy();
    if (card_) card_->hide();
    card_ = nullptr;
    eventPanel_->setActive(false);
}

}  // namespace legions
