/*
 * Checks the parts that move things on the battlefield: flight paths, crowd steering, and effects
 * that follow a node. Expected values are worked out from speed, gravity and time, and the tests
 * step the clock themselves so that these figures hold. Several cases guard the reuse of slots,
 * since a slot released twice could later be given to two owners. The effect tests share one
 * fixture, whose node draws on the same effect and motion managers that the tests inspect.
 */
#include "base/log.h"
#include "battle/presentation/effects/battle_2d_effect_mgr.h"
#include "battle/presentation/effects/vfx_manager.h"
#include "battle/presentation/motion/motion_controller_mgr.h"
#include "battle/presentation/motion/render_node.h"
#include "battle/presentation/steering/simulator.h"
#include "engine/world/renderer.h"
#include "support/base/expected_error.h"
#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

void advance(MotionControllerMgr& motions, float seconds, bool isPause = false) {
    // A step of 1/64 is exact in binary, so whole and half seconds add up without rounding: 1.5
    // seconds is 96 steps. Other lengths round up, as 0.1 second does to 7 steps.
    for (int frame = 0; frame < seconds * 64; ++frame) motions.update(1.0f / 64, isPause);
}

TEST(Motions, AParabolaPeaksHalfWayAndASlideFollowsAThrow) {
    MotionControllerMgr motions;
    // 30 units at speed 10 take 3 seconds. The peak comes at 1.5 seconds, at a height of 20 * 1.5
    // * 1.5 / 2 = 22.5.
    const int shot = motions.create1(Vec3(0), {30, 0, 0}, 10, 20, true);
    // 20 units at speed 10 take 2 seconds in the air, and a slide of one second follows, hence the
    // duration of 3.
    const int thrown = motions.create2(Vec3(0), {0, 0, 20}, 10, 20);
    EXPECT_EQ(motions.getDuration(thrown), 3);

    advance(motions, 1.5f);
    EXPECT_NEAR(motions.getPos(shot).y, 22.5f, 0.01f);
    EXPECT_FALSE(motions.isReached_parabola(thrown));
    advance(motions, 1);
    EXPECT_LT(motions.getDir(shot).y, 0);
    // At 2.5 seconds the throw has landed and the slide is still under way, so the two questions
    // must be answered differently.
    EXPECT_TRUE(motions.isReached_parabola(thrown) && !motions.isReached(thrown));
    advance(motions, 1);
    EXPECT_EQ(motions.getPos(shot), Vec3(30, 0, 0));
    EXPECT_TRUE(motions.isReached(thrown));
    EXPECT_NEAR(motions.getPos(thrown).z, 27.5f, 0.1f);
}

TEST(Motions, OnlyMarkedOnesMoveInAPauseAndNoSpeedArrivesAtOnce) {
    MotionControllerMgr motions;
    // The second vector counts as a direction, whatever its length: 30 for 0.25 second gives 7.5,
    // not 15.
    const int held = motions.create3(Vec3(0), {2, 0, 0}, 30, 0.25f);
    const int marked = motions.create3(Vec3(0), {2, 0, 0}, 30, 0.25f);
    motions.setIgnorePause(marked, true);
    advance(motions, 1, true);
    EXPECT_EQ(std::pair(motions.getPos(held).x, motions.getPos(marked).x), std::pair(0.0f, 7.5f));

    // Speed 0 gives no finite flight time, so both kinds must stand at their target after the
    // first steps.
    for (const int still :
         {motions.create1(Vec3(0), {5, 0, 0}, 0, 9, true), motions.create2(Vec3(0), {5, 0, 0}, 0, 9)}) {
        advance(motions, 0.1f);
        EXPECT_TRUE(motions.isReached(still));
        EXPECT_EQ(motions.getPos(still), Vec3(5, 0, 0));
    }
}

TEST(Motions, ASecondDestroyDoesNotHandAnIdOutTwice) {
    MotionControllerMgr motions;
    const auto create = [&] { return motions.create3(Vec3(0), {1, 0, 0}, 1, 1); };
    const int id = create();
    motions.destroy(id);
    const ExpectedError complaint("motion slot not in use");
    motions.destroy(id);
    // Had the second destroy put the id on offer again, these two calls would return the same one.
    EXPECT_NE(create(), create());
}

