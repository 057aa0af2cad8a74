/*
 * Keeps a rectangle in terms of its parent: anchors are fractions of the parent's area, and a size
 * delta and an anchored position are added to them. Changes end in `refresh`, which works out the
 * real size and the node's position and passes a new size or pivot on to the children. Readers
 * such as `size` and `rect` run waiting layouts first, while `currentRect`, `placeByLayout` and
 * `resizeByLayout` take things as they stand and are meant for use during a layout.
 * `nodePosition_` holds the node position last accounted for, so that a node moved directly keeps
 * its move.
 */
#include "engine/ui/layout/ui_rect.h"

#include "engine/object/component.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

bool hasRectAbove(const Node& node) {
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (UiRect::on(*ancestor)) return true;
    }
    return false;
}

}  // namespace

UiRect& UiRect::of(Node& node) {
    if (UiRect* existing = on(node)) return *existing;
    UiRect& added = node.add<UiRect>();
    added.onCreate();  // an inactive node would have to wait for its size
    return added;
}

// Compares exact types, which is what makes the `static_cast` valid.
UiRect* UiRect::on(const Node& node) {
    const ComponentType* const type = &componentTypeOf<UiRect>();
    for (Component* component : node.components()) {
        if (&component->type() == type) return static_cast<UiRect*>(component);
    }
    return nullptr;
}

UiRect& UiRect::of(const Component& component) {
    return of(component.node());
}

// Looks at the direct parent only; `closeGapAbove` sees to it that no rectangle is missed further
// up.
UiRect* UiRect::parentRect() const {
    Node* parent = node().parent();
    return parent ? UiRect::on(*parent) : nullptr;
}

Vec2 UiRect::sizeDelta() const {
    Layout::settle(*this);
    return sizeDelta_;
}

// Adds whatever the node has moved since its position was last recorded: 3 with a node moved from
// 10 to 15 reads as 8.
Vec2 UiRect::anchoredPosition() const {
    return anchoredPosition_ + (Vec2(node().localPosition()) - nodePosition_);
}

void UiRect::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    refresh();
}

void UiRect::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    refresh();
}

void UiRect::pinTo(Vec2 point) {
    anchorMin_ = anchorMax_ = pivot_ = point;
    // With both anchors on one point the size delta is the whole size, so this keeps the present
    // size.
    sizeDelta_ = size_;
    placement_.at = point;
    refresh();
}

void UiRect::setSizeDelta(Vec2 delta) {
    // Waiting layouts may still change the delta. Settling first makes the comparison below find
    // only the axes that the caller really changes; the others keep their sizing.
    Layout::settle(*this);
    for (const Axis axis : {AxisX, AxisY}) {
        if (delta[axis] != sizeDelta_[axis]) fixLength(axis);
    }
    sizeDelta_ = delta;
    refresh();
}

void UiRect::setAnchoredPosition(Vec2 position) {
    // Takes in any direct move of the node before the new value is stored. Otherwise `refresh`
    // would add that move on top of the position asked for.
    adoptNodePosition();
    anchoredPosition_ = position;
    refresh();
}

void UiRect::setAnchoredPosition(Axis axis, float position) {
    Vec2 both = anchoredPosition();
    both[axis] = position;
    setAnchoredPosition(both);
}

Vec2 UiRect::size() const {
    Layout::settle(*this);
    return size_;
}

Rect UiRect::rect() const {
    Layout::settle(*this);
    return currentRect();
}

// In the node's own space, where the pivot is the origin: 100 by 40 with pivot (0.5, 1) gives x
// -50 and y -40.
Rect UiRect::currentRect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void UiRect::setSize(Axis axis, float length) {
    // Only between separate anchors does the length depend on the parent's size, which must then
    // be up to date.
    if (anchorMin_[axis] != anchorMax_[axis]) Layout::settle(*this);
    fixLength(axis);
    resizeByLayout(axis, length);
}

