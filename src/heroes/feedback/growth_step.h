#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "heroes/feedback/ui_strong_feedback.h"
#include "player/state/outcome.h"
#include "ui/dialogs/warning_util.h"

namespace legions {

/// One growth step of a hero, as every growth window takes it once its own checks have passed: the warnings that the
/// player confirms, the request under the waiting screen, and on success the popup of what changed and the change of
/// power, shown once the popup closes. A refusal is told; a lost answer only lowers the waiting screen.
struct GrowthStep {
    using Feedback = std::function<OpenRecord(const HeroState& before, const HeroState& after)>;
    using Changed = std::function<bool(const HeroState& before, const HeroState& after)>;

    HeroPtr hero;
    std::vector<WarningData> warnings;
    /// Sends the request; every operation calls back once.
    std::function<void(Answer)> request;
    /// The popup's record; none opens no popup.
    Feedback feedback;
    /// Whether the popup has anything to show; when empty it opens on every success.
    Changed changed;
    /// After a success, before the popup; may be empty.
    std::function<void()> succeeded;
    /// After `succeeded`, may hold the popups and the change of power back until it calls `show`, as a window does
    /// that first runs its own animation; when empty they follow at once.
    std::function<void(std::function<void()> show)> holdFeedback;
    /// After a refusal, once the waiting screen is down and the refusal told; may be empty.
    std::function<void()> failed;
    /// For a popup of what a copy of the hero does not keep, such as a treasure, which the hero's copy shares with the
    /// hero: called before the request, it gives the record of the popup from the hero after, or none for no popup.
    std::function<std::function<std::optional<OpenRecord>(const HeroState& after)>()> prepare;
    /// The mastery that the step may raise; a level reached opens a second popup above the first.
    std::optional<E_g_hero_mastery_type> mastery;

    void run() const;

private:
    void showFeedback(const HeroState& before, uint8_t masteryBefore) const;
};

namespace GrowthSteps {

/// The popup of a level gained, opened only when the level changed.
GrowthStep training(HeroPtr hero, std::function<void(Answer)> request);
/// The popup of a stage gained, opened only when the stage changed.
GrowthStep breakthrough(HeroPtr hero, std::function<void(Answer)> request);

}  // namespace GrowthSteps
}  // namespace legions
