#include "core/config/setting_util.h"
#include "engine/input/input.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/social/relations.h"
#include "localserver/world/bots.h"
#include "social/chat/ui_group_chat.h"
#include "social/contacts/social_cache.h"
#include "social/contacts/social_state.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using Request = cs_request_type;

class GroupChatJourney : public Journey {
protected:
    GroupChatJourney() {
        // A server where nobody has spoken yet, and a veteran who knows nobody.
        localserver::forgetWhatWasSaid(server.player());
        localserver::forgetContacts(server.player());
    }

    static SocialState& social() { return player().feature<SocialState>(); }

    void openFromTheBrief() {
        tap("ChatBrief");
        waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
        wait(1);
    }

    void say(const std::string& text) {
        type("UI_GroupChat/RichInput", text);
        tap("UI_GroupChat/sendBtn");
        settle();
    }

    int worldLines() const {
        return static_cast<int>(findAll("UI_GroupChat/worldMsgs/content/OtherMsgPrefab").size() +
                                findAll("UI_GroupChat/worldMsgs/content/MineMsgPrefab").size());
    }

    /// The texts of the world channel's cells, top to bottom.
    std::vector<std::string> worldTexts() const {
        std::vector<std::string> texts;
        for (Node* cell : find("UI_GroupChat/worldMsgs/content")->children())
            if (cell->activeSelf()) texts.push_back(cell->findDescendant("Content")->get<UIText>().text());
        return texts;
    }

    void botSays(int from, int to) {
        for (int line = from; line <= to; ++line)
            localserver::sayOnWorld(*server.world().bots().front(), "Line " + std::to_string(line));
        settle();
    }
};

TEST_F(GroupChatJourney, TwoPlayersTalkOnTheWorldChannelAndTheBriefShowsIt) {
    logIn();
    BareClient bob(server, "veteran2");
    bob.logIn();
    openFromTheBrief();
    EXPECT_TRUE(showsText("Nothing has been said here yet."));
    say("Hello world");
    EXPECT_EQ(worldLines(), 1);
    const auto heard = bob.heard<cs_s_push_type::groupchat_msg>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].msg.content, "Hello world");

    bob.ask<Request::send_groupchat>({.content = "Hi <b>all</b>", .param = uint32_t(cs_groupchat_channel::world)});
    settle();
    EXPECT_EQ(worldLines(), 2);
    EXPECT_TRUE(showsText("Hi <b>all</b>"));
    EXPECT_FALSE(showsText("Nothing has been said here yet."));
    tap("UI_GroupChat/close");
    wait(1);
    EXPECT_FALSE(GroupChat::IsShowing());
    EXPECT_TRUE(showsText("Veteran2:Hi <b>all</b>"));
}

/// On a notched screen of twice the design's pixels the panel comes to rest beside the notch: its inset of 128 pixels
/// is 64 of the design's units.
TEST_F(GroupChatJourney, ThePanelKeepsClearOfTheNotchInDesignUnits) {
    Screen::setSize(2272, 1280);
    Screen::setSafeArea(Rect{128, 0, 2144, 1280});
    logIn();
    openFromTheBrief();
    EXPECT_FLOAT_EQ(UiRect::of(waitFor("UI_GroupChat/Panel")).anchoredPosition().x, 64);
}

// The client stops the typing at the limit; the server refuses what a client that did not would send.
TEST_F(GroupChatJourney, TheServerRefusesAnEmptyChatTextAndOneBeyondWhatCanBeTyped) {
    BareClient bob(server, "veteran2");
    bob.logIn();
    const size_t most = localserver::chatLineMostBytes();
    for (const auto& [length, expected] :
         {std::pair{most, cs_error::ok}, std::pair{most + 1, cs_error::COMMON_TIPS_invalid_request},
          std::pair{size_t{0}, cs_error::COMMON_TIPS_invalid_request}}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'a');
        const uint32_t world = uint32_t(cs_groupchat_channel::world);
        EXPECT_EQ(bob.ask(Request::send_groupchat, codec::encode(cs_chat_msg{.content = text, .param = world})),
                  expected);
        const uint32_t crane = server.world().bots().front()->id();
        EXPECT_EQ(bob.ask(Request::send_whisper_msg, codec::encode(cs_chat_msg{.content = text, .param = crane})),
                  expected);
    }
}

