/*
 * Holds both sides of a city's fight as member objects that point back here: a full push replaces
 * sides, phase and results before raising its event, so listeners read one consistent picture,
 * while a single-member push changes an existing object.
 */
#include "wars/siege/alliance_battle_bf.h"

#include <algorithm>

#include "wars/siege/alliance_battle_city.h"

namespace legions {

AllianceBattleBF::AllianceBattleBF(AllianceBattleCity& city) : city_(city) {}

AllianceBattleBF::Members AllianceBattleBF::build(const std::vector<cs_alliance_battle_team_mb>& records) {
    Members members;
    for (const cs_alliance_battle_team_mb& record : records)
        members.push_back(std::make_shared<AllianceBattleMember>(record, this));
    return members;
}

void AllianceBattleBF::UpdateInfo(const cs_alliance_battle_bf_info& record) {
    offMembers_ = build(record.off_members);
    defMembers_ = build(record.def_members);
    status_ = record.status;
    timer_ = ServerTimer(record.timer);
    circle_ = record.circle;
    results_ = record.results;
    EventUpdateInfo.raise();
}

void AllianceBattleBF::MemberUpdate(const cs_alliance_battle_team_mb& record) {
    const Members& side = city_.IsDef() ? defMembers_ : offMembers_;
    const auto found =
        std::ranges::find_if(side, [&](const auto& member) { return member->PlayerId().id == record.player_id.id; });
    if (found != side.end()) (*found)->Update(record);
}

bool AllianceBattleBF::IsDefWin() const {
    // The hit points are recounted for each member tested, so damage from the playback counts at
    // once; an empty attacker list also yields true.
    return std::ranges::none_of(offMembers_, [](const auto& member) { return member->HPRemain() > 0; });
}

}  // namespace legions
