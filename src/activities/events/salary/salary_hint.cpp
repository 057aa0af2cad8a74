// The salary's dot on the benefits' button and tab: nothing drawn yet today, or a box that today's draws have opened.
#include "activities/events/salary/salary.h"
#include "activities/hub/hub_hints.h"
#include "player/functions/function_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

class SalaryActivityHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        const PlayerState& player = PlayerState::current();
        if (!FuncIsOpen(player, E_g_function::salary)) return false;
        const Salary& salary = player.feature<Salary>();
        if (salary.salaryTimes() == 0) return true;
        for (const g_salary_box& row : g_salary_box_k)
            if (row.need_times <= salary.salaryTimes() && !salary.salaryBoxes().at(row.id)->isGet()) return true;
        return false;
    }
};

const BenefitHint::Child<SalaryActivityHint> hint(E_g_activity_type::salary);

}  // namespace
}  // namespace legions
