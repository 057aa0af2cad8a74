#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/containers/sort.h"
#include "base/log.h"
#include "ui/widgets/buttons/ui_cell_event.h"
#include "ui/widgets/lists/recycle_scroller.h"

namespace legions {

/// The cell of a `UI_RSList`. A derived cell overrides `Initialize` to draw the record, and calls the base.
template <class TData>
class RSListItem : public EventCell {
public:
    std::shared_ptr<TData> Data;

    virtual void Initialize(std::shared_ptr<TData> data) { Data = std::move(data); }
};

/// What the lists have in common whatever their records are.
class RSListBase : public Component {
public:
    Ref<RecycleScroller> Scroller;
    Ref<Node> ListItem;

    /// How many empty records complete the last row, and a grid of `rows` rows; a full last row is followed by an
    /// empty one.
    static int CalcEmptyCellNum(int count, int rows, int columns);

    void describe(Fields& f) override;
};

/// Turns source states into a sorted list of records `T`, shown by a recycling scroller. Call `Initialize` once, and
/// `RefreshList` whenever the source or a filter changes.
template <class T, class TState, class Base = RSListBase>
class UI_RSList : public Base {
public:
    using Record = std::shared_ptr<T>;

    /// In display order.
    std::vector<Record> datas;

    virtual void Initialize() {
        datas.clear();
        InitializeScroller();
    }

    virtual void InitializeScroller() {
        this->Scroller->Initialize([this](Node& cell, int index) { OnListItemInit(cell, index); }, *this->ListItem);
    }

    virtual void RefreshList() {
        datas = GenerateDatas();
        if (FillEmpty()) std::ranges::copy(GenerateEmptyCell(), std::back_inserter(datas));
        stableSort(datas, [this](const Record& a, const Record& b) { return SortComparison(*a, *b); });
        this->Scroller->Reload(static_cast<int>(datas.size()));
        OnListRefreshed();
    }

    virtual int GetItemCount() {
        return static_cast<int>(
            std::ranges::count_if(datas, [this](const Record& data) { return IsCountValid(*data); }));
    }

protected:
    virtual std::vector<TState> GetSourceStates() = 0;
    /// An empty result leaves the state out.
    virtual Record CreateItemData(const TState& state) = 0;
    virtual bool IsCountValid(const T& data) = 0;
    virtual void OnListItemClick(RSListItem<T>& item) = 0;

    virtual int RowNum() const { return 0; }
    virtual int ColNum() const { return 0; }
    virtual bool FillEmpty() const { return false; }
    virtual bool FilterPredicate(const TState&) { return true; }
    /// Negative when `a` comes first. Empty records are sorted too.
    virtual int SortComparison(const T& /*a*/, const T& /*b*/) { return 0; }
    virtual void OnListRefreshed() {}

    virtual std::vector<Record> GenerateDatas() {
        std::vector<Record> records;
        for (const TState& state : GetSourceStates()) {
            if (!FilterPredicate(state)) continue;
            if (Record record = CreateItemData(state)) records.push_back(std::move(record));
        }
        return records;
    }

    virtual std::vector<Record> GenerateEmptyCell() {
        std::vector<Record> records;
        if constexpr (std::is_default_constructible_v<T>) {
            const int count = Base::CalcEmptyCellNum(static_cast<int>(datas.size()), RowNum(), ColNum());
            for (int i = 0; i < count; ++i) records.push_back(std::make_shared<T>());
        }
        return records;
    }

    virtual void OnListItemInit(Node& cell, int index) {
        if (!hasIndex(index)) {
            logError("index out of range");
            return;
        }
        auto& item = cell.get<RSListItem<T>>();
        item.Initialize(datas[static_cast<size_t>(index)]);
        item.Events().ClearEvent();
        item.Events().AddEvent(PointerEventKind::Click, [list = Ref<UI_RSList>(this), &item] {
            if (list) list->OnListItemClick(item);
        });
    }

    bool hasIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < datas.size(); }
};

}  // namespace legions
