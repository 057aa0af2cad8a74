/*
 * Plays the formation screen as a player would: a test logs in, opens the screen from the story, a
 * study, an edit or a bare record, then taps and drags. The result is read from several places
 * that must agree: the boxes on the screen, the current launch record, the requests that reached
 * the local server and the player's own arrays. Changes to tables or to the server's player come
 * before the step that reads them, mostly before the login or the launch. Two tests at the end
 * leave the screen out and call the automatic arrangement and the saving of line-ups directly.
 */
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/screen/auto_formation.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/runtime/battle_mgr.h"
#include "core/text/string_util.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "localserver/features/heroes/possessions.h"
#include "modes/story/story_launch.h"
#include "modes/story/story_state.h"
#include "modes/study/study_launch.h"
#include "support/base/expected_error.h"
#include "support/engine/missing_texts.h"
#include "support/engine/text_check.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "support/game/window_census.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using namespace formationSteps;

class FormationJourney : public Journey {
protected:
    // Reads the hero from the screen's box and compares it with the launch record on the way, so
    // every use also checks that the two agree about that place. An empty place gives 0.
    static uint16_t heroAt(int place) {
        const HeroPtr& hero = Battle_Embattle::inst()->getBoxInfo(true, place)->hero();
        EXPECT_EQ(hero, EmbattleInfo::current().offensive[place]);
        return hero ? hero->hero_id() : 0;
    }

    // Takes the first row of that profession in table order, or null if there is none. Each call
    // makes a new object, so two recruits from the same row still differ as pointers.
    static HeroPtr recruitOf(E_g_profession profession) {
        for (const g_hero& row : g_hero_k) {
            if (row.prof == idOf(profession)) return std::make_shared<HeroState>(row);
        }
        return nullptr;
    }
};

TEST_F(FormationJourney, DraggedLegionsFightInTheirNewPlaces) {
    logIn();
    openStoryFormation(*this);
    // Place 14 was empty, so this is a plain move. The next drag ends on an occupied place and the
    // two heroes change places: 15005 goes to 3 and 14002 comes back to 2. The last one ends on
    // the enemy's side and leaves 14001 at 6.
    dragBetween(pointOf(1), pointOf(14));
    dragBetween(pointOf(2), pointOf(3));
    dragBetween(pointOf(6), pointOf(2, false));
    EXPECT_EQ((TemplateIds{heroAt(1), heroAt(14), heroAt(2), heroAt(3), heroAt(6)}),
              (TemplateIds{0, 15001, 14002, 15005, 14001}));

    // A copy taken before the start, so that the request and the saved array are measured against
    // what the screen held when the button was pressed.
    const cs_ba chosen = EmbattleInfo::current().battleArray();
    startBattle(*this);
    waitForPanels(*this, BattleMgr::inst()->bf());
    // The array has an entry for each of the fifteen places, with 0 for an empty one, so an index
    // in it is a place on the field.
    EXPECT_EQ(chosen.heros.size(), 15u);
    EXPECT_EQ(server.requests<cs_request_type::story_battle_start>().at(0).battleArray, chosen);
    EXPECT_EQ(BattleArrays::current().BAOffensive(), chosen);
    EXPECT_TRUE(player().feature<HeroRoster>().at(chosen.heros[14])->InBattleArray());
}

TEST_F(FormationJourney, ArrangingKeepsEveryHeroAndARefusedStartLeavesTheBattle) {
    logIn();
    openStoryFormation(*this);
    tap("m_Btn_AutoLegion");
    // A multiset, so that a hero placed twice would show as well as one lost. Erasing 0 takes out
    // all the empty places at once.
    std::multiset<uint16_t> heroes;
    for (int place = 0; place < EmbattleInfo::places; ++place) heroes.insert(heroAt(place));
    heroes.erase(0);
    EXPECT_EQ(heroes, (std::multiset<uint16_t>{14001, 14002, 15001, 15003, 15005}));

    // Refuses only the coming start; the second start further down is answered normally.
    server.refuseNext(cs_request_type::story_battle_start, cs_error::COMMON_TIPS_temp_is_full);
    startBattle(*this);
    waitForText("temporary bag is full");
    settle();
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    // The battle has to outlive the refusal while its message is open. Only the tap on OK takes
    // the player out of it.
    EXPECT_TRUE(BattleMgr::inst()) << "until the player has read it";
    tapText("OK");
    expectTheBattleLeft(*this);
    EXPECT_TRUE(UIWindowMgr::inst()->townScene());

    openStoryFormation(*this);
    startBattle(*this);
    enterTheBattle(*this);
    // The refused request is counted too: one refused and one accepted make two.
    EXPECT_EQ(server.requests<cs_request_type::story_battle_start>().size(), 2u) << "a new battle, asked anew";
}

