#pragma once

#include <functional>
#include <optional>

#include "ui/windows/open_data.h"

namespace legions {

/// Where the player goes from a battle's result.
struct BattleExit {
    bool isWin = false;
    /// The guide's next task is in town.
    bool guideLeadsHome = false;
    /// To be opened in town; the name is empty for none.
    OpenWindowParam window{};
    /// A paid offer that this battle has brought.
    std::optional<OpenWindowParam> offer{};
    /// A lesson to be given on the world map; it takes the offer's place.
    std::function<void()> lesson{};

    /// Back to the world map if the battle was entered from there and nothing calls the player to town.
    void go() const;
};

}  // namespace legions
