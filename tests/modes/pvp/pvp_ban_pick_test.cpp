/*
 * Drives the ban and pick of a duel by taps on the formation screen and compares what its boxes,
 * texts and buttons show with the state of the server running in the same process. The usual path
 * is to open the duels, fight until the formation stands, wait for the player's turn, pick into
 * boxes and end the turn, after which the rival moves and the next wait begins. Turn lengths,
 * where a test changes them, are set on the server's world before the duel is opened. The rival is
 * the bot, except in the last test, where a second client without a screen queues first and so
 * makes the player the defender.
 */
#include "localserver/features/modes/pvp_ban_pick.h"

#include <algorithm>

#include "battle/battle_targets.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/battle_embattle_power.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "engine/input/hit_test.h"
#include "engine/text/label.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen_query.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "modes/pvp/pvp_state_new.h"
#include "support/game/formation_steps.h"
#include "support/game/pvp_journey.h"
#include "support/server/bare_client.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using formationSteps::pointOf;

/// A duel's ban and pick on the formation screen, by taps. The player queues first and so attacks.
class PvpBanPickJourney : public DuelJourney {
protected:
    // Static, as the polled conditions call it from lambdas that capture nothing.
    static size_t heroesOn(bool isOffensive) {
        size_t count = 0;
        for (int place = 0; place < EmbattleInfo::places; ++place) {
            if (screen().getBoxInfo(isOffensive, place)->hero()) ++count;
        }
        return count;
    }

    // Gives the lowest occupied place, or -1 for an empty side. The callers hand the result
    // straight to getBoxInfo, so they ask after a wait has already seen the rival's heroes.
    static int firstPlaceWithAHero(bool isOffensive) {
        for (int place = 0; place < EmbattleInfo::places; ++place) {
            if (screen().getBoxInfo(isOffensive, place)->hero()) return place;
        }
        return -1;
    }

    // A ban turn and a pick turn both count as the player's turn, so the status line tells which
    // of them has come. The wait passes at once while an earlier turn of the player still runs;
    // end that turn first.
    void waitForMyTurn(std::string_view status) {
        waitUntil([] { return screen().banPick()->isMyTurn(); }, "the player's turn");
        settle();
        EXPECT_EQ(textOf("m_PvpStateDesc1"), status);
    }

    /// Taps an own box, and the picker's card of a free hero of the pool.
    void pickInto(int place, bool isOffensive = true) {
        // The step returns the hero it chose, and the box must hold that same one. A failing
        // ASSERT leaves this helper but not the test that called it. The default side suits a
        // player who attacks; a defender passes false.
        const HeroPtr hero = duelSteps::pickInto(*this, place, isOffensive);
        ASSERT_EQ(screen().getBoxInfo(isOffensive, place)->hero(), hero) << "placed once the server consents";
    }
};

