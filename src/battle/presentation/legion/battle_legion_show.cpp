/*
 * Drives the visible crowd of one legion: it builds the hero cluster and the soldier clusters from
 * the legion's info, puts them into a state and advances them each frame. State changes go through
 * enter, which records state_ and then has startSoldiers read it for each soldier cluster; update
 * turns the shared direction, updates the clusters and runs the dust or attack work that the state
 * calls for. clusters_ holds the hero first, and the soldier helpers rely on that. After startDie
 * the list is empty, and after destroy legion_ is null; either one makes update return at once.
 */
#include "battle/presentation/legion/battle_legion_show.h"

#include "base/math/random.h"
#include "battle/presentation/battle_stage.h"
#include "engine/runtime/time.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr float turnRadiansPerSecond = 3.1515925f;
constexpr float dustInterval = 4.8f;

const g_hero& heroRowOf(const BattleLegion& legion) {
    return g_hero_k.at(legion.info().template_id);
}

// fp_radius holds the raw bits of a fixed-point number, so it goes through fromRaw; a plain cast
// would give a wrong scale.
float heroRadiusOf(const BattleLegion& legion) {
    return FP::Number::fromRaw(legion.info().hero_info.fp_radius).toFloat();
}

int danceFormationOf(const g_hero& hero) {
    using enum E_g_global_var;
    if (hero.init_rarity == E_g_hero_rarity::gold) return TableUtil::GetGlobalVarInt(battle_danceFormationId_rarity5);
    if (hero.init_rarity == E_g_hero_rarity::purple) return TableUtil::GetGlobalVarInt(battle_danceFormationId_rarity4);
    return TableUtil::GetGlobalVarInt(battle_danceFormationId_rarity123);
}

}  // namespace

BattleLegionShow::BattleLegionShow(BattleLegion& legion, BattleStage& stage)
    : legion_(&legion),
      stage_(stage),
      isOffensive_(legion.player().isOffensive()),
      raisingDustTimer_(Random::shared().range(0.0f, DustLifeTime)),
      dir2D_lerp_(toPlanePoint(legion.dir2D())),
      dir2D_to_(dir2D_lerp_),
      attackCycle_(*this) {
    const cs_battle_legion_info& info = legion.info();
    // The hero has to be added first: each soldier cluster built below reads heroCluster() to
    // record its offset from him.
    clusters_.push_back(std::make_shared<Cluster>(*this, toPlanePoint(legion.pos2D()), heroRadiusOf(legion),
                                                  info.hero_info.model, true));
    std::vector<int> flagIndexes;
    for (const Vec2 pos : layOut(formationIdOf(info.prof, heroRowOf(legion).init_rarity), &flagIndexes)) {
        clusters_.push_back(std::make_shared<Cluster>(*this, pos, ClusterRadius, info.soldier_info.model, false));
    }
    soldierClusterNumber_init_ = static_cast<int>(soldierClusters().size());
    // The indexes count soldiers only, from 0, so they apply to soldierClusters() and not to
    // clusters_, where each soldier stands one place later.
    for (const int index : flagIndexes) soldierClusters()[index]->createFlag();
}

std::vector<Vec2> BattleLegionShow::layOut(int formationId, std::vector<int>* flagIndexes) const {
    return getSoldiersClusterPos(heroRadiusOf(*legion_), toPlanePoint(legion_->pos2D()), isOffensive_, flagIndexes,
                                 heroRowOf(*legion_).isWithSoldiers != 0, formationId);
}

std::span<const std::shared_ptr<LegionCluster>> BattleLegionShow::soldierClusters() const {
    // Skips the hero; an empty list starts at 0, since a subspan may not begin past the end. The
    // span points into clusters_, so it must not be kept across a change to that list.
    return std::span(clusters_).subspan(clusters_.empty() ? 0 : 1);
}

LegionCluster* BattleLegionShow::randomOneCluster() const {
    return clusters_.empty() ? nullptr : clusters_[Random::shared().range(0, static_cast<int>(clusters_.size()))].get();
}

LegionCluster& BattleLegionShow::randomSoldierCluster() const {
    // Index 0 is the hero, so the draw starts at 1. The caller must make sure that there is a
    // soldier cluster, as raiseDust does.
    return *clusters_.at(Random::shared().range(1, static_cast<int>(clusters_.size())));
}

std::vector<std::shared_ptr<ILegionCluster>> BattleLegionShow::clusterHandles() const {
    return {clusters_.begin(), clusters_.end()};
}

float BattleLegionShow::moveSpeed() const {
    return legion_->getStat(StatID::move_speed).toFloat();
}

Vec2 BattleLegionShow::placeInRanks(Vec2 relativePosToHero) const {
    const Cluster& hero = *heroCluster();
    const Vec2 heading = normalised(onPlane(hero.dir()));
    if (heading == Vec2(0)) return hero.pos2D() + relativePosToHero;
    // Offsets were recorded as world vectors at the spawn, where the two sides face opposite ways;
    // flipping the sign for the defender brings both into one frame, x to the right and y ahead.
    // An attacker's offset (2, -5) under heading (1, 0) becomes (0, -1) * 2 + (1, 0) * -5 = (-5,
    // -2), still behind the hero.
    const Vec2 offset = isOffensive_ ? relativePosToHero : -relativePosToHero;
    return hero.pos2D() + Vec2(heading.y, -heading.x) * offset.x + heading * offset.y;
}

