/*
 * Builds the trees of dots for the alliance's benefits and activities tabs. A tab's constructor
 * makes its groups, and the groups make leaf nodes from the player's or the alliance's entries
 * present at that moment. Leaves answer `Check` from live state, and groups light through their
 * children, some with a `Check` of their own as well. Only the red packet group changes its
 * children later, by following the packets' add and delete events. Windows reach a tab's node
 * through its static `current()`.
 */
#include "alliance/economy/economy_hints.h"

#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/alliance_red_packets.h"
#include "alliance/economy/alliance_tasks.h"
#include "alliance/economy/alliance_wishes.h"
#include "tables/table_util.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

// `WealHint::current()` looks the tab up by this same function value, so the two must stay equal;
// the same holds for the activities tab below.
const AllianceHint::Tab<WealHint> wealTab(E_g_function::alliance_weal);
const AllianceHint::Tab<ActivityHint> activityTab(E_g_function::alliance_activity);

// Looked up anew at each call, so a `Check` reads the player who is current then, while children
// keep the entry they were made with.
AllianceMemberData& memberData() {
    return PlayerState::current().feature<AllianceMemberData>();
}

/// The dot of one tab of the current alliance, or null without one.
template <class Tab>
std::shared_ptr<Tab> currentTab(E_g_function function) {
    const auto alliance = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem<AllianceHint>() : nullptr;
    // The key is tested first because `at` throws on a missing one; a node of another type comes
    // out of the cast below as null.
    if (!alliance || !alliance->tabHints().contains(function)) return nullptr;
    return std::dynamic_pointer_cast<Tab>(alliance->tabHints().at(function));
}

}  // namespace

WealHint::WealHint(std::shared_ptr<AllianceState> alliance) : AllianceBaseHint(alliance) {
    SetFunction(E_g_function::alliance_weal, true);
    salaryHint = addChild<WealSalaryHint>(alliance);
    activeHint = addChild<WealActiveHint>(alliance);
    redPacketsHint = addChild<WealRedpacketsHint>(alliance);
    // The map shares its nodes with the named members, so both ways lead to the same dot.
    items_ = {{E_g_function::alliance_salary, salaryHint},
              {E_g_function::alliance_active, activeHint},
              {E_g_function::alliance_red_packet, redPacketsHint}};
}

std::shared_ptr<WealHint> WealHint::current() {
    return currentTab<WealHint>(E_g_function::alliance_weal);
}

WealSalaryHint::WealSalaryHint(std::shared_ptr<AllianceState> alliance)
    : WealItemHint(std::move(alliance), E_g_function::alliance_salary) {
    for (const auto& [type, salary] : memberData().salaries()) salaries_[type] = addChild<WealSalaryItemHint>(salary);
}

std::optional<bool> WealActiveItemHint::Check() {
    // A sign-in is decided by `canSign()` alone and never reaches the reward test below; the cast
    // is there because the entry keeps its type as a plain number.
    if (state->type() == static_cast<uint8_t>(E_g_alliance_active::sign))
        return state->canSign() == AllianceMemberActive::E_CanSign::OK;
    return state->CanGetReward() == cs_error::ok;
}

WealActiveHint::WealActiveHint(std::shared_ptr<AllianceState> alliance)
    : WealItemHint(std::move(alliance), E_g_function::alliance_active) {
    const AllianceMemberData& data = memberData();
    for (const auto& [type, active] : data.actives()) items_[type] = addChild<WealActiveItemHint>(active);
    for (const auto& [id, box] : data.activeBoxes()) boxes_[id] = addChild<WealActiveBoxHint>(box);
}

WealRedpacketsHint::WealRedpacketsHint(std::shared_ptr<AllianceState> alliance)
    : WealItemHint(std::move(alliance), E_g_function::alliance_red_packet) {
    // The parameter was moved into the base above, so the body goes through `allianceState`.
    AllianceRedPackets& packets = allianceState->part<AllianceRedPackets>();
    // Packets already there pass through the event's own handler, so early and late ones are
    // entered the same way.
    for (const AllianceRedPackets::Packet& packet : packets.redPackets2()) EventRedPacketAdd(packet);
    // The node's subscriptions end with it, when a new alliance's tree replaces it.
    packets.eventRedPacketAdd.subscribe(this, &WealRedpacketsHint::EventRedPacketAdd);
    packets.eventRedPacketDelete.subscribe(this, &WealRedpacketsHint::EventRedPacketDelete);
}

/// A packet that comes a second time takes the place of its first node.
void WealRedpacketsHint::EventRedPacketAdd(const AllianceRedPackets::Packet& packet) {
    // Overwriting the map entry alone would leave the old node attached as a child. For a new guid
    // this call does nothing.
    EventRedPacketDelete(packet);
    packets_[packet->guid()] = addChild<WealRedpacketHint>(packet);
}

// Matches by guid, not by pointer, so another object for the same packet still finds its node. An
// unknown guid is normal, as each first add comes through here.
void WealRedpacketsHint::EventRedPacketDelete(const AllianceRedPackets::Packet& packet) {
    const auto found = packets_.find(packet->guid());
    if (found == packets_.end()) return;
    // Detached before the erase, which ends the iterator that leads to the node.
    RemoveChildSystems({found->second});
    packets_.erase(found);
}

// A local static is made on first use, so an `Item` in another file can register during start-up
// whichever file is initialised first.
std::map<E_g_function, ActivityHint::Make>& ActivityHint::kinds() {
    static std::map<E_g_function, Make> made;
    return made;
}

ActivityHint::ActivityHint(std::shared_ptr<AllianceState> alliance) : AllianceBaseHint(alliance) {
    SetFunction(E_g_function::alliance_activity, true);
    donateHint = addChild<ActivityDonateHint>(alliance);
    taskHint = addChild<ActivityTaskHint>(alliance);
    wishingHint = addChild<ActivityWishingHint>(alliance);
    items_ = {{E_g_function::alliance_donate, donateHint},
              {E_g_function::alliance_task, taskHint},
              {E_g_function::alliance_wishing, wishingHint}};
    // Only kinds registered by now join this tree. Each needs a function of its own: one of the
    // three above would replace that map entry while the built-in node stayed a child.
    for (const auto& [function, make] : kinds()) {
        items_[function] = make(alliance);
        AddChildSystems({items_[function]});
    }
}

std::shared_ptr<ActivityHint> ActivityHint::current() {
    return currentTab<ActivityHint>(E_g_function::alliance_activity);
}

ActivityDonateHint::ActivityDonateHint(std::shared_ptr<AllianceState> alliance)
    : AllianceBaseHint(std::move(alliance)),
      donateTimesMaxDaily(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_times_max_daily)) {}

std::optional<bool> ActivityDonateHint::Check() {
    // With a limit of 5, the dot is lit at 4 donations and out at 5.
    return memberData().daily().donate_times() < donateTimesMaxDaily;
}

ActivityTaskHint::ActivityTaskHint(std::shared_ptr<AllianceState> alliance) : AllianceBaseHint(std::move(alliance)) {
    for (const auto& [round, box] : memberData().taskBoxes()) boxes_[round] = addChild<ActivityTaskBoxHint>(box);
}

std::optional<bool> ActivityTaskHint::Check() {
    return memberData().daily().task_times() < AllianceTasks::dailyTimes();
}

std::optional<bool> ActivityWishingHint::Check() {
    return allianceState->part<AllianceWishes>().CanWishing(0);
}

}  // namespace legions
