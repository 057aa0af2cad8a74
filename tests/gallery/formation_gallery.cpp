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

}  // namespace
}  // namespace legions
