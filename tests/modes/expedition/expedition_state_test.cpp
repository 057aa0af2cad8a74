/*
 * Plays the expedition through the client's feature and the test server: fights, boxes, resets and
 * the line-up stored for the run. A won level leaves a box that must be taken before the next
 * fight, and the last level opens the final box as well. The fixture's fight() and takeBox() each
 * settle before returning, so tests can chain them. Where only the order of checks matters, a test
 * sets the client's state directly through the update methods.
 */
#include "modes/expedition/expedition_state.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "engine/services/preferences.h"
#include "heroes/collections/hero_roster.h"
#include "player/state/operation.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Start = ExpeditionState::E_CanStart;
using Reset = ExpeditionState::E_CanReset;
using Kind = E_g_expedition_battle_type;

// What a hero has left when the test does not care about the amount.
constexpr int64_t kFull = 4096 * 1000;

/// The veteran on a fresh easy run, whose reset is allowed at once.
class Expedition : public Journey {
protected:
    // The run's line-up is kept in the preferences, which would otherwise carry over from one test
    // to the next.
    Expedition() { Preferences::removeAll(); }

    static ExpeditionState& expedition() { return player().feature<ExpeditionState>(); }
    const cs_ba& lineUp() { return BattleArrays::current().BAOffensive(); }

    /// Fights the level on the server, which hears that the first hero of the line-up ended with `hp` left.
    void fight(cs_battle_result_type outcome, int64_t hp) {
        bool started = false;
        request<cs_request_type::expedition_battle_start>(
            lineUp(), [&](const Verdict& verdict, cs_battle_field_info&) { started = verdict.done(); });
        settle();
        ASSERT_TRUE(started);
        cs_battle_result result{.type = outcome};
        for (size_t place = 0; place < lineUp().heros.size(); ++place) {
            // Empty places are skipped. A first hero with 0 hp is left out of the list instead of
            // being sent with a zero, and the server then records that hero as having nothing
            // left.
            if (lineUp().heros[place] == 0 || (hp == 0 && place == firstPlace())) continue;
            result.remainInfo_off.push_back({.line = static_cast<int8_t>(place % 5),
                                             .line_row = static_cast<int8_t>(place / 5),
                                             .fp_currentHeroHP = place == firstPlace() ? hp : kFull,
                                             .fp_currentHeroFury = 4096 * 30});
        }
        request<cs_request_type::expedition_battle_result>(result, [](const Verdict&) {});
        settle();
    }

    // The line-up must hold at least one hero. With none, the result equals the number of places,
    // which is no valid index for firstHero().
    size_t firstPlace() {
        const auto& heros = lineUp().heros;
        return static_cast<size_t>(std::ranges::find_if(heros, [](uint64_t guid) { return guid != 0; }) -
                                   heros.begin());
    }
    uint64_t firstHero() { return lineUp().heros[firstPlace()]; }

    /// The rewards of the box that the server gave; none when refused, whose code is then kept in `refused`.
    std::optional<cs_rewards> takeBox(bool isFinal) {
        std::optional<cs_rewards> got;
        // Cleared first, so that a code left by an earlier call is not taken for the answer to
        // this one.
        refused.clear();
        expedition().getRwd(isFinal, [&](const Verdict& verdict, const cs_rewards& rewards) {
            if (verdict.refused())
                refused = verdict.refusal().code();
            else
                got = rewards;
        });
        settle();
        return got;
    }
    std::string refused;
};

TEST_F(Expedition, AWonLevelKeepsWhatTheHeroesHaveLeftAndLeavesABoxBeforeTheNext) {
    logIn();
    ASSERT_EQ(expedition().index(), 1);
    ASSERT_EQ(expedition().canStart(lineUp()), Start::OK);
    fight(cs_battle_result_type::off_win, 4096 * 250);

    const auto* kept = expedition().GetHeroInfo(firstHero());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->fp_remain_hp, 4096 * 250);
    EXPECT_EQ(kept->fp_remain_fury, 4096 * 30);
    EXPECT_EQ(player().feature<HeroRoster>().at(firstHero())->remainHp(), 4096 * 250) << "the hero model reads it";
    // The win moves index() on to level 2, while getIndex() names level 1, whose box waits. Until
    // that falls back to 0 the next fight is NotOpen.
    EXPECT_EQ(expedition().index(), 2);
    EXPECT_EQ(expedition().getIndex(), 1);
    EXPECT_EQ(expedition().canStart(lineUp()), Start::NotOpen);
    EXPECT_EQ(expedition().canGetRwd(true), ExpeditionState::E_CanGetRwd::NotHaveRewards);

    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    const auto rewards = takeBox(false);
    ASSERT_TRUE(rewards.has_value());
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 1200);
    EXPECT_EQ(expedition().getIndex(), 0);
    EXPECT_EQ(expedition().canStart(lineUp()), Start::OK);
    EXPECT_FALSE(takeBox(false).has_value()) << "the box is taken";
    EXPECT_EQ(refused, "NotHaveRewards");
}

