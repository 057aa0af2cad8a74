#pragma once

#include <memory>

#include "tables/enums.h"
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

/// Lit while a chest of draws of that kind can be claimed.
class DrawCardBoxOf : public HintSystem {
public:
    explicit DrawCardBoxOf(E_g_card_set_rewards_type kind) : kind_(kind) {}

private:
    std::optional<bool> Check() override;

    E_g_card_set_rewards_type kind_;
};

/// The royal pool's chests.
class DrawCardBox final : public DrawCardBoxOf {
public:
    DrawCardBox() : DrawCardBoxOf(E_g_card_set_rewards_type::diamondReal) {}
};

/// The limited pool's chests.
class DrawCardActiveBox final : public DrawCardBoxOf {
public:
    DrawCardActiveBox() : DrawCardBoxOf(E_g_card_set_rewards_type::activity) {}
};

/// The red dots of recruitment. Its window binds its doors to the nodes.
class TalentHint final : public HintSystem {
public:
    TalentHint();

    std::shared_ptr<DrawCardHint> drawCardHint;
    std::shared_ptr<DrawCardCall> drawCardCall;
    std::shared_ptr<DrawCardBox> drawCardBoxHint;
    std::shared_ptr<DrawCardActiveBox> drawCardActiveBox;
};

}  // namespace legions
