#pragma once

// The open records of "UI_HeroSelect". The type of the record chooses the variant of the picker.

#include "heroes/picker/hero_se_rs_data.h"
#include "ui/windows/open_data.h"

namespace legions {

struct SelectOptions : OpenData {
    SeMode Mode;
    /// Called after the window has closed. A single choice takes `SeResultSingle<HeroPtr>(...)`, which gets null for
    /// the leave-legion cell.
    SeResultCallback<HeroPtr> SelectedCallback;
    SeRsItemCheck<HeroPtr> Filter;
    std::vector<HeroPtr> AlreadySelectedHeros;
    /// Asked with null for the leave-legion cell. It tells the player itself why it refuses.
    SeRsItemCheck<HeroPtr> CheckCanSelected;
    /// Negative when the first comes first. It is also asked about cells without a hero.
    std::function<int(const HeroSeRSData&, const HeroSeRSData&)> SortComparison;
    bool ShowExp = false;
    bool ShowOnLegion = false;
    bool ShowCost = false;
    bool ShowMortgate = false;
    bool IsEmbattleSelect = false;
    bool IsExpedition = false;
    bool ShowLeaveLegion = false;
    bool ShowSkill = false;
    /// The power that the cards show, where it is not the hero's own: a formation's, with the relations that he would
    /// have among the heroes placed there.
    std::function<uint32_t(const HeroState&)> PowerOf;
    /// -1 for no limit.
    int MaxSelectNum = -1;
    /// The template id to scroll to; -1 for none.
    int LocationHeroId = -1;
    std::function<void()> ClickTraceAction;

    explicit SelectOptions(SeMode mode = SeMode::SingleSelect) : Mode(mode) {}
    void SetSelectedHeros(std::vector<HeroPtr> heroes) { AlreadySelectedHeros = std::move(heroes); }
    /// Lets the go-and-get button lead to the ways of getting heroes, where the game has them.
    void TraceHeroes();
};

/// Orders by power or by one of the five natures, and shows those on the cards.
struct HandupSelectOptions : OpenData {
    SelectOptions BaseOptions;
};

/// Puts these heroes first and marks them.
struct HeroWishSelectOptions : OpenData {
    SelectOptions BaseOptions;
    TemplateIds heroids;

    explicit HeroWishSelectOptions(TemplateIds ids = {}) : heroids(std::move(ids)) {}
};

/// The duels' pool: several heroes to put in, or one to replace, with their skills on the cards.
struct EditoriaTeamData : OpenData {
    SelectOptions BaseOptions;

    explicit EditoriaTeamData(bool adding = false)
        : BaseOptions(adding ? SeMode::MultipleSelect : SeMode::SingleSelect) {}
};

/// The picker of a duel's ban and pick: the heroes of the pool, then the public heroes, with those banned and those
/// whose character is in play marked.
struct PVPSelectOptions : OpenData {
    TemplateIds PVPBannedHerosId;
    TemplateIds PVPSelectedHerosId;
    std::vector<HeroPtr> publicHeros;
    /// The player's heroes of the duels' pool, in the pool's order.
    std::vector<HeroPtr> poolHeros;
    SelectOptions BaseOptions;
};

}  // namespace legions
