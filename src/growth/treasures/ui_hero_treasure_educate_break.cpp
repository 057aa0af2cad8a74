// The break page of "UI_HeroTreasureEducate": a stage for an item, money and copies of the same treasure.
#include "base/log.h"
#include "growth/treasures/hero_treasure_wear_options.h"
#include "growth/treasures/treasure_step.h"
#include "growth/treasures/ui_hero_treasure_educate_base_tab.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/items/item_needs.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/effects/ui_breathe.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanUpgrade = HeroMagicWeaponState::E_CanUpgrade;

/// Copies of the treasure to be used up, chosen from the treasure list.
class UI_HeroTreasureEducate_Break_NeedTreasureItem final : public Component {
public:
    // Starts as a function that does nothing, because calling an empty `std::function` would
    // throw.
    std::function<void(const std::vector<ThingPtr>&)> onSelected = [](const std::vector<ThingPtr>&) {};

    void describe(Fields& f) override {
        f.field("ItemCell", ItemCell);
        f.field("AddButton", AddButton);
        f.method("OnButtonAdd", &UI_HeroTreasureEducate_Break_NeedTreasureItem::OnButtonAdd);
    }

    // Drops the earlier choice without calling `onSelected`, so the owner has to empty its own
    // copy as well.
    void Initialize(TreasurePtr target, HeroPtr hero, uint32_t needNum) {
        chosen_.clear();
        target_ = std::move(target);
        hero_ = std::move(hero);
        NeedNum = needNum;
        showCount();
    }

private:
    void showCount() {
        // The cell shows chosen against needed: 0 of 2 after `Initialize`, then 1 of 2 once one
        // copy has been picked.
        ItemCell->InitByHeroTreasure(target_->id(), static_cast<uint32_t>(chosen_.size()), NeedNum);
        ItemCell->Events().ClearEvent();
        AddButton->StartBreathe(false);
    }

    void OnButtonAdd() {
        UI_HeroTreasureWear::Options options;
        options.Hero = hero_;
        options.Mode = SeMode::MultipleSelect;
        options.MaxSelectNum = static_cast<int>(NeedNum);
        // Takes only unworn treasures of the same id and type, and never the target itself. The
        // target is captured by value, so the filter keeps working on it even if this item is
        // initialized for another.
        options.Filter = [target = target_](const HeroMagicWeaponState& treasure) {
            return !treasure.isOnHero() && treasure.id() == target->id() && treasure.type() == target->type() &&
                   treasure.guid() != target->guid();
        };
        options.SelectedStates = chosen_;
        options.SelectedCallback = [self = keep(this)](const std::vector<ThingPtr>& chosen) {
            // The page may be gone by the time the list answers.
            if (!self) return;
            self->chosen_ = chosen;
            self->showCount();
            // Told last, when the cell already shows the new choice.
            self->onSelected(chosen);
        };
        UIWindowMgr::open("UI_HeroEquipWear", options);
    }

    Ref<UIItem> ItemCell;
    Ref<UI_Breathe> AddButton;
    std::vector<ThingPtr> chosen_;
    TreasurePtr target_;
    HeroPtr hero_;
    uint32_t NeedNum = 0;
};
LEGIONS_COMPONENT(UI_HeroTreasureEducate_Break_NeedTreasureItem);

Guids guidsOf(const std::vector<ThingPtr>& things) {
    Guids guids;
    // The cast is unchecked, so the list may hold nothing but treasures, as the choices from the
    // treasure list do.
    for (const ThingPtr& thing : things) guids.push_back(std::static_pointer_cast<HeroMagicWeaponState>(thing)->guid());
    return guids;
}

// Brings the three numbered property columns into one array, so that rows can be filled by index.
// The values become floats, as `showAttr` takes them.
std::array<std::pair<uint8_t, float>, 3> propertiesOf(const g_hero_magic_weapon_upgrade& row) {
    return {{{row.prop0_type, static_cast<float>(row.prop0_value)},
             {row.prop1_type, static_cast<float>(row.prop1_value)},
             {row.prop2_type, static_cast<float>(row.prop2_value)}}};
}

// Shows the current stage beside the next one and sends the break. The chosen copies come from
// `NeedTreasure` and are checked by the treasure's own `canUpgrade`, both for the button's state
// and before the request.
class UI_HeroTreasureEducate_Break final : public UI_HeroTreasureEducate_BaseTab {
public:
    void describe(Fields& f) override {
        UI_HeroTreasureEducate_BaseTab::describe(f);
        f.field("CurBreakLevel", CurBreakLevel);
        f.field("NextBreakLevel", NextBreakLevel);
        f.field("NextAttrPne", NextAttrPne);
        f.field("NeedItem", NeedItem);
        f.field("NeedRes", NeedRes);
        f.field("OnUpBreakBtn", OnUpBreakBtn);
        f.field("NeedTreasure", NeedTreasure);
        f.method("OnButtonBreak", &UI_HeroTreasureEducate_Break::OnButtonBreak);
    }

private:
    static HeroGear& gear() { return PlayerState::current().feature<HeroGear>(); }

