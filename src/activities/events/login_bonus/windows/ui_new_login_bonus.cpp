// The login bonus's page of the benefits: the calendar of the group's days, today's and tomorrow's rewards, the days
// signed and the button that signs today.
#include <algorithm>

#include "activities/events/login_bonus/new_login_bonus_state.h"
#include "activities/hub/hub_page.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/math/color.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

using Can = NewLoginBonusState::CanBonus;

// The benefits' tab. This page serves a single type, so no callback is needed to tell it which
// one.
const HubPage page(Hub::benefit, E_g_activity_type::login_bonus, "UI_NewLoginBonus");

/// The calendar is padded to this many cells.
constexpr size_t kCalendarCells = 32;

NewLoginBonusState& bonus() {
    return PlayerState::current().feature<NewLoginBonusState>();
}

std::string GetItemName(const g_new_login_bonus& row) {
    return StringUtil::ToLocal(RwdUtil::GetName(row.reward_type, row.reward_id));
}

// Copies the item template under the parent and switches the copy on, whatever state the template
// is in. Calendar cells and reward panels both draw their item through it.
UIItem& showReward(UIItem& itemTemplate, Node& parent, const g_new_login_bonus& row) {
    UIItem& cell = copyOf(itemTemplate, &parent);
    cell.setActive(true);
    cell.InitByReward(row.reward_type, row.reward_id, row.reward_num);
    return cell;
}

/// A day of the calendar: its number, its reward and whether it is signed.
class UI_NewLoginBonus_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Odd", Odd);
        f.field("Even", Even);
        f.field("CellBg", cellBg_);
        f.field("ItemCell", itemCell_);
        f.field("ItemParent", itemParent_);
        f.field("SignPanel", signPanel_);
        f.field("DayNum", dayNum_);
        f.field("Vip", vip_);
        f.field("blocking", blocking_);
    }

    void Init(std::shared_ptr<NewloginBounsItem> item) {
        // The shared pointer keeps the item alive after the state clears its list, which happens
        // on each call of BonusItems() and on each push.
        state_ = std::move(item);
        const g_new_login_bonus& row = state_->Bouns();
        node().setName("day_" + std::to_string(row.index));
        cellBg_->setColor(row.index % 2 == 1 ? Odd : Even);
        InitItem();
    }

    const g_new_login_bonus& row() const { return state_->Bouns(); }

    void UpdateItem() {
        const g_new_login_bonus& day = row();
        // The group has to match as well as the index. With day 30 of group 2 claimed and group 3
        // already on show, the index alone would mark days 1 to 30 of the new group as signed.
        const bool signed_ = bonus().Index() >= day.index && bonus().Group() == day.group;
        signPanel_->setActive(signed_);
        blocking_->setActive(signed_);
    }

private:
    void InitItem() {
        const g_new_login_bonus& day = row();
        dayNum_->setPlainText(std::to_string(day.index));
        UIItem& cell = showReward(*itemCell_, *itemParent_, day);
        // A level of 0 means that the day is not doubled: the item's setting is left alone and the
        // VIP label is hidden.
        if (day.double_vip_level != 0) cell.Setting().ShowNeedVip = day.double_vip_level;
        vip_->node().setActive(day.double_vip_level != 0);
        if (day.double_vip_level != 0)
            vip_->setText(StringUtil::ToLocal("ui_new_login_bonus_vip", day.double_vip_level));
        UpdateItem();
    }

    Color Odd = Color::fromBytes(255, 240, 210, 255);
    Color Even = Color::fromBytes(236, 214, 170, 255);
    Ref<Image> cellBg_;
    Ref<UIItem> itemCell_;
    Ref<Node> itemParent_, signPanel_, blocking_;
    Ref<UIText> dayNum_, vip_;
    std::shared_ptr<NewloginBounsItem> state_;
};
LEGIONS_COMPONENT(UI_NewLoginBonus_Cell);

