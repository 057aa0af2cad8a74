#pragma once

#include <functional>

namespace legions {

/// Hands work to the main thread, which does it at the start of the next frame. Callable from any thread.
void postToMainThread(std::function<void()> work);

}  // namespace legions
