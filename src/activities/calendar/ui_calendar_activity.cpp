// The activity calendar: a weekly timetable of the functions that hold events, a page of the resident activities.
#include <array>

#include "core/text/display_names.h"
#include "engine/math/color.h"
#include "engine/ui/canvas/image.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/rules/calendar_rules.h"
#include "tables/table_util.h"
#include "tasks/resident/resident_page.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

/// The calendar can be switched off.
const ResidentPage page(E_g_activity_type::calendar_activity, "UI_Calendar_Activity",
                        [] { return TableUtil::GetGlobalVarInt(E_g_global_var::calendar_activity) != 0; });

constexpr int kDays = kCalendarDays;
/// Every other row is tinted, so that a slot reads across the week.
const Color kOddRowTint = Color::fromBytes(178, 177, 173, 90);

/// The two functions of one day's slot: none, one, or both on two lines.
std::string cellText(uint8_t first, uint8_t second) {
    if (first == 0 && second == 0) return {};
    if (first == 0 || second == 0) return StringUtil::ToLocal(StringUtil::FuncName(first == 0 ? second : first));
    return fmt::format("{0}\n{1}", StringUtil::ToLocal(StringUtil::FuncName(first)),
                       StringUtil::ToLocal(StringUtil::FuncName(second)));
}

/// One time slot across the week.
class UI_Calendar_Activity_Itemcell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("bgimage", bgimage_);
        f.field("timetext", timetext_);
        static constexpr const char* names[kDays] = {"week_num_1Text", "week_num_2Text", "week_num_3Text",
                                                     "week_num_4Text", "week_num_5Text", "week_num_6Text",
                                                     "week_num_7Text"};
        for (int day = 0; day < kDays; ++day) f.field(names[day], days_[day]);
    }

    void Init(const g_calendar_activity& row, bool odd) {
        node().setName("slot_" + std::to_string(row.id));
        bgimage_->setActive(odd);
        if (odd) bgimage_->setColor(kOddRowTint);
        timetext_->setTranslate(false);
        timetext_->setText(row.times);
        const CalendarDays days = calendarDays(row);
        for (int day = 0; day < kDays; ++day) {
            days_[day]->setTranslate(false);
            days_[day]->setText(cellText(days[day].first, days[day].second));
        }
    }

private:
    Ref<Image> bgimage_;
    Ref<UIText> timetext_;
    std::array<Ref<UIText>, kDays> days_;
};
LEGIONS_COMPONENT(UI_Calendar_Activity_Itemcell);

/// The timetable, with today's column marked.
class UI_Calendar_Activity final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_itemcell", m_itemcell_);
        f.field("m_itemParent", m_itemParent_);
        f.field("currentselect", currentselect_);
        f.field("header", header_);
    }

private:
    void onStart() override {
        std::vector<const g_calendar_activity*> rows;
        for (const g_calendar_activity& row : g_calendar_activity_k) rows.push_back(&row);
        int n = 0;
        fillCells(*m_itemParent_, *m_itemcell_, rows,
                  [&n](UI_Calendar_Activity_Itemcell& cell, const auto* row) { cell.Init(*row, ++n % 2 == 1); });
        markToday();
    }

    /// Monday is the first column and Sunday the seventh, in the server's zone.
    void markToday() {
        const int weekday = ps().curDateTime().dayOfWeek();
        const int column = weekday == 0 ? kDays : weekday;
        currentselect_->setParent(&header_->child("day_" + std::to_string(column)));
        currentselect_->setActive(true);
    }

    Ref<UI_Calendar_Activity_Itemcell> m_itemcell_;
    Ref<Node> m_itemParent_, currentselect_, header_;
};
LEGIONS_COMPONENT(UI_Calendar_Activity);

}  // namespace
}  // namespace legions
