/*
 * Tests the client's wishes and red packets by calling their methods directly instead of tapping
 * windows, with the server's bots as the other members. Each call answers through a callback with
 * a Verdict, which told() turns into text: a refusal found on the client can come at once, while
 * an answer from the server needs settle() first. passTime() moves the server's clock so that bots
 * act and timers run out. Wishes and packets are held across updates, so the tests also show that
 * the same objects are kept current.
 */
#include "alliance/economy/alliance_red_packets.h"
#include "alliance/economy/alliance_wishes.h"
#include "alliance/economy/economy_journey.h"
#include "alliance/told.h"
#include "player/items/items.h"

namespace legions {
namespace {

using State = cs_alliance_red_packet_state;

class WishesAndPacketsJourney : public EconomyJourney {
protected:
    static AllianceWishes& wishes() { return alliance().part<AllianceWishes>(); }
    static AllianceRedPackets& packets() { return alliance().part<AllianceRedPackets>(); }

    /// A hero piece that the veteran holds.
    uint16_t heldPiece() {
        // Searches the server's items and skips entries with a count of 0 or without a table row.
        // If nothing fits, the failure is recorded and 0 returned, and the test runs on.
        for (const cs_item& held : veteran().state.items) {
            const g_item* row = g_item_k.find(held.id);
            if (held.count > 0 && row && row->type == static_cast<uint8_t>(E_g_item_type::hero_piece)) return held.id;
        }
        ADD_FAILURE() << "the veteran holds no hero piece";
        return 0;
    }

    // Advancing moves only the server's world; settle() then lets the client take in what happened
    // meanwhile.
    void passTime(double seconds) {
        server.world().advance(seconds);
        settle();
    }

    // Gives the first packet that the player did not send himself, or null if there is none, so
    // callers assert on it before use.
    AllianceRedPackets::Packet botsPacket() {
        for (const auto& packet : packets().redPackets2())
            if (packet->playerId().id() != player().playerId()) return packet;
        return nullptr;
    }
};

TEST_F(WishesAndPacketsJourney, AWishForAHeroPieceIsFilledByABotAndTheWaitRunsUntilTheNext) {
    logIn();
    const uint16_t piece = heldPiece();
    // Asked with 0, no particular item is meant: the answer is true here, and false further down
    // while the wait runs.
    EXPECT_TRUE(wishes().CanWishing(0));
    EXPECT_FALSE(wishes().CanWishing(146)) << "only a hero piece may be wished for";
    const uint32_t held = player().feature<Items>().count(piece);
    std::optional<std::string> answer;
    // No settle() stands between this call and the check, so the answer must be set before
    // Wishing() returns. That shows the refusal was made on the client.
    wishes().Wishing(146, [&](const Verdict& verdict) { answer = told(verdict); });
    EXPECT_EQ(answer, "ui_alliance_wishing_error") << "answered at once, not sent";
    wishes().Wishing(piece, [&](const Verdict& verdict) { answer = told(verdict); });
    settle();
    ASSERT_EQ(answer, "done");
    const auto mine = wishes().mine();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->itemId(), piece);
    EXPECT_FALSE(data().wishingTimer().isTimeout());
    EXPECT_FALSE(wishes().CanWishing(0));
    EXPECT_FALSE(wishes().CanDonateWishing(mine->guid())) << "nobody fills his own wish";