// An emoji counts as two characters however many zeros lead its number, so the input takes as many as a player
// cares to type into its tag; the line goes out in the short form, which the server's bound takes.
TEST_F(GroupChatJourney, EmojiTypedWithLeadingZerosAreSentInTheirShortForm) {
    logIn();
    BareClient bob(server, "veteran2");
    bob.logIn();
    openFromTheBrief();
    tap("UI_GroupChat/RichInput");
    const int tags = TableUtil::GetGlobalVarInt(E_g_global_var::chat_char_limit) / 2 - 1;
    for (int tag = 0; tag < tags; ++tag) {
        Input::feedText("#[1]");
        for (const Key key : {Key::Left, Key::Left}) Input::feedKey(key);
        Input::feedText(std::string(40, '0'));
        Input::feedKey(Key::End);
    }
    settle();
    tap("UI_GroupChat/sendBtn");
    settle();
    EXPECT_FALSE(showsText("That cannot be done right now."));
    std::string sent;
    for (int tag = 0; tag < tags; ++tag) sent += "#[1]";
    const auto heard = bob.heard<cs_s_push_type::groupchat_msg>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].msg.content, sent);
    EXPECT_EQ(worldLines(), 1);
}

// Typed or pasted at the limit, an emoji's tag goes whole or not at all: it counts as its picture, and a cut that
// falls inside it falls before it, so that no reader meets half a tag as its letters.
TEST_F(GroupChatJourney, ALineCutAtTheLimitHoldsNoHalfOfAnEmojiTag) {
    logIn();
    BareClient bob(server, "veteran2");
    bob.logIn();
    openFromTheBrief();
    const int limit = TableUtil::GetGlobalVarInt(E_g_global_var::chat_char_limit);
    const auto letters = [](int count, char letter) { return std::string(static_cast<size_t>(count), letter); };
    const struct {
        std::string typed;
        std::string sent;
    } cases[] = {
        // The picture fits in the last two places, though its letters would not.
        {letters(limit - 2, 'a') + "#[49]bb", letters(limit - 2, 'a') + "#[49]"},
        {letters(limit - 4, 'b') + "#[7]#[49]", letters(limit - 4, 'b') + "#[7]#[49]"},
        // One place is left: the tag goes, its "#" too, and what follows it.
        {letters(limit - 1, 'c') + "#[49]b", letters(limit - 1, 'c')},
        {letters(limit - 1, 'd') + "#[4]", letters(limit - 1, 'd')},
        {letters(limit, 'e') + "#[49]", letters(limit, 'e')},
    };
    size_t said = 0;
    for (const auto& [typed, sent] : cases) {
        SCOPED_TRACE(typed);
        say(typed);
        const auto heard = bob.heard<cs_s_push_type::groupchat_msg>();
        ASSERT_EQ(heard.size(), ++said);
        EXPECT_EQ(heard.back().msg.content, sent);
    }
}

// A character that no font of the game draws, as a face, would be an empty box in every reader's chat: the input
// does not take it, and takes every other character of the text; a text of blanks it does not send.
TEST_F(GroupChatJourney, TheInputKeepsOutWhatNoFontDraws) {
    logIn();
    BareClient bob(server, "veteran2");
    bob.logIn();
    openFromTheBrief();
    // Blanks of any width show nothing: nothing is sent.
    say("\u3000 \u3000");
    EXPECT_EQ(server.requestCount(Request::send_groupchat), 0);
    say("Hi \U0001F600 there \u4F60\u597D\U0001F680!");
    const auto heard = bob.heard<cs_s_push_type::groupchat_msg>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].msg.content, "Hi  there \u4F60\u597D!");
    EXPECT_TRUE(showsText("Hi  there \u4F60\u597D!"));
}

