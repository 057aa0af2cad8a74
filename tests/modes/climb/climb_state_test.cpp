/*
 * Checks the rules of climbing the tower, sweeping the floors already passed, buying further
 * sweeps, meeting strangers and ranking climbers. The fixture prepares the server's player before
 * login and wraps the client's calls in helpers that settle and hand back the outcome as an
 * optional, so that a refusal differs from an empty success. Battles are started and reported by
 * plain requests that pass by the client's own checks, while sweeps and purchases go through
 * ClimbState and meet them. Daily counters are written on the server and must be pushed before the
 * client sees them.
 */
#include "modes/climb/climb_state.h"

#include "localserver/features/player/progress.h"
#include "localserver/world/goods.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Battle = ClimbState::E_CanClimbBattleStart;
using Sweep = ClimbState::E_CanClimbSweep;
using Buy = ClimbState::E_CanBuyClimbSweepTimes;

// Item id of the pass, which pays for a sweep in place of diamonds.
constexpr uint16_t kPass = 150;

/// The veteran, whose climb function is open, at a floor of the tower; without diamonds or tower passes.
class Climb : public Journey {
protected:
    // Runs before any login. A pass left among the items would pay for the sweeps and spoil the
    // checks of diamond prices. Real diamonds are not cleared here, so a test that depends on them
    // sets them itself.
    Climb() {
        auto& state = server.player().state;
        state.diamond = 0;
        std::erase_if(state.items, [](const cs_item& item) { return item.id == kPass; });
    }

    // The floor given is the last one passed, not the one to fight: 0 puts the player before floor
    // 1.
    void logInAt(uint8_t floor) {
        server.player().state.climb_num = floor;
        logIn();
    }

    static ClimbState& climb() { return player().feature<ClimbState>(); }

    /// Fights the current floor on the server and reports the result; the floor's rewards, or none when refused.
    std::optional<cs_rewards> fight(cs_battle_result_type outcome) {
        // The start goes out as a plain request, not through climbBattleStart(), so the client's
        // own check cannot stop it and the server's answer is what counts. The result is reported
        // only for a battle that did start.
        bool started = false;
        request<cs_request_type::climb_battle_start>(
            server.player().state.bas.front(),
            [&](const Verdict& verdict, cs_battle_field_info&) { started = verdict.done(); });
        settle();
        if (!started) return std::nullopt;
        std::optional<cs_rewards> rewards;
        request<cs_request_type::climb_battle_result>({.type = outcome}, [&](const Verdict& verdict, cs_rewards& got) {
            // An accepted defeat gives rewards that are present but empty; a refused report leaves
            // none at all.
            if (verdict.done()) rewards = got;
        });
        settle();
        return rewards;
    }

    /// The sweep that the server made; none when refused, whose code is then kept in `refused`.
    std::optional<cs_rewards_sweep> sweep() {
        std::optional<cs_rewards_sweep> sweeps;
        // Cleared first, so that a code from an earlier sweep cannot be taken for this one's.
        refused.clear();
        climb().ClimbSweep([&](const Verdict& verdict, const cs_rewards_sweep& got) {
            if (verdict.refused())
                refused = verdict.refusal().code();
            else
                sweeps = got;
        });
        settle();
        return sweeps;
    }
    std::string refused;

    /// Whether the server sold a sweep; none when the callback never ran.
    std::optional<bool> buy() {
        std::optional<bool> bought;
        climb().buyClimbSweepTimes([&](const Verdict& verdict) { bought = verdict.done(); });
        settle();
        return bought;
    }

    /// The refusal of a purchase of a sweep, which sent nothing.
    std::optional<Refusal> refusedPurchase() {
        // Compared as a difference, because a test may have bought sweeps before it comes here.
        const int asked = server.requestCount(cs_request_type::climb_buy_sweep_times);
        std::optional<Refusal> refusal;
        climb().buyClimbSweepTimes([&](const Verdict& verdict) {
            if (verdict.refused()) refusal = verdict.refusal();
        });
        settle();
        EXPECT_EQ(server.requestCount(cs_request_type::climb_buy_sweep_times), asked) << "the client refuses it itself";
        return refusal;
    }