// The heroes add up turn by turn: the player picks 1, the bot 2, the player 1 of the 2 he may, and
// then each side loses one to a ban, which leaves 1 against 1.
TEST_F(PvpBanPickJourney, AgainstTheBotPicksFillBothSidesABanRemovesOneAndABannedCharacterIsRefused) {
    openTheDuels();
    tap("m_HeroPool");
    waitFor("UI_EditorialTeam");
    settle();
    // Emptied first, so that the heroes found afterwards come from the Fill key. The second Fill
    // then meets a full pool and is answered with a message.
    tapText("Empty");
    settle();
    tapText("Fill");
    settle();
    ASSERT_FALSE(server.player().state.rts_pvp_hero_pool.empty()) << "one key fills the pool";
    tapText("Fill");
    waitForText("The pool is full.");
    pressBack();
    waitUntilGone("UI_EditorialTeam");
    settle();

    fightUntilTheFormation();
    // The rival's id comes from the client's duel state, so the match must be made before this.
    // All of the bot's heroes get the same level ahead of its first turn, and the later check of
    // the card holds whichever one it picks.
    localserver::Player* bot = server.world().findPlayerById(pvp().rivalInfo().id);
    ASSERT_TRUE(bot);
    for (cs_hero& hero : bot->state.heros) hero.level = 30;
    EXPECT_TRUE(isShown("m_OffPlayerInfo"));
    EXPECT_TRUE(isShown("m_DefPlayerInfo"));
    EXPECT_NE(textOf("m_OffPlayerInfo/m_PlyaerName"), "");
    EXPECT_EQ(textOf("m_DefPlayerInfo/m_PlyaerName"), pvp().rivalInfo().name);
    waitForMyTurn("Pick your heroes");
    EXPECT_EQ(textOf("m_PvpTips"), "Your first pick");
    const int firstSeconds = std::stoi(textOf("m_PvpTimer"));
    EXPECT_GT(firstSeconds, 20);
    wait(2);
    EXPECT_LT(std::stoi(textOf("m_PvpTimer")), firstSeconds) << "the countdown runs";

    pickInto(0);
    EXPECT_EQ(textOf("m_PvpStateDesc2"), "\uFF081/1\uFF09");
    endTurn();
    EXPECT_FALSE(isShown(forceGuide::getName_BattlePrepare_StartBtn()));
    EXPECT_EQ(textOf("m_PvpTips"), "Your rival's first pick");
    EXPECT_EQ(textOf("m_PvpStateDesc1"), "Your rival is picking");
    waitUntil([] { return heroesOn(false) == 2; }, "the bot's picks in the rival's boxes");
    EXPECT_EQ(screen().getBoxInfo(false, firstPlaceWithAHero(false))->hero()->level(), 30)
        << "the rival's card shows his hero's level";

    waitForMyTurn("Pick your heroes");
    pickInto(1);
    endTurn();
    // At 1/1 the first turn ended without a question. Here one of two picks is still open, so the
    // end of the turn is asked about and needs a Yes.
    waitForText("You can still pick 1 more");
    tapText("Yes");
    settle();

    waitForMyTurn("Ban your rival's heroes");
    // The place is kept because the same box is looked at again: marked while the hero still
    // stands in it, then empty once the turn has ended.
    const int banned = firstPlaceWithAHero(false);
    tapAt(pointOf(banned, false));
    settle();
    EXPECT_TRUE(screen().getBoxInfo(false, banned)->card().node().findDescendant("m_Ban")->activeSelf());
    endTurn();
    EXPECT_FALSE(screen().getBoxInfo(false, banned)->hero()) << "the ban removes the rival's hero";
    EXPECT_EQ(heroesOn(false), 1u);
    // This wait also settles the order of the bans. The bot's follows the player's, so the last
    // entry of the list read next is the hero the player lost.
    waitUntil([] { return heroesOn(true) == 1; }, "the bot's ban of one of the player's heroes");

    // The player's banned hero is still in his pool, and the picker refuses every version of it.
    const uint16_t lost = screen().banPick()->bannedHeroes().back();
    waitForMyTurn("Pick your heroes");
    tapAt(pointOf(5));
    waitFor("UI_HeroSelect");
    settle();
    EXPECT_FALSE(isShown("SortComboBox")) << "the picker keeps the pool's order, so it offers no sort";
    tap(forceGuide::getName_HeroSelect_Hero(lost));
    waitForText("That hero has been banned.");
    tapText("OK");
    settle();
    // OK closes the message and leaves the picker open, so it has to be closed by going back
    // before the give-up button is tapped.
    EXPECT_TRUE(isShown("UI_HeroSelect"));
    pressBack();
    waitUntilGone("UI_HeroSelect");

    tap("m_PvpGiveUpBtn");
    waitForText("Give up?");
    tapText("Yes");
    waitUntil([] { return !pvp().isPlaying(); }, "the end of the duel");
}

/// The hero in each of the rival's boxes, 0 for an empty one, with the name of his tip.
std::vector<std::pair<uint16_t, std::string>> rivalBoxes() {
    // One entry for each place, in order, so that two snapshots compare box by box. Hero and tip
    // are read from separate sources and paired, so the comparison fails if one moved without the
    // other.
    std::vector<std::pair<uint16_t, std::string>> boxes;
    for (int place = 0; place < EmbattleInfo::places; ++place) {
        const HeroPtr hero = Battle_Embattle::inst()->getBoxInfo(false, place)->hero();
        const auto& tips = EmbattleInfo::current().remoteTipsInfo[place];
        boxes.emplace_back(hero ? hero->hero_id() : 0, tips ? tips->heroName : "");
    }
    return boxes;
}

