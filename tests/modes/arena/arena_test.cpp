/*
 * Plays the arena through its windows: the tests tap and wait for what is shown, then compare it
 * with the client's ArenaState and with the requests that reached the local server. A battle
 * follows a fixed order: tap the rival, or Revenge on a report, wait for the formation, start and
 * enter the battle, switch on m_Auto, await the result and leave by m_CotinueBtn. Where the
 * server's usual answer would not lead to the wanted case, a test replaces, refuses, delays or
 * loses it, or changes the player's state on the server. Client and server are separate states, so
 * a change made after the login is also pushed when the client has to know it.
 */
#include <algorithm>

#include "battle/battle_targets.h"
#include "battle/runtime/battle_mgr.h"
#include "core/text/string_util.h"
#include "engine/text/label.h"
#include "engine/ui/layout/ui_rect.h"
#include "heroes/model/hero_state.h"
#include "localserver/feature.h"
#include "localserver/world/goods.h"
#include "localserver/world/world.h"
#include "modes/arena/arena_state.h"
#include "modes/modes_targets.h"
#include "modes/trace/source_trace_data.h"
#include "player/identity/player_info.h"
#include "player/player_targets.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/snapshot.h"
#include "support/engine/text_check.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/room/room.h"
#include "town/world_map/world_map.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using namespace formationSteps;

class ArenaJourney : public Journey {
protected:
    static ArenaState& arena() { return player().feature<ArenaState>(); }

    /// From the town, by the world map's button.
    void enterTheArena() { openFromTheWorldMap(E_g_function::arena, "UI_Arena"); }

    /// The rival just above the player, whose challenge the guide points at.
    const ArenaRival& rivalAbove() const {
        // Taken by position, not by a search: it is the rival above only while the player's own
        // row is the last of the list.
        const auto& rivals = arena().rivals();
        EXPECT_GE(rivals.size(), 2u);
        return rivals[rivals.size() - 2];
    }

    /// A defence of the rival's one hero, brought down to the first level, so that the veteran's attack wins.
    void weakenTheDefenceOf(const ArenaRival& rival) {
        // The change is made on the server's bot, so it has to come before the battle starts. The
        // assertion below leaves only this method, not the calling test.
        localserver::Player& bot = *server.world().findPlayerById(rival.rivalPlayerId().id());
        ASSERT_FALSE(bot.state.heros.empty());
        cs_hero& hero = bot.state.heros.front();
        hero.level = 1;
        hero.stage = 0;
        hero.equip_l.clear();
        // The old defences go first, so that the lone weakened hero is the only defence left to
        // choose.
        std::erase_if(bot.state.bas, [](const cs_ba& ba) { return ba.type == cs_ba_type::defensive; });
        bot.state.bas.push_back({cs_ba_type::defensive, {hero.guid}});
    }

    /// A ladder long enough that a newcomer starts far below its top, whatever the sample population.
    void keepAtLeastBots(size_t count) {
        while (server.world().bots().size() < count) server.world().addBot();
    }

    /// A bot that the veteran passed attacks him while he looks on, and wins; then the arena's reports.
    cs_arena_report loseADefenceAndOpenTheReports() {
        localserver::Player& bot = *server.world().findPlayerById(rivalAbove().rivalPlayerId().id());
        // No battle is run: the report is made up with a new guid. A change of 0 leaves the ranks
        // alone, and a replay of 0 is what makes Watch answer that the battle was not recorded.
        const cs_arena_report lost{.guid = bot.newGuid(),
                                   .rival_player_id = bot.state.player_info,
                                   .win = false,
                                   .change_rank = 0,
                                   .ts = server.world().now(),
                                   .replay_id = 0};
        // Stored on the server as well as pushed, so that both sides know the guid when the
        // revenge is asked for.
        server.player().state.arena_dfn_reports.push_back(lost);
        server.player().push<cs_s_push_type::arena_dfn_report_add>(lost);
        settle();
        tapText("Reports");
        waitFor("UI_ArenaRecord");
        settle();
        return lost;
    }

    void backOnTheMap() {
        // The way back may end on the world map or in a room, so either will do once the battle's
        // manager is gone.
        waitUntil([] { return !BattleMgr::inst() && (WorldMap::inst() || Room::inst()); }, "the way back");
        settle();
    }
};