    // Half a minute is enough for one bot to give. The wish held since before must show it, and
    // the player's own count rises by that one piece.
    passTime(30);
    EXPECT_EQ(mine->donateTimes(), 1u);
    EXPECT_EQ(player().feature<Items>().count(piece), held + 1);
    // The optional keeps three outcomes apart: empty means that no answer came, false a refusal
    // and true success.
    std::optional<bool> cancelled;
    mine->Cancel([&](const Verdict& verdict) { cancelled = verdict.done(); });
    settle();
    EXPECT_EQ(cancelled, true);
    EXPECT_EQ(wishes().mine(), nullptr);
    EXPECT_FALSE(wishes().CanWishing(0)) << "the wait has begun again";
}

TEST_F(WishesAndPacketsJourney, FillingABotsWishPaysCoinsFeedsTheFundsAndIsDoneOnce) {
    logIn();
    ASSERT_FALSE(wishes().wishingList().empty()) << "the bots wish for pieces that he holds";
    const auto wish = wishes().wishingList().front();
    ASSERT_TRUE(wishes().CanDonateWishing(wish->guid()));
    const uint32_t coins = player().getResourceValue(E_g_res_type::alliance_coin);
    const int32_t funds = alliance().funds();
    std::optional<std::string> answer;
    wishes().DonateWishing(wish->guid(), [&](const Verdict& verdict) { answer = told(verdict); });
    settle();
    ASSERT_EQ(answer, "done");
    EXPECT_EQ(player().getResourceValue(E_g_res_type::alliance_coin), coins + wish->alliance_wish_rwd_num());
    EXPECT_GT(alliance().funds(), funds);
    EXPECT_EQ(wish->donateTimes(), 1u);
    EXPECT_FALSE(wishes().CanDonateWishing(wish->guid()));
    EXPECT_EQ(data().salary(E_g_alliance_salary_type::wishing)->times(), 1);

    // With a single wish in the list, front and back are the same one, already filled, and this
    // part is skipped. Otherwise the server's items are cleared and a count of 0 is pushed for
    // this piece, so the client knows it is gone.
    const auto other = wishes().wishingList().back();
    if (other != wish) {
        veteran().state.items.clear();
        veteran().push<Push::update_item>({other->itemId(), 0});
        settle();
        EXPECT_FALSE(wishes().CanDonateWishing(other->guid())) << "without the piece there is nothing to give";
    }
}

TEST_F(WishesAndPacketsJourney, BotsTakeTheSharesOfASentPacketUntilItClosesAndTheTakersShareStays) {
    logIn();
    EXPECT_EQ(packets().CanSendRedPacket(1), client_error::none);
    std::optional<std::string> sent;
    packets().SendRedPacket(1, [&](const Verdict& verdict) { sent = told(verdict); });
    settle();
    ASSERT_EQ(sent, "done");
    ASSERT_FALSE(packets().redPackets2().empty());
    // The packet just sent is expected at the end of the list; the sender check on the next line
    // confirms it.
    const auto packet = packets().redPackets2().back();
    EXPECT_EQ(packet->playerId().id(), player().playerId());
    EXPECT_TRUE(packet->CanGet()) << "the sender may take a share like anyone";

    std::optional<bool> took;
    packet->GetRedPacket([&](const Verdict& verdict) { took = verdict.done(); });
    settle();
    EXPECT_EQ(took, true);
    const uint32_t share = packet->getNum();
    EXPECT_GT(share, 0u);
    EXPECT_FALSE(packet->CanGet());
    const uint8_t shares = packet->sta()->max_count;
    // Allows at most one pass of ten seconds for each share, so a packet of 5 shares gets up to 50
    // seconds. The limit makes a packet that never closes fail the next check instead of looping
    // for ever.
    for (int each = 0; each < shares && packet->state() == State::open; ++each) passTime(10);
    EXPECT_EQ(packet->state(), State::close);
    EXPECT_EQ(packet->infoList().size(), shares);
    EXPECT_EQ(packet->getNum(), share) << "a closed packet still shows what he took";
    // The sum takes in the player's own share and those of the bots, so splitting the packet may
    // neither lose nor add a unit.
    uint32_t total = 0;
    for (const auto& [times, info] : packet->infoList()) total += info.getNum();
    EXPECT_EQ(total, packet->sta()->need_res_num) << "the shares add up to the packet";

    passTime(600);
    EXPECT_EQ(packets().findRedPacket(packet->guid()), nullptr) << "an ended packet goes after a while";
}

TEST_F(WishesAndPacketsJourney, APacketOfNoRowOrBeyondHisPurseIsNotSent) {
    veteran().state.diamond = 0;
    logIn();
    // settle() comes before the return, so an answer is caught whether it is given at once or by
    // the server. An empty result means that none came.
    const auto sending = [this](uint8_t id) {
        std::optional<std::string> answer;
        packets().SendRedPacket(id, [&](const Verdict& verdict) { answer = told(verdict); });
        settle();
        return answer;
    };
    EXPECT_EQ(sending(1), "ui_alliance_redpacket_resourcenotenough") << "without the diamonds";
    EXPECT_EQ(sending(99), "ui_failTips_allianceEconomy_other") << "a packet that no row holds";
    EXPECT_EQ(packets().CanSendRedPacket(99), client_error::clientError);
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_red_packet_send), 0);
}

