/*
 * Draws one task from its table row and its claim record, and answers the task's button. Init
 * stores the row, fills the parts that stay fixed and subscribes to changes. Later changes reach
 * the cell through Refresh, called by the subscriptions or by the frame check in update, which
 * redraws the count and the button and then moves the cell to another list if its state has
 * changed. The row pointer must be set before anything is drawn, and the claim record may be null,
 * so the methods test for it.
 */
#include "activities/events/seven_day/windows/ui_seven_day_task.h"

#include "activities/events/seven_day/windows/seven_day_go.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

using Type = E_g_sevenDay_activity_type;

/// The types whose description names a threshold beside the target.
bool hasThreshold(uint8_t type) {
    // For these types need_value_1 is passed to the text as a second argument. A further type
    // whose text holds two placeholders has to be listed here, or its text gets need_value_0
    // alone.
    switch (type) {
        case 9:
        case 12:
        case 14:
        case 20:
        case 22:
        case 42:
        case 43: return true;
        default: return false;
    }
}

/// A count of one reads in the singular: a kind whose text counts things has a text of its own for one.
std::string detailedText(const g_sevenDay_activity_type& type, uint32_t count) {
    // A missing key is no error: with a count of 1 and no such text, the general text is used, as
    // it is for a count of 5.
    const std::string one = "ui_sevenDayActivities_one_" + type.code_name;
    if (count == 1 && Localization::containsKey(one)) return Localization::findLocText(one);
    return Localization::findLocText(type.detailed_desc);
}

}  // namespace

void UI_SevenDayActivities_ActivitiesPanel_Task::describe(Fields& f) {
    f.field("m_Title", m_Title);
    f.field("m_Desc", m_Desc);
    f.field("m_Desc_Dtailed", m_Desc_Dtailed);
    f.field("m_Target", m_Target);
    f.field("m_Target_Cur", m_Target_Cur);
    f.field("m_Target_Need", m_Target_Need);
    f.field("m_Target_Symbol", m_Target_Symbol);
    f.field("style_NotEnough", style_NotEnough);
    f.field("style_Enough", style_Enough);
    f.field("m_Grid_Item", m_Grid_Item);
    f.field("m_Item", m_Item);
    f.field("m_Button", m_Button);
    f.field("m_ButtonName", m_ButtonName);
    f.field("style_BtnNormal", style_BtnNormal);
    f.field("style_BtnIsGet", style_BtnIsGet);
    f.field("GetButtonPic", GetButtonPic);
    f.field("m_Parent_Get", m_Parent_Get);
    f.field("m_Parent_End", m_Parent_End);
    f.method("OnButtonClick", &UI_SevenDayActivities_ActivitiesPanel_Task::onButtonClick);
}

void UI_SevenDayActivities_ActivitiesPanel_Task::Init(uint8_t labelId, const g_sevenDay_activities& row,
                                                      TaskState state) {
    labelID = labelId;
    // The cell keeps a pointer to the row, not a copy, so the row has to outlive the cell.
    g_taskSta = &row;
    // This is the list that the caller has put the cell in. Refresh compares against it, so a
    // state that doesn't match the list would leave the cell in the wrong place.
    taskState = state;
    taskSta = SSta().findTask(Type{row.type}, row.index);
    node().setName(fmt::format("task_{}_{}", row.type, row.index));
    showDescription();
    showRewards(*m_Grid_Item, *m_Item, row.reward_id);
    listen();
    Refresh();
}

// The values that the state keeps tell their changes; the others are worked out from the player's state, which the
// cell reads each frame and redraws by when they have changed.
void UI_SevenDayActivities_ActivitiesPanel_Task::listen() {
    // The flag keeps a second Init from subscribing twice. Without a claim record it stays false,
    // and update alone notices changes.
    if (isInitEvent || !taskSta) return;
    isInitEvent = true;
    taskSta->eventUpdate.subscribe(this, &UI_SevenDayActivities_ActivitiesPanel_Task::Refresh);
    if (SevenDayActivitiesState::isCounted(taskSta->type()))
        SSta().addGetValueListen(taskSta->type(), this, [this](SevenDayActivityValue&) { Refresh(); });
}

void UI_SevenDayActivities_ActivitiesPanel_Task::onDestroy() {
    // The flag is set only once taskSta was found, so it also vouches for the pointer here.
    if (isInitEvent) SSta().deleteValueListen(taskSta->type(), this);
}

void UI_SevenDayActivities_ActivitiesPanel_Task::update() {
    // Comparing with the value last drawn spares the cell from setting its texts anew each frame.
    if (g_taskSta && shownValue_ != SSta().GetCurTaskValue(Type{g_taskSta->type}, g_taskSta->index)) Refresh();
}

void UI_SevenDayActivities_ActivitiesPanel_Task::Refresh() {
    if (!g_taskSta) return;
    const uint32_t current = SSta().GetCurTaskValue(Type{g_taskSta->type}, g_taskSta->index);
    shownValue_ = current;
    showProgress(current);
    showButton();
    moveToItsList();
}