    // The grant happens on the server; settle() lets the client learn of it before a price is
    // checked.
    void giveDiamonds(uint32_t diamonds) {
        localserver::grant(server.player(), {localserver::Goods::resource(E_g_res_type::diamond, diamonds)});
        settle();
    }

    // Owner under which the tests subscribe to events; as a member it is there for the whole test
    // body.
    Owner listening_;
};

TEST_F(Climb, AWonFloorIsPushedAndRewardedAndALostOneChangesNothing) {
    logInAt(0);
    // climb_n() is the last floor passed and climbN() the one to fight next. Here they are 0 and
    // 1; after the victory below they are 1 and 2.
    EXPECT_EQ(climb().climbN(), 1);
    EXPECT_EQ(climb().canClimbBattleStart(), Battle::OK);
    // Nothing has been passed yet, so there is no floor to sweep.
    EXPECT_EQ(climb().canClimbSweep(), Sweep::CannotSweepClimb);
    int updates = 0;
    climb().eventUpdate.subscribe(&listening_, [&](ClimbState&) { ++updates; });

    // The server accepts the defeat, so the optional holds a value, but its resources are empty.
    EXPECT_THAT(fight(cs_battle_result_type::def_win),
                testing::Optional(testing::Field(&cs_rewards::resources, testing::IsEmpty())));
    EXPECT_EQ(climb().climb_n(), 0);
    EXPECT_EQ(updates, 0);

    const auto rewards = fight(cs_battle_result_type::off_win);
    ASSERT_TRUE(rewards.has_value());
    EXPECT_FALSE(rewards->resources.empty());
    EXPECT_EQ(climb().climb_n(), 1);
    EXPECT_EQ(climb().climbId(), 1);
    EXPECT_EQ(climb().climbN(), 2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(climb().climbInfo().id, 2);
}

TEST_F(Climb, EveryThirdFloorBringsASurpriseWhoseAnswerPaysOnce) {
    // Two floors are passed, so the victory below is the third.
    logInAt(2);
    std::vector<uint64_t> added;
    int deleted = 0;
    climb().eventClimbEventAdd.subscribe(&listening_, [&](ClimbEvent& event) { added.push_back(event.guid()); });
    climb().eventClimbEventDelete.subscribe(&listening_, [&] { ++deleted; });

    ASSERT_TRUE(fight(cs_battle_result_type::off_win).has_value());
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(climb().events().size(), 1u);
    // Copied, because the first answer removes the event from events() while the loop still
    // answers it a second time and its guid is needed after that.
    const ClimbEvent event = climb().events().begin()->second;
    EXPECT_FALSE(event.gEvent().main_talk.empty());

    std::vector<bool> answers;
    // The first answer pays and ends the event; the second finds it gone and must bring nothing,
    // hence true, then false.
    for (int claim = 0; claim < 2; ++claim) {
        event.GetEventRwd([&](const Verdict& verdict, const cs_rewards& rewards) {
            answers.push_back(verdict.done() && !rewards.resources.empty());
        });
        settle();
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_TRUE(climb().events().empty());
    EXPECT_EQ(deleted, 1);

    server.player().push<cs_s_push_type::climb_event_delete>({event.guid()});
    settle();
    EXPECT_EQ(deleted, 1) << "a guid that is not held raises nothing";
}

TEST_F(Climb, TheTopFloorCanNoLongerBeFoughtButStillSwept) {
    // The number of rows is the number of floors, so this player has passed them all.
    logInAt(static_cast<uint8_t>(g_climb_k.size()));
    EXPECT_TRUE(climb().isHeighest());
    // At the top climbN() stays on the last floor instead of pointing one past the table.
    EXPECT_EQ(climb().climbN(), g_climb_k.size());
    EXPECT_EQ(climb().canClimbBattleStart(), Battle::NotBattle);
    EXPECT_EQ(climb().canClimbSweep(), Sweep::OK);

    std::optional<std::string> refused;
    // There is no settle() before the check, so the refusal has to come at once. "sent" would show
    // that the start got past the client.
    climb().climbBattleStart(server.player().state.bas.front(),
                             [&](const Verdict& verdict, const cs_battle_field_info&) {
                                 refused = verdict.refused() ? verdict.refusal().code() : "sent";
                             });
    EXPECT_EQ(refused, "NotBattle");
    EXPECT_FALSE(fight(cs_battle_result_type::off_win).has_value()) << "the server has no floor above either";
}

TEST_F(Climb, ASweepTakesEveryFloorPassedAndTheDaysSweepsRunOut) {
    logInAt(3);
    // Kept in a variable because sweepTimes() falls with every sweep of the loop.
    const uint8_t free = climb().sweepTimes();
    ASSERT_GT(free, 0);
    int counted = 0;
    climb().eventSevenDayClimbSweepUpdate.subscribe(&listening_, [&] { ++counted; });
    for (uint8_t used = 0; used < free; ++used) {
        const auto sweeps = sweep();
        ASSERT_TRUE(sweeps.has_value());
        // One group of rewards for each floor passed, here 3.
        EXPECT_EQ(sweeps->rewards_l.size(), 3u);
    }
    EXPECT_EQ(climb().sweepTimes(), 0);
    EXPECT_EQ(climb().canClimbSweep(), Sweep::NotEnoughTimes);
    EXPECT_FALSE(sweep().has_value());
    EXPECT_EQ(refused, "NotEnoughTimes") << "refused before it is sent";
    EXPECT_EQ(counted, free) << "each sweep made, and no refused one";

    // More used than allowed, as after a day's allowance shrank, reads as none left rather than wrapping.
    localserver::countersToday(server.player()).climb_sweep_times = free + 3;
    // The counter was written straight into the server's player, so the client knows of it only
    // after this push. Three more used than allowed would be -3, or 253 in a byte; the answer must
    // be 0.
    localserver::pushCounters(server.player());
    settle();
    EXPECT_EQ(climb().sweepTimes(), 0);
}

TEST_F(Climb, BoughtSweepsCostAPassOrMoreDiamondsEachTimeUpToTheVipAllowance) {
    // Real diamonds can pay in place of diamonds, so they are emptied too, or the player would not
    // be poor.
    server.player().state.diamond_real = 0;
    logInAt(3);
    // Writes the number of sweeps left as the number used. After the push the client reads none
    // left, which a purchase requires.
    localserver::countersToday(server.player()).climb_sweep_times = climb().sweepTimes();
    localserver::pushCounters(server.player());
    settle();
    EXPECT_EQ(climb().canBuyClimbSweepTimes(), Buy::NotEnoughResource);
    const std::optional<Refusal> poor = refusedPurchase();
    ASSERT_TRUE(poor.has_value());
    EXPECT_EQ(poor->lackingCurrency(), climb().buySweepResType()) << "told with the offer to find more";

    giveDiamonds(1000);
    const uint8_t allowance = climb().buyAllSweepTimes();
    // The comparison of the first two prices below needs at least two purchases.
    ASSERT_GE(allowance, 2);
    std::vector<uint32_t> prices;
    // Each round buys one sweep and uses it up again, because a purchase is refused while a sweep
    // is left. The price is read before buying, as it rises with every purchase.
    for (uint8_t bought = 0; bought < allowance; ++bought) {
        EXPECT_EQ(climb().canBuyClimbSweepTimes(), Buy::OK);
        prices.push_back(climb().buySweepPrice());
        const uint32_t before = player().diamond();
        ASSERT_EQ(buy(), true);
        EXPECT_EQ(before - player().diamond(), prices.back());
        EXPECT_EQ(climb().sweepTimes(), 1);
        // Left out in the last round, where the day's purchases are spent as well and a second
        // refusal would apply.
        if (bought + 1 < allowance) {
            EXPECT_EQ(climb().canBuyClimbSweepTimes(), Buy::EnoughSweepTimes);
            const std::optional<Refusal> unneeded = refusedPurchase();
            ASSERT_TRUE(unneeded.has_value()) << "a sweep is left to use first";
            EXPECT_EQ(unneeded->code(), "EnoughSweepTimes");
        }
        ASSERT_TRUE(sweep().has_value());
    }
    // The second sweep costs 10 diamonds more than the first.
    EXPECT_EQ(prices.at(1) - prices.at(0), 10u);
    EXPECT_EQ(climb().buySweepTimes(), 0);
    EXPECT_EQ(climb().canBuyClimbSweepTimes(), Buy::NotEnoughBuyTimes);
    const std::optional<Refusal> spent = refusedPurchase();
    ASSERT_TRUE(spent.has_value()) << "diamonds never stand in past the day's allowance";
    // Codes are compared letter by letter: this one begins with a small letter, unlike the
    // "NotEnoughTimes" of a sweep.
    EXPECT_EQ(spent->code(), "notEnoughTimes");
}

TEST_F(Climb, RealDiamondsStandInForTooFewDiamonds) {
    // The fixture has set the ordinary diamonds to 0, so the whole price must come out of these
    // 1000.
    server.player().state.diamond_real = 1000;
    logInAt(3);
    localserver::countersToday(server.player()).climb_sweep_times = climb().sweepTimes();
    localserver::pushCounters(server.player());
    settle();
    // Read before buying, since the next purchase has a price of its own.
    const uint32_t price = climb().buySweepPrice();
    EXPECT_EQ(buy(), true);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond_real), 1000 - price);
    EXPECT_EQ(climb().sweepTimes(), 1);
}