// Follows the count of the rival's heroes: 2 after its first turn, 4 after its last, 3 when it
// takes one back, and 4 again with the replacement. Each snapshot is taken as soon as its count is
// seen, because the bot moves on by itself.
TEST_F(PvpBanPickJourney, TheBotSwapsTheTwoPicksOfATurnAndTakesBackOneOfItsLastForAnother) {
    localserver::setPvpTurnSeconds(server.world(), 30, 1);
    openTheDuels();
    fightUntilTheFormation();
    waitForMyTurn("Pick your heroes");
    pickInto(0);
    endTurn();

    waitUntil([] { return heroesOn(false) == 2; }, "the bot's two picks");
    const auto picked = rivalBoxes();
    std::vector<int> places;
    for (int place = 0; place < EmbattleInfo::places; ++place) {
        if (picked[place].first != 0) places.push_back(place);
    }
    // Guards the two indexes used below. If box 0 held (7, x) and box 2 held (9, y), the swap is
    // complete when box 0 holds (9, y) and box 2 holds (7, x).
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NE(picked[places[0]].second, "") << "a pick brings its tip";
    waitUntil(
        [&] {
            const auto now = rivalBoxes();
            return now[places[0]] == picked[places[1]] && now[places[1]] == picked[places[0]];
        },
        "the bot's swap of its two picks, cards and tips");

    waitForMyTurn("Pick your heroes");
    pickInto(1);
    pickInto(2);
    endTurn();
    waitForMyTurn("Ban your rival's heroes");
    // No box of the rival was tapped, so the ban goes unused and the question gets a Yes. The bot
    // therefore keeps its first two heroes, and its next two bring the count to 4.
    endTurn();
    tapText("Yes");
    settle();

    waitUntil([] { return heroesOn(false) == 4; }, "the bot's picks of its last turn");
    const auto full = rivalBoxes();
    waitUntil([] { return heroesOn(false) == 3; }, "the bot taking back a pick");
    const auto fewer = rivalBoxes();
    // Stays -1 if no box went from held to empty; the assertion after the loop then stops the test
    // before the value serves as an index.
    int emptied = -1;
    for (int place = 0; place < EmbattleInfo::places; ++place) {
        if (full[place].first != 0 && fewer[place].first == 0) emptied = place;
    }
    ASSERT_GE(emptied, 0);
    EXPECT_EQ(fewer[emptied].second, "") << "the tip leaves with the hero";
    const uint16_t takenBack = full[emptied].first;
    EXPECT_EQ(std::ranges::count(screen().banPick()->selectedHeroes(), takenBack), 0)
        << "the hero taken back is free again";
    waitUntil([] { return heroesOn(false) == 4; }, "the bot's other pick");
    const auto again = rivalBoxes();
    EXPECT_NE(again[emptied].first, 0);
    EXPECT_NE(again[emptied].first, takenBack) << "another hero in the box";
    waitForMyTurn("Pick your heroes");
}

TEST_F(PvpBanPickJourney, TheRivalsTurnPushedBeforeOurCountdownEndsTakesEndTurnAway) {
    openTheDuels();
    fightUntilTheFormation();
    waitForMyTurn("Pick your heroes");
    ASSERT_TRUE(isShown(forceGuide::getName_BattlePrepare_StartBtn()));
    // Plenty of time must be left on the timer, or the player's turn could run out by itself and
    // the pushed turn would prove nothing.
    ASSERT_GT(std::stoi(textOf("m_PvpTimer")), 20);
    // A server whose clock runs ahead ends the turn early: the rival's comes while ours still counts down.
    const uint32_t now = server.world().now();
    // The player attacks, so a turn with isOff false is the rival's. The end lies 30 seconds from
    // the server's present time, in line with the duration.
    server.player().push<cs_s_push_type::pvp_bp_pick>(
        {.isOff = false, .number = 2, .endTs = now + 30, .durationSecond = 30, .roomStateMachine = 2});
    settle();
    EXPECT_EQ(textOf("m_PvpStateDesc1"), "Your rival is picking");
    EXPECT_FALSE(isShown(forceGuide::getName_BattlePrepare_StartBtn()));
}

