#pragma once

#include <functional>

namespace legions::localserver {

/// Runs `fight` with the script loader pointed at the server's own scripts, and gives it back as it was: a client in
/// the same process may have pointed it elsewhere.
void withServerScripts(const std::function<void()>& fight);

}  // namespace legions::localserver
