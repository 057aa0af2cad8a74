// The seven days' window: a tab for each day with the time left, and for the chosen day its labels, each a list of
// tasks or the day's half-price offer. Panels and lists are made when first chosen and kept while the window is open.
#include "activities/events/seven_day/seven_day_activities_hint.h"
#include "activities/events/seven_day/seven_day_activities_state.h"
#include "activities/events/seven_day/windows/seven_day_show_final.h"
#include "activities/events/seven_day/windows/ui_seven_day_task.h"
#include "base/containers/sort.h"
#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Label = E_g_sevenDay_activity_label;
using DelegateSta = SevenDayActivitiesHint::DelegateSta;

// Here for what its constructor does with the function and the window's name; nothing else in this
// code refers to it.
const FunctionRoute route(E_g_function::sevenDayActivities, "UI_SevenDayActivities");

// Looked up afresh on each call, so the widgets below do not hold on to the state of one player.
SevenDayActivitiesState& SSta() {
    return PlayerState::current().feature<SevenDayActivitiesState>();
}

/// A tab's dot follows its node of the days' hint for as long as the tab lives.
template <class Tab>
void followDot(Tab& tab, DelegateSta* node) {
    // Set once by hand, so that the dot is right before the first change is reported. Without a
    // node it stays off.
    tab.CheckRedDot(node && node->showTips);
    if (node) node->delegate_showTips.subscribe(&tab, &Tab::CheckRedDot);
}

/// One day's tab: its number and title, lit while chosen, and its dot.
class UI_SevenDayActivities_Label final : public Component {
public:
    using Callback = std::function<void(const g_sevenDay&, bool)>;

    void describe(Fields& f) override {
        f.field("m_IsOn", m_IsOn);
        f.field("m_RedDot", m_RedDot);
        f.field("m_Title", m_Title);
        f.field("m_Num", m_Num);
        f.field("style_Normal", style_Normal);
        f.field("style_Light", style_Light);
    }

    // The row is kept by pointer and must outlive the tab; the window passes rows of the static
    // table. The row and callback are stored first because the last line here already uses both.
    void Init(const g_sevenDay& row, Callback callback) {
        sta = &row;
        cb_OnValueChange = std::move(callback);
        node().setName("day_" + std::to_string(row.day));
        m_Num->setText(row.day);
        m_Title->setTranslateText(row.name);
        const auto hint = SevenDayActivitiesHint::find();
        followDot(*this, hint ? &hint->dayTab(row.day) : nullptr);
        node().get<UIToggle>().EventCheckedStateChanged.replace(this, [this](bool on) { OnValueChange(on); });
        // Puts the tab into its unlit look before anything is chosen. The callback runs too, with
        // false, which the window ignores for a day that has no panel yet.
        OnValueChange(false);
    }

    void CheckRedDot(bool on) { m_RedDot->setActive(on); }

private:
    // The look changes before the callback, which may build the whole panel of the day.
    void OnValueChange(bool checked) {
        m_IsOn->setActive(checked);
        m_Title->setStyle(checked ? style_Light : style_Normal);
        if (cb_OnValueChange) cb_OnValueChange(*sta, checked);
    }

    Ref<Node> m_IsOn, m_RedDot;
    Ref<UIText> m_Title, m_Num;
    std::shared_ptr<UITextStyle> style_Normal, style_Light;
    const g_sevenDay* sta = nullptr;
    Callback cb_OnValueChange;
};
LEGIONS_COMPONENT(UI_SevenDayActivities_Label);

/// One label's tab within a day: its icon, name and dot.
class UI_SevenDayActivities_ActivitiesPanel_Label final : public Component {
public:
    using Callback = std::function<void(uint8_t label, bool checked)>;

    void describe(Fields& f) override {
        f.field("m_Icon", m_Icon);
        f.field("m_Name_", m_Name_);
        f.field("m_RedDot", m_RedDot);
    }

    // Unlike the day's tab, this one does not report an unchecked state at the start. The callback
    // moves into the toggle's handler together with the label's id, so it is not kept as a member.
    void Init(uint8_t day, const g_sevenDay_activity_label& row, Callback callback) {
        dayId = day;
        sta = &row;
        node().setName("label_" + std::to_string(row.id));
        m_Icon->setSprite(Sprite::named(row.icon));
        m_Name_->setTranslateText(row.name);
        followDot(*this, dotOf(day, row.id));
        node().get<UIToggle>().EventCheckedStateChanged.replace(
            this, [callback = std::move(callback), id = row.id](bool on) { callback(id, on); });
    }

