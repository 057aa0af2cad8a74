/*
 * Tests whispers from end to end: bots or bare clients speak through the test server, and the
 * checks follow the message into the client's cache, the hint on the friends' button and the talk
 * in the social window. The fixture first wipes the player's talks and contacts on the server, so
 * that a test finds what it made itself. Relations decide who may speak, so several tests follow
 * or shield through SocialState or the popup and then look at the window again. The last two load
 * the login with waiting whispers and check that the session holds.
 */
#include <map>
#include <string>

#include "core/game_mgr.h"
#include "core/session/session.h"
#include "engine/world/camera.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/social/relations.h"
#include "localserver/world/bots.h"
#include "localserver/world/client_buffer.h"
#include "social/contacts/social_state.h"
#include "social/hints/interactive_hint.h"
#include "social/windows/social_open_data.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "support/server/longest_strings.h"
#include "support/server/whisperers.h"
#include "tables/table_util.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;

class WhisperJourney : public Journey {
protected:
    // Runs before the test logs in, so the login brings neither old talks nor contacts.
    WhisperJourney() {
        // A server where nobody has spoken yet, and a veteran who knows nobody.
        localserver::forgetWhatWasSaid(server.player());
        localserver::forgetContacts(server.player());
    }

    static SocialState& social() { return player().feature<SocialState>(); }
    static WhisperHint& hint() {
        return *HintMgr::Instance()->GetHintSystem<InteractiveHint>()->SocialSystem->WhisperSys;
    }

    // The first bot, whom the checks know as Red Crane; the second, bots()[1], is Old Pine.
    localserver::Player& crane() { return *server.world().bots().front(); }

    void openTalkWith(uint32_t playerId) {
        WhisperData data;
        // A stranger has no role among the client's contacts yet, so one is built from the
        // server's record of him. The id must therefore belong to a player of the server's world.
        data.Role = social().roleOf(playerId);
        if (!data.Role)
            data.Role = std::make_shared<SocialRole>(server.world().findPlayerById(playerId)->state.player_info);
        open("UI_Social", data);
        waitFor("UI_Social/Whisper");
        settle();
    }

    int cells() const {
        return static_cast<int>(findAll("UI_Social/Whisper/content/OtherMsgPrefab").size() +
                                findAll("UI_Social/Whisper/content/MineMsgPrefab").size());
    }
};

TEST_F(WhisperJourney, AStrollersWhisperLightsTheDotAndHisTalkShowsItAndHisAnswer) {
    logIn();
    localserver::whisper(crane(), server.player(), "Well met!");
    settle();
    step(40);
    EXPECT_EQ(hint().HintNum, 1);
    EXPECT_TRUE(hint().IsHint);
    EXPECT_EQ(hint().GetFirstNoReadRole()->PlayerName(), "Red Crane");

    openTalkWith(crane().id());
    EXPECT_TRUE(showsText("Well met!"));
    EXPECT_EQ(hint().HintNum, 0);
    EXPECT_EQ(textOf("UI_Social/Whisper/title"), "Red Crane");

    type("UI_Social/Whisper/RichInput", "Hello <b>there</b>[N]");
    // The input field drops the angle brackets and the [N] as the text goes in, and leaves the
    // letters and the slash between them.
    EXPECT_EQ(textOf("UI_Social/Whisper/RichInput"), "Hello bthere/b");
    tapText("Send");
    settle();
    EXPECT_TRUE(showsText("Hello bthere/b"));
    EXPECT_EQ(server.requests<Request::send_whisper_msg>().back().param, crane().id());
    wait(3);
    settle();
    // Red Crane's greeting, the player's line and the answer that the bot gives during the wait.
    EXPECT_EQ(cells(), 3);
    // The answer came into the open talk: no dot for it.
    step(40);
    EXPECT_EQ(hint().HintNum, 0);
}

TEST_F(WhisperJourney, TheFriendsButtonShowsAWaitingWhisperAndOpensItsTalkWhichOutlivesARestart) {
    // The button puts waiting mail before whispers, so the mail has to go before the login brings
    // it to the client.
    server.player().state.mails.mails.clear();
    logIn();
    EXPECT_FALSE(isShown("SocialTip/WhisperIcon"));
    localserver::whisper(crane(), server.player(), "Meet me at the gate");
    settle();
    waitFor("SocialTip/WhisperIcon");
    EXPECT_FALSE(isShown("SocialTip/MailIcon"));
    tap("SocialTip");
    waitFor("UI_Social/Whisper");
    settle();
    EXPECT_EQ(textOf("UI_Social/Whisper/title"), "Red Crane");
    EXPECT_TRUE(showsText("Meet me at the gate"));
    closeWindow();
    step(40);
    EXPECT_FALSE(isShown("SocialTip/WhisperIcon"));

    reconnect();
    // The whisper was read before the restart, so no icon needs to wait; the button still opens
    // the talk, with its text back.
    tap("SocialTip");
    waitFor("UI_Social/Whisper");
    settle();
    EXPECT_TRUE(showsText("Meet me at the gate"));
}

