#pragma once

#include <map>
#include <string>

#include "town/main_screen/top_buttons.h"

namespace legions {

/// While it lives, each top bar that is made shows every kind of top button that leads somewhere, whatever the
/// player's state: the bar at its most crowded. Captions, which read the state that would show them, are the longest
/// that a clock gives.
class EveryTopButtonShown {
public:
    EveryTopButtonShown() : saved_(topButtonKinds()) {
        for (auto& [order, kind] : topButtonKinds()) {
            kind.CheckShow = [](const PlayerState&) { return true; };
            if (kind.caption) kind.caption = [](const PlayerState&) { return std::string("2d 23:59:54"); };
            if (kind.redDot) kind.redDot = [](const PlayerState&) { return true; };
            for (TopButtonPart& part : kind.parts) part.on = [](const PlayerState&) { return true; };
            kind.iconOf = nullptr;
            kind.isOneOff = false;
        }
    }
    ~EveryTopButtonShown() { topButtonKinds() = saved_; }
    EveryTopButtonShown(const EveryTopButtonShown&) = delete;
    EveryTopButtonShown& operator=(const EveryTopButtonShown&) = delete;

private:
    std::multimap<int, TopButton> saved_;
};

}  // namespace legions