void UI_SevenDayActivities_ActivitiesPanel_Task::showDescription() {
    const g_sevenDay_activities& row = *g_taskSta;
    m_Title->setTranslateText(g_sevenDay_activity_label_k.at(labelID).name);
    const g_sevenDay_activity_type& type = g_sevenDay_activity_type_k.at(row.type);
    m_Desc->setTranslateText(type.desc);
    const std::string detailed = detailedText(type, row.need_value_0);
    // A login has no count to show, so the target is hidden and the text is set without filling in
    // any number.
    if (row.type == idOf(Type::daily_login)) {
        m_Target->setActive(false);
        m_Desc_Dtailed->setPlainText(detailed);
    } else if (hasThreshold(row.type)) {
        m_Desc_Dtailed->format(detailed, row.need_value_0, row.need_value_1);
    } else {
        m_Desc_Dtailed->format(detailed, row.need_value_0);
    }
}

void UI_SevenDayActivities_ActivitiesPanel_Task::showProgress(uint32_t current) {
    const uint32_t need = g_taskSta->need_value_0;
    m_Target_Cur->setText(current);
    m_Target_Need->setText(need);
    m_Target_Need->setStyle(style_Enough);
    m_Target_Symbol->setStyle(style_Enough);
    // The type takes part in the comparison, so the state decides it instead of a plain current >=
    // need here. If 3 of 5 is not enough, only the 3 takes the other style; the 5 and the symbol
    // keep theirs.
    const bool reached = SevenDayActivitiesState::ReachesTarget(Type{g_taskSta->type}, current, need);
    m_Target_Cur->setStyle(reached ? style_Enough : style_NotEnough);
}

// The claim picture stays once given, so that a task that falls back out of reach keeps its place and look.
void UI_SevenDayActivities_ActivitiesPanel_Task::showButton() {
    const bool claimable = SSta().CanReward(Type{g_taskSta->type}, g_taskSta->index);
    if (claimable && m_Button->Icon()) m_Button->Icon()->setSprite(GetButtonPic);
    m_ButtonName->setTranslateText(claimable ? "ui_sevenDayActivities_get" : "ui_sevenDayActivities_go");
    m_ButtonName->setStyle(style_BtnNormal);
    // This comes after the claimable texts on purpose: a claimed task overwrites whichever label
    // was set above.
    const bool claimed = taskSta && taskSta->isGet();
    if (claimed) {
        m_ButtonName->setTranslateText("ui_sevenDayActivities_isGet");
        m_ButtonName->setStyle(style_BtnIsGet);
    }
    // A claimed task keeps its button, disabled, to show that it is done. On day 2 a login task of
    // day 3 keeps its button too, and a click answers with a message.
    m_Button->SetEnabled(!claimed, false);
    // Only a task that leads nowhere, of a day that has come, would have a Go that does nothing.
    showIfItLeads(m_Button->node(),
                  claimable || claimed || sevenDayTaskLeads(g_taskSta->type) || SSta().curDay() < g_taskSta->day);
}

void UI_SevenDayActivities_ActivitiesPanel_Task::moveToItsList() {
    const TaskState now = SSta().GetTastState(*g_taskSta);
    if (now == taskState) return;
    // A change back to Go is noted but moves nothing, since only CanGet and End have a list to
    // move to.
    taskState = now;
    if (now == TaskState::End) node().setParent(m_Parent_End.get());
    if (now == TaskState::CanGet) node().setParent(m_Parent_Get.get());
}

void UI_SevenDayActivities_ActivitiesPanel_Task::onButtonClick() {
    // The choice is made from the state at the time of the click, not from the label, which may be
    // a frame old.
    if (!g_taskSta || (taskSta && taskSta->isGet())) return;
    if (!SSta().CanReward(Type{g_taskSta->type}, g_taskSta->index)) return OnButtonClick_Go();
    OnButtonClick_Get();
}

void UI_SevenDayActivities_ActivitiesPanel_Task::OnButtonClick_Get() {
    if (!taskSta) return;
    // The id is copied out so that the callback needs neither the cell nor its row: the answer may
    // come after the cell is gone.
    const uint32_t rewardId = g_taskSta->reward_id;
    taskSta->GetReward(
        whileWaiting(onSuccess([rewardId] { RwdUtil::LootRwds(RwdUtil::RwdId2CSRwds(rewardId), true, false); })));
}

void UI_SevenDayActivities_ActivitiesPanel_Task::OnButtonClick_Go() {
    // A login is done by coming on its day, and leads nowhere before: it says so.
    if (!sevenDayTaskLeads(g_taskSta->type)) return UIDlgMgr::showMessage("ui_sevenDayActivities_noget");
    // Reached only by tasks that lead somewhere. A function that is not open yet ends the trip
    // here.
    if (!SSta().CheckFunctionIsOpen(Type{g_taskSta->type}, true)) return;
    goToSevenDayTask(ps(), *g_taskSta);
}

LEGIONS_COMPONENT(UI_SevenDayActivities_ActivitiesPanel_Task);

}  // namespace legions
