#include "support/game/gallery.h"

namespace legions {
namespace {

/// The cards and packages on sale, with the bonus each package brings with its first purchase.
void showStore(Gallery& g) {
    g.logIn();
    g.open("UI_Pay");
    g.picture();
}

const GalleryEntry windows[] = {
    {"UI_Pay", showStore},
};

}  // namespace
}  // namespace legions
