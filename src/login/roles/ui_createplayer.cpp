/*
 * Takes a role choice and a typed name through to a created role. Show prepares the input field
 * and starts the rotating descriptions; creatplayer checks the entries and sends them with the id
 * of the role that roles_ holds as chosen. The answer ends in refused, which leaves the window
 * open for another try, or in created, which hides window and model and opens the first talk. That
 * talk carries the callback that lets GameFlow go on.
 */
#include "login/roles/ui_createplayer.h"

#include "base/log.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/controls/pointer_relays.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "flow/game_flow.h"
#include "login/roles/create_role.h"
#include "login/roles/ui_load_model.h"
#include "platform/sdk/for_sdk.h"
#include "player/talk/talk_data.h"
#include "tables/rows/role.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/inputs/ui_input.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr const char* kPrompt = "ui_creatPlayer_inputName";
constexpr const char* kInvalidName = "ui_failTips_creatPlayer_invalidName";
constexpr const char* kTooLong = "ui_failTips_creatPlayer_tooLong";
constexpr uint16_t kWelcomeDialogue = 2;
constexpr float kFadeSeconds = 5;

// The step goes out as its number, so the values of JapanStatsEvent_CreateRole are what the
// statistics receive.
void report(JapanStatsEvent_CreateRole step, const std::string& message = {}) {
    ForSDK::Japan_Stats_Event(JapanStatsEvent::creat_role, {static_cast<int>(step), message});
}

}  // namespace

LEGIONS_COMPONENT(UI_Createplayer);

void UI_Createplayer::describe(Fields& f) {
    f.field("Sta", roles_);
    f.field("FirstStoryLoad", firstStoryLoad_);
    f.field("Desc", desc_);
    f.field("nameInput", nameInput_);
    f.field("placeholder", placeholder_);
    f.field("isAgree", isAgree_);
    f.method("OnButtonRand", &UI_Createplayer::OnButtonRand);
    f.method("creatplayer", &UI_Createplayer::creatplayer);
}

void UI_Createplayer::Show() {
    roles_->reveal();
    start(rotateDescriptions());
    nameInput_->AddNotFilterChar(u"·");
    nameInput_->setText("");
    nameInput_->node().getOrAdd<PressRelay>().pressed.subscribe(this, &UI_Createplayer::OnButtonInputName);
    // A press on the field empties the placeholder and the end of editing brings the prompt back.
    nameInput_->input().onEndEdit.subscribe(this, [this] { placeholder_->setTranslateText(kPrompt); });
}

// Each text takes 0.1 + 5 + 5 seconds, and with three rows the index runs 0, 1, 2, 0. An empty
// table ends the routine before the modulo could divide by zero.
Routine UI_Createplayer::rotateDescriptions() {
    AlphaGroup& group = AlphaGroup::of(desc_->node());
    group.setAlpha(0);
    for (size_t index = 0; !g_player_desc_k.empty(); index = (index + 1) % g_player_desc_k.size()) {
        co_await seconds(0.1);
        desc_->setText(g_player_desc_k.nth(index).desc);
        co_await tweenAlpha(group, 1, kFadeSeconds).ease(Ease::InOutQuad);
        co_await tweenAlpha(group, 0, kFadeSeconds).ease(Ease::InOutQuad);
    }
}

void UI_Createplayer::OnButtonRand() {
    // The name only fills the field, so it passes the same checks as a typed one when it is sent.
    nameInput_->setText(randomRoleName(roles_->chosen().Data->gender));
}

void UI_Createplayer::OnButtonInputName() {
    // Nothing to translate: a key of no text would show in its place.
    placeholder_->setPlainText("");
}

// The first mistake found is the one reported: agreement, then length, then an empty name.
const char* UI_Createplayer::findMistake() const {
    if (!isAgree_->isOn()) return "ui_failTips_creatPlayer_agreeUserAgreement";
    if (nameInput_->isBeyond()) return kTooLong;
    // The translated prompt counts as no name, in case it stands in the field as text.
    if (nameInput_->text().empty() || nameInput_->text() == StringUtil::ToLocal(kPrompt)) return kInvalidName;
    return nullptr;
}

void UI_Createplayer::creatplayer() {
    if (const char* mistake = findMistake()) return UIDlgMgr::messageBox({}, mistake);
    ForSDK::extendInfoSubmit(SDKTrackEvent::Create_Player);
    report(JapanStatsEvent_CreateRole::send);
    // The reply comes later, and the lambda uses this window, hence whileAlive around it.
    createRole(nameInput_->text(), roles_->chosen().Data->id,
               whileWaiting(whileAlive(
                   this, [this](const Verdict& verdict) { verdict.done() ? created() : refused(verdict.refusal()); })));
}

void UI_Createplayer::refused(const Refusal& refusal) {
    tell(refusal, FailureAs::Box);
    report(JapanStatsEvent_CreateRole::error, refusalText(refusal));
}

void UI_Createplayer::created() {
    logInfo("name success");
    ForSDK::extendInfoSubmit("createRole");
    report(JapanStatsEvent_CreateRole::ok);
    setActive(false);
    // The model stands under the role loader's modelGrid_, so it is switched off by its own call.
    roles_->chosen().Model->setActive(false);
    Node& talk = Assets::load<Template>("UI_Talk")->instantiate(firstStoryLoad_.get());
    // createRoleSucceed is left to the talk's callback, so the flow does not move on from here
    // directly.
    UIWindowMgr::CallOnOpen(talk, UI_Talk::TalkData(kWelcomeDialogue, [] { GameFlow::inst().createRoleSucceed(); }));
}

}  // namespace legions
