/*
 * Plays the wishing window as a client would, against a server that the tests reach into directly,
 * and checks both the screen and the requests that were sent. The fixture puts the veteran at the
 * head of an alliance but leaves the login to the test, so that grants and other changes to the
 * server's state can come before it. After login the window is opened by its function, and its
 * cells are found by names built from ids: "wish_" with a wish's guid, "piece_" with an item's id.
 * The client's own list, read through wishes(), is the other side of what the cells show.
 */
#include <set>

#include "alliance/economy/alliance_wishes.h"
#include "alliance/economy/economy_hints.h"
#include "alliance/state/alliance_home.h"
#include "engine/text/label.h"
#include "heroes/collections/hero_roster.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/goods.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/table_util.h"

namespace legions {
namespace {

/// The veteran's alliance, whose bots have wished for the pieces he holds.
class WishingJourney : public Journey {
protected:
    // Stops short of logging in: a test may still have to change what the server holds, as the
    // tests of the renamed member and of the treasure pieces do.
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    // Needs a login first. The window is waited for by name and then left to settle, so that the
    // taps that follow meet finished cells.
    void openWishing() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_wishing);
        waitFor("UI_AllianceWishing");
        settle();
    }

    // The client's view of the alliance, not the server's, which localserver::allianceOf gives. It
    // is looked up anew at each call and dereferenced at once, so the veteran must be logged in
    // and in an alliance.
    static AllianceWishes& wishes() { return legions::allianceOf(player())->part<AllianceWishes>(); }

    // Moves the server's clock rather than waiting in real time, then lets the client take in
    // whatever came due.
    void passTime(double seconds) {
        server.world().advance(seconds);
        settle();
    }
};

TEST_F(WishingJourney, AWishTopsTheListABotGrantsItAndItIsTakenDownOnceWhileTheWaitRuns) {
    logIn();
    openWishing();
    tap("m_OpenPatchWindowBtn");
    tap("piece_15001");
    waitUntilGone("piece_15001");
    ASSERT_NE(wishes().mine(), nullptr);
    // The name is built now because mine() is null once the wish has been granted, and the cell
    // must still be named to see it go.
    const std::string cell = "wish_" + std::to_string(wishes().mine()->guid());
    EXPECT_EQ(waitFor(cell).siblingIndex(), 0) << "his own wish stands first";
    waitForText("Next wish in");

    // Long enough for a bot to grant the wish, yet shorter than the wait between wishes: the cell
    // goes while the bag still refuses a new one.
    passTime(30);
    waitUntilGone(cell);
    EXPECT_EQ(wishes().mine(), nullptr);
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_wishing_cancel), 1) << "taken down once";
    tap("m_OpenPatchWindowBtn");
    waitForText("You cannot make a wish now.");
}

/// A member who wished and was renamed since is listed under the name that he bears now: renamed before the veteran
/// logs in, while the list is open, and again before it opens anew.
TEST_F(WishingJourney, AWishOfAMemberRenamedSinceIsListedUnderHisNewName) {
    localserver::allianceOf(server.player())->members.push_back({.playerId = server.player("veteran2").id()});
    // A second connection that sends bare requests and has no windows, so the renames come from
    // outside the client under test.
    BareClient member(server, "veteran2");
    member.logIn();
    ASSERT_EQ(member.ask(cs_request_type::alliance_wishing, codec::encode(cs_uint16{15001})), cs_error::ok);
    // A failed ASSERT inside a lambda leaves the lambda, not the test; the check of the list that
    // follows a rename would then fail as well.
    const auto rename = [&](const std::string& name) {
        ASSERT_EQ(member.ask(cs_request_type::change_name, codec::encode(cs_change_name{name})), cs_error::ok);
    };
    // Waits for the new name before looking for the old one, since the old one rightly stands
    // there until the change has arrived.
    const auto listsOnly = [&](const std::string& now, const std::string& before) {
        waitUntil([&] { return textOf("UI_AllianceWishing").find(now) != std::string::npos; }, now);
        EXPECT_THAT(textOf("UI_AllianceWishing"), testing::Not(testing::HasSubstr(before)));
    };
    rename("Hazel");
    logIn();
    openWishing();
    listsOnly("Hazel", "Veteran2");

    rename("Bramble");
    listsOnly("Bramble", "Hazel");
    closeWindow();
    // The item that pays for a change of name is read from the global table, so the grant follows
    // the table if its id changes.
    const auto card = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::change_name_card_item_id));
    localserver::grant(server.player("veteran2"), {localserver::Goods::item(card, 1)});
    rename("Rowan");
    openWishing();
    listsOnly("Rowan", "Bramble");
}

