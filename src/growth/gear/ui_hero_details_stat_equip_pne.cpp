// What a hero wears, beside its properties on the stat tab of "UI_HeroDetails".
#include <map>

#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/details/windows_built.h"
#include "growth/gear/equip_educate_data.h"
#include "growth/gear/equip_mastery_data.h"
#include "growth/gear/ui_hero_equip_cell.h"
#include "growth/gear/wear_equipment_util.h"
#include "growth/growth_targets.h"
#include "growth/treasures/treasure_educate_data.h"
#include "heroes/feedback/growth_step.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/hints/hero_hints.h"
#include "player/widgets/ui_power_show.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Holds one cell per equipment slot and per treasure slot. The cells are made once in FirstAppear
// and kept in two maps by slot; OnUpdate redraws them from heroState, and the prompt methods
// attach and detach their hints through the same maps. Wearing, removing and levelling go out as
// requests through HeroWearing, and the other taps open windows.
class UI_HeroDetails_Stat_EquipPne final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("HeroEquipCell", HeroEquipCell);
        f.field("EquipContainer", EquipContainer);
        f.field("TreasureContainer", TreasureContainer);
        f.field("ButtonEquipMastery", ButtonEquipMastery);
        f.field("BtnAutoWear", BtnAutoWear);
        f.field("BtnAutoLevelup", BtnAutoLevelup);
        f.field("BtnAutoUnWear", BtnAutoUnWear);
        f.field("MasteryBriefs", MasteryBriefs);
        f.method("OnClickGhostWear", &UI_HeroDetails_Stat_EquipPne::OnClickGhostWear);
        f.method("OnClickGhostDownWear", &UI_HeroDetails_Stat_EquipPne::OnClickGhostDownWear);
        f.method("OnClickGhostLevelup", &UI_HeroDetails_Stat_EquipPne::OnClickGhostLevelup);
        f.method("OnButtonOpenEquipMastery", &UI_HeroDetails_Stat_EquipPne::OnButtonOpenEquipMastery);
    }

    void Initialize(HeroPtr hero) override {
        // Each brief gets its own copy of the pointer; `hero` may be moved from only after this
        // loop.
        for (const Ref<UI_HeroDetails_BaseWithoutEvent>& brief : MasteryBriefs) brief->Initialize(hero);
        UI_HeroDetails_Base::Initialize(std::move(hero));
    }

protected:
    void FirstAppear() override {
        UI_HeroDetails_Base::FirstAppear();
        // The table decides how many equipment slots there are: a new row gives a new cell here,
        // and drawEquip and OnListenPrompt then look its slot up with at(), so the hero's state
        // and hints must have an entry for it.
        for (const g_hero_equip_type& row : g_hero_equip_type_k) {
            const auto slot = E_g_hero_equip_type{row.id};
            UI_HeroEquipCell& cell = addCell(*EquipContainer, *HeroEquipCell);
            // The node name is built from the slot, not from the position in the container, so a
            // change in the order of the rows does not change it.
            cell.node().setName(forceGuide::getName_HeroInfo_heroEquipment(enumName(slot)));
            equipCells_[slot] = &cell;
        }
        // The treasure slots are a fixed pair rather than table rows; a further slot has to be
        // added to this list to get a cell.
        for (const auto slot : {E_g_hero_magic_weapon_slot::slot1, E_g_hero_magic_weapon_slot::slot2})
            treasureCells_[slot] = &addCell(*TreasureContainer, *HeroEquipCell);
    }

    void Appear() override {
        const bool owned = heroState->haveOwned();
        for (const Ref<Node>& button : {BtnAutoWear, BtnAutoLevelup, BtnAutoUnWear}) button->setActive(owned);
        // The mastery button needs both an owned hero and a built window, while the three buttons
        // above depend on ownership alone.
        showIfItLeads(*ButtonEquipMastery, owned && windowBuilt("UI_HeroEquipMastery"));
        UI_HeroDetails_Base::Appear();
    }

    void OnUpdate() override {
        // Both maps are empty until FirstAppear has run, so an earlier update would draw nothing.
        for (const auto& [slot, cell] : equipCells_) drawEquip(slot, *cell);
        for (const auto& [slot, cell] : treasureCells_) drawTreasure(slot, *cell);
    }

    void OnListenPrompt() override {
        UI_HeroDetails_Base::OnListenPrompt();
        const auto& equipment = heroHint->StatTabHint->EquipmentHint;
        // ListenHint drops the hint a cell had before, so calling this again after a change of
        // hero leaves no cell listening to the old one.
        for (const auto& [slot, cell] : equipCells_) cell->ListenHint(equipment->Equips.at(slot));
        for (const auto& [slot, cell] : treasureCells_) cell->ListenHint(equipment->Treasures.at(slot));
    }

    void OnRemoveListenPrompt() override {
        UI_HeroDetails_Base::OnRemoveListenPrompt();
        for (const auto& [slot, cell] : equipCells_) cell->RemoveHint();
        for (const auto& [slot, cell] : treasureCells_) cell->RemoveHint();
    }

