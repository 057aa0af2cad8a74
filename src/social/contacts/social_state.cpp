/*
 * Turns server pushes and the player's own requests into changes of the contact table, the recent
 * talks and the chat cache. Pushes enter through the handlers registered at the top; requests
 * finish in callbacks that hold only a weak pointer to the state. The table maps an id to one
 * shared role, while the recent list holds bare ids, so a role must be in the table before its id
 * is announced. Contacts and recent talks change before their events are raised, whereas a
 * received chat message is announced before it is cached.
 */
#include "social/contacts/social_state.h"

#include "core/game_mgr.h"
#include "flow/world_messages.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"
#include "town/marquee/world_message_text.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

const PlayerFeature<SocialState> social;
const FeaturePush<Push::update_relation> handle_update_relation(&SocialState::UpdateFriendRelation);
const FeaturePush<Push::whisper_msg> handle_whisper_msg(&SocialState::ReceiveWhisper);
const FeaturePush<Push::groupchat_msg> handle_groupchat_msg(&SocialState::ReceiveGroupMsg);
const FeaturePush<Push::whisper_msgs_init> handle_whisper_msgs_init(&SocialState::InitWhisperMsgs);
const FeaturePush<Push::groupchat_msgs_init> handle_groupchat_msgs_init(&SocialState::InitGroupMsgs);
// Shares the group chat's path, so these records too pass the shield check in ReceiveGroupMsg and
// count as new messages.
const FeaturePush<Push::hegemony_msgs_init> handle_hegemony_msgs_init(&SocialState::InitGroupMsgs);
const FeaturePush<Push::hegemony_sys_msg> handle_hegemony_sys_msg(&SocialState::ReceiveHegemonyMsg);
const auto worldToChat = WorldMessages::toChat.fill(
    [](const cs_world_msg& message) { PlayerState::current().feature<SocialState>().ReceiveWorldMsg(message); });

/// A block by the other player has words of its own.
Verdict inSocialWords(const Verdict& verdict) {
    return withOwnRows(verdict, socialWords, {{cs_error::target_player_shieldedyou, "targetshieldyou"}});
}

/// A full list of followed or of blocked players says which list is full.
Verdict inRelationWords(const Verdict& verdict, cs_relation relation) {
    // Anything but followed takes the block list's words, which is enough while AddRelation is
    // called for followed and shielded alone.
    const std::string_view full = relation == cs_relation::followed ? "followListFull" : "blockListFull";
    return withOwnRows(inSocialWords(verdict), socialWords, {{cs_error::not_times, full}});
}

/// The chat cache is written at once when the application pauses, resumes or quits, and when the player goes.
void flushChat(PlayerState& player) {
    player.feature<SocialState>().CacheManager->CacheToLocalImmediate();
}
const auto saveChat = GameMgrHooks::saveCaches.fill(&flushChat);
const auto leaveChat = GameMgrHooks::playerLeaving.fill(&flushChat);

cs_chat_msg textMsg(const std::string& content, uint32_t param) {
    return {.msg_type = cs_chat_msg_type::text, .content = content, .param = param};
}

int recentLimit() {
    // The list must hold at least the current talk: a table value of 0 or below becomes 1, while
    // 50 stays 50.
    return std::max(1, TableUtil::GetGlobalVarInt(E_g_global_var::social_recent_maxCacheCount));
}

}  // namespace

SocialState::SocialState(PlayerState& player, const cs_player_state& snapshot)
    : RecentRoles(LimitLengthList<uint32_t>::LimitMode::RemoveFirst, recentLimit()), ps_(player) {
    for (const cs_related_player& related : snapshot.relations) {
        // When an id occurs twice in the snapshot, the first record wins.
        if (!Roles.ContainsKey(related.player_info.id))
            Roles.Add(related.player_info.id, std::make_shared<SocialRole>(related));
    }
    // The contacts must be filled by now, because the cache reads its folder into them.
    // `CacheManager` is still null while the cache's constructor runs, so code that can be called
    // back from there has to check it, as markRecentDirty does.
    CacheManager = std::make_unique<SocialCacheManager>(player, *this);
}

SocialState::~SocialState() = default;

void SocialState::markRecentDirty() const {
    if (CacheManager) CacheManager->SetCacheRecentDirty();
}

