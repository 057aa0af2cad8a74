// The cultivate tab of "UI_HeroEquipEducate": rolls for four more properties, which count once saved, and a rebirth
// that gives back what the rolls cost.
#include "base/log.h"
#include "core/text/string_util.h"
#include "growth/gear/ui_hero_equip_cultivate_views.h"
#include "growth/gear/ui_hero_equip_educate_base.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/model/growth_rules.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "player/pay/pay_records.h"
#include "player/rewards/loots.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_power_show.h"
#include "protocol/records.h"
#include "tables/rows.h"
#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/inputs/ui_combo_box.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Can = HeroEquipState::HeroCanCultivate;
using Times = HeroEquipState::CultivateTimes;
using Consume = HeroEquipState::CultivateConsume;
using Prop = E_g_battle_prop;

/// One way to pay for a roll: its name, and the items and money that a roll takes.
class UI_HeroEquipEducate_Cultivate_ConsumeCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ConsumeName", ConsumeName);
        f.field("Tick", Tick);
        f.field("ConsumeItemLoader", ConsumeItem);
        f.field("ConsumeResLoader", ConsumeRes);
        f.method("OnTouch", &UI_HeroEquipEducate_Cultivate_ConsumeCell::OnTouch);
    }

    void Initialize(const g_hero_equip_cultivate_consume_type& row, std::function<void(Consume)> chosen) {
        // Only the address is kept, so the row must outlive the cell; the panel passes a row
        // straight from the table.
        row_ = &row;
        chosen_ = std::move(chosen);
        ConsumeName->setTranslateText("ui_hero_cultivate_consume_name_" + row.code_name);
        ConsumeItem->node().setActive(row.need_item_cnt != 0);
        if (row.need_item_cnt != 0) {
            ConsumeItem->Setting().ShowTips = false;
            ConsumeItem->InitByItem(HeroEquipState::CultivateConsumeItemId(), row.need_item_cnt);
        }
        // Money shows only when both a type and an amount are set. Items and money are decided
        // apart, so a cell can show either, both or neither.
        const bool paid = row.need_res_type != 0 && row.need_res_value != 0;
        ConsumeRes->node().setActive(paid);
        if (paid) ConsumeRes->InitByRes(E_g_res_type{row.need_res_type}, row.need_res_value);
    }

    void SetSelect(bool on) { Tick->setActive(on); }

private:
    // Calls chosen_ and reads row_ without a test, so Initialize must have run before the cell can
    // be touched.
    void OnTouch() { chosen_(Consume{row_->id}); }

    Ref<UIText> ConsumeName;
    Ref<Node> Tick;
    Ref<UIItem> ConsumeItem;
    Ref<UI_ComRes> ConsumeRes;
    const g_hero_equip_cultivate_consume_type* row_ = nullptr;
    std::function<void(Consume)> chosen_;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_ConsumeCell);

/// One switch of the save options: its words and its toggle.
class UI_HeroEquipEducate_Cultivate_SaveOptionPne_Toggle final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Desc", Desc);
        f.field("ToggleComp", ToggleComp);
    }

    bool isOn() const { return ToggleComp->Checked(); }
    /// Tells the panel, as a tap would.
    void SetSelect(bool on) { ToggleComp->setChecked(on); }
    void SetText(const std::string& key) { Desc->setTranslateText(key); }
    void onChange(std::function<void(bool)> changed) { ToggleComp->SetEventCheckedStateChanged(std::move(changed)); }

private:
    Ref<UIText> Desc;
    Ref<UIToggle> ToggleComp;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_SaveOptionPne_Toggle);

/// The choice of how a roll is paid; it starts at items alone and keeps its choice from piece to piece.
class UI_HeroEquipEducate_Cultivate_Consume final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Container", Container);
        f.field("ConsumeCell", ConsumeCell);
    }

    Consume CurrentSelectType() const { return current_; }

