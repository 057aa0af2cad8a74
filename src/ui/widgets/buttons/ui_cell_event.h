#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/input/pointer_events.h"
#include "ui/widgets/buttons/pointer_event_kind.h"

namespace legions {

/// The handlers that a window puts on a cell when it fills it, and clears when it fills it again. A handler that needs
/// a value of the moment of filling captures it.
class UICellEvent {
public:
    void AddEvent(PointerEventKind kind, std::function<void()> handler);

    /// The handler receives the value that the cell executes the kind with: `AddEvent<uint16_t>(kind, handler)`.
    template <class T>
    void AddEvent(PointerEventKind kind, std::type_identity_t<std::function<void(T)>> handler) {
        if (!handler) return;
        GetEventEntry(kind).cbParam.emplace_back(
            [handler](const std::any& value) { handler(value.has_value() ? std::any_cast<T>(value) : T{}); });
    }

    /// Runs the plain handlers, and then those that take the value.
    void Excute(PointerEventKind kind, const std::any& value = {});
    void ClearEvent() { delegates_.clear(); }

private:
    struct Entry {
        PointerEventKind eventID;
        std::vector<std::function<void()>> callback;
        std::vector<std::function<void(const std::any&)>> cbParam;
    };

    Entry& GetEventEntry(PointerEventKind kind);

    std::vector<Entry> delegates_;
};

/// A cell that executes its events when it is pressed, released and tapped.
class EventCell : public Component, public PressHandler, public TapHandler {
public:
    UICellEvent& Events() { return events_; }

    void onPress(const PointerEvent&) override { events_.Excute(PointerEventKind::Press); }
    void onRelease(const PointerEvent&) override { events_.Excute(PointerEventKind::Release); }
    void onTap(const PointerEvent&) override { events_.Excute(PointerEventKind::Click); }

protected:
    void onCreate() override;

private:
    UICellEvent events_;
};

}  // namespace legions
