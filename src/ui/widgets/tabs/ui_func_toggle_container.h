#pragma once

#include <map>

#include "base/containers/ordered_map.h"
#include "ui/widgets/tabs/ui_func_toggle.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {

class HintSystem;

/// A tab bar made from a list of functions. Its two events hide the group's, which go by index and still run.
class UIFuncToggleContainer : public UIToggleContainerOf<UIFuncToggle> {
public:
    /// The function of the tab checked last.
    E_g_function CurrentTab{};
    /// Handed to every tab.
    std::string customTextKeyPrefix;
    /// Subscribe before `Initialize` to hear of the first tab.
    Event<bool, E_g_function> EventChangeCheckState;
    Event<E_g_function> EventSwitched;

    /// A disabled function gets no tab. When the default one is locked, no tab is checked.
    void Initialize(E_g_function defaultType, std::vector<E_g_function> types);
    /// The handler replaces those of `EventSwitched`.
    void Initialize(std::function<void(E_g_function)> afterSwitch, E_g_function defaultType,
                    std::vector<E_g_function> types);
    /// The handler replaces those of `EventChangeCheckState`.
    void Initialize(std::function<void(bool, E_g_function)> changeCheckState, E_g_function defaultType,
                    std::vector<E_g_function> types);
    void BindEventSwitched(std::function<void(E_g_function)> handler) {
        EventSwitched.subscribe(this, std::move(handler));
    }
    void SetDefaultChecked() override;

    /// Null for a function without a tab; the methods below do nothing for one.
    UIFuncToggle* toggleOf(E_g_function function) const;
    void SetToggleActive(E_g_function function, bool active);
    void TC_UnlockCheckFunc(E_g_function function, UIFuncToggle::UnlockCheck check);
    void RefreshAllToggleLockState();

    /// The tab shows the red dot of this hint.
    void TC_ListenHint(E_g_function function, std::shared_ptr<HintSystem> hint);
    void TC_RemoveHint(E_g_function function);
    /// Takes pairs of a function and a hint.
    template <class Hints>
    void SetHintSystems(const Hints& hints) {
        for (const auto& [function, hint] : hints) TC_ListenHint(function, hint);
    }
    void RemoveHintSystems();

    void describe(Fields& f) override;

protected:
    virtual void OnToggle(E_g_function function, bool checked);

private:
    E_g_function defaultType_{};
    /// In display order.
    OrderedMap<E_g_function, Ref<UIFuncToggle>> toggles_;
};

/// Function tabs whose pages are made from templates when first shown, and filled again only when marked dirty.
class UITabToggleContainer final : public UIFuncToggleContainer {
public:
    struct TabInfo {
        E_g_function TabType{};
        bool Dirty = false;
        /// Empty until the tab is first checked.
        Ref<Node> TabObj;
    };

    /// A page's template is the prefix followed by the function's name. `initTabFunc` fills a page.
    void Initialize(std::string tabPathPrefix, std::function<void(const TabInfo&)> initTabFunc,
                    E_g_function defaultTabType, std::vector<E_g_function> tabTypes);
    void SetAllDirty();
    /// Fills the page if it is dirty, and leaves it dirty.
    void RefreshCurTab(E_g_function function);
    void RefreshCurTab() { RefreshCurTab(CurrentTab); }

    void describe(Fields& f) override;

private:
    void OnToggle(E_g_function function, bool checked) override;
    Node& makePage(E_g_function function) const;

    std::map<E_g_function, TabInfo> TabInfos;
    Ref<Node> TabsContainer;
    std::string tabPathPrefix_;
    std::function<void(const TabInfo&)> initTabFunc_;
};

}  // namespace legions
