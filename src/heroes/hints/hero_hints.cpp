/*
 * Decides which hints to raise for one hero: growth, equipment, treasures, soldiers and the sky
 * eye. The hints form a tree in which HeroHint holds the branches and the leaves answer through
 * Check or RealCheck from the player's items, roster and gear. Equipment and treasure leaves judge
 * the piece handed to them by SetState, which their parent calls once when built and again on the
 * hero's eventUpdate. The training hint instead compares with a sum shared by all heroes, so
 * HeroPromoteHint::CalcHeroExp has to run before its Check can reflect the present roster and
 * settings.
 */
#include "heroes/hints/hero_hints.h"

#include "base/math/capped_sum.h"
#include "core/config/setting_util.h"
#include "engine/services/preferences.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_magic_item_hole_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/growth/hero_breakthrough.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/skills/sky_eye_task.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "player/items/items.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "tables/table_util.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

PlayerState& player() {
    return PlayerState::current();
}

/// What the training page would feed to a hero by the player's choice, shared by all heroes.
struct PromoteChoice {
    std::map<uint8_t, bool> raritys;
    std::map<E_g_hero_type, bool> heroTypes;
    bool educated = false;
    uint32_t affordExp = 0;

    // A type or rarity missing from the maps counts as not chosen, so nothing is selected before
    // CalcHeroExp has filled them. Heroes that have already been trained are left out unless
    // `educated` is set, and CanBeTrain has the last word on protected or lined-up ones.
    bool selects(const HeroState& hero) const {
        if (!heroTypes.contains(hero.type()) || !heroTypes.at(hero.type())) return false;
        if (!educated && hero.growth<HeroTraining>().HasEducated()) return false;
        return raritys.contains(hero.rarity()) && raritys.at(hero.rarity()) && hero.growth<HeroTraining>().CanBeTrain();
    }
};

// One copy serves every HeroPromoteHint, which spares each hero its own walk over the roster. It
// changes only in CalcHeroExp; until the first call affordExp is 0.
PromoteChoice promoteChoice;

// The settings are keyed by a code of one byte, hence the cast, which lets rarities and enum
// values share this function. A code without a key reads as false.
template <class Key>
bool settingOf(const SettingUtil::KeysByCode& keys, Key code) {
    const auto key = keys.find(static_cast<uint8_t>(code));
    return key != keys.end() && SettingUtil::GetBool(key->second);
}

/// What the hero wears in a slot; null for an empty one.
template <class Slots>
typename Slots::mapped_type wornIn(const Slots& slots, typename Slots::key_type slot) {
    const auto found = slots.find(slot);
    return found == slots.end() ? nullptr : found->second;
}

// Adds up the counts of all items of the type, whatever their ids: 2 of one jade and 3 of another
// give 5.
uint32_t countOfType(E_g_item_type type) {
    uint32_t count = 0;
    for (const auto& [id, item] : player().feature<Items>().itemStates()) {
        if (item->type() == type) count += item->count();
    }
    return count;
}

}  // namespace

// Training.

HeroPromoteHint::HeroPromoteHint(HeroPtr hero) : HeroHintBase(std::move(hero), CheckMode::Anyway) {
    SetFunction(E_g_function::hero_promote, true);
}

// Reads the player's choices anew, then sums what the chosen heroes would be worth as food. The
// order matters, because `selects` reads the maps and the flag filled just before. The maps are
// cleared first so that no old choice survives.
void HeroPromoteHint::CalcHeroExp() {
    PromoteChoice& choice = promoteChoice;
    choice.raritys.clear();
    for (const g_hero_rarity& row : g_hero_rarity_k)
        choice.raritys[row.rarity] = settingOf(SettingUtil::HeroPromote_AutoChoice_Raritys(), row.rarity);
    choice.heroTypes.clear();
    for (const E_g_hero_type type : enumValues<E_g_hero_type>())
        choice.heroTypes[type] = settingOf(SettingUtil::HeroPromote_AutoChoice_HeroType(), type);
    choice.educated = SettingUtil::GetBool(SettingUtil::HeroPromote_AutoChoice_Educated);
    // Starts again from 0, otherwise every call would add the whole roster to the previous sum.
    // The sum is capped, so a large roster stays at the top instead of wrapping to a small number.
    choice.affordExp = 0;
    for (const auto& [guid, hero] : player().feature<HeroRoster>().heroStates()) {
        if (choice.selects(*hero))
            choice.affordExp = cappedSum(choice.affordExp, hero->growth<HeroTraining>().GetHeroExp());
    }
}

