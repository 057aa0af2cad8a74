// The monthly sign-in's page: the month's days, today's and tomorrow's rewards, the days signed and the sign button.
// The benefits' login bonus tab shows the newer page; this one is the page of the older sign-in by the month.
#include "activities/events/login_bonus/login_bonus_state.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/math/color.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/daily_counters.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

// The calendar is filled up to this many cells, so a month of 30 days gets 2 empty ones.
constexpr size_t kCalendarCells = 32;

LoginBonusState& signIn() {
    return PlayerState::current().feature<LoginBonusState>();
}

// One day of the month's calendar. The page copies it from a model, calls Init once on the copy,
// and calls UpdateItem again whenever the signed count may have changed.
class UI_LoginBonus_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Odd", Odd);
        f.field("Even", Even);
        f.field("CellBg", cellBg_);
        f.field("ItemCell", itemCell_);
        f.field("ItemParent", itemParent_);
        f.field("SignPanel", signPanel_);
        f.field("DayNum", dayNum_);
        f.field("blocking", blocking_);
    }

    void Init(const g_login_bonus& row) {
        // Only the address is kept, so the row must outlive the cell. The page passes rows of the
        // table itself, not copies.
        state_ = &row;
        node().setName("day_" + std::to_string(row.day));
        cellBg_->setColor(row.day % 2 == 1 ? Odd : Even);
        dayNum_->setPlainText(std::to_string(row.day));
        UIItem& cell = copyOf(*itemCell_, itemParent_.get());
        cell.setActive(true);
        cell.InitByReward(row.reward_type, row.reward_id, row.reward_num);
        // A level of 0 means that the day has no doubling, and the item's setting is left as it
        // was.
        if (row.double_vip_level != 0) cell.Setting().ShowNeedVip = row.double_vip_level;
        UpdateItem(signIn().login_bonus_count());
    }

    const g_login_bonus& row() const { return *state_; }

    void UpdateItem(uint8_t count) {
        // The count is compared with the day's number: a count of 5 marks days 1 to 5 as signed,
        // whatever the dates on which they were claimed.
        const bool signed_ = count >= state_->day;
        signPanel_->setActive(signed_);
        blocking_->setActive(signed_);
    }

private:
    Color Odd = Color::fromBytes(255, 240, 210, 255);
    Color Even = Color::fromBytes(236, 214, 170, 255);
    Ref<Image> cellBg_;
    Ref<UIItem> itemCell_;
    Ref<Node> itemParent_, signPanel_, blocking_;
    Ref<UIText> dayNum_;
    // Null until Init; row() and UpdateItem read through it without a check.
    const g_login_bonus* state_ = nullptr;
};
LEGIONS_COMPONENT(UI_LoginBonus_Cell);

// The panel for today's or tomorrow's reward. The page makes new panels when the day moves on, so
// Init runs once for each.
class UI_LoginBonus_Reward final : public Component {
public:
    void describe(Fields& f) override {
        f.field("RewardPanel", rewardPanel_);
        f.field("NonePanel", nonePanel_);
        f.field("DayText", dayText_);
        f.field("ItemCell", itemCell_);
        f.field("ItemParent", itemParent_);
        f.field("NoVipName", noVipName_);
        f.field("Sign", sign_);
        f.field("VipPanel", vipPanel_);
        f.field("ItemName", itemName_);
        f.field("VipNumShow", vipNumShow_);
    }

    /// Position 0 is today's, 1 tomorrow's; without a row the panel says that there is none.
    void Init(const g_login_bonus* row, bool isToday, int index) {
        index_ = index;
        node().setName(isToday ? "today" : "tomorrow");
        rewardPanel_->setActive(row != nullptr);
        nonePanel_->setActive(row == nullptr);
        // The fields below stay at their defaults, so isToday_ is false and a later UpdateSign
        // would only hide the mark.
        if (!row) return;
        bonus_ = row;
        isToday_ = isToday;
        InitItem();
        dayText_->setText(isToday ? "ui_login_bonus_today" : "ui_login_bonus_tomorrow");
        UpdateSign();
    }

