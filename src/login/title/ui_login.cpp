/*
 * Sets up the login scene and handles its panels, the consent to the terms and the notice. begin()
 * creates the game manager and subscribes to the SDK before StartLogin() starts the checks, which
 * end in showUI_touchStart(); a touch then leads through StartGame() to the choice of server.
 * Steps that fail go through offer(), whose box runs a given step when pressed. Consent and the
 * latest notice are kept in the preferences, so they outlast the scene.
 */
#include "login/title/ui_login.h"

#include "base/log.h"
#include "base/system/files.h"
#include "core/config/client_build.h"
#include "core/game_mgr.h"
#include "core/util/log_util.h"
#include "engine/platform/browser.h"
#include "engine/services/preferences.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "flow/back_key.h"
#include "login/title/ui_age_tips.h"
#include "login/title/ui_login_development_panel.h"
#include "login/title/ui_login_server.h"
#include "login/title/ui_notice.h"
#include "login/title/ui_protocol.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_system_message.h"
#include "player/widgets/ui_player_icon.h"
#include "resources/caches/ui_awake_load.h"
#include "resources/updates/resource_mgr.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

constexpr const char* kAgreedKey = "game_protocol";
constexpr const char* kLastNoticeKey = "LastNoticeTs";
constexpr float kPulseSeconds = 3;
constexpr float kPulseGrey = 200 / 255.0f;

// Set in onCreate() and emptied in onDestroy(); the back key's rule finds the scene through it.
Ref<UI_Login> instance;

/// Before everything else: the login's panels lie over all.
constexpr BackKeyStep loginPanelsStep = BackKeyStep::TodayActivity - 1;
const BackKeyRule closePanels(loginPanelsStep, [] { return instance && instance->hidePanel(); });

// Takes the last notice as the latest, so the list must be in order of time. The stored time only
// moves forward: with 500 stored, a last notice of 400 changes nothing.
void rememberLatestNotice() {
    const auto& notices = ResourceMgr::Inst().Notices();
    if (!notices.empty() && notices.back().ts > static_cast<uint32_t>(Preferences::getInt(kLastNoticeKey)))
        Preferences::setInt(kLastNoticeKey, static_cast<int>(notices.back().ts));
}

}  // namespace

LEGIONS_COMPONENT(UI_Login);

// The strings are independent of the members' names, as "resourcesUpdatePne" shows, so renaming a
// member must leave its string alone.
void UI_Login::describe(Fields& f) {
    f.optional("Reporter", logViewer_);
    f.field("developmentPanel", developmentPanel_);
    f.field("version", version_);
    f.field("touchStart", touchStart_);
    f.field("TouchStartDesc", touchStartDesc_);
    f.field("resourcesUpdatePne", resourcesUpdatePanel_);
    f.field("loginUI", loginUI_);
    f.field("targetServer", targetServer_);
    f.field("notice", notice_);
    f.field("btnNotice", btnNotice_);
    f.field("serveList", serverList_);
    f.field("smallPrint", smallPrint_);
    f.field("TouchStartDescTweenCurve", touchStartDescTweenCurve_);
    f.field("OrignLogoPanel", originLogoPanel_);
    f.field("PRELogo", preLogo_);
    f.field("m_AgeTipsLoader", ageTipsLoader_);
    f.field("m_ProtocolLoader", protocolLoader_);
    f.field("m_Age", age_);
    f.field("m_ProtocolButton", protocolButton_);
    f.field("m_ProtocolCheck", protocolCheck_);
    f.method("OnTouchStartTouched", &UI_Login::OnTouchStartTouched);
    f.method("OnLoginBtnClicked", &UI_Login::OnLoginBtnClicked);
    f.method("OnClickProtocolButton", &UI_Login::OnClickProtocolButton);
    f.method("SDKChangeAccount", &UI_Login::SDKChangeAccount);
    f.method("OpenAgeHtml", &UI_Login::OpenAgeHtml);
    f.method("showUI_notice", &UI_Login::showUI_notice);
    f.method("TESTOneKeyCreateRole", &UI_Login::TESTOneKeyCreateRole);
}

Ref<UI_Login> UI_Login::inst() {
    return instance;
}

/// Whatever a later step shows starts hidden in the template.
void UI_Login::onCreate() {
    GameMgr::setMainThreadId();
    instance = this;
    logInfo("LoginMgr Awake.");
    // Bound as optional in describe(), so it may be empty.
    if (logViewer_) logViewer_->setActive(isDebugBuild());
    GameMgr::setBasicGameConfig();
    // The dialogs must exist before begin() starts the checks, which show the waiting display and
    // boxes.
    UIDlgMgr::createInstance();
    originLogoPanel_->setActive(!UITools::IsPre);
    if (UITools::IsPre) showPreLogo();
}

void UI_Login::showPreLogo() {
    // A missing file is treated as empty content, so it ends in the same logged error as a picture
    // that cannot be decoded, and preLogo_ stays as it was.
    const auto logo = UI_PlayerIcon::decodePhoto(readFile(packedContentFolder() / "PRELogo.png").value_or(""));
    if (!logo) return logError("PRELogo.png cannot be read");
    preLogo_->setSprite(logo);
    preLogo_->setActive(true);
}

void UI_Login::onDestroy() {
    // A new login may have registered itself before the old one is destroyed; its entry must not
    // be wiped.
    if (instance.get() == this) instance = nullptr;
    LogUtil::LogDebug("LoginMgr OnDestroy.");
}

