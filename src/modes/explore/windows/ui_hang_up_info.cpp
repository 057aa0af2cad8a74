// One exploration as it goes: the time and health left, the heroes and their most valuable one, the items carried,
// the rewards won so far and every record as a line; the recall while it runs, the claim and the remedy once it ends.
#include "core/text/string_util.h"
#include "core/time/server_time_stamp.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/ui_rect.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "modes/explore/explore_messages.h"
#include "modes/explore/explore_state.h"
#include "modes/explore/windows/hang_up_data.h"
#include "modes/explore/windows/ui_hang_up_base.h"
#include "player/cells/ui_item.h"
#include "player/cells/ui_item_display.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Var = E_g_global_var;
// Both the health bar and the health text are measured against this, so a currentHP of 100 fills
// the bar.
constexpr uint32_t kFullHealth = 100;

E_g_res_type recallType() {
    return E_g_res_type(TableUtil::GetGlobalVarInt(Var::explore_return_neeed_res_type));
}

// The table holds a signed number. A value of -5 would become 4294967291 in the cast, so it is
// raised to 0 first.
uint32_t recallPrice() {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(Var::explore_return_neeed_res_sum)));
}

class UI_HangUp_Info_Msg_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("msg", msg_);
        f.field("time", time_);
    }

    void init(const QueueRecord& record) {
        time_->setPlainText(ServerTimeStamp(record.creat_ts).tsTimeStr());
        msg_->setMarkup(recordText(record));
    }

private:
    Ref<UIText> msg_, time_;
};
LEGIONS_COMPONENT(UI_HangUp_Info_Msg_Cell);

class UI_HangUp_Main_HeroItem final : public Component {
public:
    void describe(Fields& f) override {
        f.field("heroItem", heroItem_);
        f.field("MVP", mvp_);
    }

    void init(const ExploreQueue::HeroData& hero) {
        tempId_ = hero.temp_id;
        // The hero is looked up in the player's roster by guid. One that is not found there is
        // still drawn, at level 1 and stage 0.
        const HeroPtr state = PlayerState::current().feature<HeroRoster>().find(hero.guid);
        heroItem_->InitByHero(hero.temp_id, state ? state->level() : 1, state ? state->stage() : 0, true);
        // The mark stays hidden until the window sees the exploration ended and finds this hero's
        // temp_id equal to the queue's mvp().
        mvp_->setActive(false);
    }

    uint16_t tempId() const { return tempId_; }
    void MVPShow() { mvp_->setActive(true); }

private:
    Ref<UIItem> heroItem_;
    Ref<Node> mvp_;
    uint16_t tempId_ = 0;
};
LEGIONS_COMPONENT(UI_HangUp_Main_HeroItem);

// OnOpen draws everything once. After that the queue's events redraw the health, items, records
// and rewards, while update() reads the queue again for the time, the buttons and the tips. Recall
// and claim share onClick, which picks one by whether the queue has ended.
class UI_HangUp_Info final : public UI_HangUp_Base {
public:
    void describe(Fields& f) override {
        UI_HangUp_Base::describe(f);
        f.field("timeProgress", timeProgress_);
        f.field("timeTitle", timeTitle_);
        f.field("hpProgress", hpProgress_);
        f.field("HpTitle", hpTitle_);
        f.field("msgList", msgList_);
        f.field("msgScroll", msgScroll_);
        f.field("msgCell", msgCell_);
        f.field("HeroList", heroList_);
        f.field("heroItem", heroItem_);
        f.field("finishTips", finishTips_);
        f.field("hores", hores_);
        f.field("recallTips", recallTips_);
        f.field("remedyButton", remedyButton_);
        f.field("rewardList", rewardList_);
        f.field("buffItemList", buffItemList_);
        f.field("itemCell", itemCell_);
        f.field("emptyItem", emptyItem_);
        f.field("recallBtn", recallBtn_);
        f.field("getBtn", getBtn_);
        f.field("remedyRes", remedyRes_);
        f.method("OnOpen", &UI_HangUp_Info::OnOpen);
        f.method("onClick", &UI_HangUp_Info::onClick);
        f.method("RemedyBtnClick", &UI_HangUp_Info::RemedyBtnClick);
    }

private:
    void OnOpen(const HangUpQueueData& data) {
        Init();
        index_ = data.type;
        queue_ = ExploreState::current().queueOf(index_);
        // Without a queue the window closes before anything is drawn or subscribed. queue_ then
        // stays null, which is why update() tests it first.
        if (!queue_) return closeHangUpWindow(node());
        // The price shown here is that of the recall, the same type and amount that TwoConfirm
        // checks.
        remedyRes_->InitByRes(recallType(), recallPrice());
        std::vector<ExploreQueue::HeroData> heroes;
        // A place with a zero guid or a zero temp_id holds no hero and gets no cell: of three
        // places with the middle one zero, two cells are made. The cells are kept in heroItems_ so
        // that update() can mark one of them later.
        std::ranges::copy_if(queue_->Heros(), std::back_inserter(heroes),
                             [](const auto& hero) { return hero.guid != 0 && hero.temp_id != 0; });
        heroItems_ = fillCells(*heroList_, *heroItem_, heroes, &UI_HangUp_Main_HeroItem::init);
        for (const QueueRecord& record : queue_->RecordList()) addLine(record);
        showHealth();
        showRewards();
        // The time and the buttons from the first frame on, and not only from the first update.
        update();
        // Subscribed after the first drawing, so the first record event finds shownGuids_ already
        // filled and adds only what is new.
        queue_->update_info_event.subscribe(this, [this] { showHealth(); });
        queue_->update_record_event.subscribe(this, [this] { Record_Update(); });
    }

