/*
 * Drives the repeated attacks of one legion. `start` sets the timers, and `update` then moves the
 * hero between rest and blow and, if the profession has a visible projectile, fires shots from its
 * clusters. The hero's cycle runs even without a target; shots need one. Both find it through
 * `target`, which is asked anew each time, so a change of target takes effect at once.
 */
#include "battle/presentation/legion/attack_cycle.h"

#include "base/math/random.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/legion/battle_legion_show.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr float idleAnimDuration = 1;
constexpr float blowLandsAfter = 0.5f;

std::string projectileOf(const BattleLegion& legion) {
    if (legion.info().prof == E_g_profession::archer) return "proj_arrow";
    if (legion.info().prof == E_g_profession::alchemist) return "proj_fangshi";
    return legion.isMedic() ? "proj_yisheng" : "";
}

Vec3 chestOf(const LegionCluster& cluster, const BattleLegion& legion) {
    const cs_battle_unit_info& unit = cluster.isHero() ? legion.info().hero_info : legion.info().soldier_info;
    // `fp_height` holds a raw fixed-point value, converted before it is halved.
    return raised(cluster.pos3D(), FP::Number::fromRaw(unit.fp_height).toFloat() / 2);
}

}  // namespace

AttackCycle::AttackCycle(BattleLegionShow& show)
    : show_(show), profession_(g_profession_k.at(show.legion()->info().prof)), proj_name(projectileOf(*show.legion())) {
    const g_battle_unit_model& hero = g_battle_unit_model_k.at(show.legion()->info().hero_info.model);
    heroNormalAttackEffect1 = hero.effect_normalAtk1;
    heroNormalAttackEffect2 = hero.effect_normalAtk2;
    // Loaded up front, so that the effects are ready when the first blow lands. A model may leave
    // either name empty.
    for (const std::string& effect : {heroNormalAttackEffect1, heroNormalAttackEffect2}) {
        if (!effect.empty()) show.stage().loadVFX(effect);
    }
}

BattleLegion* AttackCycle::target() const {
    const BattleLegion& legion = *show_.legion();
    return legion.isMedic() ? legion.healTarget() : legion.attackTarget();
}

BattleLegionShow* AttackCycle::targetShow() const {
    return target() ? target()->showAs<BattleLegionShow>() : nullptr;
}

void AttackCycle::start() {
    staggerShots(*show_.heroCluster());
    isPlayingAttack_ = false;
    // Begins at a random point of the rest, so that heroes do not strike in step: at 0.7, the
    // first blow comes after 0.3 seconds.
    animTimer_ = Random::shared().range(0.0f, idleAnimDuration);
    // Starts full, so an archer's first volley is due in the first update.
    attackTimer_volley = profession_.proj_interval_volley;
}

void AttackCycle::staggerShots(LegionCluster& cluster) const {
    // Spreads the first shots of the clusters over one interval instead of firing them all
    // together.
    cluster.attackTimer = Random::shared().range(0.0f, profession_.proj_interval);
}

void AttackCycle::update(float deltaTime) {
    updateHero(deltaTime);
    if (!proj_name.empty()) updateShots(deltaTime);
}

void AttackCycle::updateHero(float deltaTime) {
    LegionCluster& hero = *show_.heroCluster();
    animTimer_ += deltaTime;
    // The flag is exchanged last, only once the blow is due, so the effect shows a single time per
    // blow.
    if (isPlayingAttack_ && animTimer_ >= blowLandsAfter && !std::exchange(isEffectPlayed_, true)) showHeroBlow();
    const LegionCluster::Model& model = *hero.instances().front().model;
    // A blow lasts as long as the animation of the hero's first model, a rest for a fixed time.
    if (isPlayingAttack_ ? !model.isAnimFinished() : animTimer_ < idleAnimDuration) return;
    isPlayingAttack_ = !isPlayingAttack_;
    isEffectPlayed_ = false;
    animTimer_ = 0;
    hero.playAnim(isPlayingAttack_ ? "attack" : "idle", !isPlayingAttack_);
}

// Without a shown target the hero's own effect still plays, and only the one at the struck hero is
// left out.
void AttackCycle::showHeroBlow() const {
    show_.heroCluster()->createVFX(heroNormalAttackEffect1, 0.5f);
    if (const BattleLegionShow* struck = targetShow()) {
        const float height = struck->legion()->height().toFloat() / 2;
        show_.stage().showEffect(heroNormalAttackEffect2, struck->heroCluster()->pos3D(), worldForward, 1, height);
    }
}

void AttackCycle::updateShots(float deltaTime) {
    const BattleLegionShow* aimedAt = targetShow();
    // Counted before the target is checked, so the volley timer runs on without a target, and a
    // volley due then is passed over. The clusters' own timers stand still meanwhile.
    const bool isVolley = show_.legion()->info().prof == E_g_profession::archer &&
                          isDue(attackTimer_volley, deltaTime, profession_.proj_interval_volley);
    if (!aimedAt) return;
    for (const auto& cluster : show_.clusters()) {
        // The surplus is kept: with an interval of 1 and steps of 0.4, the shot falls at 1.2 and
        // leaves 0.2 for the next.
        if (isDue(cluster->attackTimer, deltaTime, profession_.proj_interval)) {
            shoot(*cluster, *aimedAt, profession_.proj_speed, profession_.proj_gravity);
        }
        // Comes on top of the cluster's own shot, so a cluster can fire twice in one update.
        if (isVolley) shoot(*cluster, *aimedAt, profession_.proj_speed_volley, profession_.proj_gravity_volley);
    }
}

void AttackCycle::shoot(const LegionCluster& from, const BattleLegionShow& target, float speed, float gravity) const {
    const Vec3 start = chestOf(from, *show_.legion());
    // Each shot picks its own cluster of the target, which spreads the hits over the legion. The
    // end point is taken at launch.
    const Vec3 end = chestOf(*target.randomOneCluster(), *target.legion());
    RenderNode& projectile = show_.stage().RN_create(start, normalised(end - start), 0);
    projectile.addVFX(proj_name, 0, 0, false);
    projectile.moveTo(end, speed, gravity, true);
}

}  // namespace legions