TEST_F(PvpBanPickJourney, TheCountdownOfATurnLeftAloneRunsOutWithTheServersTurn) {
    localserver::setPvpTurnSeconds(server.world(), 8, 1);
    openTheDuels();
    fightUntilTheFormation();
    waitForMyTurn("Pick your heroes");
    // The player lets the turn run out. Each second the screen shows what is left of the server's turn, and counts on
    // no longer than it: a pick in the seconds of a late count would be refused.
    const uint64_t end = screen().banPick()->turnEndsAt();
    // The end is kept in milliseconds while the push tells whole seconds, so a remainder would
    // mean that the client had worked out an end of its own.
    EXPECT_EQ(end % 1000, 0u) << "the end that the turn's push told";
    waitUntil(
        [&] {
            // Looked at before the timer: once the rival's turn shows, the figure no longer
            // belongs to the end noted above.
            if (textOf("m_PvpStateDesc1") == "Your rival is picking") return true;
            const uint64_t now = server.world().nowMilliseconds();
            // Rounds up, so 1 ms left shows 1, 1000 ms show 1 and 1001 ms show 2. The comparison
            // comes first because the numbers are unsigned, and past the end the difference would
            // wrap to a huge value.
            const uint64_t left = end > now ? (end - now + 999) / 1000 : 0;
            EXPECT_EQ(textOf("m_PvpTimer"), std::to_string(left)) << now % 100000;
            return false;
        },
        "the rival's turn");
    // The 100 ms leave room between the end of the turn and the poll that notices it.
    EXPECT_LE(server.world().nowMilliseconds(), end + 100) << "the server ends the turn when it said";
}

TEST_F(PvpBanPickJourney, ThePickerShowsAHeroAtThePowerThatHisBoxAndTheBannerCountOncePlaced) {
    openTheDuels();
    fightUntilTheFormation();
    duelSteps::waitForMyPick(*this);
    // A hero of the pool whose relations in the main line-up are not his in the duel's, and whose card is the only one
    // of his template.
    std::vector<HeroPtr> pool;
    // A guid of the pool that the roster does not find is skipped.
    for (const uint64_t guid : BattleArrays::current().Rts_pvp_hero_pool()) {
        if (const HeroPtr each = player().feature<HeroRoster>().find(guid)) pool.push_back(each);
    }
    // The card is looked up later by hero id alone, so a second hero with that id, in the pool or
    // among the public heroes, would make the lookup ambiguous. The count of 1 is the hero
    // himself.
    const auto alone = [&](const HeroPtr& each) {
        const auto same = [&](uint16_t id) { return id == each->hero_id(); };
        return std::ranges::count_if(pool, [&](const HeroPtr& other) { return same(other->hero_id()); }) == 1 &&
               std::ranges::none_of(g_pvp_publicHeros_k,
                                    [&](const g_pvp_publicHeros& row) { return same(row.hero_id); });
    };
    // The hero's usual power must differ from his power when he is fielded alone. Otherwise a
    // picker showing the wrong one of the two would still pass.
    const auto found = std::ranges::find_if(
        pool, [&](const HeroPtr& each) { return alone(each) && each->power() != each->powerWith({each->hero_id()}); });
    ASSERT_NE(found, pool.end()) << "the veteran's pool holds a hero with relations in his main line-up";
    const HeroPtr hero = *found;
    const auto powerOn = [](Node& card) { return card.findDescendant("PowerText")->get<UIText>().textComp().text(); };

    tapAt(pointOf(0));
    waitFor("UI_HeroSelect");
    settle();
    Node* cell = find(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
    ASSERT_TRUE(cell);
    // Read before the tap, because the tap closes the picker that holds the card.
    const std::string listed = powerOn(*cell);
    tap(*cell);
    waitUntilGone("UI_HeroSelect");
    settle();
    ASSERT_EQ(screen().getBoxInfo(true, 0)->hero(), hero);

    const std::string placed =
        screen().getBoxInfo(true, 0)->card().node().findDescendant("m_Power")->get<UIText>().textComp().text();
    EXPECT_EQ(listed, placed) << "one figure in the picker and on his card";
    EXPECT_EQ(placed, std::to_string(hero->EmbattlePower()));
    // One hero stands on the player's side, so the total on the banner must equal his own figure.
    // A second pick would break this equality.
    const Ref<Node> banner = screen().node().findDescendant("m_MinePower");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->get<Battle_Embattle_Power>().power(), hero->EmbattlePower()) << "the banner";
}

