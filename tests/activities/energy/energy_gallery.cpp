#include "activities/hub/hub_records.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// The first period on and claimable, the later two still to come.
void showEnergy(Gallery& g) {
    g.server.moveTo("energy giveaway", "start 1");
    g.logIn();
    g.open("UI_Benefit", BenefitData(E_g_activity_type::energy));
    g.picture();
}

const GalleryEntry windows[] = {
    {"UI_Energy_Activite", showEnergy},
};

}  // namespace
}  // namespace legions
