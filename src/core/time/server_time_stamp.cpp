/*
 * Measures the distance between a fixed stamp and the server clock copied at construction, in
 * either direction, with the wrong direction giving 0.
 */
#include "core/time/server_time_stamp.h"

#include <algorithm>

#include "core/text/string_util.h"

namespace legions {

uint32_t ServerTimeStamp::passed() const {
    return bounded(clock_.curServerTS() - ts_);
}

uint32_t ServerTimeStamp::RemainTime() const {
    return bounded(ts_ - clock_.curServerTS());
}

std::string ServerTimeStamp::passedStr() const {
    return StringUtil::TimePassedStr(passed());
}

std::string ServerTimeStamp::RemainTimeText() const {
    return StringUtil::TimeDurationStr(RemainTime());
}

uint32_t ServerTimeStamp::bounded(uint32_t difference) const {
    // Read as signed, a wrapped difference shows as negative and becomes 0: 100 - 130 wraps to
    // 4294967266, which is -30.
    return std::min<uint32_t>(std::max(static_cast<int32_t>(difference), 0), ts_);
}

}  // namespace legions
