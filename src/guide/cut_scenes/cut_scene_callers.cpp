// Where cut-scenes are asked for, and what cuts them short.

#include "battle/dialogue/battle_dlg_mgr.h"
#include "flow/back_key.h"
#include "guide/cut_scenes/ui_game_cg.h"
#include "login/roles/opening_hooks.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

using Occasion = UI_GameCG::Occasion;

// Adapts a callback without arguments to the one that play expects. The skipped flag is dropped,
// so the caller goes on in the same way whether the scene ran out, was skipped or was not found.
// The callback must not be empty, as it is called unchecked.
auto playingFor(Occasion occasion) {
    return [occasion](const std::string& name, std::function<void()> ended) {
        UI_GameCG::play(name, occasion, [ended = std::move(ended)](bool) { ended(); });
    };
}

void playInTown(const Argument& name) {
    // No callback is passed: UI_GameCG itself reports the event finished, which the WhenReported
    // entries below depend on.
    UI_GameCG::play(name.text(), Occasion::SceneEvent);
}

const auto opening = OpeningHooks::playCutScene.fill(playingFor(Occasion::CreateRole));
const auto inBattle = BattleDlgHooks::playFilm.fill(playingFor(Occasion::Battle));

const UIScene::EventAction inTown[] = {
    {UIScene::EventType::guid_cg, UIScene::Finished::WhenReported, playInTown},
    {UIScene::EventType::guide_new_stage_cg, UIScene::Finished::WhenReported, playInTown},
};

// Uses Hide rather than a skip, so a reset does not run the interrupted scene's callback.
const auto resetting = windowHooks::reset.fill([] {
    if (UI_GameCG::Inst()) UI_GameCG::Inst()->Hide();
});

/// After a share card, before the loot.
constexpr BackKeyStep storyAnimationStep = BackKeyStep::TodayActivity + 2;
const BackKeyRule skip(storyAnimationStep, [] {
    if (!UI_GameCG::Inst() || !UI_GameCG::Inst()->isShowAnim()) return false;
    UI_GameCG::Inst()->OnClickSkipTips();
    return true;
});

}  // namespace
}  // namespace legions