// Lines with a voice file name as long as a request can carry are refused, and the channel that every login is sent
// stays within the client's buffer; lines of the longest words and file name still reach the next login.
TEST_F(GroupChatJourney, AHandMadeClientsLongVoiceNamesShutNobodyOut) {
    BareClient bob(server, "veteran2");
    bob.logIn();
    const uint32_t world = uint32_t(cs_groupchat_channel::world);
    const size_t mostWords = localserver::chatLineMostBytes();
    // As long as a file system holds a file's name.
    const std::string longestFileName(255, 'v');
    for (int line = 1; line <= 5; ++line) {
        std::string words(mostWords, 'w');
        words.replace(0, 6, fmt::format("Full {}", line));
        const cs_chat_msg said{.content = words, .voice_fileName = longestFileName, .param = world};
        EXPECT_EQ(bob.ask(Request::send_groupchat, codec::encode(said)), cs_error::ok);
    }
    for (int line = 1; line <= 6; ++line) {
        const cs_chat_msg said{
            .content = "Line " + std::to_string(line), .voice_fileName = std::string(210'000, 'v'), .param = world};
        EXPECT_EQ(bob.ask(Request::send_groupchat, codec::encode(said)), cs_error::COMMON_TIPS_invalid_request);
    }

    logIn();
    openFromTheBrief();
    const auto texts = worldTexts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_TRUE(texts.back().find("Full 5") != std::string::npos) << texts.back();
    EXPECT_FALSE(showsText("Line 1"));
}

TEST_F(GroupChatJourney, ALowPlayerAndAMutedOneAreRefusedBeforeAnythingIsSent) {
    server.player().state.player_info.level = 9;
    logIn();
    openFromTheBrief();
    say("Hello");
    waitForText("You can speak in the channels from level 10.");
    EXPECT_EQ(server.requestCount(Request::send_groupchat), 0);

    server.player().push<cs_s_push_type::mute_update>({1});
    settle();
    type("UI_GroupChat/RichInput", "Hello again");
    tap("UI_GroupChat/sendBtn");
    waitForText("You have been muted.");
    EXPECT_EQ(server.requestCount(Request::send_groupchat), 0);
}

TEST_F(GroupChatJourney, ASendWhoseAnswerIsLostWithTheConnectionLowersTheWaitingScreen) {
    logIn();
    openFromTheBrief();
    type("UI_GroupChat/RichInput", "Is anyone there?");
    tapWithTheAnswerLost("UI_GroupChat/sendBtn", Request::send_groupchat);
}

TEST_F(GroupChatJourney, TheSettingsClearEveryTalkOnTheDeviceAfterAskingAndListTheBlocked) {
    logIn();
    localserver::whisper(*server.world().bots().front(), server.player(), "Keep this between us");
    settle();
    social().CacheManager->CacheToLocalImmediate();
    const auto histories = SocialCacheManager::folderOf(server.player().id()) / "MsgHistory";
    ASSERT_TRUE(std::filesystem::exists(histories));

    openFromTheBrief();
    tapText("System");
    settle();
    tapText("Chat settings");
    waitFor("UI_ChatSettings");
    settle();
    tapText("Clear every talk");
    waitForText("Clear every talk kept on this device?");
    tapText("Yes");
    settle();
    EXPECT_FALSE(std::filesystem::exists(histories));
    EXPECT_EQ(social().CacheManager->GetCacheMsgs(server.world().bots().front()->id()), nullptr);

    tapText("Blocked players");
    waitFor("UI_Social");
    settle();
    EXPECT_TRUE(showsText("You have blocked nobody."));
}

TEST_F(GroupChatJourney, TheBriefKeepsThirtyLinesAndTheThirtyFirstTakesTheOldestsCellAtTheBottom) {
    logIn();
    const auto lines = [this] {
        std::vector<std::string> shown;
        for (Node* cell : find("ChatBrief/grid")->children())
            if (cell->activeSelf()) shown.push_back(cell->child("Content").get<UIText>().text());
        return shown;
    };
    for (int line = 1; line <= 31; ++line)
        localserver::sayOnWorld(*server.world().bots().front(), "Line " + std::to_string(line));
    settle();
    const auto shown = lines();
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_TRUE(shown.back().ends_with("Line 31")) << shown.back();
    EXPECT_TRUE(shown.front().ends_with("Line 2")) << shown.front();
}

TEST_F(GroupChatJourney, WhatIsSaidWhileTheChannelIsClosedShowsWhenItOpensAsManyAsItKeeps) {
    const auto kept =
        static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::social_groupMsg_MaxCacheCount_showing));
    logIn();
    botSays(1, static_cast<int>(kept) + 1);
    openFromTheBrief();
    auto texts = worldTexts();
    ASSERT_EQ(texts.size(), kept);
    EXPECT_TRUE(texts.front().ends_with("Line 2")) << texts.front();
    EXPECT_TRUE(texts.back().ends_with(fmt::format("Line {}", kept + 1))) << texts.back();

    // Open, each line comes at once; closed again, the oldest still make way for the newest.
    botSays(static_cast<int>(kept) + 2, static_cast<int>(kept) + 2);
    EXPECT_TRUE(worldTexts().back().ends_with(fmt::format("Line {}", kept + 2))) << worldTexts().back();
    tap("UI_GroupChat/close");
    wait(1);
    botSays(static_cast<int>(kept) + 3, static_cast<int>(kept) + 4);
    openFromTheBrief();
    texts = worldTexts();
    ASSERT_EQ(texts.size(), kept);
    EXPECT_TRUE(texts.front().ends_with("Line 5")) << texts.front();
    EXPECT_TRUE(texts.back().ends_with(fmt::format("Line {}", kept + 4))) << texts.back();
}

