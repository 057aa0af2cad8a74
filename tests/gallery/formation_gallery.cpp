#include "engine/input/input.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

const GalleryEntry formation("Battle_Embattle", [](Gallery& g) {
    g.logIn();
    formationSteps::openStoryFormation(g, 3);
    g.wait(2.5f);
    g.picture();
    const Vec2 enemy = formationSteps::pointOf(formationSteps::firstHeroPlace(false), false);
    Input::feedPress(enemy);
    g.step(3);
    g.picture("enemy_tips");
    Input::feedRelease(enemy);
});

// A legion moved behind one with a bond: the bond's names show again, and the two cards touch.
const GalleryEntry bonds("Battle_Embattle_bonds", [](Gallery& g) {
    g.logIn();
    formationSteps::openStoryFormation(g, 3);
    g.wait(2.5f);
    g.dragBetween(formationSteps::pointOf(2), formationSteps::pointOf(0));
    g.wait(0.5f);
    g.picture();
});

}  // namespace
}  // namespace legions
