/*
 * Builds the day's energy periods from the login snapshot and tells which of them can be claimed
 * now. Two timers decide whether a period is on, and a bit in the player's daily counters whether
 * it has been claimed, so the period itself stores no claim. GetActiviteReward checks both before
 * it asks the server, and the hint reads the same answers through AnyCanGet.
 */
#include "activities/events/energy/energy_activite_state.h"

#include <algorithm>

#include "activities/hub/hub_hints.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords energyWords{"ui_failTips_energy_"};

const PlayerFeature<EnergyActiviteState> energyActiviteState;

/// Lit while a period is on and not yet claimed; periods begin by the clock, so it is asked on every pass.
class EnergyActivityHint final : public HintSystem {
public:
    EnergyActivityHint() : HintSystem(CheckMode::Anyway) {}

private:
    std::optional<bool> Check() override { return PlayerState::current().feature<EnergyActiviteState>().AnyCanGet(); }
};

const BenefitHint::Child<EnergyActivityHint> hint(E_g_activity_type::energy);

}  // namespace

// The player is kept by reference and read whenever the claim is asked about, so a period must not
// outlive it.
EnergyActivite::EnergyActivite(const cs_energy_activite& record, PlayerState& player)
    : ps_(player), startTimer_(record.start_timer), endTimer_(record.end_timer), id_(record.id) {}

const g_energy_activite& EnergyActivite::info() const {
    return g_energy_activite_k.at(id_);
}

const std::string& EnergyActivite::Name() const {
    return info().name;
}

const std::string& EnergyActivite::StartTime() const {
    return info().start_time;
}

const std::string& EnergyActivite::EndTime() const {
    return info().end_time;
}

bool EnergyActivite::IsAlreadyGet() const {
    // Period 1 has bit 0, period 2 bit 1 and so on: a counter of 5, binary 101, means 1 and 3 are
    // claimed and 2 is not. Id 0 has no bit; testing it first also avoids a shift by -1.
    return id_ != 0 && (ps_.daily().EnergyActiviteState() >> (id_ - 1) & 1) != 0;
}

void EnergyActivite::GetActiviteReward(VerdictWith<cs_rewards> answered) const {
    Verdict check;
    if (!Started()) check = Refusal(energyWords, std::string("notStarted"));
    // The later test replaces the earlier refusal, so a period both claimed and over is refused as
    // alreadyGot.
    if (IsAlreadyGet()) check = Refusal(energyWords, std::string("alreadyGot"));
    requestIf<cs_request_type::get_energy_activite>(check, {id_}, std::move(answered), energyWords);
}

EnergyActiviteState::EnergyActiviteState(PlayerState& player, const cs_player_state& snapshot) {
    for (const cs_energy_activite& record : snapshot.energy_activites)
        Activites_.push_back(std::make_shared<EnergyActivite>(record, player));
}

bool EnergyActiviteState::AnyCanGet() const {
    return std::ranges::any_of(Activites_, [](const auto& period) { return period->CanGet(); });
}

}  // namespace legions
