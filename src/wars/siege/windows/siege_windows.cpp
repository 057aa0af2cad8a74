/*
 * Tells whether a window exists by looking for its template among the assets.
 */
#include "wars/siege/windows/siege_windows.h"

#include "engine/assets/assets.h"
#include "engine/templates/template.h"

namespace legions {

bool isWindowBuilt(std::string_view window) {
    return Assets::find<Template>(window) != nullptr;
}

}  // namespace legions