// Raised when the chosen food could carry the hero at least one level further. The level limit is
// tested first, so the need for the next level is only asked below that limit.
std::optional<bool> HeroPromoteHint::Check() {
    const HeroState& hero = heroState();
    return hero.level() < HeroUtil::GetHeroCanLevelUpMaxLevel(hero) &&
           promoteChoice.affordExp >= HeroUtil::GetHeroLevelNeedExp(hero, hero.level() + 1);
}

// Destiny, breakthrough and jades.

HeroDestinyHint::HeroDestinyHint(HeroPtr hero)
    : HeroHintBase(std::move(hero)), desc(std::to_string(heroState().hero_id()) + std::to_string(player().playerId())) {
    SetFunction(E_g_function::hero_destiny, true);
}

// Once raised, this hint stays: the mark is stored in the preferences under `desc`, and the answer
// depends on the mark alone. Nothing here removes it, so the hint outlasts the condition that set
// it, even across restarts.
std::optional<bool> HeroDestinyHint::Check() {
    const HeroState& hero = heroState();
    const auto unlockStage = TableUtil::GetGlobalVarInt(E_g_global_var::hero_destiny_unlock_stage_level);
    // New means that the hero has reached the unlocking stage and the number of its destiny
    // entries differs from what its level's row gives. With a destiny_count of 3 and 2 entries,
    // the mark is set.
    const bool newOne =
        hero.stage() >= unlockStage && hero.destinyList().size() != g_hero_level_k.at(hero.level()).destiny_count;
    if (newOne && !Preferences::has(desc)) Preferences::setInt(desc, 1);
    return Preferences::has(desc);
}

HeroBreakHint::HeroBreakHint(HeroPtr hero) : HeroHintBase(std::move(hero)) {
    SetFunction(E_g_function::hero_break, true);
}

// Raised only for a breakthrough that items alone can pay for. A stage with a need_exp other than
// 0 also wants other heroes used up, and gives no hint however many items there are.
std::optional<bool> HeroBreakHint::Check() {
    const HeroState& hero = heroState();
    // Must stay ahead of stageConditionStat, which looks its rows up with at and so needs them to
    // exist; a hero at its last stage leaves here.
    if (!hero.growth<HeroBreakthrough>().nextStageStat()) return false;
    const auto [condition, consumption] = hero.growth<HeroBreakthrough>().stageConditionStat();
    if (hero.level() < condition.need_hero_level || condition.need_exp != 0) return false;
    const uint32_t need = HeroUtil::RarityConsumeValue(hero.rarity(), consumption.need_value);
    return player().feature<Items>().count(consumption.need_item_id) >= need;
}

HeroMagicItemHint::HeroMagicItemHint(HeroPtr hero) : HeroHintBase(std::move(hero)) {
    SetFunction(E_g_function::hero_magic_item, true);
}

// Asks for at least one jade of any kind and one unlocked hole that is empty. Levels are not
// compared, so a better jade for a filled hole raises nothing, unlike in
// HeroWearing::IsCanGhostSetJade.
std::optional<bool> HeroMagicItemHint::Check() {
    if (countOfType(E_g_item_type::magic_jade) == 0) return false;
    for (const auto& [type, hole] : heroState().magicItem()) {
        if (hole.isUnlock() && hole.jadeId() == 0) return true;
    }
    return false;
}

// The children are kept by the function they belong to, so one can be found from its E_g_function.
// Each gets its own copy of the hero pointer, which is why `hero` is not moved into the base.
HeroEducateHint::HeroEducateHint(HeroPtr hero) : HeroHintBase(hero) {
    EducateHintSystems[E_g_function::hero_promote] = addChild<HeroPromoteHint>(hero);
    EducateHintSystems[E_g_function::hero_destiny] = addChild<HeroDestinyHint>(hero);
    EducateHintSystems[E_g_function::hero_break] = addChild<HeroBreakHint>(hero);
    EducateHintSystems[E_g_function::hero_magic_item] = addChild<HeroMagicItemHint>(hero);
}

