#pragma once

#include "battle/formation/launch/embattle_info.h"

namespace legions {

/// The same heroes in the places that suit their professions against this enemy. Both lists have 15 places. Heroes of
/// one group are placed in random order; one whose profession is in no group is left out.
LineUp arrangeAutomatically(const LineUp& own, const LineUp& enemy);

}  // namespace legions
