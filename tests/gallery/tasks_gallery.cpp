#include "localserver/features/progress.h"
#include "support/game/gallery.h"
#include "tasks/achievements/windows/new_achievement_data.h"
#include "tasks/resident/resident_page.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// A day half done: one task claimed, one to claim, one under way and the first box to open.
void showRoutine(Gallery& g) {
    const cs_timer today = localserver::countersToday(g.server.player()).timer;
    g.server.player().state.routines = {
        {.routine_type = 3, .count = 3, .is_get = true, .timer = today},
        {.routine_type = 6, .count = 1, .timer = today},
        {.routine_type = 5, .count = 2, .timer = today},
    };
    g.logIn();
    g.open("UI_Routine", ResidentData(E_g_activity_type::routine));
    g.picture();
    g.tap("box_1");
    g.picture("box");
}

/// Two achievements to collect, one with a title, above the next goal of each type.
void showAchievements(Gallery& g) {
    g.server.player().state.achievements = {
        {.achievement = {.type = 1, .index = 1}},
        {.achievement = {.type = 1, .index = 2}, .got_rewards = true},
        {.achievement = {.type = 3, .index = 1}},
    };
    g.logIn();
    g.open("UI_Achievement");
}

/// Over a window, since the town's labels would show through its band.
void showNewAchievement(Gallery& g) {
    g.logIn();
    g.open("UI_Hat");
    UIWindowMgr::ShowCustomHideTips("UITips_NewAchievement", NewAchievementData({.type = 1, .index = 1}));
    g.wait(1);
}

/// One title worn and one owned, above the titles still to win.
void showTitles(Gallery& g) {
    g.server.player().state.titles = {
        {.id = 2, .index = 1, .status = cs_title_status::player_on},
        {.id = 3, .index = 1, .status = cs_title_status::player_off},
    };
    g.logIn();
    g.open("UI_Hat");
}

const GalleryEntry windows[] = {
    {"UI_Routine", showRoutine},
    {"UI_Achievement", showAchievements},
    {"UITips_NewAchievement", showNewAchievement},
    {"UI_Hat", showTitles},
};

}  // namespace
}  // namespace legions
