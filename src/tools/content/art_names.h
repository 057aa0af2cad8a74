#pragma once

#include <filesystem>

#include "tables/checks/row_values.h"

namespace legions {

/// What the art of a content folder holds, by the names that rows give: the sounds and models that its descriptions
/// build, and the symbols of its sheets. Nothing is checked for content without an art folder.
ArtNames artNamesOf(const std::filesystem::path& content);

}  // namespace legions