void BattleLegionShow::update() {
    if (!legion_ || clusters_.empty()) return;
    const float deltaTime = Time::delta();
    // The turn comes before the clusters, because effects attached to the hero take turningDir()
    // during his update.
    turn(deltaTime);
    for (const auto& cluster : clusters_) {
        cluster->update(deltaTime);
        if (periodicEffect_ &&
            isDue(cluster->createVFXPeriodically_timer, deltaTime, periodicEffect_->createInterval)) {
            cluster->createVFX(periodicEffect_->vfxName, periodicEffect_->vfxLifeTime);
        }
    }
    if (state_ == State::move && !legion_->isRider()) raiseDust(deltaTime);
    if (state_ == State::attack) attackCycle_.update(deltaTime);
}

void BattleLegionShow::turn(float deltaTime) {
    if (dir2D_lerp_ == dir2D_to_) return;
    const float angle = angleBetween(dir2D_lerp_, dir2D_to_);
    const float step = deltaTime * turnRadiansPerSecond;
    // The last step lands exactly on the goal, which lets the equality test above end the turn and
    // prevents swinging past it. With frames of 0.1 s a step is about 0.315 radians, so a quarter
    // turn of 1.571 takes four full steps and snaps on the fifth.
    dir2D_lerp_ = std::abs(angle) <= step ? dir2D_to_ : turned(dir2D_lerp_, std::copysign(step, angle));
}

void BattleLegionShow::raiseDust(float deltaTime) {
    if (!isDue(raisingDustTimer_, deltaTime, dustInterval) || soldierClusters().empty()) return;
    stage_.showEffect("chenyan", randomSoldierCluster().pos3D(), worldForward, DustLifeTime);
}

void BattleLegionShow::enter(State state, std::string_view heroAnim) {
    // Set before the soldiers are started, since startSoldiers picks lock and animation from
    // state_. It is recorded even when no clusters are left.
    state_ = state;
    if (clusters_.empty()) return;
    heroCluster()->playAnim(heroAnim, true);
    for (const auto& cluster : soldierClusters()) startSoldiers(*cluster);
}

void BattleLegionShow::startSoldiers(Cluster& cluster) const {
    if (state_ == State::unInitialized) return;
    if (state_ == State::attack) return startSoldierAttack(cluster);
    // Only moving clusters are unlocked here. Dancers are locked as well, because updateDance
    // moves them itself.
    cluster.setLocked(state_ != State::move);
    cluster.playAnim(state_ == State::move || state_ == State::dance ? "move" : "idle", true);
}

void BattleLegionShow::startSoldierAttack(Cluster& cluster) const {
    const BattleLegion* target = attackCycle_.target();
    // Melee soldiers are free to close in on the target, and updateMelee chooses their animation
    // frame by frame. The others stand locked, face the target and start shooting at once; without
    // a target they keep their facing.
    cluster.setLocked(!legion_->isMelee());
    if (legion_->isMelee()) {
        if (target) cluster.setTarget(toPlanePoint(target->pos2D()));
        return;
    }
    if (target) cluster.faceTo(toPlanePoint(target->pos2D()));
    attackCycle_.staggerShots(cluster);
    cluster.playAnim("attack", true);
}

void BattleLegionShow::startAttack() {
    enter(State::attack, "idle");
    if (heroCluster()) attackCycle_.start();
}

void BattleLegionShow::startDance() {
    // Raised before dance() copies it into the clusters: updateDance compares the two numbers, so
    // a cluster that missed this call just idles.
    ++danceTimes_;
    const std::vector<Vec2> places = layOut(danceFormationOf(heroRowOf(*legion_)), nullptr);
    size_t next = 0;
    for (const auto& cluster : soldierClusters()) {
        // Places are reused in turn when there are too few: five clusters on three places get 0,
        // 1, 2, 0, 1. With no places a cluster dances where it stands.
        cluster->dance(places.empty() ? cluster->pos2D() : places[next++ % places.size()]);
    }
    enter(State::dance, "dance");
}

void BattleLegionShow::startDie() {
    // The list is emptied before the loop runs, and the stage takes over each cluster. This has to
    // happen while legion_ is still set, because fleeing soldiers read the move speed through it.
    for (auto& cluster : std::exchange(clusters_, {})) {
        cluster->startDie();
        stage_.clusterDie(std::move(cluster));
    }
}

void BattleLegionShow::setHidden(bool isHidden) {
    isHidden_ = isHidden;
    for (const auto& cluster : clusters_) cluster->setShow(!isHidden);
}

void BattleLegionShow::onTargetPosChanged(Vec2 pos) {
    currentTargetPos_ = pos;
    for (const auto& cluster : soldierClusters()) cluster->setTarget(pos);
}

void BattleLegionShow::onMoveSpeedChanged() {
    for (const auto& cluster : soldierClusters()) cluster->refreshMoveSpeed();
}

void BattleLegionShow::clustersCreateVFXPeriodically_start(const std::string& name, float lifeTime, float interval) {
    periodicEffect_ = {name, lifeTime, interval};
    // Random starting values keep the clusters from showing the effect all in the same frame.
    for (const auto& cluster : clusters_) cluster->createVFXPeriodically_timer = Random::shared().range(0.0f, interval);
}

}  // namespace legions
