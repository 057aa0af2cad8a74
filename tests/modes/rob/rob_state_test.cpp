/*
 * Drives the client's rob state against the local server without opening a window. Most tests
 * first shape the server's player or the tables, then log in so that the state is built from them,
 * and then question the state or send a request. Answers come through callbacks, which settle()
 * lets arrive before they are checked. Several tests also look at the requests the server
 * received, to tell a refusal made by the client from one made by the server.
 */
#include "modes/rob/rob_state.h"

#include <limits>
#include <optional>

#include "localserver/world/world.h"
#include "player/energy/energy_state.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Rob = RobState::E_CanRob;
using Anti = RobState::E_CanRobAnti;

constexpr uint16_t kBlueDrum = 3301, kPurpleHorn = 3401;

// Goes through the piece table, so that the tests name a piece by treasure and index and do not
// depend on the item ids.
uint16_t pieceItem(uint16_t treasure, uint8_t index) {
    return g_hero_magic_weapon_piece_k.at(treasure, index).piece_item_id;
}

class RobStateTest : public Journey {
protected:
    static RobState& rob() { return player().feature<RobState>(); }

    // Changes the server's player only and pushes nothing, so it has to come before logIn() for
    // the client to know of the item.
    void hold(uint16_t item, uint32_t count = 1) {
        server.player().state.items.push_back({.id = item, .count = count});
    }
};

TEST_F(RobStateTest, ACommonPieceIsSoughtFromNothingAndARareOneNeedsAPieceFirst) {
    // One piece of the horn opens the search for its others, while the cauldron, equally purple,
    // stays closed because nothing of it is held.
    hold(pieceItem(kPurpleHorn, 1));
    logIn();
    struct Case {
        uint16_t treasure;
        uint8_t index;
        Rob expected;
    };
    const Case cases[] = {
        {kBlueDrum, 1, Rob::ok},             // nothing of the drum, and it is blue
        {3402, 1, Rob::noPiece},             // nothing of the cauldron, and it is purple
        {kPurpleHorn, 2, Rob::ok},           // one piece of the horn is held
        {kPurpleHorn, 1, Rob::alreadyHave},  // that one
        {kBlueDrum, 9, Rob::targetInvalid},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(rob().canRob(entry.treasure, entry.index), entry.expected)
            << entry.treasure << "/" << int(entry.index);
    }
}

TEST_F(RobStateTest, TheEnergyOfARobIsEnoughWhenItIsExactlyThePrice) {
    const int price = g_global_var_k.at(E_g_global_var::rob_need_energy_num).val_int;
    for (const int energy : {price, price - 1}) {
        server.player().state.pvp_energy.audit_val = static_cast<float>(energy);
        // Without growth the energy stays exactly at the price or one below it, however long the
        // login takes.
        server.player().state.pvp_energy.inc_speed = 0;
        // Logging in within the loop brings the energy of this pass to the client; the state of
        // the pass before would still hold the old one.
        logIn();
        EXPECT_EQ(rob().canRob(kBlueDrum, 1), energy >= price ? Rob::ok : Rob::notEnoutghEnergy) << energy;
    }
}

TEST_F(RobStateTest, TheShownTreasuresAreTheCommonOnesAndThoseOfAHeldPieceByRarity) {
    logIn();
    // ElementsAre checks the order too, and that no treasure of a higher rarity slips in while no
    // piece of it is held.
    EXPECT_THAT(rob().list_show(), testing::ElementsAre(3301, 3302));
    EXPECT_TRUE(rob().CheckFirstTreasurePieceNumIsZero());
}

TEST_F(RobStateTest, AHeldPieceOfAGoldTreasureListsItAfterTheBlueOnes) {
    hold(pieceItem(3501, 2));
    logIn();
    EXPECT_THAT(rob().list_show(), testing::ElementsAre(3301, 3302, 3501));
}

