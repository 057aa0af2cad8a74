#pragma once

#include <string>

#include "support/base/folders.h"

namespace legions {

/// Templates that a test writes in place and that are then found by name, ahead of the content's, until the engine is
/// reset.
class ScratchTemplates {
public:
    void add(const std::string& name, std::string_view xml);

private:
    TemporaryFolder folder_;
};

}  // namespace legions
