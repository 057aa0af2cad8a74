#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "protocol/messages/values.h"

namespace legions {

class Fields;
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

/// What every row of players in a ranking shows: the place, the VIP badge, name and level, and the button to the
/// profile of anyone but the player himself. Its row describes the parts by its template's names.
struct RankedPlayerRow {
    enum class Vip { Always, WithALevel };
    /// The template's names of the parts.
    struct Names {
        const char *medal, *number, *medals, *vip, *vipLevel, *name, *level, *look;
    };

    void describe(Fields& f, const Names& names);

    /// Also names the row's node by the rank, "rank_" and the number.
    void show(Node& row, const cs_player_id& player, uint16_t rank, Vip vipShown);
    /// For the button: the profile of the player shown, unless it is the player himself.
    void lookAtHim() const;

    Ref<Image> medal;
    Ref<UIText> number, vipLevel, name, level;
    Ref<Node> vip, look;
    std::vector<std::string> medals;
    uint32_t playerId = 0;
};

}  // namespace legions
