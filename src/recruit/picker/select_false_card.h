#pragma once

// The open record of the skill card picker, a variant of "UI_HeroSelect".

#include <optional>

#include "heroes/picker/hero_se_rs_data.h"
#include "protocol/messages/hero.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Picks one card for its passive skills: owned skill cards first, then monster cards. When no owned card passes the
/// filter and a skill is named, every template that carries that skill is shown as a card to go and get.
struct SelectFalseCard : OpenData {
    /// The picker always chooses one card, whatever it is given.
    SeMode Mode;
    /// Called after the window has closed, with the chosen hero: use `SeResultSingle<HeroPtr>(...)`.
    SeResultCallback<HeroPtr> SelectedCallback;
    /// Keeps an owned hero in the list; all are listed without one.
    SeRsItemCheck<HeroPtr> Filter;
    /// The skill whose templates are offered when no owned card fits.
    std::optional<cs_hero_passively_skill> Skill;

    explicit SelectFalseCard(SeMode mode = SeMode::SingleSelect) : Mode(mode) {}
};

}  // namespace legions
