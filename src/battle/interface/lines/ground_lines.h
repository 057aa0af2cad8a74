#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace legions {

class Image;

/// A line that grows along the ground in one second. It lies on a world canvas, so its lengths are world units.
class GroundLine : public Component {
public:
    void describe(Fields& f) override;

    /// Grows once. The line must be active and laid out.
    Routine doAnim();
    /// Grows, holds and starts again until it is stopped; for guides.
    void startLoopAnim() { start(doLoopAnim()); }
    void stopAnim();

protected:
    struct Segment {
        Ref<Image> image;
        float length = 0;
    };

    /// Lays the line flat at `start`, pointing at `towards`, with nothing drawn yet.
    void lay(Vec3 start, Vec3 towards, bool isLocal, std::vector<Segment> segments);

private:
    Routine doLoopAnim();
    void drawLength(float length) const;

    Color red_ = Color::fromBytes(255, 75, 40, 60);
    Color blue_ = Color::fromBytes(40, 126, 255, 60);
    std::vector<Segment> segments_;
};

class BattleHUDLine2 final : public GroundLine {
public:
    void describe(Fields& f) override;
    void createLine(Vec3 start, Vec3 end, bool isLocal);

private:
    Ref<Image> center_;
};

/// A line with one right-angled turn.
class BattleHUDLine3 final : public GroundLine {
public:
    void describe(Fields& f) override;
    void createLine(bool isLocal, Vec3 start, Vec3 corner, Vec3 end);

private:
    Ref<Image> center1_;
    Ref<Node> turn_;
    Ref<Image> center2_;
};

}  // namespace legions
