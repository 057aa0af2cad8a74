/*
 * Gives controls their response to pressing: they swell, click and raise events, as long as
 * IsEnable agrees. A press sets swollen_, and a release or the hiding of the control clears it and
 * brings back the resting scale. The button with two looks builds on this by adding its own switch
 * to IsEnable, while its pictures are handled apart from whether it takes taps.
 */
#include "ui/widgets/buttons/ui_clickable.h"

#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {
namespace {

constexpr float pressedScale = 1.1f;
constexpr float zoomSeconds = 0.15f;

}  // namespace

bool UIClickable::IsEnable() const {
    const auto selectable = node().find<Control>();
    return !selectable || selectable->interactable();
}

void UIClickable::ResetScale() {
    initScale_ = node().localScale();
}

void UIClickable::onPress(const PointerEvent&) {
    if (!IsEnable()) return;
    // Reckoned from the resting scale and not the present one, so quick presses do not add up: a
    // control resting at 1 goes to 1.1 each time.
    if (effect) zoomTo(initScale_ * pressedScale);
    // Set before the event is raised, because a handler may hide the control or switch it off, and
    // the way back to the resting scale depends on this flag.
    swollen_ = effect;
    EventPointerDown.raise();
}

void UIClickable::onRelease(const PointerEvent&) {
    // Also when the press itself has switched the control off.
    if (std::exchange(swollen_, false)) zoomTo(initScale_);
    if (IsEnable()) EventPointerUp.raise();
}

void UIClickable::onTap(const PointerEvent&) {
    if (!IsEnable()) return;
    if (music)
        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound,
                         customAudioClip.empty() ? "ui_sound_button" : customAudioClip);
    onClick_.call();
    EventPointerClick.raise();
}

void UIClickable::onCreate() {
    // Only a node without any graphic needs the block.
    if (!node().find<Graphic>()) node().add<UIBlock>();
    TapArea::ensure(node());
    ResetScale();
}

void UIClickable::onDisable() {
    // A control that is hidden while pressed gets no release.
    if (std::exchange(swollen_, false)) zoomTo(initScale_);
}

void UIClickable::zoomTo(Vec3 scale) {
    // A release can come before the swelling has finished; without this, two tweens would pull at
    // the same scale.
    killTweens(zoomTargetTrans());
    tweenScale(zoomTargetTrans(), scale, zoomSeconds).realTime();
}

Image* UIComButton::Icon() {
    if (!ButtonIcon) ButtonIcon = node().find<Image>();
    return ButtonIcon.get();
}

void UIComButton::ChangeState(bool enable, bool changeSprite) {
    // Must come before the first change of picture, or DisableSprite would be remembered as the
    // enabled look. With changeSprite false this is all that happens.
    InitEnableSprite();
    if (!changeSprite) return;
    drawnOff_ = !enable;
    // The second picture already tells that the button is off, so colours are taken away only
    // where there is none.
    greyed_ = !enable && !DisableSprite;
    if (DisableSprite && Icon()) Icon()->setSprite(enable ? enableSprite_ : DisableSprite);
}

void UIComButton::SetEnabled(bool enabled, bool changeSprite) {
    ChangeState(enabled, changeSprite);
    // UIClickable asks IsEnable on press, release and tap, so this flag stops their events.
    // ChangeState does not touch it, which is why MakeDisable alone leaves the button tappable.
    switchedOff_ = !enabled;
    // The button that runs the window's handler is the control beside it, so that one must refuse the tap too; the
    // look stays this button's own, without the control's darkening on top.
    if (const auto control = node().find<Control>()) {
        control->setDarkens(false);
        control->setInteractable(enabled);
    }
}

bool UIComButton::IsEnable() const {
    return !switchedOff_ && UIClickable::IsEnable();
}

void UIComButton::InitEnableSprite() {
    // Kept once it is found; while the icon has no sprite yet, the next change of state looks
    // again.
    if (!enableSprite_ && Icon()) enableSprite_ = Icon()->sprite();
}

void UIClickable::describe(Fields& f) {
    f.needs<UiRect>();
    f.field("effect", effect);
    f.field("music", music);
    f.field("customAudioClip", customAudioClip);
    f.optional("zoomTarget", target);
    f.field("onClick", onClick_);
}

void UIComButton::describe(Fields& f) {
    UIClickable::describe(f);
    f.optional("ButtonIcon", ButtonIcon);
    f.field("DisableSprite", DisableSprite);
}

LEGIONS_COMPONENT(UIBlock);
LEGIONS_COMPONENT(UIClickable);
LEGIONS_COMPONENT(UIComButton);

}  // namespace legions
