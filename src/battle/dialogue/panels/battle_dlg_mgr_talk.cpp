#include "battle/dialogue/panels/battle_dlg_mgr_talk.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/layout/ui_rect.h"
#include "resources/loaders/graphic_loaders.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(BattleDlgMgr_Talk);

void BattleDlgMgr_Talk::describe(Fields& f) {
    f.field("dialogBackground", dialogBackground_);
    f.field("heroIcon", heroIcon_);
    f.field("heroName", heroName_);
    f.field("dialogText", dialogText_);
    f.optional("arrow", arrow_);
    f.field("eventPanel", eventPanel_);
    f.field("clickPanel", clickPanel_);
    f.field("curve", curve_);
    f.field("uiGuideAnim", uiGuideAnim_);
    f.optional("BackDrop", BackDrop_);
}

void BattleDlgMgr_Talk::onCreate() {
    if (arrow_) bobArrow();
    setDialogPanelActive(false);
    setEventPanelActive(false);
    setClickPanelActive(false);
    uiGuideAnim_->setActive(false);
    setNormal();
}

void BattleDlgMgr_Talk::bobArrow() {
    UiRect& arrow = UiRect::of(*arrow_);
    const float rest = arrow.anchoredPosition().y;
    tweenValue(arrow, rest, rest - 4, 1, [&arrow](float y) { arrow.setAnchoredPosition(AxisY, std::round(y)); })
        .ease(curve_)
        .realTime()
        .loops(-1);
}

void BattleDlgMgr_Talk::setUIForceGuideInfo(const GuideTipsInfo& tip) {
    setDialogPanelActive(tip.isShow);
    heroIcon_->SetPath(tip.iconPath);
    setHeroName(tip.name);
    setDialogText(tip.dialogText);
    asked_ = tip.pos;
    setDialogPanelPos(tip.pos.x, tip.pos.y);
    setNormal();
    if (BackDrop_) BackDrop_->setActive(tip.ShowBG);
}

// A place chosen on one screen may reach past the edge of a narrower one, or of a box grown for its words. A box
// flush with the screen's edge reads as one that runs off it, its border lost, so it keeps a margin.
void BattleDlgMgr_Talk::setDialogPanelPos(float x, float y) {
    constexpr float kMargin = 12;
    const Vec2 room =
        glm::max((UiRect::of(*this).size() - UiRect::of(*dialogBackground_).size()) / 2.0f - kMargin, Vec2(0));
    dialogBackground_->setLocalPosition({std::clamp(x, -room.x, room.x), std::clamp(y, -room.y, room.y), 0});
}

// A place chosen for the tip of one line-up may lie over what the hand points at in another, or over the labels of
// the legions that it speaks of.
void BattleDlgMgr_Talk::keepClearOf(std::span<const Rect> pointedAt, std::span<const Rect> shown) {
    const Vec2 wanted = asked_;
    setDialogPanelPos(wanted.x, wanted.y);
    const auto cost = [&] {
        const Rect box = UiRect::of(*dialogBackground_).worldBounds();
        const auto covered = std::ranges::count_if(pointedAt, [&](const Rect& place) { return box.overlaps(place); });
        float hidden = 0;
        for (const Rect& place : shown) {
            const float across = std::min(box.xMax(), place.xMax()) - std::max(box.x, place.x);
            const float up = std::min(box.yMax(), place.yMax()) - std::max(box.y, place.y);
            if (across > 0 && up > 0) hidden += across * up;
        }
        return std::pair(covered, hidden);
    };
    // Past the edge stands for the edge itself.
    constexpr float kEdge = 1e4f;
    std::pair least = cost();
    Vec2 best = wanted;
    for (const Vec2 place : {Vec2(wanted.x, -wanted.y), Vec2(wanted.x, kEdge), Vec2(wanted.x, -kEdge)}) {
        if (least == std::pair<std::ptrdiff_t, float>(0, 0)) break;
        setDialogPanelPos(place.x, place.y);
        if (const std::pair there = cost(); there < least) std::tie(least, best) = std::pair(there, place);
    }
    if (least.first > 0) best = wanted;
    setDialogPanelPos(best.x, best.y);
}

void BattleDlgMgr_Talk::setHeroName(const std::string& name) {
    heroName_->setText(name);
}

void BattleDlgMgr_Talk::setDialogText(const std::string& text) {
    dialogText_->setText(text);
}

void BattleDlgMgr_Talk::setClickPanelActive(bool isShown) {
    clickPanel_->setActive(isShown);
}

void BattleDlgMgr_Talk::setClickPanelInfo(float x, float y, float width, float height) {
    clickPanel_->setSize({width, height});
    clickPanel_->node().setLocalPosition({x, y, 0});
}

// The texts turn with the box and once more by themselves, and so stay readable.
void BattleDlgMgr_Talk::setTurn(float degrees) {
    for (Node* part : {&*dialogBackground_, &heroName_->node(), &dialogText_->node()})
        part->setLocalEuler({0, degrees, 0});
}

}  // namespace legions
