/*
 * Poses the duel windows for pictures. Each function brings the local server's player into some
 * state where it needs one, logs in, opens a window and makes the taps that lead to the view
 * wanted, and the table at the end pairs it with a name. What is written to the server's player
 * comes before logIn, so that the client starts from it. Some functions take pictures on the way;
 * others return with the window left in its view.
 */
#include "localserver/world/player.h"
#include "localserver/world/world.h"
#include "support/game/gallery.h"
#include "tables/rows.h"

namespace legions {
namespace {

void showMain(Gallery& g) {
    // Twelve wins in nineteen duels give a rate that is no whole number, 63.2%, so the picture
    // shows the decimal too.
    g.server.player().state.pvp = {.level = 2, .score = 180, .season_win_times = 12, .season_times = 19};
    // The first box claimed this week, the second ready.
    const cs_timer week{.ts = g.server.world().now() - 3600, .dur = 7 * 86400};
    // The wins and the claimed box share a timer that began an hour ago and runs seven days, so
    // neither has expired.
    g.server.player().state.win_times = {.times = 12, .reset_timer = week};
    g.server.player().state.win_box = {{.box_id = 1, .reset_timer = week}};
    g.logIn();
    // Two spans of opening hours, as the label tells them.
    g_global_var_k.put({.id = idOf(E_g_global_var::pvp_open_time), .val_string = "10:00-14:00|18:00-23:00"});
    g.open("UI_RealTimeFight");
    g.wait(1);
    g.picture();
    // Each box's reward window: claimed, ready, and still to be won.
    std::vector<Node*> boxes = g.findAll("m_Markers/m_Box");
    // Boxes that are switched off are dropped, so that the index below counts the visible ones and
    // stays in step with the names of the views.
    std::erase_if(boxes, [](const Node* box) { return !box->activeSelf(); });
    const char* const views[] = {"box_claimed", "box_ready", "box_locked"};
    // Stops at the shorter list: a fourth box would have no picture name, and with two boxes the
    // last name goes unused.
    for (size_t i = 0; i < boxes.size() && i < std::size(views); ++i) {
        g.tap(*boxes[i]);
        g.waitFor("UI_Reward_Box");
        g.picture(views[i]);
        g.closeWindow();
    }
}

void showMatching(Gallery& g) {
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.tap("m_Fight");
    g.wait(0.5f);
}

void showVersus(Gallery& g) {
    // The fight is already tapped when this returns; the wait that follows gives the server time
    // to find a rival.
    showMatching(g);
    g.wait(4);
}

void showSalary(Gallery& g) {
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.open("UI_RealTimeFight_Salary");
    g.wait(0.5f);
    g.picture();
    g.tap("m_Claim");
    // The loot shown for the claim would cover the salary window in the second picture.
    g.dismissLoot();
    g.wait(0.5f);
    g.picture("claimed");
}

void showRanks(Gallery& g) {
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.tap("m_Ranks");
    g.wait(1);
    g.picture();
    g.tapText("All servers");
    g.wait(1);
    g.picture("all_servers");
}

/// The full pool, and the picker that replaces one of its heroes: one hero, or the way out of the pool.
void showHeroPool(Gallery& g) {
    g.logIn();
    g.open("UI_EditorialTeam");
    g.wait(1);
    g.picture();
    g.tap("Replace");
    g.waitFor("UI_HeroSelect");
    g.wait(1);
    g.picture("replacing");
}

void showEmptyHeroPool(Gallery& g) {
    g.server.player().state.rts_pvp_hero_pool.clear();
    g.logIn();
    g.open("UI_EditorialTeam");
    g.wait(1);
}

void showRecords(Gallery& g) {
    const uint32_t now = g.server.world().now();
    // The times are out of order, two hours, one minute and one hour ago, so the picture shows the
    // window's own sorting. The first record has no replay, and in the third the rival gave up.
    g.server.player().state.pvp_report = {
        {.guid = 1, .rival_name = "Misty Rain", .is_win = 1, .old_score = 10, .new_score = 30, .ts = now - 7200},
        {.guid = 2,
         .rival_name = "Jade Reed",
         .is_win = 0,
         .old_score = 30,
         .new_score = 10,
         .ts = now - 60,
         .replay_id = 77},
        {.guid = 3,
         .rival_name = "Red Crane",
         .is_win = 1,
         .old_score = 30,
         .new_score = 50,
         .ts = now - 3600,
         .replay_id = 78,
         .is_rival_give_up = 1},
    };
    g.logIn();
    g.open("UI_RealTimeWars");
    g.wait(0.5f);
}

void showRankLevels(Gallery& g) {
    g.logIn();
    g.open("UI_MilitaryRanks");
    g.wait(0.5f);
}

void showRankRewards(Gallery& g) {
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.tap("m_RankRewards");
    g.wait(1);
}

// A suffix such as _empty or _versus tells apart several views of one window.
const GalleryEntry windows[] = {
    {"UI_RealTimeFight_RankReward", showRankRewards},
    {"UI_RealTimeWars", showRecords},
    {"UI_MilitaryRanks", showRankLevels},
    {"UI_EditorialTeam", showHeroPool},
    {"UI_EditorialTeam_empty", showEmptyHeroPool},
    {"UI_Rank_PVP", showRanks},
    {"UI_RealTimeFight", showMain},
    {"UI_RealTimeFight_matching", showMatching},
    {"UI_RealTimeFight_versus", showVersus},
    {"UI_RealTimeFight_Salary", showSalary},
};

}  // namespace
}  // namespace legions