TEST_F(WhisperJourney, AContactOfStrangeLooksIsListedBesideTheOthersAndClearsNoTalk) {
    server.player().state.mails.mails.clear();
    logIn();
    localserver::Player& odd = *server.world().bots()[1];
    // Changed before he whispers, so that the sender the client learns of already has these looks.
    odd.state.player_info.role_id = 200;
    odd.state.player_info.vip = 250;
    odd.state.player_info.name = "<b>[N]Odd";
    localserver::whisper(odd, server.player(), "Who am I?");
    localserver::whisper(crane(), server.player(), "Meet me at the gate");
    settle();
    tap("SocialTip");
    waitFor("UI_Social/Whisper");
    settle();
    EXPECT_EQ(findAll("UI_Social/RoleCell(Clone)").size(), 2u);
    EXPECT_TRUE(showsText("<b>[N]Odd"));
    // His talk is chosen first, so that the clear button asks about him and not about Red Crane.
    tapText("<b>[N]Odd");
    settle();
    tap("UI_Social/Whisper/clearBtn");
    waitForText("Clear the talk with <b>[N]Odd?");
    tapText("No");
    settle();
    // Answering No leaves both talks: both stay in the list, and Red Crane's lines stay in the
    // cache.
    EXPECT_EQ(social().RecentRoles.Count(), 2);
    EXPECT_NE(social().CacheManager->GetCacheMsgs(crane().id()), nullptr);
}

TEST_F(WhisperJourney, TheTabsListTheFollowedAndTheBlockedAndAStrangerLeavesTheRecentTalksFromHisPopup) {
    logIn();
    bool followed = false;
    social().FollowRole(crane().id(), [&](const Verdict&) { followed = true; });
    waitUntil([&] { return followed; });
    localserver::Player& pine = *server.world().bots()[1];
    localserver::whisper(pine, server.player(), "Hello from Pine");
    settle();
    open("UI_Social");
    // Following Red Crane does not make a recent talk; only Old Pine has whispered, so he heads
    // the tab.
    EXPECT_EQ(textOf("UI_Social/RoleCell(Clone)/PlayerName"), "Old Pine");
    tapText("Following");
    settle();
    EXPECT_EQ(textOf("UI_Social/roles"), "Red Crane Lv. 20 Following");
    // The talk of the recent tab stays open on another tab.
    EXPECT_EQ(textOf("UI_Social/Whisper/title"), "Old Pine");
    tapText("Blocked");
    settle();
    EXPECT_TRUE(showsText("You have blocked nobody."));
    // An empty tab hides the talk, unlike the tab of the followed, which had a contact to list.
    EXPECT_FALSE(isShown("UI_Social/Whisper"));

    tapText("Recent");
    settle();
    tap("UI_Social/RoleCell(Clone)/details");
    waitFor("UI_PlayerInteractive");
    settle();
    EXPECT_FALSE(isShown("UI_PlayerInteractive/btn_Chat"));
    tapText("Remove");
    waitUntilGone("UI_PlayerInteractive");
    settle();
    EXPECT_TRUE(showsText("No recent talks."));
    // With no relation to keep him, a stranger removed from the recent talks is gone from the
    // contacts altogether.
    EXPECT_EQ(social().roleOf(pine.id()), nullptr);
}

TEST_F(WhisperJourney, ARefusedFollowIsToldAndLeavesThePopupOpen) {
    logIn();
    // The node's position raised by 1.2 gives a point on the figure, which the room's camera turns
    // into a place to tap.
    const Vec3 at = Room::inst()->getDu(crane().id())->node().position() + Vec3(0, 1.2f, 0);
    tapAt(Room::inst()->roomCamera().worldToScreenPoint(at));
    waitFor("UI_PlayerInteractive");
    settle();
    // Refuses one request only: the second tap of the same button below goes through.
    server.refuseNext(Request::add_relation, cs_error::target_player_shieldedyou);
    tap("UI_PlayerInteractive/btn_Friend");
    waitForText("This player has blocked you.");
    // The waiting dialog must be gone after a refusal, for the next tap has to reach the popup.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("UI_PlayerInteractive"));
    EXPECT_FALSE(social().HasRelation(crane().id(), cs_relation::followed));

    tap("UI_PlayerInteractive/btn_Friend");
    waitUntilGone("UI_PlayerInteractive");
    EXPECT_TRUE(social().HasRelation(crane().id(), cs_relation::followed));
}