void UiRect::setSize(Vec2 size) {
    setSize(AxisX, size.x);
    setSize(AxisY, size.y);
}

void UiRect::setInset(Edge edge, float inset, float length) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? AxisX : AxisY;
    const bool fromFarEdge = edge == Edge::Right || edge == Edge::Top;
    adoptNodePosition();
    fixLength(axis);
    anchorMin_[axis] = anchorMax_[axis] = fromFarEdge ? 1.0f : 0.0f;
    sizeDelta_[axis] = length;
    // Inset 10 from the right with length 100 and a pivot of 0.5 gives -10 - 50 = -60: the pivot
    // lies 60 to the left of the parent's right edge.
    anchoredPosition_[axis] = fromFarEdge ? -inset - length * (1 - pivot_[axis]) : inset + length * pivot_[axis];
    refresh();
}

// The lower left corner, measured from the lower anchor. Filling with margins of 10 left and 20
// right and a centred pivot gives delta -30 and position -5, so the offsets are 10 here and -20 in
// `offsetMax`.
Vec2 UiRect::offsetMin() const {
    return anchoredPosition() - sizeDelta() * pivot_;
}

Vec2 UiRect::offsetMax() const {
    return anchoredPosition() + sizeDelta() * (1.0f - pivot_);
}

// The size goes first, because the position is worked out from the new `sizeDelta_`.
void UiRect::setOffsets(Vec2 min, Vec2 max) {
    setSizeDelta(max - min);
    setAnchoredPosition(min + sizeDelta_ * pivot_);
}

// Starts from an empty placement, so margins, offset, size limits and the overlay mark are
// dropped; only the pivot is carried over.
void UiRect::fillParent() {
    RectPlacement filling;
    filling.length.fill({Sizing::Fill, 1});
    filling.pivot = pivot_;
    setPlacement(filling);
}

std::array<Vec3, 4> UiRect::worldCorners() const {
    const Rect area = rect();
    const Mat4 toWorld = node().worldMatrix();
    const auto corner = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
    return {corner(area.x, area.y), corner(area.x, area.yMax()), corner(area.xMax(), area.yMax()),
            corner(area.xMax(), area.y)};
}

