#include "support/game/gallery.h"

namespace legions {
namespace {

/// The cards and packages on sale, with the bonus each package brings with its first purchase; the month card runs,
/// the other card is on offer.
void showStore(Gallery& g) {
    g.server.player().state.month_timer = g.server.player().timer(12 * 86400 + 60);
    g.logIn();
    g.open("UI_Pay");
    g.picture();
    // The VIP view: the box of the player's level between its neighbours.
    g.tap("m_Info/m_Pay");
    g.settle();
    g.picture("vip");
    // A level above the player's: its box cannot be bought yet.
    g.tap("next");
    g.settle();
    g.picture("vip_above");
    // The player's own box bought.
    g.closeWindow();
    g.server.player().state.vip_boxes.push_back(g.server.player().state.player_info.vip);
    g.reconnect();
    g.open("UI_Pay");
    g.tap("m_Info/m_Pay");
    g.settle();
    g.picture("vip_bought");
    // The top level: no next level to earn towards.
    g.closeWindow();
    g.server.player().state.player_info.vip = 12;
    g.server.player().state.vip_exp = 9000;
    g.reconnect();
    g.open("UI_Pay");
    g.tap("m_Info/m_Pay");
    g.settle();
    g.picture("vip_top");
}

const GalleryEntry windows[] = {
    {"UI_Pay", showStore},
};

}  // namespace
}  // namespace legions
