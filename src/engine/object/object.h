#pragma once

#include "base/events/owner.h"
#include "engine/object/ref.h"

namespace legions {

/// What nodes and components share: the engine owns them, and everybody else holds a Ref. Main thread only.
class Object : public Owner {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Destroys the object at the end of this frame, or of the frame in which `delay` game seconds have passed.
    void destroy(float delay = 0);

    virtual void destroyNow() = 0;
};

}  // namespace legions
