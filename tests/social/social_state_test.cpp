/*
 * Checks how a player's contacts change, first on a lone SocialRole, then through the SocialState
 * of a logged-in client. The journey tests send their relation requests through answered, which
 * waits for the callback, and then read the outcome from the client's role, from the relations
 * that the server stores for an account, or from both. The callback alone proves nothing about
 * success, so the state has to be looked at after it.
 */
#include "social/contacts/social_state.h"

#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Relations = std::vector<cs_relation>;

TEST(SocialRoleTest, KeepsTheHighestRelationFirstAndRemovesOneAtATime) {
    SocialRole role(cs_player_id{.id = 5, .name = "Pine"});
    EXPECT_EQ(role.FirstRelation(), cs_relation::none);
    int updates = 0;
    Owner owner;
    role.EventUpdate.subscribe(&owner, [&] { ++updates; });

    const Relations shielded{cs_relation::shielded};
    role.AddRelation(shielded);
    const Relations followedTwice{cs_relation::followed, cs_relation::followed};
    role.AddRelation(followedTwice);
    EXPECT_EQ(role.FirstRelation(), cs_relation::shielded);
    // A relation added twice is held twice, which is why one DelRelation(followed) below returns
    // true and still leaves the role followed.
    EXPECT_EQ(role.Relations(), (Relations{cs_relation::shielded, cs_relation::followed, cs_relation::followed}));
    EXPECT_TRUE(role.DelRelation(cs_relation::followed));
    EXPECT_TRUE(role.HasRelation(cs_relation::followed));
    EXPECT_FALSE(role.DelRelation(cs_relation::friend_));
    // One update for each call that changes something, not for each relation: two AddRelation
    // calls and one successful DelRelation make 3, though three relations were added. The removal
    // that found nothing raises none.
    EXPECT_EQ(updates, 3);

    role.Update(cs_player_id{.id = 5, .name = "Old Pine"});
    EXPECT_EQ(role.PlayerName(), "Old Pine");
    EXPECT_EQ(role.relatedPlayer().player_info.name, "Pine");
    // Update changes the name that PlayerName gives, but neither touches the info inside
    // relatedPlayer nor raises EventUpdate, so the count stays at 3.
    EXPECT_EQ(updates, 3);
}

class SocialStateJourney : public Journey {
protected:
    static SocialState& social() { return player().feature<SocialState>(); }

    uint32_t strollerId(int rank = 0) { return server.world().bots()[rank]->id(); }

    /// Runs a relation operation and waits for it to call back.
    void answered(const std::function<void(Answer)>& operation) {
        // The verdict is dropped, so a refused request ends the wait just as a granted one does.
        bool done = false;
        operation([&](const Verdict&) { done = true; });
        waitUntil([&] { return done; }, "the answer");
    }

    // Reads the world directly, without a request. An account that has no such contact gives an
    // empty list, the same as a contact without relations.
    Relations serverRelationsToward(const std::string& account, uint32_t otherId) {
        for (const cs_related_player& contact : server.world().player(account).state.relations)
            if (contact.player_info.id == otherId) return contact.relations;
        return {};
    }

    Owner owner_;
};

// A follow and a shield of one player exclude each other on the server, and the client takes its list.
TEST_F(SocialStateJourney, AFollowOfAShieldedContactTakesTheServersListWhichLiftsTheShield) {
    logIn();
    const uint32_t crane = strollerId();
    int shields = 0;
    social().OnShielded.subscribe(&owner_, [&](const SocialState::RolePtr& role) {
        EXPECT_EQ(role->PlayerName(), "Red Crane");
        ++shields;
    });
    answered([&](auto done) { social().ShieldRole(crane, done); });
    // Shielding a contact that is shielded already raises OnShielded again, hence the count of 2,
    // but adds no second relation.
    answered([&](auto done) { social().ShieldRole(crane, done); });
    answered([&](auto done) { social().FollowRole(crane, done); });
    EXPECT_EQ(shields, 2);
    EXPECT_EQ(social().roleOf(crane)->Relations(), Relations{cs_relation::followed});
    EXPECT_EQ(serverRelationsToward("veteran", crane), Relations{cs_relation::followed});

    // The other way round: the shield now replaces the follow, on both sides.
    answered([&](auto done) { social().ShieldRole(crane, done); });
    EXPECT_EQ(social().roleOf(crane)->Relations(), Relations{cs_relation::shielded});
    EXPECT_EQ(serverRelationsToward("veteran", crane), Relations{cs_relation::shielded});
}