private:
    /// A tap leads only for the player's own hero, and on a worn piece only once its education window is there.
    void onTap(UI_HeroEquipCell& cell, std::string_view educateWindow, bool filled, std::function<void()> action) {
        // An empty slot of an owned hero leads even when educateWindow is not built, because its
        // tap opens the wear list instead. A worn piece with no such window, or a slot of a hero
        // that is not owned, gets no handler.
        const bool leads = heroState->haveOwned() && (!filled || windowBuilt(educateWindow));
        tapIfItLeads(cell.node(), leads);
        // Initialize and InitEmpty clear the cell's events on every draw, so this leaves one
        // handler however often the cell is updated. It must therefore run after them.
        if (leads) cell.Events().AddEvent(PointerEventKind::Click, std::move(action));
    }

    void drawEquip(E_g_hero_equip_type slot, UI_HeroEquipCell& cell) {
        const EquipPtr& equip = heroState->equipStates().at(slot);
        // Ownership is set before the cell is filled or emptied, since both of those work out the
        // dots at once from it.
        cell.SetOwned(heroState->haveOwned());
        if (equip) {
            cell.Initialize(equip, false);
        } else {
            // The attack type matters for the weapon slot only, whose empty look differs with it.
            cell.InitEmpty(slot, heroState->atkType());
        }
        // The hero, the slot and whether it was filled are captured by value, so the tap acts on
        // what was drawn and does not depend on this page's members.
        onTap(cell, "UI_HeroEquipEducate", equip != nullptr, [hero = heroState, slot, filled = equip != nullptr] {
            filled ? OnClickEquip(hero, slot) : OnClickEmptyEquip(hero, slot);
        });
    }

    void drawTreasure(E_g_hero_magic_weapon_slot slot, UI_HeroEquipCell& cell) {
        const TreasurePtr& treasure = heroState->weaponStates().at(slot);
        // Same order as in drawEquip: ownership, then the look, then the tap, because each step
        // relies on the one before.
        cell.SetOwned(heroState->haveOwned());
        if (treasure) {
            cell.Initialize(treasure, false);
        } else {
            cell.InitEmpty(slot);
        }
        onTap(cell, "UI_HeroTreasureEducate", treasure != nullptr,
              [hero = heroState, slot, filled = treasure != nullptr] {
                  filled ? OnClickTreasure(hero, slot) : OnClickEmptyTreasure(hero, slot);
              });
    }

    static void OnClickEquip(const HeroPtr& hero, E_g_hero_equip_type slot) {
        UIWindowMgr::open("UI_HeroEquipEducate",
                          UI_HeroEquipEducate::Data(hero, slot, E_g_function::hero_equip_intensify));
    }

    static void OnClickTreasure(const HeroPtr& hero, E_g_hero_magic_weapon_slot slot) {
        UIWindowMgr::open("UI_HeroTreasureEducate",
                          UI_HeroTreasureEducate::Data(hero, slot, E_g_function::hero_treasure_promote));
    }

    static void OnClickEmptyEquip(const HeroPtr& hero, E_g_hero_equip_type slot) {
        WearEquipmentUtil::OpenWearEquip(hero, slot);
    }

    static void OnClickEmptyTreasure(const HeroPtr& hero, E_g_hero_magic_weapon_slot slot) {
        WearEquipmentUtil::OpenWearTreasure(hero, slot);
    }

    // Asked anew from heroState on each call, so it follows the page when it is given another
    // hero.
    HeroWearing wearing() const { return heroState->growth<HeroWearing>(); }

    /// Lowers the waiting screen, and shows the change of power after a success.
    static auto showingPower() {
        // This runs while the argument of the request is being built, thus before the request is
        // sent. Caching inside the callback would take the power after the change, and there would
        // be no difference to show.
        PowerCacher::Cache();
        return whileWaiting(onSuccess([] { PowerCacher::Show(); }));
    }

    void OnClickGhostWear() { wearing().ghostWear(showingPower()); }

    void OnClickGhostDownWear() { wearing().ghostDownWear(showingPower()); }

    void OnClickGhostLevelup() {
        const HeroPtr hero = heroState;
        // The request holds its own copy of the hero, so it works on the hero that was shown when
        // the button was tapped, even if the page moves to another before the step runs.
        GrowthStep step{.hero = hero, .request = [hero](Answer answered) {
                            hero->growth<HeroWearing>().ghostLevelup(std::move(answered));
                        }};
        // Has to be set before run, which starts the step; it names the mastery type that
        // levelling equipment belongs to.
        step.mastery = E_g_hero_mastery_type::equip_levelup;
        step.run();
    }

    void OnButtonOpenEquipMastery() {
        // One complete set is enough to go on, either all equipment or all treasures; the message
        // is for a hero with neither.
        if (!wearing().HasAllEquip() && !wearing().HasAllTreasure())
            return UIDlgMgr::showMessage("ui_failTips_NoMasteryAll");
        const auto first = UI_HeroEquipMastery::AnyoneMasteryActive(*heroState);
        // An active mastery is preferred. Without one, a full set of equipment opens the equipment
        // type. If that is missing too, the check above has already proved the treasures complete:
        // a hero with both treasures but one bare equipment slot opens on magic_weapon_levelup.
        const auto type = first                     ? *first
                          : wearing().HasAllEquip() ? E_g_hero_mastery_type::equip_levelup
                                                    : E_g_hero_mastery_type::magic_weapon_levelup;
        UIWindowMgr::open("UI_HeroEquipMastery", UI_HeroEquipMastery::Data(heroState, type));
    }

    // The pattern that addCell takes for the cells of both containers.
    Ref<UI_HeroEquipCell> HeroEquipCell;
    Ref<Node> EquipContainer, TreasureContainer;
    Ref<Node> ButtonEquipMastery, BtnAutoWear, BtnAutoLevelup, BtnAutoUnWear;
    std::vector<Ref<UI_HeroDetails_BaseWithoutEvent>> MasteryBriefs;
    // Plain pointers that own nothing: the cells are made by addCell in their container, and the
    // maps only find them by slot.
    std::map<E_g_hero_equip_type, UI_HeroEquipCell*> equipCells_;
    std::map<E_g_hero_magic_weapon_slot, UI_HeroEquipCell*> treasureCells_;
};
LEGIONS_COMPONENT(UI_HeroDetails_Stat_EquipPne);

// Built during static initialization. It ties the page to its place by the component's name, so
// renaming the class means changing this string as well.
const HeroPagePart part(HeroPagePlace::statEquipment, "UI_HeroDetails_Stat_EquipPne");

}  // namespace
}  // namespace legions