// One's own icon opens one's own popup, whose follow button the server refuses: it says why.
TEST_F(WhisperJourney, FollowingOneselfFromOnesOwnIconInATalkIsRefusedInWords) {
    logIn();
    openTalkWith(crane().id());
    // He must have said something first: his own icon stands beside a line of his own.
    type("UI_Social/Whisper/RichInput", "Hello");
    tapText("Send");
    settle();
    tap("UI_Social/Whisper/content/MineMsgPrefab/PlayerIcon");
    waitFor("UI_PlayerInteractive");
    settle();
    tap("UI_PlayerInteractive/btn_Friend");
    waitForText("That can only be done with another player.");
    EXPECT_FALSE(showsText("Something went wrong"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(social().HasRelation(player().playerId(), cs_relation::followed));
}

TEST_F(WhisperJourney, TheWhisperButtonOfAPopupOpensTheTalkAndTheStrangerJoinsTheRecentTalks) {
    logIn();
    const Vec3 at = Room::inst()->getDu(crane().id())->node().position() + Vec3(0, 1.2f, 0);
    tapAt(Room::inst()->roomCamera().worldToScreenPoint(at));
    waitFor("UI_PlayerInteractive");
    settle();
    tapText("Whisper");
    waitFor("UI_Social/Whisper");
    settle();
    EXPECT_FALSE(isShown("UI_PlayerInteractive"));
    // Opening the talk is enough to list the stranger; no whisper has been sent.
    EXPECT_TRUE(social().RecentRoles.Contains(crane().id()));
    EXPECT_TRUE(showsText("You do not follow this player."));
    EXPECT_EQ(textOf("UI_Social/Whisper/title"), "Red Crane");
    bool followed = false;
    social().FollowRole(crane().id(), [&](const Verdict&) { followed = true; });
    waitUntil([&] { return followed; });
    settle();
    EXPECT_FALSE(showsText("You do not follow this player.")) << "the open talk follows the relation";
}

TEST_F(WhisperJourney, TwoPlayersWhisperAndAShieldOnEitherSideStopsIt) {
    logIn();
    BareClient bob(server, "veteran2");
    const uint32_t bobId = bob.logIn().player_id;
    const uint32_t me = server.player().id();
    // Tags, a code in brackets and a name token come from a client without an input field to drop
    // them, and must be shown letter by letter.
    const cs_chat_msg hello{.content = "<color=#ff0000>Hi</color> [C] $[hero_name_1]", .param = me};
    bob.ask<Request::send_whisper_msg>(hello);
    settle();
    step(40);
    EXPECT_EQ(hint().HintNum, 1);
    openTalkWith(bobId);
    EXPECT_TRUE(showsText("<color=#ff0000>Hi</color> [C] $[hero_name_1]"));

    type("UI_Social/Whisper/RichInput", "Hello Bob");
    tapText("Send");
    settle();
    const auto heard = bob.heard<cs_s_push_type::whisper_msg>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].msg.content, "Hello Bob");
    EXPECT_EQ(heard[0].sender.id, me);

    // The same text at once is refused here, without a request.
    type("UI_Social/Whisper/RichInput", "Hello Bob");
    tapText("Send");
    waitForText("You have just said that.");
    // Bob's and the one of this client.
    EXPECT_EQ(server.requests<Request::send_whisper_msg>().size(), 2u);

    // Bob's shield is enforced by the server, so the next whisper is sent and refused there, and
    // its text does not enter the talk.
    bob.ask<Request::add_relation>({me, cs_relation::shielded});
    wait(4);
    type("UI_Social/Whisper/RichInput", "Are you there?");
    tapText("Send");
    waitForText("This player has blocked you.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(showsText("Are you there?"));
    closeWindow();

    bool shielded = false;
    social().ShieldRole(bobId, [&](const Verdict&) { shielded = true; });
    waitUntil([&] { return shielded; });
    // Bob's shield still stands, but the player's own is told first and stops the whisper in the
    // client.
    openTalkWith(bobId);
    type("UI_Social/Whisper/RichInput", "Still there?");
    tapText("Send");
    waitForText("You have blocked this player.");
    // Bob's greeting, "Hello Bob" and "Are you there?" make three; "Still there?" was not sent.
    EXPECT_EQ(server.requests<Request::send_whisper_msg>().size(), 3u);
}

TEST_F(WhisperJourney, AWhisperToAPlayerWhoIsAwayWaitsForHisLogin) {
    BareClient bob(server, "veteran2");
    bob.logIn();
    bob.ask<Request::send_whisper_msg>({.content = "Read this later", .param = server.player().id()});
    logIn();
    settle();
    const auto* talk = social().CacheManager->GetCacheMsgs(bob.snapshot().player_id);
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->front()->Content(), "Read this later");
    EXPECT_TRUE(social().RecentRoles.Contains(bob.snapshot().player_id));
}

