#include "battle/runtime/battle_mgr.h"

#include "base/math/random.h"
#include "base/system/files.h"
#include "battle/runtime/battle_data.h"
#include "core/reports/report_manager.h"
#include "core/session/svr_push_msg.h"
#include "engine/runtime/time.h"
#include "protocol/messages/values.h"
#include "simulation/field/battle_network.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "support/engine/engine_fixture.h"
#include "tables/rows/battle.h"

namespace legions {
namespace {

class TestFormation final : public Component, public IFormationScreen, public IBattleGuide {
public:
    void Initialize(std::function<void()> opened) override {
        // Reports itself open within the call, so whatever waits for the formation runs before
        // this returns.
        if (opened) opened();
    }
    void DestoryObjects() override { isCleared = true; }
    bool awaitsBattle() const override { return false; }
    void startGuideBattle(const std::string& name) override { guide = name; }

    bool isCleared = false;
    std::string guide;
};
// Makes the component known by name, which the markup in the fixture below relies on.
LEGIONS_COMPONENT(TestFormation);

struct CountingStage : IBattleStage {
    void render(float, float, bool) override { ++rendered; }
    void renderIdle(float) override { ++renderedIdle; }
    void destroy() override { isDestroyed = true; }

    int rendered = 0;
    int renderedIdle = 0;
    bool isDestroyed = false;
};

// Starts straight into the stored replay, with the same result callback a battle after the
// formation would use.
struct TestLaunch : BattleLaunch {
    void start(bool) override { BattleMgr::inst()->InitializeRunTimeBattle(replay, resultCB); }
    cs_battle_replay_info replay;
};

struct TestModel {
    void destroy() { isDestroyed = true; }
    bool isDestroyed = false;
};

class BattleScene : public EngineFixture {
public:
    // The member initialisers further down have already run here, so the launch exists when its
    // callback is set. Among them the scene has to stay declared before the manager and the
    // formation, which are looked up in it.
    BattleScene() {
        loadBattleResources(packedContentFolder() / "resources");
        Random random(1);
        const BattleEDHero lineUp[] = {{}, {.id = 15005, .level = 20}, {.id = 15001, .level = 20}};
        record = makeBattleRecord(E_g_battle_type::story_battle, 1, makeArmy(lineUp), random);
        launch->resultCB = [this](const cs_battle_result& result) { results.push_back(result); };
    }

    void enter() {
        mgr.InitializeBattleEmBattle(launch);
        // The stage is put in after the manager has been initialised, as the listeners belong to
        // the field it provides.
        mgr.bf().listeners().stage = stage;
    }

    Node& scene = make(R"(<BattleMgr>
        <TestFormation name="battle_EmBattle"/>
        <Node name="m_RunTimeBattle"><Node name="panel" active="false"/></Node>
        <Node name="Canvas_1136x640"/>
      </BattleMgr>)");
    BattleMgr& mgr = scene.get<BattleMgr>();
    TestFormation& formation = scene.child("battle_EmBattle").get<TestFormation>();
    std::shared_ptr<CountingStage> stage = std::make_shared<CountingStage>();
    std::shared_ptr<TestLaunch> launch = std::make_shared<TestLaunch>();
    cs_battle_field_info record;
    std::vector<cs_battle_result> results;
};

TEST_F(BattleScene, GoesFromTheFormationThroughABattleToOneResult) {
    enter();
    runFrames(2);
    EXPECT_TRUE(formation.node().activeSelf());
    EXPECT_FALSE(BattleField::inst());
    EXPECT_EQ(stage->renderedIdle, 2);

    const auto taken = std::make_shared<TestModel>(), leftOver = std::make_shared<TestModel>();
    // Two models under one name: the first added is handed out and then belongs to the caller. The
    // other is never asked for, so the manager destroys it.
    mgr.addLegionModelInfo("archer", taken);
    mgr.addLegionModelInfo("archer", leftOver);
    mgr.InitializeRunTimeBattle(record, launch->resultCB);
    EXPECT_EQ(mgr.getDisposableModel<TestModel>("archer"), taken);
    EXPECT_FALSE(mgr.getDisposableModel<TestModel>("rider"));
    EXPECT_FALSE(formation.node().activeSelf());
    EXPECT_TRUE(scene.child("m_RunTimeBattle/panel").activeInTree());
    EXPECT_FALSE(ReportHooks::currentBattleField().empty());

    // Speeds up the game clock so that the battle ends well within the run.
    Time::setScale(3);
    runFor(30);
    EXPECT_EQ(std::pair(taken->isDestroyed, leftOver->isDestroyed), std::pair(false, true));
    ASSERT_EQ(results.size(), 1U);
    // The battle drawn frame by frame must end exactly like the headless run of the same record,
    // so its outcome cannot depend on frame timing or time scale.
    EXPECT_EQ(results[0], runReplay({record}).result);
    EXPECT_TRUE(mgr.isFinish());

    // Once the battle is finished, three more frames add three idle renders and no battle render.
    const CountingStage before = *stage;
    runFrames(3);
    EXPECT_EQ(std::pair(stage->rendered, stage->renderedIdle), std::pair(before.rendered, before.renderedIdle + 3));
}

TEST_F(BattleScene, AReplaySkipsTheFormationAndLeavingEndsItWithoutAResult) {
    launch->isReplay = true;
    launch->replay = {record};
    enter();
    EXPECT_FALSE(formation.node().activeSelf());
    runFor(2);
    EXPECT_GT(BattleField::inst()->frameId(), 10U);

    // Destroyed in mid-battle: stage, field and manager go away, and the result callback must stay
    // silent.
    scene.destroy();
    runFrames(2);
    EXPECT_TRUE(stage->isDestroyed);
    EXPECT_FALSE(BattleField::inst());
    EXPECT_FALSE(BattleMgr::inst());
    EXPECT_TRUE(results.empty());
}

TEST_F(BattleScene, AStudyBattleStartsItsGuideWhenTheFormationHasOpened) {
    launch->type = E_g_battle_type::study;
    launch->battleId = 3;
    enter();
    EXPECT_EQ(formation.guide, "Battle_Study_3");
}

TEST_F(BattleScene, TheServersFrameLimitReachesOnlyARealTimeBattle) {
    const Bytes limit = codec::encode(cs_uint32{0});
    // Calls the registered handler directly with an encoded limit of frame 0, as if the server had
    // pushed it.
    const auto push = [&] { (*findPushHandler(cs_s_push_type::pvp_sync_max_frame))({limit}); };
    enter();
    push();
    mgr.InitializeRunTimeBattle(cs_battle_rtspvp_info{record}, nullptr);
    EXPECT_TRUE(formation.isCleared && launch->isStart());
    // The push made before the battle left no trace, as the limit is still above 0; the one that
    // follows holds the simulation at frame 0.
    EXPECT_GT(mgr.bf().netWork()->currentMaxFrame(), 0U);
    push();
    runFor(1);
    EXPECT_EQ(mgr.bf().frameId(), 0U);
}

TEST_F(BattleScene, StageDataPutsTheEnemyInItsPlaces) {
    // Adds a second row for place 7 with a higher index. The hero already there stays and ten
    // places remain empty, so the extra row neither replaces a legion nor adds one.
    g_battle_legions_k.put({.id = 2, .index = 99, .hero_id = 1, .pos = 7});
    const BattleData::Formation formation = BattleData(2).npcLegions();
    EXPECT_EQ(std::ranges::count(formation, nullptr), 10);
    EXPECT_EQ(formation[7]->hero_id, 54003);
}

}  // namespace
}  // namespace legions
