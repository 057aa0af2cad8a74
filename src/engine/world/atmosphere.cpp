/*
 * Exposes the light and fog values as named fields; Camera::lighting copies the whole set into the
 * view of a camera it serves.
 */
#include "engine/world/atmosphere.h"

namespace legions {

LEGIONS_COMPONENT(Atmosphere);

void Atmosphere::describe(Fields& f) {
    f.field("sunDirection", lighting.sunDirection);
    f.field("sunColor", lighting.sunColor);
    f.field("skyColor", lighting.skyColor);
    f.field("groundColor", lighting.groundColor);
    f.field("fogColor", lighting.fogColor);
    f.field("fogStart", lighting.fogStart);
    f.field("fogEnd", lighting.fogEnd);
}

}  // namespace legions
