/*
 * Loads a list page by page: restart asks for page 1, and later scroll events ask for nextPage_
 * once the end is reached, no request is waiting and the last answer promised more.
 */
#include "ui/widgets/lists/paged_list.h"

#include "engine/ui/controls/scroll_view.h"

namespace legions {

void PagedList::restart(PageRequest request) {
    request_ = std::move(request);
    nextPage_ = 1;
    auto& view = node().get<ScrollView>();
    view.onValueChanged.unsubscribe(this);
    view.onValueChanged.subscribe(this, &PagedList::requestAtEnd);
    view.setNormalizedPosition(view.vertical() ? AxisY : AxisX, view.vertical() ? 1.0f : 0.0f);
    requestNext();
}

void PagedList::pageArrived(bool hasMore) {
    waiting_ = false;
    hasMore_ = hasMore;
    ++nextPage_;
}

void PagedList::requestAtEnd() {
    if (waiting_ || !hasMore_) return;
    auto& view = node().get<ScrollView>();
    const Vec2 position = view.normalizedPosition();
    // A vertical position falls from 1 to 0 towards the end and a horizontal one rises from 0 to
    // 1, hence the flip.
    if ((view.vertical() ? position.y : 1 - position.x) <= 0.001f) requestNext();
}

void PagedList::requestNext() {
    // Set before the call, so that a request answered at once can clear it again.
    waiting_ = true;
    request_(nextPage_);
}

void PagedList::describe(Fields& f) {
    f.needs<ScrollView>();
}

LEGIONS_COMPONENT(PagedList);

}  // namespace legions
