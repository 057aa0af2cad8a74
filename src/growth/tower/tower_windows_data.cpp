/*
 * Turns a tower skill into a hero built from a table row, so that outcomes can show it as a card.
 * A monster skill goes by its class through a global variable to a hero id; another skill is
 * searched for among the hero rows.
 */
#include "growth/tower/tower_windows_data.h"

#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::tower_windows {

uint16_t monsterCardId(uint8_t skillClassify) {
    switch (skillClassify) {
        case 2: return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_xuanwu_card_id));
        case 3: return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_zhuque_card_id));
        case 4: return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_baihu_card_id));
        case 5: return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_qinglong_card_id));
        default: return 0;
    }
}

HeroPtr towerAsHero(uint32_t skillId) {
    const g_hero_skill& skill = HeroState::heroSkillStat(skillId);
    const g_hero* row =
        HeroState::isMonsterSkill(skillId)
            ? g_hero_k.find(monsterCardId(skill.skill_classify))
            : g_hero_k.findIf([skillId](const g_hero& hero) {
                  // The type test matters because a hero of another type may carry the same
                  // passive skill.
                  return hero.passively_skill == skillId && E_g_hero_type{hero.type} == E_g_hero_type::skill;
              });
    // Each call makes a new HeroState, so changes to one result don't reach another.
    return row ? std::make_shared<HeroState>(*row) : nullptr;
}

}  // namespace legions::tower_windows
