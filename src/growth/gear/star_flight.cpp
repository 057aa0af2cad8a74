/*
 * Keeps one event per piece guid in a map shared by the whole process, so a view can wait for a
 * landing without knowing the page that started it. Constructing a flight makes the entry; landing
 * takes it out and raises the event.
 */
#include "growth/gear/star_flight.h"

#include <map>
#include <memory>

#include "base/events/event.h"

namespace legions {
namespace {

/// The flights under way, by piece.
std::map<uint64_t, std::unique_ptr<Event<>>>& flights() {
    static std::map<uint64_t, std::unique_ptr<Event<>>> flying;
    return flying;
}

}  // namespace

StarFlight::StarFlight(uint64_t equipGuid) : guid_(equipGuid) {
    auto& flight = flights()[guid_];
    // A second flight of the same piece joins the event already there, so the views that wait on
    // it are kept.
    if (!flight) flight = std::make_unique<Event<>>();
}

StarFlight::~StarFlight() {
    land();
}

void StarFlight::land() {
    if (std::exchange(landed_, true)) return;
    const auto flight = flights().find(guid_);
    if (flight == flights().end()) return;
    // The entry goes before the event is raised: a redraw that asks isFlying then gets false, and
    // one that calls whenLanded runs at once.
    const std::unique_ptr<Event<>> waiting = std::move(flight->second);
    flights().erase(flight);
    waiting->raise();
}

bool StarFlight::isFlying(uint64_t equipGuid) {
    return flights().contains(equipGuid);
}

void StarFlight::whenLanded(uint64_t equipGuid, const Owner& owner, std::function<void()> redraw) {
    const auto flight = flights().find(equipGuid);
    if (flight == flights().end()) return redraw();
    flight->second->subscribe(&owner, std::move(redraw));
}

}  // namespace legions