    // Tomorrow's panel never shows the mark, even when today's reward is taken.
    void UpdateSign() { sign_->setActive(isToday_ && signIn().login_bonus_rwd()); }

private:
    void InitItem() {
        UIItem& cell = copyOf(*itemCell_, itemParent_.get());
        cell.setActive(true);
        cell.InitByReward(bonus_->reward_type, bonus_->reward_id, bonus_->reward_num);
        const std::string name = GetItemName();
        // The doubling is shown on today's panel only; tomorrow's shows the plain name even if its
        // row has a VIP level.
        const bool vip = bonus_->double_vip_level != 0 && index_ == 0;
        noVipName_->node().setActive(!vip);
        vipPanel_->setActive(vip);
        // The name has two labels, one inside the VIP panel and one outside it. Only the one on
        // show is filled.
        if (!vip) return noVipName_->setPlainText(name);
        vipNumShow_->setPlainText(StringUtil::ToLocal("ui_vip_level", bonus_->double_vip_level));
        itemName_->setPlainText(name);
    }

    std::string GetItemName() const {
        return StringUtil::ToLocal(RwdUtil::GetName(bonus_->reward_type, bonus_->reward_id));
    }

    Ref<Node> rewardPanel_, nonePanel_, itemParent_, sign_, vipPanel_;
    Ref<UIText> dayText_, noVipName_, itemName_, vipNumShow_;
    Ref<UIItem> itemCell_;
    const g_login_bonus* bonus_ = nullptr;
    bool isToday_ = false;
    int index_ = 0;
};
LEGIONS_COMPONENT(UI_LoginBonus_Reward);

// The page keeps its own count and month beside the shared state. A sign-in reaches it through the
// state's event, while the ends of the day and the month are noticed by checking timers in
// update().
class UI_LoginBonus final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("CellModel", cellModel_);
        f.field("CellGroup", cellGroup_);
        f.field("LoginDaysText", loginDays_);
        f.field("Btn", button_);
        f.field("RwdModel", rwdModel_);
        f.field("RwdGroup", rwdGroup_);
        f.field("Empty", empty_);
        f.method("SignOnClick", &UI_LoginBonus::SignOnClick);
    }

