/*
 * Keeps a growing pool of items: ResetAll hides them, and createItem shows the item at an index
 * again or appends a copy of the template.
 */
#include "ui/widgets/lists/ui_list_container.h"

#include "ui/widgets/lists/cells.h"

namespace legions {

void ListContainerBase::ResetAll() {
    for (const Ref<Node>& item : items_) {
        if (item) item->setActive(false);
    }
}

void ListContainerBase::DestroyAll() {
    ResetAll();
    // The list is emptied before the first item is destroyed, so InstCount is 0 by then and
    // numbering restarts.
    for (const Ref<Node>& item : std::exchange(items_, {})) {
        if (item) item->destroy();
    }
}

Node& ListContainerBase::createItem(int index) {
    if (Node* item = itemAt(index)) {
        item->setActive(true);
        return *item;
    }
    return *items_.emplace_back(&addCell(node(), *listItem_));
}

Node* ListContainerBase::itemAt(int index) const {
    return index >= 0 && index < InstCount() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

void ListContainerBase::onParentChanged() {
    if (listItem_ && listItem_->parent() == &node()) listItem_->setActive(false);
}

void ListContainerBase::describe(Fields& f) {
    f.field("ListItem", listItem_);
}

LEGIONS_COMPONENT(UIListContainer);

}  // namespace legions
