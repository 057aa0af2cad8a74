/*
 * Runs the backpack window: things are distributed over pages, one page is shown as a grid, and
 * its selected entry appears in a details panel. Opening fills and sorts the pages, then makes the
 * tabs, then subscribes to the add and remove events. After that an event changes its page's data,
 * and the grid is redrawn if that page is on show. Each page remembers its own selection, which
 * RefreshList copies into the list, so returning to a tab brings its choice back.
 */
#include "core/text/string_util.h"
#include "goods/backpack/backpack_page_data.h"
#include "goods/backpack/windows/backpack_details.h"
#include "goods/backpack/windows/knapsack_util.h"
#include "heroes/gear/hero_gear.h"
#include "player/functions/func_util.h"
#include "player/items/item_hints.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

using Page = E_g_backpack_page;

const FunctionRoute route(E_g_function::back_pack, "UI_BackPack");

HeroGear& gear() {
    return PlayerState::current().feature<HeroGear>();
}

Items& items() {
    return PlayerState::current().feature<Items>();
}

// Equipment and treasures have fixed pages, while an item's page comes from the id of its
// PageStat. An item without one gives nullopt, and the callers then leave it out of the window.
std::optional<Page> pageOf(const ItemSeRSData& entry) {
    if (entry.Type == ItemSeRSType::HeroEquip) return Page::equip;
    if (entry.Type == ItemSeRSType::HeroTreasure) return Page::treasure;
    const ItemPtr item = entry.as<ItemState>();
    if (item && item->PageStat()) return Page{item->PageStat()->id};
    return std::nullopt;
}

void combineTreasures() {
    // Tested before the request, so too few treasures lead to a message and nothing is sent.
    if (!HeroMagicWeaponState::CanCombineSpecialWeapons())
        return UIDlgMgr::showMessage("ui_failTips_combineExpWeapons_notenough");
    HeroMagicWeaponState::CombineSpecialWeapons(whileWaiting(onSuccess(showLoot)));
}

/// A grid cell with its item's red dot.
class UI_BackpackItem final : public UI_ItemCell {
public:
    void Initialize(std::shared_ptr<ItemSeRSData> data) override {
        UI_ItemCell::Initialize(std::move(data));
        const ItemPtr item = Data->as<ItemState>();
        // Equipment and treasures have no item and pass null. The call is still made for them,
        // since the cell may have followed another item's hint before.
        node().get<UIHintHandler>().ListenHint(item ? ItemsHint::current().hintOf(*item) : nullptr);
    }
};
LEGIONS_COMPONENT(UI_BackpackItem);

/// The player's items, equipment and treasures. Each page is built once, and then kept in order as things come and go.
class UI_Backpack final : public UI_ItemSeRSList {
public:
    void describe(Fields& f) override {
        UI_ItemSeRSList::describe(f);
        f.field("ToggleContainer", tabs_);
        f.field("ItemDetails", itemDetails_);
        f.field("EquipDetails", equipDetails_);
        f.field("EmptyNote", emptyNote_);
        f.field("NumPanel", numPanel_);
        f.field("NumDesc", numDesc_);
        f.field("NumText", numText_);
        f.field("ButtonAutoCompond", buttonAutoCompond_);
        f.field("ButtonCombineTreasure", buttonCombineTreasure_);
        f.field("ButtonExpansionknapsack", buttonExpansion_);
        f.method("OnOpen", &UI_Backpack::OnOpen);
        f.method("OnButtonSortout", &UI_Backpack::RefreshList);
        f.method("OnButtonAutoCompond", &UI_Backpack::OnButtonAutoCompond);
        f.method("OnButtonCombineTreasure", &UI_Backpack::OnButtonCombineTreasure);
        f.method("OnButtonExpansionknapsack", &UI_Backpack::OnButtonExpansionknapsack);
    }