TEST_F(SocialStateJourney, ARefusedRequestChangesNoRelationButStillCallsBack) {
    logIn();
    const uint32_t crane = strollerId();
    // Must be set before the request goes out. It spoils one add_relation only: the same follow
    // succeeds further down.
    server.refuseNext(Request::add_relation, cs_error::COMMON_TIPS_unknown_error);
    answered([&](auto done) { social().FollowRole(crane, done); });
    // A refused follow leaves no role behind for a player who was no contact before.
    EXPECT_EQ(social().roleOf(crane), nullptr);

    answered([&](auto done) { social().FollowRole(crane, done); });
    server.refuseNext(Request::del_relation, cs_error::COMMON_TIPS_unknown_error);
    answered([&](auto done) { social().UnFollowRole(crane, done); });
    EXPECT_TRUE(social().HasRelation(crane, cs_relation::followed));

    // Nobody to unfollow: nothing is raised, and the caller still hears back.
    int unfollows = 0;
    // Subscribed only here, so the refused unfollow above can't enter the count.
    social().OnUnFollowed.subscribe(&owner_, [&](const SocialState::RolePtr&) { ++unfollows; });
    answered([&](auto done) { social().UnFollowRole(strollerId(1), done); });
    EXPECT_EQ(unfollows, 0);
}

TEST_F(SocialStateJourney, TwoPlayersWhoFollowEachOtherBecomeFriendsAndAnUnfollowEndsItOnBothSides) {
    logIn();
    const uint32_t me = server.player().id();
    BareClient bob(server, "veteran2");
    const uint32_t bobId = bob.logIn().player_id;
    // Bob's follow comes first, so the player's own follow below is the one that completes the
    // pair and makes both friends.
    bob.ask<Request::add_relation>({me, cs_relation::followed});

    answered([&](auto done) { social().FollowRole(bobId, done); });
    settle();
    EXPECT_TRUE(social().HasRelation(bobId, cs_relation::friend_));
    EXPECT_TRUE(social().HasRelation(bobId, cs_relation::followed));
    const auto told = bob.heard<cs_s_push_type::update_relation>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].playerId, me);
    // The lists are compared in order: followed stands before friend_.
    EXPECT_EQ(serverRelationsToward("veteran2", me), (Relations{cs_relation::followed, cs_relation::friend_}));

    answered([&](auto done) { social().UnFollowRole(bobId, done); });
    // The unfollow takes friend_ away together with followed, yet the role itself can still be
    // found. Bob keeps his own follow and loses only the friendship.
    EXPECT_EQ(social().roleOf(bobId)->FirstRelation(), cs_relation::none);
    EXPECT_EQ(serverRelationsToward("veteran2", me), Relations{cs_relation::followed});
    // heard gives all pushes so far: one for the friendship and one for its end.
    EXPECT_EQ(bob.heard<cs_s_push_type::update_relation>().size(), 2u);
}

TEST_F(SocialStateJourney, ContactsComeBackWithTheNextLoginAndTheirInfoAsItIsNow) {
    logIn();
    const uint32_t crane = strollerId();
    answered([&](auto done) { social().FollowRole(crane, done); });
    // Changed on the server behind the client's back, so the 77 read after reconnect shows that
    // the info is fresh and not what it was at the time of the follow.
    server.world().findPlayerById(crane)->state.player_info.level = 77;
    reconnect();
    ASSERT_NE(social().roleOf(crane), nullptr);
    EXPECT_TRUE(social().HasRelation(crane, cs_relation::followed));
    EXPECT_EQ(social().roleOf(crane)->PlayerLevel(), 77);
}

TEST_F(SocialStateJourney, TheRecentListDropsTheLongestSilentButKeepsContactsThatAreFollowed) {
    startManager();
    // Room for three recent roles, set before any is added.
    g_global_var_k.put({.id = idOf(E_g_global_var::social_recent_maxCacheCount), .val_int = 3});
    logIn();
    answered([&](auto done) { social().FollowRole(strollerId(0), done); });
    // Ranks 0 to 3 are four roles for three places, so rank 0, the oldest, drops out and leaves 1,
    // 2, 3. It can still be found by roleOf because it is followed.
    for (int rank = 0; rank < 4; ++rank)
        social().TryAddRoleToRecent(std::make_shared<SocialRole>(server.world().bots()[rank]->state.player_info), true);
    EXPECT_EQ(social().RecentRoles.Count(), 3);
    EXPECT_FALSE(social().RecentRoles.Contains(strollerId(0)));
    EXPECT_NE(social().roleOf(strollerId(0)), nullptr);

    int added = 0;
    social().OnRecentRoleAdd.subscribe(&owner_, [&](const SocialState::RolePtr&) { ++added; });
    social().TryAddRoleToRecent(social().roleOf(strollerId(1)), true);
    EXPECT_EQ(added, 0);
    // Adding a role that is in the list moves it to the end without an event: 1, 2, 3 becomes 2,
    // 3, 1, so rank 1 is at index 2.
    EXPECT_EQ(social().RecentRoles.IndexOf(strollerId(1)), 2);

    social().RemoveRoleFromRecent(social().roleOf(strollerId(2)), true, true);
    // Rank 2 has no relation, so leaving the recent list forgets it altogether; rank 3, followed
    // just before its removal, stays known.
    EXPECT_EQ(social().roleOf(strollerId(2)), nullptr);
    answered([&](auto done) { social().FollowRole(strollerId(3), done); });
    social().RemoveRoleFromRecent(social().roleOf(strollerId(3)), true, true);
    EXPECT_NE(social().roleOf(strollerId(3)), nullptr);
}

}  // namespace
}  // namespace legions