TEST_F(WishingJourney, TheWishingDotTellsOfAWishToMakeNotOfTheBotsWishesToFill) {
    g_function_k.put({.id = idOf(E_g_function::alliance_activity)});
    logIn();
    wait(2);
    const auto dot = ActivityHint::current()->wishingHint;
    // Makes the last check mean something: a bot's wish can be filled here, so a dot that counted
    // such wishes would stay lit after the veteran's own wish.
    ASSERT_TRUE(std::ranges::any_of(wishes().wishingList(),
                                    [](const auto& wish) { return wishes().CanDonateWishing(wish->guid()); }));
    EXPECT_TRUE(dot->IsHint) << "no wish of his own yet";

    openWishing();
    tap("m_OpenPatchWindowBtn");
    tap("piece_15001");
    waitUntilGone("piece_15001");
    wait(2);
    EXPECT_FALSE(dot->IsHint) << "he may fill the bots' wishes, but may make none now";
}

TEST_F(WishingJourney, TheListsScrollBarShowsOnceMoreWishesThanFitStandInIt) {
    logIn();
    openWishing();
    // With more than three wishes at the start, the bar would show already and the loop below
    // would push nothing.
    ASSERT_LE(wishes().wishingList().size(), 3u);
    EXPECT_FALSE(isShown("UI_AllianceWishing/m_ScrollBar"));
    localserver::ServerAlliance& served = *localserver::allianceOf(server.player());
    // The size is read again after each push has settled, so the loop stops at four whatever the
    // start: from two wishes it pushes 900001 and 900002. Each wish gets a guid of its own, to
    // count as a new one.
    for (uint32_t guid = 900001; wishes().wishingList().size() < 4; ++guid) {
        const cs_alliance_wishing wish{
            .guid = guid,
            .player_id = localserver::memberRecord(server.world(), served.members.back()).player_id,
            .item_id = wishes().wishingList().front()->itemId(),
            .timer = localserver::countersToday(server.player()).timer};
        server.player().push<cs_s_push_type::alliance_wishing_add>(wish);
        settle();
    }
    EXPECT_TRUE(isShown("UI_AllianceWishing/m_ScrollBar")) << "four wishes, three in sight";
}

TEST_F(WishingJourney, TheBagOffersThePieceOfAnOwnedRareHeroOfWhichHeHoldsNoneAndItCanBeWishedFor) {
    logIn();
    const Items::ById& items = player().feature<Items>().itemStates();
    // A hero's piece has the hero's id as its item id. A piece with no record at all does not
    // count as "none held": it must have a record whose count is 0.
    const auto holdsNone = [&](const HeroPtr& hero) {
        const auto item = items.find(hero->hero_id());
        return item != items.end() && item->second->count() == 0;
    };
    HeroPtr rare, plain;
    for (const HeroPtr& hero : player().feature<HeroRoster>().heroStates().Values()) {
        if (!hero->isNormal() || !holdsNone(hero)) continue;
        // Keeps the first hero found on either side of the line: a rarity above blue goes to rare,
        // blue or lower to plain.
        HeroPtr& kind = hero->rarity() > static_cast<uint8_t>(E_g_hero_rarity::blue) ? rare : plain;
        if (!kind) kind = hero;
    }
    ASSERT_NE(rare, nullptr);
    openWishing();
    tap("m_OpenPatchWindowBtn");
    const std::string cell = "piece_" + std::to_string(rare->hero_id());
    EXPECT_EQ(textOf(cell + "/m_ItemCount"), "0/" + std::to_string(rare->aptitudeStat().hero_piece_cnt));
    // The roster may have no such plain hero, and then there is nothing to check.
    if (plain) EXPECT_FALSE(isShown("piece_" + std::to_string(plain->hero_id()))) << "blue heroes are not wished for";
    tap(cell);
    waitUntilGone(cell);
    ASSERT_NE(wishes().mine(), nullptr);
    EXPECT_EQ(wishes().mine()->itemId(), rare->hero_id());
}

