#pragma once

#include "base/events/hook.h"
#include "engine/input/pointer_events.h"
#include "guide/forced/step_info.h"

namespace legions {

class UIForceGuide_LockScreen;

/// Leads the player through a list of steps while the rest of the screen is locked. See docs/guide.md.
class UIForceGuide final : public Component {
public:
    /// A guide whose target stays away for so long ends. Time behind the loading or waiting screen does not count.
    static constexpr float kGiveUpSeconds = 8;

    /// Empty until the main interface has been loaded.
    static Ref<UIForceGuide> inst();

    void describe(Fields& f) override;

    /// Replaces the guide that is running. However the new one ends, it reports the town's event finished.
    void start(const std::string& methodName);
    /// Leaves the town's event as it is.
    void stop();
    bool isProcessing() const { return isProcessing_; }
    /// The name of the guide that runs, or of the last one.
    const std::string& name() const { return name_; }
    /// The step that runs, counted from 1, and what it points at (empty for a plain tip): for reports of a guide that
    /// went astray.
    int stepNumber() const { return stepNumber_; }
    const std::string& stepTarget() const { return stepTarget_; }
    const UIForceGuide_LockScreen& lockScreen() const { return *lockScreen_; }
    /// Whether one of the running guide's steps points at the target.
    bool leadsTo(const std::string& target) const;
    void setStepFinished();
    /// Whether the current step's target is the node or holds it.
    bool isPointingAt(Node& node) const { return targetBtn_ && node.isWithin(*targetBtn_); }

    // What the lock screen lets through to the target, or to the nearest node above it that takes such events.
    template <class Handler>
    void forward(void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
        if (Node* handler = findHandler<Handler>(targetBtn_ ? &*targetBtn_ : nullptr)) deliver(*handler, method, event);
    }
    void forwardClick(const PointerEvent& event);
    void forwardDragEnd(const PointerEvent& event, bool reachTarget);

private:
    void onCreate() override;
    Routine processSteps(forceGuide::Steps steps);
    Routine processStep(forceGuide::StepInfo step);
    Routine search(forceGuide::StepInfo step);
    void present(const forceGuide::StepInfo& step);
    void unlock();

    Ref<UIForceGuide_LockScreen> lockScreen_;
    bool isProcessing_ = false;
    bool isCurrentFinished_ = false;
    std::string name_;
    forceGuide::Steps steps_;
    int stepNumber_ = 0;
    std::string stepTarget_;
    RoutineHandle currentProcess_;
    Ref<Node> targetBtn_;
};

}  // namespace legions
