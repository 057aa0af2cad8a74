// The luck round's page of the events: its slots round a ring, the price of the next draw or that it is free, the luck
// against its maximum, the run's time left and the lucky roster; a draw runs the highlight round the ring to the slot
// won before the reward shows.
#include <algorithm>

#include "activities/events/lottery_ring/lottery_ring.h"
#include "activities/events/luck_round/activity_luck_round.h"
#include "activities/events/show_reward.h"
#include "activities/hub/hub_hints.h"
#include "activities/hub/hub_page.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/image.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::lucky_round, "UI_LuckRoundActivity");

/// While the round cannot be read the page asks for it again, but not more often than this.
constexpr float kAskAgainSeconds = 5;

// Looked up at each call and not kept in a member, so the page holds no reference to the state of
// a player who has logged out.
ActivityLuckRound& round() {
    return PlayerState::current().feature<ActivityLuckRound>();
}

int globalInt(E_g_global_var var) {
    return TableUtil::GetGlobalVarInt(var);
}

/// A win of the roster: who, and what in its rarity's colour, with the count unless it is 0.
class UI_LuckRoundActivity_LuckRoster_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerName", playerName_);
        f.field("RwdName", rewardName_);
    }

    void Init(const ActivityLuckRoundRank& win) {
        // The name goes in as plain text, while the reward below needs markup for its colour.
        playerName_->setPlainText(win.PlayerName);
        std::string reward = StringUtil::ToLocal(RwdUtil::GetName(win.RewardType, win.RewardId));
        // A rarity of 0 or less leaves the name in the text's own colour.
        if (const int rarity = RwdUtil::GetRarity(win.RewardType, win.RewardId); rarity > 0)
            reward = StringUtil::ToColor(reward, rarity);
        if (win.RewardNumber != 0) reward += " x" + std::to_string(win.RewardNumber);
        rewardName_->setMarkup(reward);
    }

private:
    Ref<UIText> playerName_;
    Ref<UIText> rewardName_;
};
LEGIONS_COMPONENT(UI_LuckRoundActivity_LuckRoster_Cell);

/// The server's latest wins, oldest first, following the announcements.
class UI_LuckRoundActivity_LuckRoster final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Cell", cell_);
        f.field("Scroller", scroller_);
    }

    // Records empties the roster once the record is out of the run, so a reload then shows no
    // cells.
    void Reload() { scroller_->Reload(static_cast<int>(round().Records().size())); }

private:
    void onCreate() override {
        scroller_->Initialize(*cell_, [](UI_LuckRoundActivity_LuckRoster_Cell& cell, int index) {
            const auto& records = round().Records();
            // The list is read anew for each cell and may have become shorter since the scroller
            // was given its count, hence the check of the index.
            if (static_cast<size_t>(index) < records.size()) cell.Init(records[static_cast<size_t>(index)]);
        });
        Reload();
        round().eventLuckRankUpdate.subscribe(this, &UI_LuckRoundActivity_LuckRoster::Reload);
    }

    Ref<UI_LuckRoundActivity_LuckRoster_Cell> cell_;
    Ref<RecycleScroller> scroller_;
};
LEGIONS_COMPONENT(UI_LuckRoundActivity_LuckRoster);

// When enabled, the page draws at once if the round is valid, otherwise after asking for the
// state. From then on update watches for the free draw, lateUpdate watches for a round that has
// run out, and the activity event redraws prices and luck. Slots are redrawn at set moments, after
// an answer or a finished roll, and not on a push, so that a push does not mark the won slot while
// the highlight is still running.
class UI_LuckRoundActivity final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("ring", ring_);
        f.field("RefreshListCostLoader", refreshCost_);
        f.field("RollCostLoader", rollCost_);
        f.field("LuckValueFill", luckFill_);
        f.field("LuckValueText", luckText_);
        f.field("RemainTimeText", remainTime_);
        f.field("Roster", roster_);
        f.field("FreeText", freeText_);
        f.field("RollHintIcon", rollHint_);
        f.field("NextTimeFreeCutDown", nextFree_);
        f.method("OnButtonRoll", &UI_LuckRoundActivity::OnButtonRoll);
        f.method("OnButtonRefreshList", &UI_LuckRoundActivity::OnButtonRefreshList);
        f.method("OnButtonExplain", &UI_LuckRoundActivity::OnButtonExplain);
        f.method("OnButtonPreviewBestItem", &UI_LuckRoundActivity::OnButtonPreviewBestItem);
    }