bool SocialState::TryAddRoleToRecent(const RolePtr& role, bool markCacheDirty) {
    if (!role) return false;
    const uint32_t id = role->PlayerId();
    // Comes before the recent list is touched, since the event below looks the role up by id. If
    // the id is known, the role passed in is dropped and listeners get the object already held.
    if (!Roles.ContainsKey(id)) Roles.Add(id, role);
    if (RecentRoles.Contains(id)) {
        // Taking the id out and adding it again makes it the latest without an event: 5, 7, 9
        // becomes 5, 9, 7 when 7 talks.
        RecentRoles.Remove(id);
        RecentRoles.Add(id);
    } else {
        RecentRoles.Add(id);
        OnRecentRoleAdd.raise(roleOf(id));
    }
    if (markCacheDirty) markRecentDirty();
    return true;
}

void SocialState::RemoveRoleFromRecent(const RolePtr& role, bool triggerEvent, bool markCacheDirty) {
    if (!role || !RecentRoles.Remove(role->PlayerId())) return;
    // Fetched before the table entry goes, so that the shared pointer keeps the role alive for the
    // event at the end.
    const RolePtr contact = roleOf(role->PlayerId());
    const bool related =
        contact && (contact->HasRelation(cs_relation::followed) || contact->HasRelation(cs_relation::shielded));
    if (!related) Roles.Remove(role->PlayerId());
    if (markCacheDirty) markRecentDirty();
    if (triggerEvent) OnRecentRoleRemove.raise(contact ? contact : role);
}

/// Walks a copy of the list, which each removal shortens.
void SocialState::RemoveAllRecent() {
    const std::vector<uint32_t> recent(RecentRoles.begin(), RecentRoles.end());
    for (const uint32_t id : recent) {
        const RolePtr contact = roleOf(id);
        if (!contact) continue;
        // The history has to be cleared while the role is at hand, as the removal below may drop
        // the contact from the table.
        CacheManager->ClearWhisperCache(*contact);
        // Listeners hear of each removal, but the cache is not marked dirty each time:
        // ClearRecentCache deals with the stored list once, after the loop.
        RemoveRoleFromRecent(contact, true, false);
    }
    // Takes out the ids that were skipped above because they have no contact.
    RecentRoles.Clear();
    CacheManager->ClearRecentCache();
}

void SocialState::UpdateRoleInfo(const cs_player_id& info) {
    // A player who is no contact is ignored here, not added. This form of Update raises no event.
    if (const RolePtr contact = roleOf(info.id)) contact->Update(info);
}

SocialState::RolePtr SocialState::AddRoleRelation(const cs_related_player& record) {
    if (const RolePtr contact = roleOf(record.player_info.id)) {
        // Updated in place, so that whoever holds the role sees the new relations and its
        // EventUpdate fires. A second object would leave those holders with the old one.
        contact->Update(record);
        return contact;
    }
    auto contact = std::make_shared<SocialRole>(record);
    Roles.Add(record.player_info.id, contact);
    return contact;
}

bool SocialState::HasRelation(uint32_t playerId, cs_relation relation) const {
    const RolePtr contact = roleOf(playerId);
    return contact && contact->HasRelation(relation);
}

void SocialState::RemoveSrrRelationById(uint32_t playerId, cs_relation relation,
                                        const std::function<void(const RolePtr&)>& done) {
    const RolePtr contact = roleOf(playerId);
    // `done` runs only when a relation was really removed. An unknown player, or one without this
    // relation, ends here without an event.
    if (!contact || !contact->DelRelation(relation)) return;
    // A friend is no longer one once unfollowed, so {friend, followed} becomes empty. The contact
    // itself stays in the table.
    if (relation == cs_relation::followed) contact->DelRelation(cs_relation::friend_);
    if (done) done(contact);
}

void SocialState::UpdateFriendRelation(const cs_change_relation_param& change) {
    const RolePtr contact = Roles.Item(change.playerId);
    if (!contact) return;
    // DelRelation's answer decides the toggle: with {followed} held, a change of friend gives
    // {friend, followed}, and the same change again gives {followed}. Applying one push twice
    // therefore undoes it.
    if (!contact->DelRelation(change.relation)) contact->AddRelation(std::span(&change.relation, 1));
}

