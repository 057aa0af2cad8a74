#pragma once

#include "engine/input/hit_test.h"
#include "engine/input/pointer_events.h"
#include "engine/math/rect.h"
#include "engine/tween/tween.h"
#include "guide/forced/step_info.h"

namespace legions {

class AlphaGroup;
class UIForceGuide;

/// Covers the screen during a forced guide, and lets through only what the current step asks for. Areas are in the
/// space of its own node.
class UIForceGuide_LockScreen final : public Component, public PressHandler, public DragHandler, public TapPassage {
public:
    enum class State : int32_t { stopped, waiting, processing };

    void describe(Fields& f) override;
    State state() const { return state_; }
    /// What completes the step that is shown.
    forceGuide::OperateType operateType() const { return type_; }

    Rect areaOf(Node& target) const;
    /// Whether the node is active and has its middle on the screen.
    bool canPointAt(const Ref<Node>& target) const;
    /// Whether a window or a box of another layer lies in front of the target's middle, as a gift box over the town.
    bool isCovered(Node& target) const;

    /// Swallows all input, and shows nothing.
    void waitToStart();
    /// Takes no input and shows nothing, while what covers the target is still open and answers its own taps.
    void standAside();
    void start(const Rect& focus, const forceGuide::StepInfo& step);
    void start_drag(const Rect& focus, const Rect& drop, const forceGuide::StepInfo& step);
    /// Keeps up with a target that slides or scrolls.
    void moveFocus(const Rect& focus);
    void stop();

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    /// Through the hole, while the hand points at the target.
    bool passesTap(Vec2 screenPoint, Node& target) override;

private:
    void begin(const Rect& focus, const forceGuide::StepInfo& step);
    bool isProcessing(forceGuide::OperateType type) const { return state_ == State::processing && type_ == type; }
    void showTips(const forceGuide::TipsInfo& tip);
    void startAnim();
    void startAnim_drag(Vec2 from, Vec2 to);
    void hideDecorations();

    Ref<UIForceGuide> mgr_;
    Ref<UiRect> interactableRect_;
    Ref<UiRect> interactableRect2_;
    Ref<Node> anim_;
    Ref<AlphaGroup> anim_circle_;
    Ref<Node> dragAnim_;
    Ref<Node> DragHand_;
    Ref<BattleDlgMgr_Talk> Tips_;
    Ref<Node> HandIcon_;

    State state_ = State::stopped;
    forceGuide::OperateType type_ = forceGuide::OperateType::ClickFocus;
    bool shieldDownUp_ = false;
    bool isDownTarget_ = false;
    bool beginDragSourceRect_ = false;
    Vec2 beginDragPos_{0, 0};
    Sequence sequence_;
};

}  // namespace legions