TEST(Steering, AgentsGatherRoundALockedOneWithoutEnteringIt) {
    Steering::Simulator sim(256, 256, {-320, -320}, 5);
    Steering::Agent& hero = sim.addAgent(nullptr, nullptr);
    hero.radius = 10;
    hero.locked = true;
    Steering::Agent& soldier = sim.addAgent(nullptr, nullptr);
    soldier.position = {1, -30};
    for (int frame = 0; frame < 900; ++frame) sim.doStep(1.0f / 30);
    EXPECT_EQ(hero.position, Vec2(0));
    // After 30 simulated seconds the soldier rests at the hero's radius of 10, and the locked hero
    // has not been moved.
    EXPECT_NEAR(glm::length(soldier.position), 10, 1.5f);
}

TEST(Steering, ACrowdPushesByItsSumTimesItsCountAndTwoOnOnePointBothGoUp) {
    Steering::Simulator sim(256, 256, {-320, -320}, 5);
    // The target equals the position, so nothing but the neighbours can move an agent. References
    // to earlier agents are used after later ones are added, so the simulator must keep agents at
    // fixed addresses.
    const auto add = [&](Vec2 at, bool locked) -> Steering::Agent& {
        Steering::Agent& agent = sim.addAgent(nullptr, nullptr);
        agent.position = agent.target = at;
        agent.radius = agent.neighbourRadius = 2.5f;
        agent.maxSpeed = agent.maxForce = 1000;
        agent.locked = locked;
        return agent;
    };
    Steering::Agent& crowded = add({0, 0}, false);
    for (const float y : {1.f, 2.f, 4.f}) add({0, y}, true);
    Steering::Agent& first = add({50, 50}, false);
    Steering::Agent& second = add({50, 50}, false);
    constexpr float step = 0.001f;
    sim.doStep(step);
    // Each neighbour pushes by how deep it stands inside the reach of 5: 0.8 + 0.6 + 0.2, tripled by the three of them.
    EXPECT_NEAR(crowded.velocity.x, 0, 1e-6f);
    // 1.6 * 3 * 50 * 0.001 = 0.24, downwards because the neighbours all stand above.
    EXPECT_NEAR(crowded.velocity.y, -1.6f * 3 * 50 * step, 1e-4f);
    for (const Steering::Agent* agent : {&first, &second}) {
        EXPECT_NEAR(agent->velocity.x, 0, 1e-6f);
        // Two agents on one point have no direction between them, so each takes the full push of 1
        // along positive y.
        EXPECT_NEAR(agent->velocity.y, 50 * step, 1e-6f);
    }
}

TEST(Steering, ADestroyedAgentIsVisitedUntilTheNextStepAndTheEdgesClamp) {
    Steering::Simulator sim(4, 4, {0, 0}, 5);
    const auto countAround = [&](Vec2 point) {
        int count = 0;
        sim.queryAgent(point, 0, [&](const Steering::Agent&) { return ++count > 0; });
        return count;
    };
    Steering::Agent& beyond = sim.addAgent(nullptr, nullptr);
    // Cells are 5 wide, so x = 2000 lies far outside and is held to the last column, 3, while y =
    // 7 falls in row 1. The point (17, 7) lies in the same cell.
    beyond.position = {2000, 7};
    // A step of no time files the agents into the grid without moving them.
    sim.doStep(0);
    beyond.destroy();
    EXPECT_EQ(countAround({17, 7}), 1);
    sim.doStep(0);
    EXPECT_EQ(countAround({17, 7}), 0);

    Steering::Grid grid(4, 4, {0, 0}, 5);
    const ExpectedError offGrid("Agent pos error. -10");
    // -10 / 5 = -2 is raised to column 0; row 1 is kept, and the error is reported as well.
    EXPECT_EQ(grid.getPosGridId({-10, 7}), glm::ivec2(0, 1));
}