TEST_F(Climb, APassPaysForASweepWhateverTheResources) {
    // Added before login, after the fixture has removed every other pass, so exactly one is held.
    server.player().state.items.push_back({.id = kPass, .count = 1});
    logInAt(3);
    localserver::countersToday(server.player()).climb_sweep_times = climb().sweepTimes();
    localserver::pushCounters(server.player());
    settle();
    // The player has no diamonds, so OK can only be owed to the pass or to real diamonds; the
    // check of the items below shows that the pass was used.
    EXPECT_EQ(climb().canBuyClimbSweepTimes(), Buy::OK);
    EXPECT_EQ(buy(), true);
    EXPECT_EQ(player().diamond(), 0u);
    const auto& items = server.player().state.items;
    const auto pass = std::ranges::find(items, kPass, &cs_item::id);
    // The server may drop the spent item or keep it with a count of 0; both mean that it is gone.
    EXPECT_TRUE(pass == items.end() || pass->count == 0);
}

TEST_F(Climb, TheRankingListsPlayersAndBotsByFloorAndRefusesOtherKinds) {
    // On the top floor nobody can stand higher, and the player is expected first even if a bot
    // stands level.
    logInAt(static_cast<uint8_t>(g_climb_k.size()));
    std::optional<cs_rank_list> ranks;
    request<cs_request_type::show_rank_request>({.type = static_cast<uint8_t>(E_g_ranks_type::climb), .page = 1},
                                                [&](const Verdict& verdict, cs_rank_list& got) {
                                                    if (verdict.done()) ranks = got;
                                                });
    settle();
    ASSERT_TRUE(ranks.has_value());
    ASSERT_GE(ranks->ranks.size(), 2u) << "bots stand on the tower too";
    EXPECT_EQ(ranks->mine_rank, 1);
    EXPECT_EQ(ranks->ranks.front().player_id.id, player().playerId());
    // Sorted from the highest floor down. Equal floors are allowed, yet the ranks checked next
    // still count on by one: 1, 2, 3 and so forth.
    EXPECT_TRUE(std::ranges::is_sorted(ranks->ranks, std::greater<>(), &cs_rank::climb_num));
    for (size_t place = 0; place < ranks->ranks.size(); ++place) EXPECT_EQ(ranks->ranks[place].rank, place + 1);

    bool refused = false;
    request<cs_request_type::show_rank_request>(
        {.type = static_cast<uint8_t>(E_g_ranks_type::handbook), .page = 1},
        [&](const Verdict& verdict, cs_rank_list&) { refused = !verdict.done(); });
    settle();
    EXPECT_TRUE(refused) << "the handbook has no board";
}

TEST_F(Climb, ALockedTowerSendsNoClimb) {
    startManager();
    // Locked before login. Floor 3 could otherwise be climbed from, so the lock is the only ground
    // for the refusal.
    lockFunction(E_g_function::climb);
    logInAt(3);
    std::optional<std::string> code;
    climb().climbBattleStart(server.player().state.bas.front(), [&](const Verdict& verdict, const auto&) {
        // A start that went through gives an empty text, and a callback that never ran gives none;
        // neither equals "NotOpen".
        code = verdict.done() ? "" : verdict.refusal().code();
    });
    settle();
    EXPECT_EQ(code, "NotOpen");
    EXPECT_EQ(server.requestCount(cs_request_type::climb_battle_start), 0);
}

}  // namespace
}  // namespace legions
