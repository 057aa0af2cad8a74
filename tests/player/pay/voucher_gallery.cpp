#include "support/game/gallery.h"

namespace legions {
namespace {

/// The veteran has one daily task to claim; the minutes online have begun to count. Then that task claimed, and the
/// count of one who holds the unlimited privilege.
void showVouchers(Gallery& g) {
    g.logIn();
    g.open("UI_Voucher");
    g.picture();
    g.tapText("Weekly");
    g.settle();
    g.picture("weekly");
    g.tapText("Daily");
    g.settle();
    g.tap("voucher_task_2/button");
    g.dismissLoot();
    g.server.player().state.unlimited_privileges.is_unlimited_privileges = true;
    g.server.player().push<cs_s_push_type::unlimited_privileges>(g.server.player().state.unlimited_privileges);
    g.settle();
    g.picture("claimed");
}

const GalleryEntry windows[] = {
    {"UI_Voucher", showVouchers},
};

}  // namespace
}  // namespace legions
