// The season's advance box, sold once for a game resource to the holders of the pass.

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tasks/season/amass_state.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// At least six slots, as two rows of three.
constexpr int kRows = 2;
constexpr int kColumns = 3;

/// The box's rewards, padded with empty slots to six.
class UI_AmassHelpGift_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemCell", itemCell_);
        f.field("m_EmptyCell", emptyCell_);
        f.field("items", items_);
    }

    // Can run again on the same cell, so it first removes what the last run made, rewards and
    // empty slots alike.
    void Inital(uint32_t rewardsId) {
        // The exchange empties list_ before anything is destroyed, so the list does not keep nodes
        // that are gone.
        for (const Ref<Node>& made : std::exchange(list_, {})) made->destroy();
        const auto entries = RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardsId), true, true);
        for (const ListingRwd& entry : entries) CreateRwdItem(entry);
        // Runs after the rewards, so the empty slots come last. Four rewards get two empty slots.
        for (int i = CalcEmptyCellNum(static_cast<int>(entries.size()), kRows, kColumns); i > 0; --i) CreatEmptyCell();
    }

    // The lower bound of 0 covers a box with more rewards than slots: 8 rewards in 2 rows of 3
    // would give -2, and no empty slot is added.
    static int CalcEmptyCellNum(int count, int rows, int columns) { return std::max(rows * columns - count, 0); }

private:
    void CreateRwdItem(const ListingRwd& entry) {
        UIItem& cell = addCell(*items_, *itemCell_);
        cell.InitByReward(entry);
        // Each node made is noted in list_, which is how the next Inital finds it.
        list_.emplace_back(&cell.node());
    }

    void CreatEmptyCell() { list_.emplace_back(&addCell(*items_, *emptyCell_)); }

    Ref<UIItem> itemCell_;
    Ref<Node> emptyCell_, items_;
    std::vector<Ref<Node>> list_;
};
LEGIONS_COMPONENT(UI_AmassHelpGift_Cell);

// OnOpen fills one gift cell and the price from the current season. Buy goes through two steps:
// TryCostRes deals with the price first and calls back, and only then does request ask the season
// for the box. A successful answer closes the window and shows the loot.
class UI_AmassHelpGift final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("GiftCell", giftCell_);
        f.field("m_scroller", scroller_);
        f.field("price_cur", priceCur_);
        f.field("girlIcon", girlIcon_);
        f.field("m_TextTitle", textTitle_);
        f.field("text", text);
        f.method("OnOpen", &UI_AmassHelpGift::OnOpen);
        f.method("Buy", &UI_AmassHelpGift::Buy);
    }

    /// The portrait's picture.
    std::string text = "portrait_2";

private:
    void OnOpen() {
        girlIcon_->setSprite(Sprite::named(text));
        textTitle_->setText("ui_amass_help_gift_box");
        amassSeason_ = AmassState::current().CurrentSeason();
        // Without a season the portrait and the title are still set, but the list and the price
        // stay unfilled and Buy returns at once.
        if (amassSeason_) InitalList();
    }

    void InitalList() {
        // The rewards id is read when the cell is filled, not here, so amassSeason_ must be set
        // before the scroller first loads.
        scroller_->Initialize(*giftCell_, [this](UI_AmassHelpGift_Cell& cell, int) {
            cell.setActive(true);
            cell.Inital(amassSeason_->BuyAdvanceBoxRewardsId());
        });
        // There is one box and so one cell. The fill function has to be in place before this call.
        scroller_->Reload(1);
        priceCur_->InitByRes(amassSeason_->BuyAdvanceBoxNeedResType(), amassSeason_->BuyAdvanceBoxNeedResValue());
    }

    void Buy() {
        if (!amassSeason_) return;
        // Nothing is sent to the season until the callback runs, and by then the window may have
        // been closed.
        UIUtil::TryCostRes(amassSeason_->BuyAdvanceBoxNeedResType(), amassSeason_->BuyAdvanceBoxNeedResValue(),
                           [self = keep(this)] {
                               if (self) self->request();
                           });
    }

    void request() {
        amassSeason_->BuyAdvanceBox(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            // The window closes only if it is still on top, and before the loot is shown. The loot
            // is shown even when the window has already gone, since the purchase has succeeded all
            // the same.
            if (self && UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
            showLoot(rewards);
        })));
    }

    Ref<UI_AmassHelpGift_Cell> giftCell_;
    Ref<RecycleScroller> scroller_;
    Ref<UI_ComRes> priceCur_;
    Ref<Image> girlIcon_;
    Ref<UIText> textTitle_;
    std::shared_ptr<AmassSeason> amassSeason_;
};
LEGIONS_COMPONENT(UI_AmassHelpGift);

}  // namespace
}  // namespace legions