TEST_F(WishingJourney, TheBagListsEachKindOfPieceButOnlyAHeroPieceCanBeWishedFor) {
    const g_item* treasure = nullptr;
    for (const g_item& row : g_item_k)
        if (!treasure && row.type == static_cast<uint8_t>(E_g_item_type::hero_magic_weapon_piece)) treasure = &row;
    ASSERT_NE(treasure, nullptr);
    localserver::grant(server.player(), {localserver::Goods::item(treasure->id, 2)});
    logIn();
    openWishing();
    tap("m_OpenPatchWindowBtn");
    EXPECT_FALSE(isShown("m_PatchEmpty"));

    // The rarest held equipment piece comes first.
    ItemPtr gear;
    for (const auto& [id, item] : player().feature<Items>().itemStates())
        if (item->type() == E_g_item_type::hero_equip_piece && item->count() > 0 &&
            (!gear || item->item().rarity > gear->item().rarity))
            gear = item;
    tapText("Equipment pieces");
    EXPECT_FALSE(isShown("piece_15001")) << "hero pieces go with their tab";
    if (gear)
        EXPECT_EQ(textOf("piece_" + std::to_string(gear->item().id) + "/m_ItemCount"), std::to_string(gear->count()));
    EXPECT_EQ(isShown("m_PatchEmpty"), gear == nullptr);

    tapText("Treasure pieces");
    const std::string cell = "piece_" + std::to_string(treasure->id);
    EXPECT_EQ(textOf(cell + "/m_ItemCount"), "2") << "a treasure piece counts toward nothing";
    tap(cell);
    waitForText("You cannot make a wish now.");
    EXPECT_TRUE(isShown(cell)) << "the bag stays open";
    // The refusal came from the client itself: no wish was sent to the server.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_wishing), 0);
    EXPECT_EQ(wishes().mine(), nullptr);

    EXPECT_EQ(textOf("UI_AllianceWishing/title"), "Make a Wish") << "the heading names the bag";
    tapText("Back");
    EXPECT_EQ(textOf("UI_AllianceWishing/title"), "Wishing") << "and the wishes again once it closes";
    tap("m_OpenPatchWindowBtn");
    EXPECT_TRUE(isShown(cell)) << "the bag reopens on the kind chosen last";
}

TEST_F(WishingJourney, ThePiecesNamesShareOneSizeAndNoneIsCut) {
    logIn();
    openWishing();
    tap("m_OpenPatchWindowBtn");
    settle();
    std::set<float> sizes;
    int named = 0;
    for (Node* cell : waitFor("m_PatchGrid").children()) {
        // The grid may hold children that are hidden or are not pieces, and their labels would
        // spoil the count and the sizes.
        if (!cell->activeInTree() || !cell->name().starts_with("piece_")) continue;
        Label& name = cell->findDescendant("m_ItemName")->get<Label>();
        sizes.insert(name.layout().fontSize);
        EXPECT_FALSE(name.layout().cutsWord) << name.text();
        ++named;
    }
    // At least seven names must have been measured, since one size among very few cells would
    // prove little.
    ASSERT_GT(named, 6) << "long and short names alike";
    EXPECT_EQ(sizes.size(), 1u) << "a long name takes a second line, not a smaller type";
}

TEST_F(WishingJourney, GivingToABotsWishPaysTokensAndFunds) {
    logIn();
    openWishing();
    const auto wish = wishes().wishingList().front();
    const uint32_t tokens = player().getResourceValue(E_g_res_type::alliance_coin);
    tap("wish_" + std::to_string(wish->guid()) + "/m_Button");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::alliance_coin), tokens + wish->alliance_wish_rwd_num());
    // The second tap is refused before it reaches the server, so the count of donations below
    // stays at one.
    tap("wish_" + std::to_string(wish->guid()) + "/m_Button");
    waitForText("You cannot give to this wish.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_wishing_donate), 1);
}

/// A bot who leaves the alliance takes his wish with him: nobody gives to one who is no member.
TEST_F(WishingJourney, AWishGoesWithTheMemberWhoLeaves) {
    logIn();
    openWishing();
    // Copied out of the list, because its guid is still compared after the wish has left the list.
    const auto wish = wishes().wishingList().front();
    const std::string cell = "wish_" + std::to_string(wish->guid());
    ASSERT_TRUE(isShown(cell));
    localserver::ServerAlliance& alliance = *localserver::allianceOf(server.player());
    localserver::partFromAlliance(server.world(), alliance, wish->playerId().id());
    waitUntilGone(cell);
    EXPECT_TRUE(
        std::ranges::none_of(wishes().wishingList(), [&](const auto& each) { return each->guid() == wish->guid(); }));
}

}  // namespace
}  // namespace legions
