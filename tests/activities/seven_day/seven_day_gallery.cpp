#include "localserver/world/player.h"
#include "support/game/gallery.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The third day: its daily tasks with the first login claimed on the first day; then with the day's login claimed
/// too; then its half-price offer.
void showSevenDays(Gallery& g) {
    g.server.player().state.player_info.level = 12;
    g.server.moveTo("seven days", "day");
    g.server.moveTo("seven days", "day");
    g.server.player().state.sevenDay_activities.activities = {{.type = 1, .index = 1}};
    g.logIn();
    g.open("UI_SevenDayActivities");
    g.picture();
    g.tapText("Claim");
    g.dismissLoot();
    g.picture("claimed");
    g.tap("panel_3/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::half)));
    g.settle();
    g.picture("half");
    // The first day's gear: a task of one hero beside one of three.
    g.tap("day_1");
    g.settle();
    g.tap("panel_1/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::hero_equip_level)));
    g.settle();
    g.picture("gear");
    g.tap("day_3");
    g.settle();
    g.tap("m_ShowFinal");
    g.waitFor("UI_SevenDayActivities_ShowFinal");
    g.settle();
    g.picture("final");
    // A day still to come: its tasks wait, and its half-price offer is not yet for sale.
    g.closeWindow();
    g.tap("day_5");
    g.settle();
    g.picture("later");
    g.tap("panel_5/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::half)));
    g.settle();
    g.picture("later_half");
}

const GalleryEntry windows[] = {
    {"UI_SevenDayActivities", showSevenDays},
};

}  // namespace
}  // namespace legions
