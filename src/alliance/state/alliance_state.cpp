/*
 * Holds the alliance's lists and keeps them in step with the server. The static push handlers find
 * the player's alliance and call one method here, which changes the stored data first and raises
 * its event last, so listeners read the new state. make constructs the state and then fills it;
 * chief_ and mine_ point to the same objects as members_, so one update shows through all of them.
 */
#include "alliance/state/alliance_state.h"

#include <algorithm>
#include <stdexcept>

#include "alliance/state/alliance_log.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_push.h"
#include "alliance/state/alliance_request.h"
#include "base/log.h"
#include "player/state/player_state.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const AlliancePush<Push::alliance_info_update> handle_alliance_info_update(&AllianceState::updateInfo);
const AlliancePush<Push::alliance_mb_join> handle_alliance_mb_join(&AllianceState::memberJoin);
const AlliancePush<Push::alliance_mb_leave> handle_alliance_mb_leave(&AllianceState::memberLeave);
const AlliancePush<Push::alliance_mb_update> handle_alliance_mb_update(&AllianceState::memberUpdate);
const AlliancePush<Push::alliance_req_new> handle_alliance_req_new(&AllianceState::requestNew);
const AlliancePush<Push::alliance_req_delete> handle_alliance_req_delete(&AllianceState::requestDelete);
const AlliancePush<Push::alliance_log_add> handle_alliance_log_add(&AllianceState::logAdd);
const AlliancePush<Push::alliance_change_name> handle_alliance_change_name(&AllianceState::updateName);
const AlliancePush<Push::alliance_register_global_battle_update> handle_alliance_register_global_battle_update(
    &AllianceState::UpdateRegisterGlobalBattleState);

}  // namespace

// Members are initialised in the order the class declares them, so bossOpenTime must stay declared
// before updateOpenTimer, and info_ before refTimer_, since each timer reads the copy.
AllianceState::AllianceState(PlayerState& player, const cs_alliance& snapshot)
    : bossOpenTime(snapshot.boss_open_time),
      updateOpenTimer(bossOpenTime.update_timer),
      ps_(player),
      info_(snapshot.info),
      refTimer_(info_.timer) {}

AllianceState::~AllianceState() = default;

// Filling waits until a shared_ptr owns the state: from then on shared_from_this works, which it
// would not inside the constructor.
std::shared_ptr<AllianceState> AllianceState::make(PlayerState& player, const cs_alliance& snapshot) {
    auto state = std::make_shared<AllianceState>(player, snapshot);
    state->build(snapshot);
    return state;
}

// A local static is built on first use, so AlliancePart objects in other source files can register
// during static initialisation, whose order between files is not fixed.
std::vector<AllianceState::PartKind>& AllianceState::partKinds() {
    static std::vector<PartKind> kinds;
    return kinds;
}

void AllianceState::build(const cs_alliance& snapshot) {
    for (const cs_alliance_mb& record : snapshot.members) {
        Member member = makeMember(record);
        members_.push_back(member);
        if (member->id() == ps_.playerId()) mine_ = member;
        if (member->rank() == static_cast<uint8_t>(E_g_alliance_rank::president)) chief_ = member;
    }
    if (!mine_) logError("The alliance {} came without the player among its members", info_.guid);
    for (const cs_alliance_req& record : snapshot.requests)
        requests_.push_back(std::make_shared<AllianceRequest>(ps_, *this, record));
    for (const cs_alliance_log& record : snapshot.logs) logs_.push_back(std::make_shared<AllianceLog>(record));
    // Parts come last so that their constructors find members, requests and logs filled. They are
    // built in order of registration, so a part cannot count on reaching another through part<T>()
    // while it is being constructed.
    for (const PartKind& kind : partKinds()) parts_.emplace_back(kind.type, kind.make(*this, snapshot));
}

void* AllianceState::findPart(const std::type_info& type) const {
    for (const auto& [kind, part] : parts_) {
        // Compares the type_info objects, not their addresses, which need not be unique per type.
        // Just the exact registered class matches, not a base of it, which keeps the cast in
        // part<T>() valid.
        if (*kind == type) return part.get();
    }
    throw std::out_of_range(std::string("No alliance part ") + type.name());
}

