#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/text/enum_names.h"
#include "support/engine/ui_driver.h"
#include "town/world_map/world_map.h"

namespace legions {

/// Where the Go of a task leads: a window, a window over the world map, the world map alone, a message; or no Go at
/// all, for a task that is done where it is. A list's tests name one for every type that the list maps, so that a
/// type added without a way fails them.
struct GoWay {
    std::string window;
    std::string text;
    bool onTheWorldMap = false;
    /// A text of the window that shows it opened where the task is done.
    std::string shows;

    bool none() const { return window.empty() && text.empty() && !onTheWorldMap; }
};

inline const GoWay kNoGo{};

inline GoWay toWindow(std::string name) {
    return {.window = std::move(name)};
}

inline GoWay toMessage(std::string text) {
    return {.text = std::move(text)};
}

inline GoWay toTheWorldMap(std::string window = {}) {
    return {.window = std::move(window), .onTheWorldMap = true};
}

/// The way named for a type; a type that the table leaves out fails the test that asks.
template <class Type>
const GoWay& wayOf(const std::map<Type, GoWay>& ways, Type type) {
    const auto way = ways.find(type);
    if (way == ways.end()) {
        ADD_FAILURE() << "no way is named for " << enumName(type);
        return kNoGo;
    }
    return way->second;
}

/// The types that a table names, so that each is played as a case of its own.
template <class Type, class Way>
std::vector<Type> typesOf(const std::map<Type, Way>& ways) {
    std::vector<Type> types;
    for (const auto& [type, way] : ways) types.push_back(type);
    return types;
}

/// Waits, after a tap on a Go, until it has led where it should: a Go that leads nowhere times out.
inline void followTheGo(UiDriver& client, const GoWay& way) {
    if (!way.text.empty()) return client.waitForText(way.text);
    if (way.onTheWorldMap) client.waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
    if (!way.window.empty()) client.waitFor(way.window);
    if (!way.shows.empty()) client.waitForText(way.shows);
}

}  // namespace legions
