#pragma once

#include "protocol/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_FirstPay": on the first payment's reward, or on the offer that follows it.
struct FirstPayData : OpenData {
    cs_pay_rwd_type type = cs_pay_rwd_type::first;

    static FirstPayData firstOpenData() { return {}; }
    static FirstPayData secondOpenData() {
        FirstPayData data;
        data.type = cs_pay_rwd_type::second;
        return data;
    }
};

}  // namespace legions