AllianceState::Member AllianceState::makeMember(const cs_alliance_mb& record) {
    return std::make_shared<AllianceMember>(ps_, *this, record);
}

std::string AllianceState::noticeTime() const {
    return ps_.tsToDateTime(info_.desc_ts).format("yyyy/MM/dd HH:mm:ss");
}

int32_t AllianceState::vicePresidentNumber() const {
    constexpr auto vice = static_cast<uint8_t>(E_g_alliance_rank::vice_president);
    return static_cast<int32_t>(std::ranges::count_if(members_, [](const Member& m) { return m->rank() == vice; }));
}

AllianceState::Member AllianceState::findMember(uint32_t playerId) const {
    const auto found = std::ranges::find_if(members_, [playerId](const Member& m) { return m->id() == playerId; });
    return found == members_.end() ? nullptr : *found;
}

AllianceState::Request AllianceState::findRequest(uint32_t requestId) const {
    const auto found =
        std::ranges::find_if(requests_, [requestId](const Request& r) { return r->guid() == requestId; });
    return found == requests_.end() ? nullptr : *found;
}

void AllianceState::updateInfo(const cs_alliance_info& info) {
    info_ = info;
    refTimer_ = ServerTimer(info_.timer);
    eventInfoUpdate.raise(shared_from_this());
}

void AllianceState::memberJoin(const cs_alliance_mb& record) {
    Member member = makeMember(record);
    members_.push_back(member);
    eventMemberJoin.raise(member);
}

void AllianceState::memberLeave(const cs_alliance_mb& record) {
    const Member member = findMember(record.player_id.id);
    if (!member) return logWarning("The alliance has no member {} to leave", record.player_id.id);
    // The local pointer keeps the member alive after the erase, so listeners still receive the one
    // who left.
    std::erase(members_, member);
    eventMemberLeave.raise(member);
}

void AllianceState::memberUpdate(const cs_alliance_mb& record) {
    const Member member = findMember(record.player_id.id);
    if (!member) return logWarning("The alliance has no member {} to update", record.player_id.id);
    // The member's own eventUpdate is raised in here, before chief_ moves; code that needs the new
    // chief should listen to eventChiefUpdate. In a transfer, the old president's change from 1 to
    // 2 leaves chief_ as it is, and the successor's record with post 1 moves it.
    member->update(record);
    if (member->rank() == static_cast<uint8_t>(E_g_alliance_rank::president)) chief_ = member;
    eventChiefUpdate.raise(member);
}

void AllianceState::requestNew(const cs_alliance_req& record) {
    auto request = std::make_shared<AllianceRequest>(ps_, *this, record);
    // A request told again carries its asker as he is now (renamed, risen, stronger) and keeps its place.
    const auto told = std::ranges::find_if(requests_, [&](const Request& r) { return r->guid() == record.guid; });
    if (told != requests_.end()) {
        *told = request;
    } else {
        requests_.push_back(request);
    }
    // Raised for a replaced request too. With guids 7, 8, 9 listed, a new record for 8 puts a
    // fresh object in second place; a holder of the earlier pointer keeps the old record.
    eventRequestNew.raise(request);
}

void AllianceState::requestDelete(const cs_alliance_req& record) {
    const Request request = findRequest(record.guid);
    if (!request) return logWarning("The alliance has no request {} to delete", record.guid);
    std::erase(requests_, request);
    eventRequestDelete.raise(request);
}

void AllianceState::logAdd(const cs_alliance_log& record) {
    auto log = std::make_shared<AllianceLog>(record);
    logs_.push_back(log);
    eventLogAdd.raise(log);
}

void AllianceState::updateName(const cs_string& record) {
    info_.name = record.s;
    eventInfoUpdate.raise(shared_from_this());
}

// The event carries no value, so the flag is stored first for listeners to read through
// IsRegisteredGlobalBattle.
void AllianceState::UpdateRegisterGlobalBattleState(bool registered) {
    info_.is_registered_battle = registered;
    EventUpdateRegisterGAB.raise();
}

}  // namespace legions
