#include "alliance/economy/economy_hints.h"

#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/alliance_red_packets.h"
#include "alliance/economy/alliance_tasks.h"
#include "alliance/economy/alliance_wishes.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

const AllianceHint::Tab<WealHint> wealTab(E_g_function::alliance_weal);
const AllianceHint::Tab<ActivityHint> activityTab(E_g_function::alliance_activity);

AllianceMemberData& memberData() {
    return PlayerState::current().feature<AllianceMemberData>();
}

}  // namespace

WealHint::WealHint(std::shared_ptr<AllianceState> alliance) : AllianceBaseHint(alliance) {
    SetFunction(E_g_function::alliance_weal, true);
    addItem<WealSalaryHint>(E_g_function::alliance_salary);
    addItem<WealActiveHint>(E_g_function::alliance_active);
    addItem<WealRedPacketHint>(E_g_function::alliance_red_packet);
}

std::optional<bool> WealSalaryHint::Check() {
    return std::ranges::any_of(memberData().salaries(), [](const auto& entry) { return entry.second->CanGetRwd(); });
}

std::optional<bool> WealActiveHint::Check() {
    const AllianceMemberData& data = memberData();
    const bool rowWaits = std::ranges::any_of(data.actives(), [](const auto& entry) {
        const AllianceMemberActive& active = *entry.second;
        if (active.type() == static_cast<uint8_t>(E_g_alliance_active::sign))
            return active.canSign() == AllianceMemberActive::E_CanSign::OK;
        return active.CanGetReward() == cs_error::ok;
    });
    return rowWaits ||
           std::ranges::any_of(data.activeBoxes(), [](const auto& entry) { return entry.second->CanGetBox(); });
}

std::optional<bool> WealRedPacketHint::Check() {
    const auto& packets = allianceState->part<AllianceRedPackets>().redPackets2();
    return std::ranges::any_of(packets, [](const auto& packet) { return packet->CanGet(); });
}

ActivityHint::ActivityHint(std::shared_ptr<AllianceState> alliance) : AllianceBaseHint(alliance) {
    SetFunction(E_g_function::alliance_activity, true);
    donateHint = addChild<ActivityDonateHint>(alliance);
    taskHint = addChild<ActivityTaskHint>(alliance);
    wishingHint = addChild<ActivityWishingHint>(alliance);
}

std::shared_ptr<ActivityHint> ActivityHint::current() {
    const auto alliance = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem<AllianceHint>() : nullptr;
    if (!alliance || !alliance->tabHints().contains(E_g_function::alliance_activity)) return nullptr;
    return std::dynamic_pointer_cast<ActivityHint>(alliance->tabHints().at(E_g_function::alliance_activity));
}

std::optional<bool> ActivityDonateHint::Check() {
    return std::ranges::any_of(g_alliance_donate_k, [](const g_alliance_donate& row) {
        return memberData().CanDonate(row.id) == AllianceMemberData::DonateError::OK;
    });
}

ActivityTaskHint::ActivityTaskHint(std::shared_ptr<AllianceState> alliance) : AllianceBaseHint(std::move(alliance)) {
    for (const auto& [round, box] : memberData().taskBoxes()) boxes_[round] = addChild<ActivityTaskBoxHint>(box);
}

std::optional<bool> ActivityTaskHint::Check() {
    return memberData().daily().task_times() < AllianceTasks::dailyTimes();
}

std::optional<bool> ActivityWishingHint::Check() {
    const AllianceWishes& wishes = allianceState->part<AllianceWishes>();
    return wishes.CanWishing(0) || std::ranges::any_of(wishes.wishingList(), [&](const auto& wish) {
               return wishes.CanDonateWishing(wish->guid());
           });
}

}  // namespace legions