    // Each line drawn puts its guid into shownGuids_. Lines must be added through here, or
    // Record_Update would take them for missing and draw them twice.
    void addLine(const QueueRecord& record) {
        addCell(*msgList_, *msgCell_).init(record);
        shownGuids_.push_back(record.guid);
    }

    void showHealth() {
        // The cast comes before the division: 45 of 100 gives 0.45, where whole numbers would give
        // 0 for anything below full health.
        hpProgress_->setFillAmount(static_cast<float>(queue_->currentHP) / kFullHealth);
        hpTitle_->setMarkup(
            StringUtil::ToLocal("ui_hangup_info_hp_title",
                                std::to_string(queue_->currentHP) + "<size=16>/</size>" + std::to_string(kFullHealth)));
        // There are three places whatever the queue holds. Two items give two cells and one empty
        // place, since resize adds an empty optional; a fourth item would be cut off.
        std::vector<std::optional<ExploreQueue::ItemData>> places(queue_->Items().begin(), queue_->Items().end());
        places.resize(3);
        clearCells(*buffItemList_, itemCell_->node());
        for (const auto& place : places) {
            if (!place) {
                addCell(*buffItemList_, *emptyItem_);
                continue;
            }
            UIItem& cell = addCell(*buffItemList_, *itemCell_);
            cell.InitByItem(place->item_id);
            // An item with is_cost() set keeps its place, with its icon and border turned grey.
            cell.Display().SetIconGray(place->is_cost());
            cell.Display().SetBorderGray(place->is_cost());
        }
    }

    /// A new record comes as the last line; a changed one is drawn again where it stands.
    void Record_Update() {
        const std::vector<QueueRecord>& records = queue_->RecordList();
        // Lines are matched to records by guid. As long as every shown guid is still in the list,
        // the lines stay and only unknown guids are added: with 1 and 2 shown and records 1, 2 and
        // 3, one line for 3 is appended.
        const bool onlyNew = std::ranges::all_of(shownGuids_, [&](uint64_t guid) {
            return std::ranges::find(records, guid, &QueueRecord::guid) != records.end();
        });
        // If a shown record has gone, or there are fewer records than lines, all lines are
        // cleared. With shownGuids_ emptied too, the loop below then draws every record afresh in
        // the list's order.
        if (!onlyNew || records.size() < shownGuids_.size()) {
            clearCells(*msgList_, msgCell_->node());
            shownGuids_.clear();
        }
        for (const QueueRecord& record : records) {
            if (std::ranges::find(shownGuids_, record.guid) == shownGuids_.end()) addLine(record);
        }
        // A changed record list can also mean another victory, so the rewards are counted again
        // from the start.
        showRewards();
    }

    /// What the won events have brought so far: each set once, however often it was won.
    void showRewards() {
        // Counts victories by reward set id. A victory and a big victory of one event draw on
        // different ids; other results and records without an event add nothing.
        std::map<uint32_t, uint32_t> wins;
        for (const QueueRecord& record : queue_->RecordList()) {
            if (!record.even_) continue;
            if (record.result == E_g_explore_result_type::victory) ++wins[record.even_->win_rewards_id];
            if (record.result == E_g_explore_result_type::big_victory) ++wins[record.even_->win_most_rewards_id];
        }
        std::vector<cs_rewards> parts;
        for (const auto& [rewardsId, times] : wins) {
            const cs_rewards set = RwdUtil::RwdId2CSRwds(rewardsId);
            // Each set is looked up once and copied as often as it was won. Two victories with set
            // 7 make one lookup and two copies, which are then combined into one bundle.
            parts.insert(parts.end(), times, set);
        }
        const cs_rewards bundle = RwdUtil::CombineCSRewards(parts);
        fillCells(*rewardList_, *itemCell_, RwdUtil::ToListingRwd(bundle, true, true),
                  [](UIItem& cell, const ListingRwd& rwd) { cell.InitByReward(rwd); });
    }

