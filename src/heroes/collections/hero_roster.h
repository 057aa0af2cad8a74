#pragma once

#include "base/containers/collection_lak.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/hero_state.h"
#include "player/state/player_state.h"

namespace legions {

/// The words of the refusals of recycling heroes and of passing on their training.
inline constexpr RefusalWords recycleHeroWords{"ui_failTips_heroRecycle_"};
inline constexpr RefusalWords inheritWords{"ui_failTips_heroInherit_"};
/// The inheritance page's own texts of a refusal, named whole.
inline constexpr RefusalWords inheritTexts{""};

/// The player's heroes, in order of arrival.
class HeroRoster {
public:
    static constexpr StatePlace place = after<HeroGear>();
    LEGIONS_MEMBER_ENUM(E_CanDisintegrate, int, OK, NotZero, NotHaveHero, CanNotDisintegrate, MaxHeroCnt, InBattleArray,
                        IsLock, NotNormal, NotEnoughResource, NotHaveCanRetainHero, wasRich);
    LEGIONS_MEMBER_ENUM(E_CanHeroInherit, int, OK, NotEnoughItem, RarityError, FunctionLock);

    HeroRoster(PlayerState& player, const cs_player_state& snapshot);

    const CollectionLAK<uint64_t, HeroPtr>& heroStates() const { return heroes_; }
    /// For a guid that the player does not have, the first gives null and the second throws.
    HeroPtr find(uint64_t guid) const { return heroes_.GetValueOrDefault(guid); }
    HeroPtr at(uint64_t guid) const;

    int capacity_hero() const;
    /// Negative when the bag is overfull.
    int remainCanGetHeroCnt() const { return capacity_hero() - heroes_.Count(); }
    bool IsFullHero() const { return remainCanGetHeroCnt() < 1; }

    /// How far a player of this level can train heroes.
    static int heroMaxLevel(int playerLevel);
    static uint8_t getSkillMaxLevel(uint32_t skillId);

    /// A record with id 0 removes the hero.
    void updateHero(const cs_hero& record);
    Event<HeroPtr> eventNewHero;
    Event<HeroPtr> eventDeleteHero;
    Event<> eventSevenDayHeroUpdate;

    /// After a change to something that counts for all heroes.
    void UpdateAllHeroPropertyPower();

    // Buffs for all heroes of a faction or profession: global_buffs.cpp.

    /// The id of every hero that the player has ever had.
    const TemplateIds& HeroGatherRecords() const { return gathered_; }
    void UpdateHeroGather(uint16_t heroId);
    /// Those of the guide, of the heroes gathered, of the manual and of titles. One that is listed twice counts twice.
    std::vector<uint32_t> PlayerGlobalBuffIdL() const;
    std::vector<uint32_t> GuideGlobalBuffIdL() const;
    std::vector<uint32_t> HeroGatherGlobalBuffIdL() const;
    std::vector<uint32_t> HeroManualGlobalBuffIdL() const;
    /// What they add up to for one kind of hero.
    PropertyMap globalBuffProperties(const g_hero& hero) const;

    // Recycling, and passing one hero's training on to another.

    E_CanDisintegrate canDisintegrate(const Guids& guids, bool isRetainPiece) const;
    void disintegrate(const Guids& guids, VerdictWith<cs_rewards> answered, bool isRetainPiece,
                      cs_hero_disintegrate_type resType) const;
    E_CanHeroInherit CanHeroInherit(uint64_t source, uint64_t target) const;
    /// That check as a verdict, for two heroes that may be gone.
    Verdict mayInherit(uint64_t source, uint64_t target) const;
    void HeroInherit(uint64_t source, uint64_t target, Answer answered) const;

private:
    HeroPtr add(const cs_hero& record, bool isInit);
    PropertyMap sumGlobalBuffs(const g_hero& hero) const;

    PlayerState& ps_;
    CollectionLAK<uint64_t, HeroPtr> heroes_;
    TemplateIds gathered_;
    /// By hero id; it exists only while all heroes are being summed.
    mutable std::optional<std::map<uint16_t, PropertyMap>> summedBuffs_;
};

}  // namespace legions
