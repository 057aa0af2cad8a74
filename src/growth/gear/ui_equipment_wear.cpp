/*
 * Runs the shared part of the lists in which things are chosen to wear or use up: filling,
 * sorting, selecting and handing over the choice. Initialize stores the options, which the base
 * list reads back through the overrides, and then builds the list. Each rebuild ends in
 * OnListRefreshed, which restores the selection that the new records would lose. Selecting an
 * entry leads to showChoice, and from there to the variant's showDetails in single mode. Refreshes
 * asked for while the window is covered wait in a flag until it is on top again.
 */
#include "growth/gear/ui_equipment_wear.h"

#include "engine/ui/controls/control.h"
#include "growth/gear/ui_hero_equip_details.h"
#include "growth/growth_targets.h"
#include "growth/treasures/ui_hero_treasure_details.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_EquipmentWearInfo);

void UI_EquipmentWearInfo::describe(Fields& f) {
    f.field("ButtonOK", ButtonOK);
    f.field("ButtonOKText", ButtonOKText);
    f.field("EmptyTraceButton", EmptyTraceButton);
    f.field("EmptyTips", EmptyTips);
    f.field("DetailsPne", DetailsPne);
    f.field("EquipDetails", EquipDetails);
    f.field("TreasureDetails", TreasureDetails);
    f.optional("MagicItemDetails", MagicItemDetails);
}

void UI_EquipmentWear::describe(Fields& f) {
    UI_ItemSeRSList::describe(f);
    f.field("WearInfo", WearInfo);
    f.method("OnForeground", &UI_EquipmentWear::OnForeground);
}

// A negative result puts `a` first. Blanks go last, so when the list holds anything real, its
// front entry is real too. A higher Type comes before a lower one, and two blanks are equal, which
// is settled before State is read.
int UI_EquipmentWear::SortComparisonOf(const ItemSeRSData& a, const ItemSeRSData& b) {
    if ((a.Type == ItemSeRSType::Empty) != (b.Type == ItemSeRSType::Empty))
        return a.Type == ItemSeRSType::Empty ? 1 : -1;
    if (a.Type != b.Type) return a.Type > b.Type ? -1 : 1;
    if (a.Type == ItemSeRSType::Empty) return 0;
    using enum CommonInfoType;
    static const SortUtil::SortTypes sortTypes{heroGuid, rarity, id};
    return SortUtil::SortComparison(a.State.get(), b.State.get(), SortOrder::Descending, sortTypes);
}

void UI_EquipmentWear::Initialize(const BaseOptions& options) {
    // The options come first: SeMode, MaxSeNum and CreateItemData dereference options_ while the
    // base builds the list. They are a copy, so the caller's record may end after the call.
    options_ = std::make_shared<BaseOptions>(options);
    UI_ItemSeRSList::Initialize();
    for (const Record& selected : GetDefaultSelectDatas()) selectedDatas.push_back(selected);
    if (SelectedPne) SelectedPne->setActive(options.Mode == SeMode::MultipleSelect);
    RefreshList();
    RefreshDetailsVisable();
    WearInfo->ButtonOK->setName(forceGuide::getName_HeroEquipWear_BtnOK());
    // The variants share the buttons, so the one that was opened takes their taps.
    WearInfo->ButtonOK->get<Button>().onClick.subscribe(this, [this] { OnButtonOK(); });
    WearInfo->EmptyTraceButton->get<Button>().onClick.subscribe(this, [this] { OnButtonEmptyGet(); });
    RefreshSelectedNum();
}

std::vector<UI_EquipmentWear::Record> UI_EquipmentWear::GetDefaultSelectDatas() {
    std::vector<Record> selected;
    for (const ThingPtr& state : options_->SelectedStates) {
        // A null record is left out, so a variant can refuse a thing by returning none from
        // CreateItemData.
        if (Record record = CreateItemData(state)) selected.push_back(std::move(record));
    }
    return selected;
}

