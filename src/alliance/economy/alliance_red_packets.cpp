/*
 * Holds the alliance's red packets and checks and sends the player's requests to send one or take
 * a share. The list starts from the alliance snapshot and then changes through the add, update and
 * delete pushes; the request methods leave it untouched. Each packet rebuilds its shares from the
 * server's record, and those shares tell whether and how much the player has taken. Daily counts
 * and debt come from the player's and the alliance's state.
 */
#include "alliance/economy/alliance_red_packets.h"

#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_words.h"
#include "alliance/state/alliance_push.h"
#include "base/containers/sort.h"
#include "base/log.h"
#include "player/state/operation.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

// No code here reads these constants by name; each of the push constants ties a push type to the
// member function that handles it.
const AlliancePart<AllianceRedPackets> packetsPart;
const AlliancePush<Push::alliance_red_packet_add> handle_alliance_red_packet_add(&AllianceRedPackets::redPacketAdd);
const AlliancePush<Push::alliance_red_packet_update> handle_alliance_red_packet_update(
    &AllianceRedPackets::redPacketUpdate);
const AlliancePush<Push::alliance_red_packet_delete> handle_alliance_red_packet_delete(
    &AllianceRedPackets::redPacketDelete);

}  // namespace

AllianceRedPacket::AllianceRedPacket(PlayerState& player, const cs_alliance_red_packet& record)
    : ps_(player), guid_(record.guid), playerId_(record.player_id), timer_(record.timer), packetId_(record.packet_id) {
    // Fills the state and the shares, which the initialiser list does not set. The event it raises
    // reaches no one, as nobody can have subscribed yet.
    Update(record);
}

const g_alliance_red_packet* AllianceRedPacket::sta() const {
    const g_alliance_red_packet* row = g_alliance_red_packet_k.find(packetId_);
    if (!row) logError("No red packet of kind {}", packetId_);
    return row;
}

uint32_t AllianceRedPacket::getNum() const {
    // The map's key is the share's order, not the player, so the player's share has to be searched
    // for among the values.
    for (const auto& [times, info] : infoList_) {
        if (info.palyerId().id() == ps_.playerId()) return info.getNum();
    }
    return 0;
}

bool AllianceRedPacket::hasTaken() const {
    // Looks for an entry instead of testing getNum(), so a share with the number 0 would still
    // count as taken.
    return std::ranges::any_of(infoList_,
                               [this](const auto& entry) { return entry.second.palyerId().id() == ps_.playerId(); });
}

bool AllianceRedPacket::CanGet() const {
    const g_alliance_red_packet* row = sta();
    // The null test stands before max_count is read. With a max_count of 5, the fifth share
    // recorded closes the packet to everyone else.
    if (state_ != cs_alliance_red_packet_state::open || !row || infoList_.size() >= row->max_count) return false;
    const auto most =
        static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_mb_get_red_packet_daily_num));
    // The daily limit spans all packets: with a limit of 3, a player whose count is 3 is stopped
    // here, even if this packet still has shares.
    if (ps_.feature<AllianceMemberData>().daily().get_red_packet_num() >= most) return false;
    return !hasTaken() && !allianceInDebt(ps_);
}

void AllianceRedPacket::GetRedPacket(Answer answered) const {
    Verdict check;
    // CanGet() gives no reason, so debt is tested again here and takes precedence; every other
    // cause is told with the same words.
    if (!CanGet())
        check = allianceInDebt(ps_) ? economyCheck(false, true) : Refusal(redPacketWords, std::string("getmax"));
    requestIf<cs_request_type::alliance_red_packet_get>(check, {guid_}, std::move(answered));
}

/// The packet keeps its kind and its time; its sender is as the server tells him now.
void AllianceRedPacket::Update(const cs_alliance_red_packet& record) {
    playerId_ = PlayerInfo(record.player_id);
    state_ = record.state;
    // Cleared first because emplace does not overwrite an existing key: an old share would
    // otherwise outlive the new record. Within one record, the first share with a given times is
    // kept.
    infoList_.clear();
    for (const cs_alliance_red_packet_info& info : record.info_list) infoList_.emplace(info.times, info);
    eventUpdate.raise(*this);
}

AllianceRedPackets::AllianceRedPackets(AllianceState& alliance, const cs_alliance& snapshot) : alliance_(alliance) {
    for (const cs_alliance_red_packet& record : snapshot.packets)
        packets_.push_back(std::make_shared<AllianceRedPacket>(alliance.player(), record));
}

const std::vector<AllianceRedPackets::Packet>& AllianceRedPackets::redPackets() {
    // Start times 30, 10, 20 come out as 10, 20, 30. The caller gets a reference to the member, so
    // later pushes change what it sees.
    stableSort(packets_, [](const Packet& a, const Packet& b) { return a->timer().startTS() < b->timer().startTS(); });
    return packets_;
}

AllianceRedPackets::Packet AllianceRedPackets::findRedPacket(uint32_t guid) const {
    const auto found = std::ranges::find_if(packets_, [guid](const Packet& packet) { return packet->guid() == guid; });
    return found == packets_.end() ? nullptr : *found;
}

// The row is looked up first because the price is read from it. A player short of both currency
// and alliance funds is told of the currency.
client_error AllianceRedPackets::CanSendRedPacket(uint8_t packetId) const {
    const g_alliance_red_packet* row = g_alliance_red_packet_k.find(packetId);
    if (!row) return client_error::clientError;
    if (!alliance_.player().isEnoughResource(E_g_res_type(row->need_res_type), row->need_res_num))
        return client_error::notEnoughResource;
    if (alliance_.notEnoughFunds()) return client_error::notEnoughFunds;
    return client_error::none;
}

void AllianceRedPackets::SendRedPacket(uint8_t packetId, Answer answered) const {
    const client_error check = CanSendRedPacket(packetId);
    const Verdict verdict = check == client_error::notEnoughResource
                                ? Verdict(Refusal(redPacketSendWords, std::string("resourcenotenough")))
                                : clientVerdict(check);
    requestIf<cs_request_type::alliance_red_packet_send>(verdict, {packetId}, std::move(answered));
}

void AllianceRedPackets::redPacketAdd(const cs_alliance_red_packet& record) {
    auto packet = std::make_shared<AllianceRedPacket>(alliance_.player(), record);
    packets_.push_back(packet);
    eventRedPacketAdd.raise(packet);
}

void AllianceRedPackets::redPacketUpdate(const cs_alliance_red_packet& record) {
    if (const Packet packet = findRedPacket(record.guid)) packet->Update(record);
}

void AllianceRedPackets::redPacketDelete(uint32_t guid) {
    const Packet packet = findRedPacket(guid);
    if (!packet) return;
    // The local pointer keeps the packet alive through the event, while listeners that search the
    // list no longer find it.
    std::erase(packets_, packet);
    eventRedPacketDelete.raise(packet);
}

}  // namespace legions
