#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/server_timer.h"
#include "player/activities/activity_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/login.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

/// One period of the day in which energy is given away, claimed once.
class EnergyActivite {
public:
    EnergyActivite(const cs_energy_activite& record, PlayerState& player);

    uint8_t Id() const { return id_; }
    const std::string& Name() const;
    const std::string& StartTime() const;
    const std::string& EndTime() const;
    const ServerTimer& StartTimer() const { return startTimer_; }
    const ServerTimer& EndTimer() const { return endTimer_; }

    /// Today's claims are kept by the day's calendar, a bit for each period.
    bool IsAlreadyGet() const;
    bool NotStarted() const { return !startTimer_.isTimeout(); }
    bool Started() const { return startTimer_.isTimeout() && !Over(); }
    bool Over() const { return endTimer_.isTimeout(); }
    bool CanGet() const { return Started() && !IsAlreadyGet(); }

    /// The claimed bit changes only by the calendar's push.
    void GetActiviteReward(VerdictWith<cs_rewards> answered) const;

private:
    const g_energy_activite& info() const;

    PlayerState& ps_;
    ServerTimer startTimer_, endTimer_;
    uint8_t id_;
};

/// The day's periods of free energy, as the login told them.
class EnergyActiviteState {
public:
    static constexpr StatePlace place = after<Activities>();

    EnergyActiviteState(PlayerState& player, const cs_player_state& snapshot);

    std::vector<std::shared_ptr<EnergyActivite>>& Activites() { return Activites_; }
    bool AnyCanGet() const;

private:
    std::vector<std::shared_ptr<EnergyActivite>> Activites_;
};

}  // namespace legions