/// A start whose answer is lost has started all the same: the reconnection leads to a town that is whole, and the
/// next battle keeps it under its own scene, with its events.
TEST_F(FormationJourney, AStartWhoseAnswerIsLostLeadsToTheTownAfterTheReconnection) {
    logIn();
    openStoryFormation(*this);
    // The start is pressed inside the callback, so that the answer lost is the one to this very
    // request.
    loseTheAnswer(cs_request_type::story_battle_start, [&] { startBattle(*this); });
    reconnectByTheBox();
    expectTheBattleLeft(*this);
    ASSERT_TRUE(UIWindowMgr::inst()->townScene());

    openStoryFormation(*this);
    EXPECT_TRUE(UIWindowMgr::inst()->townScene());
    startBattle(*this);
    enterTheBattle(*this);
}

TEST_F(FormationJourney, TheKindsOfTroopsAreMarkedNewUntilTheyAreFirstRead) {
    logIn();
    openStoryFormation(*this);
    ASSERT_TRUE(canTap("legionDescription"));
    EXPECT_TRUE(isShown("m_NewIcon"));
    tap("legionDescription");
    waitFor("UI_LegionDescription");
    closeWindow();
    settle();
    EXPECT_FALSE(isShown("m_NewIcon")) << "read once";
    // Leaves the battle altogether and comes back, because a mark hidden only on the screen that
    // saw the tap would return with the next one.
    pressBack();
    tapText("Yes");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    // The way out ends at the story's own window, which is closed before the walk to the formation
    // begins again.
    closeWindow();
    openStoryFormation(*this);
    EXPECT_TRUE(canTap("legionDescription"));
    EXPECT_FALSE(isShown("m_NewIcon")) << "and kept for the player";
}

TEST_F(FormationJourney, TheBackKeyAsksBeforeLeavingABattleNotYetBegun) {
    logIn();
    openStoryFormation(*this);
    pressBack();
    waitForText("Leave this battle?");
    // Before the battle has begun the key must ask about leaving, and not pause as if a fight were
    // running.
    EXPECT_FALSE(showsText("paused"));
    tapText("No");
    settle();
    EXPECT_TRUE(canTap(forceGuide::getName_BattlePrepare_StartBtn()));

    pressBack();
    tapText("Yes");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    EXPECT_TRUE(isShown("UI_Story_Battle"));
}

TEST_F(FormationJourney, ThePickerPlacesAndRemovesHeroes) {
    logIn();
    openStoryFormation(*this);
    // Place 0 is empty, so the picker has nobody to send away. 15001 already stands in the line-up
    // and is therefore not offered again.
    openPicker(*this, 0);
    EXPECT_FALSE(isShown("LeaveLegion"));
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(15001)));
    tap(forceGuide::getName_HeroSelect_Hero(15002));
    waitUntil([] { return heroAt(0) == 15002; }, "the chosen hero");
    settle();
    EXPECT_EQ(textOf("m_HeroCost"), "6/9");

    // Place 1 is occupied, so here the same picker does offer to remove the hero.
    tapAt(pointOf(1));
    tap("LeaveLegion");
    waitUntil([] { return heroAt(1) == 0; }, "the empty place");
}

TEST_F(FormationJourney, AHeroWhoIsTooDearIsRefused) {
    logIn();
    g_player_level level = g_player_level_k.at(player().level());
    // Leaves room for one more point of cost, which is less than 15002 needs. The limit is derived
    // from the current line-up, so the test does not depend on what that costs.
    level.hero_cost_max = BattleArrays::current().GetCurrentBaCost(cs_ba_type::offensive) + 1;
    g_player_level_k.put(level);
    openStoryFormation(*this);
    tapAt(pointOf(0));
    tap(forceGuide::getName_HeroSelect_Hero(15002));
    waitForText("over its cost limit");
    EXPECT_EQ(heroAt(0), 0);
}

