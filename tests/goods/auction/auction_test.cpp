/*
 * Plays the auction house through its windows and through its client state, and checks what the
 * player sees, what he holds and which requests reached the server. AuctionJourney prepares the
 * ground: it grants diamonds and opens the house, plants sales of the player's own, or goes
 * straight to the listing window. Tests of refusals count the requests as well, because a refusal
 * by the client must cost no request, while one by the server must leave the window usable.
 */
#include "core/text/string_util.h"
#include "goods/auction/auction_open_data.h"
#include "goods/auction/auction_state.h"
#include "heroes/card_hooks.h"
#include "heroes/heroes_targets.h"
#include "player/functions/func_util.h"
#include "support/game/hero_journey.h"
#include "support/game/locked_function.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Status = cs_auction_sell_goods_status;

/// Recommended at 500, with a surcharge of 50.
constexpr uint16_t kLegend = 15001;

class AuctionJourney : public HeroJourney {
protected:
    // Sets the sum in the server's account and through setResource, so that the client's check
    // before a purchase and the server's payment start from the same number.
    void visit(uint32_t realDiamonds) {
        account().state.diamond_real = realDiamonds;
        setResource(E_g_res_type::diamond_real, realDiamonds);
        FuncUtil::OpenWindowByFunctionType(E_g_function::auction);
        settle();
    }

    // Use it where the next line reads what the tap has changed. A plain tap is for where a
    // message or loot is awaited next.
    void choose(std::string_view target) {
        tap(target);
        settle();
    }

    // The caller chooses the price, the timer, the status and the surcharge; guid, seller, hero
    // and count are overwritten here. The sale goes into the account's list and out as a push, so
    // that server and client both know it. Left without a status, it is still selling.
    void pushSale(cs_auction_sell sale) {
        sale.guid = account().newGuid();
        sale.sell_player_id.id = account().id();
        sale.sell_hero = localserver::recruit(account().newGuid(), g_hero_k.at(kLegend));
        sale.sell_cnt = 1;
        account().state.auction_sell_list.push_back(sale);
        account().push<cs_s_push_type::auction_sell_create>(sale);
        deliver();
    }

    // Skips the hero picker and opens with the price the test asks for, in place of the
    // recommended one.
    void openListing(const HeroPtr& hero, uint32_t price) {
        SaleDetailsData data;
        data.SubmitData = {.sell_hero = hero->hero_guid(), .single_price = price};
        open("UI_SaleDetails", data);
    }

    // Needs a page to have been asked for already, since back() of an empty list is undefined.
    cs_auction_search lastQuery() { return server.requests<Request::auction_type_of_list>().back(); }
    static size_t ownSales() { return AuctionState::current().MineSellStates().size(); }
};

// Buys one hero at 500 from 1000 diamonds, then tries the same sale again from the window that is
// still open. The second try must be refused and leave the 500 that remain.
TEST_F(AuctionJourney, SearchesForAHeroAndBuysIt) {
    visit(1000);
    const std::string name = HeroState(g_hero_k.at(kLegend)).name();
    choose("search");
    type("SearchKey", "no such name");
    tap("find");
    waitForText("No hero or skill");
    choose("ButtonOK");
    // Leaves the failed search, so that the next one starts in a new window.
    closeWindow();
    choose("search");
    type("SearchKey", name);
    tap("find");
    choose("resultName");
    EXPECT_EQ(lastQuery().search_hero_id, kLegend);
    // Exactly one sale makes the name below unambiguous, and lets the page be empty once it is
    // bought.
    ASSERT_EQ(findAll("SaleContainer/ItemName").size(), 1u);
    ASSERT_EQ(AuctionState::current().CurPageSells().size(), 1u);
    EXPECT_EQ(AuctionState::current().CurPageSells().front().second->CanCancel(),
              AuctionSellState::E_CanCancel::notMineGoods)
        << "another's sale is not his to take back";
    choose("SaleContainer/ItemName");
    EXPECT_EQ(textOf("BuyHeroPne/HeroInfo/HeroName"), name);
    tap("buy");
    dismissLoot();
    EXPECT_EQ(player().diamondReal(), 500u);
    // The account began without heroes, so the first is the one just bought. He is frozen from the
    // purchase on, and cannot be sold on at once.
    EXPECT_FALSE(roster().at(account().state.heros.at(0).guid)->freeze_timeout());

    tap("buy");
    waitForText("no longer for sale");
    choose("ButtonOK");
    closeWindow();
    EXPECT_TRUE(isShown("NoSale"));
    EXPECT_EQ(player().diamondReal(), 500u);
}

