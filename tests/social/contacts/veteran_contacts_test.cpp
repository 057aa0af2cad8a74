/*
 * Logs in a player to whom the server's world already gives contacts and talk, and checks how the
 * social window sorts them. Names and ids are taken from the bots by rank rather than written
 * here. The list of contacts is read as one text, in which the position of a name tells its place
 * and the words after it its tag.
 */
#include "localserver/world/bots.h"
#include "social/chat/ui_group_chat.h"
#include "social/contacts/social_state.h"
#include "support/game/journey.h"

namespace legions {
namespace {

/// A long-time player comes back to contacts of every kind, a friend's whispers and a world channel that has talked.
class VeteranContactsJourney : public Journey {
protected:
    // Ranks count on from the strollers. The tests rely on what each is to the player: 0 a friend,
    // 1 one he follows, 2 one who follows him, 3 one he blocks.
    std::string nameOf(int rank) {
        return localserver::botByRank(server.world(), localserver::kStrollers + rank)->state.player_info.name;
    }
};

TEST_F(VeteranContactsJourney, HisFriendsWhispersWaitAndTheTabsListWhomHeFollowsAndBlocks) {
    server.player().state.mails.mails.clear();  // waiting mail would show in place of the whispers
    logIn();
    waitFor("SocialTip/WhisperIcon");
    tap("SocialTip");
    waitFor("UI_Social/Whisper");
    settle();
    EXPECT_EQ(textOf("UI_Social/Whisper/title"), nameOf(0));
    EXPECT_TRUE(showsText("Are you coming to the tower tonight?"));
    EXPECT_EQ(textOf("UI_Social/roles").find(nameOf(0)), 0u) << textOf("UI_Social/roles");

    tapText("Following");
    settle();
    const std::string followed = textOf("UI_Social/roles");
    // Each contact's tag follows his name and level.
    const size_t friend_ = followed.find(nameOf(0)), other = followed.find(nameOf(1));
    ASSERT_NE(friend_, std::string::npos) << followed;
    ASSERT_NE(other, std::string::npos) << followed;
    // The cut from one name to the next keeps the other's tag out of the friend's; it needs the
    // friend to be listed first.
    EXPECT_NE(followed.substr(friend_, other - friend_).find("Friend"), std::string::npos) << followed;
    EXPECT_NE(followed.substr(other).find("Following"), std::string::npos) << followed;
    EXPECT_EQ(followed.find(nameOf(2)), std::string::npos) << "one who follows him is not listed";

    tapText("Blocked");
    settle();
    const std::string blocked = textOf("UI_Social/roles");
    EXPECT_EQ(blocked.find(nameOf(3)), 0u) << blocked;
    EXPECT_NE(blocked.find("Blocked"), std::string::npos) << blocked;
}

TEST_F(VeteranContactsJourney, FollowingOneWhoFollowsHimMakesAFriend) {
    logIn();
    const uint32_t follower = localserver::botByRank(server.world(), localserver::kStrollers + 2)->id();
    SocialState& social = player().feature<SocialState>();
    bool followed = false;
    // This bot follows the player already, so one follow from this side makes the relation mutual.
    // The flag is captured by reference, and the wait keeps it alive until the answer is in.
    social.FollowRole(follower, [&](const Verdict&) { followed = true; });
    waitUntil([&] { return followed; });
    settle();
    EXPECT_TRUE(social.HasRelation(follower, cs_relation::friend_));
}

TEST_F(VeteranContactsJourney, TheWorldChannelShowsWhatTheStrollersSaidOldestFirst) {
    logIn();
    tap("ChatBrief");
    waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
    wait(1);
    const auto cells = findAll("UI_GroupChat/worldMsgs/content/OtherMsgPrefab");
    ASSERT_EQ(cells.size(), static_cast<size_t>(localserver::kStrollers));
    EXPECT_FALSE(showsText("Nothing has been said here yet."));
    const auto& said = player().feature<SocialState>().CacheManager->GetGroupCacheMsgs();
    // Strictly rising: two messages of the same time would fail too.
    for (size_t i = 1; i < said.size(); ++i) EXPECT_LT(said[i - 1]->Timestamp(), said[i]->Timestamp());
}

}  // namespace
}  // namespace legions
