/*
 * Runs scripted active skills in a small battle and checks what they show and in which order. A
 * cast runs the Lua logic, which may put results between sys_beginCache and sys_endCache. Such a
 * record stays hidden until playOneCache plays it or the end of the cast plays what is left. The
 * recording stage, clusters and HUD write into one shared trace, so the order of entries across
 * them is part of what is checked. Later tests swap in a dialogue that notes which actions, and
 * how many parameters of each, the scripts hand over.
 */
#include <set>

#include "battle_fixture.h"
#include "simulation/view/silent_dialogue.h"

namespace legions {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;
using Rule = E_g_hero_skill_select_target_type;

// Cluster 0 is the hero and the higher indexes are soldiers. The index is also the x coordinate,
// so an effect's destination can be read back as the index of the cluster that it flies to.
struct RecordingCluster : ILegionCluster {
    RecordingCluster(Trace& trace, int index) : trace(trace), index(index) {}
    bool isHero() const override { return index == 0; }
    bool isDestroy() const override { return isGone; }
    glm::vec3 pos3D() const override { return {static_cast<float>(index), 0, 0}; }
    glm::vec3 dir() const override { return {2, 0, 0}; }
    void addVFX(const std::string& name, float, float offset, bool) override {
        trace.push_back(fmt::format("{} on {} at {:.1f}", name, index, offset));
    }
    void removeVfx(const std::string& name) override { trace.push_back(fmt::format("{} off {}", name, index)); }
    void vfxMoveTo(const std::string&, glm::vec3 to, float, float, bool) override {
        // The cast to int drops any fraction: a move to x = 1.0 by cluster 0 is written as "0 to
        // 1".
        trace.push_back(fmt::format("{} to {}", index, static_cast<int>(to.x)));
    }

    Trace& trace;
    int index;
    // A test sets this during a battle to make the cluster report itself destroyed while its
    // handle is still in the list.
    bool isGone = false;
};

struct RecordingShow : ILegionShow {
    std::vector<std::shared_ptr<ILegionCluster>> clusterHandles() const override {
        // The iterator range turns each pointer into one to the interface. The handles share
        // ownership with the vector below, so a test can change a cluster that the battle already
        // holds.
        return {clusters.begin(), clusters.end()};
    }
    std::vector<std::shared_ptr<RecordingCluster>> clusters;
};

/// Legion 1 gets three clusters, legion 2 two.
struct RecordingStage : IBattleStage {
    explicit RecordingStage(Trace& trace) : trace(trace) {}
    std::shared_ptr<ILegionShow> createLegionShow(BattleLegion& legion) override {
        const auto show = std::make_shared<RecordingShow>();
        // The count comes from the guid, 4 - 1 = 3 and 4 - 2 = 2, so the two sides differ in size
        // and effects that go from one to the other have to cope with that.
        for (int i = 0; i < 4 - legion.guid(); ++i)
            show->clusters.push_back(std::make_shared<RecordingCluster>(trace, i));
        return show;
    }
    Trace& trace;
};

struct RecordingHud : IBattleHud {
    explicit RecordingHud(Trace& trace) : trace(trace) {}
    // Numbers go in bare, without a prefix, so an entry such as "7" is a text made here, while
    // shields, evades and deaths carry a word.
    void createText(DamageType, const std::string& text, BattleLegion&, bool) override { trace.push_back(text); }
    void CreateCanvasEvade(BattleLegion&) override { trace.push_back("evade"); }
    void CreateShieldText(BattleLegion&, const std::string& text) override { trace.push_back("shield " + text); }
    void legionDie(BattleLegion&) override { trace.push_back("die"); }
    Trace& trace;
};

// It still builds the same clusters, so an empty trace in an unwatched battle means that nothing
// was asked of them, not that there was nobody to ask.
struct UnwatchedStage : RecordingStage {
    using RecordingStage::RecordingStage;
    bool isWatched() const override { return false; }
};

/// Legion 1 can cast at legion 2.
class SkillShow : public BattleFixture {
public:
    // Puts the two pieces of Lua into the bodies of the cast listener and of the show function of
    // legion 1. The stage and the HUD have to be in place before start().
    void startWith(const std::string& logic, const std::string& show = "", bool watched = true) {
        giveSkill(addIdle(off, 0), Rule::enemy_all,
                  fmt::format("bo_addEventListener(legion, EventType.CastActiveSkill, '', function(...) {} end)"
                              "bl_setActiveSkillShowLayerFunc(legion, function(...) {} end)",
                              logic, show));
        addIdle(def, 0);
        field->listeners().stage =
            watched ? std::make_shared<RecordingStage>(trace) : std::make_shared<UnwatchedStage>(trace);
        field->listeners().hudMgr = std::make_shared<RecordingHud>(trace);
        start();
    }

