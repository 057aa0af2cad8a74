#include "support/game/gallery.h"

namespace legions {
namespace {

/// Neither privilege held, then both with the double reward still to claim; then the day's and the double claimed.
void showPrivileges(Gallery& g) {
    g.logIn();
    g.open("UI_Unlimited_Privilege");
    g.picture();
    g.closeWindow();
    g.server.player().state.unlimited_privileges = {.is_superGm = true, .is_unlimited_privileges = true};
    g.server.player().push<cs_s_push_type::unlimited_privileges>(g.server.player().state.unlimited_privileges);
    g.settle();
    g.open("UI_Unlimited_Privilege");
    g.picture("both");
    for (const char* claim : {"superGm/m_BtnGet", "unlimited_amount/m_BtnGet", "m_DoubleBuyBtn"}) {
        g.tap(claim);
        g.dismissLoot();
    }
    g.settle();
    g.picture("claimed");
}

const GalleryEntry windows[] = {
    {"UI_Unlimited_Privilege", showPrivileges},
};

}  // namespace
}  // namespace legions
