// "UI_GeneralRecycle": a tab for each kind of thing to recycle, and one for inheritance.

#include "engine/object/easy_caller.h"
#include "player/functions/func_util.h"
#include "player/rewards/rwd_util.h"
#include "recruit/recycle/hero_recycling.h"
#include "recruit/recycle/recycle_data.h"
#include "recruit/recycle/recycle_page.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::recycle, [] { UIWindowMgr::open("UI_GeneralRecycle", GeneralRecycleData()); });

using enum E_g_function;

// The tabs handed to the toggle container. A function added here also needs a case in
// GetPageByTab, or its tab would show no page.
const std::vector<E_g_function> tabFunctions = {recycle_equip,      recycle_hero,     recycle_equip_piece,
                                                recycle_hero_piece, recycle_treasure, recycle_hero_inherit};

class UI_GeneralRecycle final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ToggleContainer", tabs_);
        f.field("ButtonAutoSelect", buttonAutoSelect_);
        f.field("ButtonSettings", buttonSettings_);
        f.field("ButtonRecycleText", buttonRecycleText_);
        f.field("Buttons", buttons_);
        f.field("OnCardBookBtn", onCardBookBtn_);
        f.field("EquipList", equipList_);
        f.field("HeroList", heroList_);
        f.field("EquipPiecePage", equipPiecePage_);
        f.field("HeroPiecePage", heroPiecePage_);
        f.field("TreasureList", treasureList_);
        f.field("GeneralInherit", generalInherit_);
        f.method("OnOpen", &UI_GeneralRecycle::OnOpen);
        f.method("OnForeground", &UI_GeneralRecycle::OnForeground);
        f.method("OnButtonRecycle", &UI_GeneralRecycle::OnButtonRecycle);
        f.method("OnButtonAutoChoice", &UI_GeneralRecycle::OnButtonAutoChoice);
        f.method("OnButtonOpenSettings", &UI_GeneralRecycle::OnButtonOpenSettings);
    }

    /// Every tab's page, the inheritance's included; null for another function.
    Ref<Node> GetPageByTab(E_g_function tab) const {
        switch (tab) {
            case recycle_equip: return equipList_;
            case recycle_hero: return heroList_;
            case recycle_equip_piece: return equipPiecePage_;
            case recycle_hero_piece: return heroPiecePage_;
            case recycle_treasure: return treasureList_;
            case recycle_hero_inherit: return generalInherit_;
            default: return nullptr;
        }
    }

    /// Null for the inheritance, which recycles nothing.
    IGeneralRecyclePage* GetIPageByTab(E_g_function tab) const {
        const Ref<Node> page = GetPageByTab(tab);
        const Ref<IGeneralRecyclePage> recycler = page ? page->find<IGeneralRecyclePage>() : nullptr;
        // A bare pointer for use at once. Nothing here keeps the page alive, so callers look it up
        // again by its tab instead of storing it.
        return recycler ? recycler.get() : nullptr;
    }

private:
    void OnOpen(const GeneralRecycleData& data) {
        tabs_->Initialize([this](bool checked, E_g_function tab) { OnToggle(checked, tab); }, data.DefaultTab,
                          tabFunctions);
    }

    // Called for the tab that goes off as well as the one that comes on; going off only hides the
    // page. For a recycling tab, Switch prepares the selection and the list, then the buttons are
    // fitted to it. The inheritance has no recycler, skips that block and prepares itself in its
    // onEnable.
    void OnToggle(bool checked, E_g_function tab) {
        if (checked) {
            current_ = tab;
            if (IGeneralRecyclePage* page = GetIPageByTab(tab)) {
                page->Switch();
                onCardBookBtn_->setActive(tab == recycle_hero);
                // The treasure page's AutoChoice and OpenSettings do nothing, so their buttons are
                // hidden there.
                buttonAutoSelect_->setActive(tab != recycle_treasure);
                buttonSettings_->setActive(tab != recycle_treasure);
                // The text's key ends in the function's name, so a new or renamed tab needs a text
                // to match.
                buttonRecycleText_->setText("ui_generalRecycle_btnOK_" + std::string(enumName(tab)));
            }
            // Outside the test for a recycler, because the inheritance must hide the shared
            // buttons and the next recycling tab must bring them back.
            buttons_->setActive(tab != recycle_hero_inherit);
        }
        // The page is shown last, after Switch has dealt with its old selection.
        if (const Ref<Node> page = GetPageByTab(tab)) page->setActive(checked);
    }

    IGeneralRecyclePage* currentPage() const { return GetIPageByTab(current_); }

    void OnButtonRecycle() {
        IGeneralRecyclePage* page = currentPage();
        // With nothing to recycle, no preview opens.
        if (!page || !page->CanRecycle()) return;
        // The captured page is this window, not a tab's page. The tab is captured by value, so
        // confirming recycles on the tab that was previewed even if current_ has changed since;
        // the recycler is looked up again and may be null.
        HeroRecycling::preview(page->PreviewRewards(), [page = keep(this), tab = current_] {
            if (IGeneralRecyclePage* recycler = page->GetIPageByTab(tab)) recycler->Recycle();
        });
    }

    void OnButtonAutoChoice() {
        // Null on the inheritance tab, where the button does nothing.
        if (IGeneralRecyclePage* page = currentPage()) page->AutoChoice();
    }

    void OnButtonOpenSettings() {
        if (IGeneralRecyclePage* page = currentPage()) page->OpenSettings();
    }

    /// The heroes' page applies what changed while the window was covered.
    void OnForeground() {
        if (current_ == recycle_hero) broadcastMessage(*heroList_, "OnForeground");
    }

    Ref<UIFuncToggleContainer> tabs_;
    Ref<Node> buttonAutoSelect_, buttonSettings_, buttons_, onCardBookBtn_;
    Ref<UIText> buttonRecycleText_;
    Ref<Node> equipList_, heroList_, equipPiecePage_, heroPiecePage_, treasureList_, generalInherit_;
    // Written by OnToggle alone; this value stands until the container reports its first tab.
    E_g_function current_ = recycle_equip;
};
LEGIONS_COMPONENT(UI_GeneralRecycle);

}  // namespace
}  // namespace legions
