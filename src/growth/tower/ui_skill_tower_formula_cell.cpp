/*
 * Shows one unlock formula as a row of skill icons joined by signs. Initializ keeps the row's
 * skill ids and builds the icons; each later skill update rebuilds them from the kept ids, so
 * grayness and levels follow the tower. Tapping an icon raises the tower's ItemClick with its
 * skill, which the tower window answers.
 */
#include "growth/tower/ui_skill_tower_formula_cell.h"

#include "heroes/model/hero_util.h"
#include "heroes/skills/skill_tower.h"
#include "heroes/views/skill_views.h"
#include "tables/rows.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

SkillTower& tower() {
    return PlayerState::current().feature<SkillTower>();
}

/// One icon of the formula, with the sign that follows it; a tap goes to the skill's cell of the tower.
class UI_Skill_Tower_Formula_Cell_Item final : public Component {
public:
    void describe(Fields& f) override {
        f.field("_skillItem", skillItem_);
        f.field("plus", plus_);
        f.field("equal", equal_);
        f.field("arrow", arrow_);
        f.method("ClickItem", &UI_Skill_Tower_Formula_Cell_Item::ClickItem);
    }

    // The first three icons are the ingredients and the fourth the result, with any further ones
    // chained by arrows. Five skills read: plus, plus, equal, arrow, and no sign after the last.
    void Initializ(size_t count, size_t index, uint32_t skillId) {
        _skillID = skillId;
        plus_->setActive(index < 2);
        equal_->setActive(index == 2);
        arrow_->setActive(index >= 3 && index + 1 < count);
        skillItem_->Init(skillId, false, 1);
    }

    UIHeroSkill& icon() const { return *skillItem_; }

private:
    void ClickItem() {
        // Closing comes first because close names no window, and the listener to ItemClick may
        // open a new one.
        UIWindowMgr::close();
        tower().ItemClick.raise(_skillID);
    }

    Ref<UIHeroSkill> skillItem_;
    Ref<Node> plus_, equal_, arrow_;
    uint32_t _skillID = 0;
};
LEGIONS_COMPONENT(UI_Skill_Tower_Formula_Cell_Item);

}  // namespace

LEGIONS_COMPONENT(UI_Skill_Tower_Formula_Cell);

void UI_Skill_Tower_Formula_Cell::describe(Fields& f) {
    f.field("ItemList", itemList_);
    f.field("cell", cell_);
}

void UI_Skill_Tower_Formula_Cell::Initializ(const g_skill_tower_unlock& row) {
    _skillList.clear();
    for (const uint32_t id :
         {row.skill_id1, row.skill_id2, row.skill_id3, row.skill_id4, row.skill_id5, row.skill_id6, row.skill_id7}) {
        // Zero slots are dropped and later ids move up, so the signs depend on the place in this
        // list, not on the column.
        if (id != 0) _skillList.push_back(id);
    }
    InitCellList();
    // The handler is replaced rather than added, so calling Initializ again for another row leaves
    // one subscription.
    tower().SkillUpdateEvent.replace(this, [this](uint32_t) { InitCellList(); });
}

void UI_Skill_Tower_Formula_Cell::InitCellList() {
    clearCells(*itemList_, *cell_);
    for (size_t i = 0; i < _skillList.size(); ++i) {
        auto& item = addCell(*itemList_, cell_->get<UI_Skill_Tower_Formula_Cell_Item>());
        item.Initializ(_skillList.size(), i, _skillList[i]);
        const int level = tower().GetSkillLevel(_skillList[i]);
        const int top = HeroUtil::GetSkillMaxLevel(static_cast<uint16_t>(_skillList[i]));
        item.icon().SetIconGray(level == 0);
        // The level shows only between the ends: with a top of 5, levels 1 to 4 show it, while 0
        // is gray instead and 5 has none.
        item.icon().ShowLevelShadow(level != 0 && level != top, level, top);
    }
}

}  // namespace legions