/// Today's or tomorrow's reward, with the VIP level that doubles today's.
class UI_NewLoginBonus_Reward final : public Component {
public:
    void describe(Fields& f) override {
        f.field("DayText", dayText_);
        f.field("NoVipName", noVipName_);
        f.field("ItemName", itemName_);
        f.field("VipNumShow", vipNumShow_);
        f.field("ItemCell", itemCell_);
        f.field("ItemParent", itemParent_);
        f.field("VipPanel", vipPanel_);
        f.field("Sign", sign_);
    }

    void Init(const g_new_login_bonus& row, bool isToday) {
        // Keeps the address only. The page passes rows found in the table, not copies.
        bonus_ = &row;
        isToday_ = isToday;
        node().setName(isToday ? "today" : "tomorrow");
        dayText_->setText(isToday ? "ui_login_bonus_today" : "ui_login_bonus_tomorrow");
        showReward(*itemCell_, *itemParent_, row);
        IsshowVIP(isToday && row.double_vip_level != 0);
        UpdateSign();
    }

    // The state answers `already` while its timer runs, that is, while today's row is the day last
    // claimed. With no further day in the table the answer is `no_data`, and the mark stays
    // hidden.
    void UpdateSign() { sign_->setActive(isToday_ && bonus().canBonus() == Can::already); }

private:
    // Switches between the plain name and the VIP panel, which has a name label of its own, and
    // fills only the one on show.
    void IsshowVIP(bool shown) {
        noVipName_->node().setActive(!shown);
        vipPanel_->setActive(shown);
        if (!shown) return noVipName_->setPlainText(GetItemName(*bonus_));
        vipNumShow_->setPlainText(StringUtil::ToLocal("ui_vip_level", bonus_->double_vip_level));
        itemName_->setPlainText(GetItemName(*bonus_));
    }

    Ref<UIText> dayText_, noVipName_, itemName_, vipNumShow_;
    Ref<UIItem> itemCell_;
    Ref<Node> itemParent_, vipPanel_, sign_;
    const g_new_login_bonus* bonus_ = nullptr;
    bool isToday_ = false;
};
LEGIONS_COMPONENT(UI_NewLoginBonus_Reward);

// The page draws the state when it is created, and again when the wait for the next claim ends. A
// successful claim only refreshes the count, the button and today's marks, without building the
// calendar again.
class UI_NewLoginBonus final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("CellModel", cellModel_);
        f.field("CellGroup", cellGroup_);
        f.field("LoginDaysText", loginDays_);
        f.field("Btn", button_);
        f.field("RwdModel", rwdModel_);
        f.field("RwdGroup", rwdGroup_);
        f.field("Empty", empty_);
        f.method("SignOnClick", &UI_NewLoginBonus::SignOnClick);
    }

