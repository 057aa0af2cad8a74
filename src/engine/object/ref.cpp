/*
 * Fails with a message that tells an empty reference from a destroyed object.
 */
#include "engine/object/ref.h"

#include "base/failure.h"

namespace legions {

void throwUnusableRef(bool wasEmpty) {
    fail("use of {}", wasEmpty ? "an empty reference" : "a destroyed object");
}

}  // namespace legions
