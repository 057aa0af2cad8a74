#include "social/contacts/social_state.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

const PlayerFeature<SocialState> social;
const FeaturePush<Push::update_relation> handle_update_relation(&SocialState::UpdateFriendRelation);

int recentLimit() {
    return std::max(1, TableUtil::GetGlobalVarInt(E_g_global_var::social_recent_maxCacheCount));
}

}  // namespace

SocialState::SocialState(PlayerState& player, const cs_player_state& snapshot)
    : RecentRoles(LimitLengthList<uint32_t>::LimitMode::RemoveFirst, recentLimit()), ps_(player) {
    for (const cs_related_player& related : snapshot.relations) {
        if (!Roles.ContainsKey(related.player_info.id))
            Roles.Add(related.player_info.id, std::make_shared<SocialRole>(related));
    }
}

bool SocialState::TryAddRoleToRecent(const RolePtr& role, bool markCacheDirty) {
    if (!role) return false;
    const uint32_t id = role->PlayerId();
    if (!Roles.ContainsKey(id)) Roles.Add(id, role);
    if (RecentRoles.Contains(id)) {
        RecentRoles.Remove(id);
        RecentRoles.Add(id);
    } else {
        RecentRoles.Add(id);
        OnRecentRoleAdd.raise(roleOf(id));
    }
    if (markCacheDirty) recentDirty = true;
    return true;
}

void SocialState::RemoveRoleFromRecent(const RolePtr& role, bool triggerEvent, bool markCacheDirty) {
    if (!role || !RecentRoles.Remove(role->PlayerId())) return;
    const RolePtr contact = roleOf(role->PlayerId());
    const bool related =
        contact && (contact->HasRelation(cs_relation::followed) || contact->HasRelation(cs_relation::shielded));
    if (!related) Roles.Remove(role->PlayerId());
    if (markCacheDirty) recentDirty = true;
    if (triggerEvent) OnRecentRoleRemove.raise(contact ? contact : role);
}

void SocialState::UpdateRoleInfo(const cs_player_id& info) {
    if (const RolePtr contact = roleOf(info.id)) contact->Update(info);
}

SocialState::RolePtr SocialState::AddRoleRelation(const cs_related_player& record) {
    if (const RolePtr contact = roleOf(record.player_info.id)) {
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
    if (!contact || !contact->DelRelation(relation)) return;
    if (relation == cs_relation::followed) contact->DelRelation(cs_relation::friend_);
    if (done) done(contact);
}

void SocialState::UpdateFriendRelation(const cs_change_relation_param& change) {
    const RolePtr contact = Roles.Item(change.playerId);
    if (!contact) return;
    if (!contact->DelRelation(change.relation)) contact->AddRelation(std::span(&change.relation, 1));
}

void SocialState::FollowRole(uint32_t target, std::function<void()> done) {
    AddRelation(cs_relation::followed, target, &SocialState::OnFollowed, std::move(done));
}

void SocialState::ShieldRole(uint32_t target, std::function<void()> done) {
    AddRelation(cs_relation::shielded, target, &SocialState::OnShielded, std::move(done));
}

void SocialState::UnFollowRole(uint32_t target, std::function<void()> done) {
    DelRelation(cs_relation::followed, target, &SocialState::OnUnFollowed, std::move(done));
}

void SocialState::UnShieldRole(uint32_t target, std::function<void()> done) {
    DelRelation(cs_relation::shielded, target, &SocialState::OnUnShielded, std::move(done));
}

/// An answer that comes after a new login changes nothing of the new player's contacts.
void SocialState::AddRelation(cs_relation relation, uint32_t target, RoleEvent added, std::function<void()> done) {
    request<Request::add_relation>({target, relation}, [self = weak_from_this(), added, done = std::move(done)](
                                                           cs_error error, const cs_related_player& record) {
        const auto state = self.lock();
        if (state && error == cs_error::ok) ((*state).*added).raise(state->AddRoleRelation(record));
        if (done) done();
    });
}

/// Only a removal that the server took is made here too: after a refusal the relation still holds there.
void SocialState::DelRelation(cs_relation relation, uint32_t target, RoleEvent removed, std::function<void()> done) {
    request<Request::del_relation>({target, relation}, [self = weak_from_this(), relation, target, removed,
                                                        done = std::move(done)](cs_error error) {
        const auto state = self.lock();
        if (state && error == cs_error::ok) {
            state->RemoveSrrRelationById(target, relation,
                                         [&](const RolePtr& contact) { ((*state).*removed).raise(contact); });
        }
        if (done) done();
    });
}

}  // namespace legions
