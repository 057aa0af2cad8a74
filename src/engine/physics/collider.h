#pragma once

#include "engine/object/listed.h"
#include "engine/world/geometry.h"

namespace legions {

class Mesh;

/// A shape that rays can hit. A trigger also reports the colliders whose bounds touch its own.
class Collider : public Listed<Collider> {
public:
    /// In the world.
    Bounds bounds() const { return localBounds().transformed(node().worldMatrix()); }
    /// How far along the ray it enters the shape; none when it misses or starts inside.
    std::optional<float> hitDistance(const Ray& ray) const;

    void describe(Fields& f) override;

    bool isTrigger = false;
    Event<Collider&> eventTriggerEnter;
    /// In every frame in which they touch.
    Event<Collider&> eventTriggerStay;
    /// Not for a collider that has been destroyed.
    Event<Collider&> eventTriggerExit;

protected:
    virtual Bounds localBounds() const = 0;
    /// The same in the node's space, where the direction need not have length 1.
    virtual std::optional<float> localHit(const Ray& ray) const = 0;

private:
    void update() override;

    std::vector<Ref<Collider>> touching_;
};

class BoxCollider final : public Collider {
public:
    void describe(Fields& f) override;

    Vec3 center{0};
    /// "extent" in templates, where "size" belongs to the rectangle. A side may be 0.
    Vec3 size{1};

private:
    Bounds localBounds() const override { return {center - size * 0.5f, center + size * 0.5f}; }
    std::optional<float> localHit(const Ray& ray) const override;
};

/// Stands along the node's Y.
class CapsuleCollider final : public Collider {
public:
    void describe(Fields& f) override;

    Vec3 center{0};
    /// From tip to tip.
    float height = 2;
    float radius = 0.5f;

private:
    Bounds localBounds() const override;
    std::optional<float> localHit(const Ray& ray) const override;
};

/// The front sides of a mesh's triangles, such as the ground.
class MeshCollider final : public Collider {
public:
    void describe(Fields& f) override;

    std::shared_ptr<Mesh> mesh;

private:
    Bounds localBounds() const override;
    std::optional<float> localHit(const Ray& ray) const override;
};

}  // namespace legions
