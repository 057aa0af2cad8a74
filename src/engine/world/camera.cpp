/*
 * Draws the world through the running cameras, those with a target texture first. renderAll sorts
 * them and calls render, which gathers placement, projection, pixels and lighting in a View, binds
 * a surface and lets drawScene clear and draw. The point conversions build on the same pixel
 * rectangle and projection, so a change there affects both.
 */
#include "engine/world/camera.h"

#include "base/containers/sort.h"
#include "base/failure.h"
#include "engine/assets/assets.h"
#include "engine/graphics/canvas_renderer.h"
#include "engine/graphics/gl.h"
#include "engine/graphics/render_texture.h"
#include "engine/ui/screen.h"
#include "engine/world/atmosphere.h"
#include "engine/world/drawing/draw_list.h"
#include "engine/world/renderer.h"

namespace legions {

LEGIONS_COMPONENT(Camera);

Ref<Camera> Camera::main() {
    // Takes the first running camera that fits, and gives null when none does.
    const auto found =
        std::ranges::find_if(allRunning(), [](const Camera* camera) { return camera->isMain && !camera->target; });
    return found == allRunning().end() ? nullptr : *found;
}

void Camera::renderAll() {
    std::vector<Camera*> cameras = allRunning();
    // Textures come first, since the scene may show them.
    stableSort(cameras, [](const Camera* a, const Camera* b) {
        // False sorts before true: a camera with a target and order 5 comes before a window camera
        // of order 0.
        return std::pair(!a->target, a->order) < std::pair(!b->target, b->order);
    });
    for (Camera* camera : cameras) guarded("a camera", [camera] { camera->render(); });
}

void Camera::describe(Fields& f) {
    f.field("fieldOfView", fieldOfView);
    f.field("orthographic", orthographic);
    f.field("orthographicSize", orthographicSize);
    f.field("nearClip", nearClip);
    f.field("farClip", farClip);
    f.field("cullingMask", cullingMask);
    f.field("viewport", viewport);
    f.field("clear", clear);
    f.field("background", background);
    f.field("order", order);
    f.field("isMain", isMain);
    f.field("target", target);
}

Vec4 Camera::pixelRect() const {
    const Vec2 size = target ? Vec2(target->size()) : Screen::size();
    // The viewport is in fractions: (0.5, 0, 0.5, 1) on a 1136 x 640 screen gives x 568, y 0,
    // width 568 and height 640.
    return viewport * Vec4(size, size);
}

float Camera::aspect() const {
    const Vec4 pixels = pixelRect();
    return std::max(pixels.z, 1.f) / std::max(pixels.w, 1.f);
}

Mat4 Camera::eye() const {
    // Leaves out the node's scale, which is why worldToScreenPoint can undo it with the conjugate
    // rotation and a subtraction.
    Mat4 placement = glm::mat4_cast(node().rotation());
    placement[3] = Vec4(node().position(), 1);
    return placement;
}

Mat4 Camera::projection() const {
    return orthographic ? orthographicProjection(orthographicSize, aspect(), nearClip, farClip)
                        : perspectiveProjection(fieldOfView, aspect(), nearClip, farClip);
}

Lighting Camera::lighting() const {
    if (const Ref<Atmosphere> own = node().find<Atmosphere>(); own && own->running()) return own->lighting;
    Lighting shared;
    for (const Atmosphere* atmosphere : Atmosphere::allRunning()) {
        // There is no early exit, since the last match wins. A camera with a target and no running
        // atmosphere of its own keeps the default lighting.
        if (!target && !atmosphere->node().find<Camera>()) shared = atmosphere->lighting;
    }
    return shared;
}

View Camera::view() const {
    return {eye(), projection(), glm::ivec4(glm::round(pixelRect())), cullingMask, lighting()};
}

Vec3 Camera::screenToWorldPoint(Vec3 screenPoint) const {
    const Vec4 pixels = pixelRect();
    const Mat4 lens = projection();
    // Maps the viewport to -1..1: x 852 of 1136 becomes 0.5. Dividing by the lens scale turns that
    // into a sideways offset, which perspective multiplies by the depth.
    const Vec2 fromCentre = (Vec2(screenPoint) - Vec2(pixels)) / Vec2(pixels.z, pixels.w) * 2.f - 1.f;
    const Vec2 sideways = fromCentre / Vec2(lens[0][0], lens[1][1]) * (orthographic ? 1 : screenPoint.z);
    return transformedPoint(eye(), Vec3(sideways, screenPoint.z));
}

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
    // Two depths under one pixel give the direction for both projections; farClip has to differ
    // from nearClip.
    const Vec3 origin = screenToWorldPoint({screenPoint, nearClip});
    return {origin, glm::normalize(screenToWorldPoint({screenPoint, farClip}) - origin)};
}

Vec3 Camera::worldToScreenPoint(Vec3 worldPoint) const {
    const Vec3 local = glm::conjugate(node().rotation()) * (worldPoint - node().position());
    const Vec4 clip = projection() * Vec4(local, 1);
    const Vec4 pixels = pixelRect();
    // A point in the plane of a perspective camera has w 0; it goes to the middle of the viewport
    // instead of dividing by zero.
    const Vec2 fromCentre = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {Vec2(pixels) + (fromCentre + 1.f) * 0.5f * Vec2(pixels.z, pixels.w), local.z};
}

ScreenEffect* Camera::effect() const {
    for (Component* component : node().components()) {
        if (auto* found = dynamic_cast<ScreenEffect*>(component); found && component->running()) return found;
    }
    return nullptr;
}

void Camera::bindTarget() const {
    target ? target->bindAsTarget() : RenderTexture::bindWindowAsTarget();
}

void Camera::render() {
    if (!drawingEnabled() || cullingMask == LayerMask::none()) return;
    View seen = view();
    const glm::ivec4 pixels = seen.pixels;
    ScreenEffect* const after = effect();
    if (after) {
        const glm::ivec2 size(pixels.z, pixels.w);
        // The texture is only as large as the viewport, hence the zero origin below, and is remade
        // only when that size changes.
        if (!effectSource_ || effectSource_->size() != size) effectSource_ = std::make_shared<RenderTexture>(size);
        effectSource_->bindAsTarget();
        seen.pixels = {0, 0, size};
        drawScene(seen);
        bindTarget();
        // The scene was drawn from the texture's origin, but the effect has to land in the
        // camera's own part of the target.
        glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
        after->onRenderImage(*this, effectSource_);
    } else {
        effectSource_.reset();
        bindTarget();
        drawScene(seen);
    }
    RenderTexture::bindWindowAsTarget();
}

void Camera::drawScene(const View& seen) const {
    if (clear == Clear::Fog) seen.clear(seen.lighting.fogColor);
    if (clear == Clear::Color) seen.clear(background);
    if (clear == Clear::Depth) seen.clear(std::nullopt);
    DrawList renderers;
    for (Renderer* renderer : Renderer::allRunning()) {
        if (cullingMask.has(renderer->node().layer())) renderer->collect(seen, renderers);
    }
    seen.draw({&renderers, &DrawList::ofFrame()});
    // World canvases go on top of the finished scene, and only for the main camera, so further
    // cameras do not repeat them.
    if (main() == this) drawWorldCanvases(seen.viewProjection());
}

}  // namespace legions
