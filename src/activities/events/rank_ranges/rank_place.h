#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/ref.h"

namespace legions {

class Image;
class Node;
class UIText;
class UIToggleContainer;

/// A row's place in a ranking: the first three by their medals, the others by the number.
void showRankPlace(Image& medal, UIText& number, uint16_t rank, const std::vector<std::string>& medals);

/// The two tabs of a ranking's page: the ranking and its rewards, named "tab_ranking" and "tab_rewards".
void showRankingTabs(UIToggleContainer& tabs, Ref<Node> rankPanel, Ref<Node> rewardPanel);

/// Opens the profile of a player of a ranking, with the waiting screen up while it is asked for.
void lookAtPlayer(uint32_t playerId);

}  // namespace legions
