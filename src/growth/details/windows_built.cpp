/*
 * Looks a window's template up by name and reports whether one exists.
 */
#include "growth/details/windows_built.h"

#include "engine/assets/assets.h"
#include "engine/templates/template.h"

namespace legions {

bool windowBuilt(std::string_view name) {
    return Assets::find<Template>(name) != nullptr;
}

}  // namespace legions