UI_EquipmentWear::Record UI_EquipmentWear::CreateItemData(const ThingPtr& state) {
    auto record = std::make_shared<ItemSeRSData>(state);
    record->ShowEquiped = options_->ShowEquiped;
    return record;
}

void UI_EquipmentWear::MarkShouldRefresh() {
    shouldRefresh_ = true;
    CheckRefresh();
}

void UI_EquipmentWear::CheckRefresh() {
    // The flag stays set while the window is hidden or covered, and OnForeground tries again.
    // Several marks in that time lead to one refresh.
    if (!shouldRefresh_ || !node().activeInTree() || !UIWindowMgr::isSelfTop(node())) return;
    shouldRefresh_ = false;
    RefreshList();
}

void UI_EquipmentWear::OnForeground() {
    // A variant that was not opened has no options_, and a refresh would dereference them.
    if (opened()) CheckRefresh();
}

void UI_EquipmentWear::OnListRefreshed() {
    const bool any = std::ranges::any_of(datas, [](const Record& data) { return data->Type != ItemSeRSType::Empty; });
    WearInfo->EmptyTraceButton->setActive(options_->ShowEmptyTrace);
    WearInfo->EmptyTips->node().setActive(!any);
    if (options_->Mode == SeMode::SingleSelect) {
        // A refresh makes the records anew: choose the same thing again, or the first.
        const auto same =
            currentSelectItem
                ? std::ranges::find_if(datas, [this](const Record& data) { return data->Equals(*currentSelectItem); })
                : datas.end();
        // The match is sought before this line because the comparison reads currentSelectItem. If
        // nothing is selected below, it stays null and the details pane is hidden.
        currentSelectItem = nullptr;
        if (same != datas.end()) {
            SelectItemByData(*same);
        } else if (any) {
            // Blanks sort last, so with `any` true the front entry is a real thing.
            SelectItemByData(datas.front());
        }
        if (currentSelectItem) showChoice(*currentSelectItem);
    }
    RefreshDetailsVisable();
}

void UI_EquipmentWear::OnListItemClick(RSListItem<ItemSeRSData>& item) {
    UI_ItemSeRSList::OnListItemClick(item);
    RefreshDetailsVisable();
}

void UI_EquipmentWear::SelectItem(Item& item) {
    UI_ItemSeRSList::SelectItem(item);
    // The base decides whether the tap selects; the choice is shown only if this item has become
    // the current one.
    if (item.Data && currentSelectItem == item.Data) showChoice(*item.Data);
}

void UI_EquipmentWear::showChoice(const ItemSeRSData& entry) {
    if (entry.Type >= ItemSeRSType::HeroEquip) {
        const auto wearer = entry.State->GetCommonInfo(CommonInfoType::heroGuid);
        // A wearer guid of 0, or a value of another type, counts as not worn. Guid 42 gives
        // "ui_button_snatchtoWear", guid 0 gives "ui_com_btn_yes".
        const bool worn = std::holds_alternative<uint64_t>(wearer) && std::get<uint64_t>(wearer) != 0;
        WearInfo->ButtonOKText->setTranslateText(worn ? "ui_button_snatchtoWear" : "ui_com_btn_yes");
    }
    if (options_->Mode == SeMode::SingleSelect) showDetails(entry);
}

void UI_EquipmentWear::RefreshDetailsVisable() {
    WearInfo->DetailsPne->setActive(options_->Mode == SeMode::SingleSelect && currentSelectItem &&
                                    currentSelectItem->Type != ItemSeRSType::Empty);
}

void UI_EquipmentWear::OnButtonOK() {
    if (closeOnOK_) UIWindowMgr::close();
    const std::vector<ThingPtr> chosen = GenerateSelectedResult();
    // An empty choice never reaches the callback, though the window has closed if closeOnOK_ is
    // set.
    if (options_->SelectedCallback && !chosen.empty()) options_->SelectedCallback(chosen);
}

}  // namespace legions
