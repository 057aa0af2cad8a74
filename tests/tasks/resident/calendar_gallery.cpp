/*
 * Describes one gallery entry, which logs in and reaches the calendar through UI_Routine, opened
 * with that activity's type.
 */
#include "support/game/gallery.h"
#include "tasks/resident/resident_page.h"

namespace legions {
namespace {

void showCalendar(Gallery& g) {
    g.logIn();
    g.open("UI_Routine", ResidentData(E_g_activity_type::calendar_activity));
}

const GalleryEntry windows[] = {
    {"UI_Calendar_Activity", showCalendar},
};

}  // namespace
}  // namespace legions
