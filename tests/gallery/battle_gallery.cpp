/*
 * Plays the sample battle to two moments, the march and the melee, and takes three pictures at
 * each.
 */
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/simulation/headless/headless_battle.h"
#include "support/game/gallery.h"
#include "support/game/sample_battle.h"

namespace legions {
namespace {

/// From afar, from near by at `point`, and from the middle distance, at which the camera stays.
void pictureEveryView(Gallery& g, const std::string& moment, Vec2 point) {
    BattleCamera& camera = BattleStage::inst()->camera();
    for (const std::string view : {"far", "near", "middle"}) {
        // One double click a pass moves the camera to its next distance, so the view names must
        // keep this order; the third pass leaves it where the next moment can start over.
        camera.OnDoubleClick(true, true);
        camera.setPos(view == "near" ? point : Vec2(0));
        camera.doKillAll();
        g.step(1);
        g.picture(moment + "_" + view);
    }
}

void playUntilFrame(Gallery& g, const BattleField& field, uint32_t frame) {
    while (field.frameId() < frame && !field.isDecided()) g.step(1);
}

void visitBattle(Gallery& g) {
    g.logIn();
    BattleField& field = enterBattle(g);
    playUntilFrame(g, field, 20);
    pictureEveryView(g, "march", {0, -35});
    // Frames count from the start of the battle: this plays about 65 more after frame 20, fewer if
    // it is decided sooner.
    playUntilFrame(g, field, 85);
    pictureEveryView(g, "melee", {0, 0});
}

const GalleryEntry battle("Battle", visitBattle);

}  // namespace
}  // namespace legions
