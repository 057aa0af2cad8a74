#pragma once

#include <map>
#include <optional>
#include <set>

#include "base/events/hook.h"
#include "base/text/enum_names.h"
#include "heroes/heroes_fwd.h"
#include "heroes/model/line_up_kind.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_array.h"

namespace legions {

/// The player's saved line-ups, and the one rule for what may fight.
class BattleArrays {
public:
    static constexpr StatePlace place = after<MineInfo>();
    LEGIONS_MEMBER_ENUM(E_CanSaveBA, int, InvalidBattleArray, OK);
    LEGIONS_MEMBER_ENUM(E_CanQueryPlayerBA, int, OK, NotMine);

    BattleArrays(PlayerState& player, const cs_player_state& snapshot);
    ~BattleArrays();
    static BattleArrays& current() { return PlayerState::current().feature<BattleArrays>(); }

    /// One that was never saved has no places.
    const cs_ba& GetBA(cs_ba_type type) const;
    const cs_ba& BAOffensive() const { return GetBA(cs_ba_type::offensive); }
    const cs_ba& BADefensive() const { return GetBA(cs_ba_type::defensive); }
    const cs_ba& BACompetition() const { return GetBA(cs_ba_type::competition); }
    /// All 15 places, with null for an empty one.
    std::vector<HeroPtr> lineUp(cs_ba_type type) const;
    TemplateIds BAHeroIds(cs_ba_type type) const;

    /// The most heroes, and the most cost, that the player's level allows.
    int heroCnt() const;
    int GetCurrentMaxCost() const;
    int GetBaCost(const Guids& guids) const;
    int GetCurrentBaCost(cs_ba_type type) const;
    bool ValidBA(const cs_ba& ba) const;
    /// At least one hero, all of them the player's own and fit to fight, and no character twice.
    bool explore_check_ba(const Guids& heroL) const;

    /// The attacking heroes, strongest first as of the latest change of the line-up.
    const std::vector<HeroPtr>& OnLegionHeros();
    /// -1 for a hero who is not among them.
    int HeroIdIndex(uint64_t guid);
    bool HaveThisIndex(uint64_t guid, int offset);
    void ChangeCurHero(uint64_t guid, int offset);

    E_CanSaveBA CanSaveBA(const cs_ba& ba) const;
    /// The saved line-up changes only by the push that follows. A refusal is told in the words of the feature that
    /// saves it.
    void SaveBA(const cs_ba& ba, Answer done, RefusalWords words = commonWords) const;
    E_CanQueryPlayerBA CanQueryPlayerBA(uint32_t playerId) const;
    void QueryPlayerBA(uint32_t playerId, VerdictWith<cs_hero_full_info_l> done) const;

    /// Whether the hero stands in the line-up of this kind, as of the latest `RefreshInBattleArray`: the one answer
    /// to every question of whether a hero stands in a line-up.
    bool isInLineUp(LineUpKind kind, uint64_t heroGuid) const;
    /// The heroes put up for real-time duels.
    const Guids& Rts_pvp_hero_pool() const { return rts_pvp_hero_pool_; }

    void updateBattleArray(const cs_ba& ba);
    void update_rts_hero_pool(const Guids& pool);
    /// Marks the player's heroes with the line-ups that they stand in. Whoever changes a line-up that is kept
    /// elsewhere, as the hegemony's teams are, calls it.
    void RefreshInBattleArray();
    void RefreshOnLegionHeros();

    Event<const cs_ba&> eventUpdateBattleArray;
    Event<HeroPtr> OnChangeHero;

private:
    std::vector<HeroPtr> ownedOf(const Guids& guids) const;
    bool standsIn(LineUpKind kind, uint64_t heroGuid) const;

    PlayerState& ps_;
    /// By type.
    std::vector<cs_ba> bas_;
    Guids rts_pvp_hero_pool_;
    /// The guids of the heroes in each kind of line-up, as last marked.
    std::map<LineUpKind, std::set<uint64_t>> marked_;
    std::optional<std::vector<HeroPtr>> onLegionHeros_;
};

namespace FormationHooks {
LEGIONS_HOOK(InHegemonyBA, bool(const PlayerState&, uint64_t heroGuid));
}

}  // namespace legions
