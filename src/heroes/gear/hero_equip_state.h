#pragma once

#include <array>
#include <map>
#include <optional>

#include "base/events/event.h"
#include "core/util/sort_util.h"
#include "heroes/heroes_fwd.h"
#include "player/items/social_share_data.h"
#include "player/state/outcome.h"
#include "protocol/records_fwd.h"
#include "tables/rows/equipment.h"
#include "tables/rules/property_map.h"

namespace legions {

/// The words of the refusals of a piece of equipment, and of its stars.
inline constexpr RefusalWords equipWords{"ui_failTips_heroEquip_"};
inline constexpr RefusalWords starUpWords{"ui_heroEquip_AddStarMessage_error_"};

/// One piece of a hero's equipment. Without a player it is a preview, of which only readings and properties are valid.
class HeroEquipState final : public IComItemInfo,
                             public ISocialShareData,
                             public std::enable_shared_from_this<HeroEquipState> {
public:
    LEGIONS_MEMBER_ENUM(E_CanLevelUp, int, OK, NotEquiped, NotEnoughPlayerLevel, NotEnoughMoney, InvalidLevel);
    LEGIONS_MEMBER_ENUM(E_CanInlay, int, OK, InvalidItemId, NotEnoughPlayerLevel, NotEquiped, NotEnoughItem,
                        AlreadyMaxInalyLevel, CanNotInlay, StarNotEnough);
    LEGIONS_MEMBER_ENUM(E_CanAddStar, int, OK, NotEquiped, NotNext, EquipNotEnough, ResNotEnough, NotEnoughPlayerLevel);
    LEGIONS_MEMBER_ENUM(E_CanDisintegrate, int, OK, HaveEquiped);
    /// `None` allows it.
    LEGIONS_MEMBER_ENUM(HeroCanCultivate, int, None, NotEnoughRes, NotEnoughItem, AllAttrIsFull);

    struct PropInfo {
        uint8_t Type;
        float Value;
    };

    struct BuffInfo {
        uint8_t Count;
        std::vector<PropInfo> Props;
    };

    struct SuitInfo {
        std::string SuitName;
        uint8_t LeastSuitCount = 0;
        TemplateIds Equips;
        std::vector<BuffInfo> Buffs;
    };

    struct InlayGam {
        uint16_t ItemId;
        uint32_t Value;
        int Index;

        bool operator==(const InlayGam& other) const { return ItemId == other.ItemId; }
    };

    HeroEquipState(PlayerState* ps, cs_hero_equip record);
    explicit HeroEquipState(const g_hero_equip& row) : HeroEquipState(nullptr, {.id = row.id}) {}
    /// False, with a warning in the log, when the record's id has no row.
    static bool isKnown(const cs_hero_equip& record);

    /// The piece as it is now, without its wearer.
    EquipPtr Copy() const { return std::make_shared<HeroEquipState>(ps_, equip_); }
    void update(cs_hero_equip record);
    Event<> eventUpdate;

    const cs_hero_equip& equip() const { return equip_; }
    uint64_t guid() const { return equip_.guid; }
    uint16_t id() const { return equip_.id; }
    uint8_t level() const { return equip_.level; }
    uint8_t inlayLevel() const { return equip_.inlay_level; }
    uint32_t inlayValue() const { return equip_.inlay_value; }
    uint8_t starValue() const { return equip_.star_value; }
    bool HasEducated() const { return level() != 0 || inlayValue() != 0 || inlayLevel() > 1 || HasCultivate(); }

    const g_hero_equip& heroEquipStat() const { return stat_; }
    const g_hero_equip_type& typeStat() const { return g_hero_equip_type_k.at(stat_.type); }
    E_g_hero_equip_type type() const { return E_g_hero_equip_type{stat_.type}; }
    E_g_hero_atk_type atkType() const { return E_g_hero_atk_type{stat_.atk_type}; }

    /// 0 while nobody wears it. Only the hero sets it.
    uint64_t heroGuid() const { return heroGuid_; }
    void setWearer(uint64_t heroGuid) { heroGuid_ = heroGuid; }
    bool isOnHero() const { return heroGuid_ != 0; }

    CommonInfo GetCommonInfo(CommonInfoType type) const override;
    ShareData GetShareData() const override { return cs_ulong{guid()}; }

    // Levels. The condition of a level is what leaving it costs.

    /// Null when there is no such level.
    const g_hero_equip_levelup* getLevelupStat(int level) const;
    const g_hero_equip_levelup* levelupStat() const { return getLevelupStat(level()); }
    const g_hero_equip_levelup_condition& levelupConditionStat(int level) const;
    const g_hero_equip_levelup_condition& heroEquipLevelupConditionStat() const {
        return levelupConditionStat(level());
    }
    uint8_t curMaxLevel() const;
    E_CanLevelUp canLevelup(int count) const;
    void levelup(VerdictWith<cs_hero_equip_levelup_resp> answered) const;

    // Inlay.

    static std::array<InlayGam, 4> InlayItems();
    /// Null when the row is missing.
    const g_hero_equip_inlay* inlayStat() const { return g_hero_equip_inlay_k.find(id(), inlayLevel()); }
    const g_hero_equip_inlay_condition* inlayConditionStat() const;
    uint8_t curMaxInlayLevel() const;
    /// How many levels of inlay each star stage from 0 to 10 allows.
    std::map<uint8_t, int> StarAddInlay() const;
    E_CanInlay CanInlayLimit() const;
    E_CanInlay canInaly(const InlayGam& gam) const;
    E_CanInlay canGhostInaly() const;
    void inlay(const InlayGam& gam, uint32_t count, Answer answered) const;
    void ghostInlay(uint64_t inlayLevel, Answer answered) const;

    // Stars.

    /// Null when there is no such stage.
    const g_hero_equip_add_star* getStarStat(int stage) const { return g_hero_equip_add_star_k.find(id(), stage); }
    /// A blank row for a piece without stars.
    const g_hero_equip_add_star& NowStarState() const;
    const g_hero_equip_add_star* NextStarState() const { return getStarStat(starValue() + 1); }
    bool IsHaveNextStar() const { return NextStarState() != nullptr; }
    bool IsOpenAddStar() const;
    /// The player's unworn pieces of this kind.
    uint32_t EquipsNum() const;
    E_CanAddStar IsCanAddStar() const;
    /// That check as a verdict: a lack of the star's currency is told as such.
    Verdict mayAddStar() const;
    void RequestAddStar(Answer answered, const Guids& equipList) const;

    // Suits.

    bool belongsTo(const g_hero_equip_suits& suit) const;
    /// Each bonus of a suit with the number of pieces that it needs.
    static std::array<std::pair<uint8_t, PropInfo>, 6> bonusesOf(const g_hero_equip_suits& suit);
    /// None for a piece of no suit.
    const g_hero_equip_suits* GetSuitStat() const;
    std::optional<SuitInfo> SuitInfos() const;

    // Cultivation: equip_cultivation.cpp. A roll gives unsaved values, which count only once they are saved.

    using CultivateTimes = E_g_hero_equip_cultivate_times;
    using CultivateConsume = E_g_hero_equip_cultivate_consume_type;
    static constexpr std::array CultivateProps = {E_g_battle_prop::critical, E_g_battle_prop::critical_resist,
                                                  E_g_battle_prop::evade, E_g_battle_prop::evade_resist};

    static uint16_t CultivateConsumeItemId();
    uint32_t CultivateConsumeCount(CultivateConsume type) const;
    bool HasCultivate() const;
    const auto& MultiResults() const { return equip_.cultivate.multiResults; }
    static PropertyMap GetPropertyDic(float critical, float criticalResist, float evade, float evadeResist);
    PropertyMap propertyCultivateUnsave() const;
    /// The unsaved values before the latest push.
    PropertyMap heroPropertyPrevCultivateUnsave() const;
    bool IsUnsave() const;
    /// The roll gains something and loses nothing.
    bool IsForceSave() const;
    float GetCultivateMaxAttr(E_g_battle_prop property) const;
    bool CheckCultivatFull(E_g_battle_prop property) const;
    bool IsCultivateFull() const;

    HeroCanCultivate CanCultivate(CultivateTimes countId, CultivateConsume typeId) const;
    /// These send without a check, which the window makes first: a lack of diamonds may be paid in real ones. The
    /// first keeps the rolls that raise power, the second those that raise these.
    void Cultivate(CultivateTimes countId, CultivateConsume typeId, Answer answered);
    void Cultivate(CultivateTimes countId, CultivateConsume typeId, const std::vector<uint8_t>& attrShouldBeSave,
                   Answer answered);
    void SaveCultivateResult(Answer answered);
    void CultivateRebirth(VerdictWith<cs_rewards> answered) const;

    // Properties.

    PropertyMap propertyCultivate() const;
    /// Base, level, inlay, cultivation and stars; valid until the piece changes.
    const PropertyMap& propertyDict() const;

    // Recycling.

    E_CanDisintegrate canDisintegrate() const {
        return isOnHero() ? E_CanDisintegrate::HaveEquiped : E_CanDisintegrate::OK;
    }
    cs_rewards DisintegrateCSRewards() const;

private:
    PlayerState& owner() const;
    VerdictWith<cs_hero_equip_cultivate_result> takingRoll(Answer answered);
    void refundInlay(cs_rewards& refund) const;
    void refundCultivation(cs_rewards& refund) const;
    void refundStars(cs_rewards& refund) const;

    PlayerState* ps_;
    cs_hero_equip equip_;
    const g_hero_equip& stat_;
    uint64_t heroGuid_ = 0;
    cs_hero_equip_cultivate_result prevCultivateResult_;
    mutable std::unique_ptr<PropertyMap> propertyDict_;
};

}  // namespace legions
