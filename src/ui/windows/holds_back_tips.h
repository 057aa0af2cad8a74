#pragma once

#include <cstdint>

#include "engine/object/component.h"

namespace legions {

/// Marks a display that asks for the player's whole attention, as a battle's result, the rewards just gained or a
/// function just opened: while one is shown, the tips that come and fade by themselves wait unseen, so that their words
/// do not lie over its own.
class HoldsBackTips final : public Component {
public:
    /// Whether a node that holds back the tips is shown.
    static bool anyShown();

private:
    void onEnable() override;
    void onDisable() override;
};

/// Marks a display that opens over the screen, as a window's frame or the words of a guide. What the player turned to
/// after a tip came lies over the tip's place, and what is drawn above the tips would dim or cross it whenever it came:
/// the tip waits unseen while one of those is shown there, and shows where none lies.
class CoversTips final : public Component {
public:
    /// The displays opened so far, counted: a tip keeps the count of its coming.
    static uint64_t openings();
    /// Whether a display is shown over the tip's place that opened after that count or is drawn above the tip.
    static bool covers(const Node& tip, uint64_t since);

    /// Each showing counts as an opening, as a guide's words do, which a node shows and hides line by line. Without it
    /// the display counts as opened when its owner says so, as the window manager does for a window's frame, so that a
    /// window seen again after a battle has not opened anew.
    bool eachShowing = false;

    void describe(Fields& f) override;
    void opened();

private:
    void onEnable() override;
    void onDisable() override;
    bool isShown() const;

    uint64_t opened_ = 0;
};

/// Whether a tip that came at the count of openings waits unseen.
bool isTipHeld(const Node& tip, uint64_t since);

}  // namespace legions