TEST_F(ArenaJourney, ANewBestRankShowsItsRewardsBeforeTheBattleIsLeft) {
    // The ladder's bots keep the player far below the brackets that reward a best rank: this win reaches one.
    const g_arena_rank_rwd& bracket = g_arena_rank_rwd_k.at(4);
    // Wraps the usual handler instead of replacing it: the ranks still move as they do in play,
    // and only the rewards of the bracket are added to the answer.
    server.serve<cs_request_type::arena_battle_result>(
        [&bracket](localserver::Player& player, const cs_battle_result& result) {
            // The registered handlers work on encoded messages, hence the encoding of the result
            // and the decoding of the answer around the call.
            const auto& usual = localserver::Features::all().requests.at(cs_request_type::arena_battle_result);
            cs_arena_battle_result answer;
            if (!codec::decode(usual(player, codec::encode(result)), answer)) fail("an undecodable answer");
            answer.rank.rwds = localserver::grantRewardSet(player, bracket.upgrade_rwd_id);
            return answer;
        });
    logIn();
    enterTheArena();
    // Both are read before the fight, as the win changes the best rank and the rival's place.
    const uint32_t best = arena().highest_rank();
    const ArenaRival rival = rivalAbove();
    weakenTheDefenceOf(rival);
    tap(forceGuide::getName_Arean_Rival());
    waitForFormation(*this);
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    tap("m_Auto");
    awaitTheResult(*this, field);
    tap("m_CotinueBtn");
    waitFor("Title_Arena");
    // The window sets the best rank from before the battle beside the rank just won.
    EXPECT_EQ(textOf("arena_his"), std::to_string(best));
    EXPECT_EQ(textOf("arena_cur"), std::to_string(rival.rank()));
    EXPECT_TRUE(BattleMgr::inst()) << "shown before the scene changes";
    // The rewards stand over a battle that is still there, so they are dismissed before the way
    // back is awaited.
    dismissLoot();
    backOnTheMap();
    expectAsNewlyOpened(*this, "UI_Arena");
}

TEST_F(ArenaJourney, AChallengeWonTakesTheRivalsRankLootsAndIsSharedAndWatchedFromTheReports) {
    logIn();
    enterTheArena();
    const uint32_t own = arena().rank();
    ASSERT_NE(own, 0u);
    EXPECT_EQ(textOf("rank_cur"), std::to_string(own));
    // The daily reward of the bracket that holds the rank, with its cells.
    const auto bracket = std::ranges::find_if(g_arena_rank_rwd_k, [own](const g_arena_rank_rwd& row) {
        // Both ends belong to the bracket: a row from 11 to 20 would hold 11 and 20 alike.
        return row.min_ranking <= own && own <= row.max_ranking;
    });
    ASSERT_NE(bracket, g_arena_rank_rwd_k.end());
    // Inside a bracket the title names its worst place, not the player's own; past the last
    // bracket the rule differs, as
    // ARankPastEveryBracketIsToldItsOwnPlaceAndPaidTheLastBracketsReward shows.
    EXPECT_NE(textOf("daily_rank").find(std::to_string(bracket->max_ranking)), std::string::npos);
    EXPECT_FALSE(findAll("rwd_grid/m_RewardCell(Clone)").empty());
    const ArenaRival rival = rivalAbove();
    EXPECT_TRUE(showsText(rival.rivalPlayerId().name()));
    weakenTheDefenceOf(rival);
    const int64_t money = player().getResourceValue(E_g_res_type::money);
    tap(forceGuide::getName_Arean_Rival());
    waitForFormation(*this);
    // Opening the formation costs exactly one query of the rival.
    ASSERT_EQ(server.requests<cs_request_type::arena_query_rival>().size(), 1u);
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    tap("m_Auto");
    awaitTheResult(*this, field);
    const auto reports = server.requests<cs_request_type::arena_battle_result>();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports.front().type, cs_battle_result_type::off_win) << "a lone hero of the first level defends";
    // The rank is taken over with the answer to the result, while the battle is still on the
    // screen.
    EXPECT_EQ(arena().rank(), rival.rank());
    // The win panel tells the rank climbed, from the answer that the battle's record kept.
    EXPECT_TRUE(showsText("Rank"));
    EXPECT_TRUE(showsText(std::to_string(own)));
    EXPECT_GT(player().getResourceValue(E_g_res_type::money), money) << "the win's reward is looted";
    // Counted before the battle is left, so that the refresh made on the way back shows as a new
    // one.
    const int refreshes = server.requestCount(cs_request_type::arena_rivals_refresh);
    tap("m_CotinueBtn");
    backOnTheMap();
    waitUntil([&] { return server.requestCount(cs_request_type::arena_rivals_refresh) > refreshes; },
              "the rivals asked anew");
    ASSERT_EQ(arena().reports().size(), 1u);
    const ArenaReport& attack = *arena().reports().front();
    EXPECT_TRUE(attack.isAtk());
    // Sharing and watching below both go by this guid, so the test stops here without it.
    ASSERT_NE(attack.replayId(), 0u) << "the server keeps the battle";

    // The window may already be open again after the battle; entering is only for when it is not.
    if (!isShown("UI_Arena")) enterTheArena();
    tapText("Reports");
    waitFor("UI_ArenaRecord");
    settle();
    tapText("Share");
    waitForText("The battle is shared on the world channel.");
    const auto shared = server.requests<cs_request_type::battleReplay_share>();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared.front().guid, attack.replayId());
    settle();
    tapText("Watch");
    // The manager is tested first because it does not exist until the replay's battle is set up.
    waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); }, "the replay");
    settle();
    formationSteps::expectTheFormationDown(*this);
    const auto looked = server.requests<cs_request_type::lookup_replay>();
    ASSERT_EQ(looked.size(), 1u);
    EXPECT_EQ(looked.front().guid, attack.replayId());
}

