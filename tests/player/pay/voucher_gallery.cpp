#include "support/game/gallery.h"

namespace legions {
namespace {

/// The veteran has one daily task to claim; the minutes online have begun to count.
void showVouchers(Gallery& g) {
    g.logIn();
    g.open("UI_Voucher");
    g.picture();
    g.tapText("Weekly");
    g.settle();
    g.picture("weekly");
}

const GalleryEntry windows[] = {
    {"UI_Voucher", showVouchers},
};

}  // namespace
}  // namespace legions
