#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "alliance/state/alliance_home.h"
#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/state/player_state.h"
#include "protocol/messages/alliance_siege.h"
#include "protocol/messages/values.h"
#include "wars/siege/alliance_battle_city.h"

namespace legions {

/// The player's copy of the siege war, from login to logout: a city for each row of the siege cities, the timers of
/// the bid and prepare phases they share, and the cheers he gave in the current circle. The server decides it all.
/// Reached by `player.feature<AllianceBattleState>()`.
class AllianceBattleState final : public Owner {
public:
    static constexpr StatePlace place = after<AllianceHome>();
    using Cities = OrderedMap<uint8_t, std::unique_ptr<AllianceBattleCity>>;

    AllianceBattleState(PlayerState& player, const cs_player_state& snapshot);

    /// In the table's order; the set never changes.
    const Cities& AllianceBattleCities() const { return allianceBattleCities_; }
    /// Null, logged, for an id that names no city.
    AllianceBattleCity* city(uint8_t id) const;

    /// Absent before the first answer to `GetInfo`.
    const std::optional<ServerTimer>& BidTimer() const { return bidTimer_; }
    const std::optional<ServerTimer>& PrepareTimer() const { return prepareTimer_; }
    const cs_alliance_battle_buff& Buff() const { return buff_; }
    /// The cheers given in that circle; none in any other.
    uint32_t BuffTimes(uint8_t circle) const { return buff_.circle == circle ? buff_.cnt : 0; }
    uint32_t BuffTimesMax() const;
    /// The week days the war is fought, Monday 1 to Sunday 7.
    std::vector<uint8_t> OpenWeek() const;
    uint8_t getWeek() const { return ps_.curDayOfWeek(); }
    bool IsOpen() const;
    /// How many cities the alliance may hold and bid for together, by the alliance's level.
    uint32_t CanBidNum() const;
    uint8_t BidCitiesNum() const;
    int OccupyCityNum() const;
    /// The city the player joined, 0 for none.
    uint8_t CityId() const;

    /// The whole war; applied before it answers.
    void GetInfo(Answer answered);
    void ApplyInfo(const cs_alliance_battle_info& record);

    /// The push `alliance_battle_init`, at login and on a new war: it replaces the joined lists.
    void Init(const cs_alliance_battle_init& record);
    void MemberAdd(const cs_alliance_battle_team_mb& record);
    /// `value1` the city, `value2` the player.
    void MemberDelete(const cs_uint32_double& record);
    void MemberUpdate(const cs_alliance_battle_team_mb& record);
    void UpdateBF(const cs_alliance_battle_bf_info& record);
    void UpdateCity(const cs_alliance_battle_city& record);
    void UpdateBuff(const cs_alliance_battle_buff& record);

    Event<> OnCheerStateUpdate;

private:
    PlayerState& ps_;
    Cities allianceBattleCities_;
    std::optional<ServerTimer> bidTimer_;
    std::optional<ServerTimer> prepareTimer_;
    cs_alliance_battle_buff buff_;
};

}  // namespace legions
