/*
 * Plays the boss-loot auction through its windows and its client state, against a local server
 * whose alliance the player leads. Most tests set the server up first (clock, loot, diamonds,
 * membership) and only then log in, so that the client starts from that state. The window or a
 * direct get() fills the state's list of lots, and the checks compare that list, the shown cells
 * and the server's own player record. Counts of requests tell a refusal made by the client from
 * one that went to the server.
 */
#include "alliance/activities/auction/alliance_boss_auction_state.h"
#include "alliance/activities/auction/windows/auction_open_data.h"
#include "alliance/told.h"
#include "core/text/string_util.h"
#include "heroes/model/hero_state.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_auction.h"
#include "localserver/world/calendar.h"
#include "player/functions/func_util.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using Type = cs_alliance_boss_auction_type;
using BuyType = cs_alliance_boss_auction_buy_type;
using E_CanBuy = AllianceBossAuctionGoods::E_CanBuy;

/// The veteran presides over an alliance whose first boss has fallen, so that its loot is up; the clock stands at
/// the hour given, of the world's zone.
class BossLootJourney : public Journey {
protected:
    // Only the server is prepared here. Each test logs in itself, after it has changed what the
    // client is to find.
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    /// The first boss has just fallen.
    void putUpLoot() { localserver::auctionBossLoot(server.world(), alliance(), g_alliance_boss_type_k.at(1)); }

    // Needs the player to be a member still, since the pointer is dereferenced: a test that takes
    // him out of the alliance must be done with at() and putUpLoot() by then.
    localserver::ServerAlliance& alliance() { return *localserver::allianceOf(server.player()); }
    static AllianceBossAuctionState& auction() { return player().feature<AllianceBossAuctionState>(); }

    // Goes forward to the next time the clock shows five past the hour, which may be tomorrow, and
    // puts the loot up only afterwards: the jump can last most of a day, and lots put up before it
    // would have aged by as much.
    void at(int hour) {
        localserver::World& world = server.world();
        world.advanceTo(*localserver::nextTime(world, {.hour = hour, .minute = 5}, world.now()));
        putUpLoot();
    }

    // Takes the route of the function's button and returns once the first page has been fetched.
    // That costs one goods request, which the tests that count requests include.
    void openAllianceAuction() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_auction);
        waitFor("UI_AllianceAuction");
        settle();
    }

    /// The lots' names as the window shows them, from the top.
    std::vector<std::string> shownLots() {
        // Reads the cells in the order of the grid's children and not the state's list, so it
        // shows what the player sees. Inactive cells and children that are no lots are passed
        // over.
        std::vector<std::string> names;
        for (Node* cell : waitFor("m_Grid").children())
            if (cell->activeSelf() && cell->name().starts_with("lot_"))
                names.push_back(cell->findDescendant("m_ItemNameText")->get<UIText>().text());
        return names;
    }

    // The first lot of the state's list, whatever the window's order. It needs a page that has
    // been fetched and isn't empty, as front() has no meaning on an empty list.
    uint64_t firstLot() { return auction().goodsL().front()->id(); }
};

