#include "support/game/formation_steps.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

const GalleryEntry formation("Battle_Embattle", [](Gallery& g) {
    g.logIn();
    formationSteps::openStoryFormation(g, 3);
    g.wait(2.5f);
    g.picture();
});

}  // namespace
}  // namespace legions
