/*
 * Shows a remaining time in seconds as days, hours, minutes and seconds, each with an optional
 * unit. While counting, lateUpdate gathers real time and redraws once the gap has passed. refresh
 * splits the total, and show fills in one part.
 */
#include "ui/effects/ui_count_down.h"

#include <map>

#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "engine/runtime/time.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UICountDown);

const std::string& UICountDown::NumStrCacher::Get(int source, bool fill) {
    static std::map<std::pair<int, bool>, std::string> made;
    std::string& text = made[{source, fill}];
    // Empty text marks a pair that is new to the cache. Entries are never removed, so the returned
    // reference stays valid.
    if (text.empty()) text = formatInteger(source, fill ? "D2" : "");
    return text;
}

void UICountDown::describe(Fields& f) {
    f.field("DayNum", day_.number);
    f.optional("DayUnit", day_.unit);
    f.field("HourNum", hour_.number);
    f.optional("HourUnit", hour_.unit);
    f.field("MinuteNum", minute_.number);
    f.optional("MinuteUnit", minute_.unit);
    f.field("SecondNum", second_.number);
    f.optional("SecondUnit", second_.unit);
    f.field("refreshGap", gap_);
}

void UICountDown::lateUpdate() {
    if (!counting_ || (time_ += Time::realDelta()) < gap_) return;
    time_ = 0;
    refresh();
}

void UICountDown::refresh() {
    const uint32_t days = remainTs_ / 86400;
    const bool withSeconds = mode_ == TimeMode::Full || days == 0;
    // 93784 s gives 1 day, 2 hours, 3 minutes and 4 seconds. Hours go by the total, so at exactly
    // one day they show zero instead of vanishing.
    show(day_, days, days > 0, "ui_com_time_day", nullptr);
    show(hour_, remainTs_ / 3600 % 24, remainTs_ >= 3600, "ui_com_time_hour", ":");
    show(minute_, remainTs_ / 60 % 60, true, "ui_com_time_minute", ":");
    show(second_, remainTs_ % 60, withSeconds, "ui_com_time_second", "");
    // Has to follow the calls of show, which set the same units active by their number's
    // visibility.
    if (minute_.unit) minute_.unit->setActive(withSeconds);
    if (second_.unit) second_.unit->setActive(mode_ == TimeMode::Full);
}

void UICountDown::show(const Part& part, uint32_t value, bool shown, const char* unitKey, const char* shortUnit) const {
    part.number->setActive(shown);
    // The day is recognised by its address and goes unfilled, so pass the member itself, never a
    // copy.
    if (shown) part.number->setText(NumStrCacher::Get(static_cast<int>(value), &part != &day_));
    if (!part.unit) return;
    part.unit->setActive(shown);
    // A null short unit falls back to the translated one, as for days; an empty one counts, so
    // simplified seconds get a blank unit.
    part.unit->setText(unitMode_ == UnitMode::Simplify && shortUnit ? shortUnit : StringUtil::ToLocal(unitKey));
}

}  // namespace legions