// Twenty players whisper to him while he is away, a thousand lines or so to the bytes that one message of his login
// carries and a byte past them, whose count takes two bytes: he logs in, stays in the game, and reads them.
TEST_F(WhisperJourney, WhispersFilledPastTheBytesOfOneMessageComeWithHisLoginAndHeStaysInTheGame) {
    const size_t room = localserver::pushRoom(cs_s_push_type::whisper_msgs_init);
    Whisperers whisperers(server, server.player().id());
    const size_t said = whisperers.say(room - 1);
    ASSERT_GT(said, 900u);
    server.player().state.mails.mails.clear();
    logIn();
    settle();
    EXPECT_TRUE(GameMgr::inst()->session().connected());
    const size_t talks = TableUtil::GetGlobalVarInt(E_g_global_var::social_recent_maxCacheCount);
    // The list is kept to the table's limit, so there must be at least that many whisperers.
    EXPECT_EQ(static_cast<size_t>(social().RecentRoles.Count()), talks);
    tap("SocialTip");
    waitFor("UI_Social/Whisper");
    settle();
    EXPECT_GT(cells(), 0);
}

/// As many talks as the client keeps, each of as many lines as it keeps of one, by talkers of the longest names, every
/// line of the longest text and voice file name that a player may send and sharing a hero, wait for a player who is
/// away: his login carries the latest of them that one message of his client's buffer takes, and he stays in the game.
TEST_F(WhisperJourney, TheLongestWhispersOfEveryTalkWaitWithinWhatHisLoginCarries) {
    const size_t talks = TableUtil::GetGlobalVarInt(E_g_global_var::social_recent_maxCacheCount);
    const size_t lines = TableUtil::GetGlobalVarInt(E_g_global_var::social_whisper_MaxCacheCount_perRole);
    std::map<std::string, uint32_t> talkers;
    for (size_t talk = 0; talk < talks; ++talk) {
        BareClient client(server, "veteran talker " + std::to_string(talk));
        const uint32_t id = client.logIn().player_id;
        localserver::Player& talker = *server.world().findPlayerById(id);
        // The number makes each name differ, which the map from name to id relies on.
        talker.state.player_info.name = longestName(talk);
        const cs_chat_msg line = longestLine(talker, server.player().id());
        // The same line may be sent over and over here: the refusal of a text just said is made in
        // the game client, which a BareClient does not run.
        for (size_t each = 0; each < lines; ++each) client.ask<Request::send_whisper_msg>(line);
        talkers.emplace(talker.state.player_info.name, id);
    }
    // The friends' button opens what waits for him, not his mail.
    server.player().state.mails.mails.clear();
    logIn();
    settle();
    EXPECT_TRUE(GameMgr::inst()->session().connected());
    // The last talker spoke last, so his talk is the latest and must come whole.
    const auto* latest = social().CacheManager->GetCacheMsgs(talkers.at(longestName(talks - 1)));
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(latest->size(), lines);

    tap("SocialTip");
    waitFor("UI_Social/Whisper");
    settle();
    // The test does not assume which talk opens; the title leads back to the talker's id.
    const auto shown = talkers.find(textOf("UI_Social/Whisper/title"));
    ASSERT_NE(shown, talkers.end());
    EXPECT_GT(cells(), 0);
    // Compared with the cache and not with lines, since an older talk may have come only in part.
    EXPECT_EQ(cells(), static_cast<int>(social().CacheManager->GetCacheMsgs(shown->second)->size()));
}

}  // namespace
}  // namespace legions