private:
    void onCreate() override {
        // One cell for each way to pay, so each value of the enum needs a row in the table.
        for (const Consume type : enumValues<Consume>()) {
            auto& cell = addCell(*Container, *ConsumeCell);
            cell.Initialize(g_hero_equip_cultivate_consume_type_k.at(type),
                            [this](Consume id) { OnConsumeCellChoice(id); });
            cells_[type] = Ref<UI_HeroEquipEducate_Cultivate_ConsumeCell>(&cell);
        }
        // Must follow the loop, because the choice looks up its cell with at().
        ResetChoice();
    }

    void ResetChoice() { OnConsumeCellChoice(Consume::all_item); }

    void OnConsumeCellChoice(Consume type) {
        // The old tick goes off before the new one goes on. When the same cell is touched again
        // both steps hit that cell, and the reverse order would leave it without a tick.
        if (const auto now = cells_.find(current_); now != cells_.end()) now->second->SetSelect(false);
        current_ = type;
        cells_.at(type)->SetSelect(true);
    }

    Ref<Node> Container;
    Ref<UI_HeroEquipEducate_Cultivate_ConsumeCell> ConsumeCell;
    Consume current_ = Consume::all_item;
    std::map<Consume, Ref<UI_HeroEquipEducate_Cultivate_ConsumeCell>> cells_;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_Consume);

/// How the server is to keep the rolls of a cultivation of several: those that raise power, or those that raise the
/// properties chosen. Exactly one way is on, and the second never without a property.
class UI_HeroEquipEducate_Cultivate_SaveOptionPne final : public Component {
public:
    void describe(Fields& f) override {
        f.field("CurSelectDesc", CurSelectDesc);
        f.field("BoxPne", BoxPne);
        f.field("Block", Block);
        f.field("PowerupSave", PowerupSave);
        f.field("AttrSave", AttrSave);
        f.field("AttrContainer", AttrContainer);
        f.field("AttrCell", AttrCell);
        f.method("ShowOrHide", &UI_HeroEquipEducate_Cultivate_SaveOptionPne::ShowOrHide);
    }

    bool IsPowerupSave() const { return PowerupSave->isOn(); }

    /// Only the properties whose switch shows: a full one cannot gain.
    std::vector<uint8_t> GetSelectAttrs() const {
        std::vector<uint8_t> chosen;
        for (const auto& [property, toggle] : toggles_) {
            // A switch that was on when its property became full may still be on while hidden, so
            // both conditions are needed.
            if (toggle->node().activeSelf() && toggle->isOn()) chosen.push_back(idOf(property));
        }
        return chosen;
    }

    void RefreshFullState(std::vector<Prop> full) {
        // Stored before the early return below, so a list that arrives before the switches exist
        // is not lost; onCreate applies it.
        full_ = std::move(full);
        if (toggles_.empty()) return;  // they take the list when they are made
        for (const auto& [property, toggle] : toggles_)
            toggle->node().setActive(std::ranges::find(full_, property) == full_.end());
        // A hidden switch keeps nothing: the custom way falls back on the first that shows.
        if (!PowerupSave->isOn() && !anyShownOn()) {
            if (const auto shown = firstShown()) {
                // AttrSave is already on here, so this only adds the property. Suppose the second
                // property was the sole choice and has just become full: its switch is hidden, no
                // shown one is on, and the first that shows takes its place.
                toggles_.at(*shown)->SetSelect(true);
            } else {
                // All the properties are full, so the custom way has nothing left to choose and
                // the panel returns to saving by power.
                PowerupSave->SetSelect(true);
            }
        }
    }

private:
    void onCreate() override {
        // The handlers are attached before the first choice is made below, because they are what
        // keeps the two ways exclusive and writes the caption.
        PowerupSave->onChange([this](bool on) { OnPowerupSaveToggle(on); });
        AttrSave->onChange([this](bool on) { OnAttrSaveToggle(on); });
        for (const Prop property : HeroEquipState::CultivateProps) {
            auto& toggle = addCell(*AttrContainer, *AttrCell);
            // Off before it is heard, or turning it off would count as leaving the last choice.
            toggle.SetSelect(false);
            toggle.SetText(g_battle_prop_k.at(property).local_text);
            toggle.onChange([this, property](bool on) { OnAttrCellToggle(on, property); });
            toggles_.emplace_back(property, Ref<Toggle>(&toggle));
        }
        PowerupSave->SetSelect(true);
        BoxPne->setActive(false);
        Block->setActive(false);
        // Applies the list that RefreshFullState may have stored before there were any switches to
        // hide.
        RefreshFullState(full_);
    }

