#include "localserver/world/world.h"
#include "modes/arena/arena_state.h"
#include "protocol/messages/snapshot.h"
#include "support/game/gallery.h"
#include "tables/rows.h"
#include "ui/widgets/lists/recycle_scroller.h"

namespace legions {
namespace {

/// At the player's own row, then at the top of the ladder, whose first three the veteran's rank may not challenge.
void showArena(Gallery& g) {
    g.logIn();
    g.open("UI_Arena");
    g.wait(1);
    g.picture();
    g.find("UI_Arena/scroller")->get<RecycleScroller>().Location(0);
    g.settle();
    g.picture("top");
    // Won down past every bracket of the daily reward, which still pays the last one's.
    cs_arena_rank_info fallen = g.server.player().state.arena_rank;
    fallen.rank = g_arena_rank_rwd_k.find(static_cast<uint8_t>(g_arena_rank_rwd_k.size()))->max_ranking + 27;
    g.server.player().state.arena_rank = fallen;
    g.server.player().push<cs_s_push_type::arena_rank_update>(fallen);
    g.settle();
    g.picture("past_brackets");
}

/// A won attack and a lost defence, which may still be avenged.
void showReports(Gallery& g) {
    auto& state = g.server.player().state;
    const uint32_t now = g.server.world().now();
    const cs_player_id rival = g.server.world().bots().at(8)->state.player_info;
    state.arena_rank = {.highest_rank = 12, .rank = 14};
    state.arena_atk_reports = {{.guid = 1,
                                .rival_player_id = rival,
                                .is_atk = true,
                                .win = true,
                                .change_rank = 3,
                                .ts = now - 600,
                                .replay_id = 5}};
    state.arena_dfn_reports = {{.guid = 2, .rival_player_id = rival, .win = false, .change_rank = 2, .ts = now - 7200}};
    g.logIn();
    g.open("UI_ArenaRecord");
    g.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UI_Arena", showArena},
    {"UI_ArenaRecord", showReports},
};

}  // namespace
}  // namespace legions
