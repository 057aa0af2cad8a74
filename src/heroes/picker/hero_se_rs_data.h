#pragma once

#include "core/util/sort_util.h"
#include "heroes/heroes_fwd.h"
#include "ui/widgets/lists/se_rs_list.h"

namespace legions {

class CardState;

/// The kinds of cell in a hero grid, in the order in which they are listed.
enum class HeroRSListCellType { LeaveLegion, ExplodeHero, Hero, Expedition, Skill, SkillFalse, Monster, Empty };

/// One entry of a hero grid: a hero with what its card is to show, or a special cell.
class HeroSeRSData : public SeRSData<HeroPtr> {
public:
    HeroRSListCellType Type = HeroRSListCellType::Empty;
    bool showExp = false;
    bool showOnLegion = false;
    bool showCost = false;
    bool showMortgate = false;
    bool isEmbattleSelect = false;
    bool isExpedition = false;
    bool showSkill = false;
    bool hideSelectShadow = false;
    bool isShowYuanFen = false;
    /// The power that its card shows, where it is not the hero's own.
    std::function<uint32_t(const HeroState&)> power;
    /// The two buttons of an `ExplodeHero` cell.
    std::function<void()> OnButtonCompound;
    std::function<void()> OnPutInCardsBook;
    /// Only for a cell of the card book.
    std::shared_ptr<CardState> state;
    bool IsInCardBook = false;

    HeroSeRSData() = default;
    explicit HeroSeRSData(HeroRSListCellType type) : Type(type) {}
    HeroSeRSData(HeroPtr hero, HeroRSListCellType type) : SeRSData(std::move(hero)), Type(type) {}

    bool Equals(const SeRSData& other) const override {
        const auto* entry = dynamic_cast<const HeroSeRSData*>(&other);
        return entry && entry->Type == Type && entry->State == State;
    }
};

}  // namespace legions
