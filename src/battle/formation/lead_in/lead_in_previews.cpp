/*
 * Rebuilds the previews of the lead-in skills whenever the formation screen reports a changed
 * line-up. LeadInPreviews sits on the same node as Battle_Embattle, describes the boxes of both
 * sides afresh and passes them to refreshAll. It stores nothing between two changes.
 */
#include "battle/formation/lead_in/battle_embattle_lead_in.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "engine/ui/layout/ui_rect.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

LeadInBox leadInBoxOf(const Battle_Embattle::Box& box) {
    LeadInBox made{box.lineId(), box.row(), box.isOffensive(), box.pos(), UiRect::of(box).size()};
    // Set for an empty box too, since refreshAll calls every preview without a check.
    made.preview = &*box.card().node().findDown<Battle_EmBattle_Lead_In>(Among::All);
    if (const HeroPtr& hero = box.hero()) {
        made.profession = hero->professionStat().id;
        made.heroId = hero->hero_id();
        made.skillId = hero->activelySkillId();
    }
    return made;
}

/// On the formation screen's node: keeps the previews of the lead-in skills in step with the line-up.
class LeadInPreviews final : public Component {
private:
    void onCreate() override { screen().eventLineUpChanged.subscribe(this, &LeadInPreviews::RefreshAllLeadInSkill); }

    Battle_Embattle& screen() const { return node().get<Battle_Embattle>(); }

    std::vector<LeadInBox> side(bool isOffensive) const {
        std::vector<LeadInBox> boxes;
        // Empty boxes stay in the list, so that the icons left from a hero who has gone are
        // cleared.
        for (const auto& box : screen().boxesOf(isOffensive)) boxes.push_back(leadInBoxOf(*box));
        return boxes;
    }

    // Both lists are temporaries that last until refreshAll returns, so a preview must not hold on
    // to them.
    void RefreshAllLeadInSkill() { Battle_EmBattle_Lead_In::refreshAll(side(true), side(false)); }
};

LEGIONS_COMPONENT(LeadInPreviews);

}  // namespace
}  // namespace legions
