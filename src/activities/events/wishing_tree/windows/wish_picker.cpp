#include "activities/events/wishing_tree/windows/wish_picker.h"

#include <algorithm>

#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/widgets/lists/se_result.h"

namespace legions {

bool SelectFilter(const HeroState& hero, const TemplateIds& taken) {
    const g_hero* row = g_hero_k.find(hero.hero_id());
    if (!row || row->type != idOf(E_g_hero_type::normal) || row->isNPC) return false;
    if (hero.rarity() < TableUtil::GetGlobalVarInt(E_g_global_var::wishing_tree_min_rarity)) return false;
    return std::ranges::count(taken, hero.hero_id()) == 0;
}

SelectOptions wishPickerOptions(TemplateIds taken, std::function<void(HeroPtr)> done) {
    SelectOptions options(SeMode::SingleSelect);
    options.Filter = [taken = std::move(taken)](const HeroPtr& hero) { return hero && SelectFilter(*hero, taken); };
    options.SelectedCallback = SeResultSingle<HeroPtr>(std::move(done));
    return options;
}

TemplateIds SeraphHeroList(const std::vector<HeroPtr>& chosen) {
    TemplateIds related;
    for (const g_hero_relation& row : g_hero_relation_k)
        for (const HeroPtr& hero : chosen) {
            if (!hero || hero->hero_id() != row.hero_id || row.type != 1) continue;
            for (uint16_t id : {row.need_value0, row.need_value1, row.need_value2, row.need_value3})
                if (id != 0) related.push_back(id);
        }
    return related;
}

}  // namespace legions
