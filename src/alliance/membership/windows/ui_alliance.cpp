// The hub of the player's alliance: a tab for each of its functions, each page made when first shown and handed the
// red dot of its tab.
#include "alliance/membership/windows/alliance_open_data.h"
#include "alliance/state/alliance_hint.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_tab.h"
#include "base/log.h"
#include "player/functions/func_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Sends the player to his alliance's window and runs the tabs of that window. OnOpen first looks
// up the frame and the hint system, then gives the toggle container the functions above, the tab
// to begin with and the callbacks. InitTabFunc passes a page the hint filed under its tab, and
// EventAfterSwitch fits the frame's help button to the tab now shown. Both callbacks read members
// that OnOpen sets before it hands them over, so that order has to stay.
const std::vector<E_g_function> tabFunctions = {E_g_function::alliance_info, E_g_function::alliance_building,
                                                E_g_function::alliance_activity, E_g_function::alliance_weal};

/// A member opens his alliance, anybody else the list of alliances.
void openAlliance() {
    UIWindowMgr::open(allianceOf(PlayerState::current()) ? "UI_Alliance" : "UI_AllianceList");
}
const FunctionRoute route(E_g_function::alliance, &openAlliance);

class UI_Alliance final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ToggleContainer", ToggleContainer);
        f.method("OnOpen", &UI_Alliance::OnOpen);
    }

private:
    void OnOpen(const UI_AllianceData& data) {
        fullScreenWindow = node().find<UI_FullScreenWindow>();
        allianceHint = HintMgr::Instance()->GetHintSystem<AllianceHint>();
        ToggleContainer->Initialize(
            "UI/Prefabs/AllianceTabs/",
            [self = keep(this)](const UITabToggleContainer::TabInfo& tab) { self->InitTabFunc(tab); }, data.tabType,
            tabFunctions);
        ToggleContainer->BindEventSwitched([self = keep(this)](E_g_function tab) { self->EventAfterSwitch(tab); });
        if (allianceHint) ToggleContainer->SetHintSystems(allianceHint->tabHints());
    }

    void InitTabFunc(const UITabToggleContainer::TabInfo& tab) {
        if (!tab.TabObj) return logError("The alliance's tab {} has no page", enumName(tab.TabType));
        IAllianceTab* content = nullptr;
        // The cast goes sideways from Component to IAllianceTab, which a page such as
        // UI_Alliance_Info has as its second base. The first match ends the loop; without one, the
        // last failed cast leaves `content` null for the test below.
        for (Component* component : tab.TabObj->components())
            if ((content = dynamic_cast<IAllianceTab*>(component))) break;
        if (!content) return logError("The alliance's page {} is no tab", enumName(tab.TabType));
        // Without a hint system an empty map takes its place, so the lookup misses and the page is
        // initialized with null.
        const auto& hints = allianceHint ? allianceHint->tabHints() : decltype(allianceHint->tabHints()){};
        const auto hint = hints.find(tab.TabType);
        content->Initialize(hint == hints.end() ? nullptr : hint->second);
    }

    // The help button belongs to the frame and outlives a switch of tabs. Building and weal
    // therefore turn it off explicitly: coming from the information tab, its help would otherwise
    // stay on show.
    void EventAfterSwitch(E_g_function tab) {
        if (!fullScreenWindow) return;
        switch (tab) {
            case E_g_function::alliance_info:
                return fullScreenWindow->InitHelpButton(true, {.title = "UI_Alliance_moretext_Information_title",
                                                               .content = "UI_Alliance_moretext_Information_context"});
            case E_g_function::alliance_activity:
                return fullScreenWindow->InitHelpButton(true, {.title = "UI_Alliance_moretext_Activity_title",
                                                               .content = "UI_Alliance_moretext_Activity_context"});
            case E_g_function::alliance_building:
            case E_g_function::alliance_weal: return fullScreenWindow->InitHelpButton(false, {});
            default: return;
        }
    }

    std::shared_ptr<AllianceHint> allianceHint;
    Ref<UITabToggleContainer> ToggleContainer;
    Ref<UI_FullScreenWindow> fullScreenWindow;
};
LEGIONS_COMPONENT(UI_Alliance);

}  // namespace
}  // namespace legions