TEST_F(FormationJourney, ACostThatWouldPassTwoHundredAndFiftyFiveIsNotCountedAround) {
    logIn();
    g_hero dear = g_hero_k.at(15002);
    // Both ids change, so that the copy counts as a character of its own and not as another 15002.
    dear.id = dear.unique_id = 15999;
    dear.hero_cost = 250;
    g_hero_k.put(dear);
    // Gives the hero to the server's player and announces it, so that the picker has it to offer
    // when the screen opens.
    localserver::announce(server.player(), localserver::addHero(server.player(), dear.id));
    openStoryFormation(*this);
    // With a limit of at most 255, a sum above 255 has to be refused. Kept in eight bits, a sum of
    // 256 would read 0 and slip under the limit.
    ASSERT_LE(Battle_Embattle::maxCost(), 255);
    tapAt(pointOf(0));
    tap(forceGuide::getName_HeroSelect_Hero(15999));
    waitForText("over its cost limit");
    EXPECT_EQ(heroAt(0), 0);
}

TEST_F(FormationJourney, ABeginnersOuterLinesAreClosed) {
    // A reference into the server's state, changed before the login so that the client receives
    // the shortened line-up.
    cs_ba& saved = server.player().state.bas.at(0);
    const uint64_t outermost = saved.heros[1];
    // Leaves a single entry, which moves the hero from place 1 to place 0, one of the places
    // closed to a beginner.
    saved.heros = {outermost};
    guideSteps::logInUnguided(*this);
    // The chapter window would wait for the guide.
    launchStoryBattle(std::make_shared<StoryBattleState>(StoryState::current(), g_story_battle_k.at(1, 2)));
    waitForFormation(*this);
    // The hero must be taken off the closed place without being lost: place 0 is empty, yet his
    // guid is still somewhere in the array.
    EXPECT_EQ(heroAt(0), 0);
    EXPECT_TRUE(std::ranges::count(EmbattleInfo::current().battleArray().heros, outermost));
    EXPECT_FALSE(isShown("Box_off_0"));
    EXPECT_FALSE(isShown("Box_def_4"));
    EXPECT_FALSE(isShown("m_Btn_AutoLegion"));

    tap("m_Btn_Close");
    tapText("Yes");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
}

TEST_F(FormationJourney, AnEditedLineUpIsHandedBackWithoutABattle) {
    logIn();
    // Stays empty until the callback runs. An empty optional equals no line-up, so the comparison
    // below also fails if the callback was never called.
    std::optional<cs_ba> edited;
    EmbattleInfo::CustomEmbattle edit;
    edit.CustomEmbattleStartText = edit.CustomEmbattleTitle = edit.CustomEmbattleTitleDesc = "ui_embattle_explaintitle";
    edit.CustomEmbattleHeros = BattleArrays::current().lineUp(cs_ba_type::offensive);
    edit.CustomEmbattleCallback = [&](const cs_ba& lineUp) { edited = lineUp; };
    std::make_shared<EmbattleInfo>(edit)->enter();
    waitForFormation(*this);
    EXPECT_FALSE(isShown("enemyPower"));
    startBattle(*this);
    EXPECT_EQ(edited, BattleArrays::current().BAOffensive());
    EXPECT_TRUE(server.requests<cs_request_type::story_battle_start>().empty());
}

// With no enemy beside them, an edit's rules take the room of the enemy's power, and each edit's words fit in it.
TEST_F(FormationJourney, EveryEditsRulesAreReadWhole) {
    logIn();
    const std::pair<const char*, const char*> edits[] = {
        {"battle_embattle_prepare_title_jjc_emBattle", "battle_embattle_prepare_desc_jjc_emBattle"},
        {"ui_hegemony_embattle_title", "ui_hegemony_embattle_desc"},
        {"battle_embattle_prepare_title_competition_emBattle", "battle_embattle_prepare_desc_competition_emBattle"},
        {"ui_gab_prepare_embattle_title", "ui_gab_prepare_embattle_title_desc"}};
    for (const auto& [title, description] : edits) {
        EmbattleInfo::CustomEmbattle edit;
        edit.CustomEmbattleStartText = "ui_embattle_start";
        edit.CustomEmbattleTitle = title;
        edit.CustomEmbattleTitleDesc = description;
        edit.CustomEmbattleHeros = BattleArrays::current().lineUp(cs_ba_type::offensive);
        std::make_shared<EmbattleInfo>(edit)->enter();
        waitForFormation(*this);
        settle();
        EXPECT_EQ(textOf("m_TitleDescText"), StringUtil::ToLocal(description));
        // Each fault is reported with the edit's key and the loop goes on, so one run lists the
        // faults of all the edits.
        for (const TextFault& fault : findTextFaults()) ADD_FAILURE() << description << ": " << fault.describe();
        // Leaves this edit completely, since the next round enters a new one.
        pressBack();
        tapText("Yes");
        waitUntil([] { return !BattleMgr::inst(); }, "the way out");
        settle();
    }
}

