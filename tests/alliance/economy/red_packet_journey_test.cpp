/*
 * Plays the red packets through the windows themselves: the list, the sending, the details of one
 * packet and the link in the chat. Time is the main lever, for a bot sends a packet after half an
 * hour and bots take shares of the veteran's within seconds. In the client's redPackets2() the
 * newest packet is last, and its guid makes the name of its cell, such as packet_7 for guid 7,
 * which the tests tap or look for. The server's count of requests tells a share taken from a
 * packet only looked at.
 */
#include "alliance/economy/alliance_red_packets.h"
#include "alliance/state/alliance_home.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "social/chat/ui_group_chat.h"
#include "social/social_hooks.h"
#include "support/game/chat_links.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// The veteran's alliance, whose bots take shares of his packets and send their own.
class RedPacketJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    // Follows the alliance without a check for null, so the tests call it after logIn.
    static AllianceRedPackets& packets() { return legions::allianceOf(player())->part<AllianceRedPackets>(); }

    // Bots act as the server's clock moves on; the settle lets the client take in what they did
    // before the test reads it.
    void passTime(double seconds) {
        server.world().advance(seconds);
        settle();
    }
};

TEST_F(RedPacketJourney, EachSendButtonSaysItsWordOnceBesideThePrice) {
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_send_packet);
    waitFor("UI_AllianceRedPacket_handsel");
    settle();
    EXPECT_EQ(textOf("handsel_1/m_handselBtn"), "Send 100");
}

TEST_F(RedPacketJourney, TheDaysCountStandsInGreenBesideThePictureOfRealDiamonds) {
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_red_packet);
    waitFor("UI_AllianceRedPacket");
    settle();
    // The markup is compared whole, as the colour belongs to the count alone: 0 in green, then the
    // stroke and the limit of 10.
    EXPECT_EQ(find("m_haveGotDesText")->get<UIText>().text(), "<color=#34F332FF>0</color><size=14>/</size>10");
    Node* picture = find("m_haveGotDesComres");
    ASSERT_NE(picture, nullptr);
    const std::shared_ptr<Sprite> icon = picture->get<Image>().sprite();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), g_res_type_k.at(static_cast<uint8_t>(E_g_res_type::diamond_real)).icon);
}

TEST_F(RedPacketJourney, ABotsPacketIsToldOnTheAlliancesChannelAndItsLinkOpensThePackets) {
    logIn();
    passTime(1801);
    tap("ChatBrief");
    waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
    wait(1);
    tapText("Alliance");
    settle();
    EXPECT_TRUE(showsText("A red packet waits for the alliance!"));
    tapChatLink(*this, "unionMsgs", "union_redpacket");
    waitFor("UI_AllianceRedPacket");
}

TEST_F(RedPacketJourney, ASentPacketIsTakenByTheBotsAndItsDetailsRankThem) {
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_send_packet);
    waitFor("UI_AllianceRedPacket_handsel");
    tap("handsel_1/m_handselBtn");
    tapText("Yes");
    dismissLoot();
    waitFor("UI_AllianceRedPacket");
    ASSERT_FALSE(packets().redPackets2().empty());
    const auto packet = packets().redPackets2().back();
    const std::string item = "packet_" + std::to_string(packet->guid());
    // The first tap on his own packet takes the veteran's share, which is why the count further
    // down includes one of his own.
    tap(item);
    waitFor("UI_AllianceRedPacket_Info");
    closeWindow();
    // A bot takes a share in each of these steps of ten seconds: his own 1 and 2 more make the 3
    // of 5.
    passTime(10);
    passTime(10);
    tap(item);
    waitFor("UI_AllianceRedPacket_Info/taker_3");
    EXPECT_EQ(textOf("m_getTimesDestTxt"), "Shares taken: 3/5") << "his own and two bots'";

    closeWindow();
    passTime(10);
    tap(item);
    waitFor("UI_AllianceRedPacket_Info/taker_4");
    settle();
    const auto nameLeft = [this](int rank) {
        return UiRect::of(waitFor("taker_" + std::to_string(rank) + "/m_playerNameText")).worldBounds().x;
    };
    EXPECT_FLOAT_EQ(nameLeft(4), nameLeft(1)) << "a rank by number takes the room of a rank's picture";
    // Ranks 1 to 3 show a picture and no number; the fourth has the number, checked after the
    // loop.
    for (int rank = 1; rank <= 3; ++rank) {
        const std::string row = "taker_" + std::to_string(rank) + "/";
        EXPECT_TRUE(isShown(row + "rank" + std::to_string(rank))) << "a medal of its own for rank " << rank;
        EXPECT_FALSE(isShown(row + "m_rankText")) << rank;
    }
    EXPECT_TRUE(isShown("taker_4/rankBigger"));
    EXPECT_EQ(textOf("taker_4/m_rankText"), "4");
}

