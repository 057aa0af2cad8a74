#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "alliance/state/client_error.h"
#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance.h"
#include "protocol/messages/alliance_boss.h"
#include "tables/rows.h"

namespace legions {

class AllianceLog;
class AllianceMember;
class AllianceRequest;
class PlayerState;

/// The client's copy of the player's own alliance: its record, members, join requests and log. It exists only while
/// the player is a member (`AllianceHome::allianceState`), is built by the push `alliance_init`, and changes only by
/// the server's pushes, each applied by one method here that then raises its event. Elements are shared and updated in
/// place, so a window may keep the member it shows and listen to it.
///
/// The alliance's other collections (buildings, wishes, red packets, tasks, ...) are parts: a class built from the same
/// snapshot, registered in its own file and reached by type:
///
///     const AlliancePart<AllianceBuildings> buildings;   // AllianceBuildings(AllianceState&, const cs_alliance&)
///     alliance.part<AllianceBuildings>().buildingUpdate(record);
class AllianceState final : public Owner, public std::enable_shared_from_this<AllianceState> {
public:
    using Member = std::shared_ptr<AllianceMember>;
    using Request = std::shared_ptr<AllianceRequest>;
    using Log = std::shared_ptr<AllianceLog>;

    /// Call `init` next: the elements keep a reference to the state.
    AllianceState(PlayerState& player, const cs_alliance& snapshot);
    ~AllianceState() override;
    AllianceState(const AllianceState&) = delete;

    /// Makes the state with its members, requests, log and parts.
    static std::shared_ptr<AllianceState> make(PlayerState& player, const cs_alliance& snapshot);

    PlayerState& player() const { return ps_; }
    const cs_alliance_info& info() const { return info_; }

    uint32_t guid() const { return info_.guid; }
    const std::string& name() const { return info_.name; }
    /// Raises nothing.
    void setName(std::string name) { info_.name = std::move(name); }
    const cs_alliance_flag& flag() const { return info_.flag; }
    uint8_t curLevel() const { return info_.level; }
    int32_t funds() const { return info_.funds; }
    /// In debt: most of what costs the alliance is refused then.
    bool notEnoughFunds() const { return info_.funds < 0; }
    const std::string& noticeContent() const { return info_.announcement; }
    uint32_t noticeTS() const { return info_.desc_ts; }
    /// The notice's time in the server's zone, as "yyyy/MM/dd HH:mm:ss".
    std::string noticeTime() const;
    const std::string& declaration() const { return info_.declaration; }
    uint32_t memberMax() const { return info_.member_max; }
    uint32_t memberNum() const { return static_cast<uint32_t>(members_.size()); }
    cs_to_join join_state() const { return info_.join_state; }
    cs_alliance_status status() const { return info_.status; }
    uint8_t need_player_level() const { return info_.need_player_level; }
    bool IsRegisteredGlobalBattle() const { return info_.is_registered_battle; }
    const ServerTimer& refTimer() const { return refTimer_; }

    /// In the order of the snapshot, then of the join pushes; neither kept unique nor sorted.
    const std::vector<Member>& members() const { return members_; }
    /// In the order they came.
    const std::vector<Request>& requests() const { return requests_; }
    /// Oldest first, never trimmed.
    const std::vector<Log>& logs() const { return logs_; }
    /// The member of post 1; stays so after a demotion, until another member's update shows post 1.
    const Member& chief() const { return chief_; }
    /// The player's own entry.
    const Member& mine() const { return mine_; }
    int32_t vicePresidentNumber() const;

    /// The first of that player, or null.
    Member findMember(uint32_t playerId) const;
    /// The first of that id, or null.
    Request findRequest(uint32_t requestId) const;

    /// The boss's opening times, for the boss's own part.
    cs_alliance_boss_open_time_state bossOpenTime;
    ServerTimer updateOpenTimer;

    // The pushes. A push that names a member or request that is not here is logged and passed over.

