// The alliance's economy in the random taps: its task board, from which the hand-in opens, a search, which ends in the
// person's question, the wishes, and a bot's red packet, whose shares open from its cell after a look at sending one.

#include "alliance/economy/alliance_red_packets.h"
#include "alliance/state/alliance_home.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

/// Half an hour on, a bot of the alliance has sent a packet; the list opens as its button does, passes through the
/// window of sending one, which the taps from the town seldom find, and opens at that packet.
void toABotsRedPacket(Journey& game) {
    game.server.world().advance(1800);
    game.settle();
    randomTaps::byItsButton(E_g_function::alliance_red_packet)(game);
    if (game.canTap("m_handselPacketBtn")) {
        game.tap("m_handselPacketBtn");
        game.waitFor("UI_AllianceRedPacket_handsel");
        game.closeWindow();
    }
    const std::shared_ptr<AllianceState> alliance = allianceOf(Journey::player());
    if (!alliance) return;
    for (const AllianceRedPackets::Packet& packet : alliance->part<AllianceRedPackets>().redPackets2()) {
        if (packet->playerId().id() == Journey::player().playerId()) continue;
        const std::string cell = "packet_" + std::to_string(packet->guid());
        if (game.canTap(cell)) return game.tap(cell);
    }
}

const randomTaps::Places places = {
    {"the alliance's tasks", randomTaps::byItsButton(E_g_function::alliance_task), {"task_item/m_GetTaskBtn"}},
    {"the alliance's search",
     randomTaps::byItsButton(E_g_function::alliance_task),
     {"task_search_person/m_GetTaskBtn", "<wait>UI_AllianceTask_QA"}},
    {"the alliance's wishes", randomTaps::byItsButton(E_g_function::alliance_wishing), {"m_OpenPatchWindowBtn"}},
    {"the alliance's red packets", toABotsRedPacket, {"<wait>UI_AllianceRedPacket_Info"}},
};

}  // namespace
}  // namespace legions
