// "UI_HeroEquipEducate": one piece that a hero wears, and a tab for each way it grows.
#include "core/text/string_util.h"
#include "goods/backpack/backpack_hooks.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/details/worn_pieces.h"
#include "growth/gear/equip_educate_data.h"
#include "growth/gear/ui_hero_equip_educate_base.h"
#include "growth/gear/ui_hero_equip_educate_info.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/hints/hero_hints.h"
#include "heroes/model/hero_state.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Tab = E_g_function;

/// In the order of the tabs.
const std::vector<Tab> tabFunctions{Tab::hero_equip_intensify, Tab::hero_equip_inlay, Tab::hero_equip_cultivate,
                                    Tab::hero_equip_star_up};

// The chosen slot lives in data_.SelectedEquip, while shown_ is the piece last drawn. A switch
// changes only the slot and initialises the window again; OnUpdate then lets worn_ compare the two
// before anything is drawn, and InitTab hands the same slot to each tab's page.
class UI_HeroEquipEducateWindow final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("EquipInfo", EquipInfo);
        f.field("m_Resources", m_Resources);
        f.field("BtnPreviosEquip", BtnPreviosEquip);
        f.field("BtnNextEquip", BtnNextEquip);
        f.field("ToggleContainer", ToggleContainer);
        f.method("OnOpen", &UI_HeroEquipEducateWindow::OnOpen);
        f.method("PreviosEquip", &UI_HeroEquipEducateWindow::PreviosEquip);
        f.method("NextEquip", &UI_HeroEquipEducateWindow::NextEquip);
    }

private:
    void OnOpen(const UI_HeroEquipEducate::Data& data) {
        data_ = data;
        Initialize(data.HeroState);
    }

    void PreviosEquip() { SwitchEquip(-1); }
    void NextEquip() { SwitchEquip(+1); }

    void SwitchEquip(int change) {
        // The new slot must be stored first, since the redraw that Initialize leads to reads it
        // from data_. The hero stays the same.
        data_.SelectedEquip = worn_.step(change);
        Initialize(heroState);
    }

    void CheckSwitchArrow() {
        BtnPreviosEquip->setActive(worn_.hasPrevious());
        BtnNextEquip->setActive(worn_.hasNext());
    }

    void FirstAppear() override {
        UI_HeroDetails_Base::FirstAppear();
        // SelectTab is read only here, so stepping to another piece does not choose the tab again.
        ToggleContainer->Initialize(
            "UI/Prefabs/UI_HeroEquipEducateTabs/", [this](const UITabToggleContainer::TabInfo& tab) { InitTab(tab); },
            data_.SelectTab, tabFunctions);
        ToggleContainer->TC_UnlockCheckFunc(Tab::hero_equip_star_up, [this](Tab) { return CheckStarup(); });
        InitResourceState();
    }

    void Appear() override {
        UI_HeroDetails_Base::Appear();
        // Once worn_ is closing the window there is no piece for the tabs to work on, so they are
        // left alone.
        if (worn_.closing()) return;
        // The slot may have changed since the pages were set up, so all tabs are marked dirty
        // before the current one is refreshed.
        ToggleContainer->SetAllDirty();
        ToggleContainer->RefreshCurTab();
        ToggleContainer->RefreshAllToggleLockState();
    }

    void InitResourceState() {
        m_Resources->Add(E_g_res_type::money, false);
        m_Resources->Add(E_g_res_type::diamond, false);
        m_Resources->Add(E_g_res_type::diamond_real, true);
        m_Resources->Show();
    }

    std::string CheckStarup() const {
        // Read afresh at each check, so the answer follows the chosen slot. An empty string means
        // the tab is open; otherwise the string is the reason to show the player, and an empty
        // slot counts as locked.
        const EquipPtr& equip = heroState->equipStates().at(data_.SelectedEquip);
        if (equip && equip->IsOpenAddStar()) return {};
        return StringUtil::ToLocal("ui_failTips_thisEquipCannotUpStar");
    }

    void InitTab(const UITabToggleContainer::TabInfo& tab) {
        tab.TabObj->get<UI_HeroEquipEducate_Base>().Initialize(heroState, data_.SelectedEquip, Ref<Component>(this));
    }

    void OnUpdate() override {
        // This has to come first: the code below uses the slot's piece without a null test.
        if (CheckEquipChange()) return;
        shown_ = heroState->equipStates().at(data_.SelectedEquip);
        worn_.show(shown_->guid());
        EquipInfo->Initialize(heroState, shown_, true);
        CheckSwitchArrow();
    }

    /// Whether the window was made anew for another piece, or closed because the hero wears nothing.
    bool CheckEquipChange() {
        // After a step from one slot to the next, shown_ is still the old piece, so its type
        // differs from SelectedEquip and this is false until OnUpdate stores the new one. It is
        // also false before the first draw.
        const bool showsChosen = shown_ && shown_->type() == data_.SelectedEquip;
        return worn_.follow(heroState->equipStates(), data_.SelectedEquip, showsChosen, node(),
                            [this] { Initialize(heroState); });
    }

    void OnListenPrompt() override {
        UI_HeroDetails_Base::OnListenPrompt();
        if (!heroHint) return;
        const auto& slot = heroHint->StatTabHint->EquipmentHint->Equips.at(data_.SelectedEquip);
        for (const auto& [function, hint] : slot->EducateHintSystems) {
            // A hint whose function has no tab here is skipped.
            if (ToggleContainer->toggleOf(function)) ToggleContainer->TC_ListenHint(function, hint);
        }
    }

    void OnRemoveListenPrompt() override {
        UI_HeroDetails_Base::OnRemoveListenPrompt();
        ToggleContainer->RemoveHintSystems();
    }

    Ref<UI_HeroEquipEducate_Info> EquipInfo;
    Ref<UI_PlayerState> m_Resources;
    Ref<Node> BtnPreviosEquip, BtnNextEquip;
    Ref<UITabToggleContainer> ToggleContainer;
    WornPieces<E_g_hero_equip_type> worn_;
    EquipPtr shown_;
    UI_HeroEquipEducate::Data data_;
};
const ComponentName windowName("UI_HeroEquipEducate", &componentTypeOf<UI_HeroEquipEducateWindow>);

// Fills the backpack's hook during static initialisation, so callers can open this window by hero,
// slot and starting tab without knowing its class.
const auto educate = BackpackHooks::educateEquip.fill([](const HeroPtr& hero, E_g_hero_equip_type slot, Tab tab) {
    UIWindowMgr::open("UI_HeroEquipEducate", UI_HeroEquipEducate::Data(hero, slot, tab));
});

}  // namespace
}  // namespace legions
