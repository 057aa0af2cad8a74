#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/widgets/lists/scroller_movement.h"

namespace legions {

class ScrollView;

/// The base of a cell view of a `DBCSRS`.
class DBCSRSCV : public Component {
public:
    /// The kind of view: a pooled view serves only templates of its own kind.
    std::string Identifier;
    /// The item it shows.
    int index = 0;

    UiRect& rectTrans() const { return UiRect::of(*this); }
    Vec2 size() const { return rectTrans().size(); }

    void describe(Fields& f) override;
};

class IDBCSRSHandler {
public:
    /// Gets a view from `DBCSRS::GetCellView` and fills it. With `isPrepare` the view is only measured.
    virtual DBCSRSCV& GetCellView(int index, bool isPrepare) = 0;

protected:
    ~IDBCSRSHandler() = default;
};

/// A recycling list whose items differ in length, such as chat messages. Each is measured once, when it is added.
class DBCSRS final : public Component {
public:
    Insets Padding;
    /// How many views are kept in the content: enough to cover the scroll view with the shortest items.
    int MaxShowCount = 12;
    /// Where a new view is measured; by default in the content.
    Ref<Node> TempContainer;
    float Spacing = 0;

    /// The handler must outlive the list, as a component at or above its node does.
    void Initialize(IDBCSRSHandler& handler, ScrollerMovement movement);
    /// Appends an item; `index` is `Count()`.
    void AddCell(int index);
    void DelCell(int index);
    void ResetToDefault();
    /// Scrolls a horizontal list to an item.
    void Location(int index, bool animate);
    /// Works out again which items are shown.
    void ProcessSwap();

    /// A pooled view of the template's kind, or a new copy.
    template <class View>
    View& GetCellView(View& viewTemplate) {
        return dynamic_cast<View&>(takeView(viewTemplate));
    }

    const std::vector<Ref<DBCSRSCV>>& ActiveCellViews() const { return activeCellViews_; }
    int Count() const { return static_cast<int>(sizes_.size()); }
    /// The first visible item.
    int StartIndex() const { return orignStartIndex_; }
    ScrollView& scrollRect() const;
    UiRect& container() const;

    void describe(Fields& f) override;

protected:
    void onCreate() override;

private:
    DBCSRSCV& takeView(DBCSRSCV& viewTemplate);
    float measure(DBCSRSCV& view) const;
    void SetDefaultTotalSize();
    void show(DBCSRSCV& view, int index);
    void SetPosByIndex(DBCSRSCV& view, int index) const;
    float offsetOf(int index) const;
    void RecycleCell(DBCSRSCV& view);
    void RecycleAll();
    int CalcStartIndex();
    float scrolledDistance() const;
    void ChangeToIndex(int from, int to);
    Axis axis() const { return axisOf(movement_); }

    IDBCSRSHandler* handler_ = nullptr;
    ScrollerMovement movement_ = ScrollerMovement::Vertical;
    Ref<Node> recycledCellContainer_;
    /// Oldest first.
    std::vector<Ref<DBCSRSCV>> recycledCellViews_;
    std::vector<Ref<DBCSRSCV>> activeCellViews_;
    std::vector<float> sizes_;
    /// The padding, and each item's length with one spacing.
    float totalSize_ = 0;
    int orignStartIndex_ = 0;
    IndexWindow window_;
};

}  // namespace legions
