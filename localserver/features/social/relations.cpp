// Contacts: whom a player follows and whom he shields, never both of one player. Two players who follow each other
// are friends, which only the server grants, and tells both of.
#include "localserver/features/social/relations.h"

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/identity.h"
#include "localserver/world/bots.h"
#include "localserver/world/world.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

cs_related_player* contactOf(Player& player, uint32_t otherId) {
    auto& contacts = player.state.relations;
    const auto found =
        std::ranges::find(contacts, otherId, [](const cs_related_player& one) { return one.player_info.id; });
    return found == contacts.end() ? nullptr : &*found;
}

bool holds(const cs_related_player* contact, cs_relation relation) {
    return contact && std::ranges::find(contact->relations, relation) != contact->relations.end();
}

bool follows(Player& player, uint32_t otherId) {
    return holds(contactOf(player, otherId), cs_relation::followed);
}

/// Adds or removes the friendship on one side, and tells that side; the client toggles it.
void setFriend(Player& player, uint32_t otherId, bool on) {
    cs_related_player* contact = contactOf(player, otherId);
    if (!contact || holds(contact, cs_relation::friend_) == on) return;
    if (on) {
        contact->relations.push_back(cs_relation::friend_);
    } else {
        std::erase(contact->relations, cs_relation::friend_);
    }
    player.push<cs_s_push_type::update_relation>({otherId, cs_relation::friend_});
}

/// The most players whom one follows, or blocks: the tables' roster and blacklist.
size_t mostHolding(cs_relation relation) {
    return globalCount(relation == cs_relation::followed ? E_g_global_var::social_roster_maxnum
                                                         : E_g_global_var::social_blacklist_maxnum);
}

size_t holding(const Player& player, cs_relation relation) {
    return static_cast<size_t>(std::ranges::count_if(player.state.relations, [&](const cs_related_player& contact) {
        return std::ranges::find(contact.relations, relation) != contact.relations.end();
    }));
}

/// A follow and a block of one player exclude each other: the one asked for last stands.
cs_relation opposite(cs_relation relation) {
    return relation == cs_relation::followed ? cs_relation::shielded : cs_relation::followed;
}

/// Ending a follow ends the friendship too, on both sides; the one who ended it is told by his answer.
void drop(Player& player, cs_related_player& contact, cs_relation relation) {
    std::erase(contact.relations, relation);
    if (relation != cs_relation::followed) return;
    std::erase(contact.relations, cs_relation::friend_);
    if (Player* other = player.world().findPlayerById(contact.player_info.id)) setFriend(*other, player.id(), false);
}

/// The whole list of what the player now holds toward the other.
cs_related_player addRelation(Player& player, const cs_change_relation_param& change) {
    require(change.relation == cs_relation::followed || change.relation == cs_relation::shielded);
    require(change.playerId != player.id(), cs_error::player_id_invalid);
    Player* other = player.world().findPlayerById(change.playerId);
    require(other != nullptr, cs_error::player_id_invalid);
    const bool already = holds(contactOf(player, other->id()), change.relation);
    // Refused before anything changes: a player on the other list stays there.
    if (!already) require(holding(player, change.relation) < mostHolding(change.relation), cs_error::not_times);
    cs_related_player* contact = contactOf(player, other->id());
    if (!contact)
        contact = &player.state.relations.emplace_back(cs_related_player{.player_info = other->state.player_info});
    contact->player_info = other->state.player_info;
    if (!already) {
        drop(player, *contact, opposite(change.relation));
        contact->relations.push_back(change.relation);
    }
    const cs_related_player answer = *contact;
    if (change.relation == cs_relation::followed && follows(*other, player.id())) {
        // After the answer, so that the client knows the contact that the friendship is told of.
        player.after(0, [otherId = other->id()](Player& self) { setFriend(self, otherId, true); });
        setFriend(*other, player.id(), true);
    }
    return answer;
}

void delRelation(Player& player, const cs_change_relation_param& change) {
    cs_related_player* contact = contactOf(player, change.playerId);
    require(holds(contact, change.relation));
    drop(player, *contact, change.relation);
    // A contact who is nothing to him any more is not kept.
    if (contact->relations.empty())
        std::erase_if(player.state.relations,
                      [&](const cs_related_player& one) { return one.player_info.id == change.playerId; });
}

/// The contacts' names, levels and power as they are now.
void refreshContacts(Player& player) {
    for (cs_related_player& contact : player.state.relations)
        contact.player_info = shownAsNow(player.world(), contact.player_info);
}

void relate(Player& player, Player& other, cs_relation relation) {
    cs_related_player* contact = contactOf(player, other.id());
    if (!contact)
        contact = &player.state.relations.emplace_back(cs_related_player{.player_info = other.state.player_info});
    if (!holds(contact, relation)) contact->relations.push_back(relation);
}

/// A long-time player knows a few others: a friend, one he follows who does not follow him back, one who follows him
/// without being followed, and one he has blocked.
void seedVeteran(Player& player) {
    const auto bot = [&player](int rank) { return botByRank(player.world(), kStrollers + rank); };
    if (Player* friend_ = bot(0)) {
        relate(player, *friend_, cs_relation::followed);
        relate(*friend_, player, cs_relation::followed);
        relate(player, *friend_, cs_relation::friend_);
        relate(*friend_, player, cs_relation::friend_);
    }
    if (Player* followed = bot(1)) relate(player, *followed, cs_relation::followed);
    if (Player* follower = bot(2)) relate(*follower, player, cs_relation::followed);
    if (Player* blocked = bot(3)) relate(player, *blocked, cs_relation::shielded);
}

const Feature relations("relations", [](Feature& feature) {
    feature.serve<Request::add_relation>(addRelation);
    feature.serve<Request::del_relation>(delRelation);
    feature.beforeLogin(refreshContacts);
    feature.seedVeteran(seedVeteran);
});

}  // namespace

void forgetContacts(Player& player) {
    player.state.relations.clear();
    for (Player* other : player.world().players())
        std::erase_if(other->state.relations,
                      [&player](const cs_related_player& one) { return one.player_info.id == player.id(); });
}

}  // namespace legions::localserver
