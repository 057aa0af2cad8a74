#pragma once

#include "heroes/heroes_fwd.h"

namespace legions {

/// What each family of a hero's growth operations is made from: a view of one hero, which `HeroState::growth` makes on
/// demand and which must not outlive the hero. A family keeps no state of its own; the record stays on the hero, so a
/// family taken before a push answers for the hero after it.
class HeroFamily {
public:
    explicit HeroFamily(const HeroState& hero) : hero_(hero) {}

    const HeroState& hero() const { return hero_; }

protected:
    const HeroState& hero_;
};

}  // namespace legions
