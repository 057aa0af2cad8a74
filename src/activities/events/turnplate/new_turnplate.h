#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/events/event.h"
#include "player/activities/activity_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_draw.h"
#include "protocol/messages/social.h"

namespace legions {

/// One of the player's own wins, as the page's list shows it: the reward's name key, not yet translated.
struct NewTurnplateRecord {
    std::string RewardName;
    uint32_t RewardNum = 0;
};

/// The turnplate: so many lotteries a day, the prize picked by the server from a fixed ring. The player's own wins
/// come with the login and grow with each win; the whole server's are asked for when shown.
class NewTurnplate {
public:
    static constexpr StatePlace place = after<Activities>();

    NewTurnplate(PlayerState& player, const cs_player_state& snapshot);

    const std::vector<cs_new_turnplate_self_record>& RecordDatas() const { return recordDatas_; }
    const std::vector<NewTurnplateRecord>& Records() const { return records_; }

    /// A day's lotteries, more under the super-GM privilege.
    uint8_t totalCount() const;
    /// Never below 0, though the day's lotteries may exceed the total once the privilege has ended.
    uint8_t RemainingCount() const;
    bool isLottery() const { return RemainingCount() != 0; }

    /// None left today is refused at once, and sends nothing.
    void Lottery(VerdictWith<cs_new_turnplate_response> answered);
    void Record(VerdictWith<std::vector<cs_new_turnplate_record>> answered) const;

    /// Rewrites a win's announcement without its count, with the reward's name to translate, and puts it on the
    /// marquee.
    static void WorldMsg(cs_world_msg& message);

    /// A win was recorded: the dot and the page's own list follow.
    Event<> EventUpdate;

private:
    void recordWin(const cs_new_turnplate_response& response);

    PlayerState& player_;
    std::vector<cs_new_turnplate_self_record> recordDatas_;
    std::vector<NewTurnplateRecord> records_;
};

}  // namespace legions