    void CheckRedDot(bool on) { m_RedDot->setActive(on); }

private:
    static DelegateSta* dotOf(uint8_t day, uint8_t label) {
        const auto hint = SevenDayActivitiesHint::find();
        if (!hint) return nullptr;
        // The half-price offer has one node for each day, while a task list has one for each day
        // and label. Both belong to the hint, so the pointer is only borrowed.
        return label == idOf(Label::half) ? &hint->halfPrice(day) : &hint->taskArea(day, label);
    }

    Ref<Image> m_Icon;
    Ref<UIText> m_Name_;
    Ref<Node> m_RedDot;
    uint8_t dayId = 0;
    const g_sevenDay_activity_label* sta = nullptr;
};
LEGIONS_COMPONENT(UI_SevenDayActivities_ActivitiesPanel_Label);

/// A label's tasks in three lists: to claim, to do, and claimed.
class UI_SevenDayActivities_ActivitiesPanel_TaskArea final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Task", m_Task);
        f.field("m_Grid_Task_Get", m_Grid_Task_Get);
        f.field("m_Grid_Task_Go", m_Grid_Task_Go);
        f.field("m_Grid_Task_End", m_Grid_Task_End);
    }

    // Sorts first and deals out afterwards, so each of the three lists keeps the order by type and
    // index. Tasks 9/2, 9/1 and 3/4 are added as 3/4, 9/1, 9/2, each to the list of its state. The
    // state is read once for each row and handed to the cell, so that the cell and its list agree.
    void Init(uint8_t day, uint8_t label) {
        std::vector<const g_sevenDay_activities*> rows;
        for (const g_sevenDay_activities& row : g_sevenDay_activities_k) {
            if (row.day == day && row.label == label) rows.push_back(&row);
        }
        stableSort(rows, [](const auto* a, const auto* b) {
            return a->type != b->type ? a->type < b->type : a->index < b->index;
        });
        for (const g_sevenDay_activities* row : rows) {
            const auto state = SSta().GetTastState(*row);
            addCell(listOf(state), *m_Task).Init(label, *row, state);
        }
    }

private:
    using TaskState = SevenDayActivitiesState::TaskState;

    // Any state other than the two named ones falls into the list of tasks to do.
    Node& listOf(TaskState state) const {
        switch (state) {
            case TaskState::CanGet: return *m_Grid_Task_Get;
            case TaskState::End: return *m_Grid_Task_End;
            default: return *m_Grid_Task_Go;
        }
    }

    // The model handed to addCell for each task; the three nodes below are the parents the cells
    // go under.
    Ref<UI_SevenDayActivities_ActivitiesPanel_Task> m_Task;
    Ref<Node> m_Grid_Task_Get, m_Grid_Task_Go, m_Grid_Task_End;
};
LEGIONS_COMPONENT(UI_SevenDayActivities_ActivitiesPanel_TaskArea);

/// The day's half-price offer: what it gives, its old and new price, and the button that buys it.
class UI_SevenDayActivities_HalfPrice final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_LableName", m_LableName);
        f.field("m_ItemName", m_ItemName);
        f.field("m_Item", m_Item);
        f.field("m_Grid_Item", m_Grid_Item);
        f.field("m_CurPrice", m_CurPrice);
        f.field("m_CurPrice_Uint", m_CurPrice_Uint);
        f.field("m_HisPrice", m_HisPrice);
        f.field("m_HisPrice_Uint", m_HisPrice_Uint);
        f.field("m_CurPrice_Icon", m_CurPrice_Icon);
        f.field("m_HisPrice_Icon", m_HisPrice_Icon);
        f.field("m_Button", m_Button);
        f.field("m_ButtonText", m_ButtonText);
        f.method("OnButtonBuy", &UI_SevenDayActivities_HalfPrice::OnButtonBuy);
    }

    // The order matters: rewardId and bundle read g_DaySta, and the button's refresh reads DaySta,
    // so both are set before anything else.
    void Init(const g_sevenDay& row) {
        g_DaySta = &row;
        DaySta = SSta().findDay(row.day);
        m_LableName->setTranslateText(g_sevenDay_activity_label_k.at(idOf(Label::half)).name);
        // The name is looked up by the masked id: a reward_id of 131173, which is 0x20065, asks
        // for 101.
        m_ItemName->setTranslateText(RwdUtil::GetName(row.reward_type, rewardId()));
        UITools::convertResourceCnt(*m_HisPrice, *m_HisPrice_Uint, row.original_price);
        UITools::convertResourceCnt(*m_CurPrice, *m_CurPrice_Uint, row.discount_price);
        // Both prices are in the same resource, so they share one icon.
        const auto icon = Sprite::named(g_res_type_k.at(row.need_res_type).icon);
        m_CurPrice_Icon->setSprite(icon);
        m_HisPrice_Icon->setSprite(icon);
        const auto rewards = RwdUtil::ToListingRwd(bundle(), true, true);
        // Only the first entry of the listing gets a cell; an empty listing leaves the place bare.
        if (!rewards.empty()) addCell(*m_Grid_Item, *m_Item).InitByReward(rewards.front());
        // Refreshed once now, and after that on each update of the day. A day without state has
        // nothing to subscribe to, and its button stays disabled.
        EvnetRefreshButton();
        if (DaySta) DaySta->eventUpdate.subscribe(this, &UI_SevenDayActivities_HalfPrice::EvnetRefreshButton);
    }