TEST_F(RobStateTest, AnExpiredProtectionAddsFromNowUpToTheCap) {
    logIn();
    const uint32_t now = player().curServerTS();
    const uint32_t cap = g_global_var_k.at(E_g_global_var::rob_anti_hour_max).val_int * 3600u;
    struct Case {
        uint32_t antiEnd;
        Anti shortTime;
    };
    // The short protection adds two hours. With an end at the cap less two hours the sum is
    // exactly the cap and still allowed; one second more goes over it. An end in the past counts
    // as now, so the sum is just two hours.
    const Case cases[] = {
        {0, Anti::OK},
        {now - 30 * 3600, Anti::OK},  // long expired: it counts from now, not from then
        {now + cap - 2 * 3600, Anti::OK},
        {now + cap - 2 * 3600 + 1, Anti::AboveMaxTime},
    };
    for (const Case& entry : cases) {
        rob().update({entry.antiEnd});
        EXPECT_EQ(rob().canRobAnti(1), entry.shortTime) << entry.antiEnd - now;
    }
}

TEST_F(RobStateTest, ProtectionIsBoughtAndPushed) {
    logIn();
    int updates = 0;
    Owner listening;
    rob().event_update_protect.subscribe(&listening, [&] { ++updates; });
    bool bought = false;
    // The clock may move on while the request is under way, so the new end is checked against a
    // range: two hours after this moment at the earliest, two hours after the answer at the
    // latest.
    const uint32_t before = server.player().now();
    rob().requestBuyAndUsePropert([&](const Verdict& verdict) { bought = verdict.done(); }, 1);
    settle();
    EXPECT_TRUE(bought);
    // One purchase has to raise the event exactly once, though both an answer and a push may
    // follow from it.
    EXPECT_EQ(updates, 1);
    EXPECT_GE(rob().ts_antiEnd(), before + 2 * 3600);
    EXPECT_LE(rob().ts_antiEnd(), server.player().now() + 2 * 3600);
    EXPECT_TRUE(rob().isProtected());
}

TEST_F(RobStateTest, AProtectionThatCannotBePaidAnswersNoWithoutARequest) {
    logIn();
    g_rob_anti row = g_rob_anti_k.at(1);
    row.item_id = 0;  // nothing in the bag pays for it
    row.price_value = std::numeric_limits<uint32_t>::max();
    g_rob_anti_k.put(row);
    // Left empty until the callback runs, so that a missing answer is told apart from a plain no.
    std::optional<bool> bought;
    rob().requestBuyAndUsePropert([&](const Verdict& verdict) { bought = verdict.done(); }, 1);
    settle();
    EXPECT_EQ(bought, false);
    EXPECT_TRUE(server.requests<cs_request_type::rob_anti>().empty());
}

TEST_F(RobStateTest, ComputerRivalsAreDressedAndPlayersKeepTheirOwn) {
    logIn();
    cs_rob_targetsList list;
    list.targets.push_back({.playerInfo = {.id = 7, .name = "Kept", .role_id = 2, .level = 10, .power = 5}});
    // No id, name or role is given here, only a level, and the rest has to be made up from the
    // tables.
    list.targets.push_back({.playerInfo = {.level = 10}, .npc_hero_num = 0, .npc_hero_index = 3});
    const cs_rob_targetsList dressed = RobState::generateNpcInfo(list);
    EXPECT_EQ(dressed.targets[0].playerInfo.name, "Kept");
    EXPECT_EQ(dressed.targets[0].playerInfo.power, 5u);
    const cs_player_id& npc = dressed.targets[1].playerInfo;
    EXPECT_FALSE(npc.name.empty());
    EXPECT_TRUE(g_role_info_k.contains(npc.role_id));
    const uint32_t power = g_robot_level_k.at(10).power;
    EXPECT_GE(npc.power, power);
    // The power is drawn from the row of the rival's level up to a tenth above it: a row of 1000
    // would allow 1000 to 1100.
    EXPECT_LE(npc.power, static_cast<uint32_t>(static_cast<float>(power) * 1.1f));
}

