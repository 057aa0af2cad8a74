#include "activities/hub/hub_records.h"
#include "localserver/features/activities/daily_task.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// One task done and claimable, one half done, the others still to do; then the first claimed, at the list's end.
void showDailyTasks(Gallery& g) {
    g.logIn();
    localserver::addToDailyTaskCount(g.server.player(), E_g_daily_task_activity_type::battle_trial_money, 2);
    localserver::addToDailyTaskCount(g.server.player(), E_g_daily_task_activity_type::battle_arena_any, 1);
    g.settle();
    g.open("UI_Activity", ActivityData(E_g_activity_type::daily_task));
    g.picture();

    g.tapText("Claim");
    g.dismissLoot();
    g.drag("RewardList", {0, 1000});
    g.settle();
    g.picture("claimed");
}

const GalleryEntry windows[] = {
    {"UI_DailyTaskActivity", showDailyTasks},
};

}  // namespace
}  // namespace legions
