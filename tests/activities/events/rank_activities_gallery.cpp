#include "activities/hub/hub_records.h"
#include "localserver/features/activities/activities.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// A ranking of the rank activities among the bots, then its rewards' tab.
template <Type type>
void showRanking(Gallery& g) {
    localserver::openActivity(g.server.world(), type, {.seconds = 3 * 86400, .setId = 1});
    g.logIn();
    g.open("UI_Activity", ActivityData(type));
    g.waitFor("rank_1");
    g.picture();
    g.tap("tab_rewards");
    g.picture("rewards");
}

const GalleryEntry windows[] = {
    {"UI_PowerRank", showRanking<Type::power_rank>},
    {"UI_AllianceRank", showRanking<Type::anlliance_rank>},
};

}  // namespace
}  // namespace legions
