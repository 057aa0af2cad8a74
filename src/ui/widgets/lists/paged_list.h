#pragma once

#include <functional>

#include "engine/object/component.h"

namespace legions {

/// Asks for one page of a list after another, as the player reaches the end of the scroll view on its node.
class PagedList final : public Component {
public:
    /// Requests the page, counted from 1, adds its cells, and then calls `pageArrived` or `pageFailed`.
    using PageRequest = std::function<void(int page)>;

    /// Scrolls to the start and requests the first page.
    void restart(PageRequest request);
    void pageArrived(bool hasMore);
    /// The same page is asked for when the player next moves at the end.
    void pageFailed() { waiting_ = false; }

    int nextPage() const { return nextPage_; }
    bool hasMore() const { return hasMore_; }

    void describe(Fields& f) override;

private:
    void requestAtEnd();
    void requestNext();

    PageRequest request_;
    int nextPage_ = 1;
    bool hasMore_ = false;
    bool waiting_ = false;
};

}  // namespace legions