// Follows one bid from the tap to its return: the diamonds leave the player when he bids and come
// back when he is outbid.
TEST_F(BossLootJourney, ABidIsHeldUntilABotOutbidsIt) {
    at(9);
    logIn();
    openAllianceAuction();
    ASSERT_EQ(auction().goodsL().size(), 3u) << "the first boss's loot";
    // The id, the highest bid and the diamonds are read before the bid, because the refetch that
    // follows it changes the lot's record.
    const uint64_t lot = firstLot();
    const std::string cell = "lot_" + std::to_string(lot);
    const uint32_t highest = auction().goodsL().front()->bidPrice();
    const uint32_t real = server.player().state.diamond_real;
    tap(cell + "/m_BidImage");
    waitFor("UI_AllianceAuction_Bid");
    tap("m_ConfirmBtn");
    settle();
    EXPECT_TRUE(isShown("UI_AllianceAuction_Bid")) << "a bid leaves the dialog open";
    tapText("Cancel");
    waitUntilGone("UI_AllianceAuction_Bid");
    EXPECT_EQ(textOf(cell + "/m_BidText"), "Highest bid is yours") << "the refetch shows the bid";
    // The dialog starts at one above the highest bid, and that whole amount is taken at once: over
    // a highest bid of 100 he pays 101.
    EXPECT_EQ(server.player().state.diamond_real, real - (highest + 1)) << "the least bid, held";
    tap(cell + "/m_BidImage");
    settle();
    EXPECT_FALSE(isShown("UI_AllianceAuction_Bid")) << "no bid over his own";

    // Time for a bot to bid. The window is then closed and opened again so that the lots are
    // fetched anew.
    wait(31);
    closeWindow();
    openAllianceAuction();
    EXPECT_EQ(textOf(cell + "/m_BidText"), "Bid") << "a bot has outbid him";
    EXPECT_EQ(server.player().state.diamond_real, real) << "his bid came back";
}

// The client compares the price with the diamonds that it knows of, so they are set to none before
// login. Declining the offer must leave the count of buy requests at zero.
TEST_F(BossLootJourney, TooFewRealDiamondsOfferToPayAndNothingIsSent) {
    server.player().state.diamond_real = 0;
    putUpLoot();
    logIn();
    openAllianceAuction();
    tap("lot_" + std::to_string(firstLot()) + "/m_PriceBtn");
    waitForText("You lack real diamonds. Go and top up?");
    tapText("No");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_auction_buy), 0);
}

// The id and price are noted first, since the lot is gone from the list after the purchase. Of the
// three lots two remain, without the test opening the window again.
TEST_F(BossLootJourney, ABuyOutGivesTheLotAndItLeavesThePage) {
    putUpLoot();
    logIn();
    openAllianceAuction();
    const uint64_t lot = firstLot();
    const uint32_t price = auction().goodsL().front()->fixPrice();
    const uint32_t real = server.player().state.diamond_real;
    tap("lot_" + std::to_string(lot) + "/m_PriceBtn");
    dismissLoot();
    EXPECT_EQ(server.player().state.diamond_real, real - price);
    EXPECT_EQ(auction().goodsL().size(), 2u);
    EXPECT_FALSE(isShown("lot_" + std::to_string(lot)));
}

// At 15:05 the midday opening, from 12 to 14, is over and the next begins at 20. The single goods
// request is the one that opened the alliance's tab, so the tap on the lock sent none.
TEST_F(BossLootJourney, TheLockedWorldTabNamesTheNextOpening) {
    at(15);
    logIn();
    openAllianceAuction();
    EXPECT_TRUE(isShown("m_LockWorldBtn"));
    tap("m_LockWorldBtn");
    waitForText("The world auction opens at 20:00.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_auction_goods), 1);
}

// Here the world's auction is asked for directly. The refusal comes before the window, the waiting
// screen and the request, hence a count of zero.
TEST_F(BossLootJourney, TheClosedWorldAuctionOpensNotAndNamesItsHour) {
    at(15);
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::worldAuction);
    waitForText("The world auction opens at 20:00.");
    EXPECT_FALSE(isShown("UI_AllianceAuction"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_auction_goods), 0);
}

