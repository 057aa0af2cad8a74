#include "support/game/gallery.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

/// Both cards on sale, then the first bought with its reward of the day waiting, then that reward claimed, then its
/// days over.
void showWeekCards(Gallery& g) {
    g.logIn();
    g.open("UI_WeekCard");
    g.picture();
    g.tap("week_card_1/MainButton");
    g.settle();
    g.picture("bought");
    g.tap("week_card_1/MainButton");
    g.dismissLoot();
    g.settle();
    g.picture("claimed");
    // Its days run out before the sale ends: its place stands empty.
    localserver::Player& held = g.server.player();
    cs_activity_week_card& record = firstOf(held.state.week_card.iteml, "week card of the player");
    record.end_timer = {.ts = held.now() - 8 * 86400, .dur = 7 * 86400};
    held.push<cs_s_push_type::update_week_card>(record);
    g.settle();
    g.closeWindow();
    g.open("UI_WeekCard");
    g.picture("ended");
}

const GalleryEntry windows[] = {
    {"UI_WeekCard", showWeekCards},
};

}  // namespace
}  // namespace legions
