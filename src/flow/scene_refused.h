#pragma once

#include <stdexcept>

namespace legions {

/// Ends a change of scene that the server does not allow. Unlike other exceptions, it is no fault of the client.
struct SceneRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace legions
