/*
 * Shows the tips of an item, and lists the currency window, which needs no visit of its own.
 */
#include "player/cells/ui_tips_item.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showTips(Gallery& gallery) {
    gallery.logIn();
    UIWindowMgr::showTips("UITips_Item", {500, 400, 0}, TipsItemData(E_g_reward_type::item, 101, true, 12));
    // The tips are ready once this text is there.
    gallery.waitForText("Owned");
    gallery.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UITips_Item", showTips},
    {"UI_Currency"},
};

}  // namespace
}  // namespace legions
