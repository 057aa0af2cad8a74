// Rolling for four more properties of a piece of equipment.
#include "heroes/gear/hero_gear.h"
#include "heroes/model/growth_rules.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "protocol/messages/equipment_growth.h"
#include "protocol/messages/rewards.h"

namespace legions {
namespace {

/// Of a record or a row of ceilings, which name the four alike.
template <class Values>
PropertyMap valuesOf(const Values& values) {
    return HeroEquipState::GetPropertyDic(values.critical, values.critical_resist, values.evade, values.evade_resist);
}

PropertyMap unsavedOf(const cs_hero_equip_cultivate_result& roll) {
    return HeroEquipState::GetPropertyDic(roll.unsave_critical, roll.unsave_critical_resist, roll.unsave_evade,
                                          roll.unsave_evade_resist);
}

}  // namespace

uint16_t HeroEquipState::CultivateConsumeItemId() {
    return globalItemId(E_g_global_var::hero_cultivate_consume_item_id);
}

// The record keeps one counter for each way of paying, because the ways differ in price and
// refundCultivation must multiply each by its own.
uint32_t HeroEquipState::CultivateConsumeCount(CultivateConsume type) const {
    switch (type) {
        case CultivateConsume::all_item: return equip_.cultivate.consume1_times;
        case CultivateConsume::item_and_money: return equip_.cultivate.consume2_times;
        case CultivateConsume::item_and_diamond: return equip_.cultivate.consume3_times;
    }
    return 0;
}

bool HeroEquipState::HasCultivate() const {
    // The OR is nonzero as soon as one counter is, so a piece that was rolled counts as cultivated
    // even while its saved values are all zero.
    return (equip_.cultivate.consume1_times | equip_.cultivate.consume2_times | equip_.cultivate.consume3_times) != 0;
}

// Pairs the values with CultivateProps by position. Four floats compile in any order, so callers
// must pass critical, critical resist, evade, evade resist.
PropertyMap HeroEquipState::GetPropertyDic(float critical, float criticalResist, float evade, float evadeResist) {
    return {{CultivateProps[0], critical},
            {CultivateProps[1], criticalResist},
            {CultivateProps[2], evade},
            {CultivateProps[3], evadeResist}};
}

PropertyMap HeroEquipState::propertyCultivate() const {
    return valuesOf(equip_.cultivate);
}

PropertyMap HeroEquipState::propertyCultivateUnsave() const {
    return unsavedOf(equip_.cultivate);
}

// Reads the cultivation that update() set aside from the record it replaced. An answered roll does
// not touch it, so it changes only with a push.
PropertyMap HeroEquipState::heroPropertyPrevCultivateUnsave() const {
    return unsavedOf(prevCultivateResult_);
}

bool HeroEquipState::IsUnsave() const {
    return std::ranges::any_of(propertyCultivateUnsave(), [](const auto& entry) { return entry.second != 0; });
}

// Unsaved values of 0.5, 0, 0, 0 pass; 0.5, -0.1, 0, 0 are unsaved but fail because of the loss;
// four zeros fail because there is nothing to save.
bool HeroEquipState::IsForceSave() const {
    return IsUnsave() &&
           std::ranges::none_of(propertyCultivateUnsave(), [](const auto& entry) { return entry.second < 0; });
}

// The ceiling depends on rarity and on a band of levels with both ends included, so it can change
// as the piece levels up. Without a matching row, or for a property outside the four, the answer
// is 0.
float HeroEquipState::GetCultivateMaxAttr(E_g_battle_prop property) const {
    const auto* ceilings = g_hero_equip_cultivate_ceiling_k.findIf([&](const g_hero_equip_cultivate_ceiling& row) {
        return row.hero_equip_rarity == stat_.rarity && row.hero_equip_level_min <= level() &&
               level() <= row.hero_equip_level_max;
    });
    return ceilings ? valuesOf(*ceilings).valueOr0(property) : 0;
}

// Takes one of the four CultivateProps, since the map it reads holds no others. It compares the
// saved value; an unsaved roll does not count.
bool HeroEquipState::CheckCultivatFull(E_g_battle_prop property) const {
    return propertyCultivate().at(property) == GetCultivateMaxAttr(property);
}

bool HeroEquipState::IsCultivateFull() const {
    return std::ranges::all_of(CultivateProps, [&](E_g_battle_prop property) { return CheckCultivatFull(property); });
}

// The order of the checks decides which refusal is given: full properties come before a lack of
// items, and items before the currency. Both prices grow with the number of rolls: 3 items a roll
// and 10 rolls need 30 items.
HeroEquipState::HeroCanCultivate HeroEquipState::CanCultivate(CultivateTimes countId, CultivateConsume typeId) const {
    if (IsCultivateFull()) return HeroCanCultivate::AllAttrIsFull;
    const auto& cost = g_hero_equip_cultivate_consume_type_k.at(typeId);
    const uint32_t times = g_hero_equip_cultivate_times_k.at(countId).times;
    if (!isEnoughItem(owner(), CultivateConsumeItemId(), cost.need_item_cnt * times))
        return HeroCanCultivate::NotEnoughItem;
    return canPay(owner(), cost.need_res_type, cost.need_res_value * times) ? HeroCanCultivate::None
                                                                            : HeroCanCultivate::NotEnoughRes;
}

// The wearer's power waits for the push that follows.
VerdictWith<cs_hero_equip_cultivate_result> HeroEquipState::takingRoll(Answer answered) {
    // The callback holds a shared pointer to the piece, which keeps it alive until the answer
    // arrives. The piece must therefore already be owned by a shared_ptr when a roll is requested.
    return [self = shared_from_this(), answered = std::move(answered)](const Verdict& verdict,
                                                                       const cs_hero_equip_cultivate_result& roll) {
        if (verdict.done()) {
            // The answer replaces the whole cultivation record, saved and unsaved values and
            // counters alike. The cached properties are dropped before the event and the caller's
            // callback run, so both read the new values. On a refusal the record stays as it was,
            // and the caller is still told.
            self->equip_.cultivate = roll;
            self->propertyDict_.reset();
            self->owner().feature<HeroGear>().eventSevenDayHeroCultivateUpdate.raise();
        }
        if (answered) answered(verdict);
    };
}

void HeroEquipState::Cultivate(CultivateTimes countId, CultivateConsume typeId, Answer answered) {
    request<cs_request_type::hero_equip_cultivate>({guid(), idOf(countId), idOf(typeId), true},
                                                   takingRoll(std::move(answered)), equipWords);
}

void HeroEquipState::Cultivate(CultivateTimes countId, CultivateConsume typeId,
                               const std::vector<uint8_t>& attrShouldBeSave, Answer answered) {
    request<cs_request_type::hero_equip_cultivate>({guid(), idOf(countId), idOf(typeId), false, attrShouldBeSave},
                                                   takingRoll(std::move(answered)), equipWords);
}

// The answer has the same form as that of a roll, so the same handler takes it.
void HeroEquipState::SaveCultivateResult(Answer answered) {
    request<cs_request_type::hero_equip_cultivate_save>({guid()}, takingRoll(std::move(answered)), equipWords);
}

// The price is checked here so that a lack is reported as the currency in question. The piece is
// not changed by this call; the rewards go straight to the caller.
void HeroEquipState::CultivateRebirth(VerdictWith<cs_rewards> answered) const {
    const auto priceType = static_cast<uint8_t>(globalCount(E_g_global_var::hero_foster_rebirth_need_res_type));
    const bool affordable = canPay(owner(), priceType, globalCount(E_g_global_var::hero_foster_rebirth_need_res_value));
    const Verdict check = affordable ? Verdict() : Refusal::lacking(E_g_res_type{priceType});
    requestIf<cs_request_type::hero_equip_rebirth>(check, {guid()}, std::move(answered), equipWords);
}

// Adds one item entry and one resource entry for each way of paying that was used: 5 rolls at 2
// items and 100 of a currency give back 10 items and 500. Ways with no rolls are skipped.
void HeroEquipState::refundCultivation(cs_rewards& refund) const {
    for (const CultivateConsume type : enumValues<CultivateConsume>()) {
        const uint32_t times = CultivateConsumeCount(type);
        if (times == 0) continue;
        const auto& cost = g_hero_equip_cultivate_consume_type_k.at(type);
        refund.items.push_back({CultivateConsumeItemId(), times * cost.need_item_cnt});
        refund.resources.push_back({cost.need_res_type, times * cost.need_res_value});
    }
}

}  // namespace legions
