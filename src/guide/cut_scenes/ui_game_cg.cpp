/*
 * Runs one cut-scene at a time on a single shared instance. play ends the scene that is still
 * running, then Show creates the new one and starts watch, which waits for its animator. Running
 * out and skipping both go through finish, which has Hide undo what Show did before it calls back.
 * Hide can also be called directly, and then the callback is dropped.
 */
#include "guide/cut_scenes/ui_game_cg.h"

#include "base/failure.h"
#include "base/log.h"
#include "core/config/setting_util.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/world/camera.h"
#include "flow/game_sound.h"
#include "ui/interface_panel.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr const char* kFolder = "UI/Prefabs/3DContent/CGAnims/";

Ref<UI_GameCG> instance;

const InterfacePanel panel(InterfacePanel::Host::Dialogs, "UI_GameCG");

/// Lets an event of a cut-scene's animation pause it.
class UI_GameCG_Pause final : public Component {
public:
    void describe(Fields& f) override { f.method("Pause", &UI_GameCG_Pause::Pause); }

private:
    void Pause() { instance->Pause(); }
};
LEGIONS_COMPONENT(UI_GameCG_Pause);

}  // namespace

LEGIONS_COMPONENT(UI_GameCG);

Ref<UI_GameCG> UI_GameCG::Inst() {
    return instance;
}

void UI_GameCG::describe(Fields& f) {
    f.field("MainContent", mainContent_);
    f.field("AnimContainer", animContainer_);
    f.field("EventResumePne", eventResumePne_);
    f.method("Resume", &UI_GameCG::Resume);
    f.method("OnClickSkipTips", &UI_GameCG::OnClickSkipTips);
}

void UI_GameCG::onCreate() {
    instance = this;
}

void UI_GameCG::play(const std::string& cgName, Occasion occasion, std::function<void(bool)> over) {
    // The old scene counts as skipped, and its callback runs before the new scene is created. This
    // also leaves showAnim_ null, which Show needs to recognise a missing template.
    if (instance) instance->finish(true);
    if (instance && instance->Show(cgName, occasion)) {
        // Setting the callback after Show is in time, because watch waits a frame before it can
        // reach finish.
        instance->over_ = std::move(over);
        return;
    }
    // Nothing was shown, so Hide will not report the end of the town's event; it has to be done
    // here.
    if (occasion == Occasion::SceneEvent) UIWindowMgr::UISceneEvent_setFinished();
    if (over) over(false);
}

bool UI_GameCG::Show(const std::string& cgName, Occasion occasion) {
    if (isDebugBuild()) logInfo("Show CG :{}", cgName);
    guarded(cgName, [&] {
        if (const auto source = Assets::find<Template>(kFolder + cgName))
            showAnim_ = source->instantiate(animContainer_.get());
    });
    if (!showAnim_) {
        if (isDebugBuild()) logError("{} not found", cgName);
        return false;
    }

    occasion_ = occasion;
    if (SettingUtil::GetBool(SettingUtil::System_Sound)) {
        for (const Ref<SoundSource>& source : showAnim_->findAllDown<SoundSource>(Among::All)) source->mute = true;
    }
    eventResumePne_->setActive(false);
    mainContent_->setActive(true);
    // Hide tests the same occasion before it restores the sound, canvas and camera, so the two
    // conditions must stay alike.
    if (occasion_ != Occasion::CreateRole) {
        GameSound::MuteAllGameSound(true, MuteType::GameSystem);
        UIWindowMgr::hideCanvasAndCamera(showAnim_->findDown<Canvas>().get(), showAnim_->findDown<Camera>().get());
    }
    start(watch());
    return true;
}

Routine UI_GameCG::watch() {
    co_await nextFrame();
    co_await showAnim_->findDown<Animator>();
    finish(false);
}

void UI_GameCG::setPaused(bool paused) {
    if (!showAnim_) return;
    // Speed 0 freezes the animator where it stands, and 1 lets it go on from there. The resume
    // pane is active just while the scene is held.
    showAnim_->findDown<Animator>()->speed = paused ? 0 : 1;
    eventResumePne_->setActive(paused);
}

void UI_GameCG::finish(bool skipped) {
    // Taken out first, because Hide clears over_. It is called last, so a callback that plays
    // another scene finds this one already gone.
    const auto over = std::exchange(over_, nullptr);
    Hide();
    if (over) over(skipped);
}

void UI_GameCG::Hide() {
    // Stops watch, which could otherwise wake later and finish the scene that follows.
    stopRoutines();
    over_ = nullptr;
    // With the reference emptied, a second Hide returns below and neither restores the sound nor
    // reports the event twice.
    const Ref<Node> shown = std::exchange(showAnim_, nullptr);
    if (!shown) return;
    if (isDebugBuild()) logInfo("Hide CG");
    shown->destroy();
    mainContent_->setActive(false);
    if (occasion_ == Occasion::CreateRole) return;
    UIWindowMgr::showCanvasAndCamera();
    GameSound::MuteAllGameSound(false, MuteType::GameSystem);
    if (occasion_ == Occasion::SceneEvent) UIWindowMgr::UISceneEvent_setFinished();
}

}  // namespace legions
