/*
 * Turns a skill record into a list of targets. `selectTargets` builds a short-lived `Selection`
 * around the caster, which reads both players' living legions and the skill's two fixed-point
 * values, and `run` offers the rule to `whole`, `best` and `area` in turn; what none of them takes
 * goes to `drawn`, the one step that touches the battle's random pool. Depending on the rule,
 * `value1_` serves as a count, a radius, a width or an id. The free functions at the end answer
 * questions about a rule without running it, and sort a finished list by distance.
 */
#include "simulation/legion/target_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/legion/target_procedures.h"
#include "tables/enums.h"

namespace legions {

using FP::Number;
using FP::Vector2;

namespace {

using namespace targeting;
using Rule = E_g_hero_skill_select_target_type;

/// Far above any real skill; it keeps a malformed record from asking for millions of picks.
constexpr int maxPicks = 1000;

// Above the limit the skill is reported and cut, so 1500 gives 1000 picks. A negative value gives
// 0 without a report; cast to `std::size_t` unclamped, it would become a huge count.
std::size_t toCount(Number value) {
    if (value.toInt() > maxPicks) BattleDebug::error(fmt::format("An active skill asks for {} targets", value.toInt()));
    return static_cast<std::size_t>(std::clamp(value.toInt(), 0, maxPicks));
}

List melee(Pool pool) {
    return filtered(pool, &BattleLegion::isMelee);
}

List remote(Pool pool) {
    return filtered(pool, [](const BattleLegion& legion) { return !legion.isMelee(); });
}

/// The caster's list takes the picks without giving up its room.
void assign(Targets& into, const List& picks) {
    into.assign(picks.begin(), picks.end());
}

Ranking highestAttack() {
    return {[](const BattleLegion& legion) { return legion.getStat(StatID::atk); }, true};
}

// The share of hit points lost, not the amount: 60 lost of 100 gives 0.6 and ranks before 300 lost
// of 1000, which gives 0.3.
Ranking mostWounded() {
    return {[](const BattleLegion& legion) { return Number::N1 - legion.hp() / legion.getStat(StatID::hp_max); }, true};
}

bool isFight(const BattleLegion& a, const BattleLegion& b) {
    return a.attackTarget() == &b || b.attackTarget() == &a;
}

BattleLegion* ifAlive(BattleLegion* legion) {
    return legion && !legion->isDead() ? legion : nullptr;
}

std::ptrdiff_t statBuffCount(const BattleLegion* legion) {
    return std::ranges::count_if(legion->battleStates(), [](const BattleState& state) {
        return state.isBenefic && state.statId != StatID::Max;
    });
}

/// The rules, as seen from one caster. Several of their names say "enemy" where they mean the caster's own army.
class Selection {
public:
    Selection(BattleLegion& caster, const cs_battle_skill& skill)
        : caster_(caster),
          random_(caster.bf().rnPool()),
          value1_(Number::fromRaw(skill.fp_targetValue1)),
          value2_(Number::fromRaw(skill.fp_targetValue2)),
          army_(caster.player().aliveLegions()),
          enemies_(caster.bf().getOffPlayer(!caster.player().isOffensive()).aliveLegions()) {}

    /// Fills `into`, whatever it held. The commonest rules fill it in place, so that a list kept from one cast to the
    /// next takes no new room.
    void run(Rule rule, Targets& into) const {
        // The clearing comes first because some rules only append, and a circle rule without a
        // centre leaves the list untouched.
        into.clear();
        // Each step returns true once it knows the rule, even if it found nobody, so an empty
        // result never falls through to the random draws.
        if (whole(rule, into) || best(rule, into) || area(rule, into)) return;
        assign(into, drawn(rule));
    }

private:
    /// The rules that take all who fit.
    bool whole(Rule rule, Targets& into) const {
        using enum E_g_hero_skill_select_target_type;
        switch (rule) {
            case self: into.push_back(&caster_); return true;
            case legion_current_target: currentTarget(into); return true;
            case enemy_all: into.assign(enemies_.begin(), enemies_.end()); return true;
            case army_all: into.assign(army_.begin(), army_.end()); return true;
            case army_and_enemy_all: assign(into, joined(army_, enemies_)); return true;
            case army_all_enemy: assign(into, remote(army_)); return true;
            case enemy_all_remote: assign(into, remote(enemies_)); return true;
            case army_all_melee: assign(into, melee(army_)); return true;
            case army_faction: assign(into, ofFaction()); return true;
            case army_profession: assign(into, ofProfession(army_)); return true;
            case enemy_profession: assign(into, ofProfession(enemies_)); return true;
            case army_category: assign(into, ofCategory()); return true;
            default: return false;
        }
    }

