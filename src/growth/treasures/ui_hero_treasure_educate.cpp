// "UI_HeroTreasureEducate": one treasure that a hero wears, fed other treasures for levels or copies for stages.
#include "goods/backpack/backpack_hooks.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/details/worn_pieces.h"
#include "growth/gear/ui_hero_equip_educate_info.h"
#include "growth/treasures/treasure_educate_data.h"
#include "growth/treasures/ui_hero_treasure_educate_base_tab.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/hints/hero_hints.h"
#include "heroes/model/hero_state.h"
#include "player/widgets/ui_player_state.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Tab = E_g_function;
using Slot = E_g_hero_magic_weapon_slot;

// The pages offered by the toggle container. `SelectTab` in the open record names which of them is
// shown first.
const std::vector<Tab> tabFunctions{Tab::hero_treasure_promote, Tab::hero_treasure_break};

// The window keeps the chosen slot in `data_` and the treasure drawn in `treasureState`. The two
// differ for a while after a step or a change of gear, and `OnUpdate` brings them together again.
class UI_HeroTreasureEducateWindow final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("EquipInfo", EquipInfo);
        f.field("m_Resources", m_Resources);
        f.field("BtnPreviosEquip", BtnPreviosEquip);
        f.field("BtnNextEquip", BtnNextEquip);
        f.field("ToggleContainer", ToggleContainer);
        f.method("OnOpen", &UI_HeroTreasureEducateWindow::OnOpen);
        f.method("PreviosEquip", &UI_HeroTreasureEducateWindow::PreviosEquip);
        f.method("NextEquip", &UI_HeroTreasureEducateWindow::NextEquip);
    }

private:
    void OnOpen(const UI_HeroTreasureEducate::Data& data) {
        // The record is copied before `Initialize`, because drawing reads the slot and the tab
        // from `data_`.
        data_ = data;
        Initialize(data.HeroState);
    }

    void PreviosEquip() { step(-1); }
    void NextEquip() { step(+1); }

    void step(int change) {
        // Only the slot changes here. Initializing again with the same hero makes the window draw
        // the treasure in the new slot.
        data_.SelectEquip = worn_.step(change);
        Initialize(heroState);
    }

    void FirstAppear() override {
        UI_HeroDetails_Base::FirstAppear();
        ToggleContainer->Initialize(
            "UI/Prefabs/UI_HeroTreasureEducateTabs/",
            [this](const UITabToggleContainer::TabInfo& tab) {
                // The callback reads `heroState` and `data_` when it runs, not when it is made, so
                // a page initialized after a step gets the slot chosen by then.
                tab.TabObj->get<UI_HeroTreasureEducate_BaseTab>().Initialize(heroState, data_.SelectEquip);
            },
            data_.SelectTab, tabFunctions);
        // Keeps the record in line with the page the player has switched to.
        ToggleContainer->BindEventSwitched([this](Tab tab) { data_.SelectTab = tab; });
        m_Resources->Add(E_g_res_type::money, false);
        m_Resources->Show();
    }

    void Appear() override {
        UI_HeroDetails_Base::Appear();
        // When the window is closing because the hero wears no treasure, the pages must not be
        // refreshed: they look up their slot with `at`, which needs an entry there.
        if (worn_.closing()) return;
        // Pages hold on to the hero and slot they were last given, so they are marked dirty before
        // the current one is refreshed.
        ToggleContainer->SetAllDirty();
        ToggleContainer->RefreshCurTab();
        ToggleContainer->RefreshAllToggleLockState();
    }

    void OnUpdate() override {
        // When this is true, the window has been initialized again or is closing, so the rest of
        // this update would work on an outdated choice.
        if (CheckTreasureChange()) return;
        treasureState = heroState->weaponStates().at(data_.SelectEquip);
        worn_.show(treasureState->guid());
        EquipInfo->Initialize(heroState, treasureState);
        BtnPreviosEquip->setActive(worn_.hasPrevious());
        BtnNextEquip->setActive(worn_.hasNext());
    }

    /// Whether the window was made anew for another treasure, or closed because the hero wears none.
    bool CheckTreasureChange() {
        // False before the first draw, when `treasureState` is null, and also once the drawn
        // treasure no longer reports the chosen slot, for instance after a step to another one.
        const bool showsChosen = treasureState && treasureState->Slot() == data_.SelectEquip;
        return worn_.follow(heroState->weaponStates(), data_.SelectEquip, showsChosen, node(),
                            [this] { Initialize(heroState); });
    }

    void OnListenPrompt() override {
        UI_HeroDetails_Base::OnListenPrompt();
        // The hint may be missing, and then no prompts are attached.
        if (!heroHint) return;
        const auto& slot = heroHint->StatTabHint->EquipmentHint->Treasures.at(data_.SelectEquip);
        for (const auto& [function, hint] : slot->EducateHintSystems) {
            // Hints are attached only for functions that have a toggle in this window.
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
    WornPieces<Slot> worn_;
    TreasurePtr treasureState;
    UI_HeroTreasureEducate::Data data_;
};
// `UI_HeroTreasureEducate` already names the namespace of the open record, so the class has
// another name and the window's name is tied to it here.
const ComponentName windowName("UI_HeroTreasureEducate", &componentTypeOf<UI_HeroTreasureEducateWindow>);

// Fills the hook, so callers can open this window without knowing its class.
const auto educate = BackpackHooks::educateTreasure.fill([](const HeroPtr& hero, Slot slot, Tab tab) {
    UIWindowMgr::open("UI_HeroTreasureEducate", UI_HeroTreasureEducate::Data(hero, slot, tab));
});

}  // namespace
}  // namespace legions
