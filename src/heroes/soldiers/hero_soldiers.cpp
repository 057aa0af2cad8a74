// The soldiers that a hero leads: their gear, their training and what they add to the hero.
#include "heroes/soldiers/hero_soldiers.h"

#include "heroes/collections/hero_roster.h"
#include "heroes/model/growth_rules.h"
#include "player/functions/function_state.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "protocol/messages/hero_growth.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"
#include "tables/rules/hero_property_sum.h"

namespace legions {
namespace {

using Gear = std::array<uint16_t, 4>;

// Brings unlock rows and level-up rows into one shape, so that both can be compared with the gear
// that is worn.
template <class Row>
Gear gearOf(const Row* row) {
    return row ? Gear{row->need_item_1, row->need_item_2, row->need_item_3, row->need_item_4} : Gear{};
}

// Places count from 1, so index 2 reads gear[1]. An index of 0 or above 4 gives 0, the id of no
// item.
uint16_t placeOf(const Gear& gear, uint8_t index) {
    return index >= 1 && index <= gear.size() ? gear[index - 1] : 0;
}

bool canLead(const g_hero& hero, uint8_t type) {
    return type == hero.soldiers_type1 || type == hero.soldiers_type2 || type == hero.soldiers_type3 ||
           type == hero.soldiers_type4 || type == hero.soldiers_type5;
}

/// The two refusals with which all checks of soldiers begin.
template <class Result>
std::optional<Result> barred(const HeroState& hero) {
    // Each result enum must have these two names for the template to fit it.
    if (!FuncIsOpen(hero.owner(), E_g_function::soldiers)) return Result::is_lock;
    if (hero.level() < HeroState::NeedLevel()) return Result::not_hero_level;
    return std::nullopt;
}

}  // namespace

// The pointer leads into the hero's own list, so it must not be kept across a change of that list.
// Type 0 never finds a soldier, even if a record carries it.
const cs_hero_soldier* HeroSoldiers::get_soldier(uint8_t type) const {
    const auto found = std::ranges::find(hero_.soldiers_list(), type, &cs_hero_soldier::soldiers_type);
    return type == 0 || found == hero_.soldiers_list().end() ? nullptr : &*found;
}

bool HeroSoldiers::get_soldier_isUnlock(uint8_t type) const {
    return get_soldier(type) && get_soldier(type)->is_unlock != 0;
}

// A type without a record counts as level 0, which the requirement checks and the row lookups
// build on.
uint8_t HeroSoldiers::soldiers_level(uint8_t type) const {
    return get_soldier(type) ? get_soldier(type)->level : 0;
}

uint8_t HeroSoldiers::get_max_soldiers_level() {
    // Taken over the rows of all types together, so there is one limit for every type.
    return highestOf(g_soldiers_levelup_k, &g_soldiers_levelup::level, [](const auto&) { return true; });
}

bool HeroSoldiers::soldiers_is_unlock(uint8_t type) const {
    return get_soldier_isUnlock(type) || (g_soldiers_type_k.at(type).is_default == 1 && !is_meet_soldiers_level(type));
}

bool HeroSoldiers::is_meet_soldiers_level(uint8_t type) const {
    const g_soldiers_type& row = g_soldiers_type_k.at(type);
    // The requirement can be about another type: if the row names type 2 and level 3, this hero's
    // soldiers of type 2 must have reached level 3. Without a record they count as 0, which meets
    // a required level of 0 only.
    return soldiers_level(row.need_soldiers_type) >= row.need_soldiers_level;
}

Gear HeroSoldiers::get_all_soldiers_equip(uint8_t type) const {
    const cs_hero_soldier* soldier = get_soldier(type);
    return soldier ? Gear{soldier->equip1, soldier->equip2, soldier->equip3, soldier->equip4} : Gear{};
}

// The gear for the next step: an unlocked type takes it from the row of its current level, a
// locked one from the row that describes its unlocking.
Gear HeroSoldiers::neededSoldiersEquip(uint8_t type) const {
    return soldiers_is_unlock(type) ? gearOf(&g_soldiers_levelup_k.at(type, soldiers_level(type)))
                                    : gearOf(&g_soldiers_type_k.at(type));
}

uint16_t HeroSoldiers::findSordiersEquip(uint8_t type, uint8_t index) const {
    return placeOf(get_all_soldiers_equip(type), index);
}

uint32_t HeroSoldiers::get_one_hero_item() const {
    using Var = E_g_global_var;
    constexpr Var byRarity[] = {Var::soldiers_white_need_item, Var::soldiers_green_need_item,
                                Var::soldiers_blue_need_item, Var::soldiers_purple_need_item,
                                Var::soldiers_gold_need_item};
    // Rarity counts from 1, so rarity 3 reads the third entry, the blue one. A rarity outside the
    // list gives 0, which hasHeroesToTrainSoldiers takes as no help from the stock.
    return hero_.rarity() >= 1 && hero_.rarity() <= std::size(byRarity) ? globalCount(byRarity[hero_.rarity() - 1]) : 0;
}

std::vector<PropertyMap> HeroSoldiers::get_soldiers_property(uint8_t type) const {
    return soldierGearProperties(hero_.record(), type);
}

PropertyMap HeroSoldiers::amend_property(uint8_t type) const {
    return soldierTypeProperties(hero_.record(), type);
}

PropertyMap HeroSoldiers::get_all_soldiers_property(uint8_t type) const {
    std::vector<PropertyMap> sources = get_soldiers_property(type);
    sources.push_back(amend_property(type));
    PropertyMap sum;
    for (const PropertyMap& source : sources) {
        // A property that appears in several sources is added up: 20 from one and 30 from another
        // give 50.
        for (const auto& [property, value] : source) sum[property] += value;
    }
    return sum;
}

bool HeroSoldiers::hasHeroesToTrainSoldiers(size_t chosen, uint32_t needed) const {
    const uint32_t perHero = get_one_hero_item();
    const uint32_t stock = hero_.owner().feature<Items>().count(globalItemId(E_g_global_var::soldier_hero_item_id));
    // Items stand in for heroes, in whole heroes only. With 10 items per hero, 25 in stock are
    // worth 2, so 1 chosen hero meets a need of 3 but not of 4. The test for 0 keeps the division
    // valid.
    return chosen + (perHero == 0 ? 0 : stock / perHero) >= needed;
}

HeroSoldiers::Hero_soldiers HeroSoldiers::can_sodiers_levelup(const Guids& heroL, uint8_t type) const {
    using enum Hero_soldiers;
    if (const auto refusal = barred<Hero_soldiers>(hero_)) return *refusal;
    // Type 0 is refused before canLead is asked, as canLead would accept it if one of the hero's
    // five types were 0.
    if (type == 0 || !canLead(hero_.heroStat(), type)) return not_levelUpInfo;
    for (const uint64_t guid : heroL) {
        const HeroPtr used = hero_.owner().feature<HeroRoster>().find(guid);
        // Each hero to be used up must still be in the roster and have the same hero_id as this
        // one; a single misfit refuses the whole choice.
        if (!used || used->hero_id() != hero_.hero_id()) return not_sum_hero;
    }
    // Compares place by place, so the right items in another order do not count as equipped.
    const bool isEquipped = get_all_soldiers_equip(type) == neededSoldiersEquip(type);
    // Raising an unlocked type asks for heroes, then currency, then gear. Unlocking asks for gear
    // before currency and needs no heroes, so the same shortages can give different refusals.
    if (soldiers_is_unlock(type)) {
        const g_soldiers_levelup& step = g_soldiers_levelup_k.at(type, soldiers_level(type));
        if (!hasHeroesToTrainSoldiers(heroL.size(), step.need_additional_sum)) return not_sum_hero;
        if (!canPay(hero_.owner(), step.need_res_type, step.need_res_sum)) return not_icon;
        if (!isEquipped) return not_need_equip;
    } else {
        const g_soldiers_type& unlocking = g_soldiers_type_k.at(type);
        if (!isEquipped) return not_need_equip;
        if (!canPay(hero_.owner(), unlocking.need_res_type, unlocking.need_res_sum)) return not_icon;
    }
    if (soldiers_level(type) == get_max_soldiers_level()) return is_max_level;
    return is_meet_soldiers_level(type) ? ok : not_meet_soldiers_level;
}

// Must pick its row as can_sodiers_levelup does, or the refusal would name another currency than
// the one that is short. Where no level row exists, the result is the zero value of the enum.
E_g_res_type HeroSoldiers::stepCurrency(uint8_t type) const {
    if (!soldiers_is_unlock(type)) return E_g_res_type{g_soldiers_type_k.at(type).need_res_type};
    const g_soldiers_levelup* step = g_soldiers_levelup_k.find(type, soldiers_level(type));
    return step ? E_g_res_type{step->need_res_type} : E_g_res_type{};
}

Verdict HeroSoldiers::mayLevelupSoldiers(const Guids& heroL, uint8_t type) const {
    const Hero_soldiers check = can_sodiers_levelup(heroL, type);
    // A shortage of currency becomes a refusal that names the resource. A currency without a row
    // of its own falls through to the general words below.
    if (check == Hero_soldiers::not_icon && g_res_type_k.contains(stepCurrency(type)))
        return Refusal::lacking(stepCurrency(type));
    return Verdict::of(check, Hero_soldiers::ok, soldiersWords);
}

void HeroSoldiers::request_levelup_soldiers(Answer answered, const Guids& heroL, uint8_t type) const {
    requestIf<cs_request_type::request_levelup_soldiers>(
        mayLevelupSoldiers(heroL, type), {heroL, hero_.hero_guid(), type}, std::move(answered), soldiersWords);
}

void HeroSoldiers::request_soldiers_change(Answer answered, uint8_t type) const {
    // Sends at once, while the other requests of this class pass a verdict to requestIf first.
    request<cs_request_type::request_soldiers_change>({hero_.hero_guid(), type}, std::move(answered), soldiersWords);
}

HeroSoldiers::Hero_soldiers_wear HeroSoldiers::can_wear(uint16_t itemId, uint8_t type, uint8_t index) const {
    using enum Hero_soldiers_wear;
    if (const auto refusal = barred<Hero_soldiers_wear>(hero_)) return *refusal;
    if (hero_.level() < g_soldiers_equip_k.at(itemId).need_level) return not_meet_hero_level;
    if (!isEnoughItem(hero_.owner(), itemId, 1)) return not_item;
    // The item must be the one that the next step needs at this very place. An index outside 1 to
    // 4 stands for item 0 here and so refuses any real item.
    if (itemId != placeOf(neededSoldiersEquip(type), index)) return soldiers_not_wear_equip;
    if (itemId == findSordiersEquip(type, index)) return already_wear_equip;
    return is_meet_soldiers_level(type) ? ok : not_meet_soldiers_level;
}

void HeroSoldiers::request_soldiers_wear(Answer answered, uint16_t itemId, uint8_t type, uint8_t index) const {
    requestIf<cs_request_type::request_soldiers_wear>(
        Verdict::of(can_wear(itemId, type, index), Hero_soldiers_wear::ok, soldierWearWords),
        {hero_.hero_guid(), index, type, itemId}, std::move(answered), soldiersWords);
}

HeroSoldiers::Ghost_Wear HeroSoldiers::can_ghost(uint8_t type) const {
    using enum Ghost_Wear;
    if (const auto refusal = barred<Ghost_Wear>(hero_)) return *refusal;
    if (!is_meet_soldiers_level(type)) return not_meet_soldiers_level;
    const Gear needed = neededSoldiersEquip(type);
    // Each worn item strikes out one equal entry, whatever its place, so duplicates are counted
    // properly. Needed 5, 5, 7, 0 and worn 5, 0, 0, 0 leave 5 and 7 missing.
    TemplateIds missing(needed.begin(), needed.end());
    for (const uint16_t worn : get_all_soldiers_equip(type)) {
        if (const auto same = std::ranges::find(missing, worn); same != missing.end()) missing.erase(same);
    }
    // Zeros are places that need no item. They have to go before the test for empty and before at
    // looks up the rest.
    std::erase(missing, 0);
    if (missing.empty()) return already_wear_equip;
    // A single missing item above the hero's level refuses the whole step, whereas a single
    // missing item in stock is enough for ok.
    if (std::ranges::any_of(missing, [&](uint16_t id) { return g_soldiers_equip_k.at(id).need_level > hero_.level(); }))
        return not_meet_hero_level;
    return std::ranges::any_of(missing, [&](uint16_t id) { return isEnoughItem(hero_.owner(), id, 1); }) ? ok
                                                                                                         : not_item;
}

void HeroSoldiers::request_ghost_wear(Answer answered, uint8_t type) const {
    requestIf<cs_request_type::request_soldiers_ghost_wear>(
        Verdict::of(can_ghost(type), Ghost_Wear::ok, soldierGhostWords),
        {.heroguid = hero_.hero_guid(), .soldiers_type = type}, std::move(answered), soldiersWords);
}

HeroSoldiers::compound_soldiers_equip HeroSoldiers::can_compound_soldiers_equip(uint16_t itemId) const {
    using enum compound_soldiers_equip;
    // The recipe has a row for each part, and an item without rows cannot be made.
    const auto recipe = g_soldiers_equip_compoundtree_k.rowsOf(itemId);
    if (recipe.empty()) return not_compound;
    for (const auto* part : recipe) {
        // Each part must be there in its full count, and parts are checked before the currency, so
        // HaveNoCoin means that all parts are in stock.
        if (!isEnoughItem(hero_.owner(), part->need_id, part->need_count)) return not_item;
    }
    const g_soldiers_equip& gear = g_soldiers_equip_k.at(itemId);
    return canPay(hero_.owner(), gear.compound_need_res_type, gear.compound_need_res_sum) ? ok : HaveNoCoin;
}

void HeroSoldiers::request_compound_soldiers_equip(Answer answered, uint16_t itemId) const {
    const compound_soldiers_equip check = can_compound_soldiers_equip(itemId);
    // HaveNoCoin is taken out of the general words so that the refusal can name the currency, as
    // mayLevelupSoldiers does. The request carries the item id alone, without the hero.
    const Verdict verdict =
        check == compound_soldiers_equip::HaveNoCoin
            ? Verdict(Refusal::lacking(E_g_res_type{g_soldiers_equip_k.at(itemId).compound_need_res_type}))
            : Verdict::of(check, compound_soldiers_equip::ok, soldierCompoundWords);
    requestIf<cs_request_type::compound_soldiers_equip>(verdict, {itemId}, std::move(answered), soldiersWords);
}

}  // namespace legions
