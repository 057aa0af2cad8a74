// Two ways of drawing the eye to an element, again and again.
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {
namespace {

/// Replays a state of the node's animator, with a rest in between.
class UIYoyoAnimationShow final : public Component {
public:
    void describe(Fields& f) override {
        f.needs<Animator>();
        f.required("animationName", animationName_);
        f.field("IntervalTime", intervalTime_);
    }

private:
    void onEnable() override { replays_ = start(replay()); }
    void onDisable() override { replays_.stop(); }

    // Loops until onDisable stops it. The animator is enabled only while the state plays; the
    // extra 0.1 seconds lets the state finish before it is switched off.
    Routine replay() {
        auto& animator = node().get<Animator>();
        animator.setEnabled(false);
        co_await nextFrame();
        while (true) {
            animator.setEnabled(true);
            animator.play(animationName_);
            co_await seconds(animator.length() + 0.1);
            animator.setEnabled(false);
            co_await seconds(intervalTime_);
        }
    }

    RoutineHandle replays_;
    std::string animationName_;
    float intervalTime_ = 3;
};
LEGIONS_COMPONENT(UIYoyoAnimationShow);

/// Bobs up and down.
class UIYoyoArrow final : public Component {
    // The tween is built once and restarted on later enables. Its top position is therefore read
    // only the first time; reading it again in mid-bob would let the arrow sink a little with each
    // enable.
    void onEnable() override {
        if (tweener_.restart()) return;
        UiRect& rect = UiRect::of(*this);
        const float top = rect.anchoredPosition().y;
        tweener_ =
            tweenValue(*this, top, top - 10, 0.5f, [&rect](float y) { rect.setAnchoredPosition(AxisY, std::round(y)); })
                .ease(Ease::Linear)
                .loops(-1, LoopType::Yoyo);
    }

    // Paused and not dropped, so that onEnable has a tween to restart. It swings between top and
    // 10 below, half a second each way.
    void onDisable() override { tweener_.pause(); }

    Tween tweener_;
};
LEGIONS_COMPONENT(UIYoyoArrow);

}  // namespace
}  // namespace legions
