#pragma once

#include "engine/input/pointer_events.h"
#include "engine/object/component.h"

namespace legions {

class Image;

/// Turns a card between its small and its big pose, at each tap.
class UI_HeroCard_Rotate final : public Component, public TapHandler {
public:
    bool Small() const { return small_; }
    void BigCardOrSmall();

    void onTap(const PointerEvent&) override { BigCardOrSmall(); }
    void describe(Fields& f) override;

private:
    void onCreate() override;

    Ref<Node> shadow_;
    Ref<Image> arrow_;
    Vec3 rotateBig_{0, 0, 90};
    float scaleBig_ = 1.6f;
    Vec3 localPositionBig_{-7, 2, 0};
    float scaleSmall_ = 1;
    Vec3 localPositionSmall_{0};
    bool small_ = true;
};

}  // namespace legions