TEST_F(FormationJourney, ALentHeroFightsInThePlaceHeIsDraggedTo) {
    logIn();
    g_story_battle stage = g_story_battle_k.at(1, 2);
    stage.npc_hero_id = g_npc_hero_k.begin()->id;
    // The row is a copy, so it has to be put back before the launch reads the stage from the table
    // again.
    g_story_battle_k.put(stage);
    launchStoryBattle(std::make_shared<StoryBattleState>(StoryState::current(), g_story_battle_k.at(1, 2)));
    waitForFormation(*this);
    EXPECT_EQ(textOf("m_HeroCost"), "6/10");
    dragBetween(pointOf(EmbattleInfo::current().npcHeroPos()), pointOf(12));
    startBattle(*this);
    waitForPanels(*this, BattleMgr::inst()->bf());
    const auto order = server.requests<cs_request_type::story_battle_start>().at(0);
    // The lent hero is no part of the player's array. His place travels in a field of its own, and
    // the array holds 0 at place 12.
    EXPECT_EQ(order.npc_hero_pos, 12);
    EXPECT_EQ(order.battleArray.heros.at(12), 0u);
}

TEST_F(FormationJourney, ABattleThatNoModeStartsLeavesWithAMessage) {
    logIn();
    auto record = std::make_shared<EmbattleInfo>();
    record->type = E_g_battle_type::ava;
    record->enter();
    waitForFormation(*this);
    // Stands before the start is pressed, since the error is logged during that press.
    const ExpectedError missing("缺少战斗开始逻辑");
    startBattle(*this);
    waitForText("That cannot be done right now");
    // Nothing was sent, so no waiting cover may stay over the message.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    tapText("OK");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
}

