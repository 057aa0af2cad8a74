#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "base/text/date_time.h"
#include "base/text/enum_names.h"

namespace legions {

/// One value for a placeholder of a text: a number, text, truth value, date or named enumerator.
class FormatArg {
public:
    FormatArg(std::string text) : text_(std::move(text)) {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const char* text) : text_(text) {}
    FormatArg(float value) : kind_(Kind::Float), real_(value) {}
    FormatArg(double value) : kind_(Kind::Double), real_(value) {}
    FormatArg(const DateTime& date) : kind_(Kind::Date), whole_(date.toUnix()) {}
    template <std::integral Number>
    FormatArg(Number value)
        : kind_(std::is_same_v<Number, bool> ? Kind::Truth
                : std::is_signed_v<Number>   ? Kind::Signed
                                             : Kind::Unsigned),
          whole_(static_cast<int64_t>(value)) {}
    template <NamedEnum E>
    FormatArg(E value) : text_(enumName(value)) {}

    /// See number_format.h and DateTime::format for the patterns.
    std::string toString(std::string_view pattern = {}) const;

private:
    enum class Kind { Text, Truth, Signed, Unsigned, Float, Double, Date };

    Kind kind_ = Kind::Text;
    int64_t whole_ = 0;
    double real_ = 0;
    std::string text_;
};

/// Fills the placeholders of a translated text: {0}, {1:D2}, {0,5}; doubled braces stand for themselves.
/// Throws when one is malformed or has no argument.
std::string formatTextWith(std::string_view format, std::span<const FormatArg> arguments);

template <class... Args>
std::string formatText(std::string_view format, const Args&... arguments) {
    const std::initializer_list<FormatArg> list{FormatArg(arguments)...};
    return formatTextWith(format, {list.begin(), list.size()});
}

}  // namespace legions
