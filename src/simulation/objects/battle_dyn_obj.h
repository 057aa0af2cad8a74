#pragma once

#include "base/containers/kept_blocks.h"
#include "simulation/objects/battle_object.h"

namespace legions {

/// A free object made by a script, such as a projectile. It flies straight, and raises `Reach` when it arrives.
class BattleDynObj final : public BattleObject {
public:
    /// A `lifeTime` of 0 lets it live until it is destroyed. `offect_y` is the height at which it is shown.
    BattleDynObj(BattleField& field, FP::Vector2 pos, FP::Number offect_y, FP::Vector2 dir, FP::Number lifeTime);
    /// Scripts make and drop them all battle long; the blocks of the dropped ones serve the next.
    static void* operator new(std::size_t size) { return keptBlocks::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { keptBlocks::give(block, size); }

    FP::Vector2 pos2D() const override { return pos_; }
    FP::Vector2 dir2D() const override { return dir_; }
    void setDir2D(FP::Vector2 dir) override;
    void updateFrame() override;
    void digest(StateDigest& digest) const override;

    /// Starts a move from where it is now. The height and the gravity shape only the flight that is shown.
    void moveTo(FP::Vector2 dest, FP::Number offect_y, FP::Number speed, FP::Number gravity);

private:
    void updateMove();

    FP::Vector2 pos_;
    FP::Vector2 dir_;
    FP::Number lifeTime_;
    FP::Number currentLifeTime_;
    bool isMoving_ = false;
    FP::Number curTime_;
    FP::Number time_;
    FP::Vector2 src_;
    FP::Vector2 dest_;
};

}  // namespace legions
