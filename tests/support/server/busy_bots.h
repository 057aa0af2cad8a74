#pragma once

#include <memory>
#include <vector>

#include "support/server/bare_client.h"

namespace legions {

/// Players' tournaments of the larger template, enough to take every bot, made, filled and begun: they play for
/// hours, and no bot is free to enter another. The makers' clients are kept by the caller while they play.
std::vector<std::unique_ptr<BareClient>> takeUpEveryBot(TestServer& server);

}  // namespace legions