    /// The rules that rank legions.
    bool best(Rule rule, Targets& into) const {
        using enum E_g_hero_skill_select_target_type;
        // Here `value1_` is how many to pick. Rules that add the caster do so after the ranking,
        // so with a value of 2 and three comrades `self_and_distance_enemy_recently_army` gives
        // two comrades and then the caster, three in all.
        switch (rule) {
            case enemy_legion_fury_maximum: top(enemies_, {&BattleLegion::currentFury, true}, into); return true;
            case army_fury_minimum: top(lackingFury(), {&BattleLegion::currentFury, false}, into); return true;
            case distance_army_recently_enemy: top(enemies_, nearOwnEdge(), into); return true;
            case distance_army_recently_enemy_not_engage_self:
                top(unengagedEnemies(), nearOwnEdge(), into);
                return true;
            case distance_enemy_recently_army: top(army_, nearEnemyEdge(), into); return true;
            case distance_enemy_recently_army_except_self: top(comrades(), nearEnemyEdge(), into); return true;
            case self_and_distance_enemy_recently_army:
                assign(into, thenCaster(top(comrades(), nearEnemyEdge())));
                return true;
            case army_most_loss_hp_percent: top(army_, mostWounded(), into); return true;
            case army_most_loss_hp_percent_except_self: top(comrades(), mostWounded(), into); return true;
            case enemy_most_loss_hp_percent: top(enemies_, mostWounded(), into); return true;
            case nearest_enemy: top(enemies_, nearCaster(), into); return true;
            case from_self_recent: top(comrades(), nearCaster(), into); return true;
            case army_atk_highest: top(army_, highestAttack(), into); return true;
            case enemy_atk_highest: top(enemies_, highestAttack(), into); return true;
            case enemy_atk_highest_remote: top(remote(enemies_), highestAttack(), into); return true;
            case self_and_nearest_army:
                // `army_` still holds a living caster, which is at distance 0 from itself, so the
                // caster can be picked here and then be appended once more.
                assign(into, thenCaster(keepBestOfShortRange(army_, count(), nearCaster())));
                return true;
            case self_nearest_enemy:
                assign(into, keepBestOfShortRange(unengagedEnemies(), count(), nearCaster()));
                return true;
            case distance_enemy_furthest_enemy:
                assign(into, overwriteWithBetter(enemies_, count(), nearEnemyEdge()));
                return true;
            case distance_enemy_furthest_army:
                assign(into, overwriteWithBetter(army_, count(), nearOwnEdge()));
                return true;
            case enemy_buff_maximum_and_nearest_self_army_melee:
                assign(into, mostBuffedEnemyAndNearestComrade());
                return true;
            default: return false;
        }
    }

    /// The rules that cover a circle or a rectangle.
    bool area(Rule rule, Targets& into) const {
        using enum E_g_hero_skill_select_target_type;
        switch (rule) {
            case self_range_enemy: around(&caster_, enemies_, into); return true;
            case self_and_range_enemy: assign(into, thenCaster(around(&caster_, comrades()))); return true;
            case target_range_enemy: around(ifAlive(healFirstCentre()), enemies_, into); return true;
            case target_range_army: around(ifAlive(healFirstCentre()), army_, into); return true;
            case target_range_army_enemy: assign(into, around(healFirstCentre(), joined(army_, enemies_))); return true;
            case rect_enemy: ahead(enemies_, into); return true;
            case rect_army: ahead(army_, into); return true;
            case forward_target_rect_enemy: assign(into, beyondTarget(enemies_, Number::N10)); return true;
            case forward_target_rect_army: assign(into, beyondTarget(army_, Number::N0)); return true;
            case target_crossroad: assign(into, crossroad()); return true;
            default: return false;
        }
    }

