#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "player/state/outcome.h"
#include "support/flow/game_client.h"
#include "support/game/told.h"

namespace legions {

/// Takes a step that a scene needs by a request of the client's state, and waits for its answer and what it brings. A
/// refusal fails the scene there, with the words that it tells, and not some steps later on what the step would have
/// brought: `takeStep(g, "the bid", [&](Answer answered) { city.Bid(900, std::move(answered)); })`.
inline void takeStep(GameClient& client, std::string_view step, const std::function<void(Answer)>& send) {
    auto told = std::make_shared<std::optional<std::string>>();
    send([told](const Verdict& verdict) { *told = toldBy(verdict); });
    client.waitUntil([&] { return told->has_value(); }, step);
    if (**told != "done") fail("{} was refused: {}", step, **told);
    client.settle();
}

}  // namespace legions
