#include <set>

#include "base/log.h"
#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_gauges.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/runtime/battle_mgr.h"
#include "core/text/string_util.h"
#include "engine/ui/layout/ui_rect.h"
#include "guide/cut_scenes/ui_game_cg.h"
#include "guide/guide_targets.h"
#include "modes/modes_targets.h"
#include "modes/story/story_state.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/battle_listeners.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/battle_journey.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

class Opening : public Journey {
protected:
    static bool isPlaying() { return UI_GameCG::Inst()->isShowAnim(); }

    void waitForBattle() {
        waitUntil([] { return static_cast<bool>(BattleMgr::inst()); }, "the first battle");
        settle();
    }

    void queueCutScenes(std::initializer_list<const char*> names) {
        for (const char* name : names) UIWindowMgr::UISceneEvent_add(UIScene::EventType::guid_cg, name);
        UIWindowMgr::inst()->townScene()->playEvents();
    }
};

TEST_F(Opening, LeadsANewAccountFromTheFirstCutSceneToItsFirstWin) {
    logIn("newcomer");
    waitForText("seized the throne");
    waitForBattle();
    patience = 44 * 30;
    waitForText("The usurper fell");
    tap("ClickToSkip");
    tap("m_BtnClose");
    waitForText("a stranger at the gate");
    for (int line = 0; line < 2; ++line) tap("UI_Talk(Clone)");
    tap("Rand");
    tap("Create");
    waitForText("who will lead us");
    tap("UI_Talk(Clone)");

    guideSteps::follow(*this, forceGuide::getName_MainGuide());
    waitForText("Rebels are raiding");
    settle();
    for (int line = 0; line < 3; ++line) tap("UI_Talk");
    tap(forceGuide::getName_Loot_OKBtn());
    for (const std::string name : {"worldMap", "StoryStageName1", "StoryStageIndex1"})
        guideSteps::follow(*this, forceGuide::targetName(name));
    guideSteps::follow(*this, forceGuide::getName_story_battle_start());
    for (const std::string name : {"UI_Battle_GuideIndex2", "13052", "UI_Battle_Start"})
        battleGuideSteps::follow(*this, forceGuide::targetName(name));
    step(2);
    if (UIDlgMgr::isOpenMessageBox()) tapText("Yes");
    settle();
    EXPECT_NE(server.requests<cs_request_type::story_battle_start>().at(0).battleArray.heros.at(2), 0u);
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());

    awaitTheResult(*this, enterTheBattle(*this));
    waitForText("Victory");
    waitForText("Level Up");
    EXPECT_FALSE(showsText("Rewards")) << "the experience is told by the level it brings";
    tap(forceGuide::getName_Loot_OKBtn());
    settle();
    tap("m_CotinueBtn");
    waitUntil([] { return WorldMap::inst() && !BattleMgr::inst(); }, "the world map");
    settle();
    const StoryState& story = StoryState::current();
    EXPECT_GT(story.battle(1, 1).star(), 0);
    EXPECT_FALSE(story.battle(1, 2).isLock());
    EXPECT_EQ(player().feature<GuideLine>().curGuideState()->index(), 3) << "the next battle is the next task";
    waitForText("First Top-up Reward");  // offered after the first rewarded battle of the guide
    closeWindow();
    tap(forceGuide::getName_Story_Index(2));
    waitForText("Orchard Lane");
}

/// The battle that a new player watches names each of the usurper's heroes once: a second of one name, as a copy that a
/// hero of his calls up would be, reads as a fault of the game in its very first minute.
TEST_F(Opening, TheFirstBattleShowsEveryHeroOfTheUsurperOnce) {
    logIn("newcomer");
    waitForBattle();
    waitUntil([] { return BattleMgr::inst()->bf().isInitFinished(); }, "the first battle's legions");
    // Every legion that stood on his side, the fallen among them, until the battle ends.
    std::map<const BattleLegion*, std::string> seen;
    patience = 44 * 30;
    waitUntil(
        [&] {
            const Ref<BattleMgr> battle = BattleMgr::inst();
            if (!battle || battle->bf().isUltraBattleEnd()) return true;
            for (const BattleLegion* legion : battle->bf().getOffPlayer(false).aliveLegions())
                seen.emplace(legion, StringUtil::ToLocal(g_hero_k.at(legion->info().template_id).name1));
            return false;
        },
        "the end of the first battle");
    std::map<std::string, int> shown;
    for (const auto& [legion, name] : seen) ++shown[name];
    EXPECT_EQ(shown.size(), 5u);
    for (const auto& [name, times] : shown) EXPECT_EQ(times, 1) << name;
}

