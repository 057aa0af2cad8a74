#pragma once

#include <functional>

#include "engine/object/component.h"

namespace legions {

class BattleHUDLegion;

/// A pooled view that rides on a head-up bar until its show ends or the bar goes.
class BattleHUDAttachment : public Component {
public:
    /// `release` puts it back into its pool.
    void attach(BattleHUDLegion& bar, Node& anchor, Vec3 position, std::function<void()> release);
    /// Ends the show. Does nothing when it is not on show.
    virtual void collocation();

private:
    Ref<BattleHUDLegion> parent_;
    std::function<void()> release_;
};

}  // namespace legions