// The hour is one when the world's auction is open, as otherwise the client would turn the tap
// away itself and the refusal would never be used.
TEST_F(BossLootJourney, AFailedFetchKeepsTheTabAndItsLotsAndSaysSo) {
    at(12);
    logIn();
    openAllianceAuction();
    const std::vector<std::string> before = shownLots();
    // Set only after the window has opened, so that it meets the fetch of the world's tab and not
    // the first one.
    server.refuseNext(cs_request_type::alliance_boss_auction_goods, cs_error::invalid_xxx);
    tap("m_WorldBtn");
    waitForText("The auction could not be shown: try again.");
    EXPECT_EQ(shownLots(), before);
    EXPECT_TRUE(isShown("m_LocalBtn/mark")) << "still the alliance's tab";
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(BossLootJourney, TheWorldsAuctionNeedsNoAllianceButItsAllianceTabDoes) {
    at(12);
    // Must stand between at(), which needs the alliance, and logIn(), so that the client never
    // knows him as a member.
    std::erase_if(alliance().members, [&](const auto& member) { return member.playerId == server.player().id(); });
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::worldAuction);
    waitFor("UI_AllianceAuction");
    settle();
    EXPECT_TRUE(showsText("World Auction")) << "the title is the tab's function";
    EXPECT_FALSE(isShown("m_LockWorldBtn"));
    EXPECT_EQ(shownLots().size(), 6u) << "a page of the world's lots";
    EXPECT_TRUE(isShown("m_BtnNext"));
    tap("m_BtnNext");
    settle();
    // The world's eight lots fill a page of six and leave two for the second, which is the last
    // and so has no next button.
    EXPECT_EQ(shownLots().size(), 2u);
    EXPECT_FALSE(isShown("m_BtnNext"));
    tap("m_LocalBtn");
    waitForText("Join an alliance first.");
    // One request for each of the two pages; the tap on the alliance's tab is refused by the
    // client.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_auction_goods), 2);
}

TEST_F(BossLootJourney, TheSortOrdersTheLotsByPriceOrRarity) {
    at(12);
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::worldAuction);
    waitFor("UI_AllianceAuction");
    settle();
    // Gives the key of each shown lot in the window's order, by matching the cell's name with the
    // lot's id: the cell lot_7 takes the key of the lot with id 7. Cells showing prices 300 and
    // 500 give {300, 500}, which is sorted.
    const auto order = [&](auto key) {
        std::vector<int64_t> keys;
        for (Node* cell : waitFor("m_Grid").children()) {
            if (!cell->activeSelf() || !cell->name().starts_with("lot_")) continue;
            for (const auto& goods : auction().goodsL())
                if ("lot_" + std::to_string(goods->id()) == cell->name()) keys.push_back(key(*goods));
        }
        return keys;
    };
    tap("UI_AllianceAuction/m_Sort");
    tap("m_Sort/choice_2");
    settle();
    const std::vector<int64_t> prices = order([](const AllianceBossAuctionGoods& g) { return int64_t{g.fixPrice()}; });
    EXPECT_TRUE(std::ranges::is_sorted(prices)) << "the cheapest first";
    tap("UI_AllianceAuction/m_Sort");
    tap("m_Sort/choice_1");
    settle();
    // The rarity is negated so that rarest first becomes an ascending order: 4 gives -4, which
    // comes before -2. A lot that is no item gets 1, which is above these, and is tested first
    // because its id is no key of the item table. Both returns are int64_t, as a lambda with a
    // deduced return type requires.
    const std::vector<int64_t> rarities = order([](const AllianceBossAuctionGoods& g) {
        if (g.rewardType() != E_g_reward_type::item) return int64_t{1};
        return -int64_t{static_cast<int>(g_item_k.at(static_cast<uint16_t>(g.rewardId())).rarity)};
    });
    EXPECT_TRUE(std::ranges::is_sorted(rarities)) << "the rarest first, and the hero, who has no item, last";
    // Proves that the page did hold a lot that is no item; without one the order would say nothing
    // about its place.
    EXPECT_EQ(rarities.back(), 1);
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_auction_goods), 1) << "sorting asks nothing";
}