private:
    /// A reward's id takes its low 16 bits.
    uint32_t rewardId() const { return g_DaySta->reward_id & 0xffff; }
    // Built from the row's type, masked id and number. The shown item and the loot after buying
    // both come from here, so they cannot differ.
    cs_rewards bundle() const {
        return RwdUtil::RwdInfo2CSRwds(g_DaySta->reward_type, rewardId(), g_DaySta->reward_num);
    }

    void EvnetRefreshButton() {
        // A missing day state counts as nothing left to buy, so the button is disabled in that
        // case as well.
        const bool left = DaySta && DaySta->CanBuyDiscount();
        m_ButtonText->setTranslateText(left ? "ui_sevenDayActivities_halfPrice_get"
                                            : "ui_sevenDayActivities_halfPrice_allReadyGet");
        m_Button->SetEnabled(left);
    }

    void OnButtonBuy() {
        if (!DaySta) return;
        // The rewards are built before the request and captured by value. The answer can arrive
        // after the window has closed, and the handler then needs nothing from this widget. The
        // button is not touched here: it changes when the day reports its update.
        DaySta->BuyDiscount(whileWaiting(onSuccess([rewards = bundle()] { RwdUtil::LootRwds(rewards, true, false); })));
    }

    Ref<UIText> m_LableName, m_ItemName, m_CurPrice, m_CurPrice_Uint, m_HisPrice, m_HisPrice_Uint, m_ButtonText;
    Ref<Image> m_CurPrice_Icon, m_HisPrice_Icon;
    Ref<UIItem> m_Item;
    Ref<Node> m_Grid_Item;
    Ref<UIComButton> m_Button;
    const g_sevenDay* g_DaySta = nullptr;
    // Shared ownership keeps the day's state alive for as long as the offer may ask it or buy from
    // it.
    std::shared_ptr<SevenDayState> DaySta;
};
LEGIONS_COMPONENT(UI_SevenDayActivities_HalfPrice);

/// One day: its labels' tabs, and the list or offer of the chosen one.
class UI_SevenDayActivities_ActivitiesPanel final : public Component {
public:
    void describe(Fields& f) override {
        // Described under a name that differs from the member's, so keep the two apart when
        // renaming either.
        f.field("m_Grid_Label", toggleContainer);
        f.field("m_TaskArea", m_TaskArea);
        f.field("m_HalfPrice", m_HalfPrice);
        f.field("m_Grid_TaskArea", m_Grid_TaskArea);
    }

    // daySta has to be set before the labels are made: checking the first tab leads through
    // OnLableValueChange to make, which dereferences it.
    void Init(const g_sevenDay& row) {
        daySta = &row;
        node().setName("panel_" + std::to_string(row.day));
        InitLabels(row);
    }

private:
    /// The daily label, the day's own two, then the half-price offer.
    void InitLabels(const g_sevenDay& row) {
        // The position in this list is the tab's index in the container, so the daily label at 0
        // is the one opened first. Each id needs a row in the label table.
        const std::vector<uint8_t> labels{idOf(Label::daily), row.label_1, row.label_2, idOf(Label::half)};
        for (size_t i = 0; i < labels.size(); ++i) {
            UIToggle& tab = toggleContainer->CreateOne(static_cast<int>(i));
            tab.node().get<UI_SevenDayActivities_ActivitiesPanel_Label>().Init(
                row.day, g_sevenDay_activity_label_k.at(labels[i]),
                [this](uint8_t label, bool checked) { OnLableValueChange(label, checked); });
        }
        // Done after the loop, when each tab has its callback; checked earlier, the first tab
        // would have nothing to build its list with.
        toggleContainer->SetChecked(0, true);
    }

    // A label not yet made is built when checked and ignored when unchecked. Once made, it is only
    // shown or hidden, so its cells are not built again. make enters a label in one of the two
    // maps, so at most one of the lookups finds it.
    void OnLableValueChange(uint8_t label, bool checked) {
        const auto area = dic_TaskArea.find(label);
        const auto half = dic_Half.find(label);
        if (area == dic_TaskArea.end() && half == dic_Half.end()) {
            if (checked) make(label);
            return;
        }
        if (area != dic_TaskArea.end() && area->second) area->second->node().setActive(checked);
        if (half != dic_Half.end() && half->second) half->second->node().setActive(checked);
    }