Routine UI_Login::begin() {
    // After a new login, the old game manager needs these frames to go.
    co_await nextFrame();
    co_await nextFrame();
    LogUtil::LogDebug("LoginMgr Start.");
    GameMgr::createInstance();
    // After a new login the texts may still be there from before; the built-in ones are loaded
    // only when there are none.
    if (loc_text_k.empty()) GameMgr::loadBuildInLocTextAsset();
    developmentPanel_->setActive(!ClientBuild::isSDKChannel());
    smallPrint_->setActive(true);
    age_->setActive(true);
    ForSDK::getAnnouncementInfo();
    ForSDK::getDirveInfo();
    listenToSDK();
    StartLogin();
}

// Subscribing comes before StartLogin(), so the handlers are in place before any step asks the SDK
// for a login.
void UI_Login::listenToSDK() {
    SDKSystemMessage& receiver = SDKSystemMessage::createInstance();
    receiver.initSDKEvent.subscribe(this, [](SDKEnums::InitSDKResult result) {
        LogUtil::LogWarningDebug("SDK initialisation: " + enumName(result));
    });
    receiver.loginEvent.subscribe(this, &UI_Login::loginEvent);
    receiver.changeAccountEvent.subscribe(this, &UI_Login::changeAccountEvent);
    receiver.sessionInvalidListenerEvent.subscribe(this, &UI_Login::sessionInvalidListenerEvent);
}

void UI_Login::StartLogin() {
    version_->format("ui_login_version", ClientBuild::loginVersion());
    UISoundMgr::Play(UISoundMgr::PlayType::Music, "BGM_Login", true);
    checkClientVersion();
}

// The step is a method of this class, used both to retry and to go on. whileAlive keeps a late
// press from calling it on a destroyed scene.
void UI_Login::offer(std::string_view key, Step step, const std::vector<FormatArg>& arguments) {
    UIDlgMgr::MessageBoxImportant(whileAlive(this, step), key, true, arguments);
}

void UI_Login::showUI_touchStart() {
    rememberLatestNotice();
    touchStart_->setActive(true);
    // Fades the prompt towards a grey of 200 / 255, about 0.78, with alpha 0, taking three seconds
    // a pass and looping without end.
    tweenColor(touchStartDesc_->textComp(), {kPulseGrey, kPulseGrey, kPulseGrey, 0}, kPulseSeconds)
        .ease(touchStartDescTweenCurve_)
        .loops(-1);
}

void UI_Login::OnTouchStartTouched() {
    protocolButton_->setActive(true);
    protocolCheck_->setActive(hasAgreed());
    // A touch that the guard turns away has still brought up the terms' button and check mark, but
    // starts nothing.
    if (!touchGuard_.accept()) return;
    StartGame();
}

bool UI_Login::hasAgreed() {
    return Preferences::getInt(kAgreedKey) == 1;
}

// Reading the terms is no consent to them: only the box, or the answer in the terms themselves, accepts.
void UI_Login::OnClickProtocolButton(int index) {
    // 0 is the box and toggles the consent, 1 opens the terms, 2 opens the privacy guidelines in
    // the browser; any other index does nothing.
    if (index == 0) return agree(!hasAgreed());
    if (index == 1) return showProtocol();
    if (index == 2) openInBrowser(TableUtil::GetGlobalVarString(E_g_global_var::privacy_protection_guidelines));
}

// Stores the consent and sets the mark together, so that what is shown matches what hasAgreed()
// reads.
void UI_Login::agree(bool agrees) {
    Preferences::setInt(kAgreedKey, agrees ? 1 : 0);
    protocolCheck_->setActive(agrees);
}

void UI_Login::showProtocol() {
    // The loader is activated before its content is fetched, as in OpenAgeHtml(); keep this order.
    protocolLoader_->setActive(true);
    UI_Protocol& terms = *protocolLoader_->Get<UI_Protocol>();
    // Builds the handler for either answer: it records the answer and closes the terms. `agrees`
    // is captured by value because the handler runs after this method has returned.
    const auto answer = [this](bool agrees) {
        return whileAlive(this, [this, agrees] {
            agree(agrees);
            protocolLoader_->setActive(false);
        });
    };
    terms.EventAcceptAction = answer(true);
    terms.EventRefuseAction = answer(false);
}

void UI_Login::showUI_btnNotice() {
    btnNotice_->setActive(true);
    // The key for the day before is dropped, so that old ones do not pile up. The notice opens by
    // itself only while the current day's key is missing.
    Preferences::remove(noticeDayKey(-1));
    if (!Preferences::has(noticeDayKey())) showUI_notice();
}

void UI_Login::showUI_notice() {
    notice_->setActive(true);
}

void UI_Login::OpenAgeHtml() {
    ageTipsLoader_->setActive(true);
    ageTipsLoader_->Get<UI_AgeTips>()->EventAcceptAction =
        whileAlive(this, [this] { ageTipsLoader_->setActive(false); });
}

// Closes at most one panel a call, and tells whether it did. With the server list and the notice
// both open, the first call closes the list, the second the notice, and the third returns false.
bool UI_Login::hidePanel() {
    // After the hand-over they are gone.
    if (protocolLoader_ && protocolLoader_->node().activeSelf()) {
        protocolLoader_->setActive(false);
        return true;
    }
    for (const Ref<Node>& panel : {serverList_, notice_}) {
        if (!panel || !panel->activeSelf()) continue;
        panel->setActive(false);
        return true;
    }
    return false;
}

}  // namespace legions
