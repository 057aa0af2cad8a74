#pragma once

#include "engine/object/component.h"

namespace legions {

class UIText;

/// Takes every tap from the moment it is shown; its shade and its text may follow after a delay.
class UIDlgMgr_Waiting final : public Component {
public:
    void describe(Fields& f) override;

    /// Does nothing while it is up.
    void ShowWaiting(bool isDelay, float delayTime);
    void HideWaiting();
    bool waiting() const { return showing_ != 0; }
    /// A number that no other showing of any overlay has; 0 while it is down.
    int showing() const { return showing_; }

private:
    Routine animate(float delay);

    Ref<Node> shade_;
    Ref<Node> waitPanel_;
    Ref<UIText> waitText_;
    int showing_ = 0;
};

}  // namespace legions
