#pragma once

#include <concepts>
#include <map>
#include <optional>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "core/util/sort_util.h"
#include "heroes/model/hero_family.h"
#include "heroes/model/line_up_kind.h"
#include "heroes/skills/hero_skill.h"
#include "heroes/skills/sky_eye_task.h"
#include "player/items/social_share_data.h"
#include "tables/rows/hero.h"
#include "tables/rules/hero_property_sum.h"
#include "tables/rules/property_map.h"

namespace legions {

LEGIONS_ENUM(HeroSortType, int, rarity, level, breach, explode, power, force, intelligence, morality, lead, luck);

/// One hero: the player's own, another player's, a template or the computer's. Hold it by a `HeroPtr`.
///
/// It holds the record, which only a push replaces, what lists and cards read of it, and the properties. The checks and
/// requests of its growth are in families, reached by `growth`; they are for the player's own heroes, and throw for
/// others. Each section below names the file that has its bodies. See docs/heroes.md.
class HeroState final : public IComItemInfo,
                        public ISocialShareData,
                        public ISortable<HeroState>,
                        public std::enable_shared_from_this<HeroState> {
public:
    /// How a hero of a battle record looks. An empty text or a 0 leaves that to the template.
    struct NpcLook {
        uint16_t heroId = 0;
        std::string heroName;
        std::string heroIcon;
        std::string soldierModel;
        uint8_t profession = 0;
        std::string emBattleTalk;
        uint8_t chooes_soldier = 0;
    };

    /// All that is told of an opponent's hero while both sides pick.
    struct BareValues {
        uint16_t heroId = 0;
        uint8_t level = 1;
        uint8_t stage = 0;
        std::array<cs_hero_passively_skill, 4> passivelySkills{};
        uint8_t chooes_soldier = 0;
    };

    struct ConformEquipSuits {
        const g_hero_equip_suits* suits;
        uint8_t cnt;
    };

    struct Genius {
        const g_hero_genius_template* GeniusStat;
        const g_hero_genius* HeroGenius;
        const HeroState* h;

        bool IsHave() const;
    };

    struct RelationNeedState {
        uint16_t Param;
        bool Active;
    };

    struct BuffStat {
        uint8_t Type;
        float Value;
    };

    struct RelationState {
        E_g_hero_relation_type Type{};
        std::string RelationName;
        std::vector<RelationNeedState> NeedState;
        std::vector<BuffStat> Buffs;
        bool Actve = false;
    };

    using EquipSlots = std::map<E_g_hero_equip_type, EquipPtr>;
    using TreasureSlots = std::map<E_g_hero_magic_weapon_slot, TreasurePtr>;
    using JadeHoles = std::map<E_g_hero_magic_item_hole_type, HeroMagicItemHoleState>;

    // Making and updating: hero_state.cpp.

    /// From a server's record; `ps` is null for a hero that is not the player's. With `isInit` it has no properties
    /// and no power until `UpdateHeroPropertyPower`.
    HeroState(PlayerState* ps, cs_hero record, bool isInit = false);
    /// For the battle editor: properties, but no power.
    HeroState(cs_hero record, const OrderedMap<E_g_hero_equip_type, cs_hero_equip>& equips,
              const OrderedMap<E_g_hero_magic_weapon_slot, cs_hero_magic_weapon>& treasures,
              const cs_profession* profession);
    /// Another player's hero with what it wears, and the line-up that it came in.
    explicit HeroState(const cs_hero_full_info& info, const std::vector<cs_hero_full_info>* battleArray = nullptr);
    /// A fresh recruit.
    explicit HeroState(const g_hero& row);
    /// One that a story stage lends to the player.
    explicit HeroState(const g_npc_hero& row);
    /// These two have no properties.
    explicit HeroState(NpcLook look);
    explicit HeroState(const BareValues& values);
    HeroState(const HeroState&) = delete;
    ~HeroState() override;

    /// The hero as it is now, which later pushes leave alone. Only `withPlayer` does it count what it wears.
    HeroPtr Copy(bool withPlayer) const;

    /// One family of its growth operations, made on demand: `hero.growth<HeroTraining>().addExp(guids, done)`. Each
    /// family has a header of its own; docs/heroes.md lists them.
    template <std::derived_from<HeroFamily> Family>
    Family growth() const {
        return Family(*this);
    }

    void update(cs_hero record);
    void update_soldier(const cs_soldiers_update& change);
    void updateSkyEye(const cs_sky_eye_task_data& data);
    /// Frees what it wears, except what has passed to another hero meanwhile.
    void ClearEquipWeapon();

    Event<HeroState&> eventUpdate;
    Event<> eventUpdatePropertyPower;
    Event<> SkyEyeUpdateEvent;
    Event<uint8_t, HeroState&> OnSoldierSelectChange;

    PlayerState* ps() const { return ps_; }
    bool haveOwned() const { return ps_ != nullptr; }
    PlayerState& owner() const;
    /// This hero, kept alive if it is shared.
    std::shared_ptr<const HeroState> held() const { return {weak_from_this().lock(), this}; }

    const cs_hero& record() const { return record_; }
    uint16_t hero_id() const { return record_.id; }
    uint64_t hero_guid() const { return record_.guid; }
    uint8_t level() const { return record_.level; }
    uint32_t exp() const { return record_.exp; }
    uint8_t stage() const { return record_.stage; }
    uint32_t stageExp() const { return record_.stage_exp; }
    bool isLock() const { return record_.is_lock == 1; }
    bool isProtect() const { return ps_ && record_.is_protect == 1; }
    /// Untouched since it was recruited.
    bool is_initial() const;

    const g_hero& heroStat() const { return *heroStat_; }
    const g_hero_rarity& rarityStat() const;
    const g_hero_aptitude& aptitudeStat() const;
    const g_profession& professionStat() const;
    const g_battle_unit_model& modelStat() const;
    std::string name() const;
    uint8_t rarity() const { return heroStat_->init_rarity; }
    uint16_t unique_id() const { return heroStat_->unique_id; }
    E_g_hero_type type() const { return E_g_hero_type{heroStat_->type}; }
    E_g_hero_atk_type atkType() const { return E_g_hero_atk_type{heroStat_->atk_type}; }
    bool isNormal() const { return type() == E_g_hero_type::normal; }
    bool IsMonsterCard() const { return type() == E_g_hero_type::monster; }
    /// A card that exists to teach its skill.
    bool isSkillCard() const { return type() == E_g_hero_type::skill || IsMonsterCard(); }

    bool isMineNpcHero() const { return isMineNpcHero_; }
    /// What it costs in a line-up.
    uint8_t cost() const { return isMineNpcHero_ ? 0 : heroStat_->hero_cost; }
    std::string npcHeroName() const;
    const std::string& npcHeroIcon() const { return look_.heroIcon.empty() ? heroStat_->icon : look_.heroIcon; }
    std::string npcSoldierModel() const;
    uint8_t npcProfession() const { return look_.profession != 0 ? look_.profession : heroStat_->prof; }
    const std::string& emBattleTalk() const { return look_.emBattleTalk; }

    uint32_t AuctionFreezeTS() const { return record_.auction_freeze_ts; }
    static uint32_t AuctionFreezeDur();
    bool freeze_timeout() const;

    CommonInfo GetCommonInfo(CommonInfoType type) const override;
    ShareData GetShareData() const override { return cs_ulong{hero_guid()}; }
    int Compare(const HeroState& other, CommonInfoType type) const override;
    static SortUtil::SortTypes GetSortParamTypes(HeroSortType sortType);

    /// The server's own figure, shown in the duel of the richest.
    uint32_t RichManPKPower = 0;

    // Properties and power: hero_properties.cpp.

    void UpdateHeroPropertyPower();
    void calcHeroProperty();
    uint32_t power() const { return power_; }
    const PropertyMap& heroPropertyDict() const { return heroPropertyDict_; }
    /// The sum of all sources, with the relations of this line-up.
    PropertyMap getHeroPropertyDict(const TemplateIds& battleArrayIds) const;

    /// The power with the relations of that line-up, which is what a formation of those heroes counts for him.
    uint32_t powerWith(const TemplateIds& lineUp) const;
    void updateEmbattlePower(const TemplateIds& heroIdL);
    uint32_t EmbattlePower() const { return embattlePower_; }
    /// What the line-up's relations add, as a fraction.
    float EmbattlePowerRelationPercent() const { return embattlePowerRelationPercent_; }

    /// Throws for a hero without properties.
    float property(E_g_battle_prop type) const { return heroPropertyDict_.at(type); }
    float heroHPMax() const { return property(E_g_battle_prop::hp_max); }
    float heroAtk() const { return property(E_g_battle_prop::atk); }
    float heroDfn() const { return property(E_g_battle_prop::dfn); }
    float heroSDfn() const { return property(E_g_battle_prop::s_dfn); }
    float heroHPPercent() const { return property(E_g_battle_prop::hp_max_percent); }
    float heroAtkPercent() const { return property(E_g_battle_prop::atk_percent); }
    float heroDfnPercent() const { return property(E_g_battle_prop::dfn_percent); }
    float heroSDfnPercent() const { return property(E_g_battle_prop::s_dfn_percent); }
    float heroAtkSpeed() const { return property(E_g_battle_prop::atk_speed); }
    float motion() const { return property(E_g_battle_prop::motion); }
    float atkDist() const { return property(E_g_battle_prop::atk_dist); }
    float tread() const { return property(E_g_battle_prop::tread); }
    float punct() const { return property(E_g_battle_prop::punct); }
    float bleed() const { return property(E_g_battle_prop::bleed); }
    float fire() const { return property(E_g_battle_prop::fire); }
    float electric() const { return property(E_g_battle_prop::electric); }
    float poison() const { return property(E_g_battle_prop::poison); }
    float critical() const { return property(E_g_battle_prop::critical); }
    float criticalResist() const { return property(E_g_battle_prop::critical_resist); }
    float evade() const { return property(E_g_battle_prop::evade); }
    float evadeResist() const { return property(E_g_battle_prop::evade_resist); }
    float heroDamage() const { return property(E_g_battle_prop::damage); }
    float heroDamageReduce() const { return property(E_g_battle_prop::damage_reduce); }
    float heroRecover() const { return property(E_g_battle_prop::recover); }
    float heroCurePromote() const { return property(E_g_battle_prop::cure_promote); }
    float profDamage() const { return property(E_g_battle_prop::prof_damage); }
    float profDamageReduce() const { return property(E_g_battle_prop::prof_damage_reduce); }
    float heroForce() const { return property(E_g_battle_prop::force); }
    float heroIntelligence() const { return property(E_g_battle_prop::intelligence); }
    float heroMorality() const { return property(E_g_battle_prop::morality); }
    float heroLead() const { return property(E_g_battle_prop::lead); }
    float heroLuck() const { return property(E_g_battle_prop::luck); }

    /// The equipment's share of a property.
    float itemProperty(E_g_battle_prop type) const { return heroPropertyHeroEquip().valueOr0(type); }
    /// The template's share.
    float baseProperty(E_g_battle_prop type) const { return heroPropertyBase().at(type); }

    const PropertyMap& heroPropertyBase() const;
    PropertyMap HeroEducatePropertyDict() const;
    PropertyMap heroPropertyLevelUp() const;
    PropertyMap heroPropertyStage(uint8_t targetHeroStage) const;
    PropertyMap heroPropertyDestiny() const;
    PropertyMap heroPropertyMagicItem() const;
    PropertyMap heroPropertyGenius() const;
    PropertyMap heroPropertyPromotion() const;
    PropertyMap heroPropertyGlobalBuff() const;
    PropertyMap heroPropertyHeroEquip() const;
    PropertyMap heroPropertyHeroEquipSuits() const;
    PropertyMap heroPropertyHeroMagicWeapon() const;

    // Relations and mastery: hero_relations.cpp.

    PropertyMap getPropertyDictOfRelationType(E_g_hero_relation_type type, const TemplateIds& needConformL) const;
    /// The keys of the relations with other heroes that this line-up fulfils.
    std::vector<std::string> getRelationNameL(const TemplateIds& heroIdL) const;
    uint8_t getHeroRelationCount(const TemplateIds& heroIdL) const;
    /// For display: none is in force while the hero is outside its line-up.
    std::vector<RelationState> GenerateRelationInfo() const;

    /// 0 unless every slot of that kind is filled.
    uint8_t GetMasteryLevel(E_g_hero_mastery_type type) const;
    PropertyMap getHeroMasteryPropertyOfType(E_g_hero_mastery_type type) const;
    /// For display, with empty slots as level 0; null when no row is reached.
    const g_hero_mastery* GetCurMasteryStat(E_g_hero_mastery_type type) const;

    // Line-ups and expeditions: hero_state.cpp.

    /// Whether it stands in the player's line-up of this kind, as the line-ups last marked their heroes. Only the
    /// player's own heroes stand in any.
    bool inLineUp(LineUpKind kind) const;
    bool InBattleArray() const { return inLineUp(LineUpKind::offensive); }
    bool InArenaBattleArray() const { return inLineUp(LineUpKind::defensive); }
    bool InPVPBattleArray() const { return inLineUp(LineUpKind::realTimePool); }
    bool InHegemonyBattleArray() const { return inLineUp(LineUpKind::hegemony); }
    bool InCompetitionBattleArray() const { return inLineUp(LineUpKind::competition); }
    bool InRealTimeFightArray() const { return InPVPBattleArray(); }
    /// In a line-up of any kind.
    bool in_ba_allKind() const;
    /// In a line-up that keeps it from being used up.
    bool keptByLineUp() const;

    const cs_expedition_player_hero* expeditionInfo() const;
    /// Raw fixed-point values; full health and no fury outside an expedition.
    int64_t remainHp() const;
    int64_t remainFury() const;

    // Destiny and geniuses, as its properties count them: hero_state.cpp.

    const auto& destinyList() const { return record_.destiny_list; }
    const std::vector<Genius>& HeroGenius() const;

    // What it wears, which `HeroWearing` changes: hero_state.cpp.

    /// Every slot has an entry; an empty one is null.
    const EquipSlots& equipStates() const { return equipStates_; }
    const TreasureSlots& weaponStates() const { return weaponStates_; }
    /// Views that keep this hero alive.
    JadeHoles magicItem() const;
    /// Suits count only for the player's own heroes.
    const std::vector<ConformEquipSuits>& conformSuitsL() const { return conformSuitsL_; }

    // Skills, which `HeroPassiveSkills` changes: hero_state.cpp. Positions run from 1 to 12; see HeroSkill.

    HeroSkill skillState() const { return HeroSkill(*this); }
    static uint8_t analysis_slot(uint8_t position) { return HeroSkill::slotAt(position); }
    uint32_t activelySkillId() const { return heroStat_->actively_skill; }
    static uint8_t activelySkillLevel() { return 1; }
    uint32_t passivelySkillId() const { return heroStat_->passively_skill; }
    static const g_hero_skill& heroSkillStat(uint32_t skillId);
    /// Null when the skill has no such level.
    static const g_hero_skill_level* heroSkillLevelStat(uint32_t skillId, int skillLevel);
    static bool isMonsterSkill(uint32_t skillId) { return SkillItem::isMonsterSkill(skillId); }

    uint8_t passivelyCurrentPage() const { return record_.use_page; }
    std::vector<cs_hero_passively_skill> PassiveSkills() const { return skillState().getPassiveSkills(); }
    const auto& passivelySkillsGuaranteeReplace() const { return record_.passively_skills_guarantee_replace; }
    const auto& passivelySkillsGuaranteeLevelup() const { return record_.passively_skills_guarantee_levelup; }
    const cs_hero_passively_skill& getHeroPassivelySkill(uint8_t position) const;
    bool isUnlockPassivelySlot(uint8_t position) const { return skillState().isUnlocked(analysis_slot(position)); }

    /// Null for a hero that was not made from a server's record.
    std::shared_ptr<SkyEyeTask> getSkyEyeTask();
    bool IsUnlockSkyEye() const { return skyEye_ && skyEye_->IsUnlock(); }

    // Soldiers, which `HeroSoldiers` trains: hero_state.cpp.

    const auto& soldiers_list() const { return record_.soldiers_list; }
    /// 0 while none has been chosen; `Current_soldiers` then gives the template's first.
    uint8_t chooes_soldier() const { return record_.chooes_soldier; }
    uint8_t Current_soldiers() const { return chooes_soldier() != 0 ? chooes_soldier() : heroStat_->soldiers_type1; }
    /// The hero level from which soldiers can be trained.
    static int NeedLevel();

private:
    enum class Origin { Server, Table };

    HeroState(PlayerState* ps, cs_hero record, Origin origin);

    void setState(cs_hero record);
    void linkGear();
    void claimGear();
    void updateEquipSuits();
    void announceUpdate();
    /// Null for a hero that came without a line-up.
    std::optional<TemplateIds> lineUpIds() const;
    uint32_t calcHeroPower_(const PropertyMap& properties) const;
    /// Null for a hero without a profession of its own.
    const ProfessionState* professionState() const;
    /// None for a hero that is not the player's own.
    std::optional<OwnerBonuses> ownerBonuses() const;
    /// They hold on to this hero's records, `lineUp` and `owner`.
    HeroPropertyInputs propertyInputs(const TemplateIds& lineUp, const std::optional<OwnerBonuses>& owner) const;

    PlayerState* ps_;
    cs_hero record_;
    const g_hero* heroStat_ = nullptr;
    std::optional<SkyEyeTask> skyEye_;
    EquipSlots equipStates_;
    TreasureSlots weaponStates_;
    std::vector<ConformEquipSuits> conformSuitsL_;
    std::vector<const g_hero_relation*> relations_;

    NpcLook look_;
    bool isMineNpcHero_ = false;
    std::unique_ptr<ProfessionState> edProfession_;
    std::optional<TemplateIds> battleArrayIds_;

    PropertyMap heroPropertyDict_;
    uint32_t power_ = 0;
    uint32_t embattlePower_ = 0;
    float embattlePowerRelationPercent_ = 0;
    mutable PropertyMap heroPropertyBase_;
    mutable std::vector<Genius> heroGenius_;
};

}  // namespace legions
