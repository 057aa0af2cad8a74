#include "support/game/gallery.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

/// The popup from its button, with the first event's picture in.
void showToday(Gallery& g) {
    g.logIn();
    UIDlgMgr::ShowTodayActivity(true);
    g.waitUntil([&] { return g.isShown("img"); }, "the first picture");
    g.settle();
    g.picture();
}

const GalleryEntry windows[] = {
    {"UIDlgMgr_TodayActivity", showToday},
};

}  // namespace
}  // namespace legions
