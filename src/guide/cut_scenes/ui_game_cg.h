#pragma once

#include "engine/object/component.h"

namespace legions {

class Animator;

/// Plays the cut-scenes over the whole interface. A cut-scene is a template with an animator, whose first state is as
/// long as the scene. See docs/guide.md.
class UI_GameCG final : public Component {
public:
    enum class Occasion {
        CreateRole,  ///< The interface and the game's sound are left alone.
        SceneEvent,  ///< Its end finishes the town's event.
        Battle,
    };

    /// Empty until the dialog manager has been made.
    static Ref<UI_GameCG> Inst();

    /// Shows the cut-scene, and calls back once when it has ended or been skipped. A missing one ends at once.
    static void play(const std::string& cgName, Occasion occasion, std::function<void(bool skipped)> over = {});

    void describe(Fields& f) override;
    bool isShowAnim() const { return static_cast<bool>(showAnim_); }

    /// Without calling back.
    void Hide();
    /// Holds the animation until the player taps.
    void Pause() { setPaused(true); }
    void OnClickSkipTips() { finish(true); }

private:
    void onCreate() override;
    bool Show(const std::string& cgName, Occasion occasion);
    Routine watch();
    void Resume() { setPaused(false); }
    void setPaused(bool paused);
    void finish(bool skipped);

    Ref<Node> mainContent_;
    Ref<Node> animContainer_;
    Ref<Node> eventResumePne_;
    Ref<Node> showAnim_;
    Occasion occasion_ = Occasion::CreateRole;
    std::function<void(bool)> over_;
};

}  // namespace legions
