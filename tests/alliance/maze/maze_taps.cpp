// The alliance maze in the random taps: the veteran's alliance has cleared its start and kept a past round, and the
// games begin on its board.

#include "engine/services/preferences.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "player/state/player_state.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

/// The start cleared, and the last round's boxes waiting for the veteran.
void clearTheStart(Journey& game) {
    localserver::ServerAlliance* alliance = localserver::allianceOf(game.server.player());
    if (!alliance) return;
    game.server.world().advance(7 * 86400);  // a round behind the alliance
    localserver::ServerMaze& maze = localserver::mazeOf(game.server.world(), *alliance);
    maze.progress[1] = 100;
    const uint32_t past = maze.round - 1;
    maze.histories[past] = {
        {.player_id = game.server.player().state.player_info, .map_id = 1, .times = past, .score = 40}};
}

/// The board, as its button opens it once its guide has been seen, so that the taps reach the cells and the buttons
/// under the guide's first box.
void toTheBoard(Journey& game) {
    Preferences::setInt("UI_Alliance_Maze_" + std::to_string(Journey::player().playerId()), 1);
    randomTaps::byItsButton(E_g_function::alliance_maze)(game);
}

const randomTaps::Places places = {
    {"the alliance maze", toTheBoard, {"cell_2", "logBtn"}, clearTheStart},
    {"the alliance maze's members", toTheBoard, {"<text>Members", "<wait>UI_Alliance_Maze_Members"}, clearTheStart},
    {"the alliance maze's rewards", toTheBoard, {"rewardBtn", "<text>Clear Rewards"}, clearTheStart},
};

}  // namespace
}  // namespace legions