// Equipment.

std::optional<bool> HeroEquipWearHint::Check() {
    // A filled slot ends the matter: this hint is about empty slots, not about better pieces.
    if (equipState_) return false;
    for (const auto& [guid, equip] : player().feature<HeroGear>().heroEquipStates()) {
        if (equip->type() != type_ || equip->isOnHero()) continue;
        // Follows the rule of HeroWearing::canWearHeroEquip: only a weapon must share the hero's
        // attack type. The two must change together, or the hint would point at a piece that
        // cannot be put on.
        if (type_ != E_g_hero_equip_type::weapon || equip->atkType() == heroState_->atkType()) return true;
    }
    return false;
}

// Uses equipState_ without a null test, so a piece must have been set before this runs. The other
// RealCheck methods of this family have the same precondition.
bool HeroEquipIntensifyHint::RealCheck() {
    return equipState_->canLevelup(1) == HeroEquipState::E_CanLevelUp::OK;
}

bool HeroEquipInlayGamHint::RealCheck() {
    return equipState_->canInaly(inlayGam_) == HeroEquipState::E_CanInlay::OK;
}

// Makes one child for each gem that can be inlaid, stored by item id, so a window can ask about a
// single gem.
HeroEquipInlayHint::HeroEquipInlayHint() {
    SetFunction(E_g_function::hero_equip_inlay, true);
    for (const HeroEquipState::InlayGam& gem : HeroEquipState::InlayItems())
        InlayGamHints[gem.ItemId] = addChild<HeroEquipInlayGamHint>(gem);
}

// The children are not reached by the parent's call, so the piece is passed down here. They must
// come first, because the last line moves `state` away and leaves it null.
void HeroEquipInlayHint::SetState(EquipPtr state) {
    for (const auto& [id, gem] : InlayGamHints) gem->SetState(state);
    HeroEquipHintBase::SetState(std::move(state));
}

// Whether there is a next star is asked first, so a piece at its last star never reaches
// IsCanAddStar.
bool HeroEquipStarUpHint::RealCheck() {
    return equipState_->IsHaveNextStar() && equipState_->IsCanAddStar() == HeroEquipState::E_CanAddStar::OK;
}

// The children must all exist before OnHeroEquipUpdate runs at the end, since it hands the worn
// piece to those present at that moment. Without that direct call they would have no piece until
// the hero's next update.
HeroEquipHint::HeroEquipHint(HeroPtr hero, E_g_hero_equip_type type) : heroState_(hero), equipType_(type) {
    EducateHintSystems[E_g_function::hero_equip_intensify] = addChild<HeroEquipIntensifyHint>();
    EducateHintSystems[E_g_function::hero_equip_cultivate] = addChild<HeroEquipCultivateHint>();
    EducateHintSystems[E_g_function::hero_equip_inlay] = addChild<HeroEquipInlayHint>();
    EducateHintSystems[E_g_function::hero_equip_star_up] = addChild<HeroEquipStarUpHint>();
    WearHint = addChild<HeroEquipWearHint>(hero, type);
    hero->eventUpdate.subscribe(this, &HeroEquipHint::OnHeroEquipUpdate);
    OnHeroEquipUpdate(*hero);
}

void HeroEquipHint::OnHeroEquipUpdate(HeroState& hero) {
    const EquipPtr equip = wornIn(hero.equipStates(), equipType_);
    // The cast is unchecked, so every child added to this hint must derive from HeroEquipHintBase.
    // An empty slot passes null, which is what lets HeroEquipWearHint look for a piece to wear.
    for (const auto& child : childSystems()) std::static_pointer_cast<HeroEquipHintBase>(child)->SetState(equip);
}

// Treasures.

std::optional<bool> HeroTreasureWearHint::Check() {
    if (magicWeaponState_) return false;
    for (const auto& [guid, treasure] : player().feature<HeroGear>().heroMagicWeaponStates()) {
        if (treasure->heroGuid() == 0 && heroState_->growth<HeroWearing>().CanEquipThisTreasure(*treasure, slot_))
            return true;
    }
    return false;
}

