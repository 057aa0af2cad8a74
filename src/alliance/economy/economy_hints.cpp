#include "alliance/economy/economy_hints.h"

#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/alliance_red_packets.h"

namespace legions {
namespace {

const AllianceHint::Tab<WealHint> wealTab(E_g_function::alliance_weal);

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

}  // namespace legions