    /// The rules that draw from the battle's pool.
    List drawn(Rule rule) const {
        using enum E_g_hero_skill_select_target_type;
        // `ruleDrawsFromPool` lists the same rules, so a rule added here must be added there too.
        // The first list is used up before the second, which is why melee and remote change places
        // between the two unrepeated enemy rules.
        switch (rule) {
            case repet_random_enemy: return drawWithRepetition(random_, enemies_, count());
            case unrepet_random_enemy:
                return drawWithoutRepetition(random_, melee(enemies_), remote(enemies_), count());
            case unrepet_random_enemy_remote:
                return drawWithoutRepetition(random_, remote(enemies_), melee(enemies_), count());
            case unrepet_random_army: return drawWithoutRepetition(random_, melee(army_), remote(army_), count());
            // `value1_` is already the radius of the circle, so the length of the chain comes from
            // `value2_`.
            case self_and_range_discontinuous_enemy:
                return drawChainFrom(random_, around(&caster_, joined(comrades(), enemies_)), caster_,
                                     toCount(value2_));
            case target_and_range_discontinuous_enemy:
                return drawChain(random_, around(healFirstCentre(), joined(enemies_, army_)), toCount(value2_));
            default: return {};
        }
    }

    std::size_t count() const { return toCount(value1_); }
    List top(Pool pool, const Ranking& ranking) const { return keepBest(pool, count(), ranking); }
    void top(Pool pool, const Ranking& ranking, Targets& into) const { keepBest(pool, count(), ranking, into); }
    List thenCaster(List chosen) const {
        chosen.push_back(&caster_);
        return chosen;
    }

    // The list is a temporary: a `Pool` over it ends with the full expression, so hand it straight
    // to a ranking and do not store the view.
    List comrades() const {
        return filtered(army_, [&](const BattleLegion& legion) { return &legion != &caster_; });
    }

    List unengagedEnemies() const {
        return filtered(enemies_, [&](const BattleLegion& legion) { return !isFight(caster_, legion); });
    }

    // Legions with full fury are left out, not ranked last, so fewer than `count()` may come out.
    List lackingFury() const {
        return filtered(army_, [](const BattleLegion& legion) { return !legion.furyIsMax(); });
    }

    /// Legions of the faction `han` count as members of every faction.
    List ofFaction() const {
        return filtered(army_, [&](const BattleLegion& legion) {
            const int faction = legion.info().faction;
            return faction == value1_.toInt() || static_cast<E_g_faction>(faction) == E_g_faction::han;
        });
    }

    List ofProfession(Pool pool) const {
        const auto prof = static_cast<std::uint8_t>(value1_.toInt());
        return filtered(pool, [&](const BattleLegion& legion) { return legion.info().prof == prof; });
    }

    List ofCategory() const {
        return filtered(army_, [&](const BattleLegion& legion) { return legion.info().category == value1_.toInt(); });
    }

    // The `y` coordinate stands for depth: the two edge rankings below read the same key in
    // opposite directions, by side. With enemies at 5 and 9, an offensive caster's `nearOwnEdge`
    // prefers 5 and its `nearEnemyEdge` 9; for a defensive caster it is the reverse.
    static Number depth(const BattleLegion& legion) { return legion.pos2D().y; }
    Ranking nearOwnEdge() const { return {depth, !caster_.player().isOffensive()}; }
    Ranking nearEnemyEdge() const { return {depth, caster_.player().isOffensive()}; }

