#pragma once

#include <functional>
#include <optional>

#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {

class UIText;

/// A tab, filter or option switch with a checked and an unchecked look.
class UIToggle : public UIClickable {
public:
    /// Raised after `EventCheckedStateChanged` when it becomes checked.
    Event<> EventChecked;
    Event<bool> EventCheckedStateChanged;
    /// When false it still clicks, but only `ForceChangeCheckState` changes it.
    bool interactable = true;
    Ref<Node> UnCheckedPanel;
    Ref<Node> CheckedPanel;
    Ref<UIText> Text;

    bool Checked() const { return isChecked_.value_or(false); }
    void setChecked(bool checked) { TryChangeCheckState(checked, true); }
    void TryChangeCheckState(bool v, bool triggerEvent);
    /// The first call always counts as a change.
    virtual void ForceChangeCheckState(bool v, bool triggerEvent);

    /// With `cover` the handler replaces all others, a group's too. It lives as long as the toggle.
    void SetEventChecked(std::function<void()> handler, bool cover = true);
    void SetEventCheckedStateChanged(std::function<void(bool)> handler, bool cover = false);
    /// A toggle of a group is only checked by a tap, never unchecked.
    void SetBelongContainer(bool belong) { belongContainer_ = belong; }

    /// The label's template says whether it translates the text; those of the theme's tab bars do not.
    void SetText(const std::string& text);
    void SetTextColor(Color color);
    /// Only for a label with a gradient.
    void SetTextColorful(Color start, Color end);

    void onTap(const PointerEvent& event) override;

    void describe(Fields& f) override;

private:
    std::optional<bool> isChecked_;
    bool belongContainer_ = false;
};

class UIToggleWithIcon final : public UIToggle {
public:
    Ref<Image> Icon;

    void SetIcon(std::shared_ptr<Sprite> sprite);

    void describe(Fields& f) override;
};

}  // namespace legions
