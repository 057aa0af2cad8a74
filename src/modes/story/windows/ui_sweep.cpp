/*
 * Shows sweep results row by row, then their total, and opens by itself for boxes through a hook.
 * OnOpen stores the data and starts the play routine, which adds a row per sweep, scrolls to it
 * and waits before the next. The count of rows shown and the skip flag live in the window, not in
 * the routine, so a second run started by onEnable carries on where the stopped one left off. The
 * closing button comes up once the total has been shown, and leads on to the level report and the
 * mystic store.
 */
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "modes/story/story_open_data.h"
#include "modes/story/sweep_report.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/reward_hooks.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const auto openedBoxes = RewardHooks::showOpenedBoxes.fill(
    [](const cs_rewards_sweep& boxes) { UIWindowMgr::open("UI_Sweep", Sweepdata(boxes, SweepType::Obtp)); });

/// The rewards of one sweep, or of all.
class UI_Sweep_Once final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_title_No", titleNo_);
        f.field("m_title_Value", titleValue_);
        f.field("item", item_);
        f.field("m_grid_item", gridItem_);
        f.field("m_exp", exp_);
    }

    // The number is the sweep's place in the list, counted from 1. For climb it is also the key
    // into g_climb_k, so sweep 3 shows the name of row 3. None and All leave the number text as it
    // is.
    void InitTitle(SweepType type, int number) {
        titleValue_->setActive(type == SweepType::climb);
        switch (type) {
            case SweepType::climb:
                titleValue_->setText(g_climb_k.at(number).name);
                return titleNo_->format("ui_sweep_title_climb", number);
            case SweepType::Pve: return titleNo_->format("ui_sweep_title", number);
            case SweepType::Rob: return titleNo_->format("ui_sweep_title_rob", number);
            // A single digit is padded, so that the titles line up.
            case SweepType::Obtp:
                return titleNo_->format("ui_back_box_number", number <= 9
                                                                  ? StringUtil::Append(StringUtil::Space, number)
                                                                  : std::to_string(number));
            case SweepType::None:
            case SweepType::All: return;
        }
    }

    void InitRewards(const cs_rewards& rewards) {
        exp_->setActive(rewards.player_exp != 0);
        if (rewards.player_exp != 0) exp_->InitByExp(rewards.player_exp);
        std::vector<ListingRwd> entries = RwdUtil::ToListingRwd(rewards, true, true);
        // Experience has its own widget, exp_, so it is taken out of the list to keep it from
        // showing twice.
        std::erase_if(entries, [](const ListingRwd& entry) { return entry.RwdType == E_g_reward_type::player_exp; });
        // Highest rarity comes first; the stable sort keeps entries of equal rarity in the order
        // ToListingRwd gave them.
        stableSort(entries, [](const ListingRwd& a, const ListingRwd& b) { return a.GetRarity() > b.GetRarity(); });
        fillCells(*gridItem_, *item_, entries, [](UIItem& cell, const ListingRwd& entry) { cell.InitByReward(entry); });
    }

private:
    Ref<UIText> titleNo_, titleValue_;
    Ref<UIItem> item_;
    Ref<Node> gridItem_;
    Ref<UI_ComRes> exp_;
};
LEGIONS_COMPONENT(UI_Sweep_Once);

/// Plays several sweeps one after another, and then their total.
class UI_Sweep final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_scrollRect", scrollRect_);
        f.field("once", once_);
        f.field("m_grid", grid_);
        f.field("m_all", all_);
        f.field("m_endNote", endNote_);
        f.field("m_needTime", needTime_);
        f.field("m_needTimeObj", needTimeObj_);
        f.field("OnpenBox", onpenBox_);
        f.field("m_btnObj", btnObj_);
        f.field("title", titleName_);
        f.field("m_btnSkip", btnSkip_);
        f.field("Bottom", bottom_);
        f.field("onceTime", onceTime_);
        f.method("OnOpen", &UI_Sweep::OnOpen);
        f.method("OnButtonSkip", &UI_Sweep::OnButtonSkip);
        f.method("OnButtonShowOver", &UI_Sweep::OnButtonShowOver);
    }

