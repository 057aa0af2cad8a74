#include "engine/templates/template.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "tasks/resident/resident_page.h"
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
        int checked = 0;
        for (const ResidentPage* page : ResidentPage::all()) {
            if (page->type() == data.type) checked = static_cast<int>(tabs.size());
            Node& shown = Template::loadAsset(page->pageTemplate())->instantiate(pages_.get());
            shown.setActive(false);
            tabs.push_back({g_activity_type_k.at(page->type()).name, &shown, {}});
        }
        tabs_->showTabs(tabs, checked);
        // One page needs no tabs.
        tabs_->node().setActive(tabs.size() > 1);
    }

    Ref<UIToggleContainer> tabs_;
    Ref<Node> pages_;
};
LEGIONS_COMPONENT(UI_ResidentActivite);

}  // namespace
}  // namespace legions
