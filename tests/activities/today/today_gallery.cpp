#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/activity_pictures.h"
#include "support/base/expected_error.h"
#include "support/game/gallery.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

/// The popup from its button, with the first event's picture in; then with a picture that did not come; then with no
/// event on.
void showToday(Gallery& g) {
    g.logIn();
    UIDlgMgr::ShowTodayActivity(true);
    g.waitUntil([&] { return g.isShown("img"); }, "the first picture");
    g.settle();
    g.picture();

    UIDlgMgr::HideTodayActivity();
    for (const g_activity_type& row : g_activity_type_k)
        if (row.isactivity_bonus != 0)
            localserver::putActivityPicture(g.server.world(), E_g_activity_type{row.id}, "no picture");
    const ExpectedError notAPicture("not a PNG or JPEG picture");
    UIDlgMgr::ShowTodayActivity(true);
    g.waitUntil([&] { return g.isShown("m_DownloadErrorBtn"); }, "the error");
    g.settle();
    g.picture("error");

    UIDlgMgr::HideTodayActivity();
    for (const g_activity_type& row : g_activity_type_k)
        localserver::closeActivity(g.server.world(), E_g_activity_type{row.id});
    g.settle();
    UIDlgMgr::ShowTodayActivity(true);
    g.settle();
    g.picture("empty");
}

const GalleryEntry windows[] = {
    {"UIDlgMgr_TodayActivity", showToday},
};

}  // namespace
}  // namespace legions