TEST_F(RedPacketJourney, ABotsPacketGivesOneShareThenSaysItIsTakenAndTheChatLinkLeadsToIt) {
    // A name is shown as it stands, neither as a key nor as markup.
    constexpr const char* kOddName = "<b>ui_alliance_task_get</b>";
    // The names are changed before the login, so that the client gets the odd ones from the start.
    // Members without a player in the world, and the veteran himself, are passed over.
    for (const localserver::AllianceMembership& member : localserver::allianceOf(server.player())->members)
        if (localserver::Player* bot = server.world().findPlayerById(member.playerId); bot && bot->isBot())
            bot->state.player_info.name = kOddName;
    logIn();
    passTime(1800);
    const auto packet = packets().redPackets2().back();
    ASSERT_NE(packet->playerId().id(), player().playerId());
    SocialHooks::openRedPacket();
    waitFor("UI_AllianceRedPacket");
    EXPECT_TRUE(showsText(kOddName));
    const std::string item = "packet_" + std::to_string(packet->guid());
    tap(item);
    waitFor("UI_AllianceRedPacket_Info");
    EXPECT_GT(packet->getNum(), 0u);
    closeWindow();
    waitForText("Taken");
    tap(item);
    waitFor("UI_AllianceRedPacket_Info");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_red_packet_get), 1) << "a taken packet is only looked at";
}

TEST_F(RedPacketJourney, TheFunctionOfTheAlliancesShopOpensThePacketsButNotInDebt) {
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_shop);
    waitFor("UI_AllianceRedPacket");
    closeWindow();
    // The fixture derives from Journey, not from EconomyJourney, so the debt is set and pushed
    // step by step here.
    localserver::ServerAlliance& served = *localserver::allianceOf(server.player());
    served.info.funds = -1;
    localserver::pushAllianceInfo(server.world(), served);
    settle();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_shop);
    waitForText("The alliance is in debt");
    EXPECT_FALSE(isShown("UI_AllianceRedPacket"));
}

TEST_F(RedPacketJourney, AnEmptyListSaysSoUntilABotsPacketComes) {
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_red_packet);
    waitFor("UI_AllianceRedPacket");
    settle();
    // No time has been passed since the login, so no bot has sent a packet; the text below is
    // meant for a list that is truly empty.
    ASSERT_TRUE(packets().redPackets2().empty());
    EXPECT_TRUE(showsText("No red packets yet."));
    passTime(1800);
    ASSERT_FALSE(packets().redPackets2().empty());
    // The window stays open, so the new cell must come from the list's own update.
    waitFor("packet_" + std::to_string(packets().redPackets2().back()->guid()));
    EXPECT_FALSE(showsText("No red packets yet."));
}

TEST_F(RedPacketJourney, AtTheDaysLimitAPacketIsOnlyLookedAtAndTheCountTurnsWhite) {
    logIn();
    passTime(1800);
    // 10 is the day's limit, as the text below shows, so the bot's packet, though untouched, can
    // no longer be taken from.
    localserver::countersToday(server.player()).alliance_red_packet_num = 10;
    localserver::pushCounters(server.player());
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_red_packet);
    waitFor("UI_AllianceRedPacket");
    settle();
    EXPECT_EQ(find("m_haveGotDesText")->get<UIText>().text(), "<color=#FFFFFF>10</color><size=14>/</size>10");
    tap("packet_" + std::to_string(packets().redPackets2().back()->guid()));
    waitForText("You cannot take from this packet.");
    waitFor("UI_AllianceRedPacket_Info");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_red_packet_get), 0);
}

TEST_F(RedPacketJourney, APacketSentWhileTheListIsOpenComesInAtTheTop) {
    logIn();
    passTime(1800);
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_red_packet);
    waitFor("UI_AllianceRedPacket");
    settle();
    // One packet must be there already, or index 0 would be the place of the new one in any case.
    const size_t before = packets().redPackets2().size();
    ASSERT_GT(before, 0u);
    passTime(1800);
    ASSERT_GT(packets().redPackets2().size(), before);
    const auto added = packets().redPackets2().back();
    EXPECT_EQ(waitFor("packet_" + std::to_string(added->guid())).siblingIndex(), 0) << "the newest first";
}

TEST_F(RedPacketJourney, ADeletedPacketLeavesTheListEvenIfItCouldStillBeTaken) {
    logIn();
    passTime(1800);
    const auto packet = packets().redPackets2().back();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_red_packet);
    const std::string item = "packet_" + std::to_string(packet->guid());
    waitFor(item);
    // The veteran has not taken his share, so it is the server's deletion alone that removes the
    // cell.
    server.player().push<cs_s_push_type::alliance_red_packet_delete>({packet->guid()});
    settle();
    EXPECT_FALSE(isShown(item));
}

}  // namespace
}  // namespace legions
