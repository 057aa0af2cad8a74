/*
 * Lets the player pick items from a grid and hands the choice to the caller. The base class
 * UI_ItemSeRSList runs the list and the selection, while the overrides here supply the grid size,
 * the mode, the entries, their order and what may be selected, mostly out of options_. OnOpen()
 * must therefore store the options before it calls Initialize().
 */
#include "goods/backpack/windows/ui_item_select.h"

#include "player/cells/ui_item.h"
#include "player/items/item_hooks.h"
#include "player/items/items.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class UI_ItemSelect final : public UI_ItemSeRSList {
public:
    void describe(Fields& f) override {
        UI_ItemSeRSList::describe(f);
        f.field("itemPne", itemPne_);
        f.field("itemInfo", itemInfo_);
        f.method("OnOpen", &UI_ItemSelect::OnOpen);
        f.method("OnButtonOK", &UI_ItemSelect::OnButtonOK);
        f.method("showSources", &UI_ItemSelect::showSources);
    }

private:
    int RowNum() const override { return 3; }
    int ColNum() const override { return 10; }
    legions::SeMode SeMode() const override { return options_.Mode; }
    int MaxSeNum() const override { return options_.MaxSelectNum; }
    bool DeselectCurrentSelectItemWhenNewSelect() const override { return true; }

    std::vector<ThingPtr> GetSourceStates() override {
        std::vector<ThingPtr> listed;
        for (const auto& [id, item] : PlayerState::current().feature<Items>().itemStates()) {
            if (!options_.Filter || options_.Filter(*item)) listed.push_back(item);
        }
        return listed;
    }

    bool CanSelect(const ItemSeRSData& data) override {
        // An entry without a State is a filler and cannot be selected. That test comes first
        // because the caller's check receives a dereferenced item.
        return data.State && (!options_.CheckCanSelected || options_.CheckCanSelected(*data.as<ItemState>()));
    }

    int SortComparison(const ItemSeRSData& a, const ItemSeRSData& b) override {
        // Fillers go last: for a filler against an item this gives 1 - 0 = 1, the other way round
        // -1, and for two fillers 0.
        if (!a.State || !b.State) return !a.State - !b.State;
        return options_.SortComparison ? options_.SortComparison(a, b) : 0;
    }

    void OnListItemClick(RSListItem<ItemSeRSData>& cell) override {
        UI_ItemSeRSList::OnListItemClick(cell);
        // The details follow the click whether or not the cell could be selected.
        showDetails(*cell.Data);
    }

    void OnOpen(const ItemSelectOptions& options) {
        options_ = options;
        Initialize();
        // Null items are skipped. The entries made here are separate from those in datas, which is
        // why the search below compares with Equals() and not by address.
        for (const ItemPtr& item : options.AlreadySelected) {
            if (item) selectedDatas.push_back(CreateItemData(item));
        }
        RefreshList();

        // The first preselected item is looked up in the list, or the first entry is taken if none
        // was preselected. When the list is empty or lacks that item, nothing is selected here and
        // a blank entry hides the details.
        const auto first =
            selectedDatas.empty() ? datas.begin() : std::ranges::find_if(datas, [this](const Record& data) {
                return data->Equals(*selectedDatas.front());
            });
        if (first != datas.end()) SelectItemByData(*first);
        showDetails(first != datas.end() ? **first : ItemSeRSData());
    }

    void showDetails(const ItemSeRSData& entry) {
        shown_ = entry.as<ItemState>();
        itemPne_->setActive(shown_ != nullptr);
        if (shown_) itemInfo_->InitByItem(*shown_);
    }

    void showSources() { ItemHooks::openSourceTrace(E_g_trace_type::item, shown_->id()); }

    void OnButtonOK() {
        // Closing comes first, so that a window opened by the callback is not the one that gets
        // closed.
        UIWindowMgr::close();
        std::vector<ItemPtr> chosen;
        // The cast relies on the selected things being items, as those from GetSourceStates() and
        // AlreadySelected are.
        for (const ThingPtr& thing : GenerateSelectedResult())
            chosen.push_back(std::static_pointer_cast<ItemState>(thing));
        if (options_.SelectedCallback) options_.SelectedCallback(chosen);
    }

    Ref<Node> itemPne_;
    Ref<UIItem> itemInfo_;
    ItemSelectOptions options_;
    ItemPtr shown_;
};
LEGIONS_COMPONENT(UI_ItemSelect);

}  // namespace
}  // namespace legions
