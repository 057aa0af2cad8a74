#pragma once

#include "engine/object/component.h"

namespace legions {

class Image;
class UIText;

/// The card of a hero that is a reward, as its table row describes it: `<RewardHeroCard/>`.
class RewardHeroCard final : public Component {
public:
    void Initialize(uint16_t heroId);
    void describe(Fields& f) override;

private:
    Ref<Image> frame_, rim_, portrait_, profession_;
    Ref<UIText> name_;
    std::vector<Ref<Node>> stars_;
};

}  // namespace legions
