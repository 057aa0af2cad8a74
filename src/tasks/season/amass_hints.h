#pragma once

#include <map>
#include <memory>

#include "tasks/season/amass_state.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// A week of the current season has its reward or an aim to claim.
class AmassAimWeekHint final : public HintSystem {
public:
    explicit AmassAimWeekHint(std::shared_ptr<AmassWeek> week) : weekState_(std::move(week)) {}

protected:
    std::optional<bool> Check() override;

private:
    std::shared_ptr<AmassWeek> weekState_;
};

/// The season's page of the lasting activities: a child a week, made anew when the season changes.
class AmassSeasonHint final : public HintSystem {
public:
    AmassSeasonHint();

    /// Null for a week that the current season does not have.
    std::shared_ptr<AmassAimWeekHint> GetHintsDic(uint8_t week);

protected:
    std::optional<bool> Check() override;

private:
    void ReInit();

    std::optional<std::map<uint8_t, std::shared_ptr<AmassAimWeekHint>>> HintsDic_;
    uint16_t seasonId_ = 0;
};

}  // namespace legions
