#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/node.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

/// The pieces that a hero wears, for a window that raises one of them at a time and steps between them: the places
/// that hold one, the chosen place among them, and the piece that the window shows.
template <class Slot>
class WornPieces {
public:
    /// After a change of the hero's pieces: closes the window when the hero wears none; chooses the first place that
    /// holds one when the chosen place is empty, and redraws; redraws when the chosen place holds another piece than
    /// the one on show. True when it did any of these. `showsChosen` tells whether the piece on show is the chosen
    /// place's.
    template <class Pieces>
    bool follow(const Pieces& pieces, Slot& chosen, bool showsChosen, Node& window,
                const std::function<void()>& redraw) {
        list(pieces, chosen);
        if (slots_.empty()) {
            closing_ = true;
            if (UIWindowMgr::isSelfTop(window)) UIWindowMgr::close();
            return true;
        }
        if (std::ranges::find(slots_, chosen) == slots_.end()) {
            chosen = slots_.front();
            redraw();
            return true;
        }
        if (!showsChosen || pieces.at(chosen)->guid() == shownGuid_) return false;
        shownGuid_ = pieces.at(chosen)->guid();
        redraw();
        return true;
    }

    void show(uint64_t guid) { shownGuid_ = guid; }
    /// The window closes for good.
    bool closing() const { return closing_; }

    /// The place `change` steps away from the chosen one.
    Slot step(int change) {
        index_ += change;
        return slots_.at(static_cast<size_t>(index_));
    }
    bool hasPrevious() const { return index_ > 0; }
    bool hasNext() const { return index_ < static_cast<int>(slots_.size()) - 1; }

private:
    template <class Pieces>
    void list(const Pieces& pieces, Slot chosen) {
        slots_.clear();
        for (const auto& [slot, piece] : pieces) {
            if (!piece) continue;
            if (slot == chosen) index_ = static_cast<int>(slots_.size());
            slots_.push_back(slot);
        }
    }

    std::vector<Slot> slots_;
    int index_ = 0;
    uint64_t shownGuid_ = 0;
    bool closing_ = false;
};

}  // namespace legions
