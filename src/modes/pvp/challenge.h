#pragma once

#include <functional>
#include <optional>

#include "base/events/event.h"
#include "base/events/owner.h"
#include "core/time/server_timer.h"
#include "modes/pvp/pvp_state_new.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/login.h"
#include "protocol/messages/values.h"

namespace legions {

/// The town duel: one player challenges another, who is asked in town; once he accepts, both fight a battle from the
/// record the server sends, and each tells the server of its end.
class Challenge {
public:
    static constexpr StatePlace place = after<PVPStateNew>();

    Challenge(PlayerState& player, const cs_player_state& snapshot);
    static Challenge& current();

    void RequestChallenge(uint32_t playerId, Answer cb) const;
    /// On consent the answer's record is the battle's.
    void ResponseChallenge(uint32_t challengerId, bool accept, Answer cb) const;
    /// A challenge open to all: its id, and the timer of its end.
    void CreateChallenge(VerdictWith<cs_total_challenge_id> cb) const;
    void CancelTotalChallenge(Answer cb) const;
    void FindChallenge(uint32_t id, Answer cb) const;

    /// Fights the duel whose record came last, once: `resultCb` hears the battle's result after the server has been
    /// told of it. Without a record it says so and starts nothing.
    void Start(std::function<void()> entered, std::function<void(const cs_battle_result&)> resultCb);

    /// The battle record of the duel to come, until its battle starts; none before one is told or after.
    const std::optional<cs_battle_pvp_info>& bfInfo() const { return bfInfo_; }

    void Request(const cs_player_id& challenger);
    void Response(const cs_challenge_response& response);
    void battleStart(const cs_battle_pvp_info& record);

    Event<const cs_challenge_response&> ResponsnEvent;
    Event<const cs_player_id&> RequestEvent;

private:
    PlayerState& ps_;
    std::optional<cs_battle_pvp_info> bfInfo_;
    /// Listens for the server's word of who won the duel being fought.
    Owner resultHeard_;
};

}  // namespace legions