class BattleEffects : public EngineFixture {
public:
    BattleEffects() {
        for (const char* name : {"proj_arrow", "skill_buff"}) effects.load(name);
    }

    MassiveRender::VFXManager effects;
    MotionControllerMgr motions;
    // Refers to the two managers above, so it must be declared after them: members are built in
    // this order and destroyed in reverse.
    RenderNode node{effects, motions, Vec3(0), {0, 0, 1}, 0};
};

TEST_F(BattleEffects, FollowTheirNodeUntilTheirTimeIsUp) {
    MassiveRender::VFX& turning = effects.create("proj_arrow", Vec3(0));
    MassiveRender::VFX& fixed = effects.create("skill_buff", Vec3(0));
    // Lives for half a second, 2 above the node, and turns with it. The next one has lifetime 0,
    // which keeps it until the node is released, and holds its own direction.
    node.addVFX(turning, 0.5f, 2, false);
    node.addVFX(fixed, 0, 0, true);
    node.teleport({3, 0, 0});
    node.setDir({1, 0, 0});
    runFrames(1);
    node.update();
    EXPECT_EQ(std::pair(turning.pos(), turning.dir()), std::pair(Vec3(3, 2, 0), Vec3(1, 0, 0)));
    EXPECT_EQ(std::pair(fixed.pos(), fixed.dir()), std::pair(Vec3(3, 0, 0), Vec3(0, 0, 1)));

    for (int frame = 0; frame < 40; ++frame) node.update();
    EXPECT_EQ(effects.liveCount(), 1U);
    node.moveTo({9, 0, 0}, 1, 0);
    // Replaces the move before it. The used count of 0 after the release shows that neither motion
    // kept its slot.
    node.moveTo({0, 0, 9}, 1, 0);
    node.release();
    EXPECT_EQ(std::pair(effects.liveCount(), motions.usedCount()), std::pair(size_t(0), 0));
}

TEST_F(BattleEffects, ObjectsTakeTheManagersLayerAndCanBeHidden) {
    MassiveRender::VFX& before = effects.create("skill_buff", Vec3(0));
    effects.setLayer(9);
    MassiveRender::VFX& after = effects.create("skill_buff", Vec3(0));
    EXPECT_EQ(std::pair(before.layer(), after.layer()), std::pair(9, 9));
    const size_t shown = Renderer::allRunning().size();
    before.setShow(false);
    // Both effects are of one kind and own equally many renderers, so hiding one halves the
    // number.
    EXPECT_EQ(Renderer::allRunning().size(), shown / 2);
}

TEST_F(BattleEffects, OneThatWasNotLoadedCanBeUsedLikeAnyOther) {
    const bool wasDebug = isDebugBuild();
    // Switched off just for the creation of an effect that was not loaded, then put back, so that
    // other tests keep their setting.
    setDebugBuild(false);
    MassiveRender::VFX& missing = effects.create("unheard_of", {1, 2, 3});
    setDebugBuild(wasDebug);
    missing.setDir({1, 0, 0});
    missing.setShow(false);
    EXPECT_EQ(missing.pos(), Vec3(1, 2, 3));
    missing.destroy();
    missing.destroy();
    // The double destroy above must not let one slot serve two effects.
    EXPECT_NE(&effects.create("proj_arrow", Vec3(0)), &effects.create("proj_arrow", Vec3(0)));
}

TEST_F(BattleEffects, InterfaceEffectsMustBeLoadedAndExpire) {
    Node& layer = make("<Battle2DEffectMgr/>");
    auto& flat = layer.get<Battle2DEffectMgr>();
    const ExpectedError notLoaded("2DEffect:skill_stun");
    flat.create("skill_stun", 1, layer, Vec3(0));
    for (const char* name : {"skill_stun", "unheard_of"}) {
        flat.load(name);
        flat.create(name, 1, layer, Vec3(0));
    }
    // One child from three attempts: the first came before loading, and the last name is unknown
    // even to load.
    EXPECT_EQ(layer.childCount(), 1);
    flat.advance(1);
    runFrames(1);
    EXPECT_EQ(layer.childCount(), 0);
}

}  // namespace
}  // namespace legions
