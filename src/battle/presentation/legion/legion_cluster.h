#pragma once

#include <span>

#include "battle/presentation/motion/render_node.h"
#include "battle/presentation/plane.h"
#include "battle/presentation/steering/agent.h"
#include "crowd/instances/mesh_instance.h"

namespace legions {

class BattleLegionShow;
class BattleStage;

/// A hero, or a handful of soldiers who move as one. It may outlive its legion: whoever holds a cluster that is away
/// from its legion calls `update` until that gives true.
class LegionCluster final : public ILegionCluster, public std::enable_shared_from_this<LegionCluster> {
public:
    using Model = MassiveRender::MeshInstance;

    struct Figure {
        std::shared_ptr<Model> model;
        /// From the cluster's centre.
        Vec2 offset{0};
        float animSpeed = 1;
        /// Its flight or its walk back; -1 for none.
        int mc = -1;
    };

    LegionCluster(BattleLegionShow& show, Vec2 pos, float radius, const std::string& modelName, bool isHero);

    /// Empty once the legion has let go of its show.
    Ref<BattleLegionShow> bls() const;
    bool isHero() const override { return isHero_; }
    /// True while it is out of the steering: thrown, rushing, fleeing or dead.
    bool isDestroy() const override { return !agent_; }
    bool isPushed() const { return mode_ == Mode::Thrown || mode_ == Mode::Reforming; }
    bool isRushing() const { return mode_ == Mode::Rushing; }
    std::span<const Figure> instances() const { return figures_; }
    /// Where it last was, once it is destroyed.
    Vec2 pos2D() const { return agent_ ? agent_->position : lastPos_; }
    Vec3 pos3D() const override { return onGround(pos2D()); }
    Vec3 dir() const override { return onGround(dir_); }

    bool update(float deltaTime);

    void createFlag();
    void destroyFlag();
    void setShow(bool show);
    void playAnim(std::string_view name, bool loop);
    void faceTo(Vec2 point);
    /// These three are for soldiers who are with their legion.
    void setTarget(Vec2 point) { agent_->target = point; }
    void setLocked(bool locked) { agent_->locked = locked; }
    void refreshMoveSpeed();
    /// Where it walks to in the legion's present dance.
    void dance(Vec2 point);

    void addVFX(const std::string& name, float lifeTime, float offect_y, bool fixDir) override;
    void removeVfx(const std::string& name) override;
    void vfxMoveTo(const std::string& name, Vec3 destination, float speed, float gravity, bool isUpdateDir) override;
    /// An effect that stays behind.
    void createVFX(const std::string& name, float lifeTime);

    // The ways of leaving the legion, in cluster_absences.cpp. The show takes the cluster off its lists.

    void pushed(Vec3 pushDir);
    /// It is thrown further, and never gets up.
    void pushed_riderRushLancer(Vec3 pushDir);
    bool pushed_allParabolaFinished() const { return pushed_allParabolaFinished_; }
    bool pushed_allMCReached() const { return pushed_allMCReached_; }
    /// Lets its flights go on while the battle is paused.
    void ignorePause();
    /// The thrown soldiers get up, walk together and rejoin.
    void startReform();
    void riderRush(Vec3 rushDir, float rushInitSpeed);
    /// Takes its place in the steering again, after a push or a rush.
    void recover(Vec2 pos, Vec2 dir);
    /// Thrown away from the attacker, each soldier goes as he comes to rest.
    void dieParabola(Vec3 attackerPos);
    /// A hero falls, soldiers flee.
    void startDie();
    /// Gone at once, with all its models.
    void destroy();

    /// Set by the show: a thrown cluster that is to vanish where it lands.
    bool pushed_needDie = false;
    /// The show's clocks for this cluster's shots and periodic effects.
    float attackTimer = 0;
    float createVFXPeriodically_timer = 0;

private:
    enum class Mode { WithLegion, Thrown, Reforming, Rushing, Fleeing, Dying, Gone };

    std::shared_ptr<Model> takeModel(const std::string& name, Vec2 pos, bool isSprite) const;
    void instantiateAgent(Vec2 pos, float radius);
    void placeModels();
    Vec3 effectDir() const;
    void updateHero();
    void updateSoldiers(float deltaTime);
    void keepRank(float deltaTime);
    bool isEnemyClusterInRange() const;
    void updateMelee(float deltaTime);
    void updateDance(float deltaTime);

    void leaveSteering();
    void leaveField();
    void endMotions();
    void beginThrow(Vec3 pushDir);
    void launch(Figure& figure, Vec2 way, float speed, float gravity);
    void finishThrow();
    bool updateThrown();
    bool updateReform();
    bool updateRush();
    bool updateFlee(float deltaTime);
    bool updateDying();
    void rejoin(Vec3 pos, Vec3 dir);

    Ref<BattleLegionShow> bls_;
    BattleStage& stage_;
    bool isHero_;
    Mode mode_ = Mode::WithLegion;
    Steering::Agent* agent_ = nullptr;
    Vec2 lastPos_{0};
    Vec2 dir_;
    std::vector<Figure> figures_;
    std::shared_ptr<Model> flag_;
    std::unique_ptr<RenderNode> renderNode_;
    Vec2 relativePosToHero_{0};
    float meleeAttackEffectTimer_ = 0;
    float meleeAttackDustTimer_ = 0;
    int danceTimes_ = -1;
    Vec2 dancePos_{0};
    bool danceMoveFinished_ = false;

    bool pushed_allParabolaFinished_ = false;
    bool pushed_allMCReached_ = false;
    Vec3 pushDir_{0};
    Vec3 pushedClusterEndPos_{0};
    /// Of the walk back, or of the flight from the field.
    float walkSpeed_ = 0;
    int rushMC_ = -1;
    float fleeTimeLeft_ = 0;
};

}  // namespace legions