TEST_F(FormationJourney, ATapOnAnEnemyTellsAboutHim) {
    logIn();
    openStoryFormation(*this);
    tapAt(pointOf(2, false));
    waitFor("UI_DrawCardHeroInfo");
    settle();
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one from 10 to 20 are clear of each other.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The card must have a descendant of that name, for the result is used without a check.
Rect boundsOf(const Node& card, std::string_view name) {
    return UiRect::of(*card.findDescendant(name)).worldBounds();
}

/// The names of the bonds that the cards show, with whatever of the cards they would cover; and how many show.
int expectBondNamesInTheClear() {
    // Only the occupied places of the player's own side have cards that count here.
    std::vector<const Node*> cards;
    for (int place = 0; place < EmbattleInfo::places; ++place) {
        if (const Ref<Battle_Embattle_BoxInfo> box = Battle_Embattle::inst()->getBoxInfo(true, place); box->hero())
            cards.push_back(&box->card().node());
    }
    int bonds = 0;
    for (const Node* card : cards) {
        if (!card->findDescendant("m_Fate_Text")->activeSelf()) continue;
        ++bonds;
        const Rect names = boundsOf(*card, "m_Fate");
        const auto expectClear = [&](const Node& of, const char* part) {
            // A hidden part cannot be covered, so only parts visible on the screen are measured.
            if (of.findDescendant(part)->activeInTree())
                EXPECT_FALSE(overlap(names, boundsOf(of, part)))
                    << card->path() << " over " << of.path() << "/" << part;
        };
        for (const char* own : {"m_CostMark", "m_Relation"}) expectClear(*card, own);
        // Each card is held against every other, in both directions, because the names of one may
        // cover a bar of the other but not the reverse.
        for (const Node* other : cards) {
            if (other == card) continue;
            for (const char* part : {"HPBar", "FuryBar", "HeroName", "m_CostMark", "m_Fate"}) expectClear(*other, part);
        }
    }
    // Lets the caller prove that something was measured: a bond between two heroes shows on both
    // cards and gives 2, while 0 would mean that no check ran.
    return bonds;
}

TEST_F(FormationJourney, TheNamesOfABondLeaveTheBarsOfTheHeroBehindClear) {
    logIn();
    openStoryFormation(*this, 3);
    // Yan Kuo and Meng Dashan form a bond; Tie Mulan goes to stand behind Yan Kuo, whose card then lies below hers.
    ASSERT_EQ(heroAt(1), 15001);
    ASSERT_EQ(heroAt(2), 15005);
    dragBetween(pointOf(2), pointOf(0));
    // The bounds are read only once, so the moved card needs time to come to rest first.
    wait(0.5f);

    EXPECT_EQ(expectBondNamesInTheClear(), 2);
    WindowCensus census;
    census.look();
    EXPECT_TRUE(census.seen().contains("Battle_Embattle_bonds"));
}

TEST_F(FormationJourney, TheNamesOfABondSideBySideStayApartAndOffTheCosts) {
    // Luo Xiaogong and Wen Ruyu, friends, side by side in the middle lane, as a new player's line-up stands early on.
    cs_player_state& state = server.player().state;
    std::vector<uint64_t> guids(EmbattleInfo::places);
    // Both heroes must already belong to the server's player, as the search result is used
    // directly. Places 7 and 12 lie five apart, in the same lane.
    for (const auto [place, id] : {std::pair(7, 13048), std::pair(12, 12055)})
        guids[place] = std::ranges::find(state.heros, id, &cs_hero::id)->guid;
    state.bas = {{cs_ba_type::offensive, guids}};
    logIn();
    openStoryFormation(*this);
    wait(0.5f);

    EXPECT_EQ(expectBondNamesInTheClear(), 2);
}

TEST_F(FormationJourney, AStudyIsFoughtWithoutTheServer) {
    logIn();
    launchStudy(g_battle_study_k.at(6));
    // The study's guide asks for this drag first; the start is tapped only after it.
    battleGuideSteps::dragAsShown(*this, 7, 13);
    waitForFormation(*this);
    EXPECT_FALSE(isShown("m_AddIcon"));
    tap(forceGuide::getName_BattlePrepare_StartBtn());
    waitForPanels(*this, BattleMgr::inst()->bf());
}

TEST_F(FormationJourney, InfantryFacesTheEnemysMeleeAndArchersAvoidRiders) {
    logIn();
    using enum E_g_profession;
    // Fifteen empty places on each side; a null pointer means that nobody stands there.
    LineUp own(15), enemy(15);
    own[0] = recruitOf(infantry);
    own[1] = recruitOf(infantry);
    own[4] = recruitOf(archer);
    enemy[2] = recruitOf(infantry);
    enemy[7] = recruitOf(rider);
    enemy[3] = recruitOf(archer);
    const LineUp arranged = arrangeAutomatically(own, enemy);
    // A set, because either infantryman may take either place. With five places to a row, 2 and 3
    // are columns 2 and 3 of the first row, and the enemy's infantry stands in column 2.
    EXPECT_EQ((std::set{arranged[2], arranged[3]}), (std::set{own[0], own[1]}));
    // Place 13 is column 3 of the last row, one column away from the rider, who stands at 7 in
    // column 2.
    EXPECT_EQ(arranged[13], own[4]);
}

TEST_F(FormationJourney, OnlyAValidLineUpIsSaved) {
    logIn();
    BattleArrays& arrays = BattleArrays::current();
    const uint64_t guid = arrays.BAOffensive().heros[1];
    Guids everybody;
    for (const HeroPtr& hero : player().feature<HeroRoster>().heroStates().Values())
        everybody.push_back(hero->hero_guid());
    // In turn: nobody at all, one hero twice, a guid that the player does not own, and the whole
    // roster at once.
    for (const Guids& heroes : {Guids{0, 0}, Guids{guid, guid}, Guids{guid, 987654321}, everybody}) {
        EXPECT_FALSE(arrays.ValidBA({cs_ba_type::offensive, heroes}));
    }
    EXPECT_FALSE(arrays.ValidBA({static_cast<cs_ba_type>(3), {guid}}));

    // An empty place before the hero is allowed, unlike a line-up of empty places only.
    arrays.SaveBA({cs_ba_type::defensive, {0, guid}}, nullptr);
    settle();
    EXPECT_TRUE(player().feature<HeroRoster>().at(guid)->InArenaBattleArray());
    reconnect();
    // Asks for the current arrays again after the reconnection, so the answer comes from what the
    // server kept. The ids leave out the empty place.
    EXPECT_EQ(BattleArrays::current().BAHeroIds(cs_ba_type::defensive), TemplateIds{15001});
}

}  // namespace
}  // namespace legions
