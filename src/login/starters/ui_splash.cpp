/*
 * Plays the splash pictures while the platform SDK starts, then opens the login scene. The two
 * sides meet in splashFinished_: the sequence sets it through OnSplashFinish, and the coroutine
 * started in onCreate waits for it. OBB_OnForceground is a second way onward, which chooses the
 * scene by whether the expansion file exists.
 */
#include "base/log.h"
#include "base/system/files.h"
#include "core/config/client_settings.h"
#include "core/game_mgr.h"
#include "engine/runtime/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "platform/sdk/for_sdk.h"
#include "resources/updates/expansion_platform.h"

namespace legions {
namespace {

/// The first scene of most editions: the publisher's pictures, one after another, then the login.
class UI_Splash final : public Component {
public:
    void describe(Fields& f) override {
        // Reporter and container may both be absent, so each is tested before use.
        f.optional("Reporter", reporter_);
        f.optional("QORSplashContainer", splashContainer_);
        f.field("time_show", timeShow_);
        f.field("time_remain", timeRemain_);
        f.field("time_fade", timeFade_);
        f.method("OnSplashFinish", &UI_Splash::OnSplashFinish);
        f.method("OBB_OnForceground", &UI_Splash::OBB_OnForceground);
    }

private:
    void onCreate() override {
        if (reporter_) reporter_->setActive(isDebugBuild());
        GameMgr::setMainThreadId();
        logInfo("content: {}, data: {}", packedContentFolder().string(),
                ClientSettings::current().dataFolderInUse().string());
        start(TryEnterGameC());
    }

    void onStart() override {
        // Without pictures the splash counts as finished at once, and the waiting coroutine goes
        // on.
        if (!splashContainer_) return OnSplashFinish();
        const Sequence sequence(*this);
        for (Node* picture : splashContainer_->children()) {
            // This runs now for every picture, while the callbacks below wait for their turn. A
            // picture is thus already transparent when it becomes active and does not flash up.
            AlphaGroup::of(*picture).setAlpha(0);
            sequence.appendCallback([picture] { picture->setActive(true); });
            // At one second for each phase a picture takes three seconds, so two pictures take
            // six.
            sequence.append(fade(*picture, 0, 1, timeShow_))
                .appendInterval(timeRemain_)
                .append(fade(*picture, 1, 0, timeFade_));
        }
        // Appended last, so it runs after the final fade; an empty container leaves it as the only
        // step.
        sequence.appendCallback([this] { OnSplashFinish(); });
    }

    static Tween fade(Node& picture, float from, float to, float seconds) {
        return tweenValue(picture, from, to, seconds,
                          [&picture](float alpha) { AlphaGroup::of(picture).setAlpha(alpha); });
    }

    Routine TryEnterGameC() {
        ForSDK::start();
        co_await until([this] { return splashFinished_; });
        Scenes::load("login");
    }

    // It is also registered by name in describe; a second call changes nothing.
    void OnSplashFinish() { splashFinished_ = true; }

    /// The store has fetched the expansion file and brought the game back.
    void OBB_OnForceground() {
        logWarning("OBB_OnForceground");
        // A call during the pictures is dropped, not remembered for later.
        if (!splashFinished_) return logWarning("sequence return");
        logWarning("TryEnterGame");
        // The desktop has no store to fetch it; our own checker does.
        const bool present = exists(ExpansionPlatform::current().GetOBBFilePath());
        if (present) logWarning("FinishOBBDownload");
        Scenes::load(present ? "login" : "expansion_check");
    }

    Ref<Node> reporter_;
    Ref<Node> splashContainer_;
    float timeShow_ = 1;
    float timeRemain_ = 1;
    float timeFade_ = 1;
    bool splashFinished_ = false;
};
LEGIONS_COMPONENT(UI_Splash);

}  // namespace
}  // namespace legions