// The duel's state is checked again after a long wait, so that a turn or a move of the bot still
// pending would have had time to show itself.
TEST_F(PvpBanPickJourney, ADuelGivenUpEndsItsTurnsAndTheBotsMoves) {
    openTheDuels();
    fightUntilTheFormation();
    waitForMyTurn("Pick your heroes");
    tap("m_PvpGiveUpBtn");
    waitForText("Give up?");
    tapText("Yes");
    waitUntil([] { return !pvp().isPlaying(); }, "the end of the duel");
    settle();
    // Past the turn's end, when the bot would pick, and past the turns after.
    wait(100);
    EXPECT_FALSE(pvp().isPlaying());
}

/// Giving the duel up is no question of one turn: the next turn leaves the box standing, and its Yes gives up.
TEST_F(PvpBanPickJourney, AGiveUpAskedAsTheTurnEndsStandsInTheNextTurnAndItsYesGivesUp) {
    // The turn is short because it has to run out by itself while the question stands open;
    // nothing in the test ends it.
    localserver::setPvpTurnSeconds(server.world(), 6, 1);
    openTheDuels();
    fightUntilTheFormation();
    waitForMyTurn("Pick your heroes");
    tap("m_PvpGiveUpBtn");
    waitForText("Give up?");
    waitUntil([this] { return textOf("m_PvpStateDesc1") != "Pick your heroes"; }, "the rival's turn");
    wait(1);
    ASSERT_TRUE(isShown("Canvas_Init/ButtonYes")) << describeScreen();
    tap("Canvas_Init/ButtonYes");
    waitUntil([] { return !pvp().isPlaying(); }, "the end of the duel");
    // Yes is tapped in another turn than the one in which the question came up, and it must not be
    // refused for that.
    EXPECT_FALSE(showsText("That cannot be done right now."));
}

// No hero is picked and no turn is ended by hand: the short turns run out behind the open picker.
// The wait tests the battle's instance for null first, since it polls before there is a battle.
TEST_F(PvpBanPickJourney, APickerLeftOpenWhenTheTurnsRunOutMakesWayForTheBattle) {
    localserver::setPvpTurnSeconds(server.world(), 4, 1);
    openTheDuels();
    fightUntilTheFormation();
    duelSteps::waitForMyPick(*this);
    tapAt(pointOf(0));
    waitFor("UI_HeroSelect");
    waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); }, "the battle");
    settle();
    EXPECT_FALSE(isShown("UI_HeroSelect"));
}

TEST_F(PvpBanPickJourney, TheBotAnswersAnEmoticonWithTheNextOnAtItsOwnPanel) {
    openTheDuels();
    fightUntilTheFormation();
    waitForMyTurn("Pick your heroes");
    // Emoticon 2 reads "Grr!" in the next test, which makes it the answer to 1.
    for (const auto& [sent, answer] : {std::pair("3", "Ha!"), std::pair("1", "Grr!")}) {
        tap("m_OffPlayerInfo/m_Mask");
        waitFor("m_Phiz");
        tap(std::string("m_Phiz/m_Grid/") + sent);
        waitUntil([this] { return isShown("m_DefPlayerInfo/m_PhizGo"); }, "the bot's answer");
        EXPECT_EQ(textOf("m_DefPlayerInfo/m_PhizText"), answer) << "after " << sent;
        // Outlasts the three seconds of a bubble. With the first answer still showing, the second
        // round's wait would pass at once and read the old text.
        wait(3.5f);
    }
}