TEST_F(WishesAndPacketsJourney, ABotsPacketGivesOneShareAndTimesOut) {
    logIn();
    // Half an hour on the server's clock gives the bots time to send a packet of their own.
    passTime(1800);
    const auto packet = botsPacket();
    ASSERT_NE(packet, nullptr);
    ASSERT_TRUE(packet->CanGet());
    // Debt blocks both taking a share and sending a packet. The funds must be back above zero
    // before GetRedPacket(), which is expected to succeed.
    setFunds(-1);
    EXPECT_FALSE(packet->CanGet()) << "debt takes no share";
    EXPECT_EQ(packets().CanSendRedPacket(1), client_error::notEnoughFunds);
    setFunds(10);
    // The expectation inside the callback runs only if an answer comes; the share checked after
    // settle() is the proof that one did.
    packet->GetRedPacket([](const Verdict& verdict) { EXPECT_TRUE(verdict.done()); });
    settle();
    EXPECT_GT(packet->getNum(), 0u);
    localserver::countersToday(veteran()).alliance_red_packet_num = 0;
    // The whole life is passed although some of it may be over already, so the packet has surely
    // run out, whatever value the table holds.
    passTime(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_red_packet_life));
    EXPECT_EQ(packet->state(), State::timeout);
}

/// An update tells the wisher and the sender as the server has them now, renamed since, say; a wish keeps its item
/// and its time, a packet its kind and its time.
TEST_F(WishesAndPacketsJourney, AnUpdateTellsTheWisherAndTheSenderAsTheyAreNow) {
    logIn();
    passTime(1800);
    ASSERT_FALSE(wishes().wishingList().empty());
    const auto wish = wishes().wishingList().front();
    const uint16_t item = wish->itemId();
    const uint32_t ends = wish->timer().endTS();
    // A copy of the wisher's record with only the name changed, so the update is about the same
    // player.
    cs_player_id wisher = wish->playerId().raw();
    wisher.name = "Hazel";
    // The update names no item and no time. The client must therefore keep those it has and not
    // overwrite them with the empty fields of the message.
    veteran().push<cs_s_push_type::alliance_wishing_update>({.guid = wish->guid(), .player_id = wisher});
    const auto packet = botsPacket();
    ASSERT_NE(packet, nullptr);
    const uint32_t sent = packet->timer().startTS();
    cs_player_id sender = packet->playerId().raw();
    sender.name = "Rowan";
    veteran().push<cs_s_push_type::alliance_red_packet_update>(
        {.guid = packet->guid(), .packet_id = 1, .player_id = sender, .state = State::open});
    settle();

    EXPECT_EQ(wish->playerId().name(), "Hazel");
    EXPECT_EQ(wish->itemId(), item);
    EXPECT_EQ(wish->timer().endTS(), ends);
    EXPECT_EQ(packet->playerId().name(), "Rowan");
    EXPECT_EQ(packet->timer().startTS(), sent);
}

}  // namespace
}  // namespace legions
