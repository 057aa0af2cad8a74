#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace legions {
namespace {

/// Bobs its node up and down; hidden and shown again, it goes on from where it was.
class UIPromptArraw final : public Component {
    static constexpr Vec2 rise{0, 17};

    void onCreate() override {
        bobbing_ = tweenAnchoredPosition(UiRect::of(*this), rise, 1)
                       .relative()
                       .loops(-1, LoopType::Yoyo)
                       .ownedBy(*this)
                       .pause();
    }
    void onEnable() override { bobbing_.play(); }
    void onDisable() override { bobbing_.pause(); }

    Tween bobbing_;
};
LEGIONS_COMPONENT(UIPromptArraw);

}  // namespace
}  // namespace legions
