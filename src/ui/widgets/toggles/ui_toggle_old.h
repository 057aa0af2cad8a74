#pragma once

#include <functional>
#include <memory>

#include "engine/ui/controls/toggle.h"

namespace legions {

class UIText;
struct UITextStyle;

/// Dresses the engine's `Toggle` on the same node with two panels and two text styles.
class UIToggle_Old final : public Component, public TapHandler {
public:
    Ref<Node> CheckedPne;
    Ref<Node> UnCheckedPne;
    Ref<UIText> Text;
    std::shared_ptr<UITextStyle> CheckedStyle;
    std::shared_ptr<UITextStyle> UncheckedStyle;
    /// For the window to show and hide.
    Ref<Node> Lock;
    Ref<Node> HintIcon;
    /// Raised by a tap while the toggle is not interactable.
    Event<> PointerClickHandle;

    Toggle& ComToggle() const { return node().get<Toggle>(); }
    void Init();
    void CombineEvent(std::function<void(bool)> handler);
    /// Tells the listeners the present state.
    void InvokeEvent();
    /// A change notifies by itself; `triggerEvent` notifies once more.
    void SetOn(bool select, bool triggerEvent);
    void SetImg(bool checked);
    void SetStyle(bool checked);

    void onTap(const PointerEvent& event) override;

    void describe(Fields& f) override;

protected:
    void onStart() override { Init(); }

private:
    void OnToggleValChg(bool checked);

    bool init_ = false;
};

}  // namespace legions
