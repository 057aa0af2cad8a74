/*
 * Passes destruction on to LifeCycle, with the delay unchanged.
 */
#include "engine/object/object.h"

#include "engine/object/life_cycle.h"

namespace legions {

void Object::destroy(float delay) {
    LifeCycle::destroyLater(*this, delay);
}

}  // namespace legions