private:
    void onCreate() override {
        rwdCount_ = globalInt(E_g_global_var::lucky_round_option);
        // Must precede CreateItemCell, which would otherwise set the modulus to the number of
        // cells.
        ring_->rwdCount = rwdCount_;
        ring_->CreateItemCell();
        round().eventActivityUpdate.subscribe(this, &UI_LuckRoundActivity::EventActivityUpdate);
    }

    void onEnable() override {
        // Drops an earlier subscription first, so that binding again does not leave two.
        unbindHint();
        if (round().IsVaild()) return begin();
        // The page may be gone when the answer comes, hence the check of self. After a failure the
        // page still begins, with what the state holds.
        requestState([self = keep(this)] {
            if (self) self->begin();
        });
    }

    void onDisable() override { unbindHint(); }

    void begin() {
        EventRefreshRewardList();
        EventActivityUpdate();
        bindHint();
    }

    void bindHint() {
        const Ref<HintMgr> hints = HintMgr::Instance();
        const auto hub = hints ? hints->GetHintSystem<ActivitiesHint>() : nullptr;
        // Each link may be missing; a null hint simply keeps the icon hidden.
        hint_ = hub ? hub->child(E_g_activity_type::lucky_round) : nullptr;
        if (hint_) hint_->OnHintStateChange.subscribe(&hintListening_, [this] { OnHintStateChange(); });
        // The event reports changes only, so the present state is shown once by hand.
        OnHintStateChange();
    }

    void unbindHint() {
        // The subscription is cancelled before the hint it listens to is let go.
        hintListening_.cancelOwned();
        hint_.reset();
    }

    void OnHintStateChange() { rollHint_->setActive(hint_ && hint_->IsHint); }

    /// The callback runs after the answer, whatever it was.
    void requestState(std::function<void()> then) {
        // Set before sending, so that lateUpdate does not ask again while an answer is due. The
        // waiting time also counts from here, not from the answer.
        requesting = true;
        lastAsked_ = Time::realNow();
        round().RequestLuckRoundState(whileWaiting([self = keep(this), then = std::move(then)] {
            if (!self) return;
            self->requesting = false;
            // Only the slots are drawn here: a successful answer has already raised the activity
            // event, which redraws the rest.
            self->EventRefreshRewardList();
            if (then) then();
        }));
    }

    void update() override {
        // Holds what was last drawn, not the current answer: once the free draw is shown there is
        // no countdown to write, until EventActivityUpdate sets the flag again.
        if (isFree_) return;
        // The server says nothing when the free draw falls due: a page left open offers it once its countdown ends.
        if (round().IsFree()) return EventActivityUpdate();
        nextFree_->setText(StringUtil::ToLocal("ui_openboxfree") + " \n" + round().FreeTimer().remainStr());
    }

    /// A round that has ended, or a record of another run, is asked for again while the run is on; an answer that
    /// does not mend it is not followed by another question at once.
    void lateUpdate() override {
        const bool stale = !round().IsVaild() || round().NextUpdateTimer().isTimeout();
        if (stale) {
            // After a question at second 100 the next goes out at 105 at the earliest, and later
            // still if the answer has not come. An empty callback is passed because requestState
            // redraws the slots itself.
            if (!requesting && round().IsStart() && Time::realNow() - lastAsked_ >= kAskAgainSeconds) requestState({});
            return;
        }
        if (const auto& end = round().EndTimer()) remainTime_->setText(end->remainDayStr());
    }

    void EventRefreshRewardList() {
        const auto& slots = round().Rwds();
        const auto& cells = ring_->cells();
        // The ring may have more places than the round has slots: with 12 cells and 10 slots,
        // cells 10 and 11 are hidden. Slots beyond the cells are not shown.
        for (size_t k = 0; k < cells.size(); ++k) {
            const bool filled = k < slots.size();
            const std::vector<ListingRwd> shown =
                filled ? RwdUtil::ToListingRwd(slots[k]->Rwd(), true, true) : std::vector<ListingRwd>{};
            cells[k]->node().setActive(!shown.empty());
            // A slot whose reward lists nothing is hidden as well, and front() below needs at
            // least one entry.
            if (shown.empty()) continue;
            cells[k]->Initialize(shown.front());
            cells[k]->SetSelected(slots[k]->IsGot());
        }
    }

    void EventActivityUpdate() {
        ActivityLuckRound& state = round();
        isFree_ = state.IsFree();
        freeText_->setActive(isFree_);
        rollCost_->node().setActive(!isFree_);
        nextFree_->node().setActive(!state.FreeTimer().isTimeout());
        // The price is left alone during a free draw, when its node is hidden.
        if (!isFree_) rollCost_->InitByRes(state.ResType(), state.ResNumber());
        refreshCost_->InitByRes(globalInt(E_g_global_var::lucky_round_reset_res_type),
                                static_cast<uint32_t>(globalInt(E_g_global_var::lucky_round_reset_res_number)));
        const int most = globalInt(E_g_global_var::lucky_round_luck_number);
        // A maximum of 0 would divide by zero, so it gives an empty bar. Luck 30 of 120 fills
        // 0.25; luck above the maximum fills the bar while the text still shows the real number.
        const float share = most > 0 ? static_cast<float>(state.LuckyNumber()) / static_cast<float>(most) : 0.0f;
        luckFill_->setFillAmount(std::clamp(share, 0.0f, 1.0f));
        luckText_->setMarkup(std::to_string(state.LuckyNumber()) + StringUtil::Slash(18) + std::to_string(most));
    }

    void OnButtonRoll() {
        ActivityLuckRound& state = round();
        // The ids are copied before the request because a push may replace the slots before the
        // answer arrives; the index must fit the ring as it stood when the button was pressed.
        std::vector<uint32_t> ids;
        for (const auto& slot : state.Rwds()) ids.push_back(slot->Id());
        state.RequestLuckyDraw(whileWaiting(
            onSuccess([self = keep(this), ids = std::move(ids)](const cs_activity_lucky_round_result& won) {
                // Once the page has gone there is no ring to roll; the reward shows all the same.
                if (!self) return RwdUtil::LootRwds(won.reward, true, false);
                const auto at = std::ranges::find(ids, won.id);
                const int index = at == ids.end() ? -1 : static_cast<int>(at - ids.begin());
                // RollToIndex stops on the cell before its target, so a win at index 3 is passed
                // as 4. An id that is not found gives 0: the highlight runs its full laps and ends
                // on the last cell. The reward is copied because the roll outlasts the answer it
                // came in.
                self->ring_->RollToIndex(index + 1, [self, reward = won.reward] {
                    RwdUtil::LootRwds(reward, true, false);
                    if (self) self->EventRefreshRewardList();
                });
            })));
    }

    void OnButtonRefreshList() {
        round().RequestReset(whileWaiting(onSuccess([self = keep(this)] {
            // The answer itself is not read; the redraw takes the slots the state holds by then,
            // which NewRewardList replaces.
            if (self) self->EventRefreshRewardList();
        })));
    }

    void OnButtonExplain() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_luckround_explain_title", "ui_luckround_explain_content"));
    }

    void OnButtonPreviewBestItem() {
        RewardBoxParam box(show_reward(E_g_show_rewards_type::lucky_round), RewardBoxState::Close);
        box.btnName = "ui_com_btn_yes";
        box.Title = "ui_luckround_bestitem";
        UIWindowMgr::open("UI_Reward_Box", std::move(box));
    }

    Ref<LotteryRing> ring_;
    Ref<UI_ComRes> refreshCost_, rollCost_;
    Ref<Image> luckFill_;
    Ref<UIText> luckText_, remainTime_, nextFree_;
    Ref<UI_LuckRoundActivity_LuckRoster> roster_;
    Ref<Node> freeText_, rollHint_;
    int rwdCount_ = 0;
    bool isFree_ = false;
    bool requesting = false;
    // Starting one interval back lets the first question go out without a wait, even at time 0.
    double lastAsked_ = -kAskAgainSeconds;
    std::shared_ptr<HintSystem> hint_;
    // Separate from the page's own subscriptions, so that disabling the page drops the hint but
    // keeps the activity event from onCreate.
    Owner hintListening_;
};
LEGIONS_COMPONENT(UI_LuckRoundActivity);

}  // namespace
}  // namespace legions
