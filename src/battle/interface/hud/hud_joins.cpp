/*
 * Treats attacks as links between legions and groups the legions by them. Each legion in
 * legionAndJoin_ has at most one target and a list of attackers, and these two sides must mirror
 * each other. attack first brings both legions into one join and then links them through
 * setTarget. cancelAttack and legionDie remove links and pass the legions at the cut ends to
 * generateJoins, which walks the remaining links and splits or drops the join. joins_ owns the
 * joins, while the map only points to them.
 */
#include "battle/interface/hud/hud_joins.h"

#include <algorithm>

#include "base/log.h"

namespace legions {
namespace {

bool holds(const std::vector<BattleLegion*>& list, const BattleLegion* legion) {
    return std::ranges::find(list, legion) != list.end();
}

}  // namespace

HUDJoin* HUDJoins::getLegionJoin(const BattleLegion* legion) const {
    const auto found = legionAndJoin_.find(legion);
    return found == legionAndJoin_.end() ? nullptr : found->second.join;
}

void HUDJoins::attack(BattleLegion* attacker, BattleLegion* attackee, bool isProvokedByIt) {
    HUDJoin* own = getLegionJoin(attacker);
    HUDJoin* other = getLegionJoin(attackee);
    // Both already share a join, so only the link changes and no one has to be added.
    if (own && own == other) return attackInterceptor(attacker, attackee, isProvokedByIt);
    if (own && !isProvokedByIt) {
        return logWarning("BattleHUDMgr.attack error!!! attackerJoin and attackeeJoin are not equal.");
    }

    // The attacker's join is preferred, then the target's, and a new one is made only if neither
    // has any. Joins are held by pointer, so this reference survives growth of joins_.
    HUDJoin& join = own ? *own : other ? *other : newJoin();
    if (!own) addNode(join, attacker);
    if (!other) addNode(join, attackee);
    // The joins are merged before the link is set: setTarget may split off the attacker's former
    // group, and its walk expects everyone it reaches to be in one join.
    if (own && other) linkJoin(join, *other);
    setTarget(attacker, attackee);
}

void HUDJoins::attackInterceptor(BattleLegion* attacker, BattleLegion* attackee, bool isProvokedByIt) {
    // Neither warning stops the attack. setTarget replaces an old target cleanly, so the links
    // stay consistent.
    if (legionAndJoin_.at(attacker).target) {
        logWarning("BattleHUDMgr.HUDJoin.setAttackTarget error!!! node_attacker.target != null");
    }
    if (legionAndJoin_.at(attackee).target != attacker && !isProvokedByIt) {
        logWarning("BattleHUDMgr.HUDJoin.setAttackTarget error!!! node_attackee.target != node_attacker");
    }
    setTarget(attacker, attackee);
}

void HUDJoins::cancelAttack(BattleLegion* attacker, BattleLegion* attackee) {
    HUDJoin* join = getLegionJoin(attacker);
    if (join != getLegionJoin(attackee)) return logWarning("BattleHHUDMgr.cancelAttack error!!!");
    // Reached with null only when both legions are in no join, since two nulls pass the comparison
    // above.
    if (!join) return logWarning("BattleHHUDMgr.cancelAttack attackerJoin is null");
    if (!legionAndJoin_.at(attacker).target) return logWarning("BattleHUDMfr.HUDJoin.cancelNodeTarget error!!!");
    setTarget(attacker, nullptr);
}

void HUDJoins::legionDie(BattleLegion* legion) {
    HUDJoin* join = getLegionJoin(legion);
    if (!join) return;
    // A copy, because destroyNode erases the entry while its target and attackers are still
    // needed.
    const Member dead = legionAndJoin_.at(legion);
    Chain looseEnds;
    if (dead.target) {
        std::erase(legionAndJoin_.at(dead.target).attackers, legion);
        looseEnds.push_back(dead.target);
    }
    for (BattleLegion* attacker : dead.attackers) {
        legionAndJoin_.at(attacker).target = nullptr;
        // If the dead legion and its target fought each other, that target is now listed twice.
        // generateJoins skips the repeat.
        looseEnds.push_back(attacker);
    }
    destroyNode(legion);
    generateJoins(*join, looseEnds);
}

/// Losing the former target may split the join.
void HUDJoins::setTarget(BattleLegion* attacker, BattleLegion* target) {
    Member& member = legionAndJoin_.at(attacker);
    // The old link is removed before the new one is added, so naming the same target again leaves
    // one entry among its attackers, not two or none.
    BattleLegion* former = std::exchange(member.target, target);
    if (former) std::erase(legionAndJoin_.at(former).attackers, attacker);
    if (target) legionAndJoin_.at(target).attackers.push_back(attacker);
    if (former) generateJoins(*member.join, {former, attacker});
}

/// Every member of the join is linked to one of `looseEnds`. Those left alone leave; of the groups that remain, the
/// last keeps the join and each other gets a new one.
void HUDJoins::generateJoins(HUDJoin& join, const Chain& looseEnds) {
    std::vector<Chain> chains;
    Chain seen;
    for (BattleLegion* end : looseEnds) {
        // An end already reached from an earlier one belongs to a group that has been handled. It
        // may even have been destroyed, and then the lookup in getChain would throw.
        if (holds(seen, end)) continue;
        Chain chain;
        getChain(end, chain);
        seen.insert(seen.end(), chain.begin(), chain.end());
        if (chain.size() == 1) {
            destroyNode(end);
        } else {
            chains.push_back(std::move(chain));
        }
    }
    if (chains.empty()) return dropJoin(join);
    // The last group stays where it is, so an attack that ends without a split moves nobody.
    chains.pop_back();
    for (const Chain& chain : chains) {
        HUDJoin& split = newJoin();
        for (BattleLegion* legion : chain) {
            removeNodeFromJoin(legion);
            addNode(split, legion);
        }
    }
}

void HUDJoins::getChain(BattleLegion* legion, Chain& chain) const {
    // The check for legions already in the chain also ends the recursion when two legions target
    // each other.
    if (!legion || holds(chain, legion)) return;
    chain.push_back(legion);
    const Member& member = legionAndJoin_.at(legion);
    getChain(member.target, chain);
    for (BattleLegion* attacker : member.attackers) getChain(attacker, chain);
}

void HUDJoins::linkJoin(HUDJoin& join, HUDJoin& other) {
    // Walks a copy, because removeNodeFromJoin erases from the list itself. The moved legions line
    // up behind the members already there.
    for (BattleLegion* legion : Chain(other.legionList)) {
        removeNodeFromJoin(legion);
        addNode(join, legion);
    }
    dropJoin(other);
}

HUDJoin& HUDJoins::newJoin() {
    return *joins_.emplace_back(std::make_unique<HUDJoin>());
}

void HUDJoins::dropJoin(const HUDJoin& join) {
    std::erase_if(joins_, [&](const auto& held) { return held.get() == &join; });
}

void HUDJoins::addNode(HUDJoin& join, BattleLegion* legion) {
    // Creates the entry for a new legion, but for one moved between joins keeps its target and
    // attackers.
    legionAndJoin_[legion].join = &join;
    join.legionList.push_back(legion);
    announce(join);
}

void HUDJoins::removeNodeFromJoin(BattleLegion* legion) {
    HUDJoin& join = *std::exchange(legionAndJoin_.at(legion).join, nullptr);
    // Announced before the erase, so that the leaving legion is told as well as those that stay.
    announce(join);
    std::erase(join.legionList, legion);
}

void HUDJoins::destroyNode(BattleLegion* legion) {
    removeNodeFromJoin(legion);
    legionAndJoin_.erase(legion);
}

void HUDJoins::announce(const HUDJoin& join) const {
    if (!onSlotChanged) return;
    for (BattleLegion* legion : join.legionList) onSlotChanged(legion);
}

}  // namespace legions
