// The texts, voices and icons of heroes and their skills.
#include "base/text/number_format.h"
#include "core/text/display_names.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "player/items/item_hooks.h"
#include "tables/rows.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions::HeroUtil {
namespace {

using StringUtil::ToLocal;

/// Turns each [attr=name] into the name of that property.
std::string withPropertyNames(std::string text) {
    // The result is built in place. With "[attr=atk]" at position 0, the name starts at 6 and ends
    // at 9, so the ten characters from 0 on give way to the translation of "ui_battle_prop_atk".
    constexpr std::string_view kOpening = "[attr=";
    constexpr const char* kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    // The search goes on one character after the last tag found, so a tag that was left alone is
    // not found again and the loop moves forward.
    for (size_t tag = text.find(kOpening); tag != std::string::npos; tag = text.find(kOpening, tag + 1)) {
        const size_t name = tag + kOpening.size();
        // Only letters and underscores belong to a name. "[attr=a1]" stops at the digit, fails the
        // test for the closing bracket and stays in the text as it is. The npos test must come
        // first, since a text that ends inside the name has no character to look at.
        const size_t end = text.find_first_not_of(kNameLetters, name);
        if (end != std::string::npos && text[end] == ']')
            text.replace(tag, end + 1 - tag, ToLocal("ui_battle_prop_" + text.substr(name, end - name)));
    }
    return text;
}

// Both public descriptions of a hero's own skill end here. The skill row gives the text, the row
// for its level gives the n values, and the final true puts the hero's name in.
std::string ownSkillDesc(uint16_t heroId, uint32_t skillId, uint8_t skillLevel) {
    const g_hero_skill& skill = g_hero_skill_k.at(skillId);
    return GetSkillDesc(heroId, skill, GetSkillState(skill, skillLevel), true);
}

// The label depends on the first value alone, and zeros are skipped. The values 3, 0, 5, 0 give
// the label and then the names for 3 and 5, each after a space.
std::string professionsOf(const g_hero_skill& skill) {
    std::string text = skill.replace_condition_value0 != 0 ? ToLocal("ui_skill_exclusive") : "";
    for (const uint32_t profession : {skill.replace_condition_value0, skill.replace_condition_value1,
                                      skill.replace_condition_value2, skill.replace_condition_value3}) {
        if (profession != 0) text += " " + ToLocal(StringUtil::GetSoldierName(static_cast<uint8_t>(profession)));
    }
    return text;
}

// Initialising this constant is what fills the hook; nothing else in the file refers to it. Items
// thereby get the text of the passive skill at level 1.
const auto skillHero =
    ItemHooks::skillHeroDesc.fill([](uint16_t heroId) { return GetHeroPassivelySkillDesc(heroId, 1); });

}  // namespace

std::string GetHeroName(uint16_t heroId) {
    return ToLocal(g_hero_k.at(heroId).name1);
}

// A null hero or an empty voice name plays nothing, so callers need not test for either.
void HeroSound(const HeroState* hero, bool isBattle) {
    if (!hero) return;
    const std::string& voice = isBattle ? hero->heroStat().voice_lineup : hero->heroStat().voice_desc;
    if (!voice.empty()) UISoundMgr::Play(UISoundMgr::PlayType::UniqueSound, voice);
}

// Goes by the soldiers the hero has now; the overload for a table row goes by the row's first
// soldier type.
const std::string& GetHeroSoldierIcon(const HeroState& hero) {
    return g_soldiers_type_k.at(hero.Current_soldiers()).icon;
}

const std::string& GetHeroSoldierIcon(const g_hero& hero) {
    return g_soldiers_type_k.at(hero.soldiers_type1).icon;
}

// Level rows are keyed by skill id and level together, so a skill has a row of its own for each
// level.
const g_hero_skill_level& GetSkillState(const g_hero_skill& skill, uint8_t skillLevel) {
    return g_hero_skill_level_k.at(skill.id, skillLevel);
}

std::string GetHeroActivelySkillDesc(uint16_t heroId, uint8_t skillLevel) {
    return ownSkillDesc(heroId, g_hero_k.at(heroId).actively_skill, skillLevel);
}

std::string GetHeroPassivelySkillDesc(uint16_t heroId, uint8_t skillLevel) {
    return ownSkillDesc(heroId, g_hero_k.at(heroId).passively_skill, skillLevel);
}

// The order of the arguments is a contract with the translated texts: five c values, three n
// values, two target values and the hero's name. A value put in between would shift those after
// it. Without applyActively the last place is still filled, with an empty string. The n values
// come from the level, but their percent flags come from the skill.
std::string GetSkillDesc(uint16_t heroId, const g_hero_skill& skill, const g_hero_skill_level& level,
                         bool applyActively) {
    return formatText(withPropertyNames(ToLocal(skill.desc)), GetProperty(skill.c1, skill.c1_percent),
                      GetProperty(skill.c2, skill.c2_percent), GetProperty(skill.c3, skill.c3_percent),
                      GetProperty(skill.c4, skill.c4_percent), GetProperty(skill.c5, skill.c5_percent),
                      GetProperty(level.n1, skill.n1_percent), GetProperty(level.n2, skill.n2_percent),
                      GetProperty(level.n3, skill.n3_percent), skill.select_target_value0, skill.select_target_value1,
                      applyActively ? StringUtil::GetHeroFullName(heroId) : "");
}

// The flag must be exactly 1 to mean a percentage: 0.25 is then formatted as 25 with a percent
// sign, while with any other flag it stays 0.25.
std::string GetProperty(float value, uint8_t percent) {
    return percent == 1 ? formatFloat(value * 100) + "%" : formatFloat(value);
}

std::string skillLimint(const g_hero_skill& skill) {
    using Condition = E_g_hero_skill_replace_condition_type;
    const auto onlyFor = [](const std::string& whom) { return ToLocal("ui_skill_exclusive") + " " + whom; };
    // What this value means depends on the condition type: a faction, profession, property or hero
    // id, or a gender flag.
    const uint32_t value = skill.replace_condition_value0;
    switch (Condition{skill.replace_condition_type}) {
        case Condition::faction: return onlyFor(ToLocal(g_faction_k.at(value).local_text));
        // Professions do not go through onlyFor, because professionsOf writes the label itself and
        // can list up to four names.
        case Condition::profession: return professionsOf(skill);
        case Condition::gender: return onlyFor(ToLocal(value != 0 ? "ui_skill_woman" : "ui_skill_man"));
        // Here the first value picks the property and the second is handed to the text as its
        // argument.
        case Condition::property:
            return onlyFor(ToLocal("ui_skill_prop", ToLocal(g_battle_prop_k.at(value).local_text),
                                   skill.replace_condition_value1));
        case Condition::hero: return onlyFor(ToLocal(g_hero_k.at(value).name1));
        case Condition::not_: return onlyFor(ToLocal("ui_skill_not"));
    }
    // Reached when the type matches none of the cases, which leaves the skill without a limit to
    // show.
    return {};
}

}  // namespace legions::HeroUtil
