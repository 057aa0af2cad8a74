/*
 * Turns keys, numbers and durations into text for the player. Most of it rests on ToLocal, which
 * finds a key's text and fills in arguments; the number and time functions choose a unit and
 * append its localised word. Durations are given in seconds and split once by a small helper,
 * which the formats then read.
 */
#include "core/text/string_util.h"

#include <fmt/format.h>

#include <utility>

#include "base/text/number_format.h"
#include "base/text/strings.h"
#include "base/text/unicode.h"
#include "core/util/digests.h"
#include "tables/texts/localization.h"
#include "tables/texts/text_markers.h"

namespace legions::StringUtil {
namespace {

struct Duration {
    // Days are not capped, while the other parts wrap: 90061 seconds are 1 day, 1 hour, 1 minute
    // and 1 second.
    explicit Duration(uint32_t total)
        : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

    std::string minutesAndSeconds() const { return fmt::format("{:02}:{:02}", minutes, seconds); }

    uint32_t days;
    uint32_t hours;
    uint32_t minutes;
    uint32_t seconds;
};

std::string withUnit(uint32_t count, const char* unitKey) {
    return std::to_string(count) + ToLocal(unitKey);
}

/// A unit's word ends in the space that parts it from what follows; a text that ends in one drops that space, so
/// that the sentence around it reads "in 23h 59m." and not "in 23h 59m .".
std::string lastOf(std::string units) {
    while (!units.empty() && units.back() == ' ') units.pop_back();
    return units;
}

template <class Integer>
std::optional<Integer> parseAs(std::string_view text) {
    // Parses in 64 bits and then checks the range, so "-1" or "4294967296" read as uint32_t gives
    // nothing and does not wrap around.
    const std::optional<int64_t> value = parseInteger(text);
    if (!value || !std::in_range<Integer>(*value)) return std::nullopt;
    return static_cast<Integer>(*value);
}

}  // namespace

std::string Slash() {
    return "/";
}

std::string Slash(int size) {
    return ToSize(Slash(), size);
}

std::string ToLocalWith(std::string_view key, std::span<const FormatArg> formatParams, bool wildcard) {
    const std::string text = Localization::findLocText(key, wildcard);
    return formatParams.empty() ? text : formatTextWith(text, formatParams);
}

std::string ParseSplitLocText(std::string_view key) {
    std::string joined;
    for (int number = 1;; ++number) {
        const std::string pieceKey = fmt::format("{}{}", key, number);
        // The first gap ends the text: with pieces 1, 2 and 4, piece 4 is not reached.
        if (!Localization::containsKey(pieceKey)) return joined;
        joined += ToLocal(pieceKey);
    }
}

std::string Wildcard(std::string_view text) {
    return expandTextMarkers(text);
}

std::string ToSize(std::string_view text, int size) {
    return fmt::format("<size={0}>{1}</size>", size, text);
}

std::string ParseImgTag(std::string_view input, std::string_view atlasName) {
    constexpr std::string_view opening = "[img=";
    std::string output;
    for (size_t start = 0; (start = input.find(opening)) != std::string_view::npos;) {
        const size_t name = start + opening.size();
        // Stops at the first "[", "^" or "]"; only a "]" after a name that is not empty completes
        // a marker. Otherwise just the opening is copied as plain text and the search goes on
        // behind it, so "[img=a[img=b]" keeps "[img=a" and turns the rest into sprite b. Either
        // way the input gets shorter, which ends the loop.
        const size_t end = input.find_first_of("[^]", name);
        const bool isMarker = end != std::string_view::npos && end > name && input[end] == ']';
        output += input.substr(0, isMarker ? start : name);
        if (isMarker) output += fmt::format(R"(<sprite="{}" name="{}">)", atlasName, input.substr(name, end - name));
        input.remove_prefix(isMarker ? end + 1 : name);
    }
    return output += input;
}

std::string ParseSkillBuff(std::string_view input) {
    return ParseImgTag(input, "SkillBuff");
}

// The division cuts and does not round: 129,999 gives 12, and 99,999 is still shown in full. At
// 100,000,000 the number drops from four digits to two, from 9999 of the smaller unit to 10 of the
// larger.
Abbreviated abbreviate(uint32_t count) {
    if (count >= 100'000'000) return {count / 10'000'000, ToLocal("UI_ResourceRetract_KW")};
    if (count >= 100'000) return {count / 10'000, ToLocal("UI_ResourceRetract_W")};
    return {count, ""};
}

std::string ToUnit(uint32_t num, int numSize) {
    const Abbreviated shown = abbreviate(num);
    const std::string digits = std::to_string(shown.number);
    return (numSize == 0 ? digits : ToSize(digits, numSize)) + shown.unit;
}

std::string RetainDecimal(float value, int retainNum) {
    // Two decimals give the pattern "0.##", in which "#" leaves out a trailing zero; zero or fewer
    // decimals give "0".
    return formatFloat(value, retainNum > 0 ? "0." + std::string(retainNum, '#') : "0");
}

std::string ToPercent(float value, int retainCount) {
    return RetainDecimal(value * 100, retainCount) + Percent;
}

std::string ParseNumLocText(int num, bool weekend) {
    return ToLocal(num == 7 && weekend ? "cn_weekend" : "cn_num_" + std::to_string(num));
}

std::string ParseCN_Num(int num) {
    if (num <= 10) return ParseNumLocText(num);
    // From 11 to 19 the word for ten stands alone, without a "one" before it. 25 is joined from
    // the words for 2, 10 and 5, and 20 from those for 2 and 10.
    const std::string tens = (num > 19 ? ParseNumLocText(num / 10) : "") + ParseNumLocText(10);
    return num % 10 == 0 ? tens : tens + ParseNumLocText(num % 10);
}

std::string TimePassedStr(uint32_t passed) {
    const Duration time(passed);
    if (time.days > 0) return withUnit(time.days, "Time_day") + ToLocal("Time_before");
    if (time.hours > 0) return withUnit(time.hours, "Time_hour") + ToLocal("Time_before");
    if (time.minutes > 0) return withUnit(time.minutes, "Time_minute") + ToLocal("Time_before");
    return ToLocal("Time_just");
}

std::string TimeDurationStr(uint32_t dur) {
    const Duration time(dur);
    if (time.days == 0) return TimeDurHourStr(dur);
    const std::string days = withUnit(time.days, "Time_day");
    // Whole days drop the clock part, so 172800 shows just 2 days. The hours are not padded.
    return dur % 86400 == 0 ? days : fmt::format("{}{}:{}", days, time.hours, time.minutesAndSeconds());
}

std::string TimeDurHourStr(uint32_t dur) {
    // Counts the hours from the full duration, since those in Duration start again at 24.
    const uint32_t hours = dur / 3600;
    return (hours > 0 ? std::to_string(hours) + Colon : "") + Duration(dur).minutesAndSeconds();
}

std::string TimeDurDayStr(uint32_t dur) {
    const Duration time(dur);
    if (time.days > 0) return lastOf(withUnit(time.days, "Time_day") + withUnit(time.hours, "Time_hour"));
    if (time.hours > 0) return lastOf(withUnit(time.hours, "Time_hour") + withUnit(time.minutes, "Time_minute"));
    // Anything under a minute, zero included, shows as 1 minute.
    return lastOf(withUnit(std::max(time.minutes, 1U), "Time_minute"));
}

std::string Truncate(std::string_view text, int limitLen) {
    // The limit counts UTF-16 units and leaves out the ellipsis: "abcde" cut to 3 gives "abc…".
    if (text.empty() || utf16Length(text) <= limitLen) return std::string(text);
    return utf16Substring(text, 0, limitLen) + "…";
}

int GetCharLength(std::string_view text) {
    int width = 0;
    // A character outside the basic plane is two units and so counts 4.
    for (const char16_t unit : toUtf16(text)) width += unit <= u'~' ? 1 : 2;
    return width;
}

std::string ToMD5(std::string_view text) {
    Md5 digest;
    digest.add(text);
    return digest.finish();
}

uint32_t ToUint(std::string_view text) {
    // Failure and a real "0" look the same here; ParseInt tells them apart.
    return parseAs<uint32_t>(text).value_or(0);
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return parseAs<int32_t>(text);
}

}  // namespace legions::StringUtil
