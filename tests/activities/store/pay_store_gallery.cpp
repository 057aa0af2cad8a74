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
}

const GalleryEntry windows[] = {
    {"UI_Pay", showStore},
};

}  // namespace
}  // namespace legions
