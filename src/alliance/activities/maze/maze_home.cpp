/*
 * Receives the server's maze pushes and applies them to the one maze that MazeHome holds for the
 * player. The push maze_init_state makes that maze and announces it; the other pushes go through
 * MazePush, which looks the maze up and changes it in place. Other code reaches the maze through
 * mazeOf and has to expect null.
 */
#include "alliance/activities/maze/maze_home.h"

#include "base/log.h"
#include "base/text/enum_names.h"
#include "player/state/player_feature.h"

namespace legions {
namespace {

const PlayerFeature<MazeHome> mazeHome;

using Push = cs_s_push_type;

/// The handler of a push that the alliance's maze takes; one that comes while there is none is passed over.
template <Push Type>
class MazePush : public SvrPushMsg<Type> {
public:
    // A plain function pointer takes only lambdas without captures, so a handler cannot hold on to
    // a maze and is given the current one with each push.
    explicit MazePush(void (*apply)(AllianceMazeState&, const PushBody<Type>&))
        : SvrPushMsg<Type>([apply](PlayerState& player, const PushBody<Type>& record) {
              // The copy of the shared pointer keeps the maze alive until the handler returns,
              // even if MazeHome drops or replaces it meanwhile.
              const auto maze = mazeOf(player);
              // The record is not kept for a maze that arrives later.
              if (!maze) return logInfo("The push {} came without a maze", enumName(Type));
              apply(*maze, record);
          }) {}
};

// Not a MazePush, because it has to work while there is no maze yet.
const SvrPushMsg<Push::maze_init_state> handle_init_alliance_maze([](PlayerState& player,
                                                                     const cs_alliance_maze_state& record) {
    player.feature<MazeHome>().InitAllianceMaze(record);
});
const MazePush<Push::maze_point_update> handle_point_update([](AllianceMazeState& maze,
                                                               const cs_alliance_maze_point_state& record) {
    maze.updatePoint(record);
});
// Bosses have a push of their own, since their record type differs from that of ordinary points.
const MazePush<Push::maze_boss_point_update> handle_boss_update([](AllianceMazeState& maze,
                                                                   const cs_alliance_maze_boss& record) {
    maze.updateBoss(record);
});
const MazePush<Push::maze_update_reward_history> handle_reward_history([](AllianceMazeState& maze,
                                                                          const cs_maze_history& record) {
    maze.update_history(record);
});
const MazePush<Push::maze_update_alliance_history> handle_alliance_history([](AllianceMazeState& maze,
                                                                              const cs_maze_history_list& record) {
    maze.update_all_history(record);
});
// A new opening gives the existing maze its map, timer and bosses. The object stays the same, so
// pointers to it remain good, unlike after maze_init_state.
const MazePush<Push::maze_update_open_activity> handle_open_activity([](AllianceMazeState& maze,
                                                                        const cs_alliance_maze_open& record) {
    maze.rest_map(record.map_id, record.timer, record.bossL);
});
// This push and the three after it carry the same record type, so the push type alone tells what
// is to be done with the record.
const MazePush<Push::maze_update_player_battle_time> handle_battle_time([](AllianceMazeState& maze,
                                                                           const cs_alliance_maze_player& record) {
    maze.updatetimes(record);
});
const MazePush<Push::maze_update_player_score> handle_player_score([](AllianceMazeState& maze,
                                                                      const cs_alliance_maze_player& record) {
    maze.updatascore(record);
});
const MazePush<Push::maze_player_add> handle_player_add([](AllianceMazeState& maze,
                                                           const cs_alliance_maze_player& record) {
    maze.add_player(record);
});
const MazePush<Push::maze_player_delete> handle_player_delete([](AllianceMazeState& maze,
                                                                 const cs_alliance_maze_player& record) {
    maze.delete_player(record);
});
const MazePush<Push::maze_tongguan_push> handle_tongguan([](AllianceMazeState& maze, const cs_mvp_update& record) {
    maze.update_mvp(record);
});

}  // namespace

// The constructor reaches into AllianceHome, which is why the class declares its place after that
// feature.
MazeHome::MazeHome(PlayerState& player, const cs_player_state&) : ps_(player) {
    // Dropped before the alliance's end is announced, so that those who hear it find no maze.
    player.feature<AllianceHome>().eventAllianceEnding.subscribe(
        this, [this](const std::shared_ptr<AllianceState>&) { allianceMazeState_.reset(); });
}

void MazeHome::InitAllianceMaze(const cs_alliance_maze_state& record) {
    // The new maze must be in place before the event is raised, because listeners such as
    // ActivityMazeHint fetch it through mazeOf. The old one lives on only as long as somebody else
    // holds it.
    allianceMazeState_ = AllianceMazeState::make(ps_, record);
    EventAllianceMazeInit.raise();
}

// Returned by value, so the caller's copy keeps the maze alive while he works with it.
std::shared_ptr<AllianceMazeState> mazeOf(const PlayerState& player) {
    return player.feature<MazeHome>().allianceMazeState();
}

}  // namespace legions
