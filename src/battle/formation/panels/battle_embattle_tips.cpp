/*
 * Fills a hero's tooltip with name, power and skills, places it at the pointer and then pushes it
 * back inside its parent. Each skill goes to a cell copied from a template, and the cell looks up
 * the icon by skill id. Names may be text keys or finished text, and a flag beside each tells
 * which.
 */
#include "battle/formation/panels/battle_embattle_tips.h"

#include "base/log.h"
#include "battle/formation/panels/digit_row.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

constexpr size_t mostSkills = 4;

/// Moves the panel the least way that brings it wholly inside its parent.
void keepInside(Node& panel) {
    const Rect bounds = UiRect::of(panel).worldBounds();
    const Rect room = UiRect::of(*panel.parent()).worldBounds();
    const auto shift = [](float low, float high, float roomLow, float roomHigh) {
        // The low edge has priority. In a room from 0 to 100, a panel from 90 to 130 moves by
        // max(-30, -90) = -30 and ends at 100. One from 10 to 130 is too wide and moves by
        // max(-30, -10) = -10, which lines up its low edge and lets the high one stick out.
        return low < roomLow ? roomLow - low : high > roomHigh ? std::max(roomHigh - high, roomLow - low) : 0.f;
    };
    const Vec3 by(shift(bounds.x, bounds.xMax(), room.x, room.xMax()),
                  shift(bounds.y, bounds.yMax(), room.y, room.yMax()), 0);
    panel.setPosition(panel.position() + by);
}

std::string shownName(const std::string& name, bool isKey) {
    return isKey && !name.empty() ? StringUtil::ToLocal(name) : name;
}

}  // namespace

// One skill cell of the tooltip. A skill without a table row still gets its name, but its icon is
// left as it was.
class Battle_EmBattle_Tips_Skill final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Icon", m_Icon_);
        f.field("m_SkillName", m_SkillName_);
    }

    void show(const SkillTipsInfo::SkillInfo& skill) {
        if (const g_hero_skill* row = g_hero_skill_k.find(skill.id)) {
            m_Icon_->setSprite(Sprite::named(row->icon));
        } else if (skill.id != 0 && isDebugBuild()) {
            logError("没有找到技能id:{}", skill.id);
        }
        m_SkillName_->setText(shownName(skill.name, skill.isLocalTextKey));
    }

private:
    Ref<Image> m_Icon_;
    Ref<UIText> m_SkillName_;
};

LEGIONS_COMPONENT(Battle_EmBattle_Tips_Skill);
LEGIONS_COMPONENT(Battle_EmBattle_Tips);

void Battle_EmBattle_Tips::describe(Fields& f) {
    f.field("m_HeroName", m_HeroName_);
    f.field("m_PowerParent", m_PowerParent_);
    f.field("m_Power", m_Power_);
    f.field("m_SkillParent", m_SkillParent_);
    f.field("m_Skill", m_Skill_);
}

void Battle_EmBattle_Tips::init(const SkillTipsInfo& info, bool isShowPower) {
    setActive(true);
    m_HeroName_->setText(shownName(info.heroName, info.heroNameIsLocalTextKey));
    m_Power_->show(std::to_string(info.power));
    fadeTo(*m_PowerParent_, isShowPower ? 1 : 0, 0);

    // A copy, since the active skill is put in front and the list is then cut.
    auto skills = info.passivity;
    if (info.active) skills.insert(skills.begin(), *info.active);
    // Cut after the insertion, so the active skill is kept: with five passive skills, it and the
    // first three of them remain.
    skills.resize(std::min(skills.size(), mostSkills));
    fillCells(*m_SkillParent_, *m_Skill_, skills, &Battle_EmBattle_Tips_Skill::show);
    node().setPosition(Vec3(Input::pointerPosition(), 0));
    // Comes last because it measures the panel where the pointer has put it.
    keepInside(node());
}

}  // namespace legions
