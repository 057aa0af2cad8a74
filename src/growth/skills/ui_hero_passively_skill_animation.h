#pragma once

#include <functional>
#include <optional>

#include "engine/object/component.h"
#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class Animator;
class UI_HeroSmallCard;

/// The overlay that a passive skill's window plays over itself after an attempt, with the two heroes' cards: a
/// success, a failure that gathered guarantee points, or a plain failure. The window makes it once from its template
/// and keeps it hidden between plays.
class UI_HeroPassivelySkillAnimation final : public Component {
public:
    struct Play {
        HeroPtr main, other;
        /// The failed attempt was paid in diamonds, so it gathered guarantee points.
        bool fail = false;
        bool pass = false;
        /// At the end of a success: closes the window on top.
        bool close = false;
        /// Opened at the end when set.
        std::optional<UI_StrongFeedback::HeroSkillLvUp> exchangeDataUp;
        std::function<void()> playEndCb;
    };

    /// Shows the overlay and plays one of its forms.
    void OnOpen(Play play);
    bool isPlaying() const;

    void describe(Fields& f) override;

private:
    Routine waitForTheEnd();
    void ended();

    Ref<Node> success_, skillExp_, attend_;
    Ref<UI_HeroSmallCard> main_, ectCard_;
    /// From the card that gives to the one that receives; only between two cards.
    Ref<Node> arrow_;
    Ref<Animator> animator_;
    Play play_;
    RoutineHandle running_;
};

}  // namespace legions