// Tries the amount by buttons and by typing, then bids the most, which turns the bid into a
// buy-out.
TEST_F(BossLootJourney, TheBidsAmountStaysBetweenAStepAboveTheHighestAndTheBuyOut) {
    putUpLoot();
    logIn();
    openAllianceAuction();
    const AllianceBossAuctionGoods& lot = *auction().goodsL().front();
    const std::string least = std::to_string(lot.bidPrice() + 1), most = std::to_string(lot.fixPrice());
    tap("lot_" + std::to_string(lot.id()) + "/m_BidImage");
    waitFor("UI_AllianceAuction_Bid");
    const auto amount = [&] { return textOf("m_AwakeLoad1/m_count"); };
    EXPECT_EQ(amount(), least);
    tap("m_MinusBtn");
    EXPECT_EQ(amount(), least) << "never below a step above the highest bid";
    tap("m_AddBtn");
    // The add button raises the amount by a tenth and drops the fraction: from 101 it goes to
    // 111.1, so to 111. The test uses the same float arithmetic to get the same rounding.
    EXPECT_EQ(amount(), std::to_string(static_cast<uint32_t>(1.1f * static_cast<float>(lot.bidPrice() + 1))));
    struct Case {
        const char* typed;
        std::string expected;
    };
    // A typed number replaces the amount and is then brought within the limits. The low number
    // after the high one shows that the amount also comes back down from the top.
    for (const Case& c : {Case{"5", least}, Case{"99999999", most}, Case{"12", least}}) {
        type("m_Input", c.typed);
        settle();
        EXPECT_EQ(amount(), c.expected) << c.typed;
        EXPECT_EQ(textOf("m_Input/label"), "") << "the input is emptied";
    }
    // The most is the buy-out price itself, so confirming asks first, and the request that follows
    // is of the type fix instead of bid.
    tap("m_MaxBtn");
    tap("m_ConfirmBtn");
    waitForText("That bid reaches the buy-out price: buy the lot outright?");
    tapText("Yes");
    dismissLoot();
    EXPECT_EQ(server.requests<cs_request_type::alliance_boss_auction_buy>().back().buy_type, BuyType::fix);
    EXPECT_TRUE(isShown("UI_AllianceAuction_Bid")) << "a buy-out leaves the dialog open too";
}

TEST_F(BossLootJourney, ALostAnswerToABuyOutLowersTheWaitingScreen) {
    putUpLoot();
    logIn();
    openAllianceAuction();
    tapWithTheAnswerLost("lot_" + std::to_string(firstLot()) + "/m_PriceBtn",
                         cs_request_type::alliance_boss_auction_buy);
}

// The dialog works from the lot in its data alone, so the lot is made by hand and no loot is put
// up. Its time starts at the server's present, which keeps it open.
TEST_F(BossLootJourney, AHeroLotShowsTheHeroWhoseDetailsOpen) {
    logIn();
    UI_AllianceAuction_BidData data;
    data.g = std::make_shared<AllianceBossAuctionGoods>(
        player(),
        cs_alliance_boss_auction_goods{.id = 1,
                                       .reward_type = static_cast<uint8_t>(E_g_reward_type::hero),
                                       .reward_id = 15001,
                                       .reward_num = 1,
                                       .fix_price = 900,
                                       .bid_price = 100,
                                       .timer = {.ts = server.world().now(), .dur = 600},
                                       .can_bid = true},
        Type::alliance);
    open("UI_AllianceAuction_Bid", data);
    EXPECT_TRUE(isShown("m_HeroInfo"));
    EXPECT_FALSE(isShown("m_ItemInfo"));
    EXPECT_EQ(textOf("m_AwakeLoad1/m_count"), "101");
    const g_hero& row = g_hero_k.at(15001);
    // Without a passive skill there would be no name to look for in the text below.
    ASSERT_NE(row.passively_skill, 0) << "the sample hero comes with a passive skill";
    const std::string skill = StringUtil::ToLocal(HeroState::heroSkillStat(row.passively_skill).name);
    EXPECT_NE(textOf("m_PassivelySkills").find(skill), std::string::npos) << "the skill that he comes with";
    tap("m_HeroDetailsBtn");
    waitFor("UI_HeroDetails");
}

