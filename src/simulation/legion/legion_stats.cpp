/*
 * Holds a legion's stats in parallel arrays indexed by StatID: the base, the sum of modifiers and
 * the bounded value that is read. Changes to modifiers, timed or not, go through add, which works
 * out the bounded value anew, so reading is a mere lookup. Timed modifiers are also listed with
 * their end on the legion's own clock, and are taken off by adding their negative. soonestEnd_
 * must follow each change to that list, or age would miss a modifier that is due.
 */
#include "simulation/legion/legion_stats.h"

#include <algorithm>

#include "protocol/messages/battle_setup.h"
#include "simulation/headless/state_digest.h"

namespace legions {

using FP::Number;

namespace {

struct Bounds {
    Number lower;
    Number upper;
};

Bounds between(int lower, int upper) {
    return {Number::fromInt(lower), Number::fromInt(upper)};
}

// Both bounds are themselves allowed values. They limit what is read, not the sum of modifiers
// behind it.
Bounds boundsOf(StatID id) {
    using enum StatID;
    switch (id) {
        case hp_max: return {Number::N1, Number::MaxValue};
        case atk:
        case dfn:
        case s_dfn: return {Number::N0, Number::MaxValue};
        case atk_speed: return between(0, 5);
        case move_speed: return {Number::N01, Number::N50};
        case atk_dist: return between(1, 200);
        case tread_resist:
        case punct_resist:
        case bleed_resist:
        case fire_resist:
        case electric_resist:
        case poison_resist: return between(-1, 1);
        case critical:
        case evade:
        case critical_resist:
        case evade_resist: return between(-20000, 20000);
        case damage:
        case damage_reduce:
        case cure_promote: return between(0, 100000);
        case recover: return between(-20000, 10000);
        case prof_damage:
        case prof_damage_reduce:
        case atk_fury:
        case fury_up_per_second_scale: return between(-2, 2);
        case tenacity_up_per_second_scale: return between(0, 2);
        // Covers tenacity_max and zhi to yun. A new stat lands here too, and without its own case
        // would never read below 0.
        default: return between(0, 1000);
    }
}

}  // namespace

LegionStats::LegionStats(const cs_battle_legion_info& record, bool reachesOverRanks) {
    // For record fields already in fixed point; whole converts plain integers. Both set only the
    // base, so nothing can be read properly before the loop at the end.
    const auto raw = [&](StatID id, std::int64_t value) {
        statBase_[static_cast<std::size_t>(id)] = Number::fromRaw(value);
    };
    const auto whole = [&](StatID id, std::uint32_t value) { raw(id, Number::fromInt(static_cast<int>(value)).raw()); };
    // Rows 1 and 2 give their own number as extra reach: a ranged legion with 6 in row 2 gets 8.
    // Other rows add nothing.
    const int rearBonus = reachesOverRanks && (record.line_row == 1 || record.line_row == 2) ? record.line_row : 0;

    using enum StatID;
    raw(hp_max, record.fp_hp_max);
    raw(atk, record.fp_atk);
    raw(dfn, record.fp_dfn);
    raw(s_dfn, record.fp_s_dfn);
    raw(atk_speed, record.fp_atk_speed);
    raw(move_speed, record.fp_motion);
    raw(atk_dist, (Number::fromRaw(record.fp_atk_dist) + Number::fromInt(rearBonus)).raw());
    raw(tread_resist, record.fp_tread_resist);
    raw(punct_resist, record.fp_punct_resist);
    raw(bleed_resist, record.fp_bleed_resist);
    raw(fire_resist, record.fp_fire_resist);
    raw(electric_resist, record.fp_electric_resist);
    raw(poison_resist, record.fp_poison_resist);
    raw(prof_damage, record.fp_prof_damage);
    raw(prof_damage_reduce, record.fp_prof_damage_reduce);
    whole(critical, record.critical);
    whole(evade, record.evade);
    whole(critical_resist, record.critical_resist);
    whole(evade_resist, record.evade_resist);
    whole(damage, record.damage);
    whole(damage_reduce, record.damage_reduce);
    whole(cure_promote, record.cure_promote);
    whole(recover, record.recover);
    // These three don't come from the record. They start at 1, and modifiers shift them from
    // there.
    whole(atk_fury, 1);
    whole(fury_up_per_second_scale, 1);
    whole(tenacity_up_per_second_scale, 1);
    whole(tenacity_max, record.tenacity_max);
    whole(zhi, record.intelligence);
    whole(de, record.morality);
    whole(wu, record.force);
    whole(tong, record.lead);
    whole(yun, record.luck);
    // Adding zero bounds each base and fills value_, so this must come after all bases are set.
    for (std::size_t i = 0; i < count; ++i) add(static_cast<StatID>(i), Number::N0);
    // A legion rarely holds more timed modifiers at once, and would otherwise grow its list in the battle's course.
    statMods_.reserve(fewTimedModifiers);
}

// The sum of modifiers stays unbounded so that taking one off restores the old value. A resistance
// of 0.5 with 0.8 added reads 1, and reads 0.5 again afterwards; subtracting from the bounded 1
// would leave 0.2.
void LegionStats::add(StatID id, Number mod) {
    const auto index = static_cast<std::size_t>(id);
    // The checked access throws for a bad id before anything changes, and covers the unchecked
    // ones below.
    statMod_.at(index) += mod;
    const Bounds bounds = boundsOf(id);
    value_[index] = Number::clamp(statBase_[index] + statMod_[index], bounds.lower, bounds.upper);
}

// Never merges: two modifiers of one name both count. One without time counts until the next
// ageing.
void LegionStats::addTimed(StatMod modifier) {
    add(modifier.id, modifier.mod);
    soonestEnd_ = std::min(soonestEnd_, clock_ + modifier.time);
    statMods_.push_back({std::move(modifier.name), modifier.id, modifier.mod, clock_ + modifier.time});
}

bool LegionStats::resetTimed(const StatMod& modifier) {
    bool isChanged = false;
    const bool keeps = modifier.time > Number::N0;
    for (Timed& present : statMods_) {
        if (present.name != modifier.name) continue;
        // Taken off under its old id before being overwritten, since the new modifier may belong
        // to another stat.
        add(present.id, -present.mod);
        if (!keeps) continue;
        present = timed(modifier);
        // Added once for each match: two modifiers of +3 under one name, reset to +5, give +10
        // together.
        add(modifier.id, modifier.mod);
        isChanged = true;
    }
    if (!keeps) std::erase_if(statMods_, [&](const Timed& present) { return present.name == modifier.name; });
    // The earliest end may have been removed or moved, in either direction, so the list is
    // searched again.
    findSoonestEnd();
    return isChanged;
}

// Both passes use the same test while the clock stands still, so each modifier erased has been
// taken off exactly once.
void LegionStats::endDueModifiers() {
    const auto isOver = [this](const Timed& modifier) { return timeLeft(modifier) <= Number::N0; };
    for (const Timed& modifier : statMods_) {
        if (isOver(modifier)) add(modifier.id, -modifier.mod);
    }
    std::erase_if(statMods_, isOver);
    findSoonestEnd();
}

void LegionStats::findSoonestEnd() {
    // With no modifiers left this stays at the maximum, and age has nothing to end.
    soonestEnd_ = Number::MaxValue;
    for (const Timed& modifier : statMods_) soonestEnd_ = std::min(soonestEnd_, modifier.endsAt);
}

void LegionStats::digest(StateDigest& digest) const {
    // Takes the sum before bounding, so legions that read alike at a bound can still be told
    // apart.
    for (std::size_t i = 0; i < count; ++i) digest.add(statBase_[i] + statMod_[i]);
    // Uses the time left, not the end on the clock, so the legion's age alone makes no difference.
    for (const Timed& modifier : statMods_) digest.add(modifier.name, modifier.id, modifier.mod, timeLeft(modifier));
}

}  // namespace legions