    // A new view needs no activation here, since it is made only for a label that has just been
    // checked.
    void make(uint8_t label) {
        if (label == idOf(Label::half)) {
            auto& view = addCell(*m_Grid_TaskArea, *m_HalfPrice);
            view.Init(*daySta);
            dic_Half[label] = &view;
        } else {
            auto& area = addCell(*m_Grid_TaskArea, *m_TaskArea);
            area.Init(daySta->day, label);
            dic_TaskArea[label] = &area;
        }
    }

    Ref<UIToggleContainer> toggleContainer;
    Ref<UI_SevenDayActivities_ActivitiesPanel_TaskArea> m_TaskArea;
    Ref<UI_SevenDayActivities_HalfPrice> m_HalfPrice;
    Ref<Node> m_Grid_TaskArea;
    const g_sevenDay* daySta = nullptr;
    /// By label, once made.
    std::map<uint8_t, Ref<UI_SevenDayActivities_ActivitiesPanel_TaskArea>> dic_TaskArea;
    std::map<uint8_t, Ref<UI_SevenDayActivities_HalfPrice>> dic_Half;
};
LEGIONS_COMPONENT(UI_SevenDayActivities_ActivitiesPanel);

// The window itself. It owns the tabs of the days and, by day, the panels made so far; each panel
// then handles its own labels.
class UI_SevenDayActivities final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_RemainTime", m_RemainTime);
        f.field("toggleContainer", toggleContainer);
        f.field("m_ActivitiesPanel", m_ActivitiesPanel);
        f.field("m_Grid_Activities", m_Grid_Activities);
        f.method("OnButtonShowFinalReward", &UI_SevenDayActivities::OnButtonShowFinalReward);
    }

private:
    // A day past the last, or before the first, opens on the first.
    void onStart() override {
        if (isDebugBuild()) logWarning("the seven days open on day {}", SSta().curDay());
        std::vector<const g_sevenDay*> days;
        for (const g_sevenDay& row : g_sevenDay_k) days.push_back(&row);
        // Sorted so that the tab's index follows the day. The choice below counts on the table's
        // days running from 1 without gaps.
        stableSort(days, [](const auto* a, const auto* b) { return a->day < b->day; });
        for (size_t i = 0; i < days.size(); ++i) {
            UIToggle& tab = toggleContainer->CreateOne(static_cast<int>(i));
            tab.node().get<UI_SevenDayActivities_Label>().Init(
                *days[i], [this](const g_sevenDay& row, bool checked) { OnDayLabelValueChange(row, checked); });
        }
        // Day 3 checks index 2, the third tab. The cast comes before the subtraction, so day 0
        // gives -1 rather than a huge unsigned number. With seven rows, day 8 gives 7; both lie
        // outside the tabs, and the container settles what is checked.
        toggleContainer->SetChecked(static_cast<int>(SSta().curDay()) - 1, true);
    }

    // The remaining time is read again on each update, so the text needs no event from the timer.
    void update() override { m_RemainTime->setText(SSta().endTimer().remainDayStr()); }

    void OnButtonShowFinalReward() { UIWindowMgr::open("UI_SevenDayActivities_ShowFinal", SevenDay()); }

    // Works as the labels do within a day: the first check builds the panel, later changes only
    // show or hide it. The panel therefore keeps its chosen label when the player comes back to
    // the day.
    void OnDayLabelValueChange(const g_sevenDay& row, bool checked) {
        if (const auto found = dic_ActivityPanels.find(row.day); found != dic_ActivityPanels.end()) {
            if (found->second) found->second->node().setActive(checked);
            return;
        }
        // Reached with false while the tabs are being set up, since each reports itself unchecked.
        // Without this return every day's panel would be built at once.
        if (!checked) return;
        auto& panel = addCell(*m_Grid_Activities, *m_ActivitiesPanel);
        panel.Init(row);
        dic_ActivityPanels[row.day] = &panel;
    }

    Ref<UIText> m_RemainTime;
    Ref<UIToggleContainer> toggleContainer;
    Ref<UI_SevenDayActivities_ActivitiesPanel> m_ActivitiesPanel;
    Ref<Node> m_Grid_Activities;
    // Keyed by the day's number, not by the tab's index; a day enters the map when its panel is
    // first made.
    std::map<uint8_t, Ref<UI_SevenDayActivities_ActivitiesPanel>> dic_ActivityPanels;
};
LEGIONS_COMPONENT(UI_SevenDayActivities);

}  // namespace
}  // namespace legions
