// The sources of a hero's battle properties, their sum, and its power, which tables/rules/hero_property_sum.h holds
// for the hero model and the local server alike. Here the hero's states give their records to it.
#include "heroes/collections/hero_roster.h"
#include "heroes/collections/professions.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/hero_hooks.h"
#include "heroes/mounts/mounts.h"
#include "tables/rows.h"
#include "tables/rules/hero_property_sum.h"
#include "tables/rules/hero_rules.h"

namespace legions {
namespace {

// Keeps one entry per slot, in the order of the map's keys, and null for an empty slot. The
// pointers lead into the worn states, so the list must not outlive them.
template <class Slots, class Record>
auto recordsOf(const Slots& slots, const Record& (Slots::mapped_type::element_type::*recordOf)() const) {
    std::vector<const Record*> records;
    for (const auto& [slot, worn] : slots) records.push_back(worn ? &((*worn).*recordOf)() : nullptr);
    return records;
}

}  // namespace

// Without a player there are no bonuses at all, which callers tell apart from bonuses that happen
// to be empty. The mount is filled in only while one is current.
std::optional<OwnerBonuses> HeroState::ownerBonuses() const {
    if (!ps_) return std::nullopt;
    OwnerBonuses bonuses{.globalBuffs = ps_->feature<HeroRoster>().globalBuffProperties(heroStat())};
    const Mounts& mounts = ps_->feature<Mounts>();
    bonuses.riding = mounts.ridingState()->record();
    if (mounts.curMount()) bonuses.mount = mounts.curMount()->record();
    return bonuses;
}

// The player's professions are searched by the template's `prof`, and the result may be null.
// Without a player only the battle editor's constructor provides one, in `edProfession_`.
const ProfessionState* HeroState::professionState() const {
    return ps_ ? ps_->feature<Professions>().find(E_g_profession{heroStat_->prof}).get() : edProfession_.get();
}

HeroPropertyInputs HeroState::propertyInputs(const TemplateIds& lineUp,
                                             const std::optional<OwnerBonuses>& owner) const {
    const ProfessionState* profession = professionState();
    // `bonds` is false for heroes whose `relations_` were cleared at construction, as well as for
    // those without relation rows. Empty gear slots are passed on as null.
    return {.hero = record_,
            .equips = recordsOf(equipStates_, &HeroEquipState::equip),
            .treasures = recordsOf(weaponStates_, &HeroMagicWeaponState::magicWeapon),
            .profession = profession ? &profession->record() : nullptr,
            .lineUp = lineUp,
            .bonds = !relations_.empty(),
            .owner = owner ? &*owner : nullptr};
}

// The order matters: the power is worked out from `heroPropertyDict_`, so the properties come
// first, and the event comes last so that listeners read both new values.
void HeroState::UpdateHeroPropertyPower() {
    calcHeroProperty();
    power_ = calcHeroPower_(heroPropertyDict_);
    eventUpdatePropertyPower.raise();
}

std::optional<TemplateIds> HeroState::lineUpIds() const {
    return ps_ ? HeroHooks::offensiveHeroIds(*ps_) : battleArrayIds_;
}

// A hero without a line-up is summed as if the line-up were empty. `power_` is left alone here.
void HeroState::calcHeroProperty() {
    heroPropertyDict_ = getHeroPropertyDict(lineUpIds().value_or(TemplateIds{}));
}

uint32_t HeroState::calcHeroPower_(const PropertyMap& properties) const {
    return heroPowerOver(record_, properties, IsUnlockSkyEye());
}

// Sums everything afresh for the given line-up and leaves the stored properties and power as they
// are.
uint32_t HeroState::powerWith(const TemplateIds& lineUp) const {
    return calcHeroPower_(getHeroPropertyDict(lineUp));
}

void HeroState::updateEmbattlePower(const TemplateIds& heroIdL) {
    embattlePower_ = powerWith(heroIdL);
    const auto alone = static_cast<float>(powerWith({}));
    // With 1200 in the line-up and 1000 alone this gives (1200 - 1000) / 1000 = 0.2. A power of 0
    // alone gives 0 instead of a division by zero.
    embattlePowerRelationPercent_ = alone == 0 ? 0 : (static_cast<float>(embattlePower_) - alone) / alone;
}

PropertyMap HeroState::getHeroPropertyDict(const TemplateIds& battleArrayIds) const {
    // The bonuses are a temporary that the inputs point to. It lives until the end of this
    // statement, so the sum must be taken here and the inputs not kept in a variable.
    return heroPropertySum(propertyInputs(battleArrayIds, ownerBonuses()));
}

// Filled on first use and emptied by `setState` when the template changes, so a reference to it
// shows the old template's values only until then.
const PropertyMap& HeroState::heroPropertyBase() const {
    if (heroPropertyBase_.empty()) heroPropertyBase_ = heroBaseProperties(heroStat());
    return heroPropertyBase_;
}

PropertyMap HeroState::HeroEducatePropertyDict() const {
    return heroGrowthProperties(record_);
}

PropertyMap HeroState::heroPropertyLevelUp() const {
    return heroLevelProperties(heroStat(), level());
}

// The stage is the caller's choice, not the record's, so a stage that the hero has not reached can
// be asked for too.
PropertyMap HeroState::heroPropertyStage(uint8_t targetHeroStage) const {
    return heroStageProperties(heroStat(), targetHeroStage);
}

PropertyMap HeroState::heroPropertyDestiny() const {
    return heroDestinyProperties(record_);
}

PropertyMap HeroState::heroPropertyMagicItem() const {
    return heroJadeProperties(record_);
}

PropertyMap HeroState::heroPropertyGenius() const {
    return heroGeniusProperties(record_);
}

// Uses the same lookup as the full sum, so it covers the editor's profession too, and is empty
// when there is none.
PropertyMap HeroState::heroPropertyPromotion() const {
    const ProfessionState* profession = professionState();
    return profession ? profession->propertyDict() : PropertyMap{};
}

PropertyMap HeroState::heroPropertyGlobalBuff() const {
    return ps_ ? ps_->feature<HeroRoster>().globalBuffProperties(heroStat()) : PropertyMap{};
}

PropertyMap HeroState::heroPropertyHeroEquip() const {
    return wornEquipProperties(propertyInputs({}, ownerBonuses()));
}

PropertyMap HeroState::heroPropertyHeroEquipSuits() const {
    return equipSuitProperties(propertyInputs({}, ownerBonuses()));
}

PropertyMap HeroState::heroPropertyHeroMagicWeapon() const {
    return wornTreasureProperties(propertyInputs({}, ownerBonuses()));
}

}  // namespace legions
