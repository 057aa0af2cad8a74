#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/alliance_cross_server.h"
#include "protocol/messages/arena.h"
#include "tables/rows_fwd.h"
#include "wars/cross_server/global_alliance_battle_field.h"

namespace legions {

/// The player's copy of the cross-server alliance battle, from login to logout: the season and its status, and the
/// field his alliance fights on. Only the server's pushes change it; its requests check, ask and answer once.
/// Reached by `player.feature<GlobalAllianceBattle>()`.
class GlobalAllianceBattle final {
public:
    static constexpr StatePlace place = readsNoState;
    LEGIONS_MEMBER_ENUM(ECanRegister, int, Ok, NotEligible, StatusError, NoAlliance, AllianceRankTooLow,
                        AlreadyRegister);
    LEGIONS_MEMBER_ENUM(ECanEnterBattleField, int, Ok, BattleNotStart, AllianceNotRegistered);
    LEGIONS_MEMBER_ENUM(ECanInspirePlayer, int, Ok, ResourceNotEnough, TimesNotEnough, StatusError);
    using Ranks = std::vector<GlobalAllianceBattleRank>;

    GlobalAllianceBattle(PlayerState& player, const cs_player_state& snapshot);

    /// Null before the server has told of one.
    GlobalAllianceBattleField* BattleField() const { return field_.get(); }
    const std::shared_ptr<GlobalAllianceBattleField>& sharedField() const { return field_; }
    /// Absent before the season's first record.
    const std::optional<ServerTimer>& Timer() const { return timer_; }
    uint32_t SeasonId() const { return state_ ? state_->season_id : 0; }
    bool NoSeason() const { return SeasonId() == 0; }
    /// Null, logged, when the design data has no such season.
    const g_global_alliance_battle_season* SeasonInfo() const;
    cs_gab_status Status() const { return state_ ? state_->status : cs_gab_status::not_start; }
    bool IsRegistered() const;
    static uint32_t InspireConsume();
    static uint8_t InspireLimit();

    ECanRegister CanRegister() const;
    ECanEnterBattleField CanEnterBattleField() const;
    ECanInspirePlayer CanInspirePlayer() const;

    /// The season's ranks, and the guid of the player's own alliance among them.
    struct RankList {
        uint64_t self = 0;
        Ranks ranks;
    };

    /// The player's leave to register his alliance: a plain member has none, nor one whose alliance is registered.
    Verdict mayRegister() const;
    /// The player's leave to enter the field: in its phases, for a registered alliance.
    Verdict mayEnterBattleField() const;

    void RequestEnter(Answer answered) const;
    void RequestQuit(Answer answered) const;
    void RequestRanks(VerdictWith<RankList> answered) const;
    void RequestMatchTable(VerdictWith<cs_match_info> answered) const;
    void RequestRegister(Answer answered) const;
    void RequestEnterBattleField(Answer answered) const;
    void RequestQuitBattleField(Answer answered) const;
    void RequestInspire(uint32_t target, Answer answered) const;
    void RequestAllianceRank(VerdictWith<cs_uint8> answered) const;

    void Init(const cs_gab& record);
    /// Passed over, logged, before the season's first record.
    void StatusUpdate(const cs_gab& record);
    void SeasonEnd();
    void BattleFieldInit(const cs_gab_field& record);

    Event<> StatusChangeEvent;
    Event<> SeasonEndEvent;

private:
    PlayerState& ps_;
    std::optional<cs_gab> state_;
    std::shared_ptr<GlobalAllianceBattleField> field_;
    std::optional<ServerTimer> timer_;
};

}  // namespace legions
