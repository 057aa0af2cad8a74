/*
 * Lists the player's currencies in a window, with a cell for each row of g_res_type that isListed
 * lets through. The cells are filled when the window opens; after that each cell and the window's
 * own number read the player's state again in update(), so they need no change events. A click on
 * a cell opens the source trace of its currency.
 */
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/items/item_hooks.h"
#include "player/pay/pay_records.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::currency, "UI_Currency");

class UI_CurrencyCell final : public Component {
public:
    void init(const g_res_type* row) {
        type_ = E_g_res_type{row->id};
        icon_->setSprite(Sprite::find(row->icon));
        name_->setText(row->name);
        // Writes the count without waiting for the next update, and needs type_ to be set by then.
        update();
    }

    void describe(Fields& f) override {
        f.field("Name", name_);
        f.field("Count", count_);
        f.field("Icon", icon_);
        f.method("OnClick", &UI_CurrencyCell::OnClick);
    }

private:
    void update() override {
        // A cell that init has not filled has no type to look up.
        if (type_ != E_g_res_type{}) count_->setText(PlayerState::current().getResourceValue(type_));
    }

    void OnClick() { ItemHooks::openSourceTrace(E_g_trace_type::resource, idOf(type_)); }

    Ref<UIText> name_;
    Ref<UIText> count_;
    Ref<Image> icon_;
    E_g_res_type type_{};
};
LEGIONS_COMPONENT(UI_CurrencyCell);

bool isListed(const g_res_type& row) {
    // The soldier coin stays out while its function is disabled or locked, even if its row has
    // is_show at 1.
    if (row.id == E_g_res_type::soldier_coin &&
        FuncUtil::IsFuncDisabledOrLocked(E_g_function::hero_details_tab_soldiers))
        return false;
    return row.is_show == 1;
}

/// All the player's currencies.
class UI_Currency final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Cell", cell_);
        f.field("Group", group_);
        f.field("Number", number_);
        f.method("OnOpen", &UI_Currency::OnOpen);
    }

private:
    void OnOpen() { fillCells(*group_, *cell_, g_res_type_k.filter(isListed), &UI_CurrencyCell::init); }
    void update() override { number_->setText(PlayerState::current().feature<PayRecords>().PayDiamondRealNum); }

    Ref<UI_CurrencyCell> cell_;
    Ref<Node> group_;
    Ref<UIText> number_;
};
LEGIONS_COMPONENT(UI_Currency);

}  // namespace
}  // namespace legions