// Asks the rules directly, without a window. At 9:05 the alliance's lots can be fetched while the
// world's auction is closed, which the last check relies on.
TEST_F(BossLootJourney, TheChecksOfABuy) {
    at(9);
    logIn();
    auction().get(Type::alliance, 1, [](const Verdict&) {});
    settle();
    ASSERT_FALSE(auction().goodsL().empty());
    const AllianceBossAuctionGoods& lot = *auction().goodsL().front();
    const uint32_t bid = lot.bidPrice();
    struct Case {
        BuyType type;
        uint32_t price;
        E_CanBuy expected;
    };
    // With a highest bid of 100, a bid of 100 is too low and 101 will do. A buy-out ignores the
    // price passed, so 0 is accepted; a million is more than the player has.
    for (const Case& c : {Case{BuyType::bid, bid, E_CanBuy::NeedMore}, Case{BuyType::bid, bid + 1, E_CanBuy::OK},
                          Case{BuyType::fix, 0, E_CanBuy::OK}, Case{BuyType::bid, 1000000, E_CanBuy::NotEnoughRes}})
        EXPECT_EQ(lot.canBuy(c.type, c.price), c.expected) << enumName(c.type) << " " << c.price;
    // The hours run from the first up to but not including the last, while the search for the next
    // opening counts the hour given.
    EXPECT_FALSE(AllianceBossAuctionState::isOpenWorld(14)) << "the end hour is closed";
    EXPECT_TRUE(AllianceBossAuctionState::isOpenWorld(12)) << "the begin hour is open";
    EXPECT_EQ(AllianceBossAuctionState::nextWorldHour(20), 20) << "an opening of this hour is the next";
    EXPECT_EQ(AllianceBossAuctionState::nextWorldHour(21), 12) << "after the last, tomorrow's first";
    EXPECT_EQ(auction().canGet(Type::world), AllianceBossAuctionState::E_CanGet::NotOpenWorld);
}

TEST_F(BossLootJourney, ALotClosedOrOfAnAllianceInDebtIsRefusedAndNothingIsSent) {
    at(9);
    logIn();
    const uint32_t now = player().curServerTS();
    // Priced at 1, so that a lack of diamonds can't be the reason for a refusal.
    const cs_alliance_boss_auction_goods open{.id = 1, .fix_price = 1, .bid_price = 1, .timer = {now, 3600}};
    cs_alliance_boss_auction_goods over = open;
    // Began two hours ago and ran for one, so it ended an hour ago.
    over.timer = {now - 7200, 3600};
    struct Case {
        const char* what;
        cs_alliance_boss_auction_goods record;
        Type type;
        E_CanBuy expected;
    };
    // Checks the rule and then that buy() keeps to it. The answer is read before settle(), so it
    // must have come within the call; settle() then lets a request that was sent after all reach
    // the server, where the counts at the end would show it.
    const auto check = [this](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            const AllianceBossAuctionGoods lot(player(), c.record, c.type);
            EXPECT_EQ(lot.canBuy(BuyType::fix, 0), c.expected) << c.what;
            if (c.expected == E_CanBuy::OK) continue;
            std::optional<std::string> answer;
            lot.buy(BuyType::fix, 0,
                    [&](const Verdict& verdict, const cs_alliance_boss_auction_buy_resp&) { answer = told(verdict); });
            EXPECT_EQ(answer, "ui_failTips_invalid_xxx") << c.what << ": answered at once";
            settle();
        }
    };
    check({{"the alliance's, open", open, Type::alliance, E_CanBuy::OK},
           {"the alliance's, its time out", over, Type::alliance, E_CanBuy::AlreadyTimeout},
           {"the world's out of its hours", open, Type::world, E_CanBuy::NotOpenWorld}});

    // The debt is made on the server, and the client learns of it by the push. The lot is the one
    // that was accepted above, so the funds alone make the difference.
    alliance().info.funds = -1;
    localserver::pushAllianceInfo(server.world(), alliance());
    settle();
    check({{"the alliance's in debt", open, Type::alliance, E_CanBuy::NotEnoughFunds}});
    std::optional<std::string> fetched;
    auction().get(Type::alliance, 1, [&](const Verdict& verdict) { fetched = told(verdict); });
    // Read without settling, like the answers above; a page refused for debt has a key of its own.
    EXPECT_EQ(fetched, "ui_alliance_tips_notEnoughFunds") << "the page of an alliance in debt";
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_auction_buy), 0);
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_boss_auction_goods), 0);
}

}  // namespace
}  // namespace legions
