/*
 * Plays the chapter, battle and study windows as a player would, by taps on named nodes, and
 * checks what they show against the story state and the server's requests. The account already has
 * wins in the story, which some tests replace before the log-in; later changes are awarded or
 * pushed by the server while a window is open. Most tests enter through the world map, whereas
 * those of the studies open their window directly. Windows change over several frames, so taps are
 * followed by a wait or a settle before anything is read.
 */
#include "localserver/features/modes/story.h"

#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/screen/battle_embattle.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/modes_targets.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "modes/story/windows/story_cells.h"
#include "modes/study/battle_study.h"
#include "player/energy/energy_state.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "support/engine/text_check.h"
#include "support/game/formation_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

class StoryJourney : public Journey {
protected:
    /// From the town, by the world map.
    void openChapter(uint8_t id) {
        // The log-in happens here, so a test that wants a different account from the start must
        // change the server's player before this call.
        logIn();
        goToTheWorldMap();
        tap(forceGuide::getName_Story_Stage(id));
        waitFor("UI_Story_Battle");
        settle();
    }

    void tapBattle(int index) {
        tap(forceGuide::getName_Story_Index(index));
        settle();
    }

    void claimPreviewedBox() {
        // Expects that a box has just been tapped and its preview is on the way; ends with the
        // loot closed and the window beneath ready for the next tap.
        settle();
        tapText("Claim");
        waitFor("UI_Loot");
        closeTheLootByTheBackKey();
    }

    /// The player's other way out of the rewards: the back key, pressed until they are gone.
    void closeTheLootByTheBackKey() {
        // At most twenty presses: if the rewards never close, the loop still ends, and the test
        // fails at a later check instead of hanging.
        for (int tries = 0; tries < 20 && isShown("UI_Loot"); ++tries) {
            wait(1);
            pressBack();
            wait(0.5f);
        }
        settle();
    }

    static int energy() { return player().feature<EnergyManager>().pveEnergy().energy(); }
};

TEST_F(StoryJourney, ClaimsAStarBoxAndABattleBox) {
    openChapter(1);
    const uint32_t diamonds = player().diamond();
    tap("m_BoxGroup/Box");
    claimPreviewedBox();
    EXPECT_EQ(player().diamond(), diamonds + 20);
    EXPECT_EQ(findAll("m_BoxGroup/Reddot").size(), 2u);

    tap(forceGuide::getName_GuideBoxBtn());
    claimPreviewedBox();
    // The box states below are read after a new connection, so a claim known only to the old one
    // would not pass.
    reconnect();
    EXPECT_EQ(StoryState::current().battle(1, 2).boxState(), RewardBoxState::AlreadyRwd);
    EXPECT_EQ(StoryState::current().battle(1, 5).boxState(), RewardBoxState::Open);
    EXPECT_EQ(StoryState::current().stage(1).boxes(E_g_story_battle_type::normal)[0]->boxState(),
              RewardBoxState::AlreadyRwd);
}

TEST_F(StoryJourney, AnUnearnedBoxShowsItsRewardsWithoutAClaim) {
    // Only the first battle is won, with three stars: no box of the chapter is earned yet.
    server.player().state.story_battls = {{.battle_index = {1, 1}, .star = 3}};
    openChapter(1);
    const auto& stars = *StoryState::current().stage(1).boxes(E_g_story_battle_type::normal).front();
    ASSERT_EQ(stars.boxState(), RewardBoxState::Close);
    // Two kinds of box follow the same rule: one belongs to the chapter's stars, the other to a
    // single battle.
    for (Node* box : {findAll("m_BoxGroup/Box").front(), find(forceGuide::getName_GuideBoxBtn())}) {
        tap(*box);
        waitFor("UI_Reward_Box");
        EXPECT_FALSE(isShown("UI_Reward_Box/" + forceGuide::getName_GuideBoxBtnBtn()));
        closeWindow();
        // Until the first preview is gone, the next waitFor could take it for that of the second
        // box.
        waitUntilGone("UI_Reward_Box");
    }
    EXPECT_TRUE(server.requests<cs_request_type::story_stage_bonus_rwd>().empty());
    EXPECT_TRUE(server.requests<cs_request_type::story_battle_bonus_rwd>().empty());
}

