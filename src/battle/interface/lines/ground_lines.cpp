/*
 * Draws one or two strips end to end along the ground and grows them from the start point as if
 * they were one. Each createLine hands its strips with their lengths to lay, which places and
 * turns the line and leaves it at zero length. doAnim then runs a length from 0 to the total
 * through drawLength, so lay has to come first.
 */
#include "battle/interface/lines/ground_lines.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

LEGIONS_COMPONENT(BattleHUDLine2);
LEGIONS_COMPONENT(BattleHUDLine3);

void GroundLine::describe(Fields& f) {
    f.field("red", red_);
    f.field("blue", blue_);
}

void GroundLine::lay(Vec3 start, Vec3 towards, bool isLocal, std::vector<Segment> segments) {
    segments_ = std::move(segments);
    node().setPosition(start);
    // The 90 degrees lay the line flat. The heading is measured from +z towards +x: a target
    // straight along +x gives 90.
    node().setEuler({90, glm::degrees(std::atan2(towards.x - start.x, towards.z - start.z)), 0});
    for (const Segment& segment : segments_) segment.image->setColor(isLocal ? blue_ : red_);
    drawLength(0);
}

void GroundLine::drawLength(float length) const {
    // What is left of the length passes to the next strip and may fall below zero, hence the
    // clamp. Strips of 3 and 5 at a length of 4 are drawn 3 and 1 long.
    for (const Segment& segment : segments_) {
        segment.image->rect().setHeight(std::clamp(length, 0.0f, segment.length));
        length -= segment.length;
    }
}

Routine GroundLine::doAnim() {
    float total = 0;
    for (const Segment& segment : segments_) total += segment.length;
    co_await tweenValue(*this, 0.0f, total, 1, [this](float length) { drawLength(length); }).ease(Ease::Linear);
}

Routine GroundLine::doLoopAnim() {
    while (true) {
        co_await doAnim();
        co_await seconds(1);
    }
}

void GroundLine::stopAnim() {
    killTweens(*this);
    setActive(false);
}

void BattleHUDLine2::describe(Fields& f) {
    GroundLine::describe(f);
    f.field("center", center_);
}

void BattleHUDLine2::createLine(Vec3 start, Vec3 end, bool isLocal) {
    lay(start, end, isLocal, {{center_, glm::distance(start, end)}});
}

void BattleHUDLine3::describe(Fields& f) {
    GroundLine::describe(f);
    f.field("center1", center1_);
    f.field("turn", turn_);
    f.field("center2", center2_);
}

void BattleHUDLine3::createLine(bool isLocal, Vec3 start, Vec3 corner, Vec3 end) {
    lay(start, corner, isLocal, {{center1_, glm::distance(start, corner)}, {center2_, glm::distance(corner, end)}});
    // Unmirrored, the elbow turns right.
    const bool turnsLeft = (start.z > corner.z) == (corner.x < end.x);
    // The test takes the first leg to run along z and the second along x. From (0, 0) through (0,
    // 5) to (-3, 5), in x and z, both comparisons are false and so equal: a left turn.
    turn_->setLocalEuler({0, turnsLeft ? 180 : 0, 0});
}

}  // namespace legions
