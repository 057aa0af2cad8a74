// The buffs that count for all of the player's heroes.
#include "heroes/collections/hero_roster.h"
#include "heroes/hero_hooks.h"
#include "player/guide_line/guide_line.h"
#include "tables/rows.h"

namespace legions {
namespace {

const auto stageCompleted = GuideHooks::stageCompleted.fill(
    [](PlayerState& player) { player.feature<HeroRoster>().UpdateAllHeroPropertyPower(); });

}  // namespace

void HeroRoster::UpdateHeroGather(uint16_t heroId) {
    if (std::ranges::count(gathered_, heroId) > 0) return;
    gathered_.push_back(heroId);
    UpdateAllHeroPropertyPower();
}

std::vector<uint32_t> HeroRoster::PlayerGlobalBuffIdL() const {
    std::vector<uint32_t> all;
    for (const auto& part : {GuideGlobalBuffIdL(), HeroGatherGlobalBuffIdL(), HeroManualGlobalBuffIdL(),
                             HeroHooks::TitleGloablBuffIdL(ps_)})
        all.insert(all.end(), part.begin(), part.end());
    std::erase(all, 0u);
    return all;
}

std::vector<uint32_t> HeroRoster::GuideGlobalBuffIdL() const {
    const GuideState* task = ps_.feature<GuideLine>().curGuideState();
    std::vector<uint32_t> buffs;
    for (const g_guide_stage& row : g_guide_stage_k) {
        if (task && row.stage >= task->stage()) continue;
        buffs.insert(buffs.end(),
                     {row.rwd_battle_global_buff0, row.rwd_battle_global_buff1, row.rwd_battle_global_buff2});
    }
    return buffs;
}

std::vector<uint32_t> HeroRoster::HeroGatherGlobalBuffIdL() const {
    std::vector<uint32_t> buffs;
    for (const uint16_t id : gathered_) buffs.push_back(g_hero_k.at(id).gather_buff);
    return buffs;
}

std::vector<uint32_t> HeroRoster::HeroManualGlobalBuffIdL() const {
    std::map<std::pair<uint8_t, uint8_t>, int> byFactionAndRarity;
    for (const uint16_t id : gathered_) {
        const g_hero& hero = g_hero_k.at(id);
        ++byFactionAndRarity[{hero.faction, hero.init_rarity}];
    }
    std::vector<uint32_t> buffs;
    for (const g_hero_manual& page : g_hero_manual_k) {
        if (byFactionAndRarity[{page.faction, page.rarity}] >= page.num) buffs.push_back(page.buff_id);
    }
    return buffs;
}

PropertyMap HeroRoster::globalBuffProperties(const g_hero& hero) const {
    if (!summedBuffs_) return sumGlobalBuffs(hero);
    if (const auto summed = summedBuffs_->find(hero.id); summed != summedBuffs_->end()) return summed->second;
    return (*summedBuffs_)[hero.id] = sumGlobalBuffs(hero);
}

PropertyMap HeroRoster::sumGlobalBuffs(const g_hero& hero) const {
    PropertyMap sum;
    for (const uint32_t id : PlayerGlobalBuffIdL()) {
        const g_battle_global_buff& buff = g_battle_global_buff_k.at(id);
        if ((buff.faction != 0 && buff.faction != hero.faction) ||
            (buff.profession != 0 && buff.profession != hero.prof))
            continue;
        for (const g_battle_global_buff_property& row : g_battle_global_buff_property_k) {
            if (row.id == id) sum.addPropOfType(row.prop_type, row.prop_value);
        }
    }
    return sum;
}

}  // namespace legions
