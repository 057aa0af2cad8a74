// The list of one's own openings of the pay box, oldest first: when, and what it gave.
#include "activities/events/open_box/open_box_texts.h"
#include "activities/events/open_box/windows/open_box_info_list_data.h"
#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "core/time/server_time_stamp.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window.h"

namespace legions {

// Copies the player's own openings into plain rows in the order of the message; the server-wide
// ones are not used. The window then works without knowing which lottery the rows came from.
UI_OpenBoxInfoListOpenData::UI_OpenBoxInfoListOpenData(const cs_open_pay_box_msg_list& PayBoxMsg) {
    for (const cs_open_pay_box_msg_self& own : PayBoxMsg.my_msgL)
        rows.push_back({own.ts, own.reward_type, own.itemId, own.sum});
}

// The wishes are brought to the same four values, so both sources share one window and one cell.
UI_OpenBoxInfoListOpenData::UI_OpenBoxInfoListOpenData(const std::vector<ActivityWishingTreeRecord>& wishes) {
    for (const ActivityWishingTreeRecord& wish : wishes)
        rows.push_back({wish.GetDateTime(), wish.RewardType, wish.RewardId, wish.RewardNumber});
}

namespace {

class UI_OpenBoxInfoCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Time", time_);
        f.field("Res", res_);
    }

    void init(const UI_OpenBoxInfoListOpenData::Row& row) {
        // Either a type or an id of 0 counts as no prize. The text is then left as the template
        // has it, and the time below is still set.
        if (row.rewardType != 0 && row.rewardId != 0)
            res_->setMarkup(OpenBoxTexts::prize(row.rewardType, row.rewardId, row.count));
        time_->setPlainText(ServerTimeStamp(row.ts).tsTimeStr2());
    }

private:
    Ref<UIText> time_, res_;
};
LEGIONS_COMPONENT(UI_OpenBoxInfoCell);

class UI_OpenBoxInfoList final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Group", group_);
        f.field("Cell", cell_);
        f.method("OnOpen", &UI_OpenBoxInfoList::OnOpen);
    }

private:
    // Makes one cell for each row, in the order given; nothing is sorted here, so the order on
    // screen is that of the data.
    void OnOpen(const UI_OpenBoxInfoListOpenData& data) {
        for (const auto& row : data.rows) {
            UI_OpenBoxInfoCell& cell = copyOf(*cell_, group_.get());
            cell.setActive(true);
            cell.init(row);
        }
    }

    Ref<Node> group_;
    Ref<UI_OpenBoxInfoCell> cell_;
};
LEGIONS_COMPONENT(UI_OpenBoxInfoList);

}  // namespace
}  // namespace legions
