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
    if constexpr (type == Type::power_rank) {
        // The same page ranks levels, with the player's own level beside his place.
        g.closeWindow();
        localserver::openActivity(g.server.world(), Type::levelUp_rank, {.seconds = 2 * 86400, .setId = 1});
        g.reconnect();
        g.open("UI_Activity", ActivityData(Type::levelUp_rank));
        g.waitFor("rank_1");
        g.picture("level");
    }
}

const GalleryEntry windows[] = {
    {"UI_PowerRank", showRanking<Type::power_rank>},
    {"UI_AllianceRank", showRanking<Type::anlliance_rank>},
};

}  // namespace
}  // namespace legions