    void RefreshList() override {
        // This is a copy, so the empty cells appended next pad only the grid and do not enter the
        // page's own list, whose size is shown as the count.
        datas = page().Items();
        std::ranges::copy(GenerateEmptyCell(), std::back_inserter(datas));
        // Has to come before the selection is read: a selected entry that has left the page is
        // replaced by the first one, or by null when the page is empty.
        page().TryChooseFirstData();
        currentSelectItem = page().SelectedData;
        Scroller->Reload(static_cast<int>(datas.size()));
        refreshDetails();
        refreshCount();
    }

private:
    int RowNum() const override { return 4; }
    int ColNum() const override { return 7; }
    legions::SeMode SeMode() const override { return SeMode::SingleSelect; }
    bool DeselectCurrentSelectItemWhenNewSelect() const override { return true; }
    bool CanSelect(const ItemSeRSData& data) override { return IsCountValid(data); }

    std::vector<ThingPtr> GetSourceStates() override {
        // The order of gathering matters only for entries that compare equal, because the pages
        // are sorted stably afterwards.
        std::vector<ThingPtr> things;
        for (const auto& equip : gear().heroEquipStates()) things.push_back(equip.Value);
        for (const auto& treasure : gear().heroMagicWeaponStates()) things.push_back(treasure.Value);
        for (const auto& [id, item] : items().itemStates()) {
            // Having a state is not enough: an item is listed only while IsHave is true.
            if (item->IsHave()) things.push_back(item);
        }
        return things;
    }

    Record CreateItemData(const ThingPtr& thing) override {
        Record entry = UI_ItemSeRSList::CreateItemData(thing);
        // change() creates its entries through here as well, so things that arrive while the
        // window is open carry the flag too.
        entry->ShowEquiped = true;
        return entry;
    }

    void OnListItemClick(RSListItem<ItemSeRSData>& cell) override {
        UI_ItemSeRSList::OnListItemClick(cell);
        // Written back to the page, because refreshDetails and the next RefreshList take the
        // selection from there. The base call goes first, as currentSelectItem is read after it.
        page().SelectedData = currentSelectItem;
        refreshDetails();
    }

    // The subscript creates an empty page on first use, so a tab for which the player owns nothing
    // still has data to show.
    BackpackPageData& page() { return pageDatas_[curPage_]; }

    void OnOpen() {
        Initialize();
        for (const Record& entry : GenerateDatas()) {
            // With false, nothing is sorted during the filling; 100 entries on a page cost one
            // sort below instead of 100.
            if (const auto place = pageOf(*entry)) pageDatas_[*place].AddItem(entry, false);
        }
        for (auto& [id, data] : pageDatas_) data.Sort();
        // The tabs follow the filling and sorting because a tab's action draws its page from that
        // data.
        makeTabs();
        follow(items().eventAddItem, items().eventRemoveItem);
        follow(gear().eventAddHeroEquip, gear().eventDeleteHeroEquip);
        follow(gear().eventAddMagicWeapon, gear().eventDeleteMagicWeapon);
    }

    void makeTabs() {
        // Both loops below walk these rows in the same order, which is what pairs each tab with
        // its hint: the tab at index 2 gets the hint of the third row. Reordering the rows between
        // the loops would mix them up.
        auto rows = g_backpack_page_k.filter([](const g_backpack_page& row) { return !row.disable; });
        stableSort(rows, [](const g_backpack_page* a, const g_backpack_page* b) { return a->id - b->id; });
        std::vector<UIToggleContainer::Tab> tabs;
        for (const g_backpack_page* row : rows)
            tabs.push_back({row->tag_name, {}, [this, row] { switchTo(Page{row->id}); }});
        tabs_->showTabs(tabs);
        const auto& hints = ItemsHint::current().backpackHint->TagHints;
        for (int index = 0; const g_backpack_page* row : rows)
            UIUtil::HS_ListenHint(tabs_->GetOne(index++)->node(), hints.at(row->id));
    }

    // One pair of handlers serves items, equipment and treasures; each pointer type converts to
    // ThingPtr on its way into change().
    template <class Pointer>
    void follow(Event<Pointer>& added, Event<Pointer>& removed) {
        added.subscribe(this, [this](const Pointer& thing) { change(thing, true); });
        removed.subscribe(this, [this](const Pointer& thing) { change(thing, false); });
    }

