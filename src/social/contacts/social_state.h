#pragma once

#include <functional>
#include <memory>

#include "base/containers/collection_lak.h"
#include "base/containers/limit_length_list.h"
#include "base/events/event.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "social/contacts/social_cache.h"
#include "social/contacts/social_msg.h"
#include "social/contacts/social_role.h"

namespace legions {

/// The words of the contacts' and the chat's refusals: `ui_failTips_social_` and the check's or the server's code.
inline constexpr RefusalWords socialWords{"ui_failTips_social_"};

/// The player's social world: the contacts with their relations, and the list of recent talks, oldest first.
class SocialState final : public std::enable_shared_from_this<SocialState> {
public:
    static constexpr StatePlace place = readsNoState;
    using RolePtr = std::shared_ptr<SocialRole>;
    LEGIONS_MEMBER_ENUM(SendWhisperError, int32_t, OK, AlreadyShieldTarget);
    LEGIONS_MEMBER_ENUM(E_CanSendGroupMsg, int32_t, OK, Mute);

    SocialState(PlayerState& player, const cs_player_state& snapshot);
    ~SocialState();

    CollectionLAK<uint32_t, RolePtr> Roles;
    LimitLengthList<uint32_t> RecentRoles;

    /// Null for a player who is no contact.
    RolePtr roleOf(uint32_t playerId) const { return Roles.GetValueOrDefault(playerId); }

    // Contacts and the recent list.
    /// A contact already known keeps its object; the id moves to the end of the list.
    bool TryAddRoleToRecent(const RolePtr& role, bool markCacheDirty);
    /// A contact whom the player follows or shields stays known when it leaves the list.
    void RemoveRoleFromRecent(const RolePtr& role, bool triggerEvent, bool markCacheDirty);
    /// Every recent talk, with its history on the device.
    void RemoveAllRecent();
    void UpdateRoleInfo(const cs_player_id& info);
    /// The relations become those of the record, which the server answers whole.
    RolePtr AddRoleRelation(const cs_related_player& record);
    bool HasRelation(uint32_t playerId, cs_relation relation) const;
    void RemoveSrrRelationById(uint32_t playerId, cs_relation relation,
                               const std::function<void(const RolePtr&)>& done);
    /// The server's own relation, toggled.
    void UpdateFriendRelation(const cs_change_relation_param& change);

    // Relations. Each answers once; a relation changes only with success.
    void FollowRole(uint32_t target, Answer answered);
    void ShieldRole(uint32_t target, Answer answered);
    void UnFollowRole(uint32_t target, Answer answered);
    void UnShieldRole(uint32_t target, Answer answered);

    // Whispers.
    SendWhisperError CanSendWhisper(uint32_t target) const;
    /// Refused before any request when the player shields the target. The message sent is null unless done.
    void SendWhisper(const RolePtr& target, const std::string& content, cs_chat_link_type linkType,
                     const Bytes* linkObject, VerdictWith<CastMsgPtr> answered);
    void ReceiveWhisper(const cs_chat_cast_msg& record);
    void InitWhisperMsgs(const cs_chat_cast_msgs& records);

    // Group chat. A message sent shows only when the server delivers it, to the sender too.
    E_CanSendGroupMsg canSendGroupMsg() const;
    /// Refused before any request while the player is muted.
    void SendGroupMsg(const std::string& content, cs_chat_link_type linkType, const Bytes* linkObject,
                      cs_groupchat_channel channel, Answer answered);
    void ReceiveGroupMsg(const cs_chat_cast_msg& record);
    void InitGroupMsgs(const cs_chat_cast_msgs& records);
    /// A channel that is no longer his, as the alliance's once he leaves it or is expelled: its lines go from the cache
    /// and from every list that shows them, so that neither an open chat nor one made later still shows them.
    void ForgetGroupMsgs(cs_groupchat_channel channel);

    // The system channel's lines.
    void ReceiveWorldMsg(const cs_world_msg& record);
    void ReceiveHegemonyMsg(const cs_hegemony_system_msg& record);

    /// The link's type in one byte, then the record of the thing; nothing without a thing.
    static void SetLinkObj(cs_chat_msg& data, cs_chat_link_type linkType, const Bytes* linkObject);

    Event<const CastMsgPtr&> OnWhisperReceive;
    Event<const CastMsgPtr&> OnGroupChatReceive;
    Event<cs_groupchat_channel> OnGroupMsgsForgotten;
    Event<const SystemMsgPtr&> OnWorldMsgReceive;
    Event<const RolePtr&> OnFollowed;
    Event<const RolePtr&> OnUnFollowed;
    Event<const RolePtr&> OnShielded;
    Event<const RolePtr&> OnUnShielded;
    Event<const RolePtr&> OnRecentRoleAdd;
    Event<const RolePtr&> OnRecentRoleRemove;

private:
    using RoleEvent = Event<const RolePtr&> SocialState::*;
    void AddRelation(cs_relation relation, uint32_t target, RoleEvent added, Answer answered);
    void DelRelation(cs_relation relation, uint32_t target, RoleEvent removed, Answer answered);

    void markRecentDirty() const;

    PlayerState& ps_;

public:
    /// Last, so that it is made from the contacts above and writes them when it goes.
    std::unique_ptr<SocialCacheManager> CacheManager;
};

}  // namespace legions
