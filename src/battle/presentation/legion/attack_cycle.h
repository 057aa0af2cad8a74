#pragma once

#include <string>

namespace legions {

class BattleLegion;
class BattleLegionShow;
class LegionCluster;
struct g_profession;

/// Advances a timer; true, and one interval less on it, when it has reached the interval.
inline bool isDue(float& timer, float deltaTime, float interval) {
    if ((timer += deltaTime) < interval) return false;
    timer -= interval;
    return true;
}

/// What a fighting legion repeats: its hero's blows, and its arrows, bolts and volleys.
class AttackCycle {
public:
    explicit AttackCycle(BattleLegionShow& show);

    void start();
    /// Starts the cluster's shots at a moment of its own.
    void staggerShots(LegionCluster& cluster) const;
    void update(float deltaTime);
    /// Whom the legion attacks or, if it is a medic, heals; may be null.
    BattleLegion* target() const;

private:
    BattleLegionShow* targetShow() const;
    void updateHero(float deltaTime);
    void showHeroBlow() const;
    void updateShots(float deltaTime);
    void shoot(const LegionCluster& from, const BattleLegionShow& target, float speed, float gravity) const;

    BattleLegionShow& show_;
    const g_profession& profession_;
    /// At the hero, and at his target.
    std::string heroNormalAttackEffect1;
    std::string heroNormalAttackEffect2;
    /// Empty for a profession whose shots are not seen.
    std::string proj_name;
    float attackTimer_volley = 0;
    bool isPlayingAttack_ = false;
    bool isEffectPlayed_ = false;
    /// Seconds into the hero's blow, or into his rest.
    float animTimer_ = 0;
};

}  // namespace legions
