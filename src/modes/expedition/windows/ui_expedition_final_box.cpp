// The rewards of a level not yet reached, or of the run's final box.
#include "modes/expedition/expedition_launch.h"
#include "modes/expedition/expedition_state.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// Fills the window when OnOpen runs. A list handed over in the data is shown in place of the final
// rewards held by the expedition state, and the title text is rewritten in that case alone.
class UI_Expedition_FinalBox final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Title", title_);
        f.field("m_item", item_);
        f.field("m_grid", grid_);
        f.method("OnOpen", &UI_Expedition_FinalBox::OnOpen);
    }

private:
    void OnOpen(const ExpeditionFinalBoxData& data) {
        std::vector<ListingRwd> list;
        if (data.list) {
            title_->setTranslateText("ui_expedition_res");
            list = *data.list;
        } else {
            list = RwdUtil::ToListingRwd(ExpeditionState::current().finalCSRewards(), true, true);
        }
        // Cells from an earlier opening go first, so a second call replaces the rewards instead of
        // adding to them.
        clearCells(*grid_, item_->node());
        for (const ListingRwd& reward : list) addCell(*grid_, *item_).InitByReward(reward);
    }

    Ref<UIText> title_;
    Ref<UIItem> item_;
    Ref<Node> grid_;
};
LEGIONS_COMPONENT(UI_Expedition_FinalBox);

}  // namespace
}  // namespace legions
