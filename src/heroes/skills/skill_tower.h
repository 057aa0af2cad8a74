#pragma once

#include <optional>

#include "base/containers/ordered_map.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_fwd.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/hero_growth.h"
#include "protocol/messages/values.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The words of the tower's refusals.
inline constexpr RefusalWords skillTowerWords{"ui_skill_tower_error_msg_"};

/// `ServerError` ends a request that the server refused; the others come from the checks.
LEGIONS_ENUM(SkillError, int, OK, LessThanCurrentLevel, skillAlreadyLock, SlotIsLock, NotHaveHero, NotEnoughRes,
             IsProtect, CanNotLevelup, NotOpen, NotNormal, NotHaveSlot, StoneOverflow, CanNotSelectMonsterCard,
             CanNotSelectSkill, SameTemplateId, ServerError);

/// A passive skill in the tower: it is learned from a hero, raised with more of them, and taught to others.
/// A `position` is that of a hero's slot as windows count it.
class TowerHeroSkill {
public:
    using Import = cs_skill_tower_import_type;
    using Export = cs_skill_tower_export_type;
    using Levelup = cs_skill_tower_leveup_type;

    TowerHeroSkill(PlayerState& player, const cs_skill_tower& record);
    void update(const cs_skill_tower& record) { record_ = record; }

    uint32_t SkillId() const { return record_.skill_id; }
    /// 0 until it is learned.
    uint8_t Level() const { return record_.level; }
    uint32_t GuaranteeValue() const { return record_.guarantee_value; }
    uint8_t Rarity() const;
    const g_hero_skill& hero_skill() const { return skill_; }
    bool IsMonsterCard() const;

    static E_g_res_type getDustTypeByRarity(uint8_t rarity);
    E_g_function getFunctionByRarity() const;

    /// None when the tables have no price; the checks then answer `NotEnoughRes`.
    std::optional<cs_resource> getImportConsume(Import type) const;
    std::optional<cs_resource> getExportConsume(Export type) const;
    std::optional<cs_resource> getLevelUpConsume(Levelup type) const;
    SkillError check_import_consume(Import type) const { return canPay(getImportConsume(type)); }
    SkillError check_export_consume(Export type) const { return canPay(getExportConsume(type)); }
    SkillError check_level_up_consume(Levelup type) const { return canPay(getLevelUpConsume(type)); }
    static uint16_t useStoneMaxNumber(uint32_t skillId, uint8_t level);

    SkillError canPassivelySkillImport(const HeroState* hero, uint8_t position, Import type) const;
    SkillError canPassivelySkillExport(const HeroState* hero, uint8_t position, uint8_t useStoneNum, Export type) const;
    SkillError canPassivelySkillLevelup(uint64_t useHeroGuid, Levelup type) const;

    /// The answer tells whether the server's roll succeeded.
    void RequestImport(Import type, uint64_t heroGuid, uint8_t position, uint8_t stoneNumber,
                       VerdictWith<cs_bool> answered) const;
    void RequestExport(Export type, uint64_t heroGuid, uint8_t position, uint8_t stoneNumber,
                       VerdictWith<cs_bool> answered) const;
    void RequestLevelUp(Levelup type, uint64_t useHeroGuid, uint8_t position, VerdictWith<cs_bool> answered) const;

private:
    SkillError canPay(const std::optional<cs_resource>& price) const;
    HeroPtr heroOf(uint64_t guid) const;

    PlayerState& ps_;
    cs_skill_tower record_;
    const g_hero_skill& skill_;
};

class SkillTower {
public:
    static constexpr StatePlace place = after<HeroRoster>();
    SkillTower(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<uint32_t, std::shared_ptr<TowerHeroSkill>>& SkillDic() const { return skills_; }
    bool SkillIsTaught(uint32_t skillId) const { return skills_.contains(skillId) && GetSkillLevel(skillId) > 0; }
    uint8_t GetSkillLevel(uint32_t skillId) const { return skills_.at(skillId)->Level(); }
    uint16_t GetSkillUnlockNum() const;
    int GetSkillAllNum() const { return static_cast<int>(skills_.size()); }

    /// The chances at a level; null when there are none.
    static const g_skill_tower_export* get_skill_export(uint32_t skillId, uint8_t level);
    static const g_skill_tower_levelup* get_skill_level_up(uint32_t skillId, uint8_t level);

    void SkillUpdate(const cs_skill_tower& record);
    Event<uint32_t> SkillUpdateEvent;

    /// Between the tower's windows: act as if this skill's cell were tapped; a skill has been learned or raised.
    Event<uint32_t> ItemClick;
    Event<> unlockItem;

private:
    PlayerState& ps_;
    OrderedMap<uint32_t, std::shared_ptr<TowerHeroSkill>> skills_;
};

}  // namespace legions