// Picks the food for a treasure. One of the exp type passes at once, before the tests on wearers,
// training and rarity, so the player's settings do not hold it back. Others must be a different
// piece, worn by nobody, and of a chosen rarity; those already trained also need `educated`.
bool HeroTreasurePromoteHint::CheckTreasure(const HeroMagicWeaponState& treasure) const {
    if (treasure.type() == E_g_hero_magic_weapon_type::exp) return true;
    if (&treasure == magicWeaponState_.get() || treasure.heroGuid() != 0) return false;
    if (!educated && treasure.HasEducated()) return false;
    const auto rarity = raritys.find(treasure.stat().rarity);
    return rarity != raritys.end() && rarity->second;
}

// The settings must be read before the loop, because CheckTreasure uses them. `treasures` is
// rebuilt on each run and afterwards holds exactly the pieces counted in affordExp.
bool HeroTreasurePromoteHint::RealCheck() {
    educated = SettingUtil::GetBool(SettingUtil::HeroTreasurePromote_AutoChoice_Educated);
    raritys.clear();
    // Only rarities 1 to 5 get an entry; CheckTreasure refuses any rarity outside the map.
    for (uint8_t rarity = 1; rarity <= 5; ++rarity)
        raritys[rarity] = settingOf(SettingUtil::HeroTreasurePromote_AutoChoice_Raritys(), rarity);
    treasures.clear();
    // A sum of 64 bits is used in place of cappedSum.
    uint64_t affordExp = 0;
    for (const auto& [guid, treasure] : player().feature<HeroGear>().heroMagicWeaponStates()) {
        if (!CheckTreasure(*treasure)) continue;
        treasures.push_back(treasure);
        affordExp += treasure->stat().afford_exp;
    }
    const HeroMagicWeaponState& mine = *magicWeaponState_;
    return mine.level() < HeroUtil::GetHeroTreasureCanLevelUpMaxLevel(mine) &&
           affordExp >= HeroUtil::GetHeroTreasureLevelNeedExp(mine, mine.level() + 1);
}

// Gathers copies with the same id, leaving out the treasure itself and any that a hero wears, and
// stops at the number needed: with 2 needed and 3 spare, the first 2 in the map's order are taken.
// If too few are found, the short list still goes to canUpgrade, which gives the verdict.
bool HeroTreasureBreakHint::RealCheck() {
    const HeroMagicWeaponState& mine = *magicWeaponState_;
    const size_t needed = mine.upgradeStat().need_same_cnt;
    sameCountGuid.clear();
    for (const auto& [guid, treasure] : player().feature<HeroGear>().heroMagicWeaponStates()) {
        if (sameCountGuid.size() >= needed) break;
        if (treasure.get() != &mine && treasure->id() == mine.id() && !treasure->isOnHero())
            sameCountGuid.push_back(guid);
    }
    return mine.canUpgrade(sameCountGuid) == HeroMagicWeaponState::E_CanUpgrade::OK;
}

// Built like HeroEquipHint: children first, then the subscription, then one direct call so that
// they start with the treasure now worn.
HeroTreasureHint::HeroTreasureHint(HeroPtr hero, E_g_hero_magic_weapon_slot slot)
    : heroState_(hero), magicWeaponSlot_(slot) {
    EducateHintSystems[E_g_function::hero_treasure_promote] = addChild<HeroTreasurePromoteHint>();
    EducateHintSystems[E_g_function::hero_treasure_break] = addChild<HeroTreasureBreakHint>();
    WearHint = addChild<HeroTreasureWearHint>(hero, slot);
    hero->eventUpdate.subscribe(this, &HeroTreasureHint::OnHeroTreasureUpdate);
    OnHeroTreasureUpdate(*hero);
}

void HeroTreasureHint::OnHeroTreasureUpdate(HeroState& hero) {
    const TreasurePtr treasure = wornIn(hero.weaponStates(), magicWeaponSlot_);
    // As with equipment, the unchecked cast requires every child here to be a
    // HeroTreasureHintBase.
    for (const auto& child : childSystems()) std::static_pointer_cast<HeroTreasureHintBase>(child)->SetState(treasure);
}