// The upright box around all four corners, larger than the rectangle itself when that is turned.
// Depth is ignored.
Rect UiRect::worldBounds() const {
    const auto corners = worldCorners();
    Vec3 low = corners[0];
    Vec3 high = corners[0];
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vec2> UiRect::screenToLocal(Vec2 screenPoint) const {
    Layout::settle(*this);
    const Mat4 toWorld = node().worldMatrix();
    const Vec3 right(toWorld[0]);
    const Vec3 up(toWorld[1]);
    const auto [origin, direction] = Canvas::screenRay(node(), screenPoint);
    // Solves origin + t * direction = position + x * right + y * up by Cramer's rule.
    const float volume = glm::dot(glm::cross(right, up), direction);
    // The volume is zero when the ray runs along the rectangle's plane or the node is scaled to
    // nothing; no single point is hit then.
    if (volume == 0) return std::nullopt;
    const Vec3 offset = origin - Vec3(toWorld[3]);
    return Vec2(glm::dot(glm::cross(offset, up), direction), glm::dot(glm::cross(right, offset), direction)) / volume;
}

Vec2 UiRect::localToScreen(Vec2 localPoint) const {
    Layout::settle(*this);
    return Canvas::worldToScreen(node(), Vec3(node().worldMatrix() * Vec4(localPoint, 0, 1)));
}

bool UiRect::containsScreenPoint(Vec2 screenPoint) const {
    const auto local = screenToLocal(screenPoint);
    // `screenToLocal` has already settled the layout, so the current rectangle will do.
    return local && currentRect().contains(*local);
}

void UiRect::setPlacement(const RectPlacement& placement) {
    adoptNodePosition();
    placement_ = placement;
    const Vec2 at = placement.at.value_or(Vec2(0.5f));
    const Vec2 lowMargin(placement.margin.left, placement.margin.bottom);
    const Vec2 highMargin(placement.margin.right, placement.margin.top);
    // Without a pivot of its own the rectangle is held by the matching point: one at the top right
    // hangs by its top right corner.
    pivot_ = placement.pivot.value_or(at);
    for (const Axis axis : {AxisX, AxisY}) {
        const Length length = placement.length[axis];
        // Stretches between the parent's edges. With margins of 10 and 20 in a parent 200 wide and
        // a centred pivot, the delta is -30 and the position -5, so the rectangle runs from 10 to
        // 180.
        if (length.sizing == Sizing::Fill || (length.sizing == Sizing::Unset && !placement.at)) {
            anchorMin_[axis] = 0;
            anchorMax_[axis] = 1;
            sizeDelta_[axis] = -lowMargin[axis] - highMargin[axis];
            anchoredPosition_[axis] = lowMargin[axis] + sizeDelta_[axis] * pivot_[axis];
        } else {
            anchorMin_[axis] = anchorMax_[axis] = at[axis];
            sizeDelta_[axis] = length.value;
            // A margin pushes away from the edge held on to: the low one counts fully at 0, the
            // high one at 1, and in the middle half their difference, so 10 and 20 give -5.
            anchoredPosition_[axis] = lowMargin[axis] * (1 - at[axis]) - highMargin[axis] * at[axis];
        }
    }
    anchoredPosition_ += placement.offset;
    refresh();
    // Needed even when `refresh` found the same size, since margins or the overlay mark can still
    // change how a group places this rectangle.
    Layout::markDirty(*this);
}

// Anchors to the left or top edge, from which groups measure. As y is up, an inset of 30 from the
// top with length 40 and a centred pivot becomes -30 - 20 = -50. `placement_` stays as it was, so
// the wish survives for the next layout.
void UiRect::placeByLayout(Axis axis, float inset, float length) {
    adoptNodePosition();
    anchorMin_[axis] = anchorMax_[axis] = axis == AxisX ? 0.0f : 1.0f;
    sizeDelta_[axis] = length;
    anchoredPosition_[axis] = axis == AxisX ? inset + length * pivot_.x : -inset - length * (1 - pivot_.y);
    refresh();
}

void UiRect::resizeByLayout(Axis axis, float length) {
    const Rect area = parentArea();
    // The anchors already supply part of the length: 280 in a parent of 300 with anchors at 0 and
    // 1 needs a delta of -20.
    sizeDelta_[axis] = length - area.size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    refresh(area);
}

void UiRect::onCreate() {
    closeGapAbove();
    refresh();
}

void UiRect::onEnable() {
    Layout::markDirty(*this);
}

// Works backwards: the node's position and the size stay, and the anchored position and delta are
// derived from them against the present parent.
void UiRect::onWorldPlacementKept() {
    closeGapAbove();
    const Rect area = parentArea();
    nodePosition_ = Vec2(node().localPosition());
    anchoredPosition_ = nodePosition_ - anchorPoint(area);
    sizeDelta_ = size_ - area.size() * (anchorMax_ - anchorMin_);
}

void UiRect::onParentChanged() {
    // The exchange records the parent in either case. An unchanged parent ends the matter only if
    // it has a rectangle; otherwise a gap may have to be closed.
    if (std::exchange(knownParent_, node().parent()) == node().parent() && parentRect()) return;
    closeGapAbove();
    refresh();
    Layout::markDirty(*this);
}

/// Anchors reach one level only, so the chain of rectangles must be whole.
void UiRect::closeGapAbove() {
    // The rectangle added to the parent runs this same check when created, so the gap fills
    // upwards until it meets the existing rectangle. With none above, nothing is added.
    if (!parentRect() && hasRectAbove(node())) of(*node().parent());
}

template <auto Member, auto Parse>
void UiRect::readPlacement(std::string_view text) {
    // Changes a copy, so text that the parser refuses leaves the placement untouched. Going
    // through `setPlacement` each time lets the shorthands come in any order.
    RectPlacement changed = placement_;
    changed.*Member = Parse(text);
    setPlacement(changed);
}

void UiRect::onChildrenChanged() {
    Layout::markContentDirty(*this);
}

Rect UiRect::parentArea() const {
    if (const UiRect* parent = parentRect()) return parent->currentRect();
    const Vec2 design = Screen::designSize;
    // A rectangle without one above it is measured against the design size, centred on the origin.
    return {-design.x / 2, -design.y / 2, design.x, design.y};
}

Vec2 UiRect::anchorPoint(const Rect& parentArea) const {
    // At the top there is nothing to hold on to, so the anchored position is the node's local
    // position.
    if (!parentRect()) return {0, 0};
    return parentArea.min() + parentArea.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void UiRect::adoptNodePosition() {
    // Must come before the next line, because `anchoredPosition` compares the node with the old
    // `nodePosition_`.
    anchoredPosition_ = anchoredPosition();
    nodePosition_ = Vec2(node().localPosition());
}

void UiRect::refresh() {
    refresh(parentArea());
}

void UiRect::refresh(const Rect& parentArea) {
    adoptNodePosition();
    const Vec2 position = anchorPoint(parentArea) + anchoredPosition_;
    if (position != nodePosition_) {
        nodePosition_ = position;
        node().setLocalPosition(Vec3(position, node().localPosition().z));
    }
    const Vec2 size = parentArea.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // Children depend on this rectangle's size and pivot, not on its position, so a mere move
    // stops here. This also ends the recursion through `announceResize`.
    if (size == size_ && pivot_ == announcedPivot_) return;
    size_ = size;
    announcedPivot_ = pivot_;
    announceResize();
}

void UiRect::announceResize() {
    Layout::markDirty(*this);
    const Rect area = currentRect();
    // Children are refreshed before the listeners are told, so a listener finds them already
    // fitted to the new size.
    for (Node* child : node().children()) {
        if (auto* rect = UiRect::on(*child)) rect->refresh(area);
    }
    for (const auto& listener : node().findAll<ResizeListener>()) listener->onResize();
}

// Changes only the kind of sizing; the length itself goes into `sizeDelta_`, which the callers set
// afterwards.
void UiRect::fixLength(Axis axis) {
    if (placement_.length[axis].sizing == Sizing::Fixed) return;
    placement_.length[axis].sizing = Sizing::Fixed;
    Layout::markDirty(*this);
}

void UiRect::describe(Fields& f) {
    f.impliedByItsFields();
    f.inheritedByChildren();
    f.shorthand("size", &UiRect::readPlacement<&RectPlacement::length, parseLengths>);
    f.shorthand("at", &UiRect::readPlacement<&RectPlacement::at, parseAlignment>);
    f.shorthand("margin", &UiRect::readPlacement<&RectPlacement::margin, parseInsets>);
    f.shorthand("pos", &UiRect::readPlacement<&RectPlacement::offset, parsePair>);
    f.shorthand("pivot", &UiRect::readPlacement<&RectPlacement::pivot, parseAlignment>);
    // The limits and the overlay mark take no part in the arithmetic of `setPlacement`, so they
    // are read straight into the placement.
    f.field("minSize", placement_.minSize);
    f.field("maxSize", placement_.maxSize);
    f.field("overlay", placement_.overlay);
    f.copied(placement_);
    for (Vec2* member : {&anchorMin_, &anchorMax_, &pivot_, &sizeDelta_, &anchoredPosition_, &size_, &announcedPivot_,
                         &nodePosition_}) {
        f.copied(*member);
    }
}

LEGIONS_COMPONENT(UiRect);

}  // namespace legions
