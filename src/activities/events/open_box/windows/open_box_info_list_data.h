#pragma once

#include <cstdint>
#include <vector>

#include "protocol/messages/activity_draw.h"
#include "ui/windows/open_data.h"

namespace legions {

struct ActivityWishingTreeRecord;

/// Opens "UI_OpenBoxInfoList": one's own openings of the pay box, or of another lottery that lists its wins alike.
/// Each row is a moment and what it won; a row without a prize shows only its moment.
struct UI_OpenBoxInfoListOpenData : OpenData {
    struct Row {
        uint32_t ts = 0;
        uint8_t rewardType = 0;
        uint32_t rewardId = 0;
        uint32_t count = 0;
    };

    UI_OpenBoxInfoListOpenData() = default;
    explicit UI_OpenBoxInfoListOpenData(const cs_open_pay_box_msg_list& PayBoxMsg);
    /// The wishing tree's wishes of one's own.
    explicit UI_OpenBoxInfoListOpenData(const std::vector<ActivityWishingTreeRecord>& wishes);

    std::vector<Row> rows;
};

}  // namespace legions
