// Red packets: a member pays to send one to the alliance, and the members take its shares while it is open. It closes
// when its shares are gone, times out when its life is over, and is gone a while later. The bots of a player's
// alliance take a share of his packets, one every few seconds, and send packets of their own. Each new packet is told
// on the alliance's channel.
#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using State = cs_alliance_red_packet_state;

/// A bot takes a share of a player's packet this often.
constexpr double kBotGrabSeconds = 10;
/// A bot of a player's alliance sends a packet this often, while fewer than `kBotPackets` of bots are open.
constexpr double kBotSendSeconds = 1800;
constexpr size_t kBotPackets = 2;
/// How long a closed or timed-out packet stays on the list.
constexpr double kShownAfterItEnds = 600;

struct ServedPacket {
    cs_alliance_red_packet record;
    /// What its shares still hold.
    uint32_t left = 0;
};

struct Packets {
    std::vector<ServedPacket> list;
};

std::vector<ServedPacket>& packetsOf(ServerAlliance& alliance) {
    return alliance.data<Packets>().list;
}

void addToRecord(World&, ServerAlliance& alliance, cs_alliance& record) {
    for (const ServedPacket& packet : packetsOf(alliance)) record.packets.push_back(packet.record);
}
const AllianceRecordPart packetsRecord(addToRecord);

ServedPacket* findPacket(ServerAlliance& alliance, uint32_t guid) {
    std::vector<ServedPacket>& all = packetsOf(alliance);
    const auto found = std::ranges::find_if(all, [guid](const ServedPacket& p) { return p.record.guid == guid; });
    return found == all.end() ? nullptr : &*found;
}

uint32_t packetLife() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_red_packet_life));
}

/// Once it has ended it stays a while for whoever looks at its shares, then goes.
void endPacket(Player& anyone, ServerAlliance& alliance, ServedPacket& packet, State state) {
    packet.record.state = state;
    pushToMembers<Push::alliance_red_packet_update>(anyone.world(), alliance, packet.record);
    World& world = anyone.world();
    world.after(kShownAfterItEnds, [&world, allianceGuid = alliance.info.guid, guid = packet.record.guid] {
        ServerAlliance* own = findAlliance(world, allianceGuid);
        if (!own || !findPacket(*own, guid)) return;
        std::erase_if(packetsOf(*own), [guid](const ServedPacket& p) { return p.record.guid == guid; });
        pushToMembers<Push::alliance_red_packet_delete>(world, *own, {guid});
    });
}

/// The shares are unequal but add up: each takes between half and one and a half of an even split of what is left.
uint32_t shareOf(const ServedPacket& packet, uint8_t sharesLeft) {
    if (sharesLeft <= 1) return packet.left;
    const uint32_t even = packet.left / sharesLeft;
    const uint32_t spread = even == 0 ? 0 : (packet.record.guid + packet.record.info_list.size() * 7) % even;
    return std::min(packet.left, even / 2 + spread);
}

/// Takes a share, and closes the packet with its last.
void take(Player& grabber, ServerAlliance& alliance, ServedPacket& packet) {
    const g_alliance_red_packet& row = g_alliance_red_packet_k.at(packet.record.packet_id);
    const auto sharesLeft = static_cast<uint8_t>(row.max_count - packet.record.info_list.size());
    const uint32_t share = shareOf(packet, sharesLeft);
    packet.left -= share;
    packet.record.info_list.push_back({.packet_guid = packet.record.guid,
                                       .times = static_cast<uint8_t>(packet.record.info_list.size() + 1),
                                       .player_id = grabber.state.player_info,
                                       .num = share});
    if (!grabber.isBot()) grant(grabber, {Goods::resource(E_g_res_type(row.need_res_type), share)});
    if (packet.record.info_list.size() >= row.max_count) return endPacket(grabber, alliance, packet, State::close);
    pushToMembers<Push::alliance_red_packet_update>(grabber.world(), alliance, packet.record);
}

bool hasTaken(const ServedPacket& packet, uint32_t playerId) {
    return std::ranges::any_of(packet.record.info_list,
                               [playerId](const auto& info) { return info.player_id.id == playerId; });
}

/// The next bot of the alliance that has not taken of it takes a share, and another after a while.
void botsTake(Player& sender, uint32_t guid) {
    ServerAlliance* alliance = allianceOf(sender);
    ServedPacket* packet = alliance ? findPacket(*alliance, guid) : nullptr;
    if (!packet || packet->record.state != State::open) return;
    for (const AllianceMembership& member : alliance->members) {
        Player* bot = sender.world().findPlayerById(member.playerId);
        if (!bot || !bot->isBot() || hasTaken(*packet, bot->id())) continue;
        take(*bot, *alliance, *packet);
        if (packet->record.state == State::open)
            sender.after(kBotGrabSeconds, [guid](Player& self) { botsTake(self, guid); });
        return;
    }
}

