#pragma once

#include "engine/world/camera.h"

namespace legions {

class AlphaGroup;
class Canvas;

/// Switches off what need not or must not be drawn for a while, and gives back exactly what it took.
class Presentation {
public:
    /// Spares the drawing of the 3D scene behind a window that covers it.
    void showOrHideMainCamera(bool show);

    void hideCanvasAndCamera(const Canvas* keptCanvas, const Camera* keptCamera);
    void showCanvasAndCamera();

private:
    struct HiddenCanvas {
        Ref<AlphaGroup> group;
        float alpha;
        bool added;
    };
    struct cameraSettings {
        Ref<Camera> camera;
        Camera::Clear clearFlags;
        Color backgroundColor;
        LayerMask cullingMask;
    };

    LayerMask& maskToRestore(Camera& camera);

    Ref<Camera> mainCamera_;
    LayerMask cullingMask_;
    std::vector<HiddenCanvas> canvases_;
    std::vector<cameraSettings> cameras_;
};

}  // namespace legions
