/*
 * Shows at the formation boxes what the lead-in skills will do. refreshAll clears the previews of
 * both sides and then runs Init for each box, which finds the skill of its hero and goes through
 * that skill's table rows. An attack row draws rectangles that the caster's own preview keeps,
 * while a buff or debuff row puts its icon on the previews of the targets. One box therefore
 * writes into others, and OnActiveDestroy undoes both kinds.
 */
#include "battle/formation/lead_in/battle_embattle_lead_in.h"

#include "base/log.h"
#include "battle/formation/launch/embattle_info.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "resources/caches/sprite_database.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Action = E_g_hero_skill_lead_in_action_type;

constexpr const char* unsupported = "还没实现";

/// A battle of the tables may give an enemy another skill than its own.
uint32_t skillShownAt(const LeadInBox& box) {
    const EmbattleInfo& info = EmbattleInfo::current();
    const uint16_t battleId = info.stageBattleId();
    // Boxes on the player's own side, and battles without a table id, show the hero's own skill.
    if (box.isOffensive == info.isOffensive || battleId == 0) return box.skillId;
    const auto rows = g_battle_legions_k.filter([&](const g_battle_legions& row) {
        return row.id == battleId && row.hero_id == box.heroId && row.pos == box.index();
    });
    // UINT32_MAX in the row means that the table replaces nothing. A 0 is no such mark: it does
    // replace the skill, and findLeadInSkill then shows nothing.
    const bool keepsOwn = rows.empty() || rows.front()->hero_actively_skill_id == UINT32_MAX;
    return keepsOwn ? box.skillId : rows.front()->hero_actively_skill_id;
}

const g_hero_skill* findLeadInSkill(uint32_t skillId) {
    if (skillId == 0) return nullptr;
    const g_hero_skill* skill = g_hero_skill_k.find(skillId);
    if (!skill) {
        if (isDebugBuild()) logError("g_hero_skill_k not find id:{}", skillId);
        return nullptr;
    }
    const bool leadsIn = skill->skill_classify == idOf(E_g_hero_skill_classify_of_actively::lead_in_skill);
    // Null covers all the cases without a preview: no skill, an unknown id, another class of
    // skill, or a passive one.
    return leadsIn && skill->is_passitively_skill != 1 ? skill : nullptr;
}

void placeIcons(const LeadInCast& cast, const std::string& icon) {
    const auto targets = leadInTargets(cast);
    // No value means a way of targeting that is not supported, which differs from an empty list,
    // where nobody is hit and nothing is logged.
    if (!targets) return logWarning("{}", unsupported);
    for (const LeadInBox* target : *targets) target->preview->addBuff(icon);
}

}  // namespace

LEGIONS_COMPONENT(Battle_EmBattle_Lead_In);

void Battle_EmBattle_Lead_In::describe(Fields& f) {
    f.required("m_CanvasRect", m_CanvasRect_);
    f.required("m_BuffDB", m_BuffDB_);
    f.field("m_BuffImages", m_BuffImages_);
    f.field("offensiveColor", offensiveColor_);
    f.field("defensiveColor", defensiveColor_);
}

void Battle_EmBattle_Lead_In::refreshAll(const std::vector<LeadInBox>& offensive,
                                         const std::vector<LeadInBox>& defensive) {
    // Both sides are cleared before any box is built, because Init adds icons to other boxes.
    // Clearing and building box by box would wipe icons that an earlier box had just placed.
    for (const LeadInBox& box : offensive) box.preview->OnActiveDestroy();
    for (const LeadInBox& box : defensive) box.preview->OnActiveDestroy();
    for (const LeadInBox& box : offensive) box.preview->Init(box, offensive, defensive);
    // Army and enemies are seen from the caster, so the two lists change places for the defenders.
    for (const LeadInBox& box : defensive) box.preview->Init(box, defensive, offensive);
}

void Battle_EmBattle_Lead_In::Init(const LeadInBox& box, const std::vector<LeadInBox>& army,
                                   const std::vector<LeadInBox>& enemies) {
    if (box.skillId == 0) return;
    if (isDestroy_) return logError("Battle_EmBattle_Lead_In is OnDestroy");
    const g_hero_skill* skill = findLeadInSkill(skillShownAt(box));
    if (!skill) return;
    const LeadInCast cast{E_g_hero_skill_select_target_type{skill->select_target_type},
                          static_cast<int>(skill->select_target_value0), box, army, enemies};
    const auto isOfSkill = [skill](const g_hero_skill_lead_in& row) { return row.id == skill->id; };
    // A skill may have several rows, and each adds its part: one can draw the ground while another
    // places an icon.
    for (const g_hero_skill_lead_in* row : g_hero_skill_lead_in_k.filter(isOfSkill)) {
        const Action action{row->action_type};
        if (action == Action::atk) {
            drawRects(cast);
        } else if (action == Action::buff || action == Action::debuff) {
            placeIcons(cast, row->icon);
        } else if (isDebugBuild()) {
            logWarning("{}{}", unsupported, row->action_type);
        }
    }
}

void Battle_EmBattle_Lead_In::drawRects(const LeadInCast& cast) {
    const auto rects = leadInRects(cast);
    if (!rects) return logWarning("{}", unsupported);
    for (const LeadInRect& rect : *rects) {
        Node& marker = m_CanvasRect_->instantiate();
        marker.setName("LeadInRect");
        // The colour follows the caster's side, not the side of the ground that is struck.
        marker.findDown<Image>()->setColor(cast.caster.isOffensive ? offensiveColor_ : defensiveColor_);
        UiRect::of(marker).setSize(rect.size);
        marker.setPosition(rect.centre);
        // Turned a quarter about the x axis.
        marker.setEuler({90, 0, 0});
        // Kept so that OnActiveDestroy can find the marker again; it is made without a parent
        // here.
        canvasRect_.emplace_back(marker);
    }
}

void Battle_EmBattle_Lead_In::addBuff(const std::string& icon) {
    // buffNum_ counts the filled slots, which come first in m_BuffImages_. With three slots, the
    // icons a, b, a, c, d show as a, b, c: the second a is a repeat and d finds the strip full.
    if (buffNum_ >= m_BuffImages_.size()) return;
    const auto sprite = m_BuffDB_->find(icon);
    for (size_t i = 0; i < buffNum_; ++i) {
        if (m_BuffImages_[i]->sprite() == sprite) return;
    }
    Image& slot = *m_BuffImages_[buffNum_++];
    slot.setSprite(sprite);
    slot.setActive(true);
}

void Battle_EmBattle_Lead_In::OnActiveDestroy() {
    // The list is emptied before its markers are destroyed, so a repeated call finds nothing left
    // to do. A marker that has already gone is skipped.
    for (const Ref<Node>& marker : std::exchange(canvasRect_, {})) {
        if (marker) marker->destroy();
    }
    // Goes back to 0 together with the sprites; otherwise the next addBuff would start behind the
    // cleared slots.
    buffNum_ = 0;
    for (const Ref<Image>& slot : m_BuffImages_) {
        if (!slot) continue;
        slot->setSprite(nullptr);
        slot->setActive(false);
    }
}

void Battle_EmBattle_Lead_In::onDestroy() {
    // From here on Init refuses to draw, so no new markers appear that nobody would clear.
    isDestroy_ = true;
    OnActiveDestroy();
}

}  // namespace legions