    void ShowOrHide() {
        BoxPne->setActive(!BoxPne->activeSelf());
        Block->setActive(BoxPne->activeSelf());
    }

    bool anyShownOn() const { return !GetSelectAttrs().empty(); }

    std::optional<Prop> firstShown() const {
        for (const auto& [property, toggle] : toggles_) {
            if (toggle->node().activeSelf()) return property;
        }
        return std::nullopt;
    }

    void OnPowerupSaveToggle(bool on) {
        if (!on) {
            // Tapping the active way off is undone. When the custom way is taking over with a
            // property already chosen, the test fails and the switch stays off.
            if (!anyShownOn()) PowerupSave->SetSelect(true);
            return;
        }
        // PowerupSave is already on at this point, so the handlers of the switches turned off here
        // and below neither turn them back on nor show the message about the last choice.
        AttrSave->SetSelect(false);
        for (const auto& [property, toggle] : toggles_) {
            if (toggle->node().activeSelf()) toggle->SetSelect(false);
        }
        CurSelectDesc->setTranslateText("ui_hero_cultivate_saveoption_autosave");
    }

    void OnAttrSaveToggle(bool on) {
        if (!on) {
            // One way must stay on: with PowerupSave off, a tap that turns this one off is undone.
            if (!PowerupSave->isOn()) AttrSave->SetSelect(true);
            return;
        }
        // With no property on, this call is answered at once by OnPowerupSaveToggle, which turns
        // PowerupSave back on and AttrSave off. Choosing the first property below then turns
        // AttrSave on again through OnAttrCellToggle, and this time PowerupSave stays off because
        // a property is chosen. The nested calls therefore end with the custom way on and one
        // property selected.
        PowerupSave->SetSelect(false);
        if (!anyShownOn()) {
            // No property that shows may be chosen: the custom way has nothing to keep.
            const auto shown = firstShown();
            if (!shown) return PowerupSave->SetSelect(true);
            toggles_.at(*shown)->SetSelect(true);
        }
        CurSelectDesc->setTranslateText("ui_hero_cultivate_saveoption_customsave");
    }

    void OnAttrCellToggle(bool on, Prop property) {
        if (on) {
            // Choosing a property while saving by power moves the panel to the custom way. The
            // property is already on by then, so OnAttrSaveToggle does not pick another.
            if (!AttrSave->isOn()) AttrSave->SetSelect(true);
            return;
        }
        // The last property cannot be turned off in the custom way: it goes back on and the player
        // is told why. The test of PowerupSave lets OnPowerupSaveToggle clear all the shown
        // switches without setting this off.
        if (!anyShownOn() && !PowerupSave->isOn()) {
            toggles_.at(property)->SetSelect(true);
            UIDlgMgr::showMessage("ui_failTips_hero_cultivate_cannot_cancel_lastAttrChoice");
        }
    }

    /// By property, in the order of the four.
    using Toggle = UI_HeroEquipEducate_Cultivate_SaveOptionPne_Toggle;

    // A vector rather than a map, so that walking it, as firstShown does, follows the order in
    // which onCreate added the switches. The lookup uses the found entry untested, so the property
    // must be one of CultivateProps and the switches must exist.
    struct Toggles : std::vector<std::pair<Prop, Ref<Toggle>>> {
        const Ref<Toggle>& at(Prop property) const {
            return std::ranges::find(*this, property, &value_type::first)->second;
        }
    };

