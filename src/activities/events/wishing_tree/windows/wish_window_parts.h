#pragma once

// What the wishing tree's two windows share: their refusals' words, the bar of the tree's currency, the check before a
// wish, the luck rank beside the tree, and a won reward shaken out of the tree.

#include <functional>

#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "core/refusals/refusal.h"
#include "engine/math/vectors.h"
#include "engine/tween/tween.h"

namespace legions {

class Node;
class RecycleScroller;
class UI_HeroWish_LuckBox;
class UI_PlayerState;

/// The picker's refusals are told by the names of their codes alone.
inline constexpr RefusalWords addHeroWords{""};

/// The bar shows what the tree charges.
void showTreeCurrency(UI_PlayerState& bar);

/// Whether a wish may be sent; a refusal is told, a short purse with the offer of more.
bool allowedToWish(ActivityWishingTreeState::canWishing check);

/// The luck rank's list, a line an entry of the tree's luck rank, which `reloadLuckRanks` shows from the top.
void showLuckRanks(RecycleScroller& scroller, UI_HeroWish_LuckBox& cell);
void reloadLuckRanks(RecycleScroller& scroller);

/// The won cell shakes, drops out of the tree, shows the reward, and a second later stands at `home` again.
Sequence dropOutOfTheTree(const Owner& owner, Node& cell, Vec3 home, std::function<void()> showReward);

}  // namespace legions