/// The alliance's channel tells its members of a new packet: a notice that names no more than the kind of link.
void announce(Player& sender, ServerAlliance& alliance) {
    const cs_chat_msg notice{.msg_type = cs_chat_msg_type::text,
                             .param = static_cast<uint32_t>(cs_groupchat_channel::union_),
                             .link_obj = {static_cast<uint8_t>(cs_chat_link_type::union_redpacket)}};
    pushToMembers<Push::groupchat_msg>(sender.world(), alliance,
                                       {.msg = notice, .sender = sender.state.player_info, .timestamp = sender.now()});
}

ServedPacket& launch(Player& sender, ServerAlliance& alliance, const g_alliance_red_packet& row) {
    const auto guid = static_cast<uint32_t>(sender.newGuid());
    packetsOf(alliance).push_back({.record = {.guid = guid,
                                              .packet_id = row.id,
                                              .player_id = sender.state.player_info,
                                              .timer = sender.timer(packetLife()),
                                              .state = State::open},
                                   .left = row.need_res_num});
    pushToMembers<Push::alliance_red_packet_add>(sender.world(), alliance, packetsOf(alliance).back().record);
    addAllianceLog(sender.world(), alliance, E_g_alliance_log_type::red_packet,
                   {sender.state.player_info.name, std::to_string(row.id)});
    announce(sender, alliance);
    // The packet is the alliance's: it times out also when its sender has left.
    sender.world().after(packetLife(), [&sender, allianceGuid = alliance.info.guid, guid] {
        ServerAlliance* own = findAlliance(sender.world(), allianceGuid);
        ServedPacket* packet = own ? findPacket(*own, guid) : nullptr;
        if (packet && packet->record.state == State::open) endPacket(sender, *own, *packet, State::timeout);
    });
    return packetsOf(alliance).back();
}

void send(Player& player, const cs_uint8& kind) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    const g_alliance_red_packet* row = g_alliance_red_packet_k.find(kind.value);
    require(row != nullptr);
    spend(player, {Goods::resource(E_g_res_type(row->need_res_type), row->need_res_num)});
    grantRewardSet(player, row->rewards_id);
    const uint32_t guid = launch(player, alliance, *row).record.guid;
    raiseActivity(player, E_g_alliance_active::send_packet);
    player.after(kBotGrabSeconds, [guid](Player& self) { botsTake(self, guid); });
}

void grab(Player& player, const cs_uint32& guid) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    ServedPacket* packet = findPacket(alliance, guid.value);
    require(packet && packet->record.state == State::open && !hasTaken(*packet, player.id()),
            cs_error::alliance_red_packet_invalid);
    cs_daily_appointed& counters = countersToday(player);
    require(counters.alliance_red_packet_num <
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_mb_get_red_packet_daily_num)));
    take(player, alliance, *packet);
    ++counters.alliance_red_packet_num;
    pushCounters(player);
    raiseActivity(player, E_g_alliance_active::grab_packet);
    raiseSalary(player, E_g_alliance_salary_type::red_packet);
}

/// In an alliance with a player online, a bot sends a packet now and then, each bot in turn.
void botsSend(World& world) {
    if (g_alliance_red_packet_k.begin() == g_alliance_red_packet_k.end()) return;
    for (const auto& alliance : alliancesOf(world).list) {
        const bool someoneWatches = std::ranges::any_of(alliance->members, [&](const AllianceMembership& member) {
            const Player* player = world.findPlayerById(member.playerId);
            return player && !player->isBot() && player->online();
        });
        const auto open = std::ranges::count_if(packetsOf(*alliance), [&](const ServedPacket& packet) {
            const Player* sender = world.findPlayerById(packet.record.player_id.id);
            return packet.record.state == State::open && sender && sender->isBot();
        });
        const std::vector<Player*> bots = botsOf(world, *alliance);
        if (!someoneWatches || bots.empty() || static_cast<size_t>(open) >= kBotPackets) continue;
        launch(*bots[packetsOf(*alliance).size() % bots.size()], *alliance, *g_alliance_red_packet_k.begin());
    }
}

const Feature redPackets("alliance red packets", [](Feature& feature) {
    feature.atStart([](World& world) { atIntervals(world, kBotSendSeconds, botsSend); });
    feature.serve<Request::alliance_red_packet_send>(send, E_g_function::alliance);
    feature.serve<Request::alliance_red_packet_get>(grab, E_g_function::alliance);
});

}  // namespace
}  // namespace legions::localserver