// Starts from the second page, because on the first one a kept page and a reset page would look
// the same.
TEST_F(AuctionJourney, SortingKeepsThePageAndFilteringReturnsToTheFirst) {
    visit(0);
    EXPECT_FALSE(isShown("LeftArrow"));
    choose("RightArrow");
    choose("SortBox");
    choose("=Price, highest first");
    EXPECT_EQ(textOf("PageDesc"), "Page 2");
    EXPECT_EQ(lastQuery().search_sort, cs_auction_sort::single_price);
    // Highest first is the sort by price with the reverse flag set, not a sort of its own.
    EXPECT_TRUE(lastQuery().search_sort_reverse);
    choose("FilterBox");
    choose("FilterBox/ItemsArea/BoxItem#2");
    EXPECT_EQ(textOf("FilterBox/SelectItem"), "") << "the closed box shows the icon of the troops alone";
    EXPECT_EQ(lastQuery().search_hero_filter, cs_auction_hero_filter::soldier_type);
    EXPECT_EQ(lastQuery().search_page_num, 1);
    choose("=Epic");
    EXPECT_EQ(lastQuery().search_hero_color, cs_auction_hero_color::purple);
    // With both filters on, what is left fits on one page.
    EXPECT_FALSE(isShown("RightArrow"));
}

TEST_F(AuctionJourney, ARefusedPageIsToldAndKeepsThePageShown) {
    visit(0);
    // Set after the visit, so that it meets the turn of the page and not the first list.
    server.refuseNext(Request::auction_type_of_list, cs_error::auction_invalid);
    choose("RightArrow");
    waitForText("The auction house cannot take that sale now.");
    // The waiting cover must go after a refusal too, or the player could not tap on.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("LeftArrow")) << "still the first page";
}

// One diamond against a price of 500: the client offers the store and must not ask the server to
// pay.
TEST_F(AuctionJourney, TooFewDiamondsSendNothing) {
    visit(1);
    choose("SaleContainer/ItemName");
    choose("buy");
    waitForText("Not enough Ingots. Go to the store?");
    EXPECT_EQ(server.requestCount(Request::auction_sell_pay), 0);
}

TEST_F(AuctionJourney, APlayerWhoHasNotPaidMayOnlyLook) {
    // Takes back the recharge that trading depends on, before the house is opened.
    account().push<cs_s_push_type::update_real_recharge>({0});
    deliver();
    // Plenty of diamonds, so that a refusal can only come from the missing recharge.
    visit(1000);
    for (const char* target : {"SaleContainer/ItemName", "=Sell"}) {
        tap(target);
        waitForText("Trading opens");
        choose("ButtonOK");
    }
    EXPECT_FALSE(isShown("mineSalePanel"));
}

TEST_F(AuctionJourney, OnlyTheHeroesFreeSlotsOfferToBeFilled) {
    visit(0);
    choose("=Sell");
    EXPECT_TRUE(isShown("EmptyPlus"));
    choose("=Items");
    // Asserted first, since a missing plus would prove nothing if the slot itself were not shown.
    ASSERT_TRUE(isShown("EmptyPne"));
    EXPECT_FALSE(isShown("EmptyPlus")) << "items are not put up from here";
}

// Goes through the whole way of a sale: the hero leaves the roster when he is listed, and comes
// back when the sale is cancelled.
TEST_F(AuctionJourney, ListsAHeroAndTakesItBack) {
    const HeroPtr hero = giveHero(kLegend);
    const uint32_t money = player().playerMoney();
    visit(0);
    choose("=Sell");
    choose("EmptyPne");
    choose(forceGuide::getName_HeroSelect_Hero(kLegend));
    tap("BtnAdd");
    // The fee of 52 and the 473 shown after listing make 525, the price after one step up from
    // 500. The fee is a tenth, rounded down, and this hero carries no surcharge.
    EXPECT_EQ(textOf("SaleFeeLoader"), "52");
    choose("putAway");
    EXPECT_FALSE(isShown("UI_SaleDetails"));
    EXPECT_FALSE(roster().find(hero->hero_guid()));
    // Listing costs 500 money at once, apart from the fee in diamonds that comes off the price.
    EXPECT_EQ(player().playerMoney(), money - 500);
    EXPECT_EQ(textOf("CurSaleNum"), "1");
    EXPECT_EQ(textOf("MineTotalPriceLoader"), "473");

    choose("MineSalingPne");
    tap("ButtonYes");
    dismissLoot();
    EXPECT_TRUE(roster().find(hero->hero_guid()));
    EXPECT_EQ(textOf("CurSaleNum"), "0");
}

