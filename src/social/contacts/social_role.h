#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/events/event.h"
#include "protocol/messages/social.h"
#include "protocol/messages/values.h"

namespace legions {

/// One other player that the client knows: a contact, the sender of a message, a partner of a recent talk. The
/// relations are the player's own toward him, highest first, so that a shield outranks a follow.
class SocialRole final {
public:
    explicit SocialRole(const cs_related_player& record);
    explicit SocialRole(const cs_player_id& info);
    SocialRole(const cs_player_id& info, std::span<const cs_relation> relations);
    SocialRole(const cs_room_du_info& info, std::span<const cs_relation> relations);

    static cs_player_id RoomDu2PlayerInfo(const cs_room_du_info& info);

    uint32_t PlayerId() const { return _playerInfo.id; }
    uint8_t PlayerLevel() const { return _playerInfo.level; }
    const std::string& PlayerName() const { return _playerInfo.name; }
    uint8_t PlayerVip() const { return _playerInfo.vip; }
    const cs_player_id& PlayerInfo() const { return _playerInfo; }
    uint8_t PlayerRoleId() const { return _playerInfo.role_id; }
    void setPlayerRoleId(uint8_t roleId) { _playerInfo.role_id = roleId; }

    const std::vector<cs_relation>& Relations() const { return _relatedPlayer.relations; }
    /// `none` without relations.
    cs_relation FirstRelation() const;
    bool HasRelation(cs_relation relation) const;

    /// Raises no event.
    void SetRelatedPlayer(const cs_related_player& record);
    void SetRelation(std::vector<cs_relation> relations);
    /// Appends each, without looking for one already held.
    void AddRelation(std::span<const cs_relation> relations);
    /// Removes the first one; false, and no event, when there is none.
    bool DelRelation(cs_relation relation);

    /// The info and the relations of the record; the record that the cache writes stays the first one.
    void Update(const cs_related_player& record);
    /// The info alone, without an event.
    void Update(const cs_player_id& info) { _playerInfo = info; }
    void SetPlayerInfo(const cs_player_id& info) { _playerInfo = info; }

    /// The record that the role was made from, as the social cache keeps it.
    const cs_related_player& relatedPlayer() const { return _relatedPlayer; }

    bool operator==(const SocialRole& other) const { return PlayerId() == other.PlayerId(); }

    Event<> EventUpdate;

private:
    void sortRelations();

    cs_player_id _playerInfo;
    cs_related_player _relatedPlayer;
};

}  // namespace legions