void SocialState::FollowRole(uint32_t target, Answer answered) {
    AddRelation(cs_relation::followed, target, &SocialState::OnFollowed, std::move(answered));
}

void SocialState::ShieldRole(uint32_t target, Answer answered) {
    AddRelation(cs_relation::shielded, target, &SocialState::OnShielded, std::move(answered));
}

void SocialState::UnFollowRole(uint32_t target, Answer answered) {
    DelRelation(cs_relation::followed, target, &SocialState::OnUnFollowed, std::move(answered));
}

void SocialState::UnShieldRole(uint32_t target, Answer answered) {
    DelRelation(cs_relation::shielded, target, &SocialState::OnUnShielded, std::move(answered));
}

SocialState::SendWhisperError SocialState::CanSendWhisper(uint32_t target) const {
    const RolePtr contact = roleOf(target);
    // Looking at the first relation is enough because shielded sorts before all others. A target
    // who is no contact may be whispered to.
    return contact && contact->FirstRelation() == cs_relation::shielded ? SendWhisperError::AlreadyShieldTarget
                                                                        : SendWhisperError::OK;
}

/// Even a refused whisper makes the target the latest talk. A state that has gone with its player keeps nothing.
void SocialState::SendWhisper(const RolePtr& target, const std::string& content, cs_chat_link_type linkType,
                              const Bytes* linkObject, VerdictWith<CastMsgPtr> answered) {
    if (!target) return answered(Refusal(socialWords, std::string("noTarget")), nullptr);
    const Verdict check = Verdict::of(CanSendWhisper(target->PlayerId()), SendWhisperError::OK, socialWords);
    if (check.refused()) return answered(check, nullptr);
    cs_chat_msg data = textMsg(content, target->PlayerId());
    SetLinkObj(data, linkType, linkObject);
    request<Request::send_whisper_msg>(
        data,
        [self = weak_from_this(), target, answered = std::move(answered)](const Verdict& verdict,
                                                                          const cs_chat_cast_msg& sent) {
            CastMsgPtr msg;
            // The state may be gone when the answer comes. The caller is still told the verdict,
            // but the message is then null even if the verdict is done.
            if (const auto state = self.lock()) {
                state->TryAddRoleToRecent(target, true);
                if (verdict.done()) {
                    state->UpdateRoleInfo(sent.sender);
                    msg = std::make_shared<SocialCastMsg>(sent);
                    state->CacheManager->CacheWhisperMsg(msg, true);
                }
            }
            if (answered) answered(inSocialWords(verdict), msg);
        },
        socialWords);
}

/// Not filtered by the shield: the server does not deliver what a shield stops.
void SocialState::ReceiveWhisper(const cs_chat_cast_msg& record) {
    cs_chat_cast_msg received = record;
    // The target is set to this player's id, so that TargetPlayerId() names him in the message
    // that is announced and cached.
    received.msg.param = ps_.playerId();
    const auto msg = std::make_shared<SocialCastMsg>(received);
    msg->IsNewMsg = true;
    // Listeners run before the message is cached and before a new sender is a contact, so they
    // should take the role from the message's `Sender` and not from the table.
    OnWhisperReceive.raise(msg);
    CacheManager->CacheWhisperMsg(msg, true);
    // Refreshes a sender already known, whose object the next call keeps. A new sender needs no
    // refresh: his role was just made from the same record.
    UpdateRoleInfo(record.sender);
    TryAddRoleToRecent(msg->Sender, true);
}

void SocialState::InitWhisperMsgs(const cs_chat_cast_msgs& records) {
    // Each record moves its sender to the end of the recent list, so the last record's sender ends
    // up as the latest talk.
    for (const cs_chat_cast_msg& record : records.msgs) ReceiveWhisper(record);
}

SocialState::E_CanSendGroupMsg SocialState::canSendGroupMsg() const {
    return ps_.isMute ? E_CanSendGroupMsg::Mute : E_CanSendGroupMsg::OK;
}

void SocialState::SendGroupMsg(const std::string& content, cs_chat_link_type linkType, const Bytes* linkObject,
                               cs_groupchat_channel channel, Answer answered) {
    // `param` carries the channel here, where a whisper carries the target's id. Channel() reads
    // it back from the low 16 bits.
    cs_chat_msg data = textMsg(content, static_cast<uint32_t>(channel));
    SetLinkObj(data, linkType, linkObject);
    requestIf<Request::send_groupchat>(Verdict::of(canSendGroupMsg(), E_CanSendGroupMsg::OK, socialWords), data,
                                       std::move(answered), socialWords);
}

