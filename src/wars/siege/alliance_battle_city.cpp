#include "wars/siege/alliance_battle_city.h"

#include <algorithm>

#include "alliance/state/alliance_home.h"
#include "core/text/string_util.h"

namespace legions {

AllianceBattleCity::AllianceBattleCity(PlayerState& player, const g_alliance_battle_city& row)
    : ps_(player), stat_(row), city_{.city_id = row.id}, bf_(*this) {}

bool AllianceBattleCity::IsDef() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    return alliance && city_.def.id == alliance->guid();
}

bool AllianceBattleCity::IsJoined() const {
    return std::ranges::any_of(prepareMembers_,
                               [&](const auto& member) { return member->PlayerId().id == ps_.playerId(); });
}

uint32_t AllianceBattleCity::MinePower() const {
    uint32_t power = 0;
    for (const auto& member : prepareMembers_) power += member->Power();
    return power;
}

std::string AllianceBattleCity::AllianceName(const cs_alliance_id& side) const {
    if (side.id != 0) return side.name;
    return StringUtil::ToLocal(stat_.npc_alliance_name);
}

void AllianceBattleCity::UpdateInfo(const cs_alliance_battle_city& record) {
    offOld_ = city_.off;
    defOld_ = city_.def;
    city_ = record;
    EventUpdateInfo.raise();
}

void AllianceBattleCity::UpdateBid() {
    bidded_ = true;
    EventUpdateInfo.raise();
}

void AllianceBattleCity::MemberAdd(const cs_alliance_battle_team_mb& record) {
    auto member = std::make_shared<AllianceBattleMember>(record, &bf_);
    const auto known = std::ranges::find_if(
        prepareMembers_, [&](const auto& joined) { return joined->PlayerId().id == record.player_id.id; });
    if (known != prepareMembers_.end()) {
        *known = std::move(member);
    } else {
        prepareMembers_.push_back(std::move(member));
    }
    EventUpdateMembers.raise();
}

void AllianceBattleCity::MemberDelete(uint32_t playerId) {
    const auto found =
        std::ranges::find_if(prepareMembers_, [&](const auto& member) { return member->PlayerId().id == playerId; });
    if (found == prepareMembers_.end()) return;
    prepareMembers_.erase(found);
    EventUpdateMembers.raise();
}

void AllianceBattleCity::ClearMembers() {
    if (prepareMembers_.empty()) return;
    prepareMembers_.clear();
    EventUpdateMembers.raise();
}

}  // namespace legions
