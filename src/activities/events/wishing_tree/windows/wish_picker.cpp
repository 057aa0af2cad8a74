/*
 * Builds the hero picker's options, whose filter passes a hero only if the tree takes it and its
 * template is not taken, and reads the relation table for the heroes bound to the chosen ones.
 */
#include "activities/events/wishing_tree/windows/wish_picker.h"

#include <algorithm>

#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "ui/widgets/lists/se_result.h"

namespace legions {

bool SelectFilter(const HeroState& hero, const TemplateIds& taken) {
    return ActivityWishingTreeState::placeTakes(hero) && std::ranges::count(taken, hero.hero_id()) == 0;
}

SelectOptions wishPickerOptions(TemplateIds taken, std::function<void(HeroPtr)> done) {
    SelectOptions options(SeMode::SingleSelect);
    // The filter owns its list, since it runs after this function has returned; null heroes are
    // dropped before they are dereferenced.
    options.Filter = [taken = std::move(taken)](const HeroPtr& hero) { return hero && SelectFilter(*hero, taken); };
    options.SelectedCallback = SeResultSingle<HeroPtr>(std::move(done));
    return options;
}

TemplateIds SeraphHeroList(const std::vector<HeroPtr>& chosen) {
    TemplateIds related;
    for (const g_hero_relation& row : g_hero_relation_k)
        for (const HeroPtr& hero : chosen) {
            if (!hero || hero->hero_id() != row.hero_id || row.type != 1) continue;
            // Zero marks an unused slot: needs of 12, 0, 30 and 0 add 12 and 30.
            for (uint16_t id : {row.need_value0, row.need_value1, row.need_value2, row.need_value3})
                if (id != 0) related.push_back(id);
        }
    return related;
}

}  // namespace legions
