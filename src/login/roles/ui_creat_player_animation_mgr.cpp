/*
 * Runs the scene of role creation as a chain in which the end of each part starts the next, until
 * the window for creating the player is shown. A part whose hook is unfilled passes control on at
 * once, so with no parts filled the whole chain runs within onCreate. A separate component moves a
 * background piece.
 */
#include "core/game_mgr.h"
#include "engine/tween/tween.h"
#include "login/roles/opening_hooks.h"
#include "login/roles/ui_createplayer.h"
#include "platform/sdk/for_sdk.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {
namespace {

using OpeningHooks::playOrPass;

/// Leads through the scene of role creation: a cut-scene, an introduction, the opening story, then the window.
class UI_CreatPlayerAnimationMgr final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_FirstStory", firstStory_);
        f.field("m_BeforeFirstStory", beforeFirstStory_);
        f.field("m_CreatPlayer", window_);
        f.field("m_Camera", camera_);
    }

private:
    using Self = UI_CreatPlayerAnimationMgr;
    static constexpr int kSecondCutScene = 2;

    void onCreate() override {
        // A part may end long after it began, so the callback is tied to this component's
        // lifetime; the later parts do the same.
        playOrPass(OpeningHooks::playCutScene, whileAlive(this, &Self::Event_CGShowEnd), "CG_OPCG2");
    }

    void Event_CGShowEnd() {
        ForSDK::extendInfoSubmit(SDKTrackEvent::CG, {kSecondCutScene});
        // Camera and music are started only now, so that they come after the cut-scene.
        camera_->setActive(true);
        UISoundMgr::Play(UISoundMgr::PlayType::Music, "BGM_Login", true);
        playOrPass(OpeningHooks::showBeforeFirstStory, whileAlive(this, &Self::Event_BeforeStoryShowEnd),
                   *beforeFirstStory_);
    }

    void Event_BeforeStoryShowEnd() {
        // Skipping goes through the same end handler, so the tracking event is still sent and the
        // window still opens.
        if (GameMgr::inst()->isSkipFirstStory) return Event_FirstStoryShowEnd();
        playOrPass(OpeningHooks::showFirstStory, whileAlive(this, &Self::Event_FirstStoryShowEnd), *firstStory_);
    }

    void Event_FirstStoryShowEnd() {
        ForSDK::extendInfoSubmit(SDKTrackEvent::Pre_Story);
        window_->setActive(true);
        window_->Show();
    }

    Ref<Node> firstStory_;
    Ref<Node> beforeFirstStory_;
    Ref<UI_Createplayer> window_;
    Ref<Node> camera_;
};
LEGIONS_COMPONENT(UI_CreatPlayerAnimationMgr);

/// Lets a piece of the background drift to and fro.
class UI_CreatPlayer_Bg final : public Component {
public:
    void describe(Fields& f) override {
        f.field("targetPos", targetPos_);
        f.field("time", time_);
    }

private:
    void onCreate() override {
        Vec3 target = node().position();
        // Only x gets a new value; y and z keep what they were on creation, so the drift is
        // horizontal.
        target.x = targetPos_;
        // A loop count of -1 repeats without end, and Yoyo runs every second pass backwards, so a
        // full swing takes twice time_.
        tweenPosition(node(), target, time_).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
    }

    float targetPos_ = 0;
    float time_ = 1;
};
LEGIONS_COMPONENT(UI_CreatPlayer_Bg);

}  // namespace
}  // namespace legions
