#pragma once

#include <memory>
#include <string>

#include "crowd/instances/crowd_slot.h"
#include "crowd/slot_pool.h"
#include "engine/math/vectors.h"
#include "engine/object/ref.h"

namespace legions {
class ClipPlayer;
class Node;
}  // namespace legions

namespace legions::MassiveRender {

class MeshInstanceRenderer;

/// One figure on the battlefield: a slot of a crowd, or a real model with nodes of its own. It stands until
/// `destroy`, whether or not anybody still holds this handle.
///
/// Colour, loop, time and speed belong to crowd slots; on a real model they read as 0 and cannot be set. Both kinds
/// can be paused.
/// A destroyed instance, and one whose model is missing, accepts every call, does nothing, and has finished its
/// animation.
class MeshInstance {
public:
    MeshInstance() = default;
    explicit MeshInstance(std::shared_ptr<MeshInstanceRenderer> renderer);
    explicit MeshInstance(Node& model);
    MeshInstance(const MeshInstance&) = delete;
    MeshInstance& operator=(const MeshInstance&) = delete;

    bool show() const;
    void setShow(bool show);
    // Legions read and set the place and facing of each of their figures every frame, so a crowd slot's are inline.
    Vec3 position() const { return slots_ ? (*slots_)[instId_].pos : modelPosition(); }
    /// A position that is not finite becomes the origin.
    void setPosition(Vec3 position) {
        if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) position = Vec3(0);
        if (slots_) (*slots_)[instId_].pos = position;
        if (transform_) placeModel(position);
    }
    /// The facing on the ground, as world (x, z).
    Vec2 dir() const;
    /// A facing that is nearly zero or not finite becomes (0, 1).
    void setDir(Vec2 dir) {
        const bool tooShort = std::abs(dir.x) < shortestFacing && std::abs(dir.y) < shortestFacing;
        if (tooShort || !std::isfinite(dir.x) || !std::isfinite(dir.y)) dir = {0, 1};
        if (slots_) {
            Instance& slot = (*slots_)[instId_];
            if (slot.dir != dir) turn(slot, dir);
        }
        if (transform_) turnModel(dir);
    }
    /// Of a real model; crowds are drawn on the layer of their manager.
    int layer() const;
    void setLayer(int layer);

    int colorId() const;
    void setColorId(int colorId);
    bool animLoop() const;
    void setAnimLoop(bool loop);
    float animTime() const;
    void setAnimTime(float seconds);
    float animSpeed() const;
    void setAnimSpeed(float speed);
    bool animPause() const;
    void setAnimPause(bool pause);

    /// Asking for a loop of the animation that was last started changes nothing.
    void playAnim(std::string_view name, bool loop, bool randomStart = false);
    /// Unlike `animLoop`, it also answers for a real model.
    bool playsInLoop() const { return renderer_ ? animLoop() : modelLoops_; }
    bool isAnimFinished() const;
    /// In seconds; 0 for an animation that the model lacks.
    float getAnimLength(std::string_view name) const;

    void destroy();

    /// The animation last started.
    std::string animName;

private:
    static constexpr float shortestFacing = 0.0001f;

    void playOnModel();
    Vec3 modelPosition() const;
    void placeModel(Vec3 position);
    void turnModel(Vec2 dir);

    /// Null unless this is a living crowd instance.
    std::shared_ptr<MeshInstanceRenderer> renderer_;
    /// The renderer's slots, while this is a living crowd instance.
    SlotPool<Instance>* slots_ = nullptr;
    int instId_ = 0;
    Ref<Node> transform_;
    Ref<ClipPlayer> animation_;
    bool modelLoops_ = false;
    bool modelPaused_ = false;
};

}  // namespace legions::MassiveRender
