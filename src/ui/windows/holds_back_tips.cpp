#include "ui/windows/holds_back_tips.h"

#include <algorithm>
#include <vector>

#include "engine/templates/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

/// The nodes with the component that are active in the tree now.
int shown = 0;

uint64_t openingsSoFar = 0;
std::vector<const CoversTips*> covering;

/// The sorting order of the layer that the node is drawn in.
int drawingOrder(const Node& node) {
    const Ref<Canvas> canvas = node.findUp<Canvas>();
    if (!canvas) return 0;
    return (canvas->isLayer() ? *canvas : canvas->root()).sortingOrder();
}

}  // namespace

LEGIONS_COMPONENT(HoldsBackTips);
LEGIONS_COMPONENT(CoversTips);

bool HoldsBackTips::anyShown() {
    return shown > 0;
}

void HoldsBackTips::onEnable() {
    ++shown;
}

void HoldsBackTips::onDisable() {
    --shown;
}

uint64_t CoversTips::openings() {
    return openingsSoFar;
}

bool CoversTips::covers(const Node& tip, uint64_t since) {
    const Rect place = tip.get<UiRect>().worldBounds();
    const int tipOrder = drawingOrder(tip);
    return std::ranges::any_of(covering, [&](const CoversTips* display) {
        return (display->opened_ > since || drawingOrder(display->node()) > tipOrder) && display->isShown() &&
               UiRect::of(*display).worldBounds().overlaps(place);
    });
}

void CoversTips::describe(Fields& f) {
    f.field("eachShowing", eachShowing);
}

void CoversTips::opened() {
    opened_ = ++openingsSoFar;
}

void CoversTips::onEnable() {
    if (eachShowing) opened();
    covering.push_back(this);
}

void CoversTips::onDisable() {
    std::erase(covering, this);
}

/// A window under a full-screen one keeps its nodes on, and only its canvas goes off.
bool CoversTips::isShown() const {
    const Ref<Canvas> canvas = node().findUp<Canvas>();
    return !canvas || canvas->isShown();
}

// A forced guide shows its words step by step, with gaps between: a tip would slide in at each of them.
bool isTipHeld(const Node& tip, uint64_t since) {
    return HoldsBackTips::anyShown() || windowHooks::isForceGuiding() || CoversTips::covers(tip, since);
}

}  // namespace legions
