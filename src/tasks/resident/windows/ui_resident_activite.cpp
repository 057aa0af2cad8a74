#include "engine/templates/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "player/functions/func_util.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "tasks/resident/resident_page.h"
#include "tasks/resident/windows/ui_routine_tag.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

/// The lasting activities, a tab each: the pages that their features register. Where the tabs run past the bar, an
/// arrow stands at each end beyond which some lie, with a red dot for the dots of its half of the tabs.
class UI_ResidentActivite final : public Component {
public:
    void describe(Fields& f) override {
        f.field("tabs", tabs_);
        f.field("tabScroll", tabScroll_);
        f.field("pages", pages_);
        f.field("upArrow", upArrow);
        f.field("downArrow", downArrow);
        f.field("upRedDot", upRedDot);
        f.field("downRedDOt", downRedDOt);
        f.field("resourceState", resources_);
        f.method("OnOpen", &UI_ResidentActivite::OnOpen);
    }

private:
    void onCreate() override {
        resources_->Add(E_g_res_type::money, true);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
    }

    void OnOpen(const ResidentData& data) {
        std::vector<UIToggleContainer::Tab> tabs;
        std::vector<E_g_activity_type> types;
        int checked = 0;
        for (const ResidentPage* page : ResidentPage::all()) {
            if (!page->isShown()) continue;
            if (page->type() == data.type) checked = static_cast<int>(tabs.size());
            Node& shown = Template::loadAsset(page->pageTemplate())->instantiate(pages_.get());
            shown.setActive(false);
            tabs.push_back({g_activity_type_k.at(page->type()).name, &shown, {}});
            types.push_back(page->type());
        }
        tabs_->showTabs(tabs, checked);
        for (size_t i = 0; i < types.size(); ++i) {
            tag(static_cast<int>(i)).InitActiveType(types[i], [this](E_g_activity_type) { showMasks(); });
        }
        showMasks();
        // One page needs no tabs.
        tabScroll_->node().parent()->setActive(tabs.size() > 1);
    }

    void lateUpdate() override {
        showArrows();
        std::vector<UIToggle*> shown = tabs_->items();
        std::erase_if(shown, [](const UIToggle* tab) { return !tab->node().activeSelf(); });
        // The first half of the tabs, rounded up, answers to the arrow before them, the rest to the one after.
        const size_t half = (shown.size() + 1) / 2;
        bool litBefore = false, litAfter = false;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (!shown[i]->node().get<UI_RoutineTag>().checkIsHint()) continue;
            (i < half ? litBefore : litAfter) = true;
        }
        upRedDot->setActive(upArrow->activeSelf() && litBefore);
        downRedDOt->setActive(downArrow->activeSelf() && litAfter);
    }

    /// Each arrow stands while some tab lies out of view on its side.
    void showArrows() {
        const bool overflows = tabScroll_->visibleFraction(AxisX) < 1 - kSlack;
        const float scrolled = overflows ? tabScroll_->horizontalNormalizedPosition() : 0;
        upArrow->setActive(overflows && scrolled > kSlack);
        downArrow->setActive(overflows && scrolled < 1 - kSlack);
    }

    UI_RoutineTag& tag(int index) const { return tabs_->GetOne(index)->node().get<UI_RoutineTag>(); }

    void showMasks() const {
        for (UIToggle* toggle : tabs_->items()) toggle->node().get<UI_RoutineTag>().ShowMask(!toggle->Checked());
    }

    /// What is left of a scroll's fraction by rounding.
    static constexpr float kSlack = 0.001f;

    Ref<UIToggleContainer> tabs_;
    Ref<ScrollView> tabScroll_;
    Ref<Node> pages_, upArrow, downArrow, upRedDot, downRedDOt;
    Ref<UI_PlayerState> resources_;
};
LEGIONS_COMPONENT(UI_ResidentActivite);

}  // namespace
}  // namespace legions
