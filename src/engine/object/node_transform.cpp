// A node's position, rotation and scale.
#include "engine/object/node.h"

namespace legions {

void Node::setLocalPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    invalidateWorld();
}

void Node::setLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    rotation_ = rotation;
    invalidateWorld();
}

void Node::setLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    invalidateWorld();
}

// A stale node has only stale descendants, so the walk can stop there.
void Node::invalidateWorld() {
    if (worldStale_) return;
    worldStale_ = true;
    for (Node* child : children_) child->invalidateWorld();
}

const Mat4& Node::worldMatrix() const {
    if (worldStale_) {
        Mat4 local = glm::mat4_cast(rotation_);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
        local[3] = Vec4(position_, 1);
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        worldStale_ = false;
        ++worldVersion_;
    }
    return world_;
}

uint32_t Node::worldVersion() const {
    worldMatrix();
    return worldVersion_;
}

Quat Node::rotation() const {
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

Vec3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

void Node::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Node::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::toWorld(Vec3 localPoint) const {
    return Vec3(worldMatrix() * Vec4(localPoint, 1));
}

// Step by step rather than by the inverse matrix, which a scale of 0 would fill with infinities.
Vec3 Node::toLocal(Vec3 worldPoint) const {
    Vec3 point = glm::inverse(rotation_) * ((parent_ ? parent_->toLocal(worldPoint) : worldPoint) - position_);
    for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
    return point;
}

}  // namespace legions