TEST_F(StoryJourney, SweepsWhileEnergyFalls) {
    openChapter(1);
    tapBattle(5);
    // A sweep of 1-5 costs 6. One sweep takes 6, and the ten after it another 60, which makes the
    // 66 below.
    const int before = energy();
    tap("OneSweepBtn");
    waitFor("UI_Loot");
    closeTheLootByTheBackKey();
    EXPECT_EQ(energy(), before - 6);

    tapText("Sweep ×10");
    waitForText("Battle 2");
    // With the second of ten battles on show, eight are left.
    EXPECT_TRUE(showsText("8 to go"));
    tap("m_btnSkip");
    tap("m_btnObj");
    settle();
    EXPECT_EQ(energy(), before - 66);
    // Nine sweeps at 6 each make 54: the button no longer asks for the 60 of ten.
    EXPECT_EQ(textOf("SweepMoreNeedResNum"), "54");

    // When the server refuses, the player gets its reason as a message, and no report may open for
    // a sweep that did not happen.
    server.refuseNext(cs_request_type::story_battle_sweepMulti, cs_error::COMMON_TIPS_temp_is_full);
    tap("MoreSweepBtn");
    waitForText("temporary bag is full");
    settle();
    EXPECT_FALSE(isShown("UI_Sweep"));
}

TEST_F(StoryJourney, AHeroLentOnceTheGuideIsDoneTakesAMiddleLane) {
    openChapter(1);
    ASSERT_EQ(player().feature<GuideLine>().curGuideState(), nullptr) << "the veteran has done the guide";
    tapBattle(3);
    tapText("Fight");
    formationSteps::waitForFormation(*this);
    // The remainder by 5 is the lane: place 7 lies in lane 2. Lanes 0 and 4 are the edges, 1 to 3
    // the middle.
    const int lane = EmbattleInfo::current().npcHeroPos() % 5;
    EXPECT_TRUE(lane >= 1 && lane <= 3) << "lane " << lane;
}

TEST_F(StoryJourney, TheCostLimitRisesWithALevelGainedOverTheChapter) {
    server.player().state.player_info.level = 10;
    openChapter(1);
    const std::string before = textOf("lineUpCost/MaxNum");
    localserver::Player& account = server.player();
    account.state.player_info.level = 30;
    // The account is changed first and then sent, so server and client agree on level 30. The
    // chapter stays open throughout and has to redraw its limit by itself.
    account.push<cs_s_push_type::player_info_update>(account.state.player_info);
    waitUntil([&] { return textOf("lineUpCost/MaxNum") != before; }, "the new limit");
    EXPECT_EQ(textOf("lineUpCost/MaxNum"), std::to_string(g_player_level_k.at(30).hero_cost_max));
}

TEST_F(StoryJourney, ABattleWithoutStarsLooksUnsweepableAndATapSaysWhy) {
    openChapter(3);
    tapBattle(1);
    for (const char* button : {"OneSweepBtn", "MoreSweepBtn"}) {
        EXPECT_TRUE(find(button)->get<UIComButton>().looksSwitchedOff()) << button;
        // The first button's message has the same words. Left on the screen, it would satisfy the
        // wait for the second button's without that tap having done anything.
        UIDlgMgr::hideMessage();
        tap(button);
        waitForText("Only a battle with three stars can be swept.");
    }
    EXPECT_TRUE(server.requests<cs_request_type::story_battle_sweep>().empty());
    EXPECT_TRUE(server.requests<cs_request_type::story_battle_sweepMulti>().empty());
    EXPECT_FALSE(isShown("UI_Sweep"));
}

// What scrolls under an arrow, such as the "Locked" of a boss at the edge, would be hidden by it.
TEST_F(StoryJourney, TheStripScrollsBetweenThePageArrowsNeverUnderThem) {
    openChapter(2);
    // The cells' parent need not hold the scroll view itself, so the search climbs from it to the
    // nearest node that does; it relies on there being one.
    const Node* view = find("m_BattleCellParent");
    while (!view->find<ScrollView>()) view = view->parent();
    const Rect strip = view->find<ScrollView>()->viewport().worldBounds();
    for (const char* arrow : {"m_LastPage", "m_NextPage"}) {
        const Rect face = UiRect::of(*find(arrow)).worldBounds();
        // An arrow must end before the strip begins or begin after it ends; edges that just touch
        // are allowed.
        EXPECT_TRUE(face.xMax() <= strip.x || face.x >= strip.xMax()) << arrow << " lies over the strip";
    }
}

