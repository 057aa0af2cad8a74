#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/competition.h"
#include "tables/rows.h"

namespace legions {

class RichManPKState;

/// One contender of one match of the bracket, with the bets placed on it in that match.
class RichManPKPlayer {
public:
    LEGIONS_MEMBER_ENUM(E_CanBet, int32_t, OK, AlreadyBet, FunctionIsNotOpen, CanNotBet, NotEnoughItem);

    RichManPKPlayer(PlayerState& ps, const cs_rich_man_pk_player& record, uint8_t circle);

    const cs_player_id& playerInfo() const { return playerInfo_; }
    uint32_t playerId() const { return playerInfo_.id; }
    uint32_t power() const { return playerInfo_.power; }
    uint32_t betCnt() const { return betCnt_; }
    uint8_t circle() const { return circle_; }
    /// The contender as the bracket's records name it, with its present bet count.
    cs_rich_man_pk_player record() const { return {.player_id = playerInfo_, .bet_cnt = betCnt_}; }
    /// The line-up, once fetched.
    const std::optional<cs_rich_man_pk_ba>& ba() const { return ba_; }
    bool canGetBA() const { return ba_.has_value(); }

    /// The item, and how many of it, that a bet in this round costs.
    uint16_t betNeedItemId() const;
    uint32_t betNeedItemCnt() const;

    /// Whether a bet on this contender may be placed at all, regardless of the hour and the items.
    E_CanBet BetStatus() const;
    /// Whether a bet may be placed now.
    E_CanBet canBet() const;
    /// The same as the verdict that tells it, with the item that is lacking.
    Verdict betVerdict() const;

    /// Checks, then bets. The bet itself comes by its push.
    void bet(Answer cb);
    /// Fetches the line-up; one here already answers at once.
    void getBA(Answer cb);
    void updateBetCount(uint32_t count) { betCnt_ = count; }

private:
    const g_rich_man_pk_circle* row() const;

    PlayerState& ps_;
    cs_player_id playerInfo_;
    uint32_t betCnt_ = 0;
    uint8_t circle_ = 0;
    std::optional<cs_rich_man_pk_ba> ba_;
};

using RichManPKPlayerPtr = std::shared_ptr<RichManPKPlayer>;

/// One match of a round: its two contenders, and once fought its winner and replay.
class RichManPKPlayerClash {
public:
    RichManPKPlayerClash(PlayerState& ps, const cs_rich_man_pk_clash& record);

    const RichManPKPlayerPtr& richPlayer1() const { return richPlayer1_; }
    const RichManPKPlayerPtr& richPlayer2() const { return richPlayer2_; }
    uint8_t circle() const { return circle_; }
    /// The winner's player id; 0 until the match is fought.
    uint32_t winPlayerId() const { return win_; }
    uint64_t replayId() const { return replayId_; }
    /// The left contender for side 1, the right one for side 0.
    const RichManPKPlayerPtr& ofSide(int side) const { return side == 1 ? richPlayer1_ : richPlayer2_; }
    /// The winner once fought: the left contender when its id won, else the right one.
    const RichManPKPlayerPtr& winner() const { return win_ == richPlayer1_->playerId() ? richPlayer1_ : richPlayer2_; }

private:
    RichManPKPlayerPtr richPlayer1_, richPlayer2_;
    uint8_t circle_ = 0;
    uint32_t win_ = 0;
    uint64_t replayId_ = 0;
};

using RichManPKPlayerClashPtr = std::shared_ptr<RichManPKPlayerClash>;

/// One round of the week: its table row, its matches in their order, and its hours.
class RichManPKCircle {
public:
    RichManPKCircle(PlayerState& ps, const g_rich_man_pk_circle& row, const std::vector<cs_rich_man_pk_clash>& all);

    const g_rich_man_pk_circle& stat() const { return *stat_; }
    uint8_t circleId() const { return stat_->id; }
    const std::vector<RichManPKPlayerClashPtr>& richPlayerClashL() const { return richPlayerClashL_; }
    /// Today's start and close hours: those of the first day when today is that day, else those of the second.
    uint8_t startTime() const;
    uint8_t closeTime() const;
    bool isStart() const;
    bool isClose() const;

private:
    /// On the day that the bracket's day of today names, from that hour on, or on any later week day.
    bool reached(uint8_t firstDayHour, uint8_t secondDayHour) const;

    PlayerState& ps_;
    const g_rich_man_pk_circle* stat_;
    std::vector<RichManPKPlayerClashPtr> richPlayerClashL_;
};

/// The weekly betting bracket: its rounds, fetched on demand, and the player's bets.
class RichManPKState {
public:
    LEGIONS_MEMBER_ENUM(RichOpen, int32_t, First, Second);

    static constexpr StatePlace place = after<MineInfo>();
    RichManPKState(PlayerState& player, const cs_player_state& snapshot);

    static RichManPKState& current() { return PlayerState::current().feature<RichManPKState>(); }

    const std::map<uint8_t, RichManPKCircle>& richManPKCircleDict() const { return richManPKCircleDict_; }
    /// The round of that id, or null before the rounds are fetched.
    const RichManPKCircle* circle(uint8_t id) const;
    const std::vector<cs_rich_man_pk_bet_info>& richManPKBetInfoL() const { return richManPKBetInfoL_; }
    const ServerTimer& richManPKBetTimer() const { return richManPKBetTimer_; }
    /// The shared handle of a contender of the present rounds; null for one of rounds fetched before.
    RichManPKPlayerPtr holder(const RichManPKPlayer& contender) const;

    /// Which of a round's two days today is.
    RichOpen richOpen() const;
    /// The round held today; 1 when only the preliminaries or nothing is.
    uint8_t richcurcircle() const;
    /// Whether a round that takes stakes is held today: the preliminaries take none.
    bool takesStakesToday() const;
    /// Whether a bet of the player is for today's round.
    bool richisexistandcurcircle() const;
    /// Whether today's round takes bets at this hour.
    bool richiscanbetontime() const;
    /// The bets still running.
    uint8_t betTimeCurrentDaily() const;
    bool isEnoughBetTimes() const { return betTimeCurrentDaily() == 0; }
    static bool isBetTimeout(const cs_rich_man_pk_bet_info& bet);
    bool isBet(uint8_t circle, uint32_t playerId) const;

    /// Fetches the matches and rebuilds every round from them; `cb` hears whether that happened.
    void RichGetClash(Answer cb);

    void updateBet(const cs_rich_man_pk_bet_info& bet);
    void updateRichBetTimer(const cs_timer& timer);

    Event<> eventBetUpdate;

private:
    PlayerState& ps_;
    std::map<uint8_t, RichManPKCircle> richManPKCircleDict_;
    std::vector<cs_rich_man_pk_bet_info> richManPKBetInfoL_;
    ServerTimer richManPKBetTimer_;
};

}  // namespace legions