    void cast() {
        // This goes straight to the legion and runs no frame, so what follows a cast is seen at
        // once. The test of the logic frame goes through the player instead.
        BattleLegion::List targets = legion(1).getActiveSkillTargets();
        legion(1).castActiveSkill(targets);
    }
    // Empties the trace as it returns it, so each check sees only what was added since the one
    // before.
    Trace taken() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SkillShow, RecordsPlayOldestFirstAndEachByKind) {
    // The cast makes two records with one damage of 7 between them. The assert in the script also
    // fixes what the listener receives: three arguments, the second of them false.
    startWith(R"(assert(select('#', ...) == 3 and select(2, ...) == false)
                 sys_beginCache()
                 bl_showShieldText(2, -0.5) bl_takeDamage(1, 2, 0.4) bl_takeHeal(1, 2, 9, -1) bl_evadeDamage(1, 2)
                 sys_endCache()
                 bl_takeDamage(1, 2, 7)
                 sys_beginCache() bl_takeDamage(1, 2, 1234.9) sys_endCache())");
    cast();
    EXPECT_EQ(legion(1).currentFury(), fp(0));
    // Only the damage outside the records shows during the cast.
    EXPECT_THAT(taken(), ElementsAre("7"));
    field->playOneCache();
    // Within a record the order of the calls does not count: the shield text was asked for first
    // and comes last, after the evade and the number. Its -0.5 is shown as -1.
    EXPECT_THAT(taken(), ElementsAre("evade", "1", "shield -1"));
    EXPECT_FALSE(legion(2).isDestroyed());
    field->activeSkillFinished();
    // Finishing the cast plays the record that nobody played. 1234.9 loses its fraction, and the
    // death comes after the number.
    EXPECT_THAT(taken(), ElementsAre("1234", "die"));
    EXPECT_TRUE(legion(2).isDestroyed());

    // Both expectations must stand before the two calls that raise them: playing when no record is
    // left, and opening a record when no cast is running.
    const ExpectedError none("cacheInfos_.Count is 0!!!"), outside("beginShowRecord isCastingActiveSkill is false!!!");
    field->playOneCache();
    lua("sys_beginCache()");
}

TEST_F(SkillShow, AnUnwatchedBattleShowsNothingYetItsRecordsPlayAsBefore) {
    startWith("bl_takeDamage(1, 2, 7) sys_beginCache() bl_takeDamage(1, 2, 5000) bl_evadeDamage(1, 2) sys_endCache()",
              "", false);
    cast();
    field->playOneCache();
    // The 5000 has been played by now, yet the legion falls only when the cast is finished.
    EXPECT_FALSE(legion(2).isDestroyed());
    field->activeSkillFinished();
    EXPECT_TRUE(legion(2).isDestroyed());
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SkillShow, ARecordLeftOpenDoesNotSpoilTheNextCast) {
    // The logic never calls sys_endCache, and the test neither plays a record nor finishes the
    // cast. The dialogue started by the show has to bring each cast to its end, and the second
    // must show one 5, not a leftover as well.
    startWith("sys_beginCache() bl_takeDamage(1, 2, 5)", "dlg_start('')");
    cast();
    cast();
    EXPECT_THAT(taken(), ElementsAre("5", "5"));
}

TEST_F(SkillShow, ASilentDialogueThatWaitsEndsOnlyAfterTheLogicFrame) {
    startWith("sys_beginCache() bl_takeDamage(1, 2, 5000) sys_endCache()",
              "dlg_addAction('', 'vfx', 'spark', 1, nil, 2) dlg_addAction('', 'wait', 1) "
              "dlg_addAction('', 'playOneCache') dlg_start('')");
    // The observer looks in the middle of the frame: the damage has already doomed legion 2, but
    // its record has not been played, so no text is there yet.
    field->setFrameObserver([&] {
        EXPECT_TRUE(legion(2).dieDelaying());
        EXPECT_THAT(trace, IsEmpty());
    });
    field->getLocalPlayer(true).uiTryCastLegionActiveSkill(legion(1));
    // One frame is enough although the dialogue holds a wait of 1, because the silent dialogue
    // spends no time on it.
    frames(1);
    EXPECT_TRUE(legion(2).isDestroyed());
    EXPECT_FALSE(field->listeners().dlgMgr->isExec());
}

TEST_F(SkillShow, ASilentDialogueTriesTheCastOfTheLegionThatItIsGiven) {
    startWith("bl_takeDamage(1, 2, 5)");
    // 'nobody' names no legion and must cast nothing, while the 'x' after the 1 is surplus and
    // must do no harm. A single "5" in the trace proves both.
    lua("dlg_exec_action('bl_try_cast_active_skill', 'nobody') dlg_exec_action('bl_try_cast_active_skill', 1, 'x')");
    frames(1);
    EXPECT_THAT(taken(), ElementsAre("5"));
}

TEST(SilentDialogue, ReadsOnlyTheActionsThatStopItOrReachTheField) {
    const SilentDialogue dialogue;
    for (const char* used : {"wait", "wait_input", "play_CG", "playOneCache", "bl_try_cast_active_skill"})
        EXPECT_TRUE(dialogue.usesAction(used)) << used;
    // Names are compared exactly: "Wait" with a capital is not "wait", and the empty name is no
    // action either.
    for (const char* ignored : {"vfx", "camera_move", "", "Wait"})
        EXPECT_FALSE(dialogue.usesAction(ignored)) << ignored;
    // Only the legion of a cast to try; a wait takes no time here, however long it is.
    EXPECT_EQ(dialogue.parametersRead("bl_try_cast_active_skill"), 1);
    EXPECT_EQ(dialogue.parametersRead("wait"), 0);
    EXPECT_EQ(dialogue.parametersRead("playOneCache"), 0);
}

/// Ends each dialogue at once, and keeps the names of the actions that it was given.
struct NamingDialogue : IBattleDialogue {
    explicit NamingDialogue(std::set<std::string> used) : used(std::move(used)) {}
    bool isExec() const override { return false; }
    void createDialog(const std::string&, const std::string&, const std::string&) override {}
    bool usesAction(const std::string& action) const override { return used.empty() || used.contains(action); }
    int parametersRead(const std::string&) const override { return read; }
    void addDialogAction(const std::string&, DlgAction action) override {
        // The name is copied before the action is moved into the list; the other way round it
        // could be empty.
        given.push_back(action.action);
        actions.push_back(std::move(action));
    }
    // The callback is taken out before it runs, so one that sets a new end function does not have
    // it wiped afterwards. setActiveSkillEndFunc must have been called first, since calling an
    // empty std::function throws.
    void startDialog(const std::string&) override { std::exchange(onEnd, nullptr)(); }
    void dlg_exec_action(DlgAction) override {}
    void setParameters(BattleLegion&, const std::vector<BattleLegion*>&) override {}
    void setActiveSkillEndFunc(std::function<void()> end) override { onEnd = std::move(end); }

