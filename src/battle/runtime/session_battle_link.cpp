/*
 * Joins a real-time battle to the player's session in both directions. Outgoing calls of the
 * battle become typed pushes through the game manager, and the battle reads its time from the
 * server clock. Incoming pushes reach handlers held by constants at namespace scope, which pass
 * them on to the network of whatever field is current at that moment. The link object holds no
 * state, so the two directions share nothing here.
 */
#include "battle/runtime/session_battle_link.h"

#include "core/game_mgr.h"
#include "core/session/svr_push_msg.h"
#include "core/time/server_clock.h"
#include "protocol/messages/values.h"
#include "simulation/field/battle_field.h"

namespace legions {
namespace {

using Send = cs_c_push_type;
using Push = cs_s_push_type;

class SessionBattleLink final : public IBattleLink {
public:
    std::uint64_t serverMilliseconds() const override { return ServerClock::current().CurServerMillisecond(); }
    void sendPing(const cs_pvp_ping& ping) override { GameMgr::netPush<Send::pvp_ping>(ping); }
    void sendNewInput(const cs_pvp_newInput& input) override { GameMgr::netPush<Send::pvp_battle_newInput>(input); }
    void sendInputAccept(const cs_pvp_inputAccept& accept) override {
        GameMgr::netPush<Send::pvp_battle_inputAccept>(accept);
    }
    void sendInputDecline(const cs_pvp_inputDecline& decline) override {
        GameMgr::netPush<Send::pvp_battle_inputDecline>(decline);
    }
    void sendFinished() override { GameMgr::netPush<Send::pvp_battle_finished>(); }
};

/// Null unless a real-time battle is on: a push may come after the player has left it.
BattleNetwork* currentNetwork() {
    // The field is looked up anew for each push, so no handler keeps a network beyond its battle.
    // Both a missing field and a field without a network end as null, which leaves the handlers
    // one test to make.
    return BattleField::inst() ? BattleField::inst()->netWork() : nullptr;
}

// Nothing reads this constant by name; it is there for its constructor, which takes the handler of
// the push.
const SvrPushMsg<Push::pvp_sync_max_frame> handle_pvp_sync_max_frame([](const cs_uint32& frame) {
    if (BattleNetwork* network = currentNetwork()) network->syncMaxFrame(frame.value);
});

const SvrPushMsg<Push::pvp_battle_newInput> handle_pvp_battle_newInput([](const cs_battle_input_log& log) {
    if (BattleNetwork* network = currentNetwork()) network->pvp_newInput(log);
});

const SvrPushMsg<Push::pvp_battle_inputAccept> handle_pvp_battle_inputAccept([] {
    if (BattleNetwork* network = currentNetwork()) network->pvp_inputAccept();
});

const SvrPushMsg<Push::pvp_battle_inputDecline> handle_pvp_battle_inputDecline(
    [](const cs_pvp_inputDeclined& declined) {
        if (BattleNetwork* network = currentNetwork()) network->pvp_inputDecline(declined);
    });

const SvrPushMsg<Push::pvp_battle_finished> handle_pvp_battle_finished([] {
    if (BattleNetwork* network = currentNetwork()) network->finished_remote();
});

}  // namespace

std::shared_ptr<IBattleLink> makeSessionBattleLink() {
    return std::make_shared<SessionBattleLink>();
}

}  // namespace legions
