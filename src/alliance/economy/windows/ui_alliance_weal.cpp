// The welfare tab of the alliance window: a card for each benefit that is switched on, each opening its window and
// showing its dot; blank cards fill the grid to two rows.
#include "alliance/economy/economy_hints.h"
#include "alliance/state/alliance_tab.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "player/functions/func_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

constexpr int kCards = 8;

class UI_AllianceWeal_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Title", title_);
        f.field("m_Desc", desc_);
        f.field("m_Icon", icon_);
        f.field("m_Back", back_);
        f.field("m_Content", content_);
        f.field("m_Hint", hint_);
        f.method("OnClick", &UI_AllianceWeal_Cell::OnClick);
    }

    void show(const g_alliance_weal_list& row, const std::shared_ptr<HintSystem>& hint) {
        row_ = &row;
        node().setName(std::string("weal_") + std::string(enumName(E_g_alliance_weal_list(row.id))));
        title_->setText(row.name);
        desc_->setText(row.desc);
        icon_->setSprite(Sprite::named(row.icon));
        hint_->get<UIHintHandler>().ListenHint(hint);
    }

    /// A filler shows nothing and takes no taps.
    void showBlank() {
        content_->setActive(false);
        hint_->setActive(false);
        node().get<Button>().setInteractable(false);
    }

    /// Light and dark in turn, as a chequerboard on two rows of four.
    void setBackground(int index) { back_->setColor(index % 4 == 0 || index % 4 == 3 ? kLight : kDark); }

private:
    static constexpr Color kLight{1, 1, 1, 1};
    static constexpr Color kDark{0.82f, 0.78f, 0.7f, 1};

    void OnClick() {
        if (row_) FuncUtil::OpenWindowByFunctionType(E_g_function(row_->function));
    }

    Ref<UIText> title_, desc_;
    Ref<Image> icon_, back_;
    Ref<Node> content_, hint_;
    const g_alliance_weal_list* row_ = nullptr;
};
LEGIONS_COMPONENT(UI_AllianceWeal_Cell);

class UI_AllianceWeal final : public UtilBehaviour, public IAllianceTab {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_Cell", cell_);
    }

    void Initialize(std::shared_ptr<HintSystem> hint) override {
        const auto weal = std::dynamic_pointer_cast<WealHint>(hint);
        clearCells(*grid_, cell_->node());
        int made = 0;
        for (const g_alliance_weal_list& row : g_alliance_weal_list_k) {
            const auto function = E_g_function(row.function);
            if (FuncUtil::IsFuncDisabled(function)) continue;
            UI_AllianceWeal_Cell& card = addCell(*grid_, *cell_);
            std::shared_ptr<HintSystem> dot;
            if (weal && weal->WealItemHints().contains(function)) dot = weal->WealItemHints().at(function);
            card.show(row, dot);
            card.setBackground(made++);
        }
        for (; made < kCards; ++made) {
            UI_AllianceWeal_Cell& blank = addCell(*grid_, *cell_);
            blank.showBlank();
            blank.setBackground(made);
        }
    }

private:
    Ref<Node> grid_;
    Ref<UI_AllianceWeal_Cell> cell_;
};
LEGIONS_COMPONENT(UI_AllianceWeal);

}  // namespace
}  // namespace legions
