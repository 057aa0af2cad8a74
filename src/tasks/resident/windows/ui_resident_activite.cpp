#include "engine/templates/template.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "tasks/resident/resident_page.h"
#include "tasks/resident/windows/ui_routine_tag.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

/// The lasting activities, a tab each: the pages that their features register.
class UI_ResidentActivite final : public Component {
public:
    void describe(Fields& f) override {
        f.field("tabs", tabs_);
        f.field("pages", pages_);
        f.method("OnOpen", &UI_ResidentActivite::OnOpen);
    }

private:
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
        tabs_->node().setActive(tabs.size() > 1);
    }

    UI_RoutineTag& tag(int index) const { return tabs_->GetOne(index)->node().get<UI_RoutineTag>(); }

    void showMasks() const {
        for (UIToggle* toggle : tabs_->items()) toggle->node().get<UI_RoutineTag>().ShowMask(!toggle->Checked());
    }

    Ref<UIToggleContainer> tabs_;
    Ref<Node> pages_;
};
LEGIONS_COMPONENT(UI_ResidentActivite);

}  // namespace
}  // namespace legions
