#pragma once

#include "engine/object/listed.h"

namespace legions {

class DrawList;
struct View;

/// Something in the world that cameras show while it is enabled.
class Renderer : public Listed<Renderer> {
public:
    /// Adds what a view should draw of it.
    virtual void collect(const View& view, DrawList& list) = 0;
};

}  // namespace legions
