// A cluster while it is with its legion.

#include "battle/presentation/legion/legion_cluster.h"

#include "base/math/random.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/legion/battle_legion_show.h"
#include "battle/runtime/battle_mgr.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"

namespace legions {
namespace {

constexpr float MeleeAttackEffectInterval = 8;
constexpr float MeleeAttackDustInterval = 10;
/// The soldiers keep this many of his own radii away from their hero.
constexpr float heroClearance = 4;
constexpr float danceHaste = 5;

}  // namespace

LegionCluster::LegionCluster(BattleLegionShow& show, Vec2 pos, float radius, const std::string& modelName, bool isHero)
    : bls_(show), stage_(show.stage()), isHero_(isHero), dir_(sideFacing(show.isOffensive())) {
    Random& random = Random::shared();
    meleeAttackEffectTimer_ = random.range(0.0f, MeleeAttackEffectInterval);
    meleeAttackDustTimer_ = random.range(0.0f, MeleeAttackDustInterval);
    if (isHero) {
        figures_.push_back({takeModel(modelName, pos, false)});
    } else {
        const cs_battle_legion_info& info = show.legion()->info();
        for (const Vec2 point : getSamplePointList(info.prof, info.soldier_type, 1)) {
            // Patterns lie within the unit circle, so at radius 2.5 the outermost soldier stands
            // 2.5 * 0.8 = 2 from the centre, plus a small random shift that breaks up the grid.
            const Vec2 offset = point * radius * 0.8f + randomInUnitCircle() * 0.2f;
            // Differing animation speeds keep the soldiers from moving in step.
            figures_.push_back({takeModel(modelName, pos + offset, true), offset, random.range(0.8f, 1.2f)});
        }
        // Needs the hero's cluster in the show already. keepRank later turns this offset with the
        // hero's heading.
        relativePosToHero_ = pos - show.heroCluster()->pos2D();
    }
    for (const Figure& figure : figures_) figure.model->setAnimSpeed(figure.animSpeed);
    instantiateAgent(pos, radius);
}

Ref<BattleLegionShow> LegionCluster::bls() const {
    return bls_;
}

std::shared_ptr<LegionCluster::Model> LegionCluster::takeModel(const std::string& name, Vec2 pos, bool isSprite) const {
    // A model that the battle manager can hand out is preferred. It has to be placed, turned and
    // shown again, whereas a new one gets its place and direction when it is created; the colour
    // is set for both.
    std::shared_ptr<Model> model = BattleMgr::inst() ? BattleMgr::inst()->getDisposableModel<Model>(name) : nullptr;
    if (model) {
        model->setPosition(onGround(pos));
        model->setDir(dir_);
        model->setShow(true);
    } else if (isSprite) {
        model = stage_.meshMgr().createSpriteModel(name, onGround(pos), dir_);
    } else {
        model = stage_.meshMgr().createModel(name, onGround(pos), dir_);
    }
    model->setColorId(bls_->colorId());
    return model;
}

void LegionCluster::instantiateAgent(Vec2 pos, float radius) {
    agent_ = &stage_.steering().addAgent(this, bls_->legion());
    agent_->position = agent_->target = pos;
    // A hero of radius 2 claims 8, which keeps the soldiers off him. He is locked with no
    // neighbour radius, because updateHero writes his position from the simulation.
    agent_->radius = isHero_ ? heroClearance * radius : radius;
    agent_->neighbourRadius = isHero_ ? 0 : radius;
    agent_->locked = isHero_;
    refreshMoveSpeed();
}

// Needs a live agent, so it must not be called between leaveSteering and instantiateAgent.
void LegionCluster::refreshMoveSpeed() {
    // A negative speed counts as standing still. The force follows the speed: 6 gives about 10.
    agent_->maxSpeed = std::max(bls_->moveSpeed(), 0.0f);
    agent_->maxForce = agent_->maxSpeed * 1.6666666f;
}

void LegionCluster::createFlag() {
    flag_ = takeModel(fmt::format("flag_faction_{}", bls_->legion()->info().faction), pos2D(), true);
    flag_->playAnim("idle", true, true);
}

void LegionCluster::destroyFlag() {
    if (flag_) std::exchange(flag_, nullptr)->destroy();
}

void LegionCluster::setShow(bool show) {
    for (const Figure& figure : figures_) figure.model->setShow(show);
    if (flag_) flag_->setShow(show);
}

void LegionCluster::playAnim(std::string_view name, bool loop) {
    for (const Figure& figure : figures_) figure.model->playAnim(name, loop, loop && !isHero_);
}

void LegionCluster::faceTo(Vec2 point) {
    // The cluster's own position gives no direction, so the old facing stays.
    if (point == pos2D()) return;
    dir_ = point - pos2D();
    for (const Figure& figure : figures_) figure.model->setDir(dir_);
}

// Only records the goal and the number of the dance; updateDance does the walking.
void LegionCluster::dance(Vec2 point) {
    dancePos_ = point;
    danceTimes_ = bls_->danceTimes();
    danceMoveFinished_ = false;
}

void LegionCluster::placeModels() {
    for (const Figure& figure : figures_) {
        figure.model->setPosition(onGround(agent_->position + figure.offset));
        figure.model->setDir(dir_);
    }
}

Vec3 LegionCluster::effectDir() const {
    // The hero's dir_ jumps with the legion's direction, so his effects follow the smoothed turn
    // instead.
    return isHero_ && bls_ ? onGround(bls_->turningDir()) : normalised(dir());
}

// Returns true when an absence is over, whether the cluster was destroyed, has rejoined or has
// finished dying; a cluster with its legion gives false.
bool LegionCluster::update(float deltaTime) {
    switch (mode_) {
        case Mode::Thrown: return updateThrown();
        case Mode::Reforming: return updateReform();
        case Mode::Rushing: return updateRush();
        case Mode::Fleeing: return updateFlee(deltaTime);
        case Mode::Dying: return updateDying();
        case Mode::Gone: return true;
        case Mode::WithLegion: break;
    }
    isHero_ ? updateHero() : updateSoldiers(deltaTime);
    // Comes after the movement, so attached effects sit at this frame's position. A rushing
    // cluster moves its node in updateRush.
    if (renderNode_) {
        renderNode_->teleport(pos3D());
        renderNode_->setDir(effectDir());
        renderNode_->update();
    }
    return false;
}

void LegionCluster::updateHero() {
    const BattleLegion& legion = *bls_->legion();
    // The hero stands first in the show's list, so the soldiers updated after him measure their
    // ranks from this frame's position.
    agent_->position = onPlane(legion.lerpPos());
    dir_ = toPlanePoint(legion.dir2D());
    placeModels();
}

void LegionCluster::updateSoldiers(float deltaTime) {
    const BattleLegionShow& show = *bls_;
    // Locked clusters are not placed here. In formation keepRank moves the agent by hand; out of
    // it the cluster only takes over the agent's position and faces its target.
    if (!agent_->locked) {
        if (show.legion()->keepFormation()) {
            keepRank(deltaTime);
        } else if (agent_->target != agent_->position) {
            dir_ = agent_->target - agent_->position;
        }
        placeModels();
    }
    if (flag_) {
        flag_->setPosition(pos3D());
        flag_->setDir(dir_);
    }
    if (show.state() == BattleLegionShow::State::attack && show.legion()->isMelee()) updateMelee(deltaTime);
    if (show.state() == BattleLegionShow::State::dance) updateDance(deltaTime);
}

void LegionCluster::keepRank(float deltaTime) {
    const Vec2 way = bls_->placeInRanks(relativePosToHero_) - agent_->position;
    if (way == Vec2(0)) return;
    // Twice the legion's speed straight ahead, and none straight back: ranks close up, and never walk backwards.
    const float angle = glm::degrees(std::abs(angleBetween(way, bls_->heroCluster()->dir_)));
    // At a maximum speed of 6, a place straight ahead is approached at 12, one to the side at 6,
    // and one straight behind at 0.
    const float speed = agent_->maxSpeed * (180 - angle) / 90;
    const float step = speed * deltaTime;
    const Vec2 heading = normalised(way);
    // When the place is within one step the cluster lands on it exactly, rather than overshooting
    // and turning round again.
    agent_->position += squaredLength(way) <= step * step ? way : heading * step;
    agent_->velocity = heading * speed;
    // The last rounding error of a halt is no direction to face.
    if (squaredLength(way) > 1e-6f) dir_ = way;
}

bool LegionCluster::isEnemyClusterInRange() const {
    const BattleLegion* enemy = bls_->legion()->attackTarget();
    if (!enemy) return false;
    bool isInRange = false;
    stage_.steering().queryAgent(agent_->position, agent_->neighbourRadius, [&](const Steering::Agent& other) {
        if (other.legion() != enemy) return true;
        // Two clusters with a radius of 2.5 touch below a distance of 5; exactly 5 is not in
        // range. The callback asks for more agents with true and stops the query at the first hit.
        const float reach = agent_->neighbourRadius + other.radius;
        isInRange = squaredLength(other.position - agent_->position) < reach * reach;
        return !isInRange;
    });
    return isInRange;
}

void LegionCluster::updateMelee(float deltaTime) {
    // Returning here also holds both effect timers, which advance only while an enemy is in reach.
    if (!isEnemyClusterInRange()) return playAnim("move", true);
    playAnim("attack", true);
    if (isDue(meleeAttackEffectTimer_, deltaTime, MeleeAttackEffectInterval)) createVFX("xiaobing_daoguang", 1);
    if (isDue(meleeAttackDustTimer_, deltaTime, MeleeAttackDustInterval)) {
        stage_.showEffect("xiaobing_yanwu", pos3D(), worldForward, BattleLegionShow::DustLifeTime);
    }
}

void LegionCluster::updateDance(float deltaTime) {
    if (danceTimes_ != bls_->danceTimes() || danceMoveFinished_) return playAnim("idle", true);
    // The exact comparison works because the last step assigns dancePos_ itself. Turning to the
    // hero therefore happens on the update after arrival.
    if (agent_->position == dancePos_) {
        faceTo(bls_->heroCluster()->pos2D());
        playAnim("idle", true);
        danceMoveFinished_ = true;
        return;
    }
    const Vec2 way = dancePos_ - agent_->position;
    // At a maximum speed of 6, a frame of 0.1 s covers 6 * 5 * 0.1 = 3.
    const float step = agent_->maxSpeed * danceHaste * deltaTime;
    dir_ = way;
    agent_->position = squaredLength(way) <= step * step ? dancePos_ : agent_->position + normalised(way) * step;
    // Dancers are locked, so updateSoldiers has not placed their models.
    placeModels();
}

void LegionCluster::addVFX(const std::string& name, float lifeTime, float offect_y, bool fixDir) {
    if (isDestroy()) return;
    // The node is made on first use, so a cluster without attached effects carries none;
    // leaveField takes it away again.
    if (!renderNode_) renderNode_ = stage_.makeNode(pos3D(), effectDir());
    renderNode_->addVFX(name, lifeTime, offect_y, fixDir);
}

void LegionCluster::removeVfx(const std::string& name) {
    if (renderNode_) renderNode_->removeVFX(name);
}

void LegionCluster::vfxMoveTo(const std::string& name, Vec3 destination, float speed, float gravity, bool isUpdateDir) {
    if (!renderNode_) return;
    const RenderNode::Attachment separated = renderNode_->separateVFX(name);
    if (!separated.vfx) return;
    // The effect passes to a carrier of its own, starting where the cluster's node is, so that it
    // flies on whatever the cluster does next.
    RenderNode& carrier = stage_.RN_create(renderNode_->pos(), renderNode_->dir(), 0);
    carrier.moveTo(destination, speed, gravity, isUpdateDir);
    carrier.addAttachment(separated);
}

// Shown at the current position without the cluster's node, so it is not moved along as effects
// from addVFX are.
void LegionCluster::createVFX(const std::string& name, float lifeTime) {
    stage_.showEffect(name, pos3D(), normalised(dir()), lifeTime);
}

}  // namespace legions