/// The normal battles of the story before one.
std::vector<cs_story_battle_index> battlesBefore(cs_story_battle_index next) {
    std::vector<cs_story_battle_index> before;
    for (const g_story_battle& row : g_story_battle_k) {
        // Chapters come first, then the index within one: before 2-6 lie all of chapter 1 and 2-1
        // to 2-5, of which the next check keeps the normal ones.
        const bool earlier = row.stage_id < next.stage_id || (row.stage_id == next.stage_id && row.index < next.index);
        if (earlier && E_g_story_battle_type{row.type} == E_g_story_battle_type::normal)
            before.push_back({row.stage_id, row.index});
    }
    return before;
}

// "Lo" of a Locked stood under 1-5 and 2-6 at the strip's right end, and 1-1 and 3-1 lost their left edge and first
// star: the view began and ended where the player's battle put it, between two cards' edges.
TEST_F(StoryJourney, TheStripShowsWholeCardsWhereverThePlayerHasGot) {
    server.player().state.story_battls.clear();
    logIn();
    goToTheWorldMap();
    // Each pair is the next battle to fight and the chapter to look at. Wins add up from one pair
    // to the next and are never taken back, so the battles must not go backwards. The third pair
    // looks back at chapter 1 once everything before 3-1 is won.
    const std::pair<cs_story_battle_index, uint8_t> progress[] = {{{1, 5}, 1}, {{2, 6}, 2}, {{3, 1}, 1}, {{3, 1}, 3}};
    for (const auto& [next, chapter] : progress) {
        for (const cs_story_battle_index battle : battlesBefore(next)) {
            // Battles won for an earlier pair are passed over, so none is awarded twice.
            if (!StoryState::current().battle(battle.stage_id, battle.index).isPassFirst())
                localserver::awardStoryStars(server.player(), battle, 3);
        }
        settle();
        tap(forceGuide::getName_Story_Stage(chapter));
        waitFor("UI_Story_Battle");
        settle();
        const Node* view = find("m_BattleCellParent");
        while (!view->find<ScrollView>()) view = view->parent();
        const Rect shown = view->find<ScrollView>()->viewport().worldBounds();
        const std::string where = fmt::format("at {}-{}, in chapter {}", next.stage_id, next.index, chapter);
        int whole = 0;
        for (Node* cell : find("m_BattleCellParent")->children()) {
            if (!cell->activeSelf() || !cell->find<UI_Story_Battle_Cell>()) continue;
            const Rect card = extentOf(*cell);
            // A card may be wholly in view or wholly out of it, give or take 1 for rounding. In a
            // strip from 100 to 900, a card from 880 to 1040 is neither and fails.
            const bool inside = card.x >= shown.x - 1 && card.xMax() <= shown.xMax() + 1;
            const bool outside = card.xMax() <= shown.x + 1 || card.x >= shown.xMax() - 1;
            EXPECT_TRUE(inside || outside) << where << ": " << cell->path();
            whole += inside;
        }
        // Without a least number, a strip that showed no cards at all would pass.
        EXPECT_GE(whole, 4) << where;
        // The next round taps a chapter on the world map, which lies behind this window.
        closeWindow();
    }
}

TEST_F(StoryJourney, LocksExplainThemselvesAndAWinOpensTheNextBattle) {
    openChapter(2);
    tap(forceGuide::getName_FuncToggle(E_g_function::elite_battle));
    // The page turn follows the chosen tab: on the elite tab chapter 3 is still closed and says
    // why, while on the normal tab the same arrow leads there.
    tap("m_NextPage");
    waitForText("open after its normal ones");
    tap(forceGuide::getName_FuncToggle(E_g_function::normal_battle));
    tap("m_NextPage");
    waitForText("The Warlord's Pass");
    EXPECT_FALSE(isShown("m_NextPage"));
    tap(forceGuide::getName_FuncToggle(E_g_function::hard_battle));
    waitForText("Win the normal battles of chapter");
    // The refused hard tab leaves the normal battles on the strip, so this tap meets 3-2, which
    // waits for 3-1.
    tapBattle(2);
    waitForText("Win the battle before this one first.");

    // Awarded while the chapter is open: the arrow has to move on from the first battle to the
    // second without the window being opened again.
    localserver::awardStoryStars(server.player(), {3, 1}, 2);
    waitFor(forceGuide::getName_Story_Index(2) + "/m_ArrawGo");
    EXPECT_FALSE(isShown(forceGuide::getName_Story_Index(1) + "/m_ArrawGo"));
    EXPECT_EQ(textOf("m_CurStar"), "2");
    tapBattle(2);
    waitForText("The Supply Train");
}