// One sale was bought and one has run out, and each is collected by its own panel. The dot may go
// out only after both.
TEST_F(AuctionJourney, EndedSalesLightTheDotUntilTheyAreCollected) {
    pushSale({.single_price = 100, .timer = account().timer(900), .need_extra = 1, .status = Status::bought});
    // A timer of zero has run out by the time the house opens, though the status still says
    // selling.
    pushSale({.single_price = 100, .timer = account().timer(0)});
    visit(0);
    waitFor("Promote/HintIcon");
    choose("=Sell");
    // Of the price of 100, the surcharge takes 50 and the fee a tenth of the remaining 50, which
    // leaves 45.
    EXPECT_EQ(textOf("MineSaleSuccessResLoader"), "45");
    for (const char* ended : {"SaleSuccessPne", "OvertimePne"}) {
        choose(ended);
        tap("ButtonYes");
        dismissLoot();
    }
    EXPECT_EQ(player().diamondReal(), 45u);
    // The expired sale gave its hero back, while the sold one brought diamonds alone.
    EXPECT_EQ(account().state.heros.size(), 1u);
    waitUntilGone("Promote/HintIcon");
}

TEST_F(AuctionJourney, ALockedHeroMustBePricedAboveItsSurchargeAndARefusalKeepsTheWindow) {
    const HeroPtr hero = giveHero(kLegend);
    change(hero->hero_guid(), [](cs_hero& record) { record.is_lock = 1; });
    // The price equals the surcharge, so nothing is left to take a fee from. Equal is not enough
    // to list him: it must be higher.
    openListing(hero, 50);
    EXPECT_EQ(textOf("SaleFeeLoader"), "0");
    tap("putAway");
    waitForText("higher than the surcharge");
    choose("ButtonOK");
    tap("BtnAdd");
    EXPECT_EQ(textOf("SaleFeeLoader"), "1");
    // Refuses a single request, so the first tap fails at the server and the second, from the same
    // window, goes through.
    server.refuseNext(Request::auction_sell_submit, cs_error::auction_invalid);
    choose("putAway");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(ownSales(), 0u);
    choose("putAway");
    EXPECT_EQ(ownSales(), 1u);
}

// A hero bought at the auction is frozen for a while: the listing refuses him before it asks, and puts him up once
// the freeze is over.
TEST_F(AuctionJourney, AFrozenHeroIsRefusedBeforeTheSaleIsAskedAndSoldOnceTheFreezeEnds) {
    // The rows stand on both sides of the limit: with 60 seconds left he is refused, with none
    // left he is sold, so the last moment already counts as free.
    struct Row {
        const char* name;
        uint32_t secondsLeft;
        bool sold;
    };
    for (const Row& row : {Row{"a minute before the freeze ends", 60, false}, Row{"as it ends", 0, true}}) {
        SCOPED_TRACE(row.name);
        // A new hero for each row, so that the second does not depend on what became of the first.
        const HeroPtr hero = giveHero(kLegend);
        const uint32_t now = PlayerState::current().curServerTS();
        change(hero->hero_guid(), [&](cs_hero& record) {
            // The record holds the start of the freeze, so the full duration is taken off the
            // wanted end. With 60 seconds left, start plus duration comes to now + 60.
            record.auction_freeze_ts = now + row.secondsLeft - HeroState::AuctionFreezeDur();
        });
        // Counted anew in each row, and compared with the count after the tap to show that nothing
        // was sent.
        const int asked = server.requestCount(Request::auction_sell_submit);
        const size_t sales = ownSales();
        openListing(hero, 500);
        tap("putAway");
        if (row.sold) {
            settle();
            EXPECT_EQ(ownSales(), sales + 1);
            EXPECT_FALSE(isShown("UI_SaleDetails"));
        } else {
            waitForText("This hero cannot be sold again yet.");
            choose("ButtonOK");
            EXPECT_EQ(server.requestCount(Request::auction_sell_submit), asked);
            closeWindow();
        }
    }
}

