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
void BattleDlgMgr_Talk::keepClearOf(std::span<const Rect> pointedAt, std::span<const Rect> shown,
                                    std::span<const Rect> words) {
    const Vec2 wanted = asked_;
    const auto box = [&] { return UiRect::of(*dialogBackground_).worldBounds(); };
    const auto cost = [&](Vec2 place) {
        setDialogPanelPos(place.x, place.y);
        const Rect drawn = box();
        const auto covers = [&](const Rect& other) { return drawn.overlaps(other); };
        float hidden = 0;
        for (const Rect& label : shown) {
            const float across = std::min(drawn.xMax(), label.xMax()) - std::max(drawn.x, label.x);
            const float up = std::min(drawn.yMax(), label.yMax()) - std::max(drawn.y, label.y);
            if (across > 0 && up > 0) hidden += across * up;
        }
        return std::tuple(std::ranges::count_if(pointedAt, covers), hidden, std::ranges::count_if(words, covers));
    };
    using Cost = decltype(cost(wanted));
    // At an edge the box keeps off the words along it, the screen's counters and titles, where it can: it stops short
    // of them, by the margin that it keeps from the edge.
    const auto offTheWords = [&](Vec2 place, bool rises) {
        setDialogPanelPos(place.x, place.y);
        const Rect drawn = box();
        const float perUnit = drawn.height / UiRect::of(*dialogBackground_).size().y;
        float shift = 0;
        for (const Rect& word : words) {
            if (!drawn.overlaps(word)) continue;
            shift = std::max(shift, rises ? word.yMax() - drawn.y : drawn.yMax() - word.y);
        }
        constexpr float kGap = 6;
        const float units = shift > 0 ? shift / perUnit + kGap : 0;
        const Vec2 local = Vec2(dialogBackground_->localPosition());
        return Vec2(local.x, local.y + (rises ? units : -units));
    };
    // Past the edge stands for the edge itself.
    constexpr float kEdge = 1e4f;
    Cost least = cost(wanted);
    Vec2 best = wanted;
    for (const Vec2 place : {Vec2(wanted.x, -wanted.y), Vec2(wanted.x, kEdge), Vec2(wanted.x, -kEdge),
                             offTheWords({wanted.x, kEdge}, false), offTheWords({wanted.x, -kEdge}, true)}) {
        if (least == Cost(0, 0, 0)) break;
        if (const Cost there = cost(place); there < least) std::tie(least, best) = std::pair(there, place);
    }
    if (std::get<0>(least) > 0) best = wanted;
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
