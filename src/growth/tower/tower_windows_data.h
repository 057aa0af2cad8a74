#pragma once

// The open records of the skill tower's windows, and what they share.

#include <functional>

#include "base/events/hook.h"
#include "heroes/heroes_fwd.h"
#include "tables/rows_fwd.h"
#include "ui/windows/open_data.h"

namespace legions {
class Node;
}

namespace legions::tower_windows {

/// What "UI_Skill_Tower_Import_Export" does: the tower learns a skill from a hero, passes it on, or raises it.
enum class IEType { Import, Export, LevelUp };

/// Opens "UI_Skill_Tower_Import_Export".
struct TransferData : OpenData {
    IEType _iEType = IEType::Import;
    uint32_t towerSkillID = 0;
    /// The page shown first.
    uint32_t _defultToggleIndex = 0;
    /// Runs after a successful import; may be empty.
    std::function<void()> _cancelItemGray;
};

/// Opens "UI_Skill_Tower_Resolve", which never offers `selectHS`.
struct ResolveOption : OpenData {
    HeroPtr selectHS;
};

/// The hero id of the monster card of a class of monster skills (2 to 5); 0 for another class.
uint16_t monsterCardId(uint8_t skillClassify);

/// The tower's skill shown as a hero in an outcome: a beast's skill as its beast's card, another as the first skill
/// card that carries it. Null when the tables have no such card.
HeroPtr towerAsHero(uint32_t skillId);

/// Opens the tower's popup of a skill, "UI_HeroPassivelySkill_SkillTower_Desc": with the buttons that raise it and pass
/// it on, or with the formula that unlocks it.
LEGIONS_HOOK(openTowerSkillDesc, void(const g_hero_skill& skill, bool showButtons, bool showFormula));

/// Opens "UI_HeroPassivelySkillStone" for the stones of an attempt at passing a skill on: how many of `item`, at most
/// `most`; `chosen` gets the count and the chance that they add, in percent.
LEGIONS_HOOK(openStones,
             void(uint8_t count, uint16_t most, uint16_t item, std::function<void(uint32_t, float)> chosen));

/// Plays the outcome of an attempt over the window, with the guarantee's form for a failure paid in dust: the card
/// that receives the skill stands first, the one that gives it beside it. Either card may be null. With `close` the
/// window closes when the outcome ends.
LEGIONS_HOOK(playOutcome,
             void(Node& window, bool pass, bool close, bool guaranteeForm, HeroPtr receiver, HeroPtr giver));

}  // namespace legions::tower_windows
