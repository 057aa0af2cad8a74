#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/dialogue/panels/battle_dlg_mgr_talk.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_events.h"
#include "engine/math/rect.h"
#include "engine/tween/tween.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class AlphaGroup;
class Battle_Embattle_BoxInfo;
class BattleGuideInfo;
class UiRect;

/// Runs the steps of a tutorial battle, one at a time: it lets a touch through to one place only, points there, and
/// waits for the player. While it is shown it takes every touch; presses, releases and drags also reach the formation
/// screen, so that heroes can be dragged under it. See docs/guide.md.
class BattleGuideMgr final : public Component,
                             public IBattleGuide,
                             public PressHandler,
                             public DragHandler,
                             public TapPassage {
public:
    enum class StepType : int32_t {
        ClickOneButton,
        ClickWindow,
        Line,
        TurnLine,
        Line_And_TurnLine,
        ClickAnywhere,
        Drag
    };
    enum class State : int32_t { stopped, waiting, processing };

    struct StepInfo {
        StepType type = StepType::ClickOneButton;
        /// The target of every kind; the second end of a line or the drop box of a drag; the ends of the turning line.
        Ref<Node> tarValue0, tarValue1, tarValue2, tarValue3;
        bool needAnim = false;
        bool needAnimEffect = false;
        std::optional<GuideTipsInfo> tipsInfo;
        /// For a drag: the box it starts from, and the box it must end on.
        std::vector<Ref<Battle_Embattle_BoxInfo>> other;
        /// Runs once the step is done, before the next one is laid out.
        std::function<void()> cb;
    };
    using Steps = std::vector<StepInfo>;

    /// The runner of the battle scene that is loaded; empty without one.
    static Ref<BattleGuideMgr> inst();

    void describe(Fields& f) override;

    /// Runs the steps that the script host's routine of this name lays out.
    void startGuideBattle(const std::string& methodName) override;
    void startGuideBattle(Steps steps);
    void analyzeEvent(int id) override;

    void waitToStart();
    void stop();
    /// Lays out a touch at this centre of the runner's space, without changing the step or its target.
    void start(Vec3 center, float sizeX, float sizeY, bool isNeedAnim, bool needAnimEffect);
    /// Lays out a touch on a control, or anywhere when `isWide`, and keeps the touch and the hand on the control as it
    /// moves: in a list that scrolls, or on a screen made larger or smaller.
    void pointAt(Node& target, bool isWide, bool isNeedAnim, bool needAnimEffect);
    void start_drag(Vec3 center, Vec2 size, Vec3 center2, Vec2 size2);
    void start_line(bool isTurn, bool isLocal, Vec3 center, Vec2 size, Vec3 startPos, Vec3 endPos);
    /// Shows the tip off the places that the step points at.
    void showTips(const GuideTipsInfo& tip);
    /// The cards over the legions of the formation screen, and the bars over those of the battle, which a tip would
    /// hide until the next tap.
    static std::vector<Rect> legionLabels();
    /// The words of the formation screen itself, its counters and its titles, which the player reads to follow a step.
    static std::vector<Rect> screenWords();
    void hideTips();
    void setStepFinished();

    State state() const { return state_; }
    const StepInfo* currentStepInfo() const { return currentStepInfo_ ? &*currentStepInfo_ : nullptr; }
    bool isCurrentFinished() const { return isCurrentFinished_; }
    bool isShown() const { return node().activeSelf(); }
    bool hasPointedAtStart() const override { return hasPointedAtStart_; }
    /// For a tutorial that points at the start button with a hand of its own.
    void notePointedAtStart() { hasPointedAtStart_ = true; }
    UiRect& interactableRect() const { return *interactableRect_; }
    UiRect& interactableRect2() const { return *interactableRect2_; }
    BattleGuideInfo& info() const;
    /// The rectangle of a node of any interface canvas, in the runner's space.
    Rect areaOf(Node& target) const;
    /// The middle of the runner, and its size.
    Rect screenArea() const;

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    /// Through the hole, while the hand points at the target.
    bool passesTap(Vec2 screenPoint, Node& target) override;

private:
    void onCreate() override;
    void onDestroy() override;
    Routine processSteps(Steps steps);
    void layOut(const StepInfo& step);
    void layOutDrag(const StepInfo& step);
    Rect boxArea(const Battle_Embattle_BoxInfo& box) const;
    /// What the current step points at, in the world: the target and the hand, or the two boxes of a drag; nothing for
    /// a step that takes the whole screen.
    std::vector<Rect> pointedPlaces() const;
    void place(UiRect& rect, Vec3 center, Vec2 size);
    void createLine(bool isTurn, Vec3 startPos, Vec3 endPos, bool isLocal);
    void startAnim(bool needAnimEffect);
    void lateUpdate() override;
    void placeOn(const Rect& target, bool isWide);
    void stopAnim();
    void startAnim_drag();
    void stopAnim_drag();
    Routine carveHole();
    bool isDragStep() const { return state_ == State::processing && isDrag_; }
    bool isClickStep() const { return state_ == State::processing && !isDrag_; }
    bool isAnywhereStep() const;
    bool isInside(const UiRect& rect, Vec2 screenPoint) const;
    /// Hands the event to the target's own handlers, and to the formation screen when `handOn` says so.
    template <class Handler>
    void pass(void (Handler::*method)(const PointerEvent&), const PointerEvent& event, bool toTarget, bool handOn);

    Ref<BattleGuideInfo> info_;
    Ref<UiRect> interactableRect_;
    Ref<UiRect> interactableRect2_;
    Ref<Node> anim_;
    Ref<Node> animEffect_;
    Ref<AlphaGroup> anim_circle_;
    Ref<Node> dragAnim_;
    Ref<Node> DragHand_;
    Ref<Node> DragShow_;
    Ref<BattleDlgMgr_Talk> Tips_;

    State state_ = State::stopped;
    Vec3 screenCenter_{0};
    Vec2 size_{0};
    Vec3 screenCenter2_{0};
    bool isDrag_ = false;
    /// The control that the touch is kept on, and where it was.
    Ref<Node> followed_;
    bool followsWide_ = false;
    Rect followedArea_;
    std::vector<Ref<Node>> Objs_;
    /// Lines float half a unit above the ground.
    const Vec3 off_y{0, 0.5f, 0};
    Sequence sequence_;
    Vec2 _downPos{0};
    bool _isDownTarget = false;
    bool beginDragSourceRect_ = false;
    Vec2 beginDragPos_{0};
    std::optional<StepInfo> currentStepInfo_;
    bool isCurrentFinished_ = false;
    Ref<Node> targetBtn_;
    bool hasPointedAtStart_ = false;
    RoutineHandle process_;
};

}  // namespace legions
