#include "alliance/activities/maze/maze_home.h"
#include "alliance/activities/maze/windows/maze_window_data.h"
#include "alliance/membership/windows/alliance_open_data.h"
#include "base/failure.h"
#include "engine/services/preferences.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "support/game/gallery.h"
#include "tables/rows.h"

namespace legions {
namespace {

localserver::ServerMaze& mazeOf(Gallery& g) {
    return localserver::mazeOf(g.server.world(), *localserver::allianceOf(g.server.player()));
}

/// The start and its neighbours cleared by the bots, and the veteran's first boss half fought.
void presideOverARunningMaze(Gallery& g) {
    localserver::Player& veteran = g.server.player();
    localserver::presideOverAlliance(veteran);
    localserver::ServerMaze& maze = mazeOf(g);
    for (const uint32_t index : {1, 2, 11, 12, 21}) maze.progress[index] = 100;
    maze.progress[22] = 40;
    g.logIn();
    Preferences::setInt("UI_Alliance_Maze_" + std::to_string(veteran.id()), 1);
}

/// Tells the client the whole maze again, as a login does.
void tellTheMazeAgain(Gallery& g) {
    g.server.player().push<cs_s_push_type::maze_init_state>(
        localserver::mazeRecord(g.server.world(), *localserver::allianceOf(g.server.player())));
    g.settle();
}

/// The round over before the alliance cleared it: the time bar empty and its label gone, and a point tapped then, which
/// offers no fight.
/// The round's own end comes back afterwards.
void showTimedOut(Gallery& g) {
    localserver::ServerMaze& maze = mazeOf(g);
    const cs_timer round = maze.endTimer;
    maze.endTimer = {.ts = g.server.world().now() - round.dur - 60, .dur = round.dur};
    tellTheMazeAgain(g);
    g.open("UI_Alliance_Maze");
    g.wait(0.5f);
    g.picture("timed out");
    // A point that the bots' clear of its neighbour opened, not fought yet.
    g.open("UI_Alliance_Maze_Battle", UI_Alliance_Maze_BattleData(g_alliance_maze_map_k.at(1, 23)));
    g.wait(0.3f);
    g.picture("timed out point");
    g.closeWindow();
    g.closeWindow();
    maze.endTimer = round;
    tellTheMazeAgain(g);
}

void showMaze(Gallery& g) {
    presideOverARunningMaze(g);
    g.open("UI_Alliance_Maze");
    g.wait(0.5f);
    g.picture();
    // The half-fought point falls behind another window: its neighbours burst open on the return.
    g.open("UI_Alliance");
    g.settle();
    localserver::ServerAlliance& alliance = *localserver::allianceOf(g.server.player());
    localserver::winOnMazePoint(g.server.world(), alliance, *localserver::botsOf(g.server.world(), alliance).front(),
                                22, 4);
    g.settle();
    g.closeWindow();
    g.wait(0.25f);
    g.picture("burst");
    g.closeWindow();
    // The first boss slain: its mark lit in the tally.
    mazeOf(g).progress[35] = 300;
    g.server.player().push<cs_s_push_type::maze_boss_point_update>(
        {.is_open = 1, .index = 35, .current_hp = 300, .max_hp = 300});
    g.open("UI_Alliance_Maze");
    g.wait(0.5f);
    g.picture("boss");
    g.closeWindow();
    showTimedOut(g);
    // Cleared within three days, a bot the MVP.
    localserver::ServerMaze& maze = mazeOf(g);
    maze.cleared = 200000;
    maze.mvp =
        localserver::botsOf(g.server.world(), *localserver::allianceOf(g.server.player())).front()->state.player_info;
    g.server.player().push<cs_s_push_type::maze_tongguan_push>(
        {.mvp_player_id = maze.mvp, .ts = maze.cleared, .mvp_score = 400});
    g.open("UI_Alliance_Maze");
    g.wait(0.5f);
    g.picture("cleared");
}

/// The point next to the start, fought a little, before a legendary fight; then cleared.
void showBattle(Gallery& g) {
    presideOverARunningMaze(g);
    g.open("UI_Alliance_Maze_Battle", UI_Alliance_Maze_BattleData(g_alliance_maze_map_k.at(1, 22)));
    g.wait(0.3f);
    g.picture();
    g.tap("nd_legend");
    g.wait(0.2f);
    g.picture("legend");
    // Cleared by another member while it is open: no fight is offered any more.
    mazeOf(g).progress[22] = 100;
    g.server.player().push<cs_s_push_type::maze_point_update>({.index = 22, .current_hp = 100});
    g.settle();
    g.picture("cleared");
    // A boss, half fought: its picture and its feature.
    g.closeWindow();
    mazeOf(g).progress[35] = 150;
    g.server.player().push<cs_s_push_type::maze_boss_point_update>(
        {.is_open = 1, .index = 35, .current_hp = 150, .max_hp = 300});
    g.settle();
    g.open("UI_Alliance_Maze_Battle", UI_Alliance_Maze_BattleData(g_alliance_maze_map_k.at(1, 35)));
    g.wait(0.3f);
    g.picture("boss");
}

/// A bot's win and the veteran's loss on the start.
void showLog(Gallery& g) {
    presideOverARunningMaze(g);
    localserver::Player& veteran = g.server.player();
    const localserver::Player& bot = *localserver::botsOf(g.server.world(), *localserver::allianceOf(veteran)).front();
    mazeOf(g).battleLog[1] = {{.player_id = bot.state.player_info, .nd = 2, .score = 40},
                              {.player_id = veteran.state.player_info, .nd = 4}};
    const std::shared_ptr<AllianceMazeState> maze = legions::mazeOf(PlayerState::current());
    g.open("UI_Alliance_Maze_Battle_Log", UI_Alliance_Maze_Battle_LogData(maze->getPoint(1)));
    g.wait(0.5f);
}

/// The first boss slain and its reward waiting; a past round whose boxes a bot has begun to open.
void showReward(Gallery& g) {
    localserver::Player& veteran = g.server.player();
    localserver::presideOverAlliance(veteran);
    g.server.world().advance(7 * 86400);  // a round behind the alliance
    localserver::ServerMaze& maze = mazeOf(g);
    maze.progress[35] = 300;
    const localserver::Player& bot = *localserver::botsOf(g.server.world(), *localserver::allianceOf(veteran)).front();
    const uint32_t past = maze.round - 1;
    maze.histories[past] = {
        {.player_id = bot.state.player_info,
         .map_id = 1,
         .times = past,
         .dur_ts = 200000,
         .maze_reward = {7, 3},
         .sort_index = 2,
         .score = 60},
        {.player_id = veteran.state.player_info, .map_id = 1, .times = past, .dur_ts = 200000, .score = 40}};
    g.logIn();
    g.open("UI_Alliance_Maze_Reward");
    g.wait(0.5f);
    g.picture();
    g.tapText("Clear Rewards");
    g.wait(0.5f);
    g.picture("boxes");
    g.tap("m_CurSelect");
    g.wait(0.2f);
    g.picture("rounds");
    g.tap("round_" + std::to_string(past));
    g.tap("box_1");
    g.wait(0.2f);
    g.picture("contents");
}

/// Two bots have fought; the veteran has not.
void showMembers(Gallery& g) {
    localserver::Player& veteran = g.server.player();
    localserver::presideOverAlliance(veteran);
    localserver::ServerMaze& maze = mazeOf(g);
    const cs_timer day{.ts = g.server.world().now(), .dur = 86400};
    const std::vector<localserver::Player*> bots =
        localserver::botsOf(g.server.world(), *localserver::allianceOf(veteran));
    if (bots.size() < 2) fail("the alliance has {} bots, where the scene needs two", bots.size());
    for (const localserver::Player* bot : {bots[0], bots[1]})
        maze.members.push_back(
            {.player_id = bot->state.player_info, .times = 3, .reset_timer = day, .score = 70, .battletimes = 2});
    maze.members.back().score = 140;
    maze.members.push_back({.player_id = veteran.state.player_info, .times = 5, .reset_timer = day});
    g.logIn();
    g.open("UI_Alliance_Maze_Members");
    g.wait(0.5f);
}

/// The activities tab with its tiles.
void showActivities(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_activity;
    g.open("UI_Alliance", data);
    g.wait(1);
}

const GalleryEntry windows[] = {
    {"UI_Alliance_Maze", showMaze},
    {"UI_Alliance_Maze_Battle", showBattle},
    {"UI_Alliance_Maze_Members", showMembers},
    {"UI_Alliance_Maze_Battle_Log", showLog},
    {"UI_Alliance_Maze_Reward", showReward},
    {"alliance_activity", showActivities},
};

}  // namespace
}  // namespace legions
