/*
 * Logs in once, then opens the leaderboard windows with a parameter that picks the board, gives
 * them a moment to fill and takes the pictures. A window is closed before the next one opens,
 * since both functions show several boards in one session. The table at the end ties a window's
 * name to the function that pictures it.
 */
#include "modes/ranks/windows/rank_open_data.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// The power board, the arena's as the arena window opens it, the stars' and the alliances'.
void showBoards(Gallery& g) {
    g.logIn();
    g.open("UI_Rank");
    g.wait(1);
    g.picture();
    g.closeWindow();
    g.open("UI_Rank", RankOpenParam(E_g_ranks_type::arena));
    g.wait(1);
    g.picture("arena");
    g.closeWindow();
    g.open("UI_Rank", RankOpenParam(E_g_ranks_type::star));
    g.wait(1);
    g.picture("stars");
    g.closeWindow();
    g.open("UI_Rank", RankOpenParam(E_g_ranks_type::alliance));
    g.wait(1);
    g.picture("alliance");
}

/// The tower's best climbers, and a tournament's entrants.
void showClimbers(Gallery& g) {
    g.logIn();
    g.open("UI_SmallRank", SmallRankParam(E_g_ranks_type::climb));
    g.wait(0.5f);
    g.picture();
    g.closeWindow();
    ChampionRankParam tournament;
    // Scores fall as the rank number grows: 40 - 1 * 5 = 35 for the first entrant, 40 - 4 * 5 = 20
    // for the fourth.
    for (uint16_t rank = 1; rank <= 4; ++rank) {
        tournament.rankData[rank] = std::make_shared<CompetitionPlayerInfo>(
            cs_competition_player_info{.player_id = 900u + rank,
                                       .name = "Entrant " + std::to_string(rank),
                                       .score = 40u - rank * 5,
                                       .rank = rank,
                                       .server_name = "Far Shore"});
    }
    g.open("UI_SmallRank", std::move(tournament));
    g.wait(0.5f);
    g.picture("tournament");
}

const GalleryEntry windows[] = {
    {"UI_Rank", showBoards},
    {"UI_SmallRank", showClimbers},
};

}  // namespace
}  // namespace legions
