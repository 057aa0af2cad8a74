#pragma once

#include "engine/object/component.h"

namespace legions {

/// Moves its node back and forth for ever, as the arrows that point at what to do next.
class Bobbing final : public Component {
public:
    void describe(Fields& f) override;

private:
    void onStart() override;

    Vec2 moveDes_{0, -20};
    /// Each way.
    float moveTime_ = 0.8f;
};

}  // namespace legions