    Ref<UIText> CurSelectDesc;
    Ref<Node> BoxPne, Block, AttrContainer;
    Ref<Toggle> PowerupSave, AttrSave, AttrCell;
    Toggles toggles_;
    std::vector<Prop> full_;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_SaveOptionPne);

// The page itself. A touch on cultivate goes through CanCultivate to RequestCultivate, and the
// answer comes back to OnCultivateDone, which shows the unsaved changes, after a show of the
// single rolls if there were several. Saving turns those changes into the values that Attr draws,
// and rebirth is asked for only after a confirmation. The piece in state holds all results; the
// views are redrawn from it after each answer.
class UI_HeroEquipEducate_Cultivate final : public UI_HeroEquipEducate_Base {
public:
    void describe(Fields& f) override {
        f.field("ButtonSave", ButtonSave);
        f.field("ButtonCultivate", ButtonCultivate);
        f.field("ButtonRebirth", ButtonRebirth);
        f.field("HaveItemLoader", HaveItem);
        f.field("Attr", Attr);
        f.field("AttrChange", AttrChange);
        f.field("AttrRoll", AttrRoll);
        f.field("Consume", ConsumeChoice);
        f.field("CountOption", CountOption);
        f.field("SaveOption", SaveOption);
        f.method("OnButtonCultivateClick", &UI_HeroEquipEducate_Cultivate::OnButtonCultivateClick);
        f.method("OnButtonSaveClick", &UI_HeroEquipEducate_Cultivate::OnButtonSaveClick);
        f.method("OnButtonRebirthClick", &UI_HeroEquipEducate_Cultivate::OnButtonRebirthClick);
        f.method("OnButtonGotoGetConsume", &UI_HeroEquipEducate_Cultivate::OnButtonGotoGetConsume);
    }

private:
    void onCreate() override { showHeldItems(); }

    void showHeldItems() {
        HaveItem->Setting().ZeroHideCount = false;
        HaveItem->Setting().ShowTips = false;
        HaveItem->InitByItem(*PlayerState::current().feature<Items>().at(HeroEquipState::CultivateConsumeItemId()));
    }

    void FirstAppear() override {
        UI_HeroEquipEducate_Base::FirstAppear();
        // The box hands back the value given to AddItem. EventVipExpUpdate must go on adding
        // values of type Times exactly, or the any_cast throws.
        CountOption->Initialize([this](const std::any& value) { RefreshSaveOptionState(std::any_cast<Times>(value)); },
                                0, true);
        // Filled once by hand, since the subscription below tells only of later changes; the box
        // has to be initialised first.
        EventVipExpUpdate();
        PlayerState::current().feature<PayRecords>().eventVipExpUpdate.subscribe(
            this, [this](uint32_t) { EventVipExpUpdate(); });
    }

    /// The numbers of rolls that the player's functions have opened, fewest first.
    void EventVipExpUpdate() {
        // The list is built anew each time, because a change of VIP experience may open further
        // numbers of rolls.
        CountOption->ClearItems();
        std::vector<const g_hero_equip_cultivate_times*> open;
        for (const g_hero_equip_cultivate_times& row : g_hero_equip_cultivate_times_k) {
            if (FuncUtil::GetFuncUnlocked(E_g_function{row.unlock_function})) open.push_back(&row);
        }
        // Rows with the same number of rolls are ordered by id, which keeps the list the same from
        // one refresh to the next.
        std::ranges::sort(
            open, [](const auto* a, const auto* b) { return std::pair(a->times, a->id) < std::pair(b->times, b->id); });
        // Only the first fill chooses for the player: with rows of 10 and 1 rolls open, the one of
        // 1 roll is taken. Later refreshes keep what is already chosen.
        if (!open.empty() && currentTimes_ == Times{}) currentTimes_ = Times{open.front()->id};
        for (const g_hero_equip_cultivate_times* row : open)
            CountOption->AddItem("ui_hero_cultivate_time_" + row->code_name, Times{row->id});
        CountOption->ApplayState();
    }