TEST_F(ArenaJourney, ARankPastEveryBracketIsToldItsOwnPlaceAndPaidTheLastBracketsReward) {
    logIn();
    // The ladder is as long as its bots and players: without the content's widest bracket, a newcomer's place lies past
    // every bracket, and takes the last one's reward.
    g_arena_rank_rwd_k.erase(static_cast<uint8_t>(g_arena_rank_rwd_k.size()));
    // The rows are keyed from 1 without gaps, so the size names the last row: if 5 of 6 rows are
    // left, key 5 is the last.
    const g_arena_rank_rwd& last = *g_arena_rank_rwd_k.find(static_cast<uint8_t>(g_arena_rank_rwd_k.size()));
    enterTheArena();
    const uint32_t own = arena().rank();
    ASSERT_GT(own, last.max_ranking) << "the newcomer starts at the ladder's foot";
    // Not the last bracket's worst, a place above the player's.
    EXPECT_EQ(textOf("daily_rank"), StringUtil::ToLocal("ui_arena_dailyBonus_title1") + std::to_string(own) +
                                        StringUtil::ToLocal("ui_arena_dailyBonus_title2"));
    // One list measures both sides: the cells in the window and what the mail brings.
    const cs_rewards reward = localserver::listed(localserver::rewardSet(last.ranking_rwd_id));
    ASSERT_FALSE(reward.resources.empty());
    // One cell for each resource and each item.
    EXPECT_EQ(findAll("rwd_grid/m_RewardCell(Clone)").size(), reward.resources.size() + reward.items.size());
    // The hour of the daily rewards pays what the window told.
    server.moveTo("arena", "daily rewards");
    settle();
    const std::vector<cs_mail>& mails = server.player().state.mails.mails;
    // The server's mail holds the key of its title; the text that the player reads is checked
    // further down, in the panel.
    const auto paid = std::ranges::find(mails, std::string("sysMail_title_arenaRank"), &cs_mail::title);
    ASSERT_NE(paid, mails.end());
    EXPECT_EQ(paid->accessory, reward);
    ASSERT_EQ(paid->values.size(), 1u);
    // The mail names the player's own place, as the window did, and not the end of the last
    // bracket.
    EXPECT_EQ(paid->values.front().value, std::to_string(own));
    // The mail is the newest of the box, and its reward is collected from it.
    while (isShown(kCloseButtonName)) closeWindow();
    tap("mailButton");
    waitFor("UI_Social");
    settle();
    EXPECT_EQ(textOf("MailPanel/title"), "The arena's daily reward");
    // Read before the reward is collected, in the order of the reward's resources, so that the
    // same index compares each one below.
    std::vector<int64_t> before;
    for (const cs_resource& paid : reward.resources)
        before.push_back(player().getResourceValue(static_cast<E_g_res_type>(paid.type)));
    tap("MailPanel/getBtn");
    waitFor("UI_Loot");
    for (size_t index = 0; index < reward.resources.size(); ++index) {
        const cs_resource& paid = reward.resources[index];
        // Exact sums: a reward paid twice would fail as surely as one not paid.
        EXPECT_EQ(player().getResourceValue(static_cast<E_g_res_type>(paid.type)), before[index] + paid.value);
    }
}

