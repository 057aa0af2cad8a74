#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/alliance_maze.h"

namespace legions {

/// The player's own entries to the alliance's maze, from login to logout whether or not he is in an alliance: the
/// free entries of a day, those he has bought and used today, and the claim stamps of his maze rewards. Reached by
/// `player.feature<MazeEntries>()`.
class MazeEntries final : public std::enable_shared_from_this<MazeEntries> {
public:
    static constexpr StatePlace place = readsNoState;

    /// Whether the player may buy that many entries now. OK comes last.
    LEGIONS_MEMBER_ENUM(can_buy_times, int, no_money, no_times, too_more_buy_times, ok);

    MazeEntries(PlayerState& player, const cs_player_state& snapshot);

    /// Free entries a day.
    int32_t FreetTimes() const { return freetTimes_; }
    /// Entries left today: the free ones and those bought today, less those used today. Negative when more were
    /// used than the day allows, which counts as none left.
    int32_t CanTImes() const;

    /// In order: the price, the purchases the VIP level allows today, and that the purchase may not leave more
    /// entries than the free ones of a day.
    can_buy_times can_buy_times_(uint8_t count) const;
    /// The same in words.
    Verdict mayBuy(uint8_t count) const;
    /// Refused as `can_buy_times_` refuses, the price with the offer to pay otherwise; once done the entries' count
    /// has changed and `eventPlayerNumberUpdate` is raised first.
    void request_buy_time(uint8_t count, Answer answered);
    Event<> eventPlayerNumberUpdate;

    /// The push `maze_update_reward_state`: the record replaces that of its group.
    void update_maze_rewrad_state(const cs_alliance_maze_reward_state& record);
    /// The claim stamp of each group of maze rewards, by group.
    const std::map<uint8_t, cs_alliance_maze_reward_state>& alliancce_reward_state() const { return rewardState_; }
    /// When the player took each of his clear rewards, from login on, with or without a maze.
    const std::vector<uint32_t>& alliance_maze_tongguan_history() const { return tongguanHistory_; }
    /// The push `alliance_maze_tongguan_history_update`.
    void addTongguanClaim(uint32_t stamp) { tongguanHistory_.push_back(stamp); }

    /// The price of one entry.
    static E_g_res_type buyResType();
    static uint32_t buyResValue();

private:
    PlayerState& ps_;
    int32_t freetTimes_ = 0;
    std::map<uint8_t, cs_alliance_maze_reward_state> rewardState_;
    std::vector<uint32_t> tongguanHistory_;
};

}  // namespace legions
