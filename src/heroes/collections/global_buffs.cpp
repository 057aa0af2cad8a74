// The buffs that count for all of the player's heroes.
#include "heroes/collections/hero_roster.h"
#include "heroes/hero_hooks.h"
#include "player/guide_line/guide_line.h"
#include "tables/rows.h"
#include "tables/rules/hero_property_sum.h"

namespace legions {
namespace {

// The guide's buffs depend on the stage of its current task, so a completed stage calls for a new
// count of all heroes.
const auto stageCompleted = GuideHooks::stageCompleted.fill(
    [](PlayerState& player) { player.feature<HeroRoster>().UpdateAllHeroPropertyPower(); });

}  // namespace

// A kind already gathered returns early and spares the recount. A new one may change the gather
// and manual buffs, which are both derived from this list.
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
    // Zero ids are dropped, while repeated ids stay.
    std::erase(all, 0u);
    return all;
}

std::vector<uint32_t> HeroRoster::GuideGlobalBuffIdL() const {
    // Without a current guide task, stage 0 is looked up.
    const GuideState* task = ps_.feature<GuideLine>().curGuideState();
    return guideBuffIds(task ? task->stage() : 0);
}

std::vector<uint32_t> HeroRoster::HeroGatherGlobalBuffIdL() const {
    return gatherBuffIds(gathered_);
}

std::vector<uint32_t> HeroRoster::HeroManualGlobalBuffIdL() const {
    return manualBuffIds(gathered_);
}

// During a count of all heroes, the first hero of an id does the sum and the others of that id
// reuse it. Outside such a count there is no map, and each call sums afresh.
PropertyMap HeroRoster::globalBuffProperties(const g_hero& hero) const {
    if (!summedBuffs_) return sumGlobalBuffs(hero);
    if (const auto summed = summedBuffs_->find(hero.id); summed != summedBuffs_->end()) return summed->second;
    return (*summedBuffs_)[hero.id] = sumGlobalBuffs(hero);
}

PropertyMap HeroRoster::sumGlobalBuffs(const g_hero& hero) const {
    // The namespace is needed because the member function of the same name hides the free one.
    return legions::globalBuffProperties(hero, PlayerGlobalBuffIdL());
}

}  // namespace legions
