#include "support/game/gallery.h"

namespace legions {
namespace {

/// Both cards on sale, then the first bought with its reward of the day waiting, then that reward claimed.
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
}

const GalleryEntry windows[] = {
    {"UI_WeekCard", showWeekCards},
};

}  // namespace
}  // namespace legions
