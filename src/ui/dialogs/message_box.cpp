/*
 * Runs one reusable box through its whole life. The three ways to show it meet in `ShowDisplay`,
 * which stores the callback, resets what the last use left and fades the box in. It then ends
 * either through `answer`, reached from the buttons and the back key, or unanswered through
 * `Hide`, which `update` calls when the raiser has gone. `isShown_` is cleared first on both ways,
 * so one showing gives at most one answer.
 */
#include "ui/dialogs/message_box.h"

#include "base/failure.h"
#include "core/config/setting_util.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/controls/toggle.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/asked_over.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"

namespace legions {
namespace {

constexpr float kFadeSeconds = 0.15f;
/// Long enough for a tap that was on its way to the box to land on it.
constexpr float kTakenAwaySeconds = 0.3f;

std::string ignoreKey(DlgTypeWithIgnore type) {
    return "DlgTypeIgnore_" + enumName(type);
}

// Fits a callback that only wants consent to the yes-or-no form: No is dropped, and an empty
// callback is allowed.
std::function<void(bool)> onYes(std::function<void()> callback) {
    return [callback = std::move(callback)](bool yes) {
        if (yes && callback) callback();
    };
}

}  // namespace

LEGIONS_COMPONENT(UIDlgMgr_MessageBox);

void UIDlgMgr_MessageBox::describe(Fields& f) {
    f.needs<AlphaGroup>();
    f.field("Content", content_);
    f.field("ButtonOK", buttonOK_);
    f.field("ButtonYes", buttonYes_);
    f.field("ButtonNo", buttonNo_);
    f.field("IgnoreToggle", ignoreToggle_);
    f.field("PlaySound", playSound_);
    f.method("OnButtonOK", &UIDlgMgr_MessageBox::OnButtonOK);
    f.method("OnButtonYes", &UIDlgMgr_MessageBox::OnButtonYes);
    f.method("OnButtonNo", &UIDlgMgr_MessageBox::OnButtonNo);
    f.method("OnIgnoreToggle", &UIDlgMgr_MessageBox::OnIgnoreToggle);
}

void UIDlgMgr_MessageBox::Show(std::function<void()> callback, const Content& content) {
    ShowDisplay(onYes(std::move(callback)), content, false);
}

void UIDlgMgr_MessageBox::ShowYesOrNo(std::function<void(bool)> callback, const Content& content) {
    ShowDisplay(std::move(callback), content, true);
}

void UIDlgMgr_MessageBox::ShowWithIgnore(std::function<void()> callback, DlgTypeWithIgnore type, const Content& content,
                                         bool isYN) {
    // A type already ticked is answered with yes before this returns, and a box that is up stays
    // untouched.
    if (GetIgnore(type)) return onYes(std::move(callback))(true);
    ShowDisplay(onYes(std::move(callback)), content, isYN);
    // Set after `ShowDisplay`, which clears the type and hides the tick for the boxes that have
    // none.
    type_ = type;
    ignoreToggle_->setActive(true);
}

void UIDlgMgr_MessageBox::ShowDisplay(std::function<void(bool)> answered, const Content& content, bool isYesOrNo) {
    answered_ = std::move(answered);
    // What is only told stands for itself: the answer of a question may take its raiser away and then tell why.
    raiser_ = isYesOrNo ? AskedOver::current() : std::nullopt;
    isYesOrNo_ = isYesOrNo;
    isShown_ = true;
    // Cleared before the tick is, so that resetting the tick cannot be stored under the type of
    // the previous question.
    type_.reset();
    ignoreToggle_->setOnSilently(false);
    ignoreToggle_->setActive(false);
    buttonOK_->setActive(!isYesOrNo);
    buttonYes_->setActive(isYesOrNo);
    buttonNo_->setActive(isYesOrNo);
    SetContent(content);
    // A box taken away earlier was left refusing taps at the end of its fade.
    AlphaGroup::of(node()).setTakesTaps(true);
    setActive(true);
    fadeTo(node(), 1, kFadeSeconds);
    if (playSound_) UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_open");
}

void UIDlgMgr_MessageBox::SetContent(const Content& content) {
    content_->setActive(!content.text.empty());
    if (content.text.empty()) return;
    // Only the text's own markers are expanded: an argument, such as another player's name, stays as it stands.
    std::string text = content.translate ? Localization::findLocText(content.text) : StringUtil::Wildcard(content.text);
    // A text that does not fit its arguments is still shown: somebody is waiting for the answer.
    if (!content.args.empty()) guarded("a message box's text", [&] { text = formatTextWith(text, content.args); });
    content_->setMarkup(StringUtil::ParseSkillBuff(text));
}

void UIDlgMgr_MessageBox::Hide() {
    // A box already answered or hidden is left to its running fade. The callback stays stored
    // until the next showing, but `answer` cannot reach it while `isShown_` is false.
    if (!std::exchange(isShown_, false)) return;
    raiser_.reset();
    fadeTo(node(), 0, kTakenAwaySeconds).onComplete([this] {
        AlphaGroup::of(node()).setTakesTaps(false);
        setActive(false);
    });
}

void UIDlgMgr_MessageBox::update() {
    // No raiser at all means the box stands for itself; a raiser that is held but empty has been
    // destroyed. A raiser under a switched-off parent counts as gone too.
    if (isShown_ && raiser_ && !(*raiser_ && (*raiser_)->activeInTree())) Hide();
}

void UIDlgMgr_MessageBox::Continue() {
    answer(!isYesOrNo_);
}

void UIDlgMgr_MessageBox::answer(bool yes) {
    if (!isShown_) return;
    // Worked out before the callback runs, since that may show this box again as another kind. OK
    // and No close with the sound, Yes without it.
    const bool closesAloud = playSound_ && !(isYesOrNo_ && yes);
    isShown_ = false;
    fadeOut(node(), kFadeSeconds);
    // What the answer asks next asks about the same.
    const std::optional<Ref<Node>> raiser = std::exchange(raiser_, std::nullopt);
    // Declared out here so that it lasts through the callback; it stays empty when the raiser is
    // already destroyed.
    std::optional<AskedOver> asked;
    if (raiser && *raiser) asked.emplace(**raiser);
    // State is settled and the callback moved out before the call, so the callback may show this
    // same box again without its new content being wiped afterwards.
    if (const auto answered = std::exchange(answered_, nullptr))
        guarded("a message box's callback", [&] { answered(yes); });
    if (closesAloud) UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_close");
}

void UIDlgMgr_MessageBox::OnIgnoreToggle(bool on) {
    if (type_) SetIgnore(*type_, on);
}

bool UIDlgMgr_MessageBox::GetIgnore(DlgTypeWithIgnore type) {
    return SettingUtil::GetBool(ignoreKey(type));
}

void UIDlgMgr_MessageBox::SetIgnore(DlgTypeWithIgnore type, bool ignore) {
    SettingUtil::SetBool(ignoreKey(type), ignore);
}

}  // namespace legions
