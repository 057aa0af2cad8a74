// A hero's passive skills by the positions at which windows show them.
#include "heroes/skills/hero_passive_skills.h"

#include "base/log.h"
#include "heroes/collections/hero_roster.h"
#include "player/state/operation.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

// Turns a position into the slot that HeroSkill works with, so position 4 reads slot 10. There is
// no range check here: a slot outside the record's list makes the lookup in skillIn throw, so
// callers must pass 1 to 12.
SkillItem itemAt(const HeroState& hero, uint8_t position) {
    return hero.skillState().item(HeroSkill::slotAt(position));
}

}  // namespace

// The number comes from the design table, while HeroSkill::PageSlots has four places fixed in its
// type. Positions computed from here match those pages only as long as the table says four.
uint8_t HeroPassiveSkills::positionsOnPage() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::Skill_Slot_Each_Page));
}

// With four positions on a page, page 1 and place 2 give 1 * 4 + 2 = 6. Places start at 1, so page
// 0 begins at position 1 and no position is 0.
uint8_t HeroPassiveSkills::displaySlot(uint8_t page, uint8_t place) {
    return static_cast<uint8_t>(page * positionsOnPage() + place);
}

// Only sends the request. The page is neither checked nor written to the hero here, so CurrentPage
// follows the hero's record and not this call.
void HeroPassiveSkills::RequestChangeSkillPage(uint8_t page, Answer answered) const {
    request<cs_request_type::request_change_skill_use_page>({hero_.hero_guid(), page}, std::move(answered));
}

bool HeroPassiveSkills::isHavePassivelySlot(uint8_t position) const {
    return hero_.skillState().hasSlot(HeroState::analysis_slot(position));
}

// The value is kept by page and skill, so positions 1 and 4, both on page 0, give the same number
// for one skill. HeroSkill takes the slot first and the skill second; swapped integers would still
// compile.
uint32_t HeroPassiveSkills::getSkillGuaranteeValueCurrenReplace(uint32_t skillId, uint8_t position) const {
    return hero_.skillState().getSkillGuaranteeValueCurrenReplace(HeroState::analysis_slot(position), skillId);
}

uint32_t HeroPassiveSkills::getSkillGuaranteeValueCurrenLevelup(uint32_t skillId, uint8_t position) const {
    return hero_.skillState().getSkillGuaranteeValueCurrenLevelup(HeroState::analysis_slot(position), skillId);
}

std::optional<SkillItem> HeroPassiveSkills::get_skill_item(uint8_t position) const {
    if (position < 1 || position > HeroSkill::kSlots) return std::nullopt;
    return itemAt(hero_, position);
}

// Walks the positions upwards and replaces the find only when the page changes. A skill at
// positions 2, 5 and 7 is found at 2 on page 0, then at 5 on page 1, and 7 is passed over as it
// shares that page, so 5 is returned. Asking for skill 0 finds an empty slot.
std::optional<SkillItem> HeroPassiveSkills::get_skill_item_skill(uint32_t skillId) const {
    std::optional<SkillItem> found;
    for (const SkillItem& item : hero_.skillState().getAllSkillL()) {
        if (item.skill_id() == skillId && (!found || found->page() != item.page())) found = item;
    }
    return found;
}

uint8_t HeroPassiveSkills::GetPassivelySkillUnlockStage(uint8_t position) {
    return HeroSkill::GetPassivelySkillUnlockStage(HeroState::analysis_slot(position));
}

// The button shows at a page's fourth place (positions 4, 8 and 12) once the hero's stage reaches
// that position's unlock stage, and goes away when the sky eye is unlocked.
bool HeroPassiveSkills::is_show_sky_eye_button(uint8_t position) const {
    return is_sky_eye(position) && hero_.stage() >= GetPassivelySkillUnlockStage(position) && !hero_.IsUnlockSkyEye();
}

// Type 0 means that the skill asks for nothing, and it returns before the hero's row is looked up.
// A type that the switch does not know refuses the hero. `heroPropertyDict` matters only to the
// property condition; the others go by the hero's row or id.
bool HeroPassiveSkills::conformSkillReplaceCondition(uint32_t skillId, uint16_t heroId,
                                                     const PropertyMap& heroPropertyDict) {
    using Condition = E_g_hero_skill_replace_condition_type;
    const g_hero_skill& skill = HeroState::heroSkillStat(skillId);
    if (skill.replace_condition_type == 0) return true;
    const g_hero& hero = g_hero_k.at(heroId);
    const uint32_t wanted = skill.replace_condition_value0;
    switch (Condition{skill.replace_condition_type}) {
        case Condition::faction: return hero.faction == wanted;
        case Condition::profession:
            // Any one of four values will do, so a skill can suit up to four professions.
            return hero.prof == wanted || hero.prof == skill.replace_condition_value1 ||
                   hero.prof == skill.replace_condition_value2 || hero.prof == skill.replace_condition_value3;
        case Condition::gender: return hero.gender == wanted;
        // Here value0 names the property and value1 is the least amount: with 100 asked, 99.5
        // fails and 100 passes.
        case Condition::property:
            // A hero without the property has none of it.
            return heroPropertyDict.valueOr0(static_cast<E_g_battle_prop>(wanted)) >=
                   static_cast<float>(skill.replace_condition_value1);
        case Condition::hero: return heroId == wanted;
        default: return false;
    }
}