    void RefreshSaveOptionState(Times times) {
        currentTimes_ = times;
        // The save options matter only for several rolls, so a single one hides them;
        // RequestCultivate ignores them in that case too.
        SaveOption->node().setActive(!IsCultivateOnce(times));
    }

    void Initialize() override {
        // Both views are pages on the same base and hold their own hero, slot and piece, so they
        // must be given the slot again each time this page gets another piece.
        Attr->Initialize(hero, type);
        AttrChange->Initialize(hero, type);
        UpdateButtons();
        // A full property cannot be chosen even before the first roll.
        RefreshFullSaveAttr();
    }

    // An update of the piece redraws only the saved values here. The unsaved changes wait for
    // UpdateAttrChange, so the result of several rolls is not shown by this page ahead of their
    // show.
    void OnUpdate() override { Attr->SetInfo(); }

    void UpdateButtons() {
        // The buttons are decided apart: with unsaved changes that need not be saved first, both
        // cultivate and save show.
        ButtonCultivate->setActive(!state->IsForceSave());
        ButtonSave->setActive(state->IsUnsave());
        ButtonRebirth->setActive(state->HasCultivate());
    }

    void RefreshFullSaveAttr() {
        std::vector<Prop> full;
        for (const Prop property : HeroEquipState::CultivateProps) {
            if (state->CheckCultivatFull(property)) full.push_back(property);
        }
        SaveOption->RefreshFullState(std::move(full));
    }

    void OnButtonCultivateClick() {
        // No number of rolls is open, so there is no row to look up and nothing to ask for.
        if (currentTimes_ == Times{}) return;
        // The choice is copied here and carried into the offer, so that what is requested after
        // the player agrees is what was checked and priced, whatever the boxes show by then.
        const Times times = currentTimes_;
        const Consume consume = ConsumeChoice->CurrentSelectType();
        switch (state->CanCultivate(times, consume)) {
            case Can::None: return RequestCultivate(times, consume);
            case Can::NotEnoughRes: {
                // Every roll of the cultivation is paid: the offer names and checks the whole price.
                const auto& cost = g_hero_equip_cultivate_consume_type_k.at(consume);
                // With a cost of 20 for one roll and 10 rolls, the offer below is for 200.
                const uint32_t rolls = g_hero_equip_cultivate_times_k.at(times).times;
                return UITools::TryCostByDiamondReal(
                    [self = keep(this), times, consume] {
                        if (self) self->RequestCultivate(times, consume);
                    },
                    DlgTypeWithIgnore::heroPeiYang_diamondReal, E_g_res_type{cost.need_res_type},
                    cost.need_res_value * rolls);
            }
            case Can::NotEnoughItem: return UITools::NotEnoughTipsItem(HeroEquipState::CultivateConsumeItemId());
            case Can::AllAttrIsFull: return UIDlgMgr::showMessage("ui_failTips_HeroCultivate_AllAttrIsFull");
        }
    }

    void RequestCultivate(Times times, Consume consume) {
        // Runs on a refusal as well as on success, unlike the answers to save and rebirth, so the
        // buttons are refreshed either way. The page may be gone when the answer comes, hence the
        // test of self.
        auto done = whileWaiting([self = keep(this)](const Verdict& verdict) {
            if (self) self->OnCultivateDone(allowed(verdict));
        });
        // Without a list of properties the request leaves the choice to power, and a single roll
        // takes this form whatever the hidden panel says. In the other branch the panel's rules
        // see to it that at least one property is chosen.
        if (SaveOption->IsPowerupSave() || IsCultivateOnce(times)) {
            state->Cultivate(times, consume, std::move(done));
        } else {
            state->Cultivate(times, consume, SaveOption->GetSelectAttrs(), std::move(done));
        }
        showHeldItems();
    }

    // The row is looked up with at(), so times must be one from the table; Times{} is turned away
    // before a request gets this far.
    static bool IsCultivateOnce(Times times) { return g_hero_equip_cultivate_times_k.at(times).id == Times::one; }

