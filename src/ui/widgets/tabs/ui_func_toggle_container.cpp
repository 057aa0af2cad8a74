/*
 * Builds a row of tabs from a list of functions, reusing pooled toggles, and checks the default
 * one. Every change of a toggle's state arrives in OnToggle, which records the current tab and
 * raises the events. UITabToggleContainer overrides that step to give each tab a page, loaded when
 * the tab is first checked and filled again only when it is dirty. Handlers have to be in place
 * before the common Initialize, since it already checks a tab.
 */
#include "ui/widgets/tabs/ui_func_toggle_container.h"

#include "base/failure.h"
#include "engine/templates/template.h"
#include "resources/asset_bundle_mgr.h"
#include "ui/player_hooks.h"
#include "ui/util/ui_tools.h"

namespace legions {

void UIFuncToggleContainer::Initialize(E_g_function defaultType, std::vector<E_g_function> types) {
    defaultType_ = defaultType;
    toggles_.clear();
    ResetAll();
    // Disabled functions get no tab at all, whereas locked ones keep theirs.
    std::erase_if(types, [](E_g_function function) { return playerHooks::isFunctionDisabled(function); });
    for (const E_g_function function : types) {
        if (toggles_.contains(function)) fail("{} has two tabs for {}", node().path(), enumName(function));
        // The size of the map is the next free index, so after ResetAll the pooled toggles are
        // taken in order and surplus ones stay hidden.
        UIFuncToggle& toggle = CreateOne(static_cast<int>(toggles_.size()));
        // Has to come before the toggle's Initialize, which builds the caption from it.
        toggle.customTextKeyPrefix = customTextKeyPrefix;
        toggle.EventCheckedStateChanged.subscribe(this,
                                                  [this, function](bool checked) { OnToggle(function, checked); });
        toggle.Initialize(function);
        toggles_.emplace(function, toggle);
    }
    SetDefaultChecked();
}

void UIFuncToggleContainer::Initialize(std::function<void(E_g_function)> afterSwitch, E_g_function defaultType,
                                       std::vector<E_g_function> types) {
    EventSwitched.replace(this, std::move(afterSwitch));
    Initialize(defaultType, std::move(types));
}

void UIFuncToggleContainer::Initialize(std::function<void(bool, E_g_function)> changeCheckState,
                                       E_g_function defaultType, std::vector<E_g_function> types) {
    EventChangeCheckState.replace(this, std::move(changeCheckState));
    Initialize(defaultType, std::move(types));
}

void UIFuncToggleContainer::SetDefaultChecked() {
    if (toggles_.empty()) return;
    // The default may have been dropped as disabled or never listed; the front tab then takes its
    // place.
    UIFuncToggle* wanted = toggleOf(defaultType_);
    (wanted ? *wanted : *toggles_.front().second).TryChangeCheckState(true, true);
}

UIFuncToggle* UIFuncToggleContainer::toggleOf(E_g_function function) const {
    const auto found = toggles_.find(function);
    return found != toggles_.end() ? found->second.get() : nullptr;
}

void UIFuncToggleContainer::SetToggleActive(E_g_function function, bool active) {
    if (UIFuncToggle* toggle = toggleOf(function)) toggle->setActive(active);
}

// Call it after Initialize, as it does nothing for a function without a tab. The lock is worked
// out again at once because the toggle was set up without this check.
void UIFuncToggleContainer::TC_UnlockCheckFunc(E_g_function function, UIFuncToggle::UnlockCheck check) {
    UIFuncToggle* toggle = toggleOf(function);
    if (!toggle) return;
    toggle->UnlockCheckFunc = std::move(check);
    toggle->RefreshLockState();
}

void UIFuncToggleContainer::RefreshAllToggleLockState() {
    for (const auto& [function, toggle] : toggles_) toggle->RefreshLockState();
}

void UIFuncToggleContainer::TC_ListenHint(E_g_function function, std::shared_ptr<HintSystem> hint) {
    if (UIFuncToggle* toggle = toggleOf(function)) UIUtil::HS_ListenHint(toggle->node(), std::move(hint));
}

void UIFuncToggleContainer::TC_RemoveHint(E_g_function function) {
    if (UIFuncToggle* toggle = toggleOf(function)) UIUtil::HS_RemoveHint(toggle->node());
}

void UIFuncToggleContainer::RemoveHintSystems() {
    for (const auto& [function, toggle] : toggles_) TC_RemoveHint(function);
}

void UIFuncToggleContainer::OnToggle(E_g_function function, bool checked) {
    if (checked) {
        // Set before the event, so that a handler which reads CurrentTab finds the new tab.
        // Unchecking leaves it as it is and raises only the second event.
        CurrentTab = function;
        EventSwitched.raise(function);
    }
    EventChangeCheckState.raise(checked, function);
}

void UIFuncToggleContainer::describe(Fields& f) {
    UIToggleContainerOf::describe(f);
    f.field("customTextKeyPrefix", customTextKeyPrefix);
}

void UITabToggleContainer::Initialize(std::string tabPathPrefix, std::function<void(const TabInfo&)> initTabFunc,
                                      E_g_function defaultTabType, std::vector<E_g_function> tabTypes) {
    // Stored first, because the default tab is checked inside the base Initialize and its page
    // needs both.
    tabPathPrefix_ = std::move(tabPathPrefix);
    initTabFunc_ = std::move(initTabFunc);
    // Nothing would hide a forgotten page later.
    for (const auto& [function, tab] : std::exchange(TabInfos, {})) {
        if (tab.TabObj) tab.TabObj->setActive(false);
    }
    UIFuncToggleContainer::Initialize(defaultTabType, std::move(tabTypes));
}

void UITabToggleContainer::SetAllDirty() {
    for (auto& [function, tab] : TabInfos) tab.Dirty = true;
}

void UITabToggleContainer::RefreshCurTab(E_g_function function) {
    const auto found = TabInfos.find(function);
    // A tab without a page is passed over, since its first check creates and fills one.
    if (found != TabInfos.end() && found->second.Dirty && found->second.TabObj) initTabFunc_(found->second);
}

Node& UITabToggleContainer::makePage(E_g_function function) const {
    const std::string path = tabPathPrefix_ + enumName(function);
    const auto page = AssetBundleMgr::Load<Template>(path);
    if (!page) fail("there is no tab page {}", path);
    // The page becomes a child of TabsContainer.
    return page->instantiate(&*TabsContainer);
}

void UITabToggleContainer::OnToggle(E_g_function function, bool checked) {
    TabInfo& tab = TabInfos.try_emplace(function, TabInfo{function}).first->second;
    // A new page starts dirty, so the code below fills it in the same call. Unchecking a tab that
    // was never opened loads nothing.
    if (checked && !tab.TabObj) tab = {function, true, makePage(function)};
    // The callback may change TabInfos, for instance by initializing the container again, which
    // would leave `tab` dangling. So it gets a copy, and the page is held here for the steps after
    // it.
    const Ref<Node> page = tab.TabObj;
    // The mark is cleared before the call, so a SetAllDirty from within the callback still counts
    // at the next check.
    if (checked && std::exchange(tab.Dirty, false)) initTabFunc_(TabInfo(tab));
    if (page) page->setActive(checked);
    // Comes last, so that listeners find the page already filled and shown, or hidden when its tab
    // is unchecked.
    UIFuncToggleContainer::OnToggle(function, checked);
}

void UITabToggleContainer::describe(Fields& f) {
    UIFuncToggleContainer::describe(f);
    f.field("TabsContainer", TabsContainer);
}

LEGIONS_COMPONENT(UIFuncToggleContainer);
LEGIONS_COMPONENT(UITabToggleContainer);

}  // namespace legions
