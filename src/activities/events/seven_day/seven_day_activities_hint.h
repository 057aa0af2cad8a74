#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/events/event.h"
#include "tables/rows_fwd.h"
#include "ui/hints/hint_system.h"

namespace legions {

class SevenDayActivitiesState;

/// The dots of the seven days: of the top button, of each day's tab, of each label within a day, and of each day's
/// half-price offer. The node itself is never lit; its check keeps these dots, to which the windows listen.
class SevenDayActivitiesHint final : public HintSystem {
public:
    /// One dot: its state, told to the listeners whenever it changes.
    struct DelegateSta {
        bool showTips = false;
        Event<bool> delegate_showTips;

        void set(bool on);
    };

    SevenDayActivitiesHint();

    /// Null while no hint manager exists.
    static std::shared_ptr<SevenDayActivitiesHint> find();

    DelegateSta mainButton;
    /// By `combineIndex` of day and label.
    DelegateSta& taskArea(uint8_t day, uint8_t label);
    DelegateSta& dayTab(uint8_t day);
    DelegateSta& halfPrice(uint8_t day);

private:
    std::optional<bool> Check() override;
    bool CheckTasksUnderLabel(const SevenDayActivitiesState& state, uint8_t day, uint8_t label) const;
    bool CheckHalfPriceLabel(const SevenDayActivitiesState& state, uint8_t day);

    const std::vector<const g_sevenDay_activities*>& tasksOf(uint8_t day, uint8_t label) const;

    std::map<uint64_t, std::vector<const g_sevenDay_activities*>> dic_activities_;
    std::map<uint64_t, DelegateSta> dic_Labels_TaskArea_;
    std::map<uint8_t, DelegateSta> dic_Labels_Day_;
    std::map<uint8_t, DelegateSta> dic_halfPrice_;
};

}  // namespace legions