    void update() override {
        // Covers updates that come before OnOpen has found a queue, or after it found none.
        if (!queue_) return;
        const bool ended = queue_->IsEnd(), recalled = queue_->IS_ReCall();
        if (ended) {
            timeTitle_->setText(recalled ? "ui_hangup_info_recall_tips" : "ui_hangup_main_queue_finish_time");
            for (const auto& hero : heroItems_) {
                // An mvp() of 0 marks nobody. This runs at each update after the end, which merely
                // sets the same mark again.
                if (queue_->mvp() != 0 && hero->tempId() == queue_->mvp()) hero->MVPShow();
            }
        } else {
            timeTitle_->format("ui_hangup_main_queue_time", queue_->end_timer.remainStr());
        }
        // A recalled exploration shows an empty bar, whatever its timer still says.
        timeProgress_->setFillAmount(recalled ? 0.0f : queue_->end_timer.scale());
        // The remedy is offered only after the end and only while fill_list() has entries, so the
        // button goes away once the last one is dealt with.
        remedyButton_->setActive(ended && !queue_->fill_list().empty());
        recallBtn_->setActive(!ended);
        getBtn_->setActive(ended);
        finishTips_->setActive(ended && !recalled);
        recallTips_->setActive(recalled);
        hores_->setActive(!ended);
        // The first time it is seen ended, the newest lines are brought into view.
        if (ended && !std::exchange(scollerDown, true)) {
            // The layout is settled first, because the scroll position is a fraction of the
            // content's height and the lines must have been measured by then. 0 is the bottom,
            // where the newest line stands.
            Layout::settle(UiRect::of(*msgList_));
            msgScroll_->setVerticalNormalizedPosition(0);
        }
    }

    void onClick() {
        ExploreState& state = ExploreState::current();
        const AskedOver asked(node());  // the queue, which may come back meanwhile
        if (queue_->IsEnd()) {
            // Asked before the question of the unfilled records; the request asks again.
            if (!allowed(ExploreState::mayGetReward(*queue_))) return;
            // With nothing left to remedy the reward is claimed at once; otherwise the player has
            // to confirm first.
            if (queue_->fill_list().empty()) return Request_Get_Reward();
            return UIDlgMgr::messageBoxYN(
                [self = keep(this)](bool yes) {
                    // The window may have closed while the question stood open, so self is tested
                    // before the claim is sent.
                    if (yes && self) self->Request_Get_Reward();
                },
                "ui_hangup_info_getreward_ynmsg");
        }
        (void)state;
        if (!allowed(ExploreState::mayReturn(*queue_))) return;
        UIDlgMgr::messageBoxYN(
            [type = index_](bool yes) {
                if (yes) TwoConfirm(type);
            },
            "ui_hangup_info_remedy_ynmsg", true, {recallPrice()});
    }

    static void TwoConfirm(uint8_t type) {
        const auto recall = [type] { Request_ReCall(type); };
        // With enough of the resource the recall is sent directly. Otherwise it is handed on as
        // the step to follow the purchase with diamonds.
        if (PlayerState::current().isEnoughResource(recallType(), recallPrice())) return recall();
        UITools::TryCostByDiamondReal(recall, DlgTypeWithIgnore::explore_recall, recallType(), recallPrice());
    }

    static void Request_ReCall(uint8_t type) {
        // Success needs no handling here, since update() reads IsEnd() and IS_ReCall() anew and
        // changes the texts and buttons by itself.
        ExploreState::current().request_retrun(whileWaiting(onSuccess([] {})), type);
    }

    void Request_Get_Reward() {
        const auto taken = [self = keep(this)](const Verdict& verdict, const cs_rewards& rewards) {
            // This refusal has a message of its own, so it is picked out before the general check
            // of the verdict.
            if (verdict.refused() && verdict.refusal().error() == cs_error::explore_not_end)
                return UIDlgMgr::showMessage("ui_hangup_info_getreward_error_not_end");
            if (!allowed(verdict)) return;
            // The window closes before the loot is shown. The loot does not depend on self, so the
            // player sees it even if the window was closed during the request.
            if (self) closeHangUpWindow(self->node());
            if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards);
        };
        ExploreState::current().request_get_reward(whileWaiting(taken), index_);
    }

    void RemedyBtnClick() {
        if (!queue_->IsEnd()) return;
        UIWindowMgr::open("UI_HangUp_Info_Remedy", std::make_shared<HangUpQueueData>(index_));
    }

    Ref<Image> timeProgress_, hpProgress_;
    Ref<UIText> timeTitle_, hpTitle_;
    Ref<Node> msgList_, heroList_, finishTips_, recallTips_, hores_, remedyButton_, rewardList_, buffItemList_,
        emptyItem_, recallBtn_, getBtn_;
    Ref<UI_HangUp_Info_Msg_Cell> msgCell_;
    Ref<UI_HangUp_Main_HeroItem> heroItem_;
    Ref<UIItem> itemCell_;
    Ref<UI_ComRes> remedyRes_;
    uint8_t index_ = 1;
    // Null until OnOpen finds the queue. Shared ownership keeps the queue alive as long as this
    // window uses it.
    std::shared_ptr<ExploreQueue> queue_;
    std::vector<Ref<UI_HangUp_Main_HeroItem>> heroItems_;
    // The guids of the lines now in msgList_, in the order drawn; cleared together with the lines.
    std::vector<uint64_t> shownGuids_;
    Ref<ScrollView> msgScroll_;
    // Set once the jump to the newest lines has been made, so that it happens a single time.
    bool scollerDown = false;
};
LEGIONS_COMPONENT(UI_HangUp_Info);

}  // namespace
}  // namespace legions