TEST_F(ArenaJourney, AWinThatKeepsTheRankStillTellsItFromTheRankAtTheStart) {
    // Answers with whatever rank the server's player holds at that moment and swaps nobody.
    server.serve<cs_request_type::arena_battle_result>([](localserver::Player& player, const cs_battle_result&) {
        return cs_arena_battle_result{.rank = {.rank = static_cast<int32_t>(player.state.arena_rank.rank)}};
    });
    logIn();
    enterTheArena();
    const uint32_t own = arena().rank();
    ASSERT_NE(own, 0u);
    weakenTheDefenceOf(rivalAbove());
    tap(forceGuide::getName_Arean_Rival());
    waitForFormation(*this);
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    // An attack takes the player's rank while he fights.
    cs_arena_rank_info fallen = server.player().state.arena_rank;
    // One place worse: from 31 he falls to 32.
    fallen.rank = own + 1;
    // The served answer reads this state, so a push alone would let the result bring back the old
    // rank.
    server.player().state.arena_rank = fallen;
    server.player().push<cs_s_push_type::arena_rank_update>(fallen);
    settle();
    ASSERT_EQ(arena().rank(), own + 1);
    tap("m_Auto");
    awaitTheResult(*this, field);
    waitFor("m_CotinueBtn");
    // The panel must start from the rank held when the battle began. With 31 at the start it tells
    // 31 and then 32; taken at the result, both numbers would be 32.
    EXPECT_EQ(textOf("rank1"), std::to_string(own));
    EXPECT_EQ(textOf("rank2"), std::to_string(own + 1));
}

// "Lv.11" stood over the faces of the rivals' heroes, whose cells are small, and the breakthroughs of the player's own
// heroes, "+6", over their corners.
TEST_F(ArenaJourney, TheHeroesOfEveryRowShowTheirLevelsAndBreakthroughsUnderTheirFaces) {
    logIn();
    enterTheArena();
    int seen = 0;
    std::vector<std::string> breakthroughs;
    for (Node* shown : findAll("m_heroCardItem/m_Level")) {
        const Ref<Node> face = shown->parent()->findChild("m_Item/Icon");
        // The level is measured against the face in its own card, so each pair is found from the
        // label's parent.
        ASSERT_TRUE(face && face->activeInTree()) << shown->path();
        const Label& level = shown->get<Label>();
        const auto ink = inkOf(level);
        if (!ink) continue;  // a row scrolled out of the list
        EXPECT_THAT(level.text(), testing::StartsWith("Lv."));
        // The highest ink of the level may pass the face's lower edge by one unit at most.
        EXPECT_LE(ink->yMax(), UiRect::of(*face).worldBounds().y + 1) << level.text() << " at " << shown->path();
        // No other text may lie on the face either, such as a breakthrough in its corner.
        EXPECT_THAT(visibleTexts(*shown->parent()->findChild("m_Item")), testing::IsEmpty()) << "over the face";
        if (level.text().find('+') != std::string::npos) breakthroughs.push_back(level.text());
        ++seen;
    }
    // Rows out of view are skipped above, so without this floor an empty list would pass.
    EXPECT_GE(seen, 5);
    EXPECT_THAT(breakthroughs, testing::Contains("Lv.50 +6")) << "the player's own row";
}

TEST_F(ArenaJourney, TheTopOfTheLadderIsLockedFarBelowIt) {
    // Added before the login, which gives the newcomer his place at the foot of the ladder.
    keepAtLeastBots(40);
    logIn();
    enterTheArena();
    const auto top = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::arena_rivals_top_num));
    const auto around = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::arena_rivals_count));
    // The lock reaches only players further down than the top and the attack range together, so
    // the ladder must be longer than that sum.
    ASSERT_GT(arena().rank(), top + around) << "the newcomer starts at the ladder's foot";
    // Otherwise the fourth place, which is tapped below, would not belong to the top.
    ASSERT_GT(top, 3u);
    // The list opens on the player's own row: scroll up to the top.
    for (int stroke = 0; stroke < 8 && !showsText("Top ten"); ++stroke) drag("scroller", {0, -900});
    settle();
    waitForText("Top ten");
    // The fourth place has no lock of its own, but the server's top still refuses a challenger so far below.
    Node* below = nullptr;
    for (Node* cell : findAll("m_RivalCell(Clone)")) {
        // The cell is known by the rank it shows and not by its position, and the text must be the
        // only one and equal "4", so that 14 or 40 does not match.
        const std::vector<std::string> rank = visibleTexts(*cell->findDescendant("rank"));
        if (rank.size() == 1 && rank.front() == "4") below = cell;
    }
    ASSERT_NE(below, nullptr) << "the fourth place shows a challenge button";
    Ref<Node> start = below->findDescendant("Btn_Start");
    // The challenge button may bear either name: the guide's name marks the one it points at.
    if (!start) start = below->findDescendant(forceGuide::getName_Arean_Rival());
    ASSERT_NE(start, nullptr);
    tap(*start);
    waitForText("Climb higher to challenge the top of the ladder.");
    // The client refuses by itself, before any query is sent.
    EXPECT_TRUE(server.requests<cs_request_type::arena_query_rival>().empty());
}