    std::set<std::string> used;  ///< all when empty
    // How many parameters the scripts are told to pass; by default the full number that an action
    // can hold.
    int read = DlgAction::parameterCount;
    Trace given;
    std::vector<DlgAction> actions;
    std::function<void()> onEnd;
};

/// The actions of one cast of a skill built on the skills' common script, as a dialogue that uses those gets them.
class CommonSkillShow : public SkillShow {
public:
    // Sets up, starts and casts in one go, so it serves once per test. An empty set asks for the
    // whole show.
    Trace actionsGiven(std::set<std::string> used, int read = DlgAction::parameterCount) {
        giveSkill(addIdle(off, 0), Rule::enemy_all,
                  "require('common.skills').active({vfx = 'spark', sound = 'blast', losses = 0.1, "
                  "apply = function() end})"
                  "(nil, nil, legion)");
        addIdle(def, 0);
        dialogue = std::make_shared<NamingDialogue>(std::move(used));
        dialogue->read = read;
        // The dialogue must be in place before the cast, because the script asks it which actions
        // it uses while it builds the show.
        field->listeners().dlgMgr = dialogue;
        start();
        cast();
        return dialogue->given;
    }

    std::shared_ptr<NamingDialogue> dialogue;
};

TEST_F(CommonSkillShow, AShownDialogueGetsTheWholeShow) {
    EXPECT_THAT(actionsGiven({}),
                ElementsAre("bl_show_ui_skill_tips", "cam_fade_in", "cam_move_to_legion", "bl_hero_play_action",
                            "play_audio2D", "wait", "cam_move_to_targets_center", "wait", "bl_add_vfx",
                            "bl_clusters_die", "hero_audio", "cam_shake", "playOneCache", "wait"));
}

/// Whichever single action of the show a dialogue uses, it gets it.
class CommonSkillShowOfOne : public CommonSkillShow, public testing::WithParamInterface<const char*> {};

TEST_P(CommonSkillShowOfOne, GetsTheOneActionThatItUses) {
    // Contains rather than an exact list, because "wait" comes three times in the show.
    EXPECT_THAT(actionsGiven({GetParam()}), Contains(GetParam()));
}

// These are the twelve different names among the fourteen actions of the whole show above. An
// action added to the common script belongs in both lists.
INSTANTIATE_TEST_SUITE_P(SkillShow, CommonSkillShowOfOne,
                         testing::Values("bl_show_ui_skill_tips", "cam_fade_in", "cam_move_to_legion",
                                         "bl_hero_play_action", "play_audio2D", "cam_move_to_targets_center",
                                         "bl_add_vfx", "bl_clusters_die", "hero_audio", "cam_shake", "playOneCache",
                                         "wait"));

TEST_F(CommonSkillShow, ASilentOneGetsOnlyWhatItUses) {
    EXPECT_THAT(actionsGiven({"wait", "playOneCache"}), ElementsAre("wait", "wait", "playOneCache", "wait"));
    // The parameters that the script left out are there, and absent.
    std::vector<std::optional<std::string>> wait(11);
    // Only the first of the eleven places is filled. The others stay empty optionals, which differ
    // from empty texts.
    wait.front() = "0.5";
    EXPECT_EQ(dialogue->actions.front().param, wait);
    EXPECT_EQ(dialogue->actions[2].param, std::vector<std::optional<std::string>>(11));
}

/// A dialogue that reads that many parameters, and those it should get of the first wait and of the hero's action.
struct ReadParameters {
    int read;
    std::vector<std::optional<std::string>> wait, playAction;
};

class CommonSkillShowReading : public CommonSkillShow, public testing::WithParamInterface<ReadParameters> {};

TEST_P(CommonSkillShowReading, PutsIntoWordsOnlyTheParametersThatTheDialogueReads) {
    const auto& [read, wait, playAction] = GetParam();
    // An assertion that stops the test, since the lines below index into the actions.
    ASSERT_THAT(actionsGiven({"wait", "bl_hero_play_action"}, read),
                ElementsAre("bl_hero_play_action", "wait", "wait", "wait"));
    EXPECT_EQ(dialogue->actions[0].param, playAction);
    EXPECT_EQ(dialogue->actions[1].param, wait);
}

// Reading 0 gives empty lists, not absent entries. Reading 4 shows how values become text: the
// number 1 is "1" without a decimal point, and a Lua false is "false", not an absent parameter.
INSTANTIATE_TEST_SUITE_P(SkillShow, CommonSkillShowReading,
                         testing::Values(ReadParameters{0, {}, {}},
                                         ReadParameters{2, {"0.5", std::nullopt}, {"1", "attack"}},
                                         ReadParameters{4,
                                                        {"0.5", std::nullopt, std::nullopt, std::nullopt},
                                                        {"1", "attack", "false", std::nullopt}}));

TEST_F(CommonSkillShow, ADialogueGetsAsManyParametersAsItReads) {
    // startWith leaves the dialogue manager alone, so it can still be replaced after the start, as
    // long as that happens before the cast.
    startWith("",
              "dlg_addAction('', 'a', 'x', nil, 3.5) dlg_addAction('', 'b', 'x') dlg_addAction('', 'c') "
              "dlg_addAction('', 'd', 'x', 'y', 'z') dlg_addAction('', 'é', 'ü', 'x', 'y') dlg_start('')");
    dialogue = std::make_shared<NamingDialogue>(std::set<std::string>{});
    dialogue->read = 3;
    field->listeners().dlgMgr = dialogue;
    cast();
    using Texts = std::vector<std::optional<std::string>>;
    ASSERT_THAT(dialogue->given, ElementsAre("a", "b", "c", "d", "é"));
    // A nil between two values keeps its place, so 3.5 stays third instead of moving up. Missing
    // values at the end are filled with absent ones up to the three that are read.
    EXPECT_EQ(dialogue->actions[0].param, (Texts{"x", std::nullopt, "3.5"}));
    EXPECT_EQ(dialogue->actions[1].param, (Texts{"x", std::nullopt, std::nullopt}));
    EXPECT_EQ(dialogue->actions[2].param, Texts(3));
    EXPECT_EQ(dialogue->actions[3].param, (Texts{"x", "y", "z"}));
    EXPECT_EQ(dialogue->actions[4].param, (Texts{"ü", "x", "y"}));
}

TEST_F(SkillShow, EffectsReachTheChosenClustersThatAreStillThere) {
    startWith("sys_beginCache() bl_clustersAddVFX(1, 'late', 1, 'b', true, 'soldier') sys_endCache()");
    lua("bl_clustersAddVFX(2, 'glow', 1, 't')");
    // The same place lies higher on the hero, 4.4, than on the soldier, 2.2.
    EXPECT_THAT(taken(), ElementsAre("glow on 0 at 4.4", "glow on 1 at 2.2"));
    lua("bl_addBuff(1, 0, 'k', 1, 'n', 9, StatID.Max, 0, '', nil, 'aura', true, 'hero', 'c') bl_removeBuffs(1)");
    EXPECT_THAT(taken(), ElementsAre("aura on 0 at 2.0", "aura off 0"));
    lua("bl_stun(2, 1, 'stars', 'dust')");
    // A stun has two effects, the first for the hero and the second for the soldiers.
    EXPECT_THAT(taken(), ElementsAre("stars on 0 at 4.5", "dust on 1 at 4.2"));
    lua("bl_clustersVFXMoveToBl(1, 'glow', 2, 1) assert(select(2, bl_getAxis(1)) == 90)");
    // The three clusters of legion 1 have only clusters 0 and 1 of legion 2 to fly to, so one
    // destination is used twice.
    EXPECT_THAT(taken(), ElementsAre("0 to 1", "1 to 0", "2 to 1"));

    cast();
    // The cluster goes after the cast but before the record is played. Clusters 1 and 2 were both
    // soldiers to be reached, and only 2 is left when the effect is added.
    legion(1).showAs<RecordingShow>()->clusters[1]->isGone = true;
    field->activeSkillFinished();
    EXPECT_THAT(taken(), ElementsAre("late on 2 at 0.0"));
}

}  // namespace
}  // namespace legions
