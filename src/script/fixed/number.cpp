#include "script/fixed/number.h"

#include <stdexcept>

#include "base/log.h"
#include "base/math/rounding.h"
#include "base/text/number_format.h"
#include "base/text/strings.h"

namespace legions::FP {

Number Number::fromFloat(float value) {
    return Number(toInteger<std::int64_t>(roundHalfEven(value * FRACTION)));
}

Number Number::fromStr(std::string_view text) {
    const auto value = parseFloat(text);
    if (!value) throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    return fromFloat(*value);
}

std::string Number::ToString() const {
    return formatFloat(toFloat());
}

void Number::reportBigProduct(Number one, Number other) {
    logError("FPNumber data is too big!!! one.value_ is {0}, other.value_ is {1}", one.value_, other.value_);
}

}  // namespace legions::FP
