#pragma once

#include "engine/math/vectors.h"

namespace legions {

/// How far above the straight line a flight is after `elapse` of its `duration`.
inline float arcHeight(float gravity, float elapse, float duration) {
    const float half = duration / 2;
    return gravity / 2 * (half * half - (elapse - half) * (elapse - half));
}

/// One motion, as a plain value. A flight without speed arrives at once.
class Motion {
public:
    enum class Type { Free, Parabola, ParabolaAndSlide, Run };

    /// `speed` is measured along the ground.
    static Motion parabola(Vec3 src, Vec3 dest, float speed, float gravity, bool isUpdateDir);
    /// After landing it slides on for half the flight's time, and loses the share `braking` of its speed.
    static Motion parabolaAndSlide(Vec3 src, Vec3 dest, float speed, float gravity, float braking);
    /// It covers whole frames, so it may overshoot by one.
    static Motion run(Vec3 src, Vec3 dir, float speed, float duration);

    void update(float deltaTime);
    /// Gives a flight another end, at the same speed.
    void aimAt(Vec3 dest);
    void setDir(Vec3 dir) { dir_ = dir; }

    Type type() const { return type_; }
    Vec3 pos() const { return pos_; }
    Vec3 dir() const { return dir_; }
    Vec3 dest() const { return dest_; }
    float gravity() const { return gravity_; }
    /// With the slide.
    float duration() const { return duration_ + slide_duration_; }
    bool isReached() const;
    /// Only a motion that slides can be asked.
    bool isReached_parabola() const;

private:
    void fly(float deltaTime);
    void slide(float deltaTime);

    Type type_ = Type::Free;
    Vec3 src_{0};
    Vec3 dest_{0};
    float parabolaXZSpeed_ = 0;
    Vec3 pos_{0};
    Vec3 dir_{0};
    float gravity_ = 0;
    float duration_ = 0;
    float slide_duration_ = 0;
    float slide_speed_ = 0;
    float slide_a_ = 0;
    float slide_timer_ = 0;
    float speed_ = 0;
    float elapse_ = 0;
    Vec3 distVec_{0};
    bool isUpdateDir_ = false;
};

}  // namespace legions
