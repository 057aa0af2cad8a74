#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"
#include "tables/rows_fwd.h"

namespace legions {

class NewLoginBonusState;

/// A day of the login bonus's calendar.
class NewloginBounsItem {
public:
    NewloginBounsItem(const NewLoginBonusState& state, const g_new_login_bonus& row) : State(state), bouns(row) {}

    const g_new_login_bonus& Bouns() const { return bouns; }
    /// The day that the next claim takes.
    bool IsNextBonus() const;

private:
    const NewLoginBonusState& State;
    const g_new_login_bonus& bouns;
};

/// The login bonus: a reward a day, walking through the days of a group and on to the next group. The server keeps the
/// last day claimed and a timer that runs out when the next claim opens.
class NewLoginBonusState : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    LEGIONS_MEMBER_ENUM(CanBonus, int32_t, no_data, already, ok);

    NewLoginBonusState(PlayerState& player, const cs_player_state& snapshot);

    uint8_t Group() const { return bonusData.group; }
    uint8_t Index() const { return bonusData.index; }
    const ServerTimer& RefreshTimer() const { return Timer; }

    /// The days of the calendar: the current group's, or the next group's once its first day can be claimed.
    const std::vector<std::shared_ptr<NewloginBounsItem>>& BonusItems();
    /// The current group has no day after the last claimed.
    bool nextIsNew() const;
    /// Null only where the table does not go on.
    const g_new_login_bonus* Toda_data() const;
    const g_new_login_bonus* Tomorrow_data() const;
    CanBonus canBonus() const;

    /// Sends whatever `canBonus` says; the page checks first.
    void GetReward(VerdictWith<cs_rewards> answered);
    void update(const cs_new_login_bonus& record);

    Event<> eventUpdate;

private:
    void refresh();

    PlayerState& ps_;
    cs_new_login_bonus bonusData;
    ServerTimer Timer;
    std::vector<std::shared_ptr<NewloginBounsItem>> bonusItems;
};

}  // namespace legions
