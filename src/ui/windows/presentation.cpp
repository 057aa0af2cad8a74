/*
 * Hides canvases through their alpha and cameras through their culling mask, keeping the old
 * values to put back. Two kinds of hiding can overlap on the main camera: one for a covering
 * window, one for a presentation. `maskToRestore` joins them, so that they may end in either
 * order.
 */
#include "ui/windows/presentation.h"

#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/widgets/graphic_markers.h"

namespace legions {
namespace {

bool isExempt(const Component& component) {
    return component.node().name() == "Canvas_ForceGuide" || component.node().find<UI_IgnoreHideCanvasAndCamera>();
}

}  // namespace

void Presentation::showOrHideMainCamera(bool show) {
    if (show) {
        // Emptying `mainCamera_` makes a second show do nothing.
        if (const Ref<Camera> camera = std::exchange(mainCamera_, nullptr)) maskToRestore(*camera) = cullingMask_;
    } else if (const Ref<Camera> camera = Camera::main(); camera && maskToRestore(*camera) != LayerMask::none()) {
        // A repeated hide finds the mask already none and stops at the test above, so
        // `cullingMask_` keeps the real one.
        mainCamera_ = camera;
        cullingMask_ = std::exchange(maskToRestore(*camera), LayerMask::none());
    }
}

/// A window may open or close during a presentation; the camera is then to have the new mask when that ends.
LayerMask& Presentation::maskToRestore(Camera& camera) {
    // With mask M, a presentation saves M; a window then hides the camera, moving M to
    // `cullingMask_` and leaving none here. The presentation's end restores none, and the window's
    // end gives M back.
    for (cameraSettings& saved : cameras_) {
        if (saved.camera == &camera) return saved.cullingMask;
    }
    return camera.cullingMask;
}

void Presentation::hideCanvasAndCamera(const Canvas* keptCanvas, const Camera* keptCamera) {
    // Ends an earlier hiding first; otherwise alpha 0 and empty masks would be saved as the values
    // to restore.
    showCanvasAndCamera();
    for (Canvas* canvas : Canvas::all()) {
        if (canvas == keptCanvas || isExempt(*canvas)) continue;
        // Asked before `of`, which supplies a group where there is none; only such a group is
        // destroyed afterwards.
        const bool added = !canvas->node().find<AlphaGroup>();
        AlphaGroup& group = AlphaGroup::of(canvas->node());
        canvases_.push_back({group, group.alpha(), added});
        group.setAlpha(0);
    }
    for (Camera* camera : Camera::allRunning()) {
        if (camera == keptCamera || isExempt(*camera)) continue;
        cameras_.push_back({camera, std::exchange(camera->clear, Camera::Clear::Color),
                            std::exchange(camera->background, Color::black()),
                            std::exchange(camera->cullingMask, LayerMask::none())});
    }
}

void Presentation::showCanvasAndCamera() {
    for (const HiddenCanvas& hidden : std::exchange(canvases_, {})) {
        if (!hidden.group) continue;
        // A fade that was under way has taken the group on since.
        if (hidden.group->alpha() == 0) hidden.group->setAlpha(hidden.alpha);
        if (hidden.added) hidden.group->destroyNow();
    }
    for (const cameraSettings& saved : std::exchange(cameras_, {})) {
        if (!saved.camera) continue;
        saved.camera->clear = saved.clearFlags;
        saved.camera->background = saved.backgroundColor;
        saved.camera->cullingMask = saved.cullingMask;
    }
}

}  // namespace legions
