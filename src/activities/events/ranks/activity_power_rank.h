#pragma once

#include <optional>
#include <vector>

#include "core/time/server_timer.h"
#include "player/activities/activity_state.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/arena.h"

namespace legions {

/// The rank activities: the power ranking (type 15), the level ranking (16) and the alliance ranking (17). The server
/// ranks and sends the rewards by mail at the end; the state keeps the last lists it was sent and the largest rank
/// that each rewards.
class ActivityPowerRank : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    ActivityPowerRank(PlayerState& player, const cs_player_state& snapshot);

    const std::vector<cs_activity_rank>& PowerList() const { return powerList; }
    const std::vector<cs_activity_rank>& LevelList() const { return levelList; }
    const std::optional<cs_activity_rank>& Current_player_power_rank() const { return current_player_power_rank; }
    const std::optional<cs_activity_rank>& Current_player_level_rank() const { return current_player_level_rank; }
    /// The list and own line of the power or the level ranking.
    const std::vector<cs_activity_rank>& listOf(E_g_activity_type type) const;
    const std::optional<cs_activity_rank>& ownOf(E_g_activity_type type) const;

    uint16_t Power_max_rank() const { return power_max_rank; }
    uint16_t Level_max_rank() const { return level_max_rank; }
    uint16_t Alliance_max_rank() const { return alliance_max_rank; }
    /// 0 for a type that is none of the three.
    uint16_t get_max_reward_rank(E_g_activity_type type) const;

    /// The run's end; none while it is not on.
    const std::optional<ServerTimer>& timerOf(E_g_activity_type type) const;
    /// False for a type that is none of the three.
    bool IsOpen(E_g_activity_type type) const;

    /// Asks for a page of the power or level ranking, which the state keeps before it answers. While the run is not on
    /// it is refused at once, and nothing is sent.
    void GetRank(E_g_activity_type type, Answer answered, uint8_t page) const;
    void updateRank(const cs_rank_activity_info& info);
    /// The alliances' ranking, with the player's own alliance.
    static void rank_alliance(VerdictWith<cs_rank_alliance_list> answered);

private:
    const PlayerState& ps;
    std::vector<cs_activity_rank> powerList, levelList;
    std::optional<cs_activity_rank> current_player_power_rank, current_player_level_rank;
    uint16_t power_max_rank = 0, level_max_rank = 0, alliance_max_rank = 0;
};

}  // namespace legions
