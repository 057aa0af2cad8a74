#include "support/game/gallery.h"

namespace legions {
namespace {

/// The cards and packages on sale, with the bonus each package brings with its first purchase.
void showStore(Gallery& g) {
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