TEST_F(Expedition, AFallenHeroStaysOutUntilTheRunIsReset) {
    logIn();
    fight(cs_battle_result_type::def_win, 0);
    ASSERT_EQ(expedition().GetHeroInfo(firstHero())->fp_remain_hp, 0);
    // The refusal rests on the first hero alone, as any others were reported at kFull.
    EXPECT_EQ(expedition().canStart(lineUp()), Start::NotEnoughHp);
    EXPECT_EQ(expedition().GetLocalLegionsHeroSta(false)[firstPlace()], nullptr);
    EXPECT_NE(expedition().GetLocalLegionsHeroSta(true)[firstPlace()], nullptr);
    ASSERT_TRUE(expedition().GetLocalLegions()[firstPlace()].has_value()) << "the fallen keep their place";

    // Stays empty if the callback is never called, which tells a missing answer from a refusal.
    std::optional<bool> reset;
    expedition().reset(Kind::easy, [&](const Verdict& verdict) { reset = verdict.done(); });
    settle();
    ASSERT_EQ(reset, true);
    EXPECT_EQ(expedition().GetHeroInfo(firstHero()), nullptr) << "a new run begins at full strength";
    EXPECT_EQ(expedition().canStart(lineUp()), Start::OK);
}

TEST_F(Expedition, ChecksOfTheStartInTheirOrder) {
    // A record with 0 hp for guid 0, the value that marks an empty place. If empty places were
    // looked up as heroes, a line-up with a gap would be refused as NotEnoughHp where NotOpen is
    // expected below.
    server.player().state.expedition.heros.push_back({.hero_guid = 0, .fp_remain_hp = 0});
    logIn();
    cs_ba ba = lineUp();
    EXPECT_EQ(expedition().canStart(cs_ba{}), Start::invalidBattleArray);

    player().feature<ExpeditionState>().updateHero({.hero_guid = firstHero(), .fp_remain_hp = 0});
    // Now a fallen hero and a waiting box both stand in the way, and the hero is named first.
    // Giving the hero 10 hp brings the box to light.
    expedition().updateGetIndex(3);
    EXPECT_EQ(expedition().canStart(ba), Start::NotEnoughHp) << "even while a box waits";
    expedition().updateHero({.hero_guid = firstHero(), .fp_remain_hp = 10});
    EXPECT_EQ(expedition().canStart(ba), Start::NotOpen);
    expedition().updateGetIndex(0);
    // Battle index 0 stands for a finished run: no level is left to start, and the final box can
    // be taken.
    expedition().updateBattleIndex({static_cast<uint8_t>(Kind::easy), 0});
    EXPECT_EQ(expedition().canStart(ba), Start::IsFinish);
    EXPECT_EQ(expedition().canGetRwd(true), ExpeditionState::E_CanGetRwd::OK);
}

TEST_F(Expedition, AHeroBelowTheExpeditionsLevelIsToldAndNothingIsSent) {
    const cs_ba& saved = *std::ranges::find(server.player().state.bas, cs_ba_type::offensive, &cs_ba::type);
    const uint64_t first = *std::ranges::find_if(saved.heros, [](uint64_t guid) { return guid != 0; });
    // One level below the minimum, set on the server before the login so that the client starts
    // out with it. Only the first hero is lowered, which is enough to stop the whole line-up.
    std::ranges::find(server.player().state.heros, first, &cs_hero::guid)->level =
        static_cast<uint8_t>(g_global_var_k.at(E_g_global_var::expedition_hero_put_level).val_int - 1);
    logIn();
    // Three outcomes stay apart: empty for no answer, an empty string for an accepted start,
    // otherwise the refusal's code.
    std::optional<std::string> code;
    expedition().start(
        lineUp(), [&](const Verdict& verdict, const auto&) { code = verdict.done() ? "" : verdict.refusal().code(); });
    settle();
    EXPECT_EQ(code, "NotEnoughHeroLevel");
    EXPECT_EQ(server.requestCount(cs_request_type::expedition_battle_start), 0);
}