TEST_F(PvpBanPickJourney, AnEmoticonShowsAtHomeAtOnceAndAtTheRivalThroughTheRoom) {
    BareClient rival(server, "veteran2");
    rival.logIn();
    // Must come before the player queues: the first in the queue attacks, which makes the player's
    // own panel the defender's from here on.
    ASSERT_EQ(rival.ask(cs_request_type::pvp_match), cs_error::ok);
    openTheDuels();
    fightUntilTheFormation();
    // The bare client has no formation screen, so the test sends its ready message itself and then
    // waits for its turn to show.
    rival.push<cs_c_push_type::pvp_bp_ready>();
    waitForText("Your rival is picking");
    EXPECT_EQ(textOf("m_OffPlayerInfo/m_PlyaerName"), "Veteran2") << "the rival queued first, and attacks";

    tap("m_DefPlayerInfo/m_Mask");
    waitFor("m_Phiz");
    tap("m_Phiz/m_Grid/2");
    settle();
    EXPECT_FALSE(isShown("m_Phiz"));
    EXPECT_TRUE(isShown("m_DefPlayerInfo/m_PhizGo"));
    EXPECT_EQ(textOf("m_DefPlayerInfo/m_PhizText"), "Grr!");
    // Exactly one message must have reached the rival, carrying the number of the emoticon tapped
    // in the grid.
    const auto heard = rival.heard<cs_s_push_type::pvp_chat>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].value, 2);

    // The other direction: the rival sends 3 through the server, and the bubble rises at the
    // attacker's panel.
    ASSERT_EQ(rival.ask(cs_request_type::pvp_chat, codec::encode(cs_uint8{3})), cs_error::ok);
    settle();
    EXPECT_TRUE(isShown("m_OffPlayerInfo/m_PhizGo"));
    EXPECT_EQ(textOf("m_OffPlayerInfo/m_PhizText"), "Oh no!");
    wait(3.5f);
    EXPECT_FALSE(isShown("m_DefPlayerInfo/m_PhizGo")) << "a bubble stays three seconds";
    EXPECT_FALSE(isShown("m_OffPlayerInfo/m_PhizGo"));

    // The defender picks into the defending side's boxes once the attacker's turn is over.
    const uint8_t roomState = rival.heard<cs_s_push_type::pvp_bp_pick>().at(0).roomStateMachine;
    // A skip names the state of the turn it ends, taken from the push that announced the turn. The
    // first such push is the attacker's own, and he skips without a pick.
    ASSERT_EQ(rival.ask(cs_request_type::pvp_bp_skip, codec::encode(cs_pvp_bp_skip{roomState})), cs_error::ok);
    waitForMyTurn("Pick your heroes");
    pickInto(3, false);
    EXPECT_EQ(rival.heard<cs_s_push_type::pvp_bp_heroSelecetd>().size(), 1u) << "the rival hears of the pick";
    // The defender sees the field from the other end: each name panel stands on the side of its own army.
    const float screenMiddle = UiRect::of(*find("m_PlayerInfoPanel")).worldBounds().center().x;
    const auto onTheLeft = [&](std::string_view panel) {
        return UiRect::of(*find(panel)).worldBounds().center().x < screenMiddle;
    };
    // The player's end of the field is not assumed but read from one of his boxes. If that box
    // lies left of the middle, his panel must too, and the rival's must not.
    const bool ownArmyOnTheLeft = pointOf(3, false).x < screenMiddle;
    EXPECT_EQ(onTheLeft("m_DefPlayerInfo"), ownArmyOnTheLeft);
    EXPECT_EQ(onTheLeft("m_OffPlayerInfo"), !ownArmyOnTheLeft);
}

}  // namespace
}  // namespace legions