/// A shielded contact's messages are dropped here.
void SocialState::ReceiveGroupMsg(const cs_chat_cast_msg& record) {
    if (HasRelation(record.sender.id, cs_relation::shielded)) return;
    const auto msg = std::make_shared<SocialCastMsg>(record);
    msg->IsNewMsg = true;
    // A listener that reads the group cache during this event does not find the message there yet,
    // so it has to use the one passed to it.
    OnGroupChatReceive.raise(msg);
    CacheManager->CacheGroupMsg(msg);
}

void SocialState::InitGroupMsgs(const cs_chat_cast_msgs& records) {
    for (const cs_chat_cast_msg& record : records.msgs) ReceiveGroupMsg(record);
}

void SocialState::ForgetGroupMsgs(cs_groupchat_channel channel) {
    // The cache goes first, so that a listener that rebuilds its list from the cache finds none of
    // this channel's lines.
    CacheManager->ForgetGroupMsgs(channel);
    OnGroupMsgsForgotten.raise(channel);
}

void SocialState::ReceiveWorldMsg(const cs_world_msg& record) {
    using Type = cs_worldMsg_type;
    using Kind = SocialSystemMsg::SystemMsgType;
    // The first four types have their text generated from the record; a player's line is shown
    // with its content as it came. Other types are ignored, and none of these lines enters the
    // chat cache.
    switch (record.type) {
        case Type::system:
        case Type::draw:
        case Type::gm:
        case Type::new_turnplate:
            OnWorldMsgReceive.raise(std::make_shared<SocialSystemMsg>(GenerateMsgContent(record), Kind::system));
            break;
        case Type::player:
            OnWorldMsgReceive.raise(std::make_shared<SocialSystemMsg>(record.content, Kind::barrage));
            break;
        default: break;
    }
}

void SocialState::ReceiveHegemonyMsg(const cs_hegemony_system_msg& record) {
    OnWorldMsgReceive.raise(
        std::make_shared<SocialSystemMsg>(GenerateMsgContent(record), SocialSystemMsg::SystemMsgType::system));
}

void SocialState::SetLinkObj(cs_chat_msg& data, cs_chat_link_type linkType, const Bytes* linkObject) {
    if (!linkObject) return;
    // Only the low byte of the type is kept. Type 3 with the bytes {10, 20} gives {3, 10, 20}, and
    // an empty object still gives the type byte alone. Without an object `link_obj` stays as it
    // was.
    data.link_obj = {static_cast<uint8_t>(static_cast<uint16_t>(linkType) & 0xff)};
    data.link_obj.insert(data.link_obj.end(), linkObject->begin(), linkObject->end());
}

/// An answer that comes after a new login changes nothing of the new player's contacts.
void SocialState::AddRelation(cs_relation relation, uint32_t target, RoleEvent added, Answer answered) {
    request<Request::add_relation>(
        {target, relation},
        [self = weak_from_this(), relation, added, answered = std::move(answered)](const Verdict& verdict,
                                                                                   const cs_related_player& record) {
            const auto state = self.lock();
            // AddRoleRelation runs first, as the argument of raise, so listeners and then the
            // caller's answer find the contact already changed. `added` is a pointer to a member
            // and not a reference to an event, so it is used only on a state that the lock keeps
            // alive.
            if (state && verdict.done()) ((*state).*added).raise(state->AddRoleRelation(record));
            if (answered) answered(inRelationWords(verdict, relation));
        },
        socialWords);
}

/// Only a removal that the server took is made here too: after a refusal the relation still holds there.
void SocialState::DelRelation(cs_relation relation, uint32_t target, RoleEvent removed, Answer answered) {
    request<Request::del_relation>(
        {target, relation},
        [self = weak_from_this(), relation, target, removed, answered = std::move(answered)](const Verdict& verdict) {
            const auto state = self.lock();
            if (state && verdict.done()) {
                state->RemoveSrrRelationById(target, relation,
                                             [&](const RolePtr& contact) { ((*state).*removed).raise(contact); });
            }
            if (answered) answered(verdict);
        },
        socialWords);
}

}  // namespace legions
