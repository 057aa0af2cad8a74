#pragma once

#include "engine/object/listed.h"
#include "engine/world/drawing/view.h"

namespace legions {

class Camera;
class RenderTexture;

/// A component on a camera's node that redraws the camera's image.
class ScreenEffect {
public:
    /// Draws `source` into the bound target and viewport. The source has the depth of the scene too.
    virtual void onRenderImage(const Camera& camera, const std::shared_ptr<RenderTexture>& source) = 0;

protected:
    ~ScreenEffect() = default;
};

/// Shows the world along its node's +Z, behind the screen canvases or in a texture. Screen points are pixels from
/// the lower left corner. The main camera also shows the canvases that lie in the world.
class Camera final : public Listed<Camera> {
public:
    /// `Fog` clears to the colour of the fog, into which the distance then fades.
    LEGIONS_MEMBER_ENUM(Clear, int, Fog, Color, Depth, Nothing);

    /// The first running camera that `isMain` and draws to the screen; empty when there is none.
    static Ref<Camera> main();
    /// Draws every running camera in order. The display does this once a frame.
    static void renderAll();

    /// Width over height of its viewport.
    float aspect() const;
    View view() const;

    Ray screenPointToRay(Vec2 screenPoint) const;
    /// The z of the result is the distance ahead of the camera, negative behind it.
    Vec3 worldToScreenPoint(Vec3 worldPoint) const;
    /// The inverse of `worldToScreenPoint`.
    Vec3 screenToWorldPoint(Vec3 screenPoint) const;

    /// Draws now, also when disabled. Does nothing while drawing is off.
    void render();

    void describe(Fields& f) override;

    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask cullingMask;
    /// Left, bottom, width and height, as shares of the target.
    Vec4 viewport{0, 0, 1, 1};
    Clear clear = Clear::Fog;
    Color background = Color::black();
    /// Higher orders are drawn later.
    int order = 0;
    bool isMain = true;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> target;

private:
    Vec4 pixelRect() const;
    Lighting lighting() const;
    Mat4 eye() const;
    Mat4 projection() const;
    ScreenEffect* effect() const;
    void bindTarget() const;
    void drawScene(const View& view) const;

    std::shared_ptr<RenderTexture> effectSource_;
};

}  // namespace legions
