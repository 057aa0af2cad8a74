// Ties the cameras to the frame and to the canvases that lie in the world.

#include "engine/graphics/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/world/camera.h"

namespace legions {
namespace {

std::pair<Vec3, Vec3> rayThrough(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main();
    const Ray ray = camera ? camera->screenPointToRay(screenPoint) : Ray{Vec3(screenPoint, -1)};
    return {ray.origin, ray.direction};
}

Vec2 onScreen(Vec3 worldPoint) {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->worldToScreenPoint(worldPoint) : worldPoint;
}

struct Connection {
    Connection() {
        setScenePass([](glm::ivec2) { Camera::renderAll(); });
        Canvas::setWorldView({rayThrough, onScreen});
    }
} const connection;

}  // namespace
}  // namespace legions
