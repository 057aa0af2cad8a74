/*
 * Holds one treasure's record beside its table row and works out from them its levels, stages,
 * properties and refund. For levels and stages control runs the same way: a check finds the first
 * obstacle, the may-method turns it into a verdict, and the request goes out with that verdict.
 * Those methods change nothing here; new values come in through update, which also drops the
 * cached properties. Whatever needs the player goes through owner, and the treasures to be used up
 * are looked up in HeroGear.
 */
#include "heroes/gear/hero_magic_weapon_state.h"

#include "base/failure.h"
#include "base/log.h"
#include "base/math/capped_sum.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/gear_info.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/growth_rules.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "protocol/messages/equipment_growth.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"
#include "tables/rules/hero_property_sum.h"
#include "tables/rules/hero_rules.h"

namespace legions {

// The row is bound once, by the record's id, and must exist, so isKnown has to be asked first for
// a record that comes from outside. Later updates do not bind it again and therefore have to keep
// the same id.
HeroMagicWeaponState::HeroMagicWeaponState(PlayerState* ps, const cs_hero_magic_weapon& record)
    : ps_(ps), magicWeapon_(record), stat_(g_hero_magic_weapon_k.at(record.id)) {}

bool HeroMagicWeaponState::isKnown(const cs_hero_magic_weapon& record) {
    if (g_hero_magic_weapon_k.contains(record.id)) return true;
    logWarning("the server names treasure {}, which has no row", record.id);
    return false;
}

// A preview has no player, so any check that gets as far as asking for one fails here.
PlayerState& HeroMagicWeaponState::owner() const {
    if (!ps_) fail("treasure {} is not the player's", id());
    return *ps_;
}

void HeroMagicWeaponState::setWearer(uint64_t heroGuid, E_g_hero_magic_weapon_slot slot) {
    heroGuid_ = heroGuid;
    slot_ = slot;
}

void HeroMagicWeaponState::update(const cs_hero_magic_weapon& record) {
    magicWeapon_ = record;
    // The cache must go before the wearer's power is worked out again, or old sums could enter it.
    // When no wearer is found the new record still stands, but neither event below is raised.
    propertyDict_.reset();
    const HeroPtr wearer = owner().feature<HeroRoster>().find(heroGuid_);
    if (!wearer) return logInfo("error:1");
    wearer->UpdateHeroPropertyPower();
    eventUpdate.raise();
    owner().feature<HeroGear>().eventSevenDayHeroMagicWeaponUpdate.raise();
}

CommonInfo HeroMagicWeaponState::GetCommonInfo(CommonInfoType type) const {
    return commonInfoOf(*this, stat_, type, 0);
}

const g_hero_magic_weapon_levelup* HeroMagicWeaponState::getLevelupStat(int level) const {
    return g_hero_magic_weapon_levelup_k.find(id(), level);
}

const g_hero_magic_weapon_levelup_condition& HeroMagicWeaponState::levelupConditionStat() const {
    return g_hero_magic_weapon_levelup_condition_k.at(id(), level());
}

uint8_t HeroMagicWeaponState::CurMaxMagicWeaponLevel() const {
    // Rows may ask for one level more than the player has. At player level 10, rows for treasure
    // levels 4, 5 and 6 that need 10, 11 and 12 give 5.
    const int reach = owner().level() + 1;
    return highestOf(g_hero_magic_weapon_levelup_condition_k, &g_hero_magic_weapon_levelup_condition::level,
                     [&](const auto& row) { return row.weapon_id == id() && row.need_player_level <= reach; });
}

// Needs a result type with both NotHave and HaveEquiped. An empty list passes, so callers must
// judge the number of guids themselves.
template <class Result>
std::optional<Result> HeroMagicWeaponState::refusalToUseUp(const Guids& guidL) const {
    for (const uint64_t used : guidL) {
        const TreasurePtr treasure = owner().feature<HeroGear>().findTreasure(used);
        if (!treasure) return Result::NotHave;
        if (treasure->isOnHero()) return Result::HaveEquiped;
    }
    return std::nullopt;
}

HeroMagicWeaponState::E_CanLevelup HeroMagicWeaponState::canLevelup(const Guids& guidL) const {
    using enum E_CanLevelup;
    // The row of the next level tells whether there is one; the player level needed is then read
    // from the row of the present level.
    if (!getLevelupStat(level() + 1)) return AlreadyMaxLevel;
    if (!isOnHero()) return NotEquiped;
    if (owner().level() < levelupConditionStat().need_player_level) return NotEnoughPlayerLevel;
    if (guidL.empty()) return NotEnoughHero;
    // This treasure must be worn to get this far, so naming it as its own food ends in
    // HaveEquiped.
    if (const auto refusal = refusalToUseUp<E_CanLevelup>(guidL)) return *refusal;
    uint32_t gained = 0;
    // Every guid was found by the check above, so the pointer is not null here.
    for (const uint64_t food : guidL)
        gained = cappedSum(gained, owner().feature<HeroGear>().findTreasure(food)->stat().afford_exp);
    // The price is the one that the promote page shows and the server takes.
    const uint32_t price = HeroUtil::RarityConsumeValue(stat().rarity, gained);
    return owner().playerMoney() < price ? NotEnoughMoney : OK;
}

Verdict HeroMagicWeaponState::mayLevelup(const Guids& guidL) const {
    const E_CanLevelup check = canLevelup(guidL);
    if (check == E_CanLevelup::NotEnoughMoney) return Refusal::lacking(E_g_res_type::money);
    return Verdict::of(check, E_CanLevelup::OK, treasureWords);
}

void HeroMagicWeaponState::levelup(const Guids& guidL, Answer answered) const {
    requestIf<cs_request_type::hero_magic_weapon_levelup>(mayLevelup(guidL), {guid(), guidL}, std::move(answered),
                                                          treasureWords);
}

const g_hero_magic_weapon_upgrade* HeroMagicWeaponState::getUpgradeStat(int stage) const {
    return g_hero_magic_weapon_upgrade_k.find(id(), stage);
}

uint8_t HeroMagicWeaponState::CurMaxMagicWeaponStageLevel() const {
    // The player's own level counts here, without the extra one granted for levels. At level 25,
    // stages 0, 1 and 2 that need 1, 20 and 40 give 1.
    return highestOf(g_hero_magic_weapon_upgrade_k, &g_hero_magic_weapon_upgrade::stage, [&](const auto& row) {
        return row.weapon_id == id() && row.need_player_level <= owner().level();
    });
}

// Tells only whether stage and player level allow a step, without looking at items, money or
// copies.
HeroMagicWeaponState::E_CanUpgrade HeroMagicWeaponState::CanUpgradeLimit() const {
    if (!getUpgradeStat(stage() + 1)) return E_CanUpgrade::AlreadyMaxStage;
    return owner().level() < upgradeStat().need_player_level ? E_CanUpgrade::NotEnoughPlayerLevel : E_CanUpgrade::OK;
}

HeroMagicWeaponState::E_CanUpgrade HeroMagicWeaponState::canUpgrade(const Guids& guidL) const {
    using enum E_CanUpgrade;
    if (const auto limit = CanUpgradeLimit(); limit != OK) return limit;
    const g_hero_magic_weapon_upgrade& cost = upgradeStat();
    if (!isEnoughItem(owner(), cost.need_item_id, cost.need_item_cnt)) return NotEnoughItem;
    if (owner().playerMoney() < cost.need_money) return NotEnoughMoney;
    // The number must match exactly: where two copies are needed, one or three are refused. Where
    // none is needed, an empty list passes both this test and the next.
    if (guidL.size() != cost.need_same_cnt) return CntError;
    return refusalToUseUp<E_CanUpgrade>(guidL).value_or(OK);
}

Verdict HeroMagicWeaponState::mayUpgrade(const Guids& guidL) const {
    const E_CanUpgrade check = canUpgrade(guidL);
    if (check == E_CanUpgrade::NotEnoughMoney) return Refusal::lacking(E_g_res_type::money);
    return Verdict::of(check, E_CanUpgrade::OK, treasureWords);
}

void HeroMagicWeaponState::upgrade(const Guids& guidL, Answer answered) const {
    requestIf<cs_request_type::hero_magic_weapon_upgrade>(mayUpgrade(guidL), {guid(), guidL}, std::move(answered),
                                                          treasureWords);
}

const PropertyMap& HeroMagicWeaponState::propertyDict() const {
    // Built at the first reading and kept until update resets it, which destroys the map that
    // earlier references point to.
    if (!propertyDict_) propertyDict_ = std::make_unique<PropertyMap>(treasureProperties(magicWeapon_));
    return *propertyDict_;
}

cs_rewards HeroMagicWeaponState::DisintegrateCSRewards() const {
    cs_rewards refund;
    refund.items.push_back({stat_.disintegrate_itembox_id, 1});
    refundExperience(refund);
    // A stage's row holds the cost of leaving it, so stage 2 gives back rows 0 and 1. Used copies
    // come back as this treasure's item box: with 1 and 2 copies used, that is 1 + 1 + 2 = 4
    // boxes, in separate entries.
    for (int from = 0; from < stage(); ++from) {
        const g_hero_magic_weapon_upgrade& cost = g_hero_magic_weapon_upgrade_k.at(id(), from);
        refund.resources.push_back({idOf(E_g_res_type::money), cost.need_money});
        refund.items.push_back({cost.need_item_id, cost.need_item_cnt});
        refund.items.push_back({stat_.disintegrate_itembox_id, cost.need_same_cnt});
    }
    return refund;
}

// It comes back as experience treasures, the rarer the more there is.
void HeroMagicWeaponState::refundExperience(cs_rewards& refund) const {
    // The record holds only the experience within the present level, so the needs of all levels
    // below are added. Level 4 with 50 points, after needs of 100, 200 and 300, gives 650.
    uint32_t fed = exp();
    for (int from = 1; from < level(); ++from) fed += g_hero_magic_weapon_levelup_condition_k.at(id(), from).need_exp;
    // The higher threshold is tried first, and a total equal to a threshold still falls to the
    // lower rarity.
    const E_g_item_rarity rarity =
        fed > globalCount(E_g_global_var::magic_weapon_calc_exp_rarity5)   ? E_g_item_rarity::gold
        : fed > globalCount(E_g_global_var::magic_weapon_calc_exp_rarity4) ? E_g_item_rarity::purple
                                                                           : E_g_item_rarity::blue;
    const auto* store = g_hero_magic_weapon_k.findIf([&](const g_hero_magic_weapon& row) {
        return row.rarity == rarity && row.type == E_g_hero_magic_weapon_type::exp;
    });
    // The division drops the remainder: 650 points at 200 each give 3 boxes. A worth of 0 gives 0
    // boxes instead of dividing by it. The money below is the full 650, and it is paid even when
    // no row was found.
    if (store)
        refund.items.push_back({store->disintegrate_itembox_id, store->afford_exp == 0 ? 0 : fed / store->afford_exp});
    refund.resources.push_back({idOf(E_g_res_type::money), fed});
}

bool HeroMagicWeaponState::CanCombineSpecialWeapons() {
    const auto treasures = PlayerState::current().feature<HeroGear>().heroMagicWeaponStates().Values();
    // One satisfied row is enough. Treasures are counted by id alone, so worn and levelled ones
    // count too.
    return std::ranges::any_of(g_combine_k.rowsOf(E_g_combine_type::hero_treasure), [&](const g_combine* row) {
        return std::ranges::count(treasures, row->needId, &HeroMagicWeaponState::id) >= row->needNum;
    });
}

void HeroMagicWeaponState::CombineSpecialWeapons(VerdictWith<cs_rewards> answered) {
    const Verdict check = CanCombineSpecialWeapons() ? Verdict() : Refusal(treasureWords, "combineNotEnough");
    // The request carries no content: it does not say which treasures or which row are meant.
    requestIf<cs_request_type::combine_weapons>(check, {}, std::move(answered), treasureWords);
}

}  // namespace legions
