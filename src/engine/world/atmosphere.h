#pragma once

#include "engine/object/listed.h"
#include "engine/world/drawing/view.h"

namespace legions {

/// Light and fog. On a camera's node it serves that camera alone; anywhere else it serves every camera that draws
/// to the screen, and the one enabled last holds.
class Atmosphere final : public Listed<Atmosphere> {
public:
    void describe(Fields& f) override;

    Lighting lighting;
};

}  // namespace legions
