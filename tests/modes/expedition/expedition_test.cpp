/*
 * Plays the expedition through its windows against the local server. A test sets the run on the
 * server's player, before the login or afterwards with a push, then taps its way over the map and
 * compares the screen, the requests received and the client's ExpeditionState. The fixture reaches
 * both sides: run() is the server's record, expedition() the client's view of it. The first test
 * walks the full round from battle to box to next level; the later ones hold single rules of the
 * map, the formation and the reset.
 */
#include <set>

#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_box_info.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/services/preferences.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "modes/expedition/expedition_state.h"
#include "player/player_targets.h"
#include "simulation/field/battle_player.h"
#include "support/engine/text_check.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"

namespace legions {
namespace {

using namespace formationSteps;
using Kind = E_g_expedition_battle_type;

// run() hands out a reference into the server's state, so an edit through it stands at once on the
// server. A client that is already logged in hears of it by the push that the test sends next, and
// settle() then lets the message arrive.
class ExpeditionJourney : public Journey {
protected:
    // The framework builds a new fixture for each test, so preferences kept by an earlier one in
    // the same process are gone before the login.
    ExpeditionJourney() { Preferences::removeAll(); }

    static ExpeditionState& expedition() { return player().feature<ExpeditionState>(); }
    cs_expedition& run() { return server.player().state.expedition; }
    // Takes the offensive line-up from the server's state and returns its first guid that is not
    // 0, since 0 marks an empty place. The account must have such a line-up with at least one hero
    // in it, as both searches are dereferenced directly.
    uint64_t firstHero() {
        const auto& heros = std::ranges::find(server.player().state.bas, cs_ba_type::offensive, &cs_ba::type)->heros;
        return *std::ranges::find_if(heros, [](uint64_t guid) { return guid != 0; });
    }

