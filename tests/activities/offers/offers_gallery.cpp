#include "support/game/gallery.h"

namespace legions {
namespace {

/// The medic box on sale, with its time left, its worth and what it may hold.
void showMedicBox(Gallery& g) {
    g.logIn();
    g.open("UI_MedicBox");
    g.picture();
}

/// The flash sale's first step, as the first payment brings it.
void showFlashSale(Gallery& g) {
    g.server.player().state.pay_rwd_status_first = cs_pay_rwd_status::got;
    g.logIn();
    g.open("UI_SecKill");
    g.picture();
    // The last step, after two were bought: another hero, another price.
    g.closeWindow();
    g.server.player().state.cheap_pay_count = {2};
    g.reconnect();
    g.open("UI_SecKill");
    g.picture("last");
}

const GalleryEntry windows[] = {
    {"UI_MedicBox", showMedicBox},
    {"UI_SecKill", showFlashSale},
};

}  // namespace
}  // namespace legions
