#pragma once

#include <memory>

#include "alliance/activities/maze/alliance_maze_state.h"
#include "alliance/state/alliance_home.h"
#include "base/events/event.h"
#include "player/state/player_state.h"

namespace legions {

/// Holds the alliance's maze while the player's alliance has one: none until the push `maze_init_state`, replaced
/// whole by each such push, and dropped with the alliance. Reached by `player.feature<MazeHome>()`.
class MazeHome final : public Owner {
public:
    static constexpr StatePlace place = after<AllianceHome>();

    MazeHome(PlayerState& player, const cs_player_state& snapshot);

    /// Null while the alliance has no maze, or the player no alliance.
    const std::shared_ptr<AllianceMazeState>& allianceMazeState() const { return allianceMazeState_; }

    /// The push `maze_init_state`.
    void InitAllianceMaze(const cs_alliance_maze_state& record);
    Event<> EventAllianceMazeInit;

private:
    PlayerState& ps_;
    std::shared_ptr<AllianceMazeState> allianceMazeState_;
};

/// The alliance's maze, or null.
std::shared_ptr<AllianceMazeState> mazeOf(const PlayerState& player);

}  // namespace legions