TEST_F(ArenaJourney, AListWithoutThePlayersOwnRowOpensAtItsTop) {
    keepAtLeastBots(40);
    logIn();
    enterTheArena();
    ASSERT_FALSE(showsText("Top ten")) << "the list opens on the player's own row, far below the top";
    UIWindowMgr::closeAll();
    settle();
    // A list still fresh enough to be shown again without asking, from which the player's row has gone.
    const uint32_t own = player().playerInfo().id();
    // Takes the row out of the client's own list; the server's ladder still has him.
    std::erase_if(arena().rivals(), [own](const ArenaRival& rival) { return rival.rivalPlayerId().id() == own; });
    const int refreshes = server.requestCount(cs_request_type::arena_rivals_refresh);
    enterTheArena();
    // An equal count shows that the window was filled from the altered list; a new answer would
    // have brought the row back.
    ASSERT_EQ(server.requestCount(cs_request_type::arena_rivals_refresh), refreshes);
    EXPECT_TRUE(showsText("Top ten"));
}

TEST_F(ArenaJourney, ARivalRefusedForAnyOtherReasonSaysTheServersReason) {
    logIn();
    enterTheArena();
    server.refuseNext(cs_request_type::arena_query_rival, cs_error::arena_rank_not_engout);
    tap(forceGuide::getName_Arean_Rival());
    waitForText("Your rank does not reach that rival.");
    // Another refusal of the same query has this text, and it must not stand in for the reason
    // given.
    EXPECT_FALSE(showsText("Somebody else is fighting this rival."));
    EXPECT_FALSE(isShown(forceGuide::getName_BattlePrepare_StartBtn()));
}

TEST_F(ArenaJourney, ALostDefenceIsAvengedAndItsBattleWatchedFromTheReports) {
    logIn();
    enterTheArena();
    const cs_arena_report lost = loseADefenceAndOpenTheReports();
    tapText("Watch");
    waitForText("This battle was not recorded.");
    settle();
    tapText("Revenge");
    waitForFormation(*this);
    // The rival of a revenge is fetched by a query of its own, once.
    ASSERT_EQ(server.requests<cs_request_type::arena_query_revenge_rival>().size(), 1u);
    ASSERT_TRUE(EmbattleInfo::current().remoteTipsInfo.empty());
    int64_t defenders = 0;
    // Places without a hero are null and add nothing to the sum.
    for (const HeroPtr& hero : EmbattleInfo::current().remoteHeros()) defenders += hero ? hero->power() : 0;
    EXPECT_EQ(textOf("m_EnemyPower"), std::to_string(defenders)) << "the rival's heroes, summed by the formation";
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    tap("m_Auto");
    awaitTheResult(*this, field);
    tap("m_CotinueBtn");
    backOnTheMap();
    // Won or lost, a lost defence is avenged once.
    EXPECT_TRUE(arena().mayRevenge(lost.guid).refused());
    EXPECT_EQ(server.requests<cs_request_type::arena_battle_result>().size(), 1u);
}

