#pragma once

#include "engine/ui/canvas/image.h"

namespace legions {

/// A guide's mark, the block `<GuideMark>`: a bobbing arrow and a pulsing highlight, neither of which takes taps.
class UIGuideAnim final : public Component {
public:
    void describe(Fields& f) override;

    /// Moves the arrow to that edge, and starts the loops again from there.
    void SetArreDirec(UiRect::Edge edge);

private:
    void onCreate() override;
    void onEnable() override { TweenAnim(); }
    void onDisable() override { KillAnim(); }
    void TweenAnim();
    void KillAnim();
    void SetDirec(UiRect::Edge edge);

    Ref<Image> Arrow_;
    Ref<Image> HightLight_;
    /// How far the arrow bobs from its rest.
    Vec2 Pos_{0, 30};
    float AnchorPos_ = 55;
    bool MaskableArrow_ = true;
    bool MaskableHightLight_ = true;
    Vec2 defaultPos_{0, 0};
    Color defaultColor_{1, 1, 1, 1};
};

}  // namespace legions
