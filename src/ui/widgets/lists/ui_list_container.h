#pragma once

#include <type_traits>
#include <vector>

#include "engine/object/component.h"

namespace legions {

/// Copies of one template under its node, which are hidden and reused rather than destroyed.
class ListContainerBase : public Component {
public:
    /// How many items have been made, hidden ones included.
    int InstCount() const { return static_cast<int>(items_.size()); }
    /// Hides every item.
    void ResetAll();
    void DestroyAll();

    void describe(Fields& f) override;

protected:
    /// The item at that position, shown; when there is none, a new one, which goes to the end.
    Node& createItem(int index);
    /// Null when there is none.
    Node* itemAt(int index) const;
    void onParentChanged() override;

private:
    /// It may be a child, and is then hidden.
    Ref<Node> listItem_;
    std::vector<Ref<Node>> items_;
};

/// A container whose items are a `T`: a node, or a component of the template.
template <class T>
class UIListContainerOf : public ListContainerBase {
public:
    /// Ask for 0, 1, 2 and so on after `ResetAll`.
    virtual T& CreateOne(int index) { return typed(createItem(index)); }

    T* GetOne(int index) const {
        Node* item = itemAt(index);
        return item ? &typed(*item) : nullptr;
    }
    T* operator[](int index) const { return GetOne(index); }

    /// Every living item in order of creation, hidden ones included.
    std::vector<T*> items() const {
        std::vector<T*> living;
        for (int i = 0; i < InstCount(); ++i) {
            if (T* item = GetOne(i)) living.push_back(item);
        }
        return living;
    }

private:
    static T& typed(Node& item) {
        if constexpr (std::is_same_v<T, Node>) {
            return item;
        } else {
            return item.get<T>();
        }
    }
};

class UIListContainer final : public UIListContainerOf<Node> {
public:
    using UIListContainerOf::CreateOne;
    using UIListContainerOf::GetOne;

    template <class Cell>
    Cell& CreateOne(int index) {
        return CreateOne(index).template get<Cell>();
    }

    template <class Cell>
    Cell* GetOne(int index) const {
        Node* item = GetOne(index);
        return item ? item->find<Cell>().get() : nullptr;
    }

    /// Shows one cell for each entry and hides the rest: `fill<Cell>(rewards, &Cell::show)`.
    template <class Cell, class Entries, class Fill>
    void fill(const Entries& entries, Fill fillCell) {
        ResetAll();
        int index = 0;
        for (const auto& entry : entries) std::invoke(fillCell, CreateOne<Cell>(index++), entry);
    }
};

}  // namespace legions