    void change(const ThingPtr& thing, bool added) {
        // An entry is made even for a removal, because pageOf works on entries. RemoveItem then
        // finds the listed one by the thing's key, not by this new pointer.
        const Record entry = CreateItemData(thing);
        const auto place = pageOf(*entry);
        if (!place) return;
        added ? pageDatas_[*place].AddItem(entry, true) : pageDatas_[*place].RemoveItem(*thing);
        // A page that is not on show only has its data changed; switchTo draws it once its tab is
        // chosen.
        if (*place == curPage_) RefreshList();
    }

    bool hasCapacity() const { return curPage_ == Page::equip || curPage_ == Page::treasure; }

    void switchTo(Page shown) {
        // Set first, since hasCapacity() and page() both depend on it.
        curPage_ = shown;
        numPanel_->setActive(hasCapacity());
        buttonExpansion_->setActive(hasCapacity());
        buttonCombineTreasure_->setActive(shown == Page::treasure);
        buttonAutoCompond_->setActive(shown == Page::piece);
        RefreshList();
        // Only a change of page goes back to the top. A redraw caused by an event ends with
        // RefreshList and does not ask for this.
        Scroller->Location(0);
    }

    void refreshCount() {
        if (!hasCapacity()) return;
        const bool treasures = curPage_ == Page::treasure;
        const int capacity = treasures ? gear().capacity_heroMagicWeapon() : gear().capacity_heroEquip();
        numDesc_->setText(treasures ? "ui_hero_treasure_totalNum" : "ui_hero_equip_totalNum");
        // Counts the page's entries without the padding cells: 12 things in a bag of 50 show 12
        // and 50 with the slash between them.
        numText_->setText(fmt::format("{}{}{}", page().Items().size(), StringUtil::Slash(18), capacity));
    }

    void refreshDetails() {
        const Record entry = page().SelectedData;
        const ItemPtr item = entry ? entry->as<ItemState>() : nullptr;
        // A jade is an item as well, but its properties are shown, so it goes to the equipment
        // panel. Exactly one of the three nodes below is active: the note without an entry, the
        // item panel for a plain item, the equipment panel for the rest.
        const bool plainItem = item && item->type() != E_g_item_type::magic_jade;
        emptyNote_->setActive(!entry);
        itemDetails_->setActive(plainItem);
        equipDetails_->setActive(entry && !plainItem);
        if (plainItem) return itemDetails_->Initialize(item);
        if (entry) equipDetails_->Initialize(*entry);
    }

    /// With no set of pieces complete, that is told rather than left to a line of the log.
    void OnButtonAutoCompond() { ItemState::itemPiecesCompound(onSuccess(showLoot)); }

    void OnButtonCombineTreasure() {
        UIDlgMgr::messageBoxWithIgnore(combineTreasures, DlgTypeWithIgnore::combinespecialTreasures,
                                       "ui_warningTips_combineTreasure");
    }

    void OnButtonExpansionknapsack() {
        // switchTo shows this button only on the equip and treasure pages, so a page other than
        // equip means treasures here.
        const auto bag = curPage_ == Page::equip ? E_g_knapsack_expansion::equip : E_g_knapsack_expansion::magic_weapon;
        // The purchase can finish after the window has gone, so the callback is bound to this
        // object's life. Refreshing the count is enough, as an expansion changes the capacity and
        // not the entries.
        KnapsackUtil::Expansionknapsack(bag, whileAlive(this, &UI_Backpack::refreshCount));
    }

    Ref<UIToggleContainer> tabs_;
    Ref<UI_Backpack_ItemDetails> itemDetails_;
    Ref<UI_Backpack_EquipDetails> equipDetails_;
    Ref<Node> emptyNote_, numPanel_, buttonAutoCompond_, buttonCombineTreasure_, buttonExpansion_;
    Ref<UIText> numDesc_, numText_;
    std::map<Page, BackpackPageData> pageDatas_;
    Page curPage_ = Page::prop;
};
LEGIONS_COMPONENT(UI_Backpack);

}  // namespace
}  // namespace legions
