#pragma once

#include "engine/templates/element.h"

namespace legions {

/// Replaces blocks, included templates, styles and constants by what they stand for. In the result every node's tag
/// is "Node", and its components are named by its `with` attributes. `name` is that of the template itself.
Element expandTemplate(Element top, const std::string& name);

}  // namespace legions
