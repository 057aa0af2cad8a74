#include "activities/events/seven_day/seven_day_activities_hint.h"

#include "activities/events/seven_day/seven_day_activities_state.h"
#include "tables/rows.h"
#include "town/main_screen/top_buttons.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

using State = SevenDayActivitiesState;

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder sevenDayPlace{150};
const TopLevelHint<SevenDayActivitiesHint> hint(sevenDayPlace);

State& state() {
    return PlayerState::current().feature<State>();
}

/// The labels of a day's tasks: the daily one and the day's own two. The half-price label has none.
std::vector<uint8_t> taskLabelsOf(const g_sevenDay& day) {
    return {idOf(E_g_sevenDay_activity_label::daily), day.label_1, day.label_2};
}

}  // namespace

void SevenDayActivitiesHint::DelegateSta::set(bool on) {
    if (on == showTips) return;
    showTips = on;
    delegate_showTips.raise(on);
}

// Once the days have ended there is nothing to point at, and the node claims no function.
SevenDayActivitiesHint::SevenDayActivitiesHint() {
    if (!state().IsEnd()) SetFunction(E_g_function::sevenDayActivities, true);
    // The top button's dot reads this one.
    mainButton.delegate_showTips.subscribe(this, [](bool) { refreshTopButtons(); });
    for (const g_sevenDay_activities& row : g_sevenDay_activities_k)
        dic_activities_[combineIndex(row.day, row.label)].push_back(&row);
}

std::shared_ptr<SevenDayActivitiesHint> SevenDayActivitiesHint::find() {
    const Ref<HintMgr> manager = HintMgr::Instance();
    return manager ? manager->GetHintSystem<SevenDayActivitiesHint>() : nullptr;
}

SevenDayActivitiesHint::DelegateSta& SevenDayActivitiesHint::taskArea(uint8_t day, uint8_t label) {
    return dic_Labels_TaskArea_[combineIndex(day, label)];
}

SevenDayActivitiesHint::DelegateSta& SevenDayActivitiesHint::dayTab(uint8_t day) {
    return dic_Labels_Day_[day];
}

SevenDayActivitiesHint::DelegateSta& SevenDayActivitiesHint::halfPrice(uint8_t day) {
    return dic_halfPrice_[day];
}

const std::vector<const g_sevenDay_activities*>& SevenDayActivitiesHint::tasksOf(uint8_t day, uint8_t label) const {
    static const std::vector<const g_sevenDay_activities*> none;
    const auto found = dic_activities_.find(combineIndex(day, label));
    return found == dic_activities_.end() ? none : found->second;
}

// Each dot is told only when it changes: a label's, then its day's, then the top button's.
std::optional<bool> SevenDayActivitiesHint::Check() {
    const State& days = state();
    if (days.IsEnd()) return false;
    bool any = false;
    for (const g_sevenDay& day : g_sevenDay_k) {
        const bool reached = day.day <= days.curDay();
        bool lit = CheckHalfPriceLabel(days, day.day);
        for (const uint8_t label : taskLabelsOf(day)) {
            const bool tasks = reached && CheckTasksUnderLabel(days, day.day, label);
            taskArea(day.day, label).set(tasks);
            lit = lit || tasks;
        }
        dayTab(day.day).set(lit);
        any = any || lit;
    }
    mainButton.set(any);
    return false;
}

bool SevenDayActivitiesHint::CheckTasksUnderLabel(const State& days, uint8_t day, uint8_t label) const {
    for (const g_sevenDay_activities* row : tasksOf(day, label)) {
        const auto task = days.findTask(E_g_sevenDay_activity_type{row->type}, row->index);
        if (task && !task->isGet() && days.CanReward(task->type(), task->index())) return true;
    }
    return false;
}

// The offer's dot is lit while it can be bought from its day on and has not been looked at.
bool SevenDayActivitiesHint::CheckHalfPriceLabel(const State& days, uint8_t day) {
    if (days.curDay() < day) {
        halfPrice(day).set(false);
        return false;
    }
    const auto record = days.findDay(day);
    const auto& looked = days.dic_halfPriceIsLook();
    const auto seen = looked.find(day);
    const bool lit = record && record->CanBuyDiscount() && seen != looked.end() && !seen->second;
    halfPrice(day).set(lit);
    return lit;
}

}  // namespace legions