TEST_F(ArenaJourney, ARevengeRefusedOrUnansweredLowersTheWaitingScreen) {
    logIn();
    enterTheArena();
    const cs_arena_report lost = loseADefenceAndOpenTheReports();
    // First the server refuses, then the answer is lost. After the refusal the waiting screen must
    // be down and the button still usable for the second try.
    server.refuseNext(cs_request_type::arena_query_revenge_rival, cs_error::arena_rival_not_attack);
    tapText("Revenge");
    waitForText("That defence cannot be avenged any more.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown(forceGuide::getName_BattlePrepare_StartBtn()));

    tapWithTheAnswerLost("RevengeBtn", cs_request_type::arena_query_revenge_rival);
    EXPECT_FALSE(isShown(forceGuide::getName_BattlePrepare_StartBtn()));
    // Neither failure uses up the revenge: only a battle does.
    EXPECT_TRUE(arena().mayRevenge(lost.guid).done()) << "nothing was fought";
}

TEST_F(ArenaJourney, TooLittleVigourOffersToBuyMore) {
    // Set before the login, so the client starts with it; the time is set to now so that no growth
    // since an earlier moment is added.
    server.player().state.pvp_energy.audit_val = 1;
    server.player().state.pvp_energy.audit_ts = server.world().now();
    logIn();
    enterTheArena();
    tap(forceGuide::getName_Arean_Rival());
    waitFor("UI_EnergyBuy");
    // Vigour is checked before the rival is asked for, so nothing reaches the server.
    EXPECT_TRUE(server.requests<cs_request_type::arena_query_rival>().empty());
}

TEST_F(ArenaJourney, ARankTakenMeanwhileRefreshesTheList) {
    logIn();
    enterTheArena();
    const ArenaRival rival = rivalAbove();
    server.refuseNext(cs_request_type::arena_query_rival, cs_error::arena_rank_changed);
    const int refreshes = server.requestCount(cs_request_type::arena_rivals_refresh);
    tap(forceGuide::getName_Arean_Rival());
    waitForText("The ranks have moved since the list was shown.");
    tapText("OK");
    settle();
    // Exactly one new request, made once the message has been answered with OK.
    EXPECT_EQ(server.requestCount(cs_request_type::arena_rivals_refresh), refreshes + 1);
}

TEST_F(ArenaJourney, TheListIsAskedForAgainOnlyOnceItIsElevenSecondsOld) {
    logIn();
    enterTheArena();
    const int refreshes = server.requestCount(cs_request_type::arena_rivals_refresh);
    const auto reopen = [&] {
        closeWindow();
        tap(forceGuide::getName_MainButton_Button(E_g_function::arena));
        waitFor("UI_Arena");
        settle();
    };
    // The list's age runs from its last answer, and showing the held list does not renew it: at 8
    // seconds it is still shown, and the 4 more below make 12, past the 11 at which it is asked
    // for again.
    wait(8);
    reopen();
    EXPECT_EQ(server.requestCount(cs_request_type::arena_rivals_refresh), refreshes) << "the list held is shown";
    EXPECT_FALSE(arena().rivals().empty());
    wait(4);
    reopen();
    EXPECT_EQ(server.requestCount(cs_request_type::arena_rivals_refresh), refreshes + 1);
}

TEST_F(ArenaJourney, AListAnsweredAfterTheWindowHasClosedIsStillKept) {
    logIn();
    tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
    settle();
    // Has to be set before the tap that opens the arena, since that sends the request.
    server.delayNext(cs_request_type::arena_rivals_refresh, 1);
    tap(forceGuide::getName_MainButton_Button(E_g_function::arena));
    waitFor("UI_Arena");
    // No settle comes between opening and closing, so the window is gone while the answer is still
    // on its way.
    UIWindowMgr::closeAll();
    // Longer than the delay of 1, so that the late answer has arrived.
    wait(2);
    EXPECT_FALSE(arena().rivals().empty());
}

TEST_F(ArenaJourney, TheDefenceIsSavedFromItsOwnFormation) {
    logIn();
    enterTheArena();
    tapText("Defence");
    waitForFormation(*this);
    tapText("Save");
    // The line-up has room for another hero, so saving asks first, and nothing is saved until the
    // question is answered.
    waitForText("You could still send in another hero.");
    tapText("Yes");
    waitForText("Line-up saved.");
    settle();
    const auto saved = server.requests<cs_request_type::change_battleArray>();
    ASSERT_FALSE(saved.empty());
    // Only the newest request is judged: it must carry the defence and not the offensive line-up.
    EXPECT_EQ(saved.back().type, cs_ba_type::defensive);
}

TEST_F(ArenaJourney, TheWaysToGemsLeadToTheArena) {
    logIn();
    // Opened for the diamond resource, whose listed ways include the arena; tapping that line must
    // lead to the window itself.
    open("UI_SourceTrace", SourceTraceData(E_g_trace_type::resource, static_cast<uint16_t>(E_g_res_type::diamond)));
    waitForText("Arena: climb the ladder for daily gems");
    tapText("Arena: climb the ladder for daily gems");
    waitFor("UI_Arena");
}

}  // namespace
}  // namespace legions
