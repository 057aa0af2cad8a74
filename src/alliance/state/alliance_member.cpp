/*
 * Works out what the player may do to one alliance member and sends the matching request. The
 * player's own rights are read through a_.mine(), so ownRank and outranks need that entry to be
 * set. The can-methods weigh the two posts, and the operations turn the result into a Verdict for
 * requestIf. No operation changes the local record; update does that.
 */
#include "alliance/state/alliance_member.h"

#include <vector>

#include "alliance/state/alliance_state.h"
#include "alliance/state/alliance_words.h"
#include "base/log.h"
#include "base/math/random.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Req = cs_request_type;

constexpr auto president = static_cast<uint8_t>(E_g_alliance_rank::president);
constexpr auto vicePresident = static_cast<uint8_t>(E_g_alliance_rank::vice_president);
constexpr auto plainMember = static_cast<uint8_t>(E_g_alliance_rank::member);

using CanSetRank = AllianceMember::E_CanSetRank;

/// Done when allowed, else refused with that code.
Verdict unless(bool allowed, CanSetRank refusal) {
    if (allowed) return {};
    return Refusal(allianceRankWords, refusal);
}

}  // namespace

AllianceMember::AllianceMember(PlayerState& player, AllianceState& alliance, const cs_alliance_mb& record)
    : ps_(player), a_(alliance), state_(record), offlineTS_(record.offline_ts), serverTimer_(state_.refresh_timer) {}

uint8_t AllianceMember::curAllianceLevel() const {
    return a_.curLevel();
}

const g_alliance_rank& AllianceMember::gRank() const {
    return g_alliance_rank_k.at(static_cast<E_g_alliance_rank>(state_.rank));
}

uint32_t AllianceMember::curDayActive() const {
    return id() == ps_.playerId() ? ps_.daily().AllianceCurDayActive() : state_.today_active;
}

// Compares objects, not posts, which works because chief() shares the very object held in the
// member list.
bool AllianceMember::isChief() const {
    return a_.chief().get() == this;
}

// The time and the timer are derived from the record, so all three are replaced before listeners
// are told. An NPC already chosen for a task is kept.
void AllianceMember::update(const cs_alliance_mb& record) {
    state_ = record;
    offlineTS_ = ServerTimeStamp(record.offline_ts);
    serverTimer_ = ServerTimer(state_.refresh_timer);
    eventUpdate.raise(shared_from_this());
}

const g_alliance_rank& AllianceMember::ownRank() const {
    return a_.mine()->gRank();
}

// Equal posts do not outrank each other: 2 < 3 holds for a vice-president over a member, while 2 <
// 2 fails between vice-presidents and for the player's own entry.
bool AllianceMember::outranks() const {
    return a_.mine()->rank() < rank();
}

bool AllianceMember::canKick() const {
    return ownRank().kick_member == 1 && !isChief() && outranks();
}

// The right and the post are checked before the count, so a player without the right gets
// playerRankNotEnough even when the posts are full. With a limit of 2 and two vice-presidents, 2 <
// 2 fails and the answer is vicePresidentMax.
client_error AllianceMember::canUpgrade() const {
    if (ownRank().set_rank != 1 || rank() != plainMember || isChief()) return client_error::playerRankNotEnough;
    const int most = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_vice_president_number);
    return a_.vicePresidentNumber() < most ? client_error::none : client_error::vicePresidentMax;
}

bool AllianceMember::canDowngrade() const {
    return ownRank().set_rank == 1 && rank() == vicePresident && !isChief() && outranks();
}

bool AllianceMember::canTransfer() const {
    return a_.mine()->rank() == president;
}

void AllianceMember::kick(Answer answered) {
    requestIf<Req::alliance_kick>(unless(canKick(), CanSetRank::cantKick), {id()}, std::move(answered),
                                  allianceMemberWords);
}

void AllianceMember::upgrade(Answer answered) {
    const client_error allowed = canUpgrade();
    // A full set of posts gets its own message; every other refusal becomes cantUp, and none gives
    // the empty Verdict that lets the request go.
    const Verdict check = allowed == client_error::vicePresidentMax
                              ? unless(false, CanSetRank::vicePresidentMax)
                              : unless(allowed == client_error::none, CanSetRank::cantUp);
    requestIf<Req::alliance_upgrade>(check, {id()}, std::move(answered), allianceMemberWords);
}

void AllianceMember::downgrade(Answer answered) {
    requestIf<Req::alliance_downgrade>(unless(canDowngrade(), CanSetRank::cantDown), {id()}, std::move(answered),
                                       allianceMemberWords);
}

void AllianceMember::Transfer(Answer answered) {
    requestIf<Req::alliance_transfer>(unless(canTransfer(), CanSetRank::cantTransfer), {id()}, std::move(answered),
                                      allianceMemberWords);
}

void AllianceMember::replaceLeader(Answer answered) {
    request<Req::alliance_replace_leader>({}, std::move(answered));
}

uint16_t AllianceMember::CheckAndCreateTaskNPC() {
    if (state_.task_type != static_cast<uint8_t>(E_g_alliance_task_type::search_person)) return 0;
    // A choice once made is returned until ClearTaskTalkNpc sets it back to 0, so repeated calls
    // name the same NPC.
    if (taskTalkNPCID_ != 0) return taskTalkNPCID_;
    // Every row may be drawn, the last one too.
    std::vector<const g_alliance_task_talk*> rows;
    for (const g_alliance_task_talk& row : g_alliance_task_talk_k) rows.push_back(&row);
    // Without a row, or with a row naming no NPC, no one can be sought: the task waits for a mended table.
    if (rows.empty()) {
        logWarning("你怕是配错表了");
        return 0;
    }
    const g_alliance_task_talk& drawn = *rows[Random::shared().range(0, static_cast<int>(rows.size()))];
    // Checked before storing: a failed draw leaves 0 behind, so the next call draws again.
    if (!g_npc_k.find(drawn.npc_id)) {
        logWarning("你怕是配错表了");
        return 0;
    }
    taskTalkNPCID_ = drawn.npc_id;
    return taskTalkNPCID_;
}

}  // namespace legions
