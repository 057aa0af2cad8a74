#include "base/failure.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/calendar.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"
#include "tasks/achievements/windows/new_achievement_data.h"
#include "tasks/resident/resident_page.h"
#include "tasks/season/amass_state.h"
#include "tasks/season/windows/amass_open_data.h"
#include "tasks/season/windows/mission_list_data.h"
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

/// Over a window, since the town's labels would show through its band; the first achievement of the table, as the
/// server names only achievements that the table has.
void showNewAchievement(Gallery& g) {
    g.logIn();
    g.open("UI_Hat");
    const g_achievement& first = firstOf(g_achievement_k, "achievement");
    UIWindowMgr::ShowCustomHideTips("UITips_NewAchievement",
                                    NewAchievementData({.type = first.type, .index = first.index}));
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

/// The visits of the pass seed the player's state of its first season: at a clock before it the server moves on to its
/// start, as a player would wait for it; at one after its end they say so.
void inTheFirstSeason(Gallery& g) {
    const g_amass_season& first = g_amass_season_k.at(1);
    localserver::World& world = g.server.world();
    if (world.now() >= first.end_ts)
        throw std::runtime_error(fmt::format("the first season of the pass has ended at {}", world.now()));
    if (world.now() < first.start_ts) world.advanceTo(first.start_ts + 3600);
}

/// Level 6 of the season with the pass, the first two levels claimed.
void showSeason(Gallery& g) {
    inTheFirstSeason(g);
    g.server.player().state.amass = {.info = {.season_id = 1, .bought_advance = true, .level = 6, .exp = 40},
                                     .levels = {{1, 1, false}, {1, 1, true}, {1, 2, false}}};
    g.logIn();
    g.open("UI_Amass");
    g.picture();
}

void showAdvanceBox(Gallery& g) {
    g.logIn();
    g.open("UI_Amass_AdvanceBox", AmassAdvanceBoxData());
}

void showHelpGift(Gallery& g) {
    inTheFirstSeason(g);
    g.server.player().state.amass = {.info = {.season_id = 1, .bought_advance = true, .level = 3}};
    g.logIn();
    g.open("UI_AmassHelpGift");
}

/// A week with one aim claimed, one to claim, one under way and one that needs the pass.
void showMissions(Gallery& g) {
    inTheFirstSeason(g);
    g.server.player().state.amass = {.info = {.season_id = 1, .level = 3},
                                     .aims = {{2232011, 3, true}, {2232012, 4}, {2232013, 2}}};
    g.logIn();
    g.open("UI_Amass_MissionList", MissionListOpenData(AmassState::current().CurrentSeason()->Weeks().at(1)));
}

void showSeasonPage(Gallery& g) {
    g.logIn();
    g.open("UI_Routine", ResidentData(E_g_activity_type::amass_activity));
    g.picture();
}

/// The week's timetable on a Sunday: today's marker over the last column.
void showCalendar(Gallery& g) {
    localserver::World& world = g.server.world();
    world.advanceTo(*localserver::nextTime(world, {.hour = 12, .weekDays = {7}}, world.now()));
    g.logIn();
    g.open("UI_Routine", ResidentData(E_g_activity_type::calendar_activity));
    g.settle();
    g.picture("sunday");
}

/// Two aims of the week whose progress moved since it was shown: the notices tell only the aims of the week that runs.
void showNotices(Gallery& g) {
    inTheFirstSeason(g);
    g.server.player().state.amass = {.info = {.season_id = 1, .level = 3}};
    g.logIn();
    const std::shared_ptr<AmassWeek> week =
        presentOf(AmassState::current().CurrentSeason(), "season").CurrentWeekInfo();
    if (!week || week->Aims().size() < 2) fail("the season's week has not two aims to move");
    g.server.player().push<cs_s_push_type::amass_aim_update>({week->Aims().begin()->first, 2});
    g.server.player().push<cs_s_push_type::amass_aim_update>({std::prev(week->Aims().end())->first, 1});
    g.settle();
    UIWindowMgr::open_sceneEventWindow("UI_AmassNotifyList");
    g.waitFor("UI_AmassNotifyList");
    g.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UI_Routine", showRoutine},
    {"UI_Achievement", showAchievements},
    {"UITips_NewAchievement", showNewAchievement},
    {"UI_Hat", showTitles},
    {"UI_Amass", showSeason},
    {"UI_Amass_AdvanceBox", showAdvanceBox},
    {"UI_AmassHelpGift", showHelpGift},
    {"UI_Amass_MissionList", showMissions},
    {"UI_Amass_Routine", showSeasonPage},
    {"UI_Calendar_Activity", showCalendar},
    {"UI_AmassNotifyList", showNotices},
};

}  // namespace
}  // namespace legions