TEST_F(RobStateTest, TheRivalListAnswersEveryCallEvenARefusal) {
    logIn();
    std::vector<std::string> answers;
    const auto ask = [&](uint16_t treasure) {
        rob().requestPlayersList(treasure, 1, [&](const Verdict& verdict, const cs_rob_targetsList&) {
            answers.push_back(verdict.done() ? "ok" : verdict.refusal().code());
        });
        // Each call is answered before the next begins, so the answers stand in the order of the
        // calls and a prepared refusal meets the call that it is meant for.
        settle();
    };
    ask(kBlueDrum);
    server.refuseNext(cs_request_type::rob_requestPlayersList, cs_error::COMMON_TIPS_invalid_request);
    ask(kBlueDrum);
    // The server's refusal has to reach the caller under the same code as the state's own, which
    // the last call gets for a purple treasure of which nothing is held.
    server.refuseNext(cs_request_type::rob_requestPlayersList, cs_error::rob_no_piece);
    ask(kBlueDrum);
    ask(3402);
    EXPECT_THAT(answers, testing::ElementsAre("ok", "COMMON_TIPS_invalid_request", "noPiece", "noPiece"));
}

TEST_F(RobStateTest, TheNewestReportIsTheLatestStampWhereverItStands) {
    server.player().state.rob_reports = {{.ts = 300}, {.ts = 900}, {.ts = 600}};
    logIn();
    ASSERT_NE(rob().newestReport(), nullptr);
    EXPECT_EQ(rob().newestReport()->ts, 900u);
    // An older report that arrives later must not take the place of the newest, so the stamp
    // decides and not the order of arrival.
    rob().newRobReport({.ts = 100});
    EXPECT_EQ(rob().newestReport()->ts, 900u);
}

TEST_F(RobStateTest, RobbingAProtectedPlayerIsRefusedAndRobbingEndsOnesOwnProtection) {
    server.player().state.rob.ts_antiEnd = server.player().now() + 3600;
    logIn();
    localserver::Player& victim = *server.world().bots().front();
    victim.state.rob.ts_antiEnd = victim.now() + 3600;
    const cs_rob_targetIndex target{.player_id = victim.id(), .piece = {kBlueDrum, 1}};
    // Both this and the later answer start from a value other than the expected one, so a callback
    // that never runs fails the check.
    cs_error refused = cs_error::ok;
    rob().startBattle(target, [&](const Verdict& verdict, const cs_rob_rewards&) {
        refused = verdict.refused() ? verdict.refusal().error().value() : cs_error::ok;
    });
    settle();
    EXPECT_EQ(refused, cs_error::rob_is_anti);
    // A refused rob costs the robber nothing of the protection; only the one that goes through
    // further down ends it.
    EXPECT_TRUE(rob().isProtected());

    victim.state.rob.ts_antiEnd = 0;
    // Counted just before the rob, so that reports already there do not matter. The fight may be
    // won or lost: either way each side gets one report, and the victim's says that he was not the
    // robber.
    size_t reports = rob().robReports().size();
    cs_error answer = cs_error::COMMON_TIPS_invalid_request;
    rob().startBattle(target, [&](const Verdict& verdict, const cs_rob_rewards&) {
        answer = verdict.refused() ? verdict.refusal().error().value() : cs_error::ok;
    });
    settle();
    EXPECT_EQ(answer, cs_error::ok);
    EXPECT_FALSE(rob().isProtected());
    EXPECT_EQ(rob().robReports().size(), reports + 1);
    EXPECT_EQ(victim.state.rob_reports.size(), 1u);
    EXPECT_FALSE(victim.state.rob_reports.front().is_robber);
}

TEST_F(RobStateTest, ALockedRobberySeeksNoTargets) {
    startManager();
    // Set before the login, as the unlocks are read when the state is built. No piece of the horn
    // is held either, so the code also shows that the lock is checked ahead of the pieces.
    lockFunction(E_g_function::rob);
    logIn();
    std::optional<std::string> code;
    rob().requestPlayersList(kPurpleHorn, 1, [&](const Verdict& verdict, const cs_rob_targetsList&) {
        code = verdict.done() ? "" : verdict.refusal().code();
    });
    settle();
    EXPECT_EQ(code, "FunctionNotOpen");
    EXPECT_EQ(server.requestCount(cs_request_type::rob_requestPlayersList), 0);
}

}  // namespace
}  // namespace legions
