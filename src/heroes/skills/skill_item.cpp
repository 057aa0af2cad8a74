/*
 * Weighs and checks the two ways to spend a source hero's passive skill on a slot: replacing the
 * slot's skill with the source's, or raising the skill that is already there. The chance methods
 * read a table row, let the source slot scale it through baseChance, and return certainty once a
 * diamond attempt fills the guarantee. The two can methods return the first refusal that applies
 * and look at the price last. Skill and slot are fixed at construction, while unlock state,
 * guarantee values and resources are read through the hero at each call.
 */
#include "heroes/skills/skill_item.h"

#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/hero_passive_skills.h"
#include "player/activities/activity_state.h"
#include "player/functions/function_state.h"
#include "player/state/operation.h"
#include "protocol/messages/hero_growth.h"
#include "tables/rows.h"

namespace legions {
namespace {

// Used as a factor on the base chance and not as added percentage points: a source hero of level
// 40 gives 40 * 0.005 + 1 = 1.2, which turns 0.25 into 0.3.
constexpr double kChancePerSourceLevel = 0.005;

// The row depends on the source alone: its skill's rarity and the level that it teaches. Null for
// an empty source slot or a pair without a row, so callers must test the result.
const g_hero_skill_rarity_prob* replaceChances(const SkillItem& source) {
    return source.skilData() ? g_hero_skill_rarity_prob_k.find(source.skilData()->rarity, source.skill_level())
                             : nullptr;
}

}  // namespace

uint8_t SkillItem::page() const {
    return HeroSkill::getPageBySlot(slot_);
}

bool SkillItem::isSkillEye() const {
    return HeroSkill::isSkyEyeSlot(slot_);
}

uint8_t SkillItem::skill_level() const {
    return hero_->isSkillCard() ? 1 : csSkill_.skill_level;
}

const g_hero_skill* SkillItem::skilData() const {
    return skill_id() == 0 ? nullptr : &g_hero_skill_k.at(skill_id());
}

const g_hero_skill_rarity* SkillItem::skillRarityStat() const {
    return HeroSkill::getSkillRarityStat(skill_id());
}

uint32_t SkillItem::getSkillTemplateId() const {
    return skilData() ? skilData()->template_id : 0;
}

bool SkillItem::isUnlockPassivelySlot() const {
    return hero_->skillState().isUnlocked(slot_);
}

bool SkillItem::isHavePassivelySlot() const {
    return hero_->skillState().hasSlot(slot_);
}

bool SkillItem::is_initial() const {
    // Slot 1 starts with the hero's own passive skill and the other slots start empty, so the
    // expected id is passivelySkillId() for slot 1 and 0 elsewhere.
    if (skill_level() > 1 || skill_id() != (slot_ == 1 ? hero_->passivelySkillId() : 0)) return false;
    return !(isSkillEye() && hero_->IsUnlockSkyEye());
}

bool SkillItem::isMonsterSkill(uint32_t skillId) {
    using Class = E_g_hero_skill_classify_of_passitively;
    const g_hero_skill* skill = g_hero_skill_k.find(skillId);
    // The beasts are matched as a range from xuanwu to qinglong, so this depends on the numeric
    // order of those enumerators. An id without a row answers false.
    return skill && skill->is_passitively_skill == 1 && skill->skill_classify >= idOf(Class::xuanwu) &&
           skill->skill_classify <= idOf(Class::qinglong);
}

// Asked of the source: a slot that its hero has not unlocked teaches half as well.
float SkillItem::baseChance(Consume consumeType, float chance, float extra) const {
    // Diamonds add the extra chance, money gets the base alone and any other type gives 0. With a
    // chance of 0.2 and an extra of 0.1, diamonds give 0.3 from an unlocked slot and 0.15 from a
    // locked one.
    const float whole = consumeType == Consume::diamond_real ? chance + extra
                        : consumeType == Consume::money      ? chance
                                                             : 0;
    return isUnlockPassivelySlot() ? whole : whole / 2;
}

// Doubles what one attempt adds to the guarantee while the activity runs; the chance itself is not
// touched.
int SkillItem::guaranteeFactor(E_g_activity_type doubling) const {
    return hero_->owner().feature<Activities>().isRunning(doubling) ? 2 : 1;
}

float SkillItem::getSkillReplaceProb(Consume consumeType, const SkillItem& source) const {
    const auto* chances = replaceChances(source);
    // Past this line the source is known to hold a skill, which the use of its skillRarityStat()
    // below depends on.
    if (!chances) return 0;
    const float chance = source.baseChance(consumeType, chances->prob, chances->prob_extra);
    // Counts in whole percents: the value stored for this slot and the offered skill, plus what
    // this attempt would add. With 70 stored and a chance of 0.15 the sum is 85, or 100 while the
    // activity doubles the 15.
    const uint32_t guarantee =
        hero_->skillState().getSkillGuaranteeValueCurrenReplace(slot_, source.skill_id()) +
        roundToInt(chance * 100) * guaranteeFactor(E_g_activity_type::hero_skill_replace_double_activity);
    // A money attempt keeps its plain chance however high the guarantee value stands.
    const bool certain =
        consumeType == Consume::diamond_real && guarantee >= source.skillRarityStat()->replace_guarantee_value_need;
    return certain ? 1 : roundedChance(chance);
}

float SkillItem::getSkillLevelupProb(Consume consumeType, const SkillItem& source) const {
    // Unlike in a replacement, the row is that of this slot's own skill and level. The source
    // counts through its hero's level and through whether its slot is unlocked.
    const auto* chances = skilData() ? g_hero_skill_levelup_prob_k.find(skilData()->rarity, skill_level()) : nullptr;
    if (!chances) return 0;
    const double chance = (source.hero().level() * kChancePerSourceLevel + 1) *
                          source.baseChance(consumeType, chances->prob, chances->probextra);
    // The attempt adds the chance after the source hero's level has been counted in, so a base of
    // 0.25 from a level 40 hero adds 30 and not 25.
    const uint32_t guarantee =
        hero_->skillState().getSkillGuaranteeValueCurrenLevelup(slot_, skill_id()) +
        roundToInt(chance * 100) * guaranteeFactor(E_g_activity_type::hero_skill_levelup_double_activity);
    const bool certain =
        consumeType == Consume::diamond_real && guarantee >= skillRarityStat()->levelup_guarantee_value_need;
    return certain ? 1 : roundedChance(chance);
}

uint16_t SkillItem::useStoneMaxNum(const SkillItem& source) const {
    const auto* chances = replaceChances(source);
    if (!chances) return 0;
    // The limit is worked out from the diamond chance, whatever the player means to pay with.
    return mostStones(source.baseChance(Consume::diamond_real, chances->prob, chances->prob_extra),
                      TableUtil::GetGlobalVarFloat(E_g_global_var::skill_replace_stone_item_prob));
}

bool SkillItem::pageHolds(uint32_t skillId) const {
    return std::ranges::count(hero_->growth<HeroPassiveSkills>().getPageSkillL(page()), skillId, &SkillItem::skill_id) >
           0;
}

bool SkillItem::canAfford(Consume consumeType, uint32_t money, uint32_t diamonds, bool useDiamondReal) const {
    // Any type other than diamond_real is priced in money, and useDiamondReal then has no effect.
    return consumeType == Consume::diamond_real
               ? hero_->owner().isEnoughResource(E_g_res_type::diamond, diamonds, useDiamondReal)
               : hero_->owner().playerMoney() >= money;
}

E_CanReplacePassivelySkill SkillItem::canReplacePassivelySkill(Consume consumeType, bool isUseAmulet,
                                                               uint16_t useStoneNum, const SkillItem& source,
                                                               bool useDiamondReal) const {
    using enum E_CanReplacePassivelySkill;
    const uint32_t offered = source.skill_id();
    // When several refusals apply, the first in this order is the one that the player gets to see.
    if (source.hero().isProtect()) return IsProtect;
    if (!FuncIsOpen(hero_->owner(), E_g_function::hero_skill_passively_replace)) return NotOpen;
    if (!hero_->isNormal()) return NotNormal;
    if (!isUnlockPassivelySlot()) return SlotIsLock;
    if (!isHavePassivelySlot() || !source.isHavePassivelySlot()) return NotHaveSlot;
    if (offered == 0) return SourceNotHaveThieSkill;
    if (isMonsterSkill(offered)) return IsMonsterSkill;
    if (pageHolds(offered)) return NotAllowSameSkillId;
    if (!HeroPassiveSkills::conformSkillReplaceCondition(offered, hero_->hero_id(), hero_->heroPropertyDict()))
        return NotEnoughCondition;
    // An amulet goes with a normal source hero only.
    if (!source.hero().isNormal() && isUseAmulet) return SkillCardUseAmulet;
    if (useStoneMaxNum(source) < useStoneNum) return StoneOverflow;
    // Ids may differ while the templates match, which the check by id above lets pass.
    if (hero_->skillState().pageHasTemplateBeside(slot_, offered)) return SameTemplateId;
    // skillRarityStat() is null for an empty slot, so the refusal of an empty source must stay
    // ahead of this line.
    const g_hero_skill_rarity& prices = *source.skillRarityStat();
    return canAfford(consumeType, prices.replace_consume_type1_value, prices.replace_consume_type2_value,
                     useDiamondReal)
               ? OK
               : NotEnoughRes;
}

// This slot's own skill decides the beast test, the next level and the price; the source has to be
// unprotected and to hold a skill.
E_CanPassivelySkillLevelup SkillItem::canPassivelySkillLevelup(const SkillItem& source, Consume consumeType,
                                                               bool useDiamondReal) const {
    using enum E_CanPassivelySkillLevelup;
    if (source.hero().isProtect()) return IsProtect;
    if (!FuncIsOpen(hero_->owner(), E_g_function::hero_skill_passively_levelup)) return NotOpen;
    if (!isUnlockPassivelySlot()) return SlotIsLock;
    if (!isHavePassivelySlot()) return NotHaveSlot;
    if (source.skill_id() == 0) return WasEmpty;
    if (isMonsterSkill(skill_id())) return IsMonsterSkill;
    // The table sets the highest level: a skill of level 4 can rise only if there is a row for
    // level 5.
    if (!HeroState::heroSkillLevelStat(skill_id(), skill_level() + 1)) return CanNotLevelup;
    const g_hero_skill_rarity& prices = *skillRarityStat();
    return canAfford(consumeType, prices.levelup_consume_type1_value, prices.levelup_consume_type2_value,
                     useDiamondReal)
               ? OK
               : NotEnoughRes;
}

void SkillItem::passivelySkillReplace(const SkillItem& source, Consume consumeType, bool isUseAmulet,
                                      uint16_t useStoneNum, VerdictWith<cs_bool> answered) const {
    request<cs_request_type::hero_passively_skill_replace>({hero_->hero_guid(), slot_, source.hero().hero_guid(),
                                                            source.Slot(), idOf(consumeType), isUseAmulet, useStoneNum},
                                                           std::move(answered));
}

void SkillItem::passivelySkillLevelup(uint64_t useHeroGuid, Consume consumeType, VerdictWith<cs_bool> answered) const {
    // The hero that is used up is named by its guid alone, whereas a replacement also names the
    // slot that teaches.
    request<cs_request_type::hero_passively_skill_levelup>({hero_->hero_guid(), slot_, useHeroGuid, idOf(consumeType)},
                                                           std::move(answered));
}

}  // namespace legions
