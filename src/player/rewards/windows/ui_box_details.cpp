/*
 * Lists what a box can give, one scroller cell for each possible reward with its name and chance.
 * OnOpen turns the box's table row into a list of rewards and keeps it in the window, because the
 * scroller's callback fetches them from there by index.
 */
#include "core/text/string_util.h"
#include "player/cells/ui_item.h"
#include "player/rewards/box_contents.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/recycle_scroller.h"

namespace legions {
namespace {

class UI_BoxDetails_RwdCell final : public Component {
public:
    // Sets every part anew, the visibility of the chance included, so that nothing remains from a
    // reward shown before.
    void show(const BoxReward& reward) {
        item_->InitByReward(reward.rwdType, reward.rwdId, reward.rwdCount);
        const std::string name = RwdUtil::GetName(reward.rwdType, reward.rwdId);
        // The cut comes after the translation, as the limit is meant for the visible characters
        // and not for the key.
        rwdName_->setText(name.empty() ? name : StringUtil::Truncate(StringUtil::ToLocal(name), nameLimit_));
        rwdProb_->setActive(reward.rwdProb != 0);
        rwdProb_->format("ui_boxDetails_cellprob", fmt::format("{}", reward.percentage()));
    }

    void describe(Fields& f) override {
        f.field("item", item_);
        f.field("RwdName", rwdName_);
        f.field("RwdProb", rwdProb_);
        f.field("nameLimit", nameLimit_);
    }

private:
    Ref<UIItem> item_;
    Ref<UIText> rwdName_;
    Ref<UIText> rwdProb_;
    /// Five characters suit Chinese names; a template for an alphabet gives more.
    int nameLimit_ = 5;
};
LEGIONS_COMPONENT(UI_BoxDetails_RwdCell);

/// What a box can give, and how likely.
class UI_BoxDetails final : public Component {
public:
    void describe(Fields& f) override {
        f.field("box", box_);
        f.field("Scroller", scroller_);
        f.field("cell", cell_);
        f.method("OnOpen", &UI_BoxDetails::OnOpen);
    }

private:
    void OnOpen(const BoxDetailsData& data) {
        box_->InitByItem(data.boxId);
        // The box must have a row, as `at` throws without one. The list has to be filled before
        // Reload, which takes its size.
        datas_ = contentsOf(g_itembox_k.at(data.boxId));
        scroller_->Initialize(*cell_, [this](UI_BoxDetails_RwdCell& cell, int index) { cell.show(datas_.at(index)); });
        scroller_->Reload(static_cast<int>(datas_.size()));
    }

    Ref<UIItem> box_;
    Ref<RecycleScroller> scroller_;
    Ref<UI_BoxDetails_RwdCell> cell_;
    std::vector<BoxReward> datas_;
};
LEGIONS_COMPONENT(UI_BoxDetails);

}  // namespace
}  // namespace legions
