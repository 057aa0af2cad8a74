/*
 * Keeps a cell's handlers in one entry for each kind of event and runs them when the cell executes
 * that kind.
 */
#include "ui/widgets/buttons/ui_cell_event.h"

#include <algorithm>

#include "engine/ui/canvas/graphic.h"

namespace legions {

void UICellEvent::AddEvent(PointerEventKind kind, std::function<void()> handler) {
    if (handler) GetEventEntry(kind).callback.push_back(std::move(handler));
}

void UICellEvent::Excute(PointerEventKind kind, const std::any& value) {
    // A copy, because a handler may well refill the cell.
    const Entry entry = GetEventEntry(kind);
    for (const auto& handler : entry.callback) handler();
    for (const auto& handler : entry.cbParam) handler(value);
}

// Adds an empty entry when the kind is new. The reference holds only until delegates_ grows or is
// cleared, so use it at once.
UICellEvent::Entry& UICellEvent::GetEventEntry(PointerEventKind kind) {
    const auto entry = std::ranges::find(delegates_, kind, &Entry::eventID);
    return entry != delegates_.end() ? *entry : delegates_.emplace_back(Entry{kind, {}, {}});
}

void EventCell::onCreate() {
    TapArea::ensure(node());
}

}  // namespace legions
