// The sources of a hero's battle properties, their sum, and its power. The server adds the same floats in the same
// order, so no order here may change.
#include "heroes/collections/hero_roster.h"
#include "heroes/collections/professions.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/hero_hooks.h"
#include "heroes/mounts/mounts.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"

namespace legions {
namespace {

template <class Slots>
PropertyMap propertiesOfWorn(const Slots& slots) {
    PropertyMap sum;
    for (const auto& [slot, worn] : slots) {
        if (worn) sum.merge(worn->propertyDict());
    }
    return sum;
}

}  // namespace

void HeroState::UpdateHeroPropertyPower() {
    calcHeroProperty();
    power_ = calcHeroPower_(heroPropertyDict_);
    eventUpdatePropertyPower.raise();
}

std::optional<TemplateIds> HeroState::lineUpIds() const {
    return ps_ ? HeroHooks::offensiveHeroIds(*ps_) : battleArrayIds_;
}

void HeroState::calcHeroProperty() {
    heroPropertyDict_ = getHeroPropertyDict(lineUpIds().value_or(TemplateIds{}));
}

uint32_t HeroState::calcHeroPower_(const PropertyMap& properties) const {
    return heroPower(properties, skillState().skillsInForce(), heroPropertyBase());
}

void HeroState::updateEmbattlePower(const TemplateIds& heroIdL) {
    embattlePower_ = calcHeroPower_(getHeroPropertyDict(heroIdL));
    const auto alone = static_cast<float>(calcHeroPower_(getHeroPropertyDict({})));
    embattlePowerRelationPercent_ = alone == 0 ? 0 : (static_cast<float>(embattlePower_) - alone) / alone;
}

PropertyMap HeroState::getHeroPropertyDict(const TemplateIds& battleArrayIds) const {
    PropertyMap sum = heroPropertyBase();
    sum.merge(HeroEducatePropertyDict());
    sum.merge(heroPropertyGenius());
    sum.merge(heroPropertyPromotion());
    sum.merge(heroPropertyGlobalBuff());
    sum.merge(heroPropertyHeroEquip());
    sum.merge(heroPropertyHeroMagicWeapon());
    sum.merge(getPropertyDictOfRelationType(E_g_hero_relation_type::hero, battleArrayIds));
    const auto soldiers = growth<HeroSoldiers>();
    for (const PropertyMap& gear : soldiers.get_soldiers_property(chooes_soldier())) sum.merge(gear);
    sum.merge(soldiers.amend_property(chooes_soldier()));
    if (ps_) {
        const Mounts& mounts = ps_->feature<Mounts>();
        sum.merge(mounts.ridingState()->Property());
        if (mounts.curMount()) sum.merge(mounts.curMount()->Property());
    }
    return sum;
}

const PropertyMap& HeroState::heroPropertyBase() const {
    if (heroPropertyBase_.empty()) heroPropertyBase_ = heroBaseProperties(heroStat());
    return heroPropertyBase_;
}

PropertyMap HeroState::HeroEducatePropertyDict() const {
    return mergedProperties(heroPropertyLevelUp(), heroPropertyStage(stage()), heroPropertyDestiny(),
                            heroPropertyMagicItem());
}

PropertyMap HeroState::heroPropertyLevelUp() const {
    return heroLevelProperties(heroStat(), level());
}

PropertyMap HeroState::heroPropertyStage(uint8_t targetHeroStage) const {
    return heroStageProperties(heroStat(), targetHeroStage);
}

PropertyMap HeroState::heroPropertyDestiny() const {
    PropertyMap sum;
    for (const cs_hero_destiny& destiny : destinyList()) {
        if (g_battle_prop_k.contains(destiny.prop)) sum.addPropOfType(destiny.prop, static_cast<float>(destiny.value));
    }
    return sum;
}

PropertyMap HeroState::heroPropertyMagicItem() const {
    PropertyMap sum;
    for (const cs_hero_magic_item_hole& hole : record_.magic_item) {
        if (const auto* jade = hole.jade_id == 0 ? nullptr : g_hero_magic_item_jade_k.find(hole.jade_id))
            sum.addPropOfType(g_hero_magic_item_jade_type_k.at(jade->type).prop_type, jade->prop_value);
    }
    return sum;
}

PropertyMap HeroState::heroPropertyGenius() const {
    PropertyMap sum;
    for (const Genius& genius : HeroGenius()) {
        if (!genius.IsHave()) continue;
        sum.addPropOfType(genius.GeniusStat->prop_type1, genius.GeniusStat->prop_value1);
        sum.addPropOfType(genius.GeniusStat->prop_type2, genius.GeniusStat->prop_value2);
        sum.addPropOfType(genius.GeniusStat->prop_type3, genius.GeniusStat->prop_value3);
    }
    return sum;
}

PropertyMap HeroState::heroPropertyPromotion() const {
    const ProfessionState* profession =
        ps_ ? ps_->feature<Professions>().find(E_g_profession{heroStat_->prof}).get() : edProfession_.get();
    return profession ? profession->propertyDict() : PropertyMap{};
}

PropertyMap HeroState::heroPropertyGlobalBuff() const {
    return ps_ ? ps_->feature<HeroRoster>().globalBuffProperties(heroStat()) : PropertyMap{};
}

PropertyMap HeroState::heroPropertyHeroEquip() const {
    PropertyMap sum = propertiesOfWorn(equipStates_);
    sum.merge(heroPropertyHeroEquipSuits());
    sum.merge(getPropertyDictOfRelationType(E_g_hero_relation_type::hero_equip, growth<HeroWearing>().equipIdL()));
    sum.merge(getHeroMasteryPropertyOfType(E_g_hero_mastery_type::equip_levelup));
    sum.merge(getHeroMasteryPropertyOfType(E_g_hero_mastery_type::equip_inlay));
    return sum;
}

PropertyMap HeroState::heroPropertyHeroEquipSuits() const {
    PropertyMap sum;
    for (const auto& [suit, worn] : conformSuitsL_) {
        for (const auto& [pieces, bonus] : HeroEquipState::bonusesOf(*suit)) {
            if (worn >= pieces) sum.addPropOfType(bonus.Type, bonus.Value);
        }
    }
    return sum;
}

PropertyMap HeroState::heroPropertyHeroMagicWeapon() const {
    PropertyMap sum = propertiesOfWorn(weaponStates_);
    sum.merge(getPropertyDictOfRelationType(E_g_hero_relation_type::hero_magic_weapon,
                                            growth<HeroWearing>().magicWeaponIdL()));
    sum.merge(getHeroMasteryPropertyOfType(E_g_hero_mastery_type::magic_weapon_levelup));
    sum.merge(getHeroMasteryPropertyOfType(E_g_hero_mastery_type::magic_weapon_upgrade));
    return sum;
}

}  // namespace legions