TEST_F(Opening, ARefusedFirstBattleIsAskedForAgainAndCanBeSkipped) {
    const ExpectedError refused("Request FirstBattle failed!!! Error is:order_invalid");
    server.refuseNext(cs_request_type::firstBattle_replayInfo, cs_error::order_invalid);
    logIn("newcomer");
    pressBack();
    waitForText("Try again?");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    tapText("OK");
    waitForBattle();
    tapText("Skip");
    tapText("Yes");
    waitForText("The usurper fell");
}

// Skip ends the first battle whenever it is pressed, also while a hero's skill is shown: the show hides the skill bar,
// not the one way out of a battle that a new player only watches.
TEST_F(Opening, SkipEndsTheFirstBattleWhileASkillIsShown) {
    logIn("newcomer");
    waitForBattle();
    patience = 44 * 30;
    const BattleField& field = BattleMgr::inst()->bf();
    waitUntil([&] { return field.isInitFinished() && field.listeners().dlgMgr->isExec(); }, "a hero's skill shown");
    wait(1);
    ASSERT_TRUE(field.listeners().dlgMgr->isExec());
    ASSERT_TRUE(canTap("=Skip")) << describeScreen();
    tapText("Skip");
    tapText("Yes");
    patience = 10 * 30;
    waitForText("The usurper fell");
}

// The heroes of the first battle have their say one after another: no line is drawn over another's, to be read by
// neither.
TEST_F(Opening, TheHeroesLinesNeverLieOnOneAnother) {
    logIn("newcomer");
    waitForBattle();
    patience = 44 * 30;
    int lines = 0;
    std::set<const Node*> said;
    waitUntil(
        [&] {
            const Ref<BattleMgr> battle = BattleMgr::inst();
            if (!battle || battle->bf().isUltraBattleEnd()) return true;
            std::vector<std::pair<const Node*, Rect>> shown;
            for (Node* bubble : findAll("m_Speech")) shown.emplace_back(bubble, UiRect::of(*bubble).worldBounds());
            for (size_t i = 0; i < shown.size(); ++i) {
                if (said.insert(shown[i].first).second) ++lines;
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i].second.overlaps(shown[j].second)) << describeScreen();
            }
            if (shown.empty()) said.clear();
            return HasFailure();
        },
        "the end of the first battle");
    EXPECT_GT(lines, 3) << "the heroes still speak";
}

// A hero's line is drawn over no hero's name: pushed down under the top panel it went beside its bar, not over it
// ("Hold... hold..." hid the name of the hero who said it), and it lay over another legion's bar beside it ("Now,
// strike as one!" over "Luo Xiaogong").
TEST_F(Opening, AHerosLineNeverHidesAHerosName) {
    logIn("newcomer");
    waitForBattle();
    patience = 44 * 30;
    int lines = 0;
    waitUntil(
        [&] {
            const Ref<BattleMgr> battle = BattleMgr::inst();
            if (!battle || battle->bf().isUltraBattleEnd()) return true;
            std::vector<const UIText*> names;
            for (BattleLegion* legion : battle->bf().legions()) {
                const Ref<BattleHUDLegion> bar = BattleHUD::barOf(*legion);
                if (bar && bar->gauges().m_Hero_Name->node().activeInTree())
                    names.push_back(&*bar->gauges().m_Hero_Name);
            }
            for (BattleLegion* legion : battle->bf().legions()) {
                const Ref<BattleHUDLegion> bar = BattleHUD::barOf(*legion);
                const Ref<Node> bubble = bar ? bar->m_SpeechNode->findDescendant("m_Speech") : nullptr;
                if (!bubble || !bubble->activeInTree()) continue;
                ++lines;
                for (const UIText* name : names) {
                    EXPECT_FALSE(UiRect::of(*bubble).worldBounds().overlaps(UiRect::of(name->node()).worldBounds()))
                        << name->text() << "\n"
                        << describeScreen();
                }
            }
            return HasFailure();
        },
        "the end of the first battle");
    EXPECT_GT(lines, 0) << "the heroes still speak";
}

TEST_F(Opening, AMissingCutSceneCountsAsEndedAndAPauseLengthensOne) {
    logIn();
    queueCutScenes({"CG_Nothing", "CG_OPCG2", "CG_OPCG1"});
    waitForText("The usurper fell");
    EXPECT_FALSE(showsText("Veteran"));
    UI_GameCG::Inst()->Pause();
    wait(12);
    EXPECT_TRUE(showsText("The usurper fell"));
    tap("EventResumePne");
    waitForText("seized the throne");
    pressBack();
    step(2);
    EXPECT_FALSE(isPlaying());
    EXPECT_TRUE(showsText("Veteran") && canTap(forceGuide::getName_MainButton_Button(E_g_function::worldMap)));
}

}  // namespace
}  // namespace legions