private:
    void onCreate() override {
        // Read before Init, which picks the calendar's rows by month_ and draws the count.
        count_ = signIn().login_bonus_count();
        month_ = signIn().login_bonus_month();
        Init();
        signIn().eventLoginBonusUpdate.subscribe(this, &UI_LoginBonus::UpdateSign);
    }

    // Builds the whole page again. The references to today's cell and panel are dropped first,
    // since the lists that held them are cleared. The cells must come before the rewards, which
    // look their rows up in cellList_, and UpdateSign comes last because it draws on both.
    void Init() {
        todayBonusCell = nullptr;
        todayRwdCell = nullptr;
        InitCellList();
        InitRwdList();
        UpdateSign(count_, month_);
    }

    void InitCellList() {
        ObjectUtil::Clear(*cellGroup_, true);
        cellList_.clear();
        std::vector<const g_login_bonus*> days;
        for (const g_login_bonus& row : g_login_bonus_k)
            if (row.month == month_) days.push_back(&row);
        // The copies are added in this order, so the sort sets the calendar's order whatever the
        // order of the table.
        stableSort(days, [](const auto* a, const auto* b) { return a->day < b->day; });
        for (const g_login_bonus* day : days) {
            UI_LoginBonus_Cell& cell = copyOf(*cellModel_, cellGroup_.get());
            cell.setActive(true);
            cell.Init(*day);
            cellList_[day->day] = &cell;
        }
        // Adds nothing if the month already has 32 rows or more.
        for (size_t cells = days.size(); cells < kCalendarCells; ++cells)
            empty_->copy(cellGroup_.get()).setActive(true);
    }

    void InitRwdList() {
        ObjectUtil::Clear(*rwdGroup_, true);
        const uint8_t count = signIn().login_bonus_count();
        // The count includes today once today is signed. With a count of 5, today is day 5 if the
        // reward is taken and day 6 if not. A count of 0 with the reward taken is raised to day 1,
        // as there is no day 0 to show.
        const int today = signIn().login_bonus_rwd() ? std::max<int>(count, 1) : count + 1;
        const auto cellOf = [this](int day) -> Ref<UI_LoginBonus_Cell> {
            const auto found = cellList_.find(day);
            return found == cellList_.end() ? nullptr : found->second;
        };
        todayBonusCell = cellOf(today);
        // Without a cell for today no panel is added.
        if (todayBonusCell) todayRwdCell = &InitRwdCell(&todayBonusCell->row(), true, 0);
        const Ref<UI_LoginBonus_Cell> tomorrow = cellOf(today + 1);
        // Tomorrow's panel is added in either case. On the last day of the month no cell is found,
        // and the null row makes the panel say that there is none.
        InitRwdCell(tomorrow ? &tomorrow->row() : nullptr, false, 1);
    }

    UI_LoginBonus_Reward& InitRwdCell(const g_login_bonus* row, bool isToday, int index) {
        UI_LoginBonus_Reward& panel = copyOf(*rwdModel_, rwdGroup_.get());
        panel.setActive(true);
        panel.Init(row, isToday, index);
        return panel;
    }

    // Handles the state's event and also ends each rebuild. It redraws the count, the button,
    // today's cell and today's panel; the other cells keep what Init drew.
    void UpdateSign(uint8_t count, uint8_t month) {
        count_ = count;
        month_ = month;
        loginDays_->setPlainText(StringUtil::ToLocal("ui_login_bonus_count", count));
        // The button is on while today's reward has not been taken.
        button_->ChangeState(!signIn().login_bonus_rwd());
        if (todayBonusCell) todayBonusCell->UpdateItem(count);
        if (todayRwdCell) todayRwdCell->UpdateSign();
    }

    /// A new month starts the count afresh; a new day moves today's and tomorrow's rewards on, once.
    void update() override {
        LoginBonusState& state = signIn();
        if (state.monthEndTimer().isTimeout()) {
            const DateTime now = ps().curDateTime();
            // The new timer starts from the current server time and lasts the length of the
            // current month, 2592000 seconds for one of 30 days. Were the old timer left in place,
            // this branch would rebuild the page on each call.
            state.updateMonthEndTimer({.ts = ps().curServerTS(), .dur = LoginBonusState::getCurMonthEndDurTs(now)});
            InitLoginState();
            // Init has redrawn the rewards too, so the daily branch is skipped this time.
            return Init();
        }
        if (!isDailyUpdate && ps().daily().DailyTimerCalendar().isTimeout()) {
            // Without this flag the panels would be made again on each call for as long as the
            // daily timer stays run out.
            isDailyUpdate = true;
            InitRwdList();
            // The panels are new and today may be another cell, so the marks and the button are
            // drawn again with the same count.
            UpdateSign(count_, month_);
        }
    }

    /// The month that has just begun, with no day signed yet.
    void InitLoginState() {
        // The setters raise no event, so the page's own count and month are set here as well. Init
        // must follow, as it does in update(), for the change to be seen.
        LoginBonusState& state = signIn();
        state.set_login_bonus_count(0);
        state.set_login_bonus_month(static_cast<uint8_t>(ps().curDateTime().month));
        count_ = 0;
        month_ = state.login_bonus_month();
    }

    void SignOnClick() {
        // Success only shows the loot here. The count and the marks change when the state raises
        // its update event.
        signIn().getLoginBonus(
            whileWaiting(onSuccess([](const cs_rewards& reward) { RwdUtil::LootRwds(reward, true, false); })));
    }

    Ref<UI_LoginBonus_Cell> cellModel_;
    Ref<Node> cellGroup_, rwdGroup_, empty_;
    Ref<UIText> loginDays_;
    Ref<UIComButton> button_;
    Ref<UI_LoginBonus_Reward> rwdModel_;
    // Null when the calendar has no row for today, so it is checked before use.
    Ref<UI_LoginBonus_Cell> todayBonusCell;
    Ref<UI_LoginBonus_Reward> todayRwdCell;
    // The cells by day number. It is emptied together with the nodes it refers to.
    std::map<int, Ref<UI_LoginBonus_Cell>> cellList_;
    uint8_t count_ = 0;
    uint8_t month_ = 0;
    bool isDailyUpdate = false;
};
LEGIONS_COMPONENT(UI_LoginBonus);

}  // namespace
}  // namespace legions
