/*
 * Shows the settings window: the music and sound switches, the player's id, and buttons for the
 * account, feedback and legal texts. A switch is stored, applied to the running sound and then
 * redrawn from the store, so the buttons show what is saved. Account actions go out through
 * ProfileHooks, texts open in the rule window or the browser. Logging out, changing the account
 * and feedback share one touch guard, so a press accepted on one of them also counts against the
 * other two.
 */
#include "base/log.h"
#include "core/config/client_build.h"
#include "core/config/server_params.h"
#include "core/config/setting_util.h"
#include "core/touch_guard.h"
#include "engine/platform/browser.h"
#include "engine/services/device.h"
#include "engine/ui/controls/control.h"
#include "flow/game_sound.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/profile/profile_hooks.h"
#include "player/state/util_behaviour.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::system_set, "UI_SystemSettings");

class UI_SystemSettings final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("playerId", playerId_);
        f.field("musicOff", musicOff_);
        f.field("musicOn", musicOn_);
        f.field("soundOff", soundOff_);
        f.field("soundOn", soundOn_);
        f.field("Japan", japan_);
        f.field("feedback", feedback_);
        f.method("OnOpen", &UI_SystemSettings::OnOpen);
        f.method("muteMusic", &UI_SystemSettings::muteMusic);
        f.method("muteSound", &UI_SystemSettings::muteSound);
        f.method("OnButtonReturnLogin", &UI_SystemSettings::OnButtonReturnLogin);
        f.method("OnButtonChangeAccount", &UI_SystemSettings::OnButtonChangeAccount);
        f.method("OnButtonFeedBack", &UI_SystemSettings::OnButtonFeedBack);
        f.method("OnButtonCallSever", &UI_SystemSettings::OnButtonCallSever);
        f.method("OnButtonBindAccount", &UI_SystemSettings::OnButtonBindAccount);
        f.method("OnButtonProtocol", &UI_SystemSettings::OnButtonProtocol);
        f.method("OnButtonPrivacy", &UI_SystemSettings::OnButtonPrivacy);
        f.method("OnButtonPrivacyPolicy", &UI_SystemSettings::OnButtonPrivacyPolicy);
    }

private:
    void OnOpen() {
        playerId_->setText(pid());
        showSwitches();
        japan_->setActive(Edition::IsJapan);
        // Feedback needs both the Japanese edition and a value of 1 in the global table; either
        // alone leaves it hidden.
        feedback_->setActive(Edition::IsJapan &&
                             TableUtil::GetGlobalVarInt(E_g_global_var::system_settings_feed_back) == 1);
    }

    void showSwitches() {
        // The stored value says that the sound is muted, not that it is on: true marks the "off"
        // button.
        showSwitch(*musicOff_, *musicOn_, SettingUtil::GetBool(SettingUtil::System_Music));
        showSwitch(*soundOff_, *soundOn_, SettingUtil::GetBool(SettingUtil::System_Sound));
    }

    /// The present choice cannot be pressed, and is marked.
    static void showSwitch(Button& off, Button& on, bool muted) {
        for (Button* button : {&off, &on}) {
            // True for just one of the two buttons. When muted is true, the off button gives true
            // == true and is chosen, while the on button gives true == false and stays pressable;
            // when it is false, the parts are swapped.
            const bool chosen = muted == (button == &off);
            button->setInteractable(!chosen);
            button->node().child("chosen").setActive(chosen);
        }
    }

    // Stored before the redraw, because showSwitches reads the setting back and would otherwise
    // mark the old choice.
    void muteMusic(bool mute) {
        SettingUtil::SetBool(SettingUtil::System_Music, mute);
        GameSound::MuteAllGameMusic(mute, MuteType::Application);
        showSwitches();
    }

    // Works as muteMusic does, with a setting of its own, so music and effects can be muted apart.
    void muteSound(bool mute) {
        SettingUtil::SetBool(SettingUtil::System_Sound, mute);
        GameSound::MuteAllGameSoundEffects(mute, MuteType::Application);
        showSwitches();
    }

    void OnButtonReturnLogin() {
        // The guard is asked before anything is shown, so a refused press leaves no waiting sign
        // behind.
        if (!touchGuard_.accept()) return;
        UIDlgMgr::showWaiting();
        ProfileHooks::logout();
    }

    void OnButtonChangeAccount() {
        // Makes the same logout call as the return to login, but without putting up the waiting
        // sign.
        if (touchGuard_.accept()) ProfileHooks::logout();
    }

    void OnButtonFeedBack() {
        if (!touchGuard_.accept()) return;
        using ServerParams::escapeStringParam;
        const MineInfo& me = ps().playerInfo();
        const std::string address =
            formatText(TableUtil::GetGlobalVarString(E_g_global_var::feedback_url), escapeStringParam(me.name()), pid(),
                       me.ServerID(), escapeStringParam(Device::current().operatingSystem),
                       escapeStringParam(ClientBuild::loginVersion()));
        logInfo("{}", address);
        openInBrowser(address);
    }

    void OnButtonCallSever() { UIDlgMgr::messageBox({}, "ui_call_sever_context"); }
    void OnButtonBindAccount() { ProfileHooks::bindUser(); }
    void OnButtonProtocol() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_game_protocol_title", "ui_game_protocol_content"));
    }
    void OnButtonPrivacy() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_game_privacy_title", "ui_game_privacy_content"));
    }
    void OnButtonPrivacyPolicy() {
        // This address comes from the global table, unlike the two texts above, which are
        // translation keys shown inside the game.
        openInBrowser(TableUtil::GetGlobalVarString(E_g_global_var::tessal_privacy_policy));
    }

    Ref<UIText> playerId_;
    Ref<Button> musicOff_, musicOn_, soundOff_, soundOn_;
    Ref<Node> japan_, feedback_;
    /// The platform takes a while to answer, and must not be asked twice meanwhile.
    TouchGuard touchGuard_{90};
};
LEGIONS_COMPONENT(UI_SystemSettings);

}  // namespace
}  // namespace legions
