// The store's VIP view: the boxes of the levels paged with their dots, their purchase, and the way to the next level.
#include "modes/trace/source_trace_data.h"
#include "player/pay/pay_records.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

// The window is driven by node names, so these tests depend on the names in its layout as well as
// on the texts.
class VipViewJourney : public Journey {
protected:
    // Logs in first, so a test sets the player's state on the server before calling this. A change
    // made later needs a reconnect and the window opened again.
    void openTheVipView() {
        logIn();
        tap("PlayerVip");
        waitFor("UI_Pay");
        settle();
    }

    /// The box view that stands in the slot of that level.
    std::string slot(int level) { return "boxParent/" + std::to_string(level) + "/"; }
};

TEST_F(VipViewJourney, TheBoxesArePagedWithTheDotsOfThoseThatCanBeBought) {
    openTheVipView();
    EXPECT_TRUE(isShown("UI_Pay/m_VipBox"));
    EXPECT_FALSE(isShown("UI_Pay/m_PayRT"));
    EXPECT_EQ(textOf(slot(5) + "vipTitle"), "VIP 5") << "the box of the player's level";
    EXPECT_EQ(textOf("lastBtn_Vip"), "4");
    EXPECT_EQ(textOf("nextBtn_Vip"), "6");
    // The dot on a paging button speaks for the box it leads to, here level 4, not for the one in
    // view.
    EXPECT_TRUE(isShown("lastBtn_Vip_Hint")) << "a box that can be bought and has not been looked at";
    EXPECT_FALSE(isShown("nextBtn_Vip_Hint")) << "a level above the player's";

    tap("m_VipBox/last");
    settle();
    EXPECT_EQ(textOf(slot(4) + "vipTitle"), "VIP 4");
    EXPECT_EQ(textOf("lastBtn_Vip"), "3");
    EXPECT_EQ(textOf("nextBtn_Vip"), "5");
    // Back at level 5 the dot for level 4 is gone although nothing was bought: having the box in
    // view was enough to clear it.
    tap("m_VipBox/next");
    settle();
    EXPECT_EQ(textOf("lastBtn_Vip"), "4");
    EXPECT_FALSE(isShown("lastBtn_Vip_Hint")) << "the box looked at loses its dot";

    tap("m_VipBox/next");
    settle();
    EXPECT_EQ(textOf(slot(6) + "btnText"), "Buy");
    tap(slot(6) + "btnBuy");
    waitForText("Your VIP level is too low for this box.");
    // The level is checked before anything is sent, so the refusal must leave no purchase request
    // at the server.
    EXPECT_TRUE(server.requests<cs_request_type::buy_vip_box>().empty());
}

TEST_F(VipViewJourney, ADearBoxIsRefusedAndAnAffordableOneBought) {
    server.player().state.diamond_real = 100;
    openTheVipView();
    tap(slot(5) + "btnBuy");
    waitForText("Not enough ingots for this box.");
    EXPECT_TRUE(server.requests<cs_request_type::buy_vip_box>().empty());

    server.player().state.diamond_real = 5000;
    // The ingots were written straight into the server's state, with no push to the client.
    // Reconnecting makes the client take the new amount, and the window is then opened anew.
    reconnect();
    tap("PlayerVip");
    waitFor("UI_Pay");
    settle();
    tap(slot(5) + "btnBuy");
    dismissLoot();
    // The discounted price of the level 5 box is 680, so 4320 ingots remain.
    EXPECT_EQ(player().diamondReal(), 5000u - 680) << "the price after its discount";
    EXPECT_EQ(textOf(slot(5) + "btnText"), "Bought");
    // The button still answers after the purchase, but with words instead of a second order.
    tap(slot(5) + "btnBuy");
    waitForText("You have already bought this box.");
}

TEST_F(VipViewJourney, AtTheEndsThePageStays) {
    // Level and experience are cleared together, so the record does not pair level 0 with
    // experience gained for a higher one.
    server.player().state.player_info.vip = 0;
    server.player().state.vip_exp = 0;
    openTheVipView();
    EXPECT_EQ(textOf(slot(0) + "vipTitle"), "VIP 0");
    EXPECT_FALSE(isShown("m_VipBox/last")) << "no level below the first";
    EXPECT_TRUE(isShown(slot(1) + "box")) << "the spare view waits in the next slot";
    // With no experience yet, what is still needed equals the whole threshold of level 1.
    EXPECT_EQ(textOf("m_NeedExpText"), std::to_string(g_vip_k.at(1).exp));
}

TEST_F(VipViewJourney, AFreeBoxIsClaimedWithoutAPrice) {
    logIn();
    // A price of 1 at a discount of 0.5 comes to half an ingot, less than one whole ingot, and the
    // box is expected to count as free. The row is replaced after the first login, so the
    // reconnect below is needed before the window is read.
    g_vip_k.put({.level = 5,
                 .desc = "ui_vip_desc_5",
                 .exp = 1500,
                 .need_diamond = 1,
                 .discount = 0.5f,
                 .box_rewards_id = 910001});
    reconnect();
    tap("PlayerVip");
    waitFor("UI_Pay");
    settle();
    EXPECT_EQ(textOf(slot(5) + "btnText"), "Claim");
    EXPECT_FALSE(isShown(slot(5) + "curPrice"));
    EXPECT_FALSE(isShown(slot(5) + "obj_activity"));
    EXPECT_FALSE(isShown(slot(5) + "title"));
    tap(slot(5) + "btnBuy");
    dismissLoot();
    EXPECT_EQ(textOf(slot(5) + "btnText"), "Claimed");
}

TEST_F(VipViewJourney, AtTheTopLevelThePrivilegesAimAtTheLastRow) {
    // Levels count from 0, so the highest is one less than the number of rows: 11 rows would end
    // at level 10.
    server.player().state.player_info.vip = static_cast<uint8_t>(g_vip_k.size() - 1);
    logIn();
    open("UI_Pay");
    EXPECT_FALSE(isShown("m_NeedExpText")) << "nothing to say of a next level";
    EXPECT_EQ(textOf("m_NexVipExpText"), std::to_string(g_vip_k.at(static_cast<uint8_t>(g_vip_k.size() - 1)).exp));
    tap("m_Info/m_Pay");
    settle();
    EXPECT_FALSE(isShown("m_VipBox/next")) << "no level above the last";
    EXPECT_TRUE(isShown("UI_Pay/m_Vip"));
}

TEST_F(VipViewJourney, TheWaysToIngotsAndGemsLeadToTheStoresTwoViews) {
    logIn();
    open("UI_SourceTrace",
         SourceTraceData(E_g_trace_type::resource, static_cast<uint16_t>(E_g_res_type::diamond_real)));
    tapText("Store: buy ingots");
    waitFor("UI_Pay");
    settle();
    EXPECT_TRUE(isShown("UI_Pay/m_PayRT"));
    // Without this the store opened by the first way would still be there, and the next wait for
    // it would pass without the second way having led anywhere.
    UIWindowMgr::closeAll();
    open("UI_SourceTrace", SourceTraceData(E_g_trace_type::resource, static_cast<uint16_t>(E_g_res_type::diamond)));
    tapText("VIP boxes: bought in the store");
    waitFor("UI_Pay");
    settle();
    EXPECT_TRUE(isShown("UI_Pay/m_VipBox"));
}

}  // namespace
}  // namespace legions
