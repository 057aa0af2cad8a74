#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/component.h"
#include "engine/routines/routine.h"

namespace legions {

/// The cover of hexagons that grows over the screen before the player travels into a city of the war, and shrinks
/// once the city's window has opened. There is one, a panel of the interface; the interface's reset lowers it.
class UI_Hegemony_CampLoading final : public Component {
public:
    /// Empty while the interface has none.
    static inline Ref<UI_Hegemony_CampLoading> Inst;

    void describe(Fields& f) override;

    /// Covers the screen after `delay` seconds, then calls `covered`. A later `Show`, `Hide` or reset drops the call.
    void Show(float delay, std::function<void()> covered = {});
    /// Uncovers the screen after `delay` seconds; nothing when it is not covered or covering.
    void Hide(float delay);
    /// Takes the cover away at once, and drops what waited for it.
    void Lower();

    /// Up, or on its way up or down: taps do not reach what lies below.
    bool isUp() const;
    /// Counts the covers and uncovers begun: whoever waits on a cover tells by it whether another has come between.
    uint32_t turn() const { return turn_; }

private:
    void onCreate() override;
    void onDestroy() override;

    void buildTiles();
    Routine animate(float from, float to, float delay, std::function<void()> done);
    void begin(float from, float to, float delay, std::function<void()> done);

    Ref<Node> mask_, loading_, tile_;
    Vec2 size_{120, 138}, spacing_{0, 0}, padding_{0, 0};
    int row_ = 8;
    int col_ = 11;
    float tweenScaleDur_ = 0.1f;
    float gap_ = 0.5f;
    /// Tile i of row and j of column at i + j * row.
    std::vector<Ref<Node>> holds_;
    RoutineHandle running_;
    uint32_t turn_ = 0;
};

}  // namespace legions
