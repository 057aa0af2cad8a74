// Tips, and what presentations and guides ask of the window manager.

#include "engine/templates/template.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/util/fading.h"
#include "ui/widgets/buttons/tap_filters.h"
#include "ui/windows/presentation.h"
#include "ui/windows/ui_window_mgr.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr const char* kTipFolder = "UI/Prefabs/UITips/";

/// Counts the requests to hide tips, so that one that is still loading can tell that it is no longer wanted.
unsigned hidings = 0;

}  // namespace

void UIWindowMgr::showTips(std::string tipName, Vec3 worldPosition, OpenRecord data) {
    if (inst()) inst()->start(inst()->showTipsRoutine(std::move(tipName), worldPosition, std::move(data)));
}

// A request first hides the tip that is showing, then loads its own, and gives up if another
// hiding came in the meantime.
Routine UIWindowMgr::showTipsRoutine(std::string tipName, Vec3 worldPosition, OpenRecord data) {
    HideTips();
    // Read after this request's own HideTips(), which would otherwise cancel it. If that call
    // raised the count to 5, 5 is kept here; a later request or hiding makes it 6, and the tip is
    // dropped once loaded.
    const unsigned hidingsAtRequest = hidings;
    UIDlgMgr::ShowLoadWaiting();
    const std::shared_ptr<WindowSource> source = loadTemplate(kTipFolder + tipName);
    co_await until([&] { return source->done; });
    // Done before the test below, so that a dropped or missing tip takes its waiting sign away
    // too.
    if (openQueue_.empty()) UIDlgMgr::HideLoadWaiting();
    if (!source->top() || hidings != hidingsAtRequest) co_return;

    Node& tip = makeWindow(*source, *tips_);
    tip.setPosition(worldPosition);
    curTips_ = tip;
    tipsBlockPanel_->setActive(true);
    fadeIn(tip, kFadeSeconds);
    CallOnOpen(tip, data);
}

void UIWindowMgr::hideTips() {
    if (inst()) inst()->HideTips();
}

// Counts even when no tip is showing, as one may still be loading. The exchange empties `curTips_`
// at once, so a second call during the fade does not start another, and the callback's own
// reference serves to destroy the node when the fade ends.
void UIWindowMgr::HideTips() {
    ++hidings;
    tipsBlockPanel_->setActive(false);
    if (const Ref<Node> tip = std::exchange(curTips_, nullptr)) fadeOut(*tip, kFadeSeconds, [tip] { tip->destroy(); });
}

void UIWindowMgr::ShowCustomHideTips(std::string tipName, OpenRecord data) {
    if (inst()) inst()->start(inst()->showCustomHideTipsRoutine(std::move(tipName), std::move(data)));
}

// These tips are never put in `curTips_` and do not look at `hidings`, so HideTips() neither
// removes them nor stops one that is loading. Several can stand side by side.
Routine UIWindowMgr::showCustomHideTipsRoutine(std::string tipName, OpenRecord data) {
    const std::shared_ptr<WindowSource> source = loadTemplate(kTipFolder + tipName);
    co_await until([&] { return source->done; });
    if (source->top()) CallOnOpen(makeWindow(*source, *customHideTips_), data);
}

void UIWindowMgr::hideCanvasAndCamera(const Canvas* keptCanvas, const Camera* keptCamera) {
    if (inst()) inst()->presentation_->hideCanvasAndCamera(keptCanvas, keptCamera);
}

void UIWindowMgr::showCanvasAndCamera() {
    if (inst()) inst()->presentation_->showCanvasAndCamera();
}

void UIWindowMgr::showCanvasRaycastFilter(Vec2 center, Vec2 size) {
    if (inst()) inst()->canvasRaycastFilter_->get<UICanvasRaycastFilter>().show(center, size);
}

void UIWindowMgr::hideCanvasRaycastFilter() {
    if (inst()) inst()->canvasRaycastFilter_->get<UICanvasRaycastFilter>().hide();
}

void UIWindowMgr::forceGuide(const std::string& sequence) {
    // Without a guide player nobody would report the scene event finished.
    if (!windowHooks::startForceGuide) return UISceneEvent_setFinished();
    windowHooks::startForceGuide(sequence);
}

bool UIWindowMgr::isForceGuiding() const {
    return windowHooks::isForceGuiding();
}

}  // namespace legions
