#pragma once

#include "base/log.h"
#include "ui/widgets/lists/ui_list_container.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {

/// Toggles copied from one template, of which one is checked. Fill it with `CreateOne` 0, 1, 2 and so on, and then
/// call `SetChecked` or `SetDefaultChecked`.
template <class T>
class UIToggleContainerOf : public UIListContainerOf<T> {
public:
    Ref<T> CurrentCheckedToggle;
    /// The new state and the toggle's index.
    Event<bool, int> EventChangeCheckState;
    Event<int> EventSwitched;

    /// The toggle comes unchecked, and without the state handlers of an earlier fill.
    T& CreateOne(int index) override {
        T& toggle = UIListContainerOf<T>::CreateOne(index);
        toggle.TryChangeCheckState(false, false);
        toggle.SetBelongContainer(true);
        toggle.EventCheckedStateChanged.replace(this, [this, &toggle, index](bool checked) {
            if (checked) SwitchNewToggle(toggle, index);
            EventChangeCheckState.raise(checked, index);
        });
        return toggle;
    }

    /// Without events the other toggles keep their state.
    virtual void SetChecked(int index, bool triggerEvent) {
        if (T* toggle = this->GetOne(index)) {
            toggle->TryChangeCheckState(true, triggerEvent);
        } else {
            logWarning("no index {}", index);
            SetDefaultChecked();
        }
    }

    virtual void SetDefaultChecked() {
        if (T* first = this->GetOne(0)) first->TryChangeCheckState(true, true);
    }

    void SwitchNewToggle(T& toggle, int index) {
        for (T* other : this->items()) {
            if (other != &toggle) other->ForceChangeCheckState(false, true);
        }
        CurrentCheckedToggle = &toggle;
        EventSwitched.raise(index);
    }
};

class UIToggleContainer final : public UIToggleContainerOf<UIToggle> {
public:
    struct Tab {
        /// The key of its caption.
        std::string key;
        /// Shown while the tab is checked; may be empty.
        Ref<Node> page;
        /// Runs each time the tab becomes checked, once its page is shown; may be empty.
        std::function<void()> onShow;
    };

    /// Refills the group as the tab bar of these pages, and checks one.
    void showTabs(const std::vector<Tab>& tabs, int checked = 0);
};

/// A toggle that unfolds a group of its own while it is checked.
class UIFoldToggle final : public UIToggle {
public:
    Ref<UIToggleContainer> NextLevelToggleContainer;

    UIFoldToggle& GetNextLevelOne(int index);
    void ForceChangeCheckState(bool v, bool triggerEvent) override;

    void describe(Fields& f) override;
};

}  // namespace legions
