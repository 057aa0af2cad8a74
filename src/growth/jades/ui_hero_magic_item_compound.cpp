// Several of one jade made into the next, for a price a compound.
#include <algorithm>

#include "base/text/enum_names.h"
#include "engine/tween/tween.h"
#include "growth/jades/jade_windows_data.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/widgets/inputs/ui_num_input.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// OnOpen fixes the range of the counter, and each change of the counter redraws the three cells
// through drawCosts. OnButtonCompound sends the number chosen, the rewards are shown as loot, and
// done() then closes the window and tells the opener.
class UI_HeroMagicItem_CompoundWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("MaterrialsItem", MaterrialsItem);
        f.field("TargetItem", TargetItem);
        f.field("ResNum", ResNum);
        f.field("Chg", Chg);
        f.method("OnOpen", &UI_HeroMagicItem_CompoundWindow::OnOpen);
        f.method("OnLess", &UI_HeroMagicItem_CompoundWindow::OnLess);
        f.method("OnMore", &UI_HeroMagicItem_CompoundWindow::OnMore);
        f.method("OnButtonCompound", &UI_HeroMagicItem_CompoundWindow::OnButtonCompound);
    }

private:
    void OnOpen(const UI_HeroMagicItem_Compound::OpenParam& param) {
        state_ = param.state;
        compounded_ = param.CompoundCB;
        // The range starts at 1, so its upper end must be at least 1 as well. A maximum of 0
        // becomes 1, which gives the range 1 to 1 and still draws the price of one compound.
        const uint32_t most = std::max(state_->MagicJadeCompoundMaxNum(), 1u);
        Chg->Initialize(1, 1, most);
        Chg->OnValueChanged.subscribe(this, [this] { drawCosts(Chg->Num()); });
        drawCosts(1);
    }

    // The subscription made in OnOpen captures this, so it has to end with the window. The check
    // covers a counter that was not bound.
    void onDestroy() override {
        if (Chg) Chg->OnValueChanged.unsubscribe(this);
    }

    const g_hero_magic_item_jade& jade() const { return g_hero_magic_item_jade_k.at(state_->id()); }

    // The amounts grow linearly with times. With a compose_num of 3 and 4 compounds, the material
    // cell asks for 12, the target cell shows 4, and the price is four times
    // compound_need_res_value.
    void drawCosts(uint32_t times) {
        if (times == 0) times = 1;
        MaterrialsItem->InitByItem(state_->id(), state_->count(), times * jade().compose_num);
        TargetItem->InitByItem(jade().compose_jade_id, times);
        ResNum->InitByRes(jade().compound_need_res_type, times * jade().compound_need_res_value);
    }

    void OnLess() { Chg->setNum(Chg->Num() > 1 ? Chg->Num() - 1 : 1); }
    // No upper bound is checked here; the limit is the one given to Initialize in OnOpen.
    void OnMore() { Chg->setNum(Chg->Num() + 1); }

    void OnButtonCompound() {
        const uint32_t times = std::max(Chg->Num(), 1u);
        state_->magicJadeCompound(whileWaiting([self = keep(this)](const Verdict& verdict, const cs_rewards& rewards) {
                                      // A refusal ends here: no loot is shown, compounded_ does
                                      // not run and the window stays open.
                                      if (!allowed(verdict)) return;
                                      RwdUtil::LootRwds(rewards, [self] { self->done(); });
                                  }),
                                  times);
    }

    /// The loot window is still closing when it calls back: this one closes on the next frame.
    void done() {
        callLater(*this, 0, [this] {
            // Another window may have come to the top by the next frame, and close() takes no
            // argument to say which one is meant.
            if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
        });
        // This does not wait for the delayed close above, so the opener hears of the compound
        // while this window is still open.
        if (compounded_) compounded_();
    }

    Ref<UIItem> MaterrialsItem, TargetItem;
    Ref<UI_ComRes> ResNum;
    Ref<UINumInput> Chg;
    ItemPtr state_;
    std::function<void()> compounded_;
};

const ComponentName windowName("UI_HeroMagicItem_Compound", &componentTypeOf<UI_HeroMagicItem_CompoundWindow>);

}  // namespace
}  // namespace legions
