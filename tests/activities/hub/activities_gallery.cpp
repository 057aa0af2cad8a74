#include "activities/hub/hub_page.h"
#include "activities/hub/hub_records.h"
#include "localserver/features/activities/activities.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The hub with three timed activities running, the heaviest checked; their pages are blank here. Then the tabs
/// scrolled down, so that the marker at the list's top stands for the lit tabs above.
void showActivities(Gallery& g) {
    const HubPage pages[] = {{Hub::activity, Type::luckyDraw, "empty"},
                             {Hub::activity, Type::total_pay, "empty"},
                             {Hub::activity, Type::once_pay, "empty"}};
    g.logIn();
    localserver::openActivity(g.server.world(), Type::luckyDraw, {.seconds = 3600, .weight = 10});
    localserver::openActivity(g.server.world(), Type::total_pay, {.seconds = 3600, .weight = 30});
    localserver::openActivity(g.server.world(), Type::once_pay, {.seconds = 3600, .weight = 20});
    g.settle();
    g.open("UI_Activity", ActivityData());
    g.picture();
    g.drag("UI_Activity/tabScroll", {0, 300});
    g.settle();
    g.picture("scrolled");
}

/// The benefits whose pages there are; blank here.
void showBenefits(Gallery& g) {
    const HubPage pages[] = {{Hub::benefit, Type::energy, "empty"},
                             {Hub::benefit, Type::login_bonus, "empty"},
                             {Hub::benefit, Type::fund, "empty"},
                             {Hub::benefit, Type::level_battle_pass, "empty"}};
    g.logIn();
    g.open("UI_Benefit", BenefitData(Type::fund));
    g.picture();
}

const GalleryEntry windows[] = {
    {"UI_Activity", showActivities},
    {"UI_Benefit", showBenefits},
};

}  // namespace
}  // namespace legions
