#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/containers/kept_blocks.h"
#include "script/fixed/number.h"
#include "simulation/legion/legion_enums.h"
#include "simulation/simulation_fwd.h"

namespace legions {

struct cs_battle_legion_info;

/// A timed addition to a stat. Scripts find it again by its name, which several may share.
struct StatMod {
    std::string name;
    StatID id = StatID::hp_max;
    FP::Number mod;
    /// Seconds left.
    FP::Number time;
};

/// The 32 stats of a legion: a base from its record, plus modifiers, within fixed bounds.
/// Every id must name a stat; anything else throws.
class LegionStats {
public:
    /// `reachesOverRanks`: the legion shoots or heals from afar, and reaches a little further from the rear rows.
    LegionStats(const cs_battle_legion_info& record, bool reachesOverRanks);

    static bool isStat(StatID id) { return static_cast<std::size_t>(id) < count; }

    FP::Number get(StatID id) const { return value_.at(static_cast<std::size_t>(id)); }
    FP::Number base(StatID id) const { return statBase_.at(static_cast<std::size_t>(id)); }

    /// An addition that the caller takes off again, by adding its negative.
    void add(StatID id, FP::Number mod);
    void addTimed(StatMod modifier);
    /// Keeps room for the timed modifiers of `legions` that join later.
    static void keepRoom(KeptRoom& room, std::size_t legions) { room.add(fewTimedModifiers * sizeof(Timed), legions); }
    /// Turns every modifier of that name into `modifier`, or removes them when it has no time. False when none
    /// is left that was changed.
    bool resetTimed(const StatMod& modifier);
    /// Every legion ages every frame, and most frames end no modifier.
    void age(FP::Number seconds) {
        clock_ += seconds;
        if (soonestEnd_ - clock_ <= FP::Number::N0) endDueModifiers();
    }

    void digest(StateDigest& digest) const;

private:
    static constexpr auto count = static_cast<std::size_t>(StatID::Max);

    /// A timed modifier as kept: it ends when the legion's clock reaches `endsAt`, so that ageing moves only the clock
    /// until one is due.
    struct Timed {
        std::string name;
        StatID id = StatID::hp_max;
        FP::Number mod;
        FP::Number endsAt;
    };
    Timed timed(const StatMod& modifier) const {
        return {modifier.name, modifier.id, modifier.mod, clock_ + modifier.time};
    }
    FP::Number timeLeft(const Timed& modifier) const { return modifier.endsAt - clock_; }
    void findSoonestEnd();
    void endDueModifiers();

    static constexpr std::size_t fewTimedModifiers = 4;

    std::array<FP::Number, count> statBase_{};
    std::array<FP::Number, count> statMod_{};
    /// The base and the modifiers within the stat's bounds, as of the last change: the battle reads stats far more
    /// often than it changes them.
    std::array<FP::Number, count> value_{};
    std::vector<Timed, KeptAllocator<Timed>> statMods_;
    /// The seconds aged so far, and the earliest end of a modifier; none is due before.
    FP::Number clock_;
    FP::Number soonestEnd_ = FP::Number::MaxValue;
};

}  // namespace legions
