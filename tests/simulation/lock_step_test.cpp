/*
 * Plays real-time battles between two clients in one process. Each client owns a battle field that
 * reports to it as its link, and the client turns what the field sends into queued calls on the
 * rival's network object. Nothing arrives until a test relays the queue, so the tests decide how
 * steps and messages interleave. The last test interleaves them at random and compares both
 * battles and a replay of them.
 */
#include <deque>

#include "base/math/random.h"
#include "battle_fixture.h"
#include "simulation/field/battle_network.h"
#include "simulation/records/battle_records.h"

namespace legions {
namespace {

using testing::ElementsAre;

/// One client of a real-time battle. What it sends waits in `outbox` until the test relays it.
struct Client : IBattleLink {
    std::uint64_t serverMilliseconds() const override { return 0; }
    void sendPing(const cs_pvp_ping& ping) override { pings.push_back(ping.currentFrameId); }
    void sendNewInput(const cs_pvp_newInput& input) override {
        // The input is captured by value because the message runs after this call has returned.
        outbox.push_back([input](BattleNetwork& rival) { rival.pvp_newInput(input.log); });
    }
    void sendInputAccept(const cs_pvp_inputAccept&) override { outbox.push_back(&BattleNetwork::pvp_inputAccept); }
    void sendInputDecline(const cs_pvp_inputDecline& decline) override {
        ++declines;
        outbox.push_back(
            [decline](BattleNetwork& rival) { rival.pvp_inputDecline({decline.frame, decline.frameId_cast}); });
    }
    void sendFinished() override { outbox.push_back(&BattleNetwork::finished_remote); }

    void join(cs_battle_field_info record, bool isOff, const LockStepSettings& settings) {
        record.isPlayerOff = isOff;
        // This shared_ptr has no control block, so the field refers to the client without owning
        // it. The client must therefore stay at its address once it has joined.
        field.Initialize(cs_battle_rtspvp_info{record}, {std::shared_ptr<void>(), this}, settings);
        stepBattle(field);
    }
    void relayTo(Client& rival) {
        // The queue is emptied before anything is delivered, so each message goes out once. What
        // the rival answers lands in its own outbox and needs a relay of its own.
        for (const auto& message : std::exchange(outbox, {})) message(*rival.field.netWork());
    }
    void step(int count) {
        for (int i = 0; i < count; ++i) stepBattle(field);
    }
    void command(int guid) { field.getLocalPlayer(true).uiTryCastLegionActiveSkill(*field.findLegion(guid)); }

    BattleField field;
    // Members are built in the order of their declaration, so the digest has to follow the field
    // it refers to.
    BattleDigest digest{field};
    std::deque<std::function<void(BattleNetwork&)>> outbox;
    std::vector<std::uint32_t> pings;
    int declines = 0;
};

class LockStep : public BattleFixture {
public:
    void startDuel(const LockStepSettings& settings = {}) {
        giveSkill(addIdle(off, 0), E_g_hero_skill_select_target_type::self);
        giveSkill(addIdle(def, 0), E_g_hero_skill_select_target_type::self);
        record.pvp_multiple = 1;
        attacker.join(record, off, settings);
        defender.join(record, def, settings);
    }

    void exchange() {
        // The defender is relayed second, so its answer to the attacker's message gets back within
        // the same exchange.
        attacker.relayTo(defender);
        defender.relayTo(attacker);
    }

    Client attacker;
    Client defender;
};

TEST_F(LockStep, WaitsForTheAnswerAndAdaptsItsDelay) {
    startDuel();
    attacker.step(10);
    attacker.command(1);
    attacker.step(9);
    EXPECT_EQ(attacker.field.frameId(), 13U);

    // The attacker was asked for more steps but stays at frame 13 until it is answered. With the
    // step made by join the defender takes 15, which puts it ahead.
    defender.step(14);
    exchange();
    EXPECT_EQ(attacker.field.netWork()->inputDelay(), 8);
    exchange();
    EXPECT_EQ(attacker.field.netWork()->inputDelay(), 4);
    attacker.command(1);
    EXPECT_TRUE(attacker.outbox.empty()) << "the accepted command has not been performed yet";

    for (Client* client : {&attacker, &defender}) {
        client->step(10);
        // Frame 21 equals the 13 of the wait plus the delay of 8. The single entry also shows that
        // the second command left no input behind.
        EXPECT_THAT(client->field.getOffPlayer(off).inputLogs().logs, ElementsAre(cs_battle_input_log{21, {1}}));
    }
}

TEST_F(LockStep, PingsAtItsIntervalAndStopsAtTheServersLimit) {
    startDuel({.isPing = true, .pingInterval = 16});
    attacker.field.netWork()->syncMaxFrame(33);
    attacker.step(50);
    EXPECT_EQ(attacker.field.frameId(), 33U);
    EXPECT_THAT(attacker.pings, ElementsAre(0, 16, 32));
}

TEST_F(LockStep, NeitherEndLetsARivalCastMyLegion) {
    startDuel();
    const ExpectedError foreign("legion 2 is not the sender's");
    attacker.command(2);
    exchange();
    for (Client* client : {&attacker, &defender}) {
        client->step(8);
        EXPECT_TRUE(client->field.findLegion(2)->furyIsMax());
    }
    EXPECT_EQ(foreign.count(), 2);
}

TEST_F(LockStep, TwoClientsOnAnUnevenLineFightTheSameBattle) {
    const BattleEDHero first[] = {{15003}, {14001}, {13052}, {14006}, {15002}, {12055}, {13062}};
    const BattleEDHero second[] = {{14004}, {15001}, {15005}, {14003}, {13061}, {15004}, {14002}};
    for (const bool optimizedDecline : {false, true}) {
        Random random(optimizedDecline ? 5 : 6);
        const auto battle = makeBattleRecord(E_g_battle_type::pvp, "", makeArmy(first), makeArmy(second), random);
        Client clients[2];
        for (int side = 0; side < 2; ++side) clients[side].join(battle, side == 0, {true, 16, optimizedDecline});

        for (int turn = 0; turn < 20000 && !(clients[0].field.result() && clients[1].field.result()); ++turn) {
            // The upper bound is exclusive: side is 0 or 1, a turn makes 0 to 3 steps, and about
            // one turn in three relays messages.
            const int side = random.range(0, 2);
            castWhenReady(clients[side].field);
            clients[side].step(random.range(0, 4));
            if (random.range(0, 3) == 0) clients[side].relayTo(clients[1 - side]);
        }

        ASSERT_TRUE(clients[0].field.result() && clients[1].field.result());
        EXPECT_EQ(clients[0].digest.frames(), clients[1].digest.frames());
        const cs_battle_replay_info replay = clients[0].field.recordReplay();
        EXPECT_GT(std::min(replay.off_input_logs.logs.size(), replay.def_input_logs.logs.size()), 3U);
        // Without a decline the run would not have covered the setting that the outer loop
        // switches.
        EXPECT_GT(clients[0].declines + clients[1].declines, 0);
        EXPECT_EQ(runReplay(replay).digest, clients[1].digest.value());
    }
}

}  // namespace
}  // namespace legions
