/*
 * Moves a point along a parabola, a parabola with a slide, or a straight run, one `update` at a
 * time. A flight is worked out afresh from its start and the time elapsed, while a slide or a run
 * adds to the last position. Each flight ends on its exact destination before any slide begins.
 */
#include "battle/presentation/motion/motion.h"

#include <algorithm>

#include "base/log.h"
#include "battle/presentation/plane.h"

namespace legions {

Motion Motion::parabola(Vec3 src, Vec3 dest, float speed, float gravity, bool isUpdateDir) {
    Motion motion;
    motion.type_ = Type::Parabola;
    motion.src_ = motion.pos_ = src;
    motion.parabolaXZSpeed_ = speed;
    motion.gravity_ = gravity;
    motion.isUpdateDir_ = isUpdateDir;
    // Needs src_ and the ground speed to be set already, since the duration comes from both.
    motion.aimAt(dest);
    motion.dir_ = isUpdateDir ? normalised(motion.distVec_) : Vec3(0, 1, 0);
    return motion;
}

Motion Motion::parabolaAndSlide(Vec3 src, Vec3 dest, float speed, float gravity, float braking) {
    Motion motion = parabola(src, dest, speed, gravity, false);
    motion.type_ = Type::ParabolaAndSlide;
    motion.dir_ = normalised(motion.distVec_);
    motion.slide_duration_ = motion.duration_ / 2;
    motion.slide_speed_ = speed;
    // A flight of 2 s at speed 10 with braking 0.5 slides for 1 s and slows by 5 per second, so it
    // ends at 5. A flight without duration would divide by zero here.
    if (motion.duration_ > 0) motion.slide_a_ = speed * braking / motion.slide_duration_;
    return motion;
}

Motion Motion::run(Vec3 src, Vec3 dir, float speed, float duration) {
    Motion motion;
    motion.type_ = Type::Run;
    motion.src_ = motion.pos_ = src;
    motion.dir_ = normalised(dir);
    motion.speed_ = speed;
    motion.duration_ = duration;
    return motion;
}

// Start and elapsed time stay as they are, so a flight that is aimed anew continues at the
// matching share of the new line.
void Motion::aimAt(Vec3 dest) {
    dest_ = dest;
    distVec_ = dest - src_;
    duration_ = parabolaXZSpeed_ > 0 ? glm::length(onPlane(distVec_)) / parabolaXZSpeed_ : 0;
}

void Motion::update(float deltaTime) {
    if (type_ == Type::Run) {
        if (isReached()) return;
        pos_ += dir_ * speed_ * deltaTime;
        elapse_ += deltaTime;
    } else if (elapse_ < duration_) {
        fly(deltaTime);
    } else {
        // fly places the point before it adds the frame's time, so its last position falls short
        // of the end. This closes the gap.
        if (slide_timer_ == 0) pos_ = dest_;
        if (slide_timer_ < slide_duration_) slide(deltaTime);
    }
}

void Motion::fly(float deltaTime) {
    const Vec3 next = raised(src_ + distVec_ * (elapse_ / duration_), arcHeight(gravity_, elapse_, duration_));
    if (isUpdateDir_ && next != pos_) dir_ = normalised(next - pos_);
    pos_ = next;
    elapse_ += deltaTime;
}

void Motion::slide(float deltaTime) {
    // The cap makes the timer end on exactly slide_duration_, which isReached compares for
    // equality.
    const float slid = std::min(slide_duration_, elapse_ - duration_);
    pos_ += dir_ * (slid - slide_timer_) * slide_speed_;
    slide_speed_ -= (slid - slide_timer_) * slide_a_;
    slide_timer_ = slid;
    elapse_ += deltaTime;
}

bool Motion::isReached() const {
    return type_ == Type::ParabolaAndSlide ? slide_timer_ == slide_duration_ : elapse_ >= duration_;
}

bool Motion::isReached_parabola() const {
    if (type_ == Type::ParabolaAndSlide) return elapse_ >= duration_;
    logError("isReached_parabola");
    return false;
}

}  // namespace legions
