#pragma once

// What is seen of one legion or dynamic object. See battle_listeners.h for the rules that all listeners follow.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "simulation/legion/legion_enums.h"
#include "simulation/simulation_fwd.h"

namespace legions {

struct g_hero_skill;

/// The occasions on which a hero speaks in battle, numbered as the pool of random lines groups them.
enum class BattleSpeech : std::uint8_t { kill = 1, killed = 2, activeSkill = 3, prepareSkill = 4 };

/// A group of models of a legion: its hero, or a few soldiers.
class ILegionCluster {
public:
    virtual ~ILegionCluster() = default;

    virtual bool isHero() const = 0;
    /// True once the cluster is gone; effects held back for it are then dropped.
    virtual bool isDestroy() const = 0;
    virtual glm::vec3 pos3D() const = 0;
    virtual glm::vec3 dir() const = 0;
    virtual void addVFX(const std::string& name, float lifeTime, float offect_y, bool fixDir) = 0;
    virtual void removeVfx(const std::string& name) = 0;
    /// Detaches the effect of that name and flies it to `destination`.
    virtual void vfxMoveTo(const std::string& name, glm::vec3 destination, float speed, float gravity,
                           bool isUpdateDir) = 0;
};

/// The crowd that stands for a legion. The legion owns it from its construction to its death.
class ILegionShow {
public:
    virtual ~ILegionShow() = default;

    /// The clusters that belong to the legion now, the hero's first.
    virtual std::vector<std::shared_ptr<ILegionCluster>> clusterHandles() const { return {}; }

    /// One rendered frame while the battle is not paused, after the legion's `lerpPos` was updated.
    virtual void update() {}
    /// Once a logic frame while the legion lives.
    virtual void checkPushedSoldierClusters() {}
    /// The legion is about to let go of its show; follows `startDie`.
    virtual void destroy() {}

    virtual void startIdle() {}
    virtual void startMove() {}
    /// Also the pose of a medic who heals.
    virtual void startAttack() {}
    virtual void startDance() {}
    virtual void startStun() {}
    virtual void startDie() {}
    virtual void ambush_enter() {}
    virtual void ambush_end() {}

    virtual void onDirChanged(glm::vec2 /*dir*/) {}
    virtual void onTargetPosChanged(glm::vec2 /*pos*/) {}
    virtual void onMoveSpeedChanged() {}

    virtual void pushed(BattleLegion& /*attacker*/) {}
    virtual void pushed_riderRushLancer(glm::vec2 /*dir*/) {}
    virtual void riderRush(glm::vec2 /*dir*/, BattleLegion& /*target*/) {}
    virtual void clustersCreateVFXPeriodically_start(const std::string& /*name*/, float /*lifeTime*/,
                                                     float /*interval*/) {}
    virtual void clustersCreateVFXPeriodically_stop() {}
};

/// The head-up display of a legion. The legion owns it from its construction to its death.
class ILegionHud {
public:
    virtual ~ILegionHud() = default;

    /// False when the display has no panel; scripts that address the panel are then told off in the log.
    virtual bool hasPanel() const { return true; }
    /// Where the panel is, for 2D effects played over it.
    virtual glm::vec3 panelPosition() const { return {0.0f, 0.0f, 0.0f}; }
    /// The legion has died and is about to let go of its display.
    virtual void destroy() {}

    virtual void updateHP(float /*fraction*/) {}
    virtual void updateFury(float /*fraction*/) {}
    virtual void updateTenacity(float /*fraction*/) {}
    virtual void onDamage() {}
    virtual void setInterceptInfo(BattleLegion& /*other*/, bool /*remove*/) {}
    virtual void setInterceptedInfo(BattleLegion& /*interceptor*/) {}
    /// 0 seconds enables the skill again.
    virtual void setDisableActiveSkill(float /*seconds*/) {}

    virtual void showText(const std::string& /*textKey*/, const std::string& /*color*/) {}
    virtual void showSkillName(const g_hero_skill& /*skill*/) {}
    /// The hero says his line for the occasion, if he has one.
    virtual void speak(BattleSpeech /*occasion*/) {}
    virtual void addIcon(const std::string& /*icon*/) {}
    virtual void removeIcon(const std::string& /*icon*/) {}
    /// A buff or debuff came or went.
    virtual void changeBattleState(bool /*isAdd*/, BattleStateID /*id*/, bool /*isBenefic*/,
                                   const std::string& /*textKey*/) {}
};

/// The render node of a dynamic object: it carries the object's effects and flies its path for display.
class IObjectNode {
public:
    virtual ~IObjectNode() = default;

    /// `deltaScale` is the rendered frame's share of a logic frame.
    virtual void update(float /*deltaScale*/) {}
    virtual void destroy() {}
    virtual void setDir(glm::vec3 /*dir*/) {}
    /// Starts a flight, during which the node faces the way it flies.
    virtual void moveTo(glm::vec3 /*destination*/, float /*speed*/, float /*gravity*/) {}
    /// Creates the effect at the node, raised by `offect_y`, and attaches it; a `lifeTime` of 0 or less keeps it.
    virtual void addVFX(const std::string& /*name*/, float /*lifeTime*/, float /*offect_y*/, bool /*fixDir*/) {}
    virtual void removeVFX(const std::string& /*name*/) {}
};

}  // namespace legions