// Calls the client state directly, since the windows may not offer these actions at all. Each
// refusal must come from the client's own checks.
TEST_F(AuctionJourney, HisOwnOrAnEndedSaleOrAHeroHeDoesNotHoldIsRefusedUnsent) {
    pushSale({.single_price = 100, .timer = account().timer(900), .need_extra = 1, .status = Status::bought});
    pushSale({.single_price = 100, .timer = account().timer(900)});
    // Enough diamonds for both sales, so that the price cannot be the reason for a refusal.
    visit(1000);
    ASSERT_EQ(ownSales(), 2u);
    const auto& sales = AuctionState::current().MineSellStates();
    // Both references point into the client's own map, and the cases below keep using them, so
    // those sales must stay there until the loop ends. The asserts confirm which of the two comes
    // first.
    const AuctionSellState& ended = *sales.begin()->second;
    const AuctionSellState& selling = *std::next(sales.begin())->second;
    ASSERT_EQ(ended.Status(), Status::bought);
    ASSERT_EQ(selling.Status(), Status::sell);
    // Gives no value if the answer never came and an empty code if the action went through, so
    // neither can pass for an expected refusal.
    const auto refusalOf = [this](const std::function<void(Answer)>& ask) {
        std::optional<std::string> code;
        ask([&](const Verdict& verdict) { code = verdict.done() ? "" : verdict.refusal().code(); });
        settle();
        return code;
    };
    const auto buy = [](const AuctionSellState& sale) {
        return [&sale](Answer done) { sale.Buy([done](const Verdict& verdict, const cs_rewards&) { done(verdict); }); };
    };
    const auto revoke = [](const AuctionSellState& sale) {
        return
            [&sale](Answer done) { sale.Revoke([done](const Verdict& verdict, const cs_rewards&) { done(verdict); }); };
    };
    const auto submit = [](uint64_t heroGuid) {
        return [heroGuid](Answer done) {
            AuctionState::current().SubmitGoods(
                std::move(done), {.sell_type = cs_auction_sell_type::hero, .sell_hero = heroGuid, .single_price = 500});
        };
    };
    // A hero row of the exp type is held in the roster like any other, but may not be sold.
    const HeroPtr card =
        giveHero(g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::exp; })->id);
    struct Case {
        const char* what;
        std::function<void(Answer)> ask;
        const char* expected;
    };
    for (const Case& c :
         {Case{"buying an ended sale", buy(ended), "notSellGoods"}, Case{"buying his own", buy(selling), "isMineItem"},
          Case{"taking back an ended sale", revoke(ended), "notSellGoods"},
          Case{"selling a hero he does not hold", submit(987654321), "InvalidHeroGuid"},
          Case{"selling a card that is no hero", submit(card->hero_guid()), "NoNormal"}})
        EXPECT_EQ(refusalOf(c.ask), c.expected) << c.what;

    for (const Request sent : {Request::auction_sell_pay, Request::auction_sell_cancel, Request::auction_sell_submit})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

