// Lends the formation screen's legions to the intro.

#include "battle/formation/intro/battle_embattle_anim.h"
#include "battle/formation/screen/battle_embattle.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "heroes/model/hero_state.h"

namespace legions {
namespace {

// Leaves out boxes without a hero or without soldier models, so the result can be shorter than the
// boxes and its index is no box number. Each callback holds its own Ref to the box, so a legion
// still moves the right one after the list is sorted.
std::vector<MarchingLegion> legionsOf(const Battle_Embattle::Boxes& boxes) {
    std::vector<MarchingLegion> legions;
    for (const Ref<Battle_Embattle::Box>& box : boxes) {
        if (!box->hero() || box->legion().models.empty()) continue;
        legions.push_back({.power = box->hero()->power(),
                           .isMineNpcHero = box->hero()->isMineNpcHero(),
                           .pos = box->pos(),
                           .moveTo = [box](Vec3 point) { box->changeLegionPostion(point); },
                           .play = [box](const std::string& animation) { box->playAnim(animation, true, true); },
                           .setAnimSpeed = [box](float speed) { box->updateAnimSpeed(speed); }});
    }
    return legions;
}

void playIntro(Battle_Embattle& screen, uint32_t storyId, std::function<void()> ended) {
    screen.emBattleStart();
    // The intro hangs below the screen, and so never outlives it.
    Node& intro = Assets::load<Template>("Battle_EmBattleAnim")->instantiate(&screen.node());
    // The legions are read only when the intro asks for a side, while the mode is taken here. The
    // lambdas hold the screen by reference, which is valid because the intro is its child.
    intro.get<Battle_EmBattleAnim>().play(
        storyId, {.legions = [&screen](bool isOffensive) { return legionsOf(screen.boxesOf(isOffensive)); },
                  .end = std::move(ended),
                  .showScreen = [&screen](std::function<void()> shown) { screen.showForTalk(std::move(shown)); },
                  .mode = screen.info().type});
}

// Filled during static initialisation, which lets playIntro stay private to this file.
const auto intro = FormationHooks::playIntro.fill(playIntro);

}  // namespace
}  // namespace legions
