#pragma once

// Texts for the player. Names built from table rows are in display_names.h, colour tags in color_util.h.

#include <optional>
#include <string>
#include <string_view>

#include "base/text/format_text.h"

namespace legions::StringUtil {

inline constexpr const char* Colon = ":";
/// A no-break space.
inline constexpr const char* Space = "\u00A0";
inline constexpr const char* Plus = "+";
inline constexpr const char* Reduce = "-";
inline constexpr const char* Percent = "%";
std::string Slash();
std::string Slash(int size);

/// The text of a key with its markers expanded; it is formatted only when there are arguments.
std::string ToLocalWith(std::string_view key, std::span<const FormatArg> formatParams, bool wildcard = true);

template <class... Args>
std::string ToLocal(std::string_view key, const Args&... formatParams) {
    const std::initializer_list<FormatArg> list{FormatArg(formatParams)...};
    return ToLocalWith(key, {list.begin(), list.size()});
}

template <class... Args>
std::string Fmt(std::string_view format, const Args&... formatParams) {
    return formatText(format, formatParams...);
}

template <class... Args>
std::string Append(std::string text, const Args&... more) {
    return (text += ... += FormatArg(more).toString());
}

/// The texts of `key`1, `key`2 and so on, up to the first that is missing.
std::string ParseSplitLocText(std::string_view key);
/// Expands [N], [BS], [NBS], [T], [C] and [QM].
std::string Wildcard(std::string_view text);

std::string ToSize(std::string_view text, int size);
/// Turns each [img=name] into a sprite tag of the atlas.
std::string ParseImgTag(std::string_view input, std::string_view atlasName);
std::string ParseSkillBuff(std::string_view input);

struct Abbreviated {
    uint32_t number;
    std::string unit;
};
/// From 100,000 up in tens of thousands, from 100,000,000 in tens of millions.
Abbreviated abbreviate(uint32_t count);
/// The same as one text; `numSize` sizes the digits alone.
std::string ToUnit(uint32_t num, int numSize = 0);
/// At most `retainNum` decimals, without trailing zeros.
std::string RetainDecimal(float value, int retainNum);
std::string ToPercent(float value, int retainCount);
std::string ParseNumLocText(int num, bool weekend = false);
/// A number below 100 in words.
std::string ParseCN_Num(int num);

/// The largest unit alone: "3 hours ago".
std::string TimePassedStr(uint32_t passed);
/// 00:59, 1:00:00, or the days and then 1:01:01.
std::string TimeDurationStr(uint32_t dur);
/// 25:01:01.
std::string TimeDurHourStr(uint32_t dur);
/// Days and hours, hours and minutes, or at least one minute.
std::string TimeDurDayStr(uint32_t dur);

/// Cuts to `limitLen` characters and an ellipsis.
std::string Truncate(std::string_view text, int limitLen);
/// Display width: ASCII counts 1, any other 16-bit unit 2.
int GetCharLength(std::string_view text);
std::string ToMD5(std::string_view text);

inline bool IsNOE(std::string_view text) {
    return text.empty();
}
inline bool IsNNOE(std::string_view text) {
    return !text.empty();
}

/// 0 for a text that is no such number.
uint32_t ToUint(std::string_view text);
std::optional<int32_t> ParseInt(std::string_view text);

}  // namespace legions::StringUtil