HeroEquipmentHint::HeroEquipmentHint(HeroPtr hero) : HeroHintBase(hero) {
    // Every value of the enum gets a child, even for a slot that is empty now, so a piece put on
    // later needs no change to the tree.
    for (const E_g_hero_equip_type type : enumValues<E_g_hero_equip_type>())
        Equips[type] = addChild<HeroEquipHint>(hero, type);
    for (const E_g_hero_magic_weapon_slot slot : enumValues<E_g_hero_magic_weapon_slot>())
        Treasures[slot] = addChild<HeroTreasureHint>(hero, slot);
}

HeroStatTabHint::HeroStatTabHint(HeroPtr hero)
    : HeroHintBase(hero),
      EducateHint(addChild<HeroEducateHint>(hero)),
      EquipmentHint(addChild<HeroEquipmentHint>(hero)) {}

// Soldiers and the sky eye.

SoldierEquipHint::SoldierEquipHint(HeroPtr hero) : HeroHintBase(std::move(hero)) {
    SetFunction(E_g_function::soldiers, true);
}

// One item that can be put on is enough; the four need not be complete. The index passed with each
// need item is its place, 1 to 4, among the soldier's pieces.
std::optional<bool> SoldierEquipHint::Check() {
    const HeroState& hero = heroState();
    const uint8_t soldierType = hero.chooes_soldier();
    const uint8_t level = hero.growth<HeroSoldiers>().soldiers_level(soldierType);
    // The row is found by the present level and lists what the step up from it needs. Without such
    // a row there is nothing left to collect.
    const g_soldiers_levelup* next = g_soldiers_levelup_k.find(soldierType, level);
    if (!next) return false;
    return isEnoughItem(next->need_item_1, 1, soldierType) || isEnoughItem(next->need_item_2, 2, soldierType) ||
           isEnoughItem(next->need_item_3, 3, soldierType) || isEnoughItem(next->need_item_4, 4, soldierType);
}

bool SoldierEquipHint::isEnoughItem(uint16_t itemId, uint8_t index, uint8_t soldierType) const {
    const auto soldiers = heroState().growth<HeroSoldiers>();
    // An item id of 0 means that this place asks for nothing, and an answer other than 0 from
    // findSordiersEquip means that it is already filled.
    if (itemId == 0 || soldiers.findSordiersEquip(soldierType, index) != 0) return false;
    if (player().feature<Items>().count(itemId) < 1) return false;
    return HeroSoldiers::get_max_soldiers_level() >= soldiers.soldiers_level(soldierType);
}

HeroSoldierEquipHint::HeroSoldierEquipHint(HeroPtr hero)
    : HeroHintBase(hero), soldierEquipHint(addChild<SoldierEquipHint>(hero)) {}

HeroSkillHint::HeroSkillHint(HeroPtr hero) : HeroHintBase(std::move(hero)) {}

// Raised when the sky eye is still locked, all its trials are done and the items to open it are at
// hand. Without a task there is nothing to open.
std::optional<bool> HeroSkillHint::Check() {
    const std::shared_ptr<SkyEyeTask> task = heroState_->getSkyEyeTask();
    if (!task || heroState().IsUnlockSkyEye()) return false;
    // A trial whose target is 0 asks nothing.
    const auto done = [](uint32_t target, uint32_t current) { return target == 0 || current >= target; };
    // The first unfinished trial ends the check. With a level target of 50 and a current value of
    // 49 the answer is false, whatever the other three show.
    if (!done(task->MaxLevelTask(), task->CurrentLevelValue()) ||
        !done(task->MaxStageTask(), task->CurrentStageValue()) ||
        !done(task->MaxRtsPvpTask(), task->CurrentRtsPvpValue()) ||
        !done(task->MaxExploreTask(), task->CurrentExploreValue()))
        return false;
    // The cost of opening comes from the row for the task's rarity, so the item and its amount can
    // differ between heroes.
    const g_hero_rarity& rarity = task->RarityData();
    return player().feature<Items>().isEnoughItem(rarity.sky_eye_open_need_item_id,
                                                  rarity.sky_eye_open_need_item_value);
}

// The tree.

HeroHint::HeroHint(HeroPtr hero)
    : HeroHintBase(hero),
      StatTabHint(addChild<HeroStatTabHint>(hero)),
      SoldierEquipTabHint(addChild<HeroSoldierEquipHint>(hero)),
      heroSkillHint(addChild<HeroSkillHint>(hero)) {}

}  // namespace legions