    // Opens the map by name, without the way over the world map that openFromTheWorldMap takes.
    // The short wait gives the window its time before a test taps or measures in it.
    void openMap() {
        open("UI_Expedition");
        wait(0.3f);
    }
};

TEST_F(ExpeditionJourney, TheFightingNodeGoesInWithTheHealthKeptAndItsBoxPaysBeforeTheNext) {
    // Health and fury are fixed-point numbers with 4096 to the unit, so this is 300 health, and
    // the fury below is 20. The battle is searched for the same raw number, which keeps rounding
    // out of the comparison.
    constexpr int64_t kept = 4096 * 300;
    logIn();
    run().heros.push_back({.hero_guid = firstHero(), .fp_remain_hp = kept, .fp_remain_fury = 4096 * 20});
    // The entry just added on the server is pushed as it stands, so both sides hold the same
    // remaining health before the map opens.
    server.player().push<cs_s_push_type::expedition_hero_update>(run().heros.back());
    settle();
    openFromTheWorldMap(E_g_function::expedition, "UI_Expedition");
    wait(0.3f);
    tap("m_Grid/1");
    waitForFormation(*this);
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    const auto& legions = field.getLocalPlayer(true).legions();
    // Any legion of the player's may match, so the test does not depend on the place the hero
    // takes in the formation.
    EXPECT_TRUE(std::ranges::any_of(legions, [](const BattleLegion* legion) { return legion->hp().raw() == kept; }))
        << "the hero goes in with what it had left";

    // A whole battle outlasts the usual patience of the waits. std::exchange keeps the old value,
    // which is put back once the battle is decided, so that later waits give up as early as
    // before.
    const int usual = std::exchange(patience, 30 * 300);
    waitUntil([&] { return field.isDecided(); }, "the end of the battle");
    patience = usual;
    waitFor("m_SumDamage");
    settle();
    int64_t dealt = 0;  // by the battle's own count of the player's legions
    // Each legion's damage becomes an integer before it is added, so the expected text is a sum of
    // integers and not one sum converted at the end.
    for (const auto& [legion, statistics] : field.getPlayerBS(true)) dealt += statistics.dmg.toInt();
    ASSERT_GT(dealt, 0) << "a won fight deals damage";
    std::string shown = textOf("m_SumDamage");
    // The window groups its digits: a shown "12,345" has to become "12345" before it can equal
    // std::to_string.
    std::erase(shown, ',');
    EXPECT_EQ(shown, std::to_string(dealt)) << "the total damage, as the legions dealt it";
    // Equal sizes collapse in the set. Names drawn at 20 and 18 would leave two entries, and a row
    // without names none, so both fail the check for exactly one.
    std::set<float> sizes;  // as drawn, after a name that does not fit has shrunk
    for (const Ref<Label>& name : find("m_Grid_Hero")->findAllDown<Label>()) {
        if (name->node().name() == "HeroName") sizes.insert(name->layout().fontSize);
    }
    EXPECT_EQ(sizes.size(), 1u) << "the heroes' names, one size for the row";
    ASSERT_EQ(server.requests<cs_request_type::expedition_battle_result>().size(), 1u);
    // getIndex() is the level whose box waits to be taken: 1 after this victory, and 0 again once
    // the box has paid.
    ASSERT_EQ(expedition().getIndex(), 1) << "the first level is an easy one";
    tap("m_SumDamage");
    // The battle's manager is gone only after the way out is done; looking at the map sooner would
    // look at a screen still under the battle.
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();

    // The map that stayed open under the battle comes back with its outcome, as a new opening would show it.
    EXPECT_EQ(textOf("_curExpeditionCount"), "2/8");
    EXPECT_TRUE(isShown("m_Grid/1/fundSources")) << "the box of the level beaten";
    EXPECT_TRUE(isShown("m_Grid/2/arrows")) << "the level to fight next";
    expectAsNewlyOpened(*this, "UI_Expedition");
    // Read just before the tap, so that the 1200 below is what the box pays and nothing from the
    // battle.
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("m_Grid/1");
    settle();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 1200);
    EXPECT_EQ(expedition().getIndex(), 0);
    tap(forceGuide::getName_Loot_OKBtn());
    waitFor("m_Grid/2/arrows");
}

// Both sides' cards tell what their legions have left; the player's fury also holds what his luck gives him.
TEST_F(ExpeditionJourney, TheFormationsCardsShowWhatEachSideHasLeft) {
    logIn();
    const uint64_t guid = firstHero();
    const HeroPtr hero = player().feature<HeroRoster>().heroStates().GetValueOrDefault(guid);
    // The hero's full health in the same fixed-point form as fp_remain_hp. A quarter of it is
    // sent, and the bar is therefore expected at 0.25.
    const auto hpMax = static_cast<int64_t>(hero->heroHPMax() * 4096);
    run().heros.push_back({.hero_guid = guid, .fp_remain_hp = hpMax / 4, .fp_remain_fury = 4096 * 20});
    server.player().push<cs_s_push_type::expedition_hero_update>(run().heros.back());
    // A reference into the run, so the two changes below are part of the rival info that is
    // pushed, and its line and row can still be read when the card is looked up.
    cs_battle_legion_info& rival = run().rival_battle_player_info.legions.front();
    rival.fp_currentHeroHP = rival.fp_hp_max / 2;
    rival.fp_currentFury = 4096 * 30;
    server.player().push<cs_s_push_type::expedition_rival_battle_info_update>(run().rival_battle_player_info);
    settle();
    openFromTheWorldMap(E_g_function::expedition, "UI_Expedition");
    wait(0.3f);
    tap("m_Grid/1");
    waitForFormation(*this);

    // Reads one card's bars as a pair, health first and fury second, each as the filled share from
    // 0 to 1. The place must hold a card on the given side.
    const auto bars = [](bool isOffensive, int place) {
        Node& card = Battle_Embattle::inst()->getBoxInfo(isOffensive, place)->card().node();
        return std::pair(card.findDescendant("HPBar")->get<Image>().fillAmount(),
                         card.findDescendant("FuryBar")->get<Image>().fillAmount());
    };
    const auto& ownLineUp = Battle_Embattle::inst()->info().localHeros();
    // The hero's place is his index in the line-up. Were he missing, the index would be the
    // line-up's length, and the ASSERT stops the test before that is used as a place.
    const auto own = static_cast<int>(std::ranges::find(ownLineUp, hero) - ownLineUp.begin());
    ASSERT_LT(own, EmbattleInfo::places);
    // Luck adds its square root times 5, rounded, to the fury. With a luck of 16 that is 20, and
    // the bar would stand at (20 + 20) / 100 = 0.4.
    const float luck = std::round(std::sqrt(hero->heroLuck()) * 5);
    EXPECT_NEAR(bars(true, own).first, 0.25f, 0.01f);
    EXPECT_NEAR(bars(true, own).second, (20 + luck) / 100, 0.01f);
    const int rivals = rival.line + EmbattleInfo::lines * rival.line_row;
    EXPECT_NEAR(bars(false, rivals).first, 0.5f, 0.01f);
    EXPECT_NEAR(bars(false, rivals).second, 0.3f, 0.01f);
    for (int place = 0; place < EmbattleInfo::places; ++place) {
        // The hero set up above has other values, and an empty place has no hero whose bars could
        // be read. The pair is compared exactly, since 1 and 0 have no rounding.
        if (place == own || !ownLineUp[place]) continue;
        EXPECT_EQ(bars(true, place), std::pair(1.0f, 0.0f))
            << "a hero who has not fought yet is whole, his fury unshown";
    }
}

// The road's green banner held two diamond shapes and no words.
TEST_F(ExpeditionJourney, TheRoadsBannerNamesIt) {
    logIn();
    openFromTheWorldMap(E_g_function::expedition, "UI_Expedition");
    const Rect banner = UiRect::of(*find("m_TagHard")).worldBounds();
    // What the label draws is measured, not its box. A label that draws nothing gives no
    // rectangle, so the ASSERT has to come before name is read.
    const std::optional<Rect> name = inkOf(find("m_TagHard/easyTitle")->get<Label>());
    ASSERT_TRUE(name) << "the banner names the road";
    EXPECT_EQ(textOf("m_TagHard/easyTitle"), "Easy road");
    EXPECT_TRUE(name->x >= banner.x && name->xMax() <= banner.xMax() && name->y >= banner.y &&
                name->yMax() <= banner.yMax());
}

// The view's edges fell across levels: the fifth of a new run without its right half, the fourth without its left
// when the map had scrolled along; and a sixth level to fight stood beyond the right edge.
TEST_F(ExpeditionJourney, TheMapShowsWholeLevelsWithTheOneToFightAmongThemAndTurnsItsPathsUpAndDown) {
    // Each level in turn is the one to fight, and the window is closed at the end of each pass so
    // that the next opening chooses its scroll position afresh.
    for (uint8_t index = 1; index <= 8; ++index) {
        run().battle_index.index = index;
        server.player().push<cs_s_push_type::expedition_battle_type_update>(run().battle_index);
        // On the first pass nobody is logged in yet and the login brings the index; on the later
        // passes the push has told the client.
        if (!GameMgr::findPlayerState()) logIn();
        settle();
        openMap();
        const Rect shown = find("m_ScrollRect")->get<ScrollView>().viewport().worldBounds();
        int whole = 0;
        for (Node* level : find("m_Grid")->children()) {
            // Inactive children take up no room on the map and are left out.
            if (!level->activeSelf()) continue;
            const Rect drawn = extentOf(*level);
            // One unit of slack allows for rounding. With a view from 0 to 900, a level from 899.5
            // to 1000 counts as outside, while one from 850 to 950 is neither inside nor outside
            // and fails as cut by the edge.
            const bool inside = drawn.x >= shown.x - 1 && drawn.xMax() <= shown.xMax() + 1;
            const bool outside = drawn.xMax() <= shown.x + 1 || drawn.x >= shown.xMax() - 1;
            EXPECT_TRUE(inside || outside) << "level " << int{index} << " to fight: " << level->path();
            // The levels' nodes are named by their numbers, so only the node named like index has
            // to lie inside.
            EXPECT_TRUE(inside || level->name() != std::to_string(index)) << "the level to fight, " << int{index};
            whole += inside;
        }
        EXPECT_GE(whole, 4) << int{index};
        closeWindow();
    }
    openMap();
    // The sample road climbs to the second level and falls to the third; the sixth path lies flat all the same.
    const auto turn = [this](const char* line) { return std::remainder(find(line)->localEuler().z, 360.0f); };
    EXPECT_NEAR(turn("m_Grid_Line/1"), 36, 0.1f);
    EXPECT_NEAR(turn("m_Grid_Line/2"), -36, 0.1f);
    EXPECT_NEAR(turn("m_Grid_Line/6"), 0, 0.1f);
}

// A new run stands at level 1, so the fifth cannot be fought yet, and a tap on it opens its
// rewards and not the formation.
TEST_F(ExpeditionJourney, ALockedLevelShowsWhatItsBoxHolds) {
    logIn();
    openMap();
    tap("m_Grid/5");
    waitFor("UI_Expedition_FinalBox");
    settle();
    EXPECT_TRUE(isShown("UI_Expedition_FinalBox/=Level rewards")) << "the title, translated once";
}

TEST_F(ExpeditionJourney, AWaitingBoxKeepsTheNextLevelShut) {
    // Level 2 is next while get_index still names level 1: its box has not been taken. Both are
    // set before the login, which carries them to the client without a push.
    run().battle_index.index = 2;
    run().get_index = 1;
    logIn();
    openMap();
    tap("m_Grid/2");
    waitForText("Take the box of the level you have beaten first.");
    settle();
    // The formation has no instance, so the refusal came before the window was opened.
    EXPECT_FALSE(Battle_Embattle::inst());
}

TEST_F(ExpeditionJourney, ABoxScrolledOutOfSightIsMarkedAtTheEdge) {
    run().battle_index.index = 2;
    run().get_index = 1;
    logIn();
    openMap();
    wait(0.3f);
    // Checked before the drag as well, so that the mark below is known to come from the scrolling
    // and not from the waiting box alone.
    EXPECT_FALSE(isShown("m_LeftRedDot"));
    // Dragging the content 900 to the left carries level 1 and its box out past the left edge,
    // which is why only the left mark may light up.
    drag("m_ScrollRect", {-900, 0});
    wait(0.5f);
    EXPECT_TRUE(isShown("m_LeftRedDot"));
    EXPECT_FALSE(isShown("m_RightRedDot"));
}

TEST_F(ExpeditionJourney, TheFallenStayOutOfTheFormationAndItsPicker) {
    logIn();
    const HeroPtr fallen = player().feature<HeroRoster>().at(firstHero());
    // An entry with no health left is what makes a hero fallen; a hero without an entry counts as
    // whole.
    run().heros.push_back({.hero_guid = fallen->hero_guid(), .fp_remain_hp = 0});
    server.player().push<cs_s_push_type::expedition_hero_update>(run().heros.back());
    settle();
    openMap();
    tap("m_Grid/1");
    waitForFormation(*this);
    // The fallen hero was the first of the saved line-up, so whoever now stands in the first
    // filled place must be someone else.
    const int place = firstHeroPlace(true);
    EXPECT_NE(Battle_Embattle::inst()->getBoxInfo(true, place)->hero(), fallen);
    tapAt(pointOf(place));
    waitFor("UI_HeroSelect");
    settle();
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(fallen->hero_id())));
    EXPECT_TRUE(isShown("ExpedtionCard")) << "the cards show what each hero has left";
}

