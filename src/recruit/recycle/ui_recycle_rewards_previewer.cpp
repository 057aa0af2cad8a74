// What a recycle would give, in a grid of at least two rows; OK closes it and goes on.

#include "player/cells/ui_item.h"
#include "recruit/recycle/recycle_data.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/rs_list.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr int kRows = 2, kColumns = 3;

class UI_GeneralRecycleRewardsPreviewer final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Container", container_);
        f.field("ItemCell", itemCell_);
        f.field("EmptyCell", emptyCell_);
        f.method("OnOpen", &UI_GeneralRecycleRewardsPreviewer::OnOpen);
        f.method("OnButtonOK", &UI_GeneralRecycleRewardsPreviewer::OnButtonOK);
    }

private:
    void OnOpen(const RecycleRewardsPreviewData& data) {
        callback_ = data.callback;
        const int filled = static_cast<int>(fillRewardCells(*container_, *itemCell_, data.rwds).size());
        // Empty cells fill up the grid: with four rewards in two rows of three, two are added.
        for (int left = RSListBase::CalcEmptyCellNum(filled, kRows, kColumns); left > 0; --left)
            addCell(*container_, *emptyCell_);
    }

    void OnButtonOK() {
        // Copied first, because closing the window may destroy this component and callback_ with
        // it. The window closes before the call, so that close() cannot hit a window the callback
        // opens.
        const std::function<void()> callback = callback_;
        UIWindowMgr::close();
        if (callback) callback();
    }

    Ref<Node> container_, emptyCell_;
    Ref<UIItem> itemCell_;
    std::function<void()> callback_;
};
LEGIONS_COMPONENT(UI_GeneralRecycleRewardsPreviewer);

}  // namespace
}  // namespace legions