    void updateInfo(const cs_alliance_info& info);
    void memberJoin(const cs_alliance_mb& record);
    void memberLeave(const cs_alliance_mb& record);
    void memberUpdate(const cs_alliance_mb& record);
    void requestNew(const cs_alliance_req& record);
    void requestDelete(const cs_alliance_req& record);
    void logAdd(const cs_alliance_log& record);
    void updateName(const cs_string& record);
    void UpdateRegisterGlobalBattleState(bool registered);

    Event<std::shared_ptr<AllianceState>> eventInfoUpdate;
    Event<Member> eventMemberJoin;
    Event<Member> eventMemberLeave;
    /// For every member update, whether or not the chief changed.
    Event<Member> eventChiefUpdate;
    Event<Request> eventRequestNew;
    Event<Request> eventRequestDelete;
    Event<Log> eventLogAdd;
    Event<> updateOpenTimerevent;
    Event<> EventUpdateRegisterGAB;

    // What the player may do with the alliance; see alliance_management.cpp.

    /// Whether a vice-president may take over from a president who has been away past the deadline.
    bool IsCanReplaceLeader() const;

    bool canChgName() const;
    uint16_t chgNameNeedItemId() const;
    uint32_t chgNameNeedItemCount() const { return 1; }
    /// Null, with an error logged, when the card is no item.
    const g_item* chgNameNeedItem() const;
    bool ishaveCard() const;
    LEGIONS_MEMBER_ENUM(E_CanRename, int, OK, notEnoughRank, notEnoughChangeAllianceNameCardItem);
    LEGIONS_MEMBER_ENUM(E_CanSetNotice, int, OK, cantSet, tooLong, invalidName);
    LEGIONS_MEMBER_ENUM(E_CanSetJoin, int, OK, same);

    // Each operation checks first and answers a refusal at once, sending nothing.

    E_CanRename canRename() const;
    Verdict mayRename(const std::string& name) const;
    void chgName(const std::string& name, Answer answered);
    bool canChgDesc() const;
    /// The longest notice, in counted characters.
    static int noticeLimit();
    /// Refused without the right, and for an empty notice or one past the limit.
    E_CanSetNotice canSetNotice(const std::string& text) const;
    void chgDesc(const std::string& text, Answer answered);
    client_error canChgFlag(uint8_t flagId) const;
    void chgFlagIcon(uint8_t flagId, Answer answered);
    /// The flag carries no name that a player may change: the server is never asked, and the change is refused at once,
    /// so that a caller is never left waiting.
    void chgFlagName(const std::string& name, Answer answered);
    /// Whether leaving dissolves the alliance.
    bool canDisband() const;
    /// Sent whoever the player is; the members window keeps a president with members from it.
    void leave(Answer answered);
    bool can_chgJoinState() const;
    void ChangeAllianceJoinState(Answer answered, cs_to_join state, const std::string& declaration,
                                 uint8_t playerLevel);
    bool canRequestAll() const;
    /// Accepts, or declines, every pending request.
    void RequestAll(Answer answered, bool accept);

    /// The part of that class; throws when no such part is registered.
    template <class T>
    T& part() const {
        return *static_cast<T*>(findPart(typeid(T)));
    }

private:
    template <class T>
    friend class AlliancePart;

    struct PartKind {
        const std::type_info* type;
        std::function<std::shared_ptr<void>(AllianceState&, const cs_alliance&)> make;
    };
    static std::vector<PartKind>& partKinds();

    void build(const cs_alliance& snapshot);
    void* findPart(const std::type_info& type) const;
    Member makeMember(const cs_alliance_mb& record);
    /// Whether the player's own post grants that right.
    bool rightOf(uint8_t g_alliance_rank::* right) const;

    PlayerState& ps_;
    cs_alliance_info info_;
    Member chief_;
    Member mine_;
    ServerTimer refTimer_;
    std::vector<Member> members_;
    std::vector<Request> requests_;
    std::vector<Log> logs_;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> parts_;
};

/// Registers a part of every alliance state, as a static object in the part's own file.
template <class T>
class AlliancePart {
public:
    AlliancePart() {
        AllianceState::partKinds().push_back(
            {&typeid(T), [](AllianceState& state, const cs_alliance& snapshot) -> std::shared_ptr<void> {
                 return std::make_shared<T>(state, snapshot);
             }});
    }
};

}  // namespace legions