    void Appear() override {
        // Must come before the base's `Appear`, which calls `OnUpdate`: the button's state is
        // worked out from `chosen_`, and that may still hold copies picked for an earlier
        // treasure.
        ResetMaterial();
        // A treasure gained or lost may change which copies can be used, so either event empties
        // the choice and the player picks again.
        listen(gear().eventAddMagicWeapon, [this](const TreasurePtr&) { ResetMaterial(); });
        listen(gear().eventDeleteMagicWeapon, [this](const TreasurePtr&) { ResetMaterial(); });
        listen(PlayerState::current().eventPlayerCoinUpdate, &UI_HeroTreasureEducate_Break::UpdateButtonState);
        UI_HeroTreasureEducate_BaseTab::Appear();
    }

    void ResetMaterial() {
        chosen_.clear();
        const uint32_t need = state->upgradeStat().need_same_cnt;
        NeedTreasure->node().setActive(need != 0);
        // A stage that asks for no copies hides the picker and leaves `chosen_` empty.
        if (need == 0) return;
        NeedTreasure->Initialize(state, heroState, need);
        NeedTreasure->onSelected = [this](const std::vector<ThingPtr>& chosen) {
            // The page keeps its own copy of the choice, and the button is judged again each time
            // it changes.
            chosen_ = chosen;
            UpdateButtonState();
        };
    }

    void UpdateButtonState() {
        OnUpBreakBtn->get<UIComButton>().ChangeState(state->canUpgrade(guidsOf(chosen_)) == CanUpgrade::OK);
    }

    int maxStage() const {
        int stage = 0;
        while (state->getUpgradeStat(stage + 1)) ++stage;
        return stage;
    }

    void OnUpdate() override {
        UpdateButtonState();
        CurBreakLevel->setText(std::to_string(state->stage()));
        const bool below = state->stage() < maxStage();
        NextAttrPne->setActive(below);
        NextBreakLevel->node().setActive(below);
        const g_hero_magic_weapon_upgrade& now = state->upgradeStat();
        const auto current = propertiesOf(now);
        // At the last stage there is no next row to read, so only the current values are shown and
        // the costs are left alone.
        if (!below) {
            for (size_t i = 0; i < current.size(); ++i) showAttr(i, current[i].first, current[i].second, 0, true);
            return;
        }
        NextBreakLevel->setText(std::to_string(state->stage() + 1));
        NeedItem->InitByItem(ItemNeed(PlayerState::current(), now.need_item_id, now.need_item_cnt));
        ResetMaterial();
        NeedRes->InitByRes(E_g_res_type::money, now.need_money);
        // The row is there because `below` means that `maxStage` has already found it.
        const auto next = propertiesOf(*state->getUpgradeStat(state->stage() + 1));
        // The row shows the gain between the two stages: 50 now and 80 next pass a change of 30.
        // The property types are taken from the current stage.
        for (size_t i = 0; i < current.size(); ++i)
            showAttr(i, current[i].first, current[i].second, next[i].second - current[i].second, false);
    }

    /// False when the check refuses, which it has shown.
    bool allowed(const Guids& guids) const {
        switch (const CanUpgrade result = state->canUpgrade(guids)) {
            case CanUpgrade::OK: return true;
            case CanUpgrade::NotEnoughPlayerLevel:
                UIDlgMgr::showMessage("ui_failTips_common_notEnoughLevel");
                // Besides the message, the player is shown where experience can be gained.
                UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::player_exp));
                return false;
            case CanUpgrade::NotEnoughItem: UIDlgMgr::showMessage("ui_failTips_common_NotEnoughItem"); return false;
            case CanUpgrade::NotEnoughMoney: UITools::NotEnoughTipsRes(E_g_res_type::money); return false;
            // The remaining results have no message of their own and are written to the log by
            // name.
            default: logError("cannot break the treasure: {}", enumName(result)); return false;
        }
    }

    void OnButtonBreak() {
        Guids guids = guidsOf(chosen_);
        const uint32_t need = state->upgradeStat().need_same_cnt;
        if (guids.size() < need) return UIDlgMgr::showMessage("ui_failTips_common_NotEnoughItem");
        // The check above ensures that this only shortens the list. Three chosen with a need of 2
        // sends the first two, and a need of 0 sends none.
        guids.resize(need);
        if (!allowed(guids)) return;
        // The request holds the treasure itself, so it still goes to this one if the page has
        // moved to another by then.
        const TreasurePtr treasure = state;
        treasureStep<UI_StrongFeedback::TreasureBreak>(
            heroState, slot, E_g_hero_mastery_type::magic_weapon_upgrade, true,
            [treasure, guids](Answer answered) { treasure->upgrade(guids, std::move(answered)); })
            .run();
    }

    Ref<UIText> CurBreakLevel, NextBreakLevel;
    Ref<Node> NextAttrPne;
    Ref<UIItem> NeedItem;
    Ref<UI_ComRes> NeedRes;
    Ref<Node> OnUpBreakBtn;
    Ref<UI_HeroTreasureEducate_Break_NeedTreasureItem> NeedTreasure;
    // Mirrors the picker's choice through `onSelected`; `ResetMaterial` empties it.
    std::vector<ThingPtr> chosen_;
};
LEGIONS_COMPONENT(UI_HeroTreasureEducate_Break);

}  // namespace
}  // namespace legions