TEST_F(GroupChatJourney, AfterALoginElsewhereAndItsOKTheOpenWindowTakesNewWorldLines) {
    logIn();
    openFromTheBrief();
    tap("UI_GroupChat/close");
    wait(1);
    BareClient elsewhere(server, "veteran");
    elsewhere.logIn();
    reconnectByTheBox();
    openFromTheBrief();
    say("Glad to be here");
    localserver::sayOnWorld(*server.world().bots().front(), "Welcome back, commander");
    settle();
    EXPECT_EQ(server.requests<Request::send_groupchat>().size(), 1u);
    const std::vector<std::string> texts = worldTexts();
    ASSERT_EQ(texts.size(), 2u) << "the open window's world channel";
    EXPECT_TRUE(texts[0].ends_with("Glad to be here")) << texts[0];
    EXPECT_TRUE(texts[1].ends_with("Welcome back, commander")) << texts[1];
}

TEST_F(GroupChatJourney, TheSystemChannelHasTheSettingsAndTheAllianceOneTellsHowToJoin) {
    logIn();
    openFromTheBrief();
    tapText("Alliance");
    settle();
    EXPECT_TRUE(showsText("Join an alliance to talk with its members here."));
    EXPECT_FALSE(isShown("UI_GroupChat/RichInput"));
    tapText("System");
    settle();
    EXPECT_FALSE(isShown("UI_GroupChat/RichInput"));
    tapText("Chat settings");
    waitFor("UI_ChatSettings");
    settle();
    // The world off: its talk no longer reaches the brief, while the system lines still do.
    tapText("World");
    EXPECT_FALSE(SettingUtil::GetInt(std::string(SettingUtil::ChatBriefDisplayChannel) + "world", 1) == 1);
    closeWindow();
    localserver::sayOnWorld(*server.world().bots().front(), "Anyone for the tower?");
    settle();
    EXPECT_EQ(social().CacheManager->GetGroupCacheMsgs().size(), 1u);
    tap("UI_GroupChat/close");
    wait(1);
    EXPECT_FALSE(showsText("Red Crane:Anyone for the tower?"));
}

TEST_F(GroupChatJourney, AnAnnouncementNamesAPlayerAsHisNameStandsOnTheMarqueeAndInTheSystemChannel) {
    logIn();
    server.player().push<cs_s_push_type::new_world_msg>({.type = cs_worldMsg_type::system,
                                                         .content = "ui_worldMsg_worldBoss_lucky",
                                                         .need_parse = true,
                                                         .values = {{"<b>Bold</b> [C]", false}}});
    const std::string line = "Fortune has smiled on <b>Bold</b> [C] in the fight with the world boss!";
    waitUntil([&] { return textOf("message") == line; }, "the marquee");
    EXPECT_TRUE(showsText("[System]\u00a0" + line)) << "the brief";
    openFromTheBrief();
    tapText("System");
    settle();
    EXPECT_TRUE(showsText(line));
}

/// Those who have taken a side in the season's war hear its channel, on any side; the others neither hear nor speak.
TEST_F(GroupChatJourney, TheHegemonysChannelIsForThoseWhoFightItsWar) {
    const uint8_t season = localserver::warOf(server.world()).season;
    ASSERT_NE(season, 0) << "the sample world's season is open";
    server.player().state.hegemony_info = {.season_id = season, .faction_id = 1, .current_season_id = season};
    server.player("veteran2").state.hegemony_info = {.season_id = season, .faction_id = 2, .current_season_id = season};
    logIn();
    BareClient foe(server, "veteran2");
    foe.logIn();
    BareClient outsider(server, "veteran3");
    outsider.logIn();
    openFromTheBrief();
    tapText("Hegemony");
    settle();
    say("Hold the ford");
    EXPECT_FALSE(showsText("Something went wrong"));
    EXPECT_EQ(findAll("UI_GroupChat/hegemonyMsgs/content/MineMsgPrefab").size(), 1u);
    const auto heard = foe.heard<cs_s_push_type::groupchat_msg>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].msg.content, "Hold the ford");
    EXPECT_TRUE(outsider.heard<cs_s_push_type::groupchat_msg>().empty());

    const uint32_t hegemony = uint32_t(cs_groupchat_channel::hegemony);
    EXPECT_EQ(outsider.ask(Request::send_groupchat, codec::encode(cs_chat_msg{.content = "Hi", .param = hegemony})),
              cs_error::function_not_open);
}

