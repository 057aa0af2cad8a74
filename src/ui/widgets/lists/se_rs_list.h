#pragma once

#include <functional>

#include "ui/widgets/lists/rs_list.h"
#include "ui/widgets/lists/se_result.h"

namespace legions {

class UIText;

enum class SeMode { SingleSelect, MultipleSelect };

/// The record of a selection list. `TState` is a handle such as a shared pointer; an empty one marks a filler.
template <class TState>
class SeRSData {
public:
    TState State{};

    SeRSData() = default;
    explicit SeRSData(TState state) : State(std::move(state)) {}
    virtual ~SeRSData() = default;

    /// How a multiple selection finds its records again after a refresh has made them anew.
    virtual bool Equals(const SeRSData& other) const {
        return this == &other || (State != TState{} && State == other.State);
    }
};

/// A derived cell overrides both methods to show or hide its mark, and calls the base.
template <class TData>
class SeRSListItem : public RSListItem<TData> {
public:
    bool Selected = false;

    virtual void Select() { Selected = true; }
    virtual void DeSelect() { Selected = false; }
};

class SeRSListBase : public RSListBase {
public:
    /// Both may be absent.
    Ref<Node> SelectedPne;
    Ref<UIText> SelectedNumText;

    void describe(Fields& f) override;

protected:
    void showSelectedNum(SeMode mode, size_t count, int max) const;
};

/// A list with single or multiple selection. `T` derives from `SeRSData<TState>`.
template <class T, class TState>
class UI_SeRSList : public UI_RSList<T, TState, SeRSListBase> {
    using List = UI_RSList<T, TState, SeRSListBase>;

public:
    using Record = std::shared_ptr<T>;
    using Item = SeRSListItem<T>;

    /// The multiple selection, in the order it was made; records added before `RefreshList` are preselected.
    std::vector<Record> selectedDatas;
    /// The single selection. It is compared by identity, so a window restores it after a refresh.
    Record currentSelectItem;

    void Initialize() override {
        selectedDatas.clear();
        RefreshSelectedNum();
        List::Initialize();
    }

    virtual void RefreshSelectedNum() { this->showSelectedNum(SeMode(), selectedDatas.size(), MaxSeNum()); }

    virtual void SelectItem(Item& item) {
        const Record data = item.Data;
        if (!data || !CanSelect(*data)) return;
        if (!isMultiple() && DeselectCurrentSelectItemWhenNewSelect()) DeselectItemByData(currentSelectItem);
        if (!remember(data)) return;
        item.Select();
        RefreshSelectedNum();
    }

    virtual void SelectItemByData(Record data) {
        if (!data || !CanSelect(*data)) return;
        if (Item* item = FindItemByData(data)) {
            SelectItem(*item);
        } else {
            if (!isMultiple() && DeselectCurrentSelectItemWhenNewSelect()) DeselectItemByData(currentSelectItem);
            remember(data);
        }
        RefreshSelectedNum();
    }

    virtual void DeSelectItem(Item& item) {
        if (!item.Data) return;
        forget(item.Data);
        item.DeSelect();
        RefreshSelectedNum();
    }

    virtual void DeselectItemByData(Record data) {
        if (!data) return;
        if (Item* item = FindItemByData(data)) {
            DeSelectItem(*item);
        } else if (isSelected(data)) {
            forget(data);
        }
        RefreshSelectedNum();
    }

    /// The selected states in the order of selection: at most one in single mode.
    std::vector<TState> GenerateSelectedResult() const {
        std::vector<TState> states;
        for (const Record& data : isMultiple() ? selectedDatas : std::vector<Record>{currentSelectItem}) {
            if (data && data->State != TState{}) states.push_back(data->State);
        }
        return states;
    }

    /// The cell, hidden or not, that holds this very record.
    Item* FindItemByData(const Record& data) const {
        for (const auto& cell : this->Scroller->Cells()) {
            Item* item = cell.object().template find<Item>().get();
            if (item && item->Data == data) return item;
        }
        return nullptr;
    }

protected:
    virtual legions::SeMode SeMode() const = 0;
    /// -1 for no limit.
    virtual int MaxSeNum() const { return -1; }
    virtual bool DeselectCurrentSelectItemWhenNewSelect() const { return false; }
    virtual bool CanClick(const T&) { return true; }
    virtual bool CanSelect(const T&) { return true; }

    void OnListItemInit(Node& cell, int index) override {
        List::OnListItemInit(cell, index);
        if (!this->hasIndex(index)) return;
        auto& item = cell.get<Item>();
        isSelected(this->datas[static_cast<size_t>(index)]) ? item.Select() : item.DeSelect();
    }

    void OnListItemClick(RSListItem<T>& clicked) override {
        auto& item = dynamic_cast<Item&>(clicked);
        if (!item.Data || !CanClick(*item.Data)) return;
        if (!item.Selected) {
            SelectItem(item);
        } else if (isMultiple()) {
            DeSelectItem(item);
        }
    }

private:
    bool isMultiple() const { return SeMode() == legions::SeMode::MultipleSelect; }

    auto findSelected(const Record& data) const {
        return std::ranges::find_if(selectedDatas, [&](const Record& selected) { return selected->Equals(*data); });
    }

    bool isSelected(const Record& data) const {
        return isMultiple() ? findSelected(data) != selectedDatas.end() : data == currentSelectItem;
    }

    /// False when the selection is full.
    bool remember(const Record& data) {
        if (!isMultiple()) {
            currentSelectItem = data;
        } else if (!isSelected(data)) {
            if (MaxSeNum() != -1 && static_cast<int>(selectedDatas.size()) >= MaxSeNum()) return false;
            selectedDatas.push_back(data);
        }
        return true;
    }

    void forget(const Record& data) {
        if (!isMultiple()) {
            currentSelectItem = nullptr;
        } else if (isSelected(data)) {
            selectedDatas.erase(findSelected(data));
        }
    }
};

}  // namespace legions