TEST_F(Expedition, AResetWaitsForItsTimerAndTheHardChainForTheEasyOne) {
    // The timer starts with the server's clock and runs for 3600, so it is still running when the
    // reset is tried.
    server.player().state.expedition.reset_timer = {.ts = TestServer::kStartTime, .dur = 3600};
    logIn();
    std::optional<bool> reset;
    EXPECT_EQ(expedition().canReset(Kind::easy), Reset::NotEnoughTimes);
    // The client refuses without a request, yet the callback must still be called.
    expedition().reset(Kind::easy, [&](const Verdict& verdict) { reset = verdict.done(); });
    settle();
    EXPECT_EQ(reset, false) << "so that a waiting screen comes down";
    EXPECT_TRUE(server.requests<cs_request_type::expedition_reset>().empty());

    // An empty timer ends the wait, which leaves the unfinished easy road as the only reason to
    // refuse the hard one.
    expedition().updateResetTimer({});
    EXPECT_EQ(expedition().canReset(Kind::hard), Reset::NotPassedEasy);
    expedition().updatePassed(1);
    EXPECT_EQ(expedition().canReset(Kind::hard), Reset::OK);
}

TEST_F(Expedition, ARefusedResetKeepsTheRunsLineUpAndAGrantedOneDropsIt) {
    logIn();
    // A line-up of two places with the first one empty, so that it can be told from the standing
    // line-up that replaces it after a granted reset.
    ExpeditionState::StoreLocalLegions({.heros = {0, firstHero()}});
    server.refuseNext(cs_request_type::expedition_reset, cs_error::COMMON_TIPS_invalid_request);
    std::optional<bool> reset;
    expedition().reset(Kind::easy, [&](const Verdict& verdict) { reset = verdict.done(); });
    settle();
    ASSERT_EQ(reset, false);
    EXPECT_EQ(expedition().GetLocalLegionsGuid(), (std::vector<uint64_t>{0, firstHero()}));

    expedition().reset(Kind::easy, [&](const Verdict& verdict) { reset = verdict.done(); });
    settle();
    ASSERT_EQ(reset, true);
    EXPECT_EQ(expedition().GetLocalLegionsGuid(), lineUp().heros) << "built again from the standing line-up";
}

TEST_F(Expedition, TheStoredLineUpReadsWhatIsNotAHeroOfThePlayerAsAnEmptyPlace) {
    logIn();
    Preferences::setString("ExpeditionPlayerId", std::to_string(player().playerId()));
    // Six parts, read in turn: a hero, text that is no number, a guid the player does not own, a
    // negative number, nothing, and the same hero again. The four in the middle become 0 and keep
    // their places, and the repeated hero is not removed.
    Preferences::setString("ExpeditionLocalLegions", fmt::format("{}|x7|99999|-3||{}", firstHero(), firstHero()));
    EXPECT_EQ(expedition().GetLocalLegionsGuid(), (std::vector<uint64_t>{firstHero(), 0, 0, 0, 0, firstHero()}));

    // The stored line-up counts only while the id saved beside it is the player's own.
    Preferences::setString("ExpeditionPlayerId", "12345");
    EXPECT_EQ(expedition().GetLocalLegionsGuid(), lineUp().heros) << "another player's line-up is dropped";
}

TEST_F(Expedition, ARivalWithoutANameGetsOneOfEitherGender) {
    logIn();
    for (const uint8_t gender : {0, 1}) {
        // Names are drawn at random, so several draws give an empty one more chances to show up.
        for (int draw = 0; draw < 20; ++draw) EXPECT_FALSE(ExpeditionState::randomName(gender).empty());
    }
    EXPECT_FALSE(ExpeditionState::randomIcon().empty());
}

TEST_F(Expedition, TheLastLevelLeavesTheFinalBox) {
    logIn();
    for (uint8_t level = 1; level <= 8; ++level) {
        fight(cs_battle_result_type::off_win, kFull);
        // Taking the box is part of the loop because a waiting box would block the next level's
        // fight.
        ASSERT_TRUE(takeBox(false).has_value()) << int{level};
    }
    EXPECT_TRUE(expedition().isFinish());
    EXPECT_TRUE(expedition().isPassedEasy());
    ASSERT_TRUE(takeBox(true).has_value());
    EXPECT_TRUE(expedition().isGetFinal());
    // The final box is given once, so a second try is refused.
    EXPECT_FALSE(takeBox(true).has_value());
}

TEST_F(Expedition, ALockedExpeditionSendsNoFightAndNoReset) {
    startManager();
    lockFunction(E_g_function::expedition);
    logIn();
    std::vector<std::string> codes;
    // The trailing pack lets one callback serve both calls: start() passes a further argument
    // after the verdict, reset() passes the verdict alone.
    const auto note = [&](const Verdict& verdict, const auto&...) {
        codes.push_back(verdict.done() ? "" : verdict.refusal().code());
    };
    expedition().start(lineUp(), note);
    expedition().reset(E_g_expedition_battle_type::easy, note);
    settle();
    EXPECT_THAT(codes, testing::ElementsAre("FunctionNotOpen", "FunctionNotOpen"));
    EXPECT_EQ(server.requestCount(cs_request_type::expedition_battle_start), 0);
    EXPECT_EQ(server.requestCount(cs_request_type::expedition_reset), 0);
}

}  // namespace
}  // namespace legions
