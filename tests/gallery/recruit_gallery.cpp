/*
 * Shows the talent window, and the card window with each of its two kinds of draw.
 */
#include "localserver/features/activities.h"
#include "recruit/windows/draw_card_data.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showPools(Gallery& g) {
    localserver::openActivity(g.server.world(), E_g_activity_type::card_set, {.seconds = 3 * 86400, .setId = 2201});
    g.server.player().state.draw_guarante_value = 3;
    g.server.world().advance(60);
    // Read after the world has moved on a minute, so that the boxes carry the time at which the
    // player logs in.
    const uint32_t now = g.server.player().now();
    g.server.player().state.activity_card_set_box_l = {{1, {12, now}, {{10}, now}}, {2, {10, now}, {{}, now}}};
    g.logIn();
    g.open("UI_DrawCard", std::make_shared<DrawCardData>());
    g.picture("standing");
    g.closeWindow();
    // A new object, since the first one was shared with the window that has just closed.
    auto data = std::make_shared<DrawCardData>();
    data->isDiamondReal = true;
    g.open("UI_DrawCard", data);
    g.picture("royal");
}

const GalleryEntry windows[] = {
    {"UI_Talent"},
    {"UI_DrawCard", showPools},
};

}  // namespace
}  // namespace legions
