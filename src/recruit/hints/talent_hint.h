#pragma once

#include <memory>

#include "ui/hints/hint_system.h"

namespace legions {

/// Lit while the standing pool has a free draw.
class DrawCardHint final : public HintSystem {
public:
    DrawCardHint();

private:
    std::optional<bool> Check() override;
};

/// Lit while the player holds ten or more of what a royal draw costs.
class DrawCardCall final : public HintSystem {
public:
    DrawCardCall();

private:
    std::optional<bool> Check() override;
};

/// The red dots of recruitment. Its window binds its doors to the nodes.
class TalentHint final : public HintSystem {
public:
    TalentHint();

    std::shared_ptr<DrawCardHint> drawCardHint;
    std::shared_ptr<DrawCardCall> drawCardCall;
};

}  // namespace legions
