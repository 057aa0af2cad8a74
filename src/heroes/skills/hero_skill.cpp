/*
 * Reads a hero's passive skills from its record by slot and translates between slots, positions
 * and pages. `mend` brings a record to twelve slots with known skills, which the readers count on:
 * `skillIn` indexes the list, `item` wraps its result, and the page and whole-list methods are
 * built from those two. Lists are walked by position and turned into slots through `slotAt`, so
 * they come out in the order shown and not in the record's. The view itself stores nothing but a
 * reference to the hero.
 */
#include "heroes/skills/hero_skill.h"

#include <span>

#include "base/log.h"
#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "tables/rules/hero_property_sum.h"

namespace legions {
namespace {

constexpr uint8_t kPlaces = kPassivePlaces;

/// Counted from 0.
uint8_t placeOnPage(uint8_t slot) {
    // Slot 5 gives (5 - 1) % 3 = 1, the second place of its page. Slots 10 to 12 have no place in
    // that run of three and give the last one.
    return slot >= 1 && slot <= 9 ? (slot - 1) % 3 : kPlaces - 1;
}

// Guarantees are stored by page and skill, so slots of one page share a value. No entry counts as
// 0.
uint32_t guaranteeIn(std::span<const cs_hero_skill_guarantee> guarantees, uint8_t slot, uint32_t skillId) {
    for (const cs_hero_skill_guarantee& guarantee : guarantees) {
        if (guarantee.page == HeroSkill::getPageBySlot(slot) && guarantee.skill_id == skillId)
            return guarantee.guarantee_value;
    }
    return 0;
}

}  // namespace

uint8_t HeroSkill::slotAt(uint8_t position) {
    return passiveSlotAt(position);
}

// The same number can mean two pages: 7 as a slot gives 6 / 3 = 2, as a position 6 / 4 = 1. Slot
// 11 gives 11 - 10 = 1. Out of range also gives 0, which callers cannot tell from the first page.
uint8_t HeroSkill::getPageBySlot(uint8_t slot, bool isPosition) {
    if (slot < 1 || slot > kSlots) return 0;
    if (isPosition) return (slot - 1) / kPlaces;
    return isSkyEyeSlot(slot) ? slot - 10 : (slot - 1) / 3;
}

HeroSkill::PageSlots HeroSkill::slotsOf(uint8_t page) {
    return passiveSlotsOfPage(page);
}

uint8_t HeroSkill::GetPassivelySkillUnlockStage(uint8_t slot) {
    return passiveSlotUnlockStage(slot);
}

const g_hero_skill_rarity* HeroSkill::getSkillRarityStat(uint32_t skillId) {
    // `at` throws for a skill other than 0 without a row; `mend` empties such slots in a record.
    return skillId == 0 ? nullptr : &g_hero_skill_rarity_k.at(g_hero_skill_k.at(skillId).rarity);
}

uint32_t HeroSkill::getSkillGuaranteeValueMaxReplace(uint32_t skillId) {
    return skillId == 0 ? 0 : getSkillRarityStat(skillId)->replace_guarantee_value_need;
}

uint32_t HeroSkill::getSkillGuaranteeValueMaxLevelup(uint32_t skillId) {
    return skillId == 0 ? 0 : getSkillRarityStat(skillId)->levelup_guarantee_value_need;
}

void HeroSkill::mend(cs_hero& record) {
    auto& skills = record.passively_skill_l;
    // A hero that is only shown as a reward comes without any.
    if (!skills.empty() && skills.size() != kSlots)
        logWarning("hero {} comes with {} passive slots", record.guid, skills.size());
    // Short lists are filled up with empty slots and long ones lose what lies beyond the twelfth.
    skills.resize(kSlots);
    for (cs_hero_passively_skill& skill : skills) {
        if (skill.skill_id == 0 || g_hero_skill_k.contains(skill.skill_id)) continue;
        logWarning("hero {} has skill {}, which has no row", record.guid, skill.skill_id);
        skill = {};
    }
}

uint8_t HeroSkill::CurrentPage() const {
    return hero_.record().use_page;
}

// Slot 1 is index 0. Slot 0 or 13 throws on a mended record. The reference points into the record
// and must not be kept across a change of its list.
const cs_hero_passively_skill& HeroSkill::skillIn(uint8_t slot) const {
    return hero_.record().passively_skill_l.at(slot - 1);
}

SkillItem HeroSkill::item(uint8_t slot) const {
    return {skillIn(slot), slot, hero_.held()};
}

std::vector<SkillItem> HeroSkill::pageItems(uint8_t page) const {
    std::vector<SkillItem> items;
    if (page >= kPages) return items;
    for (const uint8_t slot : slotsOf(page)) items.push_back(item(slot));
    return items;
}

std::vector<SkillItem> HeroSkill::getAllSkillL() const {
    std::vector<SkillItem> items;
    for (uint8_t position = 1; position <= kSlots; ++position) items.push_back(item(slotAt(position)));
    return items;
}

// The fourth entry is slot 10 and the fifth slot 4, so an index here is a position less one, not a
// slot less one.
std::vector<cs_hero_passively_skill> HeroSkill::getPassiveSkills() const {
    std::vector<cs_hero_passively_skill> skills;
    for (uint8_t position = 1; position <= kSlots; ++position) skills.push_back(skillIn(slotAt(position)));
    return skills;
}

std::vector<cs_hero_passively_skill> HeroSkill::skillsInForce() const {
    return passiveSkillsInForce(hero_.record(), hero_.IsUnlockSkyEye());
}

bool HeroSkill::hasSlot(uint8_t slot) const {
    // The rarity's count applies to each page: 2 gives slots 1, 2, 4, 5, 7 and 8, and 3 adds 3, 6
    // and 9 but no fourth place. Whether the slot is open yet is for isUnlocked to say.
    return hero_.rarityStat().passively_skill_cnt > placeOnPage(slot);
}

bool HeroSkill::isUnlocked(uint8_t slot) const {
    return isPassiveSlotUnlocked(hero_.record(), slot, hero_.IsUnlockSkyEye());
}

bool HeroSkill::pageHasTemplateBeside(uint8_t slot, uint32_t skillId) const {
    const uint32_t templateId = g_hero_skill_k.at(skillId).template_id;
    return std::ranges::any_of(pageItems(getPageBySlot(slot)), [&](const SkillItem& other) {
        // The slot itself is left out, so a skill may be replaced by its own variant. Empty slots
        // are ruled out before their template is asked for.
        return other.Slot() != slot && other.skill_id() != 0 && other.getSkillTemplateId() == templateId;
    });
}

// Guarantees count too: a hero whose slots are all initial is no longer so once an attempt has
// left an entry in either list.
bool HeroSkill::is_initial() const {
    return std::ranges::all_of(getAllSkillL(), &SkillItem::is_initial) && !hero_.IsUnlockSkyEye() &&
           hero_.passivelySkillsGuaranteeReplace().empty() && hero_.passivelySkillsGuaranteeLevelup().empty();
}

uint32_t HeroSkill::getSkillGuaranteeValueCurrenReplace(uint8_t slot, uint32_t skillId) const {
    return guaranteeIn(hero_.passivelySkillsGuaranteeReplace(), slot, skillId);
}

uint32_t HeroSkill::getSkillGuaranteeValueCurrenLevelup(uint8_t slot, uint32_t skillId) const {
    return guaranteeIn(hero_.passivelySkillsGuaranteeLevelup(), slot, skillId);
}

}  // namespace legions
