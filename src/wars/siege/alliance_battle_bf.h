#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "protocol/messages/alliance_siege.h"
#include "wars/siege/alliance_battle_member.h"

namespace legions {

class AllianceBattleCity;

/// A city's battle field as the server last pushed it: both sides, the circle, its phase and its results.
class AllianceBattleBF final {
public:
    using Members = std::vector<std::shared_ptr<AllianceBattleMember>>;

    explicit AllianceBattleBF(AllianceBattleCity& city);

    /// Every push rebuilds the field, with new member objects.
    void UpdateInfo(const cs_alliance_battle_bf_info& record);
    /// Updates a member of the player's own side in place; one not found there is passed over.
    void MemberUpdate(const cs_alliance_battle_team_mb& record);
    /// No attacker has hit points left.
    bool IsDefWin() const;

    uint8_t Circle() const { return circle_; }
    const Members& OffMembers() const { return offMembers_; }
    const Members& DefMembers() const { return defMembers_; }
    /// Absent before the first push.
    const std::optional<std::vector<cs_battle_result>>& Results() const { return results_; }
    cs_alliance_battle_bf_status Status() const { return status_; }
    /// Absent before the first push.
    const std::optional<ServerTimer>& Timer() const { return timer_; }
    AllianceBattleCity& City() const { return city_; }

    Event<> EventUpdateInfo;

private:
    Members build(const std::vector<cs_alliance_battle_team_mb>& records);

    AllianceBattleCity& city_;
    Members offMembers_;
    Members defMembers_;
    cs_alliance_battle_bf_status status_ = cs_alliance_battle_bf_status::buff;
    std::optional<ServerTimer> timer_;
    uint8_t circle_ = 0;
    std::optional<std::vector<cs_battle_result>> results_;
};

}  // namespace legions