/// What was said there while the player was away greets him when he logs in, as long as the season lasts.
TEST_F(GroupChatJourney, ALoginHearsWhatTheHegemonysChannelSaidInItsSeason) {
    const uint8_t season = localserver::warOf(server.world()).season;
    ASSERT_NE(season, 0) << "the sample world's season is open";
    server.player().state.hegemony_info = {.season_id = season, .faction_id = 1, .current_season_id = season};
    server.player("veteran2").state.hegemony_info = {.season_id = season, .faction_id = 2, .current_season_id = season};
    BareClient foe(server, "veteran2");
    foe.logIn();
    const uint32_t hegemony = uint32_t(cs_groupchat_channel::hegemony);
    ASSERT_EQ(
        foe.ask(Request::send_groupchat, codec::encode(cs_chat_msg{.content = "Cross at dawn", .param = hegemony})),
        cs_error::ok);

    logIn();
    openFromTheBrief();
    tapText("Hegemony");
    settle();
    EXPECT_TRUE(showsText("Cross at dawn"));
    EXPECT_EQ(findAll("UI_GroupChat/hegemonyMsgs/content/OtherMsgPrefab").size(), 1u);
    EXPECT_FALSE(showsText("Something went wrong"));

    BareClient outsider(server, "veteran3");
    outsider.logIn();
    EXPECT_TRUE(outsider.heard<cs_s_push_type::hegemony_msgs_init>().empty());

    const uint8_t next = season + 1;
    localserver::openSeason(server.world(), next);
    server.player("veteran2").state.hegemony_info = {.season_id = next, .faction_id = 2, .current_season_id = next};
    BareClient again(server, "veteran2");
    again.logIn();
    EXPECT_TRUE(again.heard<cs_s_push_type::hegemony_msgs_init>().empty()) << "a new season forgets the last";
}

/// The bots at war now and then cry a won cell on the channel, which a member then finds there and at his next login.
TEST_F(GroupChatJourney, TheWarsBotsCryTheirWinsOnTheHegemonysChannel) {
    localserver::World& world = server.world();
    const uint8_t season = localserver::warOf(world).season;
    ASSERT_NE(season, 0) << "the sample world's season is open";
    server.player().state.hegemony_info = {.season_id = season, .faction_id = 1, .current_season_id = season};
    server.player("veteran2").state.hegemony_info = {.season_id = season, .faction_id = 2, .current_season_id = season};
    logIn();
    // The bots move while somebody looks at the map.
    localserver::warOf(world).present.insert(server.player().id());
    const auto cried = [&] {
        return std::ranges::any_of(social().CacheManager->GetGroupCacheMsgs(),
                                   [](const auto& msg) { return msg->Channel() == cs_groupchat_channel::hegemony; });
    };
    for (int round = 0; round < 180 && !cried(); ++round) {
        world.advance(20);
        settle();
    }
    ASSERT_TRUE(cried());
    openFromTheBrief();
    tapText("Hegemony");
    settle();
    EXPECT_FALSE(findAll("UI_GroupChat/hegemonyMsgs/content/OtherMsgPrefab").empty());

    BareClient late(server, "veteran2");
    late.logIn();
    const auto greeting = late.heard<cs_s_push_type::hegemony_msgs_init>();
    ASSERT_EQ(greeting.size(), 1u);
    EXPECT_FALSE(greeting[0].msgs.empty());
}

TEST_F(GroupChatJourney, AStrollersWordsOnTheWorldClockReachTheChannelAndALateLoginHearsTheLast) {
    logIn();
    wait(1900);
    settle();
    EXPECT_FALSE(social().CacheManager->GetGroupCacheMsgs().empty());
    const size_t said = social().CacheManager->GetGroupCacheMsgs().size();
    BareClient late(server, "veteran3");
    late.logIn();
    const auto init = late.heard<cs_s_push_type::groupchat_msgs_init>();
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].msgs.size(), said);
}

}  // namespace
}  // namespace legions
