// The legion's side of its show and its head-up display. Nothing here decides a battle.

#include <algorithm>
#include <utility>

#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"

namespace legions {

// Callers can use the result without a null test. The fallback is one object shared by all
// legions, so nothing about a single legion may be kept in it.
ILegionShow& BattleLegion::shown() const {
    static ILegionShow silent;
    return show_ ? *show_ : silent;
}

ILegionHud& BattleLegion::headUp() const {
    static ILegionHud silent;
    return hud_ ? *hud_ : silent;
}

IBattleHud& BattleLegion::hudMgr() const {
    return *bf().listeners().hudMgr;
}

// An unknown key changes nothing.
void BattleLegion::setDisplaySettings(const std::string& key, bool value) {
    if (key == "DisplayLine") isDisplayLine_ = value;
    if (key == "DisplayText") isDisplayText_ = value;
    if (key == "DisplayTalkBubble") isDisplayTalkBubble_ = value;
}

bool BattleLegion::isWatched() const {
    return bf().showCache().isWatched();
}

void BattleLegion::presentOnPanelWhenWatched(CacheKind kind, std::function<void(ILegionHud&)> call) {
    bf().showCache().present(kind, [this, call = std::move(call)] {
        // Tested when the call runs, not when it is handed over, because doDie may have released
        // the display in between.
        if (hasHudPanel()) call(*hud_);
    });
}

void BattleLegion::addIcon(const std::string& icon) {
    presentOnPanel(CacheKind::addIcon, [icon](ILegionHud& hud) { hud.addIcon(icon); });
}

/// A script may silence a hero's talk while it tells the story itself.
void BattleLegion::speak(BattleSpeech occasion) {
    if (isDisplayTalkBubble_) presentOnPanel(CacheKind::speech, [occasion](ILegionHud& hud) { hud.speak(occasion); });
}

void BattleLegion::removeIcon(const std::string& icon) {
    presentOnPanel(CacheKind::removeIcon, [icon](ILegionHud& hud) { hud.removeIcon(icon); });
}

void BattleLegion::showMoving() {
    keepFormation_ = true;
    shown().startMove();
    shown().onTargetPosChanged(toPlanePoint(targetPos_));
}

// In these three states the legion does not walk, so its show must not start to.
void BattleLegion::startMarch_showLayer() {
    if (state_ != State::Dance && state_ != State::Provoked && state_ != State::Stun) showMoving();
}

// Draws once for each change of target. The target is remembered even while lines are switched
// off, so switching them on does not draw one for the present target.
void BattleLegion::lineToTarget(BattleLegion& target) {
    if (std::exchange(currentLineTarget_, &target) == &target || !isDisplayLine_) return;
    hudMgr().createLine(toPlanePoint(target.pos_), *this);
}

// Shares the remembered target with lineToTarget: whichever runs first for a new target draws its
// line.
void BattleLegion::lineToTarget_turn(BattleLegion& target) {
    if (std::exchange(currentLineTarget_, &target) == &target || !isDisplayLine_) return;
    hudMgr().createTurnLine(toPlanePoint(target.pos_), *this);
}

// Puts start, end and drawn position on the same spot, so a jump is not shown as a glide.
void BattleLegion::resetLerpPos() {
    posFrom_ = posTo_ = pos_;
    lerpPos_ = toWorldPoint(pos_);
    posScale_ = 1.0f;
}

void BattleLegion::updateRender(float deltaScale) {
    if (posTo_ != pos_) {
        // The last destination becomes the new start, and the glide begins again from there.
        posFrom_ = std::exchange(posTo_, pos_);
        posScale_ = 0.0f;
    }
    // With steps of 0.4 the share goes 0.4, 0.8, 1.0; the limit keeps the legion from being drawn
    // past its position.
    posScale_ = std::clamp(posScale_ + deltaScale, 0.0f, 1.0f);
    const glm::vec3 from = toWorldPoint(posFrom_);
    lerpPos_ = from + (toWorldPoint(posTo_) - from) * posScale_;
    shown().update();
}

}  // namespace legions
