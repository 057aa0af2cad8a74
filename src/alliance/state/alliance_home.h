#pragma once

#include <functional>
#include <memory>
#include <string>

#include "alliance/state/alliance_state.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"

namespace legions {

/// The player's side of the alliances, from login to logout: his alliance while he has one, the wait before he may
/// join again, and the operations of a player looking for an alliance. Reached by `player.feature<AllianceHome>()`.
class AllianceHome final : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    LEGIONS_MEMBER_ENUM(CanCreateAlliance, int, alreadyJoinAlliance, allianceNotUnlock, notEnoughResource, none,
                        nameConntEmpty, nameError, serverOK, serverError);

    AllianceHome(PlayerState& player, const cs_player_state& snapshot);

    /// Null while the player is in no alliance.
    const std::shared_ptr<AllianceState>& allianceState() const { return allianceState_; }

    /// The push `alliance_init`: replaces any earlier state, whose listeners are not carried over.
    void allianceInit(const cs_alliance& record);
    /// The push `alliance_destroy`, whatever ended the membership.
    void allianceDestroy();
    Event<std::shared_ptr<AllianceState>> eventAllianceInit;
    /// Just before the alliance is dropped: for a part that has left something outside it, such as the task's person
    /// in the town.
    Event<std::shared_ptr<AllianceState>> eventAllianceEnding;
    Event<> eventAllianceDestroy;

    /// Whether the player left of his own will, so that the end of the alliance reads as leaving, not as expulsion.
    /// Set by the members window before it asks to leave; cleared when that fails and at each new alliance.
    bool isHisLeave = false;

    const ServerTimer& allianceRejoinTimer() const { return allianceRejoinTimer_; }
    void AllianceRejoinTimerUpdate(const cs_timer& timer);
    bool CanRejoinAlliance() const { return allianceRejoinTimer_.isTimeout(); }

    bool can_join_alliance() const;
    CanCreateAlliance can_create_alliance() const;
    /// The founding price: its resource type and amount.
    static E_g_res_type createResType();
    static uint32_t createResValue();
    static int createNameLimit();

    /// Whether the player may found an alliance of that name, in the words of the creation window.
    Verdict mayCreate(const std::string& name) const;
    /// A refused check answers at once and sends nothing; `alliance_init` comes before an answer that is done.
    void createAlliance(const std::string& name, const std::string& declaration, Answer answered);
    /// Whether the player may ask to join now: refused while in an alliance, before he may join again (with the wait),
    /// and without a name of his own.
    Verdict mayJoin() const;
    void joinAlliance(uint32_t allianceId, Answer answered);
    /// Asks every alliance that may take him; `alliance_join_waiting_req` tells that the requests wait for answers.
    void joinAllianceAll(Answer answered);

    /// A page of the list in the filter's order, counted from 1; `alliance_list_not_find` and
    /// `alliance_list_not_enough` tell an empty page.
    void queryAllianceList(const cs_alliance_list_fliter& filter, VerdictWith<cs_alliance_list_req> answered);
    /// As the list, of the alliances whose names hold `content`; an empty one is refused with `alliance_name_null`.
    void searchAllianceByName(const cs_alliance_list_fliter& filter, VerdictWith<cs_alliance_list_req> answered);

private:
    PlayerState& ps_;
    std::shared_ptr<AllianceState> allianceState_;
    ServerTimer allianceRejoinTimer_;
};

/// The player's alliance, or null.
std::shared_ptr<AllianceState> allianceOf(const PlayerState& player);

}  // namespace legions