private:
    void onCreate() override { Init(); }

    // Runs each time the page is shown, as hiding it stops the routines. The wait therefore starts
    // from the time that is left now.
    void onEnable() override { waitForTheNextClaim(); }

    /// The calendar is built again once the next claim opens.
    void waitForTheNextClaim() {
        // Also called after a claim, when an earlier wait may still be running; two waits would
        // build the page twice.
        stopRoutines();
        start(WaitingRefersh(bonus().RefreshTimer().remain()));
    }

    void onDisable() override { stopRoutines(); }

    Routine WaitingRefersh(uint32_t seconds) {
        // The parameter hides the function of the same name, hence the qualified call.
        co_await legions::seconds(static_cast<float>(seconds));
        // The routine ends here and does not wait again by itself; the next wait starts with a
        // claim or when the page is next enabled.
        Init();
    }

    // The references are dropped before the lists that hold their nodes are cleared. UpdateSign
    // comes last, as it draws on the cell and the panel that the two calls before it have found.
    void Init() {
        todayBonusCell = nullptr;
        todayRwdCell = nullptr;
        InitCellList();
        InitRwdList();
        UpdateSign();
    }

    void InitCellList() {
        ObjectUtil::Clear(*cellGroup_, true);
        // A copy, so that sorting leaves the state's own list as it is. It also holds the items
        // should the state rebuild its list meanwhile.
        std::vector<std::shared_ptr<NewloginBounsItem>> days = bonus().BonusItems();
        stableSort(days, [](const auto& a, const auto& b) { return a->Bouns().index < b->Bouns().index; });
        const g_new_login_bonus* today = bonus().Toda_data();
        size_t cells = 0;
        for (const auto& day : days) {
            // A row with index 0 gets no cell and is not counted, so the padding makes up for it.
            if (day->Bouns().index == 0) continue;
            UI_NewLoginBonus_Cell& cell = copyOf(*cellModel_, cellGroup_.get());
            cell.setActive(true);
            cell.Init(day);
            // Compared by address, since both rows come from the same table. The index alone would
            // not tell the groups apart.
            if (&day->Bouns() == today) todayBonusCell = &cell;
            ++cells;
        }
        for (; cells < kCalendarCells; ++cells) empty_->copy(cellGroup_.get()).setActive(true);
    }

    void InitRwdList() {
        ObjectUtil::Clear(*rwdGroup_, true);
        // Either row can be null where the table ends, and then its panel is left out. Today's is
        // added first, which puts it ahead of tomorrow's in the group.
        if (const g_new_login_bonus* today = bonus().Toda_data()) todayRwdCell = &addPanel(*today, true);
        if (const g_new_login_bonus* tomorrow = bonus().Tomorrow_data()) addPanel(*tomorrow, false);
    }

    UI_NewLoginBonus_Reward& addPanel(const g_new_login_bonus& row, bool isToday) {
        UI_NewLoginBonus_Reward& panel = copyOf(*rwdModel_, rwdGroup_.get());
        panel.setActive(true);
        panel.Init(row, isToday);
        return panel;
    }

    void UpdateSign() {
        NewLoginBonusState& state = bonus();
        // The same condition by which the state moves its calendar to the next group. With day 30
        // of 30 claimed and the timer run out, the text says 0 days, in step with the new group's
        // unsigned cells, and not 30.
        const bool newGroup = state.nextIsNew() && state.RefreshTimer().isTimeout();
        loginDays_->setPlainText(StringUtil::ToLocal("ui_new_login_bonus_count", newGroup ? 0 : state.Index()));
        // Off both while the timer runs and when the table has no further day.
        button_->ChangeState(state.canBonus() == Can::ok);
        if (todayBonusCell) todayBonusCell->UpdateItem();
        if (todayRwdCell) todayRwdCell->UpdateSign();
    }

    void SignOnClick() {
        // GetReward sends its request without checking, so a click at the wrong time has to be
        // stopped here.
        if (bonus().canBonus() != Can::ok) return;
        // The answer can come after the page is gone. The loot is shown in either case, and the
        // page is touched only if it still exists.
        bonus().GetReward(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& reward) {
            RwdUtil::LootRwds(reward, true, false);
            if (!self) return;
            self->UpdateSign();
            // A page shown while the claim was open waited for nothing: it waits now for the next day's, or a page
            // left open at midnight would keep its button off while the day's claim waits.
            self->waitForTheNextClaim();
        })));
    }

    Ref<UI_NewLoginBonus_Cell> cellModel_;
    Ref<Node> cellGroup_, rwdGroup_, empty_;
    Ref<UIText> loginDays_;
    Ref<UIComButton> button_;
    Ref<UI_NewLoginBonus_Reward> rwdModel_;
    // Null when today's row is not among the days drawn, so UpdateSign checks it first.
    Ref<UI_NewLoginBonus_Cell> todayBonusCell;
    Ref<UI_NewLoginBonus_Reward> todayRwdCell;
};
LEGIONS_COMPONENT(UI_NewLoginBonus);

}  // namespace
}  // namespace legions