private:
    void OnOpen(const Sweepdata& data) {
        sta_ = data.sweepData;
        if (data.type == SweepType::Obtp) {
            titleName_->setText("ui_back_box_title");
            onpenBox_->setText("itemLoot_type_onOpneing");
        }
        // Must be set before play() starts, since the routine dereferences type_ for each row's
        // title.
        type_ = data.type;
        endNoteKey_ = data.endNote;
        start(play());
    }

    /// A window that covers this one stops its routine; the rest is then shown at once.
    void onEnable() override {
        // Nothing to resume before OnOpen has set the type, nor once btnObj_ is active, which
        // play() does only after the total has been shown.
        if (!type_ || btnObj_->activeSelf()) return;
        isSkip_ = true;
        start(play());
    }

    Routine play() {
        needTimeObj_->setActive(true);
        btnObj_->setActive(false);
        // played_ is not reset here, so a resumed run adds only the rows that are still to come.
        while (played_ < sta_.rewards_l.size()) {
            UI_Sweep_Once& row = addCell(*grid_, *once_);
            row.InitRewards(sta_.rewards_l[played_]);
            // The increment turns the index into a number from 1 and counts the row before the
            // wait below. A routine stopped during that wait therefore does not add the same row
            // again.
            row.InitTitle(*type_, static_cast<int>(++played_));
            // Those still to come, beside the battles already listed.
            const size_t left = sta_.rewards_l.size() - played_;
            // With 5 sweeps, the second row leaves 3 to come; the last row leaves 0 and hides the
            // note.
            needTimeObj_->setActive(left > 0);
            needTime_->format("ui_sweep_needTime", left);
            co_await revealEnd();
        }
        needTimeObj_->setActive(false);
        // The rows were added to the grid after this node, so it is moved behind them; the end
        // note, if there is one, then goes behind the total.
        all_->node().moveToLast();
        all_->setActive(true);
        all_->InitRewards(RwdUtil::CombineCSRewards(sta_.rewards_l));
        if (!endNoteKey_.empty()) {
            endNote_->setText(endNoteKey_);
            endNote_->node().moveToLast();
            endNote_->setActive(true);
        }
        co_await revealEnd();
        btnObj_->setActive(true);
        // OnButtonSkip may have hidden this, so it is turned on again at the end.
        bottom_->setActive(true);
        btnSkip_->setActive(false);
    }

    Routine revealEnd() {
        if (!isSkip_) co_await nextFrame();
        // Ends the scroll of the previous row, so that two tweens never drive the same position.
        // When skipping, rows follow without a wait and only the last scroll survives.
        killTweens(*scrollRect_);
        // The scroll takes 0.7 of the time per row: with the default of 1, the list moves for 0.7
        // and rests for the other 0.3.
        tweenNormalizedPosition(*scrollRect_, AxisY, 0, onceTime_ * 0.7f);
        if (!isSkip_) co_await seconds(onceTime_);
    }

    // Only sets the flag: a wait already under way runs out first, then play() adds the remaining
    // rows and the total without pausing.
    void OnButtonSkip() {
        btnSkip_->setActive(false);
        bottom_->setActive(false);
        isSkip_ = true;
    }

    void OnButtonShowOver() {
        // Worked out before the window closes, so that the later steps do not need sta_.
        const cs_rewards report = levelReportOf(sta_);
        UIWindowMgr::close();
        if (report.player_level_from == report.player_level_to) return CheckAndOpenMysticStore();
        // After a level-up the store check is passed on as the callback of the loot display
        // instead of being called at once.
        RwdUtil::LootRwds(report, CheckAndOpenMysticStore);
    }

    Ref<ScrollView> scrollRect_;
    Ref<UI_Sweep_Once> once_, all_;
    Ref<Node> grid_, needTimeObj_, btnObj_, btnSkip_, bottom_;
    Ref<UIText> needTime_, onpenBox_, titleName_, endNote_;
    float onceTime_ = 1;
    std::string endNoteKey_;

    cs_rewards_sweep sta_;
    /// None until the window has been opened.
    std::optional<SweepType> type_;
    size_t played_ = 0;
    bool isSkip_ = false;
};
LEGIONS_COMPONENT(UI_Sweep);

}  // namespace
}  // namespace legions