TEST_F(StoryJourney, AChapterWithoutEliteOrHardBattlesKeepsThoseTabsEmpty) {
    startManager();
    // The rows are taken out before the log-in, which leaves chapter 3 with its normal battles
    // only.
    for (const uint8_t index : {7, 8, 9, 10, 11}) g_story_battle_k.erase(3, index);
    openChapter(2);
    tap("m_NextPage");
    waitForText("The Warlord's Pass");
    tap(forceGuide::getName_FuncToggle(E_g_function::elite_battle));
    waitForText("This is not open yet.");
    tap(forceGuide::getName_FuncToggle(E_g_function::hard_battle));
    settle();
    EXPECT_EQ(textOf("m_CurStar"), "0");
    EXPECT_EQ(textOf("m_MaxStar"), "0");
    // None of none is no fraction to draw, so the bar must stay at its smallest width, 4.
    EXPECT_EQ(UiRect::of(waitFor("m_GoldLine")).currentSize().x, 4) << "an empty bar";
    EXPECT_FALSE(isShown(forceGuide::getName_Story_Index(1)));
}

TEST_F(StoryJourney, AnUnknownChapterClosesAtOnce) {
    logIn();
    open("UI_Story_Battle", StoryStageParam(9));
    EXPECT_FALSE(isShown("UI_Story_Battle"));
}

TEST_F(StoryJourney, APlayedStudyOpensItsBoxAndTheNextStudy) {
    logIn();
    BattleStudy::current().markPlayed(1);
    open("UI_Battle_Study");
    // One study played opens the second, so four of the six are still masked.
    EXPECT_EQ(findAll("m_LockMaskObj").size(), 4u);
    waitFor("m_Box/m_Reddot");

    const uint32_t diamonds = player().diamond();
    tap("m_Box");
    claimPreviewedBox();
    EXPECT_EQ(player().diamond(), diamonds + 30);
    waitUntilGone("m_Box/m_Reddot");
    // With the only earned box claimed, the study's hint must go out as well, not just the red dot
    // in this window.
    EXPECT_FALSE(HintMgr::Instance()->GetHintSystem(E_g_function::study)->IsHint);

    // The second study, open now but not yet played, shows its box with nothing to claim.
    tap(*findAll("m_Box").at(1));
    waitFor("UI_Reward_Box");
    EXPECT_FALSE(isShown("UI_Reward_Box/" + forceGuide::getName_GuideBoxBtnBtn()));
}

// The fifth study fields the two heroes of "Spear and Shield", whose bond is named on their cards as in any battle.
TEST_F(StoryJourney, AStudysFormationNamesTheBondsItsHeroesForm) {
    logIn();
    // Playing the fourth opens the fifth, whose start button is number 4 when counted from zero.
    BattleStudy::current().markPlayed(4);
    open("UI_Battle_Study");
    tap(*findAll("m_StartBtn").at(4));
    // The formation's presence alone would not tell which battle it is for, so its type is awaited
    // as well.
    waitUntil([] { return Battle_Embattle::inst() && EmbattleInfo::current().type == E_g_battle_type::study; },
              "the study's formation");
    waitForText("Spear and Shield");
    std::vector<std::string> named;
    for (Node* text : findAll("m_Fate_Text")) {
        // Cards may hold fate texts that are switched off; only those in view count. The name is
        // expected twice, once on each of the two heroes' cards.
        if (text->activeInTree()) named.push_back(text->get<UIText>().text());
    }
    EXPECT_EQ(named, (std::vector<std::string>{"Spear and Shield", "Spear and Shield"}));
}

}  // namespace
}  // namespace legions
