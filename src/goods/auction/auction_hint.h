#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// Lit while one of the player's sales has ended and waits to be collected.
class AuctionHint final : public HintSystem {
public:
    AuctionHint();

private:
    std::optional<bool> Check() override;
};

}  // namespace legions
