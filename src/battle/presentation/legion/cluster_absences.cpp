// A cluster away from its legion: thrown, walking back, rushing, fleeing or dying.

#include <algorithm>

#include "base/log.h"
#include "base/math/random.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/legion/battle_legion_show.h"
#include "simulation/legion/battle_legion.h"

namespace legions {
namespace {

/// The widest that a thrown soldier strays from the direction of the push.
constexpr float Radians_30 = 0.524f;
constexpr float rushSeconds = 0.2f;
/// The moment of the attack animation that rushing riders hold.
constexpr float rushPose = 0.57f;

}  // namespace

void LegionCluster::leaveSteering() {
    // The position is saved while the agent still exists, since the agent holds it during
    // steering.
    lastPos_ = pos2D();
    if (agent_) std::exchange(agent_, nullptr)->destroy();
}

// Drops the agent, flag and attached effects but keeps the models, which go on flying, fleeing or
// dying. Each pointer is nulled as it is released, so a second call does no harm.
void LegionCluster::leaveField() {
    leaveSteering();
    destroyFlag();
    if (renderNode_) std::exchange(renderNode_, nullptr)->destroy();
}

void LegionCluster::endMotions() {
    const auto end = [this](int& mc) {
        // -1 means that no motion is held; resetting the handle keeps it from being destroyed
        // twice.
        if (mc >= 0) stage_.mcMgr().destroy(std::exchange(mc, -1));
    };
    for (Figure& figure : figures_) end(figure.mc);
    end(rushMC_);
}

void LegionCluster::destroy() {
    leaveField();
    endMotions();
    for (const Figure& figure : figures_) figure.model->destroy();
    mode_ = Mode::Gone;
}

void LegionCluster::beginThrow(Vec3 pushDir) {
    mode_ = Mode::Thrown;
    pushed_allParabolaFinished_ = pushed_allMCReached_ = pushed_needDie = false;
    pushDir_ = pushDir;
    // The speed is kept for the walk back, when the legion may be standing still; the floor of 1
    // makes sure that the soldiers arrive.
    walkSpeed_ = std::max(bls_->moveSpeed(), 1.0f);
}

void LegionCluster::launch(Figure& figure, Vec2 way, float speed, float gravity) {
    const Vec2 start = pos2D() + figure.offset;
    figure.mc = stage_.mcMgr().create2(onGround(start), onGround(start + way), speed, gravity);
    // The fall is to last as long as the flight.
    const float duration = stage_.mcMgr().getDuration(figure.mc);
    figure.model->playAnim("die", false);
    // A "die" animation of 1.5 s on a flight of 0.5 s plays at speed 3. A flight without duration
    // keeps the old speed, which avoids dividing by zero.
    if (duration > 0) figure.model->setAnimSpeed(figure.model->getAnimLength("die") / duration);
}

void LegionCluster::finishThrow() {
    Vec3 sum(0);
    for (const Figure& figure : figures_) sum += stage_.mcMgr().getDest(figure.mc);
    // The mean landing point becomes the centre where the cluster gathers again. Every figure must
    // have been launched by now, as the sum reads its motion.
    pushedClusterEndPos_ = figures_.empty() ? pos3D() : sum / static_cast<float>(figures_.size());
    leaveField();
}

void LegionCluster::pushed(Vec3 pushDir) {
    beginThrow(pushDir);
    Random& random = Random::shared();
    for (size_t i = 0; i < figures_.size(); ++i) {
        // The first half of the figures strays to one side and the rest to the other, so the group
        // fans out: of seven, three turn by a positive angle and four by a negative one.
        const float angle = random.range(0.0f, Radians_30) * (i < figures_.size() / 2 ? 1 : -1);
        const Vec2 way = turned(onPlane(pushDir), angle) * random.range(10.0f, 20.0f);
        launch(figures_[i], way, 10, 20);
        // Figures face back along their flight, towards where the push came from; a zero way gives
        // no direction to face.
        if (way != Vec2(0)) figures_[i].model->setDir(-way);
    }
    finishThrow();
}

void LegionCluster::pushed_riderRushLancer(Vec3 pushDir) {
    beginThrow(pushDir);
    for (Figure& figure : figures_) {
        // Thrown straight, without the fan of pushed(), and further. beginThrow must have run,
        // since it sets the walkSpeed_ used here.
        launch(figure, onPlane(pushDir) * Random::shared().range(20.0f, 40.0f), 2 * walkSpeed_, 40);
    }
    finishThrow();
}

void LegionCluster::ignorePause() {
    for (const Figure& figure : figures_) stage_.mcMgr().setIgnorePause(figure.mc, true);
}

bool LegionCluster::updateThrown() {
    const MotionControllerMgr& motions = stage_.mcMgr();
    pushed_allParabolaFinished_ = pushed_allMCReached_ = true;
    for (const Figure& figure : figures_) {
        figure.model->setPosition(motions.getPos(figure.mc));
        pushed_allParabolaFinished_ &= motions.isReached_parabola(figure.mc);
        pushed_allMCReached_ &= motions.isReached(figure.mc);
    }
    const bool isLegionLost = !bls_ || !bls_->legion() || bls_->legion()->isDead();
    // A cluster goes as soon as its arcs are over if it is marked to die, or once every motion has
    // ended if its legion is dead or gone. Otherwise it stays in this mode until startReform is
    // called.
    const bool isFinished = (pushed_allParabolaFinished_ && pushed_needDie) || (pushed_allMCReached_ && isLegionLost);
    if (isFinished) destroy();
    return isFinished;
}

void LegionCluster::startReform() {
    if (mode_ != Mode::Thrown || !pushed_allMCReached_) return logError("BattleLegionShow.Cluster.startReform");
    // The throw's motions have to be released before new handles overwrite figure.mc, or nothing
    // could destroy them any more.
    endMotions();
    mode_ = Mode::Reforming;
    for (Figure& figure : figures_) {
        const Vec3 from = figure.model->position();
        const Vec3 to = pushedClusterEndPos_ + onGround(figure.offset);
        figure.mc = stage_.mcMgr().create1(from, to, walkSpeed_, 0, false);
        // launch stretched the animation to fit the flight; this brings back the figure's own
        // pace.
        figure.model->setAnimSpeed(figure.animSpeed);
        figure.model->setDir(onPlane(to - from));
    }
    playAnim("move", true);
}

bool LegionCluster::updateReform() {
    bool allArrived = true;
    for (const Figure& figure : figures_) {
        figure.model->setPosition(stage_.mcMgr().getPos(figure.mc));
        const bool hasArrived = stage_.mcMgr().isReached(figure.mc);
        // Early arrivals idle while the others are still walking; the cluster rejoins only when
        // all are in place, facing against the push.
        if (hasArrived) figure.model->playAnim("idle", true, true);
        allArrived &= hasArrived;
    }
    if (allArrived) rejoin(pushedClusterEndPos_, -pushDir_);
    return allArrived;
}

void LegionCluster::riderRush(Vec3 rushDir, float rushInitSpeed) {
    mode_ = Mode::Rushing;
    // The path starts from pos3D(), so it is created before the agent is given up at the end.
    rushMC_ = stage_.mcMgr().create3(pos3D(), rushDir, rushInitSpeed, rushSeconds);
    playAnim("attack", false);
    for (const Figure& figure : figures_) {
        figure.model->setDir(onPlane(rushDir));
        figure.model->setAnimTime(rushPose);
        // Speed 0 freezes the pose. The animation has to be started first, so that the time set
        // above applies to "attack".
        figure.model->setAnimSpeed(0);
    }
    // Only the agent goes. The render node stays, and updateRush carries its effects along.
    leaveSteering();
}

bool LegionCluster::updateRush() {
    const Vec3 pos = stage_.mcMgr().getPos(rushMC_);
    const Vec3 dir = stage_.mcMgr().getDir(rushMC_);
    for (const Figure& figure : figures_) figure.model->setPosition(pos + onGround(figure.offset));
    if (renderNode_) {
        renderNode_->teleport(pos);
        renderNode_->setDir(dir);
        renderNode_->update();
    }
    if (!stage_.mcMgr().isReached(rushMC_)) return false;
    rejoin(pos, dir);
    return true;
}

void LegionCluster::rejoin(Vec3 pos, Vec3 dir) {
    // With no show or legion to return to, the cluster ends here. A mismatch on the next line is
    // logged, but the join still goes ahead.
    if (!bls_ || !bls_->legion()) return destroy();
    if (bls_->legion()->show() != bls_.get()) logError("bls_ != bls_.legion.show!!!");
    bls_->clustersJoin(shared_from_this(), pos, dir);
}

void LegionCluster::recover(Vec2 pos, Vec2 dir) {
    endMotions();
    // A rushing cluster has no agent left, but any that exists must go before instantiateAgent
    // overwrites the pointer.
    leaveSteering();
    mode_ = Mode::WithLegion;
    // The new agent starts with its target at pos, and placeModels below reads its position, so
    // this has to come first.
    instantiateAgent(pos, ClusterRadius);
    dir_ = dir == Vec2(0) ? sideFacing(bls_->isOffensive()) : dir;
    for (const Figure& figure : figures_) {
        figure.model->setAnimSpeed(figure.animSpeed);
        // Else a loop of the attack that the rush held would count as playing already.
        figure.model->animName.clear();
    }
    placeModels();
}

void LegionCluster::dieParabola(Vec3 attackerPos) {
    pushed(bls_->pushDirection(attackerPos, pos3D()));
    // Set after pushed(), which leaves the mode at Thrown. As Dying, each figure is removed when
    // its own motion ends, and the cluster can no longer reform.
    mode_ = Mode::Dying;
}

void LegionCluster::startDie() {
    leaveField();
    mode_ = isHero_ ? Mode::Dying : Mode::Fleeing;
    if (isHero_) return playAnim("die", false);
    // Whole seconds, so clusters vanish at different moments; a draw of 0 removes the cluster on
    // its first update.
    fleeTimeLeft_ = static_cast<float>(Random::shared().range(0, 10));
    walkSpeed_ = std::max(bls_->moveSpeed(), 1.0f);
    for (const Figure& figure : figures_) figure.model->setDir(normalised(randomInUnitCircle()));
    playAnim("move", true);
}

bool LegionCluster::updateFlee(float deltaTime) {
    for (const Figure& figure : figures_) {
        Model& model = *figure.model;
        model.setPosition(model.position() + onGround(normalised(model.dir())) * walkSpeed_ * deltaTime);
    }
    if ((fleeTimeLeft_ -= deltaTime) > 0) return false;
    destroy();
    return true;
}

bool LegionCluster::updateDying() {
    MotionControllerMgr& motions = stage_.mcMgr();
    // Figures leave one by one: thrown ones when their motion has ended, the others when their
    // animation has finished. The result turns true once none is left.
    std::erase_if(figures_, [&](const Figure& figure) {
        const bool isThrown = figure.mc >= 0;
        if (isThrown) figure.model->setPosition(motions.getPos(figure.mc));
        if (!(isThrown ? motions.isReached(figure.mc) : figure.model->isAnimFinished())) return false;
        if (isThrown) motions.destroy(figure.mc);
        figure.model->destroy();
        return true;
    });
    return figures_.empty();
}

}  // namespace legions
