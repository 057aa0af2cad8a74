/*
 * Lists the rows of the buff description table, one cell with icon, name and text for each. The
 * model cell is hidden on creation, OnOpen adds a filled cell per row, and the scroll bar is
 * settled last from the number of children.
 */
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

/// The scroll bar shows only for more rows than the window shows at once.
constexpr size_t rowsInView = 4;

class UI_BuffDescription_Cell final : public Component {
public:
    void Init(const g_hero_skill_buff_description& row) {
        icon_->setSprite(Sprite::named(row.icon));
        name_->setText(row.name);
        desc_->setText(row.desc);
    }

    void describe(Fields& f) override {
        f.field("m_BuffIcon", icon_);
        f.field("m_BuffName", name_);
        f.field("m_BuffDesc", desc_);
    }

private:
    Ref<Image> icon_;
    Ref<UIText> name_, desc_;
};
LEGIONS_COMPONENT(UI_BuffDescription_Cell);

/// What each state that skills give means.
class UI_BuffDescription final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Cell", cell_);
        f.field("m_CellParent", cellParent_);
        f.field("m_ScrollBar", scrollBar_);
        f.method("OnOpen", &UI_BuffDescription::OnOpen);
    }

private:
    // The model only serves addCell; left active, it would stand in the window as an unfilled row.
    void onCreate() override { cell_->node().setActive(false); }

    void OnOpen() {
        for (const g_hero_skill_buff_description& row : g_hero_skill_buff_description_k)
            addCell(*cellParent_, *cell_).Init(row);
        // Has to follow the loop, since it counts what the loop added: four children hide the bar,
        // five show it. It counts every child of the parent, not table rows.
        scrollBar_->setActive(cellParent_->children().size() > rowsInView);
    }

    Ref<UI_BuffDescription_Cell> cell_;
    Ref<Node> cellParent_, scrollBar_;
};
LEGIONS_COMPONENT(UI_BuffDescription);

}  // namespace
}  // namespace legions
