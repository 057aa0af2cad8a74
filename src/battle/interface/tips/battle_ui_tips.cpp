/*
 * Shows one text on a background in several ways: for a moment, until it is hidden, as a queue of
 * notices, or as a tip placed by an anchor. The timed text builds on the lasting one and adds a
 * routine that fades it out and deactivates the node. The queue has its own routine, which fades
 * the words and fills the background separately. All the ways share the same label and node.
 */
#include "battle/interface/tips/battle_ui_tips.h"

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tweens.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr float fadeSeconds = 0.3f;
constexpr float stepSeconds = 0.25f;
constexpr float descGap = 30;

}  // namespace

LEGIONS_COMPONENT(BattleUITips);

void BattleUITips::describe(Fields& f) {
    f.field("textBg", textBg_);
    f.field("text", text_);
}

void BattleUITips::initialize_ErrorText(const std::string& text) {
    if (!UIDlgMgr::Inst()) return ShowText(text);
    UIDlgMgr::showMessage(text, false);
}

void BattleUITips::ShowText(const std::string& text) {
    ShowSceneState(text);
    // Ends the countdown of an earlier text, which would otherwise hide this one too soon.
    stopRoutines();
    start(showForAMoment());
}

Routine BattleUITips::showForAMoment() {
    co_await seconds(1.5);
    fadeOut();
    // The fade runs on its own, so the routine waits just as long before it deactivates the node.
    co_await seconds(fadeSeconds);
    setActive(false);
}

void BattleUITips::ShowSceneState(const std::string& text) {
    setActive(true);
    AlphaGroup& group = AlphaGroup::of(node());
    // A fade still running from an earlier hide would pull the new text's alpha down to 0.
    killTweens(group);
    group.setAlpha(1);
    text_->setText(text);
}

void BattleUITips::HideSceneState() {
    fadeOut();
}

void BattleUITips::fadeOut() {
    tweenAlpha(AlphaGroup::of(node()), 0, fadeSeconds);
}

void BattleUITips::ShowQingLongCultivate(const std::string& text) {
    setActive(true);
    QLStrs_.push_back(text);
    // While a routine runs, a new text only joins the queue, and the loop there picks it up.
    if (!QingLongCultivateRoutine_) QingLongCultivateRoutine_ = start(cultivate());
}

Routine BattleUITips::cultivate() {
    AlphaGroup& words = AlphaGroup::of(text_->node());
    words.setAlpha(0);
    textBg_->setFillAmount(0);
    // A text that comes while the background empties opens it again.
    while (!QLStrs_.empty()) {
        co_await tweenFill(*textBg_, 1, stepSeconds);
        // The front text leaves the queue only after its closing pause. One text takes 0.25 + 2 +
        // 0.25 + 0.5 = 3 seconds, and one that arrives meanwhile follows without the background
        // closing.
        for (; !QLStrs_.empty(); QLStrs_.pop_front()) {
            text_->setText(QLStrs_.front());
            co_await tweenAlpha(words, 1, stepSeconds);
            co_await seconds(2);
            co_await tweenAlpha(words, 0, stepSeconds);
            co_await seconds(0.5);
        }
        co_await tweenFill(*textBg_, 0, stepSeconds);
    }
    setActive(false);
}

void BattleUITips::setSkillDesc(bool isShown, const std::string& text, const UiRect* anchor) {
    setActive(isShown);
    if (!isShown) return;
    text_->setText(text);
    if (!anchor) return;
    // Half the tip's size, scaled to match the screen coordinates used below.
    const Vec2 half = UiRect::of(*this).size() * Screen::scale() / 2.0f;
    const Rect below = anchor->worldBounds();
    const Vec2 middle = below.min() + below.size() / 2.0f;
    // Keeps the tip within the screen's sides: with a half width of 200 on a screen 1000 wide, a
    // middle of 950 becomes 800. For a tip wider than the screen the outer limit wins, which
    // aligns its right edge.
    const float x = std::min(std::max(middle.x, half.x), Screen::size().x - half.x);
    // The gap is counted from the anchor's middle, not from its top edge.
    node().setPosition({x, middle.y + descGap + half.y, 0});
}

}  // namespace legions
