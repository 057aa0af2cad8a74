#pragma once

#include "engine/object/component.h"
#include "player/rewards/reward_box_state.h"

namespace legions {

class Image;
class Sprite;

/// The picture of a one-off reward: shut, glowing while it can be claimed, or emptied. The block is `Chest`.
class Chest final : public Component {
public:
    void show(RewardBoxState state);
    void describe(Fields& f) override;

private:
    Ref<Image> icon_;
    Ref<Node> animator_;
    std::shared_ptr<Sprite> closeBox_, canGetBox_, alreadyGetBox_;
};

}  // namespace legions
