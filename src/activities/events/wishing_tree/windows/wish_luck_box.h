#pragma once

#include "engine/object/component.h"

namespace legions {

class UIText;
struct ActivityWishingTreeRank;

/// A line of the wishing tree's luck rank: who, and what the wish gave.
class UI_HeroWish_LuckBox final : public Component {
public:
    void describe(Fields& f) override;
    void init(const ActivityWishingTreeRank& entry);

private:
    Ref<UIText> Name, Res;
};

}  // namespace legions