// Each offer breaks one rule of the put-up: a protected hero, too many items, too little money, a
// locked function. The client answers each by itself, so the count at the end stays at zero.
TEST_F(AuctionJourney, APutUpThatItsCheckRefusesIsToldAndNotSent) {
    const auto refusalOf = [this](const cs_auction_submit& offer) {
        std::optional<Verdict> told;
        AuctionState::current().SubmitGoods([&](const Verdict& verdict) { told = verdict; }, offer);
        settle();
        // Throws if no answer has come by now, so a silent put-up fails the test.
        return told.value();
    };
    const HeroPtr guarded = giveHero(kLegend);
    change(guarded->hero_guid(), [](cs_hero& record) { record.is_protect = 1; });
    const cs_auction_submit hero{.sell_type = cs_auction_sell_type::hero, .single_price = 500};
    const Verdict kept =
        refusalOf({.sell_type = hero.sell_type, .sell_hero = guarded->hero_guid(), .single_price = 500});
    ASSERT_TRUE(kept.refused());
    EXPECT_EQ(kept.refusal().code(), "CanNotSell") << "a protected hero";
    const Verdict more = refusalOf({.sell_type = cs_auction_sell_type::item, .sell_item_id = 101, .sell_cnt = 1000});
    ASSERT_TRUE(more.refused());
    EXPECT_EQ(more.refusal().code(), "NotEnoughItem") << "more items than he holds";
    // One short of the fee, which is the nearest sum that must be refused.
    setResource(E_g_res_type::money, AuctionState::SaleMoney() - 1);
    const Verdict poor =
        refusalOf({.sell_type = hero.sell_type, .sell_hero = giveHero(kLegend)->hero_guid(), .single_price = 500});
    ASSERT_TRUE(poor.refused());
    EXPECT_EQ(poor.refusal().lackingCurrency(), E_g_res_type::money) << "without the fee";

    // Exactly the fee, so that the lock is the only reason left for the next refusal.
    setResource(E_g_res_type::money, AuctionState::SaleMoney());
    lockFunction(E_g_function::auction);
    reconnect();
    const Verdict locked =
        refusalOf({.sell_type = hero.sell_type, .sell_hero = giveHero(kLegend)->hero_guid(), .single_price = 500});
    ASSERT_TRUE(locked.refused());
    EXPECT_EQ(locked.refusal().code(), "UnlockAuction") << "while trading is locked";
    EXPECT_EQ(server.requestCount(Request::auction_sell_submit), 0);
}

// A page has four places. The first page starts with the hero's own skill and goes on with entries
// 0 to 2 of his list, so entry 3 opens the second page.
TEST_F(AuctionJourney, TheListingShowsTheHerosSkillsPageByPageAndItsCardOpensACopy) {
    const HeroPtr hero = giveHero(kLegend, 10, 2);
    // Looks for a skill that differs from the hero's own, or the two pages would read the same.
    // The table must hold such a row, as the result is used unchecked.
    const g_hero& other = *std::ranges::find_if(g_hero_k, [](const g_hero& row) {
        return row.passively_skill != 0 && row.passively_skill != g_hero_k.at(kLegend).passively_skill;
    });
    // The first place of the second page.
    change(hero->hero_guid(), [&](cs_hero& record) { record.passively_skill_l.at(3) = {other.passively_skill, 3}; });
    const auto skillName = [](const g_hero& row) {
        return StringUtil::ToLocal(HeroState::heroSkillStat(row.passively_skill).name);
    };
    // The details window stands in for the one that is not built yet; without it, the card takes no taps.
    HeroPtr looked;
    const auto looking = CardHooks::openHeroDetails.fill([&](HeroPtr shown) { looked = std::move(shown); });
    openListing(hero, 500);
    EXPECT_EQ(textOf("SaleHeroPne/HeroInfo/HeroName"), hero->name());
    EXPECT_EQ(textOf("SaleHeroPne/HeroInfo/HeroBreach"), "+2");

    // Starts with a space, because the texts of the places are joined by one. A page that begins
    // with an empty place has to leave that space out.
    const std::string empty = " Not learnt";
    const std::string page0 = skillName(g_hero_k.at(kLegend)) + empty + empty + empty;
    const std::string page1 = skillName(other) + empty + empty + empty;
    EXPECT_EQ(textOf("Skills/Container"), page0);
    // At the second stage the third and the fourth places are still closed.
    EXPECT_EQ(findAll("Skills/Container/LockIcon").size(), 2u);
    choose("Skills/RightButton");
    EXPECT_EQ(textOf("Skills/Container"), page1);
    choose("Skills/LeftButton");
    // The second step left goes round from the first page to one without any skill, and a step
    // right returns from there.
    choose("Skills/LeftButton");
    EXPECT_EQ(textOf("Skills/Container"), "Not learnt" + empty + empty + empty);
    choose("Skills/RightButton");
    EXPECT_EQ(textOf("Skills/Container"), page0);

    choose("SaleHeroPne/HeroCard");
    ASSERT_TRUE(looked);
    EXPECT_EQ(looked->hero_guid(), hero->hero_guid());
    // The same guid but not owned: the details get a copy, not the hero in the roster.
    EXPECT_FALSE(looked->haveOwned());
}

}  // namespace
}  // namespace legions