E_CanReplacePassivelySkill HeroPassiveSkills::replacePassivelySkillCheck(uint32_t useSkillId, uint8_t useSkillLevel,
                                                                         uint8_t position) const {
    // The page is worked out from a position, hence the `true`; without it position 4 would be
    // taken for slot 4 and give page 1 instead of 0.
    for (const SkillItem& item : getPageSkillL(HeroSkill::getPageBySlot(position, true))) {
        if (item.skill_id() != useSkillId) continue;
        // The level is compared before the slot. If the page holds the skill at level 3 in slot 2,
        // level 2 is refused as too low for whichever slot it is meant; level 3 is accepted for
        // slot 2 itself, and refused for slot 1 as a double.
        if (useSkillLevel < item.skill_level()) return E_CanReplacePassivelySkill::LessThanCurrentLevel;
        if (item.Slot() != HeroState::analysis_slot(position)) return E_CanReplacePassivelySkill::NotAllowSameSkillId;
    }
    return E_CanReplacePassivelySkill::OK;
}

bool HeroPassiveSkills::isHaveSameTemplateSkill(uint8_t position, uint32_t skillId) const {
    return hero_.skillState().pageHasTemplateBeside(HeroState::analysis_slot(position), skillId);
}

// The skill must have a row, because the search for its template looks it up with `at`, which
// throws for an unknown id.
bool HeroPassiveSkills::isHaveSameTypeMonsterSkill(uint8_t position, uint32_t skillId) const {
    return HeroState::isMonsterSkill(skillId) && isHaveSameTemplateSkill(position, skillId);
}

// `position` belongs to this hero, whose skill is replaced, and `usePosition` to the hero that is
// used up for it. Both are positions and are turned into slots separately.
float HeroPassiveSkills::getSkillReplaceProb(Consume consumeType, const HeroState& useHero, uint8_t usePosition,
                                             uint8_t position) const {
    return itemAt(hero_, position).getSkillReplaceProb(consumeType, itemAt(useHero, usePosition));
}

uint16_t HeroPassiveSkills::useStoneMaxNum(const HeroState& useHero, uint8_t usePosition, uint8_t position) const {
    return itemAt(hero_, position).useStoneMaxNum(itemAt(useHero, usePosition));
}

E_CanReplacePassivelySkill HeroPassiveSkills::canReplacePassivelySkill(uint8_t position, uint64_t useHeroGuid,
                                                                       uint8_t usePosition, Consume consumeType,
                                                                       bool isUseAmulet, uint16_t useStoneNum,
                                                                       bool useDiamondReal) const {
    // The used hero is looked up by guid in the owner's roster at the time of the call, so one
    // that has left it since the window was filled gives NotHaveHero.
    const HeroPtr used = hero_.owner().feature<HeroRoster>().find(useHeroGuid);
    if (!used) return E_CanReplacePassivelySkill::NotHaveHero;
    return itemAt(hero_, position)
        .canReplacePassivelySkill(consumeType, isUseAmulet, useStoneNum, itemAt(*used, usePosition), useDiamondReal);
}

void HeroPassiveSkills::passivelySkillReplace(uint8_t position, uint64_t useHeroGuid, uint8_t usePosition,
                                              Consume consumeType, bool isUseAmulet, uint16_t useStoneNum,
                                              VerdictWith<cs_bool> answered) const {
    if (const HeroPtr used = hero_.owner().feature<HeroRoster>().find(useHeroGuid)) {
        itemAt(hero_, position)
            .passivelySkillReplace(itemAt(*used, usePosition), consumeType, isUseAmulet, useStoneNum,
                                   std::move(answered));
    } else if (answered) {
        // Nothing is sent in this case, and the callback runs before this method returns, with an
        // empty body. Callers must be ready for an answer that comes at once.
        answered(Verdict::of(cs_error::not_have_hero), {});
    }
}

std::optional<SkillItem> HeroPassiveSkills::getUseSkill(uint8_t position, const HeroState& useHero) const {
    const uint32_t skillId = hero_.getHeroPassivelySkill(position).skill_id;
    const HeroSkill offered = useHero.skillState();
    // Goes down by slot, not by position, so the fourth places 10 to 12 are tried first: a skill
    // in slots 3 and 11 is taken from 11. The loop stops at 1, before the unsigned counter could
    // go below 0.
    for (uint8_t slot = HeroSkill::kSlots; slot >= 1; --slot) {
        if (offered.skillIn(slot).skill_id == skillId) return offered.item(slot);
    }
    if (isDebugBuild()) logError("getSkillLevelupProb error");
    return std::nullopt;
}

// A used hero without the skill gives a chance of 0, where canPassivelySkillLevelup answers
// NotHaveSlot for the same case.
float HeroPassiveSkills::getSkillLevelupProb(Consume consumeType, const HeroState& useHero, uint8_t position) const {
    const auto source = getUseSkill(position, useHero);
    return source ? itemAt(hero_, position).getSkillLevelupProb(consumeType, *source) : 0;
}

E_CanPassivelySkillLevelup HeroPassiveSkills::canPassivelySkillLevelup(uint8_t position, uint64_t useHeroGuid,
                                                                       Consume consumeType, bool useDiamondReal) const {
    const HeroPtr used = hero_.owner().feature<HeroRoster>().find(useHeroGuid);
    if (!used) return E_CanPassivelySkillLevelup::NotHaveHero;
    const auto source = getUseSkill(position, *used);
    if (!source) return E_CanPassivelySkillLevelup::NotHaveSlot;
    return itemAt(hero_, position).canPassivelySkillLevelup(*source, consumeType, useDiamondReal);
}

// The guid is passed on as it is. Unlike passivelySkillReplace, this neither looks the hero up in
// the roster nor chooses the slot that getUseSkill would find.
void HeroPassiveSkills::passivelySkillLevelup(uint8_t position, uint64_t useHeroGuid, Consume consumeType,
                                              VerdictWith<cs_bool> answered) const {
    itemAt(hero_, position).passivelySkillLevelup(useHeroGuid, consumeType, std::move(answered));
}

}  // namespace legions