    void OnCultivateDone(bool accepted) {
        if (accepted) {
            if (state->MultiResults().size() > 1) {
                // The changes are set to zero first, so that the final ones do not stand there
                // while the rolls are still being shown; the callback brings them in at the end. A
                // single result skips the show and is drawn at once.
                AttrChange->ForceUpdateToZero();
                AttrRoll->StartRoll(
                    state->MultiResults(),
                    [self = keep(this)] {
                        if (self) self->UpdateAttrChange();
                    },
                    state->atkType());
            } else {
                UpdateAttrChange();
            }
            Attr->RefreshColorState();
        }
        // Done at once, even while the rolls are still being shown, and also after a refusal.
        UpdateButtons();
        RefreshFullSaveAttr();
    }

    void UpdateAttrChange() {
        AttrChange->PlayEffect();
        AttrChange->ForceUpdate();
    }

    void OnButtonSaveClick() {
        // The power is cached before the request, while the old properties still count, so that
        // Show has something to compare with. If the save fails, Show is not reached.
        PowerCacher::Cache();
        state->SaveCultivateResult(whileWaiting(onSuccess([self = keep(this)] {
            if (!self) return;
            self->OnAttrSave();
            self->UpdateButtons();
            PowerCacher::Show();
        })));
    }

    void OnAttrSave() { start(DoAttrSave()); }

    Routine DoAttrSave() {
        // All the drawing comes before the only wait, so the shine, the new values, the cleared
        // colours and the changes belong to the same step.
        Attr->ShineAll();
        Attr->SetInfo();
        Attr->RefreshColorState();
        AttrChange->ForceUpdate();
        co_await nextFrame();
    }

    void OnButtonRebirthClick() {
        const auto priceType = static_cast<uint8_t>(globalCount(E_g_global_var::hero_foster_rebirth_need_res_type));
        const uint32_t price = globalCount(E_g_global_var::hero_foster_rebirth_need_res_value);
        // The text for the warning is the amount followed by its icon: a price of 50 gives "50"
        // and then the tag for the currency.
        const std::string shown = std::to_string(price) + RichTextUtil::GenerateCoinIconTag(priceType);
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                // The message box can outlast the page, so the answer counts only if the page is
                // still there.
                if (yes && self) self->Rebirth();
            },
            "ui_hero_cultivate_rebirth_warnning", true, {shown});
    }

    void Rebirth() {
        PowerCacher::Cache();
        state->CultivateRebirth(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            if (!self) return;
            self->Attr->SetInfo();
            self->AttrChange->ForceUpdate();
            self->UpdateButtons();
            // The rewards are shown before the power is, and the power display then waits for a
            // window to close instead of appearing over them.
            RwdUtil::LootRwds(rewards);
            PowerCacher::WaitAnyWindowCloseThenShow();
        })));
    }

    void OnButtonGotoGetConsume() {
        UIWindowMgr::open("UI_SourceTrace",
                          SourceTraceData(E_g_trace_type::item, HeroEquipState::CultivateConsumeItemId()));
    }

    Ref<Node> ButtonSave, ButtonCultivate, ButtonRebirth;
    Ref<UIItem> HaveItem;
    Ref<UI_HeroEquipEducate_Cultivate_Attr> Attr;
    Ref<UI_HeroEquipEducate_Cultivate_AttrChange> AttrChange;
    Ref<UI_HeroEquipEducate_Cultivate_AttrRoll> AttrRoll;
    Ref<UI_HeroEquipEducate_Cultivate_Consume> ConsumeChoice;
    Ref<UIComboBox> CountOption;
    Ref<UI_HeroEquipEducate_Cultivate_SaveOptionPne> SaveOption;
    // Times{} stands for no choice yet. It stays so while no number of rolls is open, and
    // OnButtonCultivateClick then does nothing.
    Times currentTimes_{};
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate);

}  // namespace
}  // namespace legions
