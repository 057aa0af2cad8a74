/*
 * Runs the table checks one after the other and gathers what they find in one static list.
 * StartCheck empties the list, lets every check add to it, and only then reports, so one run shows
 * all the findings and not just the first.
 */
#include "tables/checks/data_table_checker.h"

#include "base/log.h"
#include "base/text/number_format.h"
#include "tables/rows/faction.h"
#include "tables/rows/global_var.h"
#include "tables/rules/function_unlock.h"

namespace legions {
namespace {

// Zero is bad and one is allowed: 0.5 and 1 pass, 0 and 1.2 do not.
bool isBadMultiple(float multiple) {
    return multiple > 1 || multiple <= 0;
}

}  // namespace

std::vector<DataTableChecker::ErrorMsg> DataTableChecker::errorMsgs_;

std::string DataTableChecker::ErrorMsg::ToString() const {
    return fmt::format("<color={0}>{1}</color>  {2}", "#ff0000", Title, Msg);
}

bool DataTableChecker::StartCheck(const Notifier& notify) {
    errorMsgs_.clear();
    Check_Function();
    Check_G_Find_Resource();
    Check_PassivelySkillStone();
    if (errorMsgs_.empty()) return true;

    // The message box gets a single summary; the details of each finding go to the log.
    if (notify) notify("数据异常，具体情况查看Log");
    for (const ErrorMsg& finding : errorMsgs_) logWarning("{}", finding.ToString());
    return false;
}

void DataTableChecker::AddErrorMsg(std::string title, std::string msg) {
    errorMsgs_.push_back({std::move(title), std::move(msg)});
}

/// A function that has to be unlocked needs a place for its button.
void DataTableChecker::Check_Function() {
    for (const g_function& function : g_function_k) {
        const g_function_unlock* unlock = g_function_unlock_k.find(function.id);
        // A function without an unlock row, or unlocked by default, needs no display row.
        if (unlock && !isDefaultUnlock(*unlock) && !g_function_display_k.contains(function.id)) {
            AddErrorMsg("function", fmt::format("解锁项{0}没有Display信息", function.id));
        }
    }
}

/// A missed reward is regained in part or whole, never more.
void DataTableChecker::Check_G_Find_Resource() {
    using enum E_g_find_resource;
    for (const g_find_resource& row : g_find_resource_k) {
        // The multiples of these three kinds are not checked.
        if (row.id == exp || row.id == money || row.id == hero) continue;
        const std::string title = fmt::format("g_find_Resource__ID:{0}", row.id);
        if (isBadMultiple(row.common_find_number)) AddErrorMsg(title, "普通找回的资源倍数要在0和1之间");
        if (isBadMultiple(row.perfect_find_number)) AddErrorMsg(title, "完美找回的资源倍数要在0和1之间");
    }
}

/// The chance has at most two decimals.
void DataTableChecker::Check_PassivelySkillStone() {
    constexpr auto id = E_g_global_var::skill_replace_stone_item_prob;
    const g_global_var* chance = g_global_var_k.find(id);
    if (!chance) return AddErrorMsg("g_global_var", fmt::format("{} has no row", enumName(id)));

    const std::string text = formatFloat(chance->val_float);
    // Counts the characters of the text, with the leading digit and the point: "0.25" has four and
    // passes, "0.125" has five and is reported.
    if (text.size() >= 5) AddErrorMsg(fmt::format("特技传授石头的概率 : {0}", text), "概率只能有两位以下的小数点");
}

}  // namespace legions