TEST_F(ExpeditionJourney, AStartWhoseAnswerIsLostLeavesTheBattleAfterTheReconnection) {
    logIn();
    openMap();
    tap("m_Grid/1");
    waitForFormation(*this);
    // The start's answer is dropped while the battle is entered, so the client waits for a verdict
    // that never comes until the connection is made again.
    loseTheAnswer(cs_request_type::expedition_battle_start, [&] { startBattle(*this); });
    reconnectByTheBox();
    expectTheBattleLeft(*this);
    EXPECT_EQ(expedition().index(), 1) << "nothing was fought";
}

TEST_F(ExpeditionJourney, AHeroThatFallsWhileTheFormationIsUpIsTurnedAway) {
    logIn();
    openMap();
    tap("m_Grid/1");
    waitForFormation(*this);
    // The entry is pushed without being added to run(), so only the client learns of the fall. The
    // empty list of requests then shows that the client itself turned the start away.
    server.player().push<cs_s_push_type::expedition_hero_update>({.hero_guid = firstHero(), .fp_remain_hp = 0});
    settle();
    startBattle(*this);
    waitForText("A fallen hero cannot fight again on this expedition.");
    EXPECT_TRUE(server.requests<cs_request_type::expedition_battle_start>().empty());
    tapText("OK");
    expectTheBattleLeft(*this);
}

