#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/events/event.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "protocol/messages/decisive_war.h"

namespace legions {

/// One of the player's battles in the decisive war, to be watched again.
class JueZhanReport {
public:
    explicit JueZhanReport(const cs_jueZhan_report& record);

    const PlayerInfo& rivalPlayerId() const { return rivalPlayerId_; }
    uint8_t rivalCampId() const { return record_.rival_camp_id; }
    cs_juezhan_rival_type rival_type() const { return static_cast<cs_juezhan_rival_type>(record_.rival_type); }
    uint32_t rival_id() const { return record_.rival_id; }
    cs_jueZhan_battle_type result_type() const;
    uint64_t replay_id() const { return record_.replay_id; }
    uint32_t ts() const { return record_.ts; }
    bool isWin() const { return record_.is_win; }
    uint8_t day() const { return record_.day; }
    /// The name of the rival's camp; empty for a camp without a row.
    std::string GetRivalCampName() const;

private:
    cs_jueZhan_report record_;
    PlayerInfo rivalPlayerId_;
};

using JueZhanReportPtr = std::shared_ptr<const JueZhanReport>;

/// The player's battle reports of the war, as they came.
class JueZhanReportList {
public:
    static constexpr StatePlace place = readsNoState;

    JueZhanReportList(PlayerState& player, const cs_player_state& snapshot);
    static JueZhanReportList& current() { return PlayerState::current().feature<JueZhanReportList>(); }

    void AddReport(const cs_jueZhan_report& record);
    /// Today's reports only: those of an earlier day of the war are dropped for good by this read.
    const std::vector<JueZhanReportPtr>& reports();

    Event<JueZhanReportPtr> eventReportAdd;

private:
    PlayerState* ps_;
    std::vector<JueZhanReportPtr> reports_;
};

}  // namespace legions