    Number distanceTo(const BattleLegion& legion) const { return Vector2::distance(caster_.pos2D(), legion.pos2D()); }
    // The key captures `this`, so the ranking must not outlive the `Selection`.
    Ranking nearCaster() const {
        return {[this](const BattleLegion& legion) { return distanceTo(legion); }, false};
    }

    // The heal target goes first whenever one is set, alive or not. When it is dead, callers that
    // apply `ifAlive` get null and do not move on to the attack target.
    BattleLegion* healFirstCentre() const {
        return caster_.healTarget() ? caster_.healTarget() : caster_.attackTarget();
    }
    BattleLegion* attackFirstCentre() const {
        return caster_.attackTarget() ? caster_.attackTarget() : caster_.healTarget();
    }

    // Unlike the centres above, this tests each candidate for life, so a dead heal target gives
    // way to a living attack target. At most one legion is added.
    void currentTarget(Targets& into) const {
        for (BattleLegion* target : {caster_.healTarget(), caster_.attackTarget()}) {
            if (ifAlive(target)) return into.push_back(target);
        }
    }

    // Works on a copy because `keepInCircle` erases in place, and the pool may be a player's own
    // list.
    List around(const BattleLegion* centre, Pool pool) const {
        if (!centre) return {};
        List within = copied(pool);
        keepInCircle(within, centre->pos2D(), value1_);
        return within;
    }

    /// Into an empty list.
    void around(const BattleLegion* centre, Pool pool, Targets& into) const {
        if (!centre) return;
        into.assign(pool.begin(), pool.end());
        keepInCircle(into, centre->pos2D(), value1_);
    }

    /// Into an empty list.
    void ahead(Pool pool, Targets& into) const {
        into.assign(pool.begin(), pool.end());
        keepInQuad(into, orientedRectangle(caster_.pos2D(), caster_.dir2D(), value1_, value2_));
    }

    /// The rectangle that starts `lead` short of the caster's target and runs on past it.
    List beyondTarget(Pool pool, Number lead) const {
        // With the caster at (0, 0), the target at (0, 50), a lead of 10 and a `value2_` of 30,
        // the rectangle runs from y 40 to y 70.
        const BattleLegion* target = ifAlive(attackFirstCentre());
        if (!target) return {};
        const Vector2 forward = (target->pos2D() - caster_.pos2D()).normalized();
        return inQuad(copied(pool), orientedRectangle(target->pos2D() - forward * lead, forward, value1_, value2_));
    }

    List crossroad() const {
        const BattleLegion* centre = ifAlive(healFirstCentre());
        if (!centre) return {};
        // The arms are one rectangle with its sides exchanged: values 20 and 100 give 20 by 100
        // and 100 by 20, which overlap in a square of 20 around the centre.
        const Quad firstArm = centredRectangle(centre->pos2D(), value1_, value2_);
        const Quad secondArm = centredRectangle(centre->pos2D(), value2_, value1_);
        // Enemies positioned in the first arm are withheld from the second, or those at the
        // crossing would be listed twice.
        const List others =
            filtered(enemies_, [&](const BattleLegion& legion) { return !IsPointInMatrix(firstArm, legion.pos2D()); });
        return joined(inQuad(copied(enemies_), firstArm), inQuad(others, secondArm));
    }

    // Gives exactly two entries, or none without enemies, since `max_element` on an empty list
    // returns an end that must not be dereferenced. A caster without comrades takes the second
    // place itself.
    List mostBuffedEnemyAndNearestComrade() const {
        if (enemies_.empty()) return {};
        BattleLegion* nearest = &caster_;
        Number nearestDistance = Number::MaxValue;
        for (BattleLegion* comrade : comrades()) {
            const Number distance = distanceTo(*comrade);
            // Only a strictly greater distance is skipped, so of equally near comrades the last
            // wins.
            if (distance > nearestDistance) continue;
            nearest = comrade;
            nearestDistance = distance;
        }
        // Of equal buff counts `max_element` gives the first enemy in the list's order.
        return {*std::ranges::max_element(enemies_, {}, statBuffCount), nearest};
    }