TEST_F(ExpeditionJourney, TheResetRefusesTheHardRoadAndARunWithItsFinalBoxLeft) {
    logIn();
    openMap();
    tap("m_BtnReset");
    tap("Diff");
    tap("m_BtnConfirm");
    waitForText("Pass the easy road first.");
    closeWindow();

    // Index 0 is a run with no level left to fight and its final box still to take. The logged-in
    // client gets it by a push.
    run().battle_index.index = 0;
    server.player().push<cs_s_push_type::expedition_battle_type_update>(run().battle_index);
    settle();
    tap("m_BtnReset");
    tap("Nomal");
    tap("m_BtnConfirm");
    waitForText("Take the final box first.");
    // Checked once after both attempts: neither the hard road nor the untaken box let a reset
    // reach the server.
    EXPECT_TRUE(server.requests<cs_request_type::expedition_reset>().empty());
}

TEST_F(ExpeditionJourney, TheFinalBoxPaysAndANewRunBuildsTheMapAgain) {
    run().battle_index.index = 0;
    logIn();
    openMap();
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap("m_FinalBox");
    settle();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 50);
    // The final box must be taken before the reset that follows, which would otherwise be refused
    // as in the test above.
    EXPECT_TRUE(expedition().isGetFinal());
    tap(forceGuide::getName_Loot_OKBtn());
    tap("m_BtnReset");
    // No road is tapped here, so the reset goes out with the window's own choice.
    tap("m_BtnConfirm");
    settle();
    ASSERT_EQ(server.requests<cs_request_type::expedition_reset>().size(), 1u);
    // The arrows back on level 1 show that the open map was built again for the new run, without
    // being closed in between.
    waitFor("m_Grid/1/arrows");
    EXPECT_EQ(expedition().index(), 1);
}

}  // namespace
}  // namespace legions
