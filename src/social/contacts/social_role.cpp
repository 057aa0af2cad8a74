/*
 * Keeps one player's info beside the record the role was made from, whose relation list stays
 * sorted highest first. The constructors end in SetRelatedPlayer, and whatever sets or adds
 * relations sorts again, which FirstRelation relies on.
 */
#include "social/contacts/social_role.h"

#include <algorithm>

#include "base/containers/sort.h"

namespace legions {

SocialRole::SocialRole(const cs_related_player& record) {
    SetRelatedPlayer(record);
}

SocialRole::SocialRole(const cs_player_id& info) : SocialRole(info, {}) {}

SocialRole::SocialRole(const cs_player_id& info, std::span<const cs_relation> relations) {
    SetRelatedPlayer({.player_info = info, .relations = {relations.begin(), relations.end()}});
}

SocialRole::SocialRole(const cs_room_du_info& info, std::span<const cs_relation> relations)
    : SocialRole(RoomDu2PlayerInfo(info), relations) {}

cs_player_id SocialRole::RoomDu2PlayerInfo(const cs_room_du_info& info) {
    return {.id = info.du_id, .name = info.name, .role_id = info.role_id, .level = info.level, .vip = info.vip};
}

cs_relation SocialRole::FirstRelation() const {
    // The front is the highest by the sort: a role both followed and shielded answers shielded.
    return Relations().empty() ? cs_relation::none : Relations().front();
}

bool SocialRole::HasRelation(cs_relation relation) const {
    return std::ranges::find(Relations(), relation) != Relations().end();
}

void SocialRole::SetRelatedPlayer(const cs_related_player& record) {
    _relatedPlayer = record;
    // The info is held twice: later updates of name or level reach only `_playerInfo`, while
    // relations live in the record alone.
    _playerInfo = record.player_info;
    sortRelations();
}

void SocialRole::SetRelation(std::vector<cs_relation> relations) {
    _relatedPlayer.relations = std::move(relations);
    sortRelations();
}

void SocialRole::AddRelation(std::span<const cs_relation> relations) {
    _relatedPlayer.relations.insert(_relatedPlayer.relations.end(), relations.begin(), relations.end());
    sortRelations();
    EventUpdate.raise();
}

bool SocialRole::DelRelation(cs_relation relation) {
    const auto found = std::ranges::find(_relatedPlayer.relations, relation);
    if (found == _relatedPlayer.relations.end()) return false;
    // Erasing leaves the others in order, so no sort is needed.
    _relatedPlayer.relations.erase(found);
    EventUpdate.raise();
    return true;
}

void SocialRole::Update(const cs_related_player& record) {
    _playerInfo = record.player_info;
    // SetRelation replaces the whole list and raises nothing, so listeners hear of info and
    // relations together, once.
    SetRelation(record.relations);
    EventUpdate.raise();
}

/// Shielded, friend, followed, none: the highest first.
void SocialRole::sortRelations() {
    stableSort(_relatedPlayer.relations, [](cs_relation a, cs_relation b) { return a > b; });
}

}  // namespace legions