    BattleLegion& caster_;
    RandomNumPool& random_;
    Number value1_;
    Number value2_;
    // The players' own lists, which last until a player is asked for them again: nothing that a rule calls does.
    const Targets& army_;
    const Targets& enemies_;
};

/// A rule should give only legions that can be hit; what it gives otherwise is told in debug builds, and kept.
void reportUnfitTargets(const BattleLegion& caster, Pool targets, int rule) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const BattleLegion* target = targets[i];
        // Null is tested first because the other two tests dereference the target.
        const char* fault = !target                 ? "targets[i] == null, legion template id:"
                            : target->isDead()      ? "targets[i].isDead, legion template id:"
                            : target->isDestroyed() ? "targets[i].isDestroyed, legion template id:"
                                                    : nullptr;
        if (fault)
            BattleDebug::error(
                fmt::format("{}{}{}  activeSkill_.targetType:{}", i, fault, caster.info().template_id, rule));
    }
}

/// As whether its name begins "lead_", asked on every frame of every legion and so without making the name.
bool isLeadRule(Rule rule) {
    for (const EnumInfo::Member& member : enumInfo(rule).members()) {
        if (member.value == static_cast<std::int64_t>(rule)) return member.name.starts_with("lead_");
    }
    return false;
}

}  // namespace

void selectTargets(BattleLegion& caster, const cs_battle_skill& skill, Targets& into) {
    // The cast accepts a number that is no rule: each `switch` then ends in its default and the
    // list stays empty.
    Selection(caster, skill).run(static_cast<Rule>(skill.targetType), into);
    if (isDebugBuild()) reportUnfitTargets(caster, into, skill.targetType);
}

Targets selectTargets(BattleLegion& caster, const cs_battle_skill& skill) {
    Targets targets;
    selectTargets(caster, skill, targets);
    return targets;
}

// Must name exactly the cases of `drawn`. A rule missing here would be taken as leaving the pool
// alone though its run advances it.
bool ruleDrawsFromPool(int rule) {
    using enum E_g_hero_skill_select_target_type;
    switch (static_cast<Rule>(rule)) {
        case repet_random_enemy:
        case unrepet_random_enemy_remote:
        case unrepet_random_enemy:
        case self_and_range_discontinuous_enemy:
        case unrepet_random_army:
        case target_and_range_discontinuous_enemy: return true;
        default: return false;
    }
}

std::optional<bool> isOneTargetRule(int rule) {
    const auto value = static_cast<Rule>(rule);
    // The limits follow the enum's numeric order, so a rule placed after `enemy_atk_highest` gives
    // no answer until this bound moves.
    if (value <= Rule::zero || value > Rule::enemy_atk_highest || isLeadRule(value)) return std::nullopt;
    return value == Rule::legion_current_target || value == Rule::self;
}

// A gapped insertion sort whose last pass, with gap 1, leaves the list in order whatever the
// earlier ones did. Distances 1, 4, 9, 3 become 1, 4, 3, 9 with gap 2 and 1, 3, 4, 9 with gap 1.
// Each entry must be a valid pointer.
void sortByDistance(Targets& targets, Vector2 reference) {
    const auto distanceAt = [&](std::size_t place) { return Vector2::distance(targets[place]->pos2D(), reference); };
    for (std::size_t gap = targets.size() / 2; gap > 0; gap /= 2) {
        for (std::size_t i = gap; i < targets.size(); ++i) {
            const Number distance = distanceAt(i);
            if (distance >= distanceAt(i - gap)) continue;
            // `distance` stays that of the legion being placed. Once it is swapped in, place `i`
            // holds the one it displaced, and with gap 1 the following swaps pass the larger ones
            // along, as an insertion would.
            for (std::size_t j = 0; j < i; j += gap) {
                if (distance < distanceAt(j)) std::swap(targets[j], targets[i]);
            }
        }
    }
}

}  // namespace legions
