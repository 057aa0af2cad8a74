#include "ui/widgets/toggles/ui_toggle_container.h"

#include "tables/texts/localization.h"

namespace legions {

void UIToggleContainer::showTabs(const std::vector<Tab>& tabs, int checked) {
    ResetAll();
    int index = 0;
    for (const Tab& tab : tabs) {
        UIToggle& toggle = CreateOne(index++);
        toggle.SetText(Localization::findLocText(tab.key));
        toggle.SetEventChecked(tab.onShow, true);
        if (!tab.page) continue;
        tab.page->setActive(false);
        // Held by the group, so that the next filling's `CreateOne` takes it away with the group's own handler: a
        // refilled bar may put another page behind this tab.
        toggle.EventCheckedStateChanged.subscribe(this, [page = tab.page](bool shown) { page->setActive(shown); });
    }
    if (!tabs.empty()) SetChecked(checked, true);
}

UIFoldToggle& UIFoldToggle::GetNextLevelOne(int index) {
    return NextLevelToggleContainer->CreateOne(index).node().get<UIFoldToggle>();
}

void UIFoldToggle::ForceChangeCheckState(bool v, bool triggerEvent) {
    UIToggle::ForceChangeCheckState(v, triggerEvent);
    if (!NextLevelToggleContainer) return;
    NextLevelToggleContainer->node().setActive(v);
    if (v) NextLevelToggleContainer->SetDefaultChecked();
}

void UIFoldToggle::describe(Fields& f) {
    UIToggle::describe(f);
    f.optional("NextLevelToggleContainer", NextLevelToggleContainer);
}

LEGIONS_COMPONENT(UIToggleContainer);
LEGIONS_COMPONENT(UIFoldToggle);

}  // namespace legions
