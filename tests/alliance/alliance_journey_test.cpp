/*
 * Plays the alliance windows by taps and typed text against a server that runs inside the test,
 * and compares what the screen says with what the client and the server hold. A test usually
 * arranges the server's world first and logs in afterwards, so that the client starts from that
 * state; later changes have to reach it as pushes. Refusals are told apart by requestCount: zero
 * means that the client judged by itself, a higher count that the server was asked. Steps that
 * wait for a window, a text or a settled screen stand between an action and its check, because
 * answers arrive later than the tap.
 */
#include <set>

#include "alliance/membership/alliance_targets.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_invite_state.h"
#include "alliance/state/alliance_log.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_request.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/layout/ui_rect.h"
#include "goods/goods_targets.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "player/player_targets.h"
#include "support/engine/text_check.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "support/server/bare_client.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"
#include "ui/windows/target_names.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The veteran, first in no alliance, then at the head of one.
class AllianceJourney : public Journey {
protected:
    // This is the client's view, looked up anew at every call and null while he is in no alliance.
    // The server's own record comes from localserver::allianceOf, and several tests compare the
    // two.
    static std::shared_ptr<AllianceState> alliance() { return allianceOf(player()); }

    /// The members window's row of that member.
    Node& rowOf(std::string_view name) {
        // The members window has to be open, since the rows are looked up inside it. A name must
        // match the row's whole text, so part of a name finds nothing.
        for (Node* row : findAll("UI_AllianceMembers/m_Cell(Clone)")) {
            const Ref<Node> label = row->findDescendant("m_NameText");
            if (label && label->get<UIText>().text() == name) return *row;
        }
        // Throwing instead of returning null lets a test state with EXPECT_THROW that a member's
        // row is gone, and stops a test early when a row it needs is missing.
        throw std::runtime_error("no row of " + std::string(name));
    }

    // Call it from the town while he is in no alliance: the same button opens UI_Alliance for a
    // member, and the wait for the list would then fail.
    void openTheList() {
        tapText("Alliance");
        waitFor("UI_AllianceList");
        settle();
    }

    // Needs the list open. Part of a name is enough, as "Pine" for "Pine Wardens", and the closing
    // settle lets the found rows replace the old ones before a test reads or taps them.
    void search(const std::string& name) {
        type("UI_AllianceList/m_InputFieldSearch", name);
        tapText("Search");
        settle();
    }
};

// Follows one request through its two states: filed, with no alliance yet, and then granted by the
// bots' president. The town's button is the last witness, since it leads to another window once he
// is a member.
TEST_F(AllianceJourney, ARequestIsAnsweredThirtySecondsLaterAndTheButtonThenOpensTheAlliance) {
    logIn();
    openTheList();
    search("Pine");
    tapText("Pine Wardens");
    tapText("Join");
    waitForText("Your request is sent");
    EXPECT_EQ(alliance(), nullptr);
    closeWindow();
    // One second more than the thirty that the answer takes; a shorter wait would find him still
    // without an alliance.
    wait(31);
    ASSERT_NE(alliance(), nullptr);
    tapText("Alliance");
    waitFor("UI_Alliance");
    settle();
    EXPECT_TRUE(showsText("Pine Wardens"));
}

/// The veteran asks to join Ann's alliance from the list, and Ann admits him: his open list counts him at once.
TEST_F(AllianceJourney, TheListCountsHimOnceAnotherPlayerAdmitsHim) {
    // Ann is a player with a client of her own, not a bot, so the admission comes when the test
    // asks for it and not after a bot's delay.
    localserver::Player& ann = server.player("ann");
    ann.state.player_info.name = "Ann";
    ann.state.player_info.level = 30;
    localserver::presideOverAlliance(ann);
    const localserver::ServerAlliance& hers = *localserver::allianceOf(ann);
    const std::string most = "/" + std::to_string(hers.info.member_max);
    // The count is copied because hers refers to the server's live record, whose list grows when
    // he is admitted. With 21 members and room for 30, the cell would go from "21/30" to "22/30".
    const size_t members = hers.members.size();
    logIn();
    BareClient annClient(server, "ann");
    annClient.logIn();
    openTheList();
    search("Jade");
    ASSERT_EQ(textOf("UI_AllianceList/m_MemberCount"), std::to_string(members) + most);
    tapText("Join");
    waitForText("Your request is sent");
    settle();
    // An officer answers a request by its guid, which the server gave it, so the request is first
    // found by the id of the player who asked.
    const auto request = std::ranges::find(hers.requests, player().playerId(),
                                           [](const cs_alliance_req& each) { return each.player_id.id; });
    ASSERT_NE(request, hers.requests.end());
    annClient.ask<cs_request_type::alliance_accept>({request->guid});
    settle();
    ASSERT_NE(alliance(), nullptr);
    // Nothing is searched or reopened in between: the row already on the screen has to take the
    // new count.
    EXPECT_EQ(textOf("UI_AllianceList/m_MemberCount"), std::to_string(members + 1) + most);
}

// The three alliances stand for three grounds of refusal that the list's own data can settle, so
// the client tells each without asking the server.
TEST_F(AllianceJourney, AFullAClosedAndAHighAllianceRefuseBeforeAnythingIsSentAndAMissingNameIsTold) {
    // Level 30 is below what Summit Guard asks for. It is set before the login so that the client
    // knows it when it judges the join.
    server.player().state.player_info.level = 30;
    logIn();
    openTheList();
    // Searching the full name first brings the alliance into sight, whatever page of the list it
    // stands on.
    const auto refused = [&](const std::string& name, std::string_view words) {
        search(name);
        tapText(name);
        tapText("Join");
        waitForText(words);
        settle();
    };
    refused("Iron Banner", "That alliance is full.");
    refused("Silent Gate", "That alliance takes nobody now.");
    refused("Summit Guard", "Your level is too low");
    // Checked after the three refusals together: a single join sent by any of them would show
    // here.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_join), 0);
    search("Nobody Here");
    waitForText("No alliance has that name.");
}

TEST_F(AllianceJourney, SearchingWithNothingTypedShowsTheWholeListAgain) {
    logIn();
    openTheList();
    // Looks the first row up again at every call, as its text changes with the list shown.
    const auto firstName = [&] { return find("m_AllianceRow(Clone)/m_AlllianceName")->get<UIText>().text(); };
    const std::string first = firstName();
    search("Pine");
    // Makes sure that the search did change the list; otherwise the later comparison with the
    // first name would hold even if the empty search did nothing.
    EXPECT_NE(firstName(), first);
    type("UI_AllianceList/m_InputFieldSearch", "");
    tapText("Search");
    settle();
    EXPECT_EQ(firstName(), first) << "the full list, not a refusal";
    EXPECT_TRUE(showsText("Page 1"));
}

// The page number outlives the search, while the rows are those of the whole list again. The test
// therefore notes that list's second page beforehand and compares with it at the end.
TEST_F(AllianceJourney, ShowingAllFromALaterPageOfASearchKeepsThatPageOfTheWholeList) {
    logIn();
    openTheList();
    const auto firstName = [&] { return find("m_AllianceRow(Clone)/m_AlllianceName")->get<UIText>().text(); };
    tap("UI_AllianceList/m_PageBtnNext");
    settle();
    const std::string secondPage = firstName();
    // So common a letter is needed because the matches must fill more than one page; the assertion
    // on "Page 2" below stops the test if they do not.
    search("e");
    tap("UI_AllianceList/m_PageBtnNext");
    settle();
    ASSERT_TRUE(showsText("Page 2"));
    tapText("Show all");
    settle();
    // Show all empties the field too, so that the words in it do not suggest a search that no
    // longer holds.
    EXPECT_EQ(find("UI_AllianceList/m_InputFieldSearch")->get<TextField>().text(), "");
    EXPECT_TRUE(showsText("Page 2"));
    EXPECT_EQ(firstName(), secondPage) << "the whole list's own second page";
}

// More alliances than a byte's pages hold: the list still offers its next pages.
TEST_F(AllianceJourney, AListOfMorePagesThanAByteCountsOffersItsNextPage) {
    // At six rows to a page, 256 * 6 = 1536 alliances make 256 pages, one more than a byte can
    // count: such a count would wrap to 0 and the next button would vanish. The size at the time
    // of founding goes into each name, which keeps the added names apart.
    auto& all = localserver::alliancesOf(server.world()).list;
    while (all.size() < 256 * 6) localserver::foundAlliance(server.world(), {.name = "A" + std::to_string(all.size())});
    logIn();
    openTheList();
    ASSERT_TRUE(isShown("UI_AllianceList/m_PageBtnNext"));
    tap("UI_AllianceList/m_PageBtnNext");
    settle();
    EXPECT_TRUE(showsText("Page 2"));
    EXPECT_TRUE(isShown("UI_AllianceList/m_PageBtnNext"));
}

TEST_F(AllianceJourney, JoiningAnyWhereOnlyApprovalAdmitsFilesRequestsAndSaysSo) {
    // Done before the login. Alliances that admitted anyone now ask for approval, and closed ones
    // stay closed, so "Join any" finds none that could take him at once.
    for (const auto& served : localserver::alliancesOf(server.world()).list)
        if (served->info.join_state == cs_to_join::can_join) served->info.join_state = cs_to_join::need_request;
    logIn();
    openTheList();
    tapText("Join any");
    waitForText("Your request is sent; its officers will answer it.");
    // A filed request is not yet a membership, so he has no alliance and the list stays open.
    EXPECT_EQ(alliance(), nullptr);
    EXPECT_TRUE(isShown("UI_AllianceList"));
}

// Goes through the names that the window refuses, group by group, and only then founds with a good
// one, so that the count of requests can still be zero just before.
TEST_F(AllianceJourney, FoundingTellsATooLongOrInvisibleNameThenMakesHimPresident) {
    logIn();
    openTheList();
    tapText("Found");
    waitFor("UI_AllianceCreat");
    type("UI_AllianceCreat/m_InputField", "A name far too long");
    tapText("Found");
    waitForText("That name is too long.");
    // Three ideographic spaces draw nothing, so the name is treated like an empty one and not like
    // one with forbidden characters.
    type("UI_AllianceCreat/m_InputField", "\u3000\u3000\u3000");
    tapText("Found");
    waitForText("Give the alliance a name.");
    // Both are Hangul fillers, which count as letters but draw as blanks; a test for spaces alone
    // would let them through.
    for (const char* filler : {"Ro\u115Fwan", "Ro\u3164wan"}) {  // read as another's "Rowan"
        type("UI_AllianceCreat/m_InputField", filler);
        tapText("Found");
        waitForText("That name cannot be used.");
    }
    // A zero-width space, an object replacement character, a private-use character and a Khitan
    // filler: they show nothing, or nothing dependable, wherever in the name they stand.
    for (const char* hidden : {"Red\u200BBanner", "RedBanner\uFFFC", "Red\uE000Banner", "Red\U00016FE4Banner"}) {
        type("UI_AllianceCreat/m_InputField", hidden);
        tapText("Found");
        waitForText("That name cannot be used.");
    }
    // Accents alone, or one before the name, are drawn onto whatever stands before it in a line.
    // So are a dot with its marks, with a letter after it or not, and a note alone, read as a part of the line; a note
    // or a face among letters would read as an empty box.
    for (const char* marks : {"\u0301\u0301\u0301", "\u0300\u0316", "\u0301RedBanner", ".\u0301\u0301",
                              ".\u0301\u0301\u0301r", "\U0001D159", "Red\U0001D159", "Red\U0001F600"}) {
        type("UI_AllianceCreat/m_InputField", marks);
        tapText("Found");
        waitForText("That name cannot be used.");
    }
    // Every name so far was refused by the client, so no request went out and no price could be
    // taken.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_create), 0);
    EXPECT_EQ(alliance(), nullptr);
    type("UI_AllianceCreat/m_InputField", "[b]Pair[/b] <i>x</i>");
    waitForText("Spaces, line breaks and < > [NBS] [BS] [C] [QM] [N] [T] are left out.");
    // Only the listed pieces go: the blank and the angle brackets. "[b]" is not among them and
    // stays, and "<i>x</i>" shrinks to "ix/i".
    EXPECT_EQ(textOf("UI_AllianceCreat/m_InputField"), "[b]Pair[/b]ix/i") << "what the words say, and no more";
    type("UI_AllianceCreat/m_InputField", "Red Banner");  // a name keeps no blanks
    tapText("Found");
    waitFor("UI_Alliance");
    settle();
    ASSERT_NE(alliance(), nullptr);
    // The founder's own member record is also the chief's, which is how the client knows him as
    // president.
    EXPECT_EQ(alliance()->chief(), alliance()->mine());
    // A plain blank is dropped while typing. A wide one is treated differently: the test with
    // "Iron Wolves" keeps it as a plain space.
    EXPECT_EQ(alliance()->name(), "RedBanner");
    EXPECT_TRUE(showsText("RedBanner"));
}

// The declaration is counted by its width, a Chinese character as two: one past the tables' limit is told too long
// before any price is paid, and the longest is founded with.
TEST_F(AllianceJourney, FoundingTakesADeclarationAsWideAsTheTablesAllow) {
    logIn();
    // Noted before anything is tried, so that the refused founding can be shown to have cost
    // nothing.
    const uint32_t diamonds = server.player().state.diamond;
    openTheList();
    tapText("Found");
    waitFor("UI_AllianceCreat");
    const int most = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_set_manifesto_content_num_limit);
    std::string longest;
    // Half as many characters as the limit, because each counts as two: a limit of 100 would give
    // fifty.
    for (int one = 0; one < most / 2; ++one) longest += "\u4E2D";
    type("UI_AllianceCreat/m_InputField", "Banner");
    // The letter adds a width of one, which makes 101 of 100. This relies on an even limit; with
    // an odd one the halving leaves one free and the letter would still fit.
    type("UI_AllianceCreat/m_InputManifesto", longest + "a");
    tapText("Found");
    waitForText("That declaration is too long.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_create), 0) << "told before anything is sent";
    EXPECT_EQ(alliance(), nullptr);
    EXPECT_EQ(server.player().state.diamond, diamonds);
    type("UI_AllianceCreat/m_InputManifesto", longest);
    tapText("Found");
    waitFor("UI_Alliance");
    settle();
    ASSERT_NE(alliance(), nullptr);
    EXPECT_EQ(alliance()->declaration(), longest);
}

// Before the alliances open to him, founding one is told as their function's lock is, with the level that opens it.
TEST_F(AllianceJourney, FoundingBeforeTheAlliancesOpenTellsTheirLock) {
    // The lock is set between starting the manager and logging in, so it already holds when the
    // client enters the game.
    startManager();
    lockFunction(E_g_function::alliance);
    logIn();
    // Opened by name and not through the town's button, so the founding itself has to tell the
    // lock.
    open("UI_AllianceCreat");
    type("UI_AllianceCreat/m_InputField", "RedBanner");
    tapText("Found");
    waitForText("Reach level 255 to unlock Alliance.");
    // These are other words for a similar refusal; the player should read the lock's, which name
    // the level.
    EXPECT_FALSE(showsText("Alliances are not open to you yet."));
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_create), 0);
}

/// Beside the bots' "Pine Wardens" and "Cold Moon", the same words with a wide or a thin space between them, or one
/// at either end, are the same name: refused, at no cost. A name founded is kept as it reads, every space a plain one.
TEST_F(AllianceJourney, FoundingUnderANameThatReadsAsAnothersIsRefusedAndCostsNothing) {
    // Unlike forbidden characters, which the client sees for itself, a name that reads as
    // another's is judged by the server, so these attempts do go out and come back refused.
    logIn();
    const uint32_t diamonds = server.player().state.diamond;
    openTheList();
    tapText("Found");
    waitFor("UI_AllianceCreat");
    const char* const lookAlikes[] = {"Pine\u3000Wardens", "Pine\u2009Wardens", "Cold\u3000Moon\u3000",
                                      "\u3000Cold\u3000Moon"};
    for (const char* lookAlike : lookAlikes) {
        type("UI_AllianceCreat/m_InputField", lookAlike);
        tapText("Found");
        waitForText("An alliance of that name exists already.");
        // The same tip answers every turn, so it has to be gone before the next name is tried;
        // otherwise the next wait would be met by the old tip and prove nothing.
        waitUntil([&] { return !showsText("An alliance of that name exists already."); }, "the tip to pass");
        EXPECT_EQ(alliance(), nullptr) << lookAlike;
        EXPECT_EQ(server.player().state.diamond, diamonds) << lookAlike;
    }
    // Four names, four requests. This shows that the refusals came from the server and that no
    // attempt was sent twice.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_create), std::ssize(lookAlikes))
        << "the server judged each";
    type("UI_AllianceCreat/m_InputField", "Iron\u3000Wolves\u3000");
    tapText("Found");
    waitFor("UI_Alliance");
    settle();
    ASSERT_NE(alliance(), nullptr);
    // The wide space between the words is kept as a plain one, and the one at the end is dropped.
    EXPECT_EQ(alliance()->name(), "Iron Wolves");
    EXPECT_TRUE(showsText("Iron Wolves"));
}

// Headings and figures are laid out apart from each other, so a change to either can shift a
// column. What is compared is the middle of the drawn letters, not of the nodes' boxes, which may
// be wider than their text.
TEST_F(AllianceJourney, TheMembersSortingHeadingsStandOverTheFiguresOfTheirColumns) {
    localserver::presideOverAlliance(server.player());
    logIn();
    open("UI_AllianceMembers");
    settle();
    Node& row = rowOf("Veteran");
    // The first entry names std::pair so that the type of the whole list can be deduced; the
    // entries after it are converted to that type.
    for (const auto& [heading, figure] : {std::pair{"Head_Level", "m_LvText"},
                                          {"Head_Post", "m_JobText"},
                                          {"Head_Power", "m_PowerText"},
                                          {"Head_Given", "m_Contribution"},
                                          {"Head_Today", "m_ActiveText"},
                                          {"Head_Total", "m_HistoryActiveText"}})
        EXPECT_NEAR(inkMiddleOf(find(std::string(heading) + "/label")), inkMiddleOf(row.findDescendant(figure).get()),
                    2.0f)
            << heading;
}

// A post that the game does not know is named as such, in the client's words.
TEST_F(AllianceJourney, AnUnknownPostIsCalledSo) {
    // Sets the odd post on a bot and not on the veteran, whose own post as president stays as it
    // was.
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& served = *localserver::allianceOf(server.player());
    localserver::AllianceMembership& bot = *std::ranges::find_if(
        served.members, [&](const auto& member) { return member.playerId != server.player().id(); });
    // In these tests rank 1 is the president and 2 a vice-president, while 0 is no post. It is
    // written before the login, so the client receives it with the rest of the alliance.
    bot.rank = 0;
    logIn();
    open("UI_AllianceMembers");
    settle();
    EXPECT_TRUE(showsText("Unknown post"));
}

// The count of members online heads their list, and stands once more only where the members are counted.
TEST_F(AllianceJourney, TheMembersOnlineAreCountedOverTheirListAndBesideTheMembers) {
    localserver::presideOverAlliance(server.player());
    logIn();
    open("UI_Alliance");
    // Measures the letters as drawn. A node that is missing or draws nothing ends the test with
    // its name, as there would be no position to compare.
    const auto inkOfText = [&](const std::string& name) {
        Node* node = find(name);
        const std::optional<Rect> ink = node ? inkOf(node->get<Label>()) : std::nullopt;
        if (!ink) throw std::runtime_error(name + " draws nothing");
        return *ink;
    };
    EXPECT_EQ(textOf("m_MemberOnLineNum"), "Online now: 1");
    EXPECT_EQ(textOf("m_OnLine"), "(1 online)");
    // The first count shares the line of the members' figure and begins after its end; the last
    // check keeps the two counts on separate lines.
    EXPECT_NEAR(inkOfText("m_OnLine").center().y, inkOfText("m_MemberInfo").center().y, 2.0f);
    EXPECT_GT(inkOfText("m_OnLine").x, inkOfText("m_MemberInfo").xMax());
    EXPECT_GT(std::abs(inkOfText("m_OnLine").center().y - inkOfText("m_MemberOnLineNum").center().y), 20.0f);
}

// Covers two windows that need opposite states: the list as seen from no alliance, and the
// requests as seen by a president. He therefore changes from one to the other within the test.
TEST_F(AllianceJourney, TheListsAndTheRequestsHeadingsStandOverTheFiguresOfTheirColumns) {
    logIn();
    open("UI_AllianceList");
    settle();
    Node* first = find("m_AllianceRow(Clone)");
    ASSERT_NE(first, nullptr);
    for (const auto& [heading, figure] : {std::pair{"Head_Level", "m_Lv"},
                                          {"Head_Members", "m_MemberCount"},
                                          {"Head_Power", "m_PowerText"},
                                          {"Head_Activity", "m_dynamicText"}})
        EXPECT_NEAR(inkMiddleOf(find(std::string(heading) + "/label")),
                    inkMiddleOf(first->findDescendant(figure).get()), 2.0f)
            << heading;
    closeWindow();

    // The alliance is given to him after the login, so the client knows nothing of it until the
    // next line pushes its record; without the push the requests' window would have no alliance to
    // show.
    localserver::presideOverAlliance(server.player());
    server.player().push<cs_s_push_type::alliance_init>(
        localserver::allianceRecord(server.world(), *localserver::allianceOf(server.player())));
    settle();
    open("UI_AllianceRequestList");
    settle();
    // Relies on the requests that the prepared alliance already has waiting; without one there
    // would be no row to measure.
    Node* request = find("m_Cell(Clone)");
    ASSERT_NE(request, nullptr);
    // Here the headings are measured themselves, while the list's headings hold their text in a
    // child named label.
    for (const auto& [heading, figure] : {std::pair{"Head_Level", "m_PlayerLevel"}, {"m_PowerUItext", "m_PlayerPower"}})
        EXPECT_NEAR(inkMiddleOf(find(heading)), inkMiddleOf(request->findDescendant(figure).get()), 2.0f) << heading;
}

// Three members are promoted although two may hold the post, so the third attempt meets the cap.
// The same president then tries to go while others are still members.
TEST_F(AllianceJourney, APresidentPromotesUpToTheCapAndCannotLeaveWhileOthersRemain) {
    localserver::presideOverAlliance(server.player());
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    settle();
    for (const char* name : {"Jade Peak", "Silver Willow", "Misty Ox"}) {
        tapText(name);
        waitFor("UI_AllianceMemberMenu");
        // The row is measured while its menu is open, so both rectangles belong to the same state
        // of the screen.
        const Rect row = UiRect::of(rowOf(name)).worldBounds();
        const Rect menu = UiRect::of(waitFor("UI_AllianceMemberMenu/frame")).worldBounds();
        EXPECT_NEAR(menu.center().y, row.center().y, 1) << "the menu opens beside the row";
        // The menu's middle lies a quarter of the row's width to the left of the row's middle: for
        // a row 800 wide, 200 to the left.
        EXPECT_NEAR(menu.center().x, row.center().x - row.width / 4, 1);
        tapText("Promote");
        settle();
    }
    waitForText("The alliance has all the vice-presidents it may have.");
    // Two after three attempts: the refused one changed nothing.
    EXPECT_EQ(alliance()->vicePresidentNumber(), 2);
    closeWindow();
    tapText("Dissolve");
    waitForText("Hand the presidency over before you leave.");
}

TEST_F(AllianceJourney, AMemberWhoIsExpelledIsToldSoAndNotThatHeLeft) {
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    // The veteran is the first member of the alliance prepared for him. He becomes a plain member
    // and the first bot the president, before the login, so that there is someone above him who
    // could expel him.
    own.members[0].rank = 3;
    own.members[1].rank = 1;
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    settle();
    // The server parts him without a request from his own client, and that is what makes the
    // client read it as an expulsion; in the test of leaving he asks for it himself.
    localserver::partFromAlliance(server.world(), own, server.player().id());
    waitForText("You have been expelled from your alliance.");
    EXPECT_FALSE(showsText("You have left"));

    // His wait to join again is told without saying that he left.
    tapText("OK");
    settle();
    openTheList();
    search("Crane");
    tapText("Order of the Crane");
    tapText("Join");
    waitForText("You may join an alliance again in");
    EXPECT_FALSE(showsText("You left")) << "he was expelled";
    // The client knows the wait and refuses by itself, so the join is not sent.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_join), 0);
}

// The list stays open from the request to the answer, so it has to follow the change without being
// opened again.
TEST_F(AllianceJourney, OneAdmittedWhileTheListIsOpenIsToldAndOfferedNoJoin) {
    logIn();
    openTheList();
    search("Pine");
    tapText("Pine Wardens");
    tapText("Join");
    waitForText("Your request is sent");
    wait(31);  // the bots' president answers
    ASSERT_NE(alliance(), nullptr);
    ASSERT_TRUE(isShown("UI_AllianceList"));
    EXPECT_TRUE(showsText("Welcome to your alliance!"));
    // Both ways of joining have to go, this alliance's own button and the one that joins any.
    EXPECT_FALSE(isShown("UI_AllianceList/m_Buttons/MainBtn")) << "no Join for a member";
    EXPECT_FALSE(isShown(forceGuide::getName_AllianceList_JoinAllBtn()));
    // The one request is the one that admitted him.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_join), 1);
}

// Here he goes by his own wish, so the message has to say that he left, in contrast to an
// expulsion.
TEST_F(AllianceJourney, AMemberWhoLeavesSeesTheWindowsCloseAndIsToldWhy) {
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    // A president may not leave while others remain, so the post passes to a bot first.
    own.members[0].rank = 3;
    own.members[1].rank = 1;
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    tapText("Leave");
    tapText("Yes");
    waitForText("You have left your alliance.");
    // The test closes nothing itself: the window goes because the alliance that it showed is no
    // longer his.
    EXPECT_FALSE(isShown("UI_AllianceMembers"));
    EXPECT_EQ(alliance(), nullptr);
}

TEST_F(AllianceJourney, ABotThatAppliesLightsTheDotsAndTheAcceptedJoinsTheMembers) {
    localserver::presideOverAlliance(server.player());
    // The prepared alliance comes with requests, which would light the dots from the start and
    // hide the effect of a new one.
    localserver::allianceOf(server.player())->requests.clear();
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    settle();
    EXPECT_FALSE(isShown("UI_Alliance/m_MembersBtn/MemberHintHandler/HintIcon"));
    // Twenty minutes of game time, enough for a bot to ask; the assertion below stops the test if
    // none has.
    wait(1200);
    ASSERT_FALSE(alliance()->requests().empty()) << "a bot in no alliance has asked to join";
    wait(1.5f);
    EXPECT_TRUE(isShown("UI_Alliance/m_MembersBtn/MemberHintHandler/HintIcon"));
    EXPECT_TRUE(isShown("UI_Alliance/ToggleContainer/HintIcon"));
    // The name and the count are copied now, since accepting removes the request and adds a
    // member.
    const std::string asker = alliance()->requests().front()->playerId().name();
    const auto before = alliance()->memberNum();
    tapText("Members");
    waitFor("UI_AllianceMembers");
    tapText("Requests");
    waitFor("UI_AllianceRequestList");
    // The path names the first Btn of the first cell, which accepts; in the invitations, the
    // second one declines.
    tap("UI_AllianceRequestList/m_Cell(Clone)/Btn");
    settle();
    EXPECT_EQ(alliance()->memberNum(), before + 1);
    // Closing the requests brings back the members' window, where the new member has to have a
    // row.
    closeWindow();
    settle();
    EXPECT_TRUE(showsText(asker));
}

/// The president's open list of requests, full, takes one more: the oldest row leaves and the newest comes last.
TEST_F(AllianceJourney, ARequestToAFullListTakesTheOldestRowOutOfTheOpenWindow) {
    localserver::presideOverAlliance(server.player());
    const localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    // The front of the server's list is the oldest request. Its name is copied now, as the entry
    // will be pushed out.
    const std::string oldest = server.world().findPlayerById(own.requests.front().player_id.id)->state.player_info.name;
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    tapText("Requests");
    waitFor("UI_AllianceRequestList");
    settle();
    ASSERT_TRUE(showsText(oldest));

    std::string newest;
    // The start is read once, before the list grows, and the upper bound is included, so one
    // request more than fits is made. With room for 20 and 3 waiting, the numbers 3 to 20 give 18
    // askers: 21 in all, and one has to go.
    for (size_t asked = own.requests.size(); asked <= localserver::kMostJoinRequests; ++asked) {
        newest = "Asker " + std::to_string(asked);
        // Each asker is a new player with a name of his own, as the newest one has to be
        // recognised in the window later.
        localserver::Player& asker = server.playerWithRole(newest);
        asker.state.player_info.name = newest;
        asker.state.player_info.level = 30;
        BareClient client(server, newest);
        client.logIn();
        client.ask<cs_request_type::alliance_join>({own.info.guid});
    }
    settle();
    std::vector<std::string> shown;
    for (Node* row : findAll("UI_AllianceRequestList/m_Cell(Clone)")) {
        const Ref<Node> name = row->findDescendant("m_PlayerName");
        // Cells that are not in sight are left out, so the count is that of the rows the president
        // sees.
        if (name && name->activeInTree()) shown.push_back(name->get<UIText>().text());
    }
    EXPECT_EQ(shown.size(), localserver::kMostJoinRequests);
    EXPECT_EQ(std::ranges::count(shown, oldest), 0);
    ASSERT_FALSE(shown.empty());
    // The last asker stands last, so the window keeps the order of arrival after dropping its
    // first row.
    EXPECT_EQ(shown.back(), newest);
    EXPECT_FALSE(showsText(oldest));
}

/// The menu of a member who leaves while it is open closes and says so; one expelled from it closes without news.
TEST_F(AllianceJourney, TheMenuOfAMemberWhoLeavesClosesAndSaysSo) {
    // Compares two ways in which the member of an open menu can go: by himself, which has to be
    // explained, and by the president's own tap, which needs no news.
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    settle();
    tapText("Misty Ox");
    waitFor("UI_AllianceMemberMenu");
    // A membership holds the player's id and not his name, so the name is looked up in the world.
    // The iterator is used at once, before the list changes.
    const auto misty = std::ranges::find_if(own.members, [&](const localserver::AllianceMembership& member) {
        return server.world().findPlayerById(member.playerId)->state.player_info.name == "Misty Ox";
    });
    ASSERT_NE(misty, own.members.end());
    localserver::partFromAlliance(server.world(), own, misty->playerId);
    waitUntilGone("UI_AllianceMemberMenu");
    waitForText("Misty Ox is no longer in the alliance.");
    EXPECT_TRUE(isShown("UI_AllianceMembers"));
    // The row is gone from the window that stayed open; rowOf throws when it finds none.
    EXPECT_THROW(rowOf("Misty Ox"), std::runtime_error);

    tapText("Silver Willow");
    waitFor("UI_AllianceMemberMenu");
    tapText("Expel");
    waitUntilGone("UI_AllianceMemberMenu");
    settle();
    EXPECT_FALSE(showsText("Silver Willow is no longer in the alliance.")) << "he was expelled from it";
    EXPECT_THROW(rowOf("Silver Willow"), std::runtime_error);
}

/// An officer who answers one who has meanwhile joined another alliance, or acts on one who has meanwhile left his own,
/// is told of that commander, not in the words that the commander himself would read.
TEST_F(AllianceJourney, AnOfficerIsToldOfTheOneWhoHasGoneElsewhereMeanwhile) {
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    settle();
    // A member leaves, and the push that tells of it has not come yet.
    const std::string leaver = "Misty Ox";
    tapText(leaver);
    waitFor("UI_AllianceMemberMenu");
    // The member is taken straight out of the server's list, without partFromAlliance, so the
    // client hears nothing and its menu still offers to expel him. This is how the late push is
    // imitated.
    std::erase_if(own.members, [&](const localserver::AllianceMembership& member) {
        return server.world().findPlayerById(member.playerId)->state.player_info.name == leaver;
    });
    tapText("Expel");
    waitForText("That commander is no longer in the alliance.");
    // The same reason, told to the one concerned, would speak of "you"; here it would tell the
    // officer that he himself has no alliance.
    EXPECT_FALSE(showsText("You are in no alliance."));
    closeWindow();

    // The first asker joins another alliance before his request is answered.
    localserver::Player& asker = *server.world().findPlayerById(own.requests.front().player_id.id);
    // Any alliance but his own will do; the next line makes sure that the first in the list is not
    // the president's.
    localserver::ServerAlliance& elsewhere = *localserver::alliancesOf(server.world()).list.front();
    ASSERT_NE(&elsewhere, &own);
    // Written directly into the other alliance's members, which leaves the request waiting here,
    // so that the president can still accept it.
    elsewhere.members.push_back({.playerId = asker.id()});
    tapText("Requests");
    waitFor("UI_AllianceRequestList");
    // The first row belongs to the first request of the server's list, the asker chosen above.
    tap("UI_AllianceRequestList/m_Cell(Clone)/Btn");
    waitForText("That commander is in an alliance already.");
    EXPECT_FALSE(showsText("You are in an alliance already."));
}

// The declaration's input stops at the tables' number of characters, of whatever width, and the server takes them.
TEST_F(AllianceJourney, TheSettingsKeepADeclarationOfAsManyCharactersAsTheirInputTakes) {
    localserver::presideOverAlliance(server.player());
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tap("m_MembersBtn");
    waitFor("UI_AllianceMembers");
    tapText("Settings");
    waitFor("UI_AllianceSetting");
    settle();
    // The limit is the one that founding uses, but here it counts characters, so the text is twice
    // as long as the longest there.
    const int most = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_set_manifesto_content_num_limit);
    std::string longest;
    for (int one = 0; one < most; ++one) longest += "\u4E2D";
    tap("UI_AllianceSetting/m_InputField");
    // Selecting everything first makes the typed text replace the declaration that stands in the
    // field.
    Input::feedKey(Key::SelectAll);
    // Two characters more than fit: the input has to drop exactly these and keep the rest.
    Input::feedText(longest + "\u4E2D\u4E2D");
    settle();
    EXPECT_EQ(waitFor("UI_AllianceSetting/m_InputField").findDown<TextField>()->text(), longest);
    tapText("OK");
    waitUntil([this] { return !find("UI_AllianceSetting"); }, "the settings to close");
    // Checked on both sides: the server took the text uncut, and the client shows the same.
    EXPECT_EQ(localserver::allianceOf(server.player())->info.declaration, longest);
    EXPECT_EQ(alliance()->declaration(), longest);
}

TEST_F(AllianceJourney, TheNoticeShowsAndCountsWhatIsTypedAndALongOneIsKeptAndRefusedInWords) {
    localserver::presideOverAlliance(server.player());
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Edit");
    waitFor("UI_AllianceSetNotice");
    settle();
    // Typed, still in the field: 19 words of 8 counted characters.
    std::string typed;
    // Eighteen times the eight characters of "donate! " and then the eight of "lastword" give 19 *
    // 8 = 152. The different last word lets the test tell the end of the text from its start.
    for (int word = 0; word < 19; ++word) typed += word == 18 ? "lastword" : "donate! ";
    ASSERT_EQ(typed.size(), 152u);
    // The field is tapped and fed key by key so that it keeps the focus; the count and the visible
    // text have to be right before the player leaves it.
    tap("UI_AllianceSetNotice/m_InputField");
    Input::feedKey(Key::SelectAll);
    Input::feedText(typed);
    settle();
    EXPECT_TRUE(waitFor("UI_AllianceSetNotice/m_InputField").findDown<TextField>()->isFocused());
    EXPECT_EQ(textOf("UI_AllianceSetNotice/m_Desc"), "152/200") << "counted while it is typed";
    EXPECT_TRUE(showsText("lastword")) << "the end of the text stays in sight";
    EXPECT_TRUE(showsText("donate! donate!")) << "and so does its start, on its own line";

    // Sixty letters more make 152 + 60 = 212, past the limit of 200. This field keeps what is too
    // long, while the declaration's input in the settings cuts it.
    Input::feedText(std::string(60, 'x'));
    settle();
    EXPECT_EQ(textOf("UI_AllianceSetNotice/m_Desc"), "212/200");
    EXPECT_EQ(waitFor("UI_AllianceSetNotice/m_InputField").findDown<TextField>()->text().size(), 212u)
        << "nothing is cut without a word";
    // Leaves the field first, so that the posting is tried with the text finished.
    press(Key::Tab);
    tapText("Post");
    waitForText("The notice is too long.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_chg_desc), 0);
}

TEST_F(AllianceJourney, TheNoticeTheRenameAndTheLogTellWhatTheyTakeAndWhoDidWhat) {
    localserver::presideOverAlliance(server.player());
    // Without any items he has no Banner Seal, which the rename asks for near the end.
    server.player().state.items.clear();
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Edit");
    waitFor("UI_AllianceSetNotice");
    settle();
    EXPECT_EQ(textOf("UI_AllianceSetNotice/m_Desc"), "47/200") << "the notice as it stands counts from the start";
    std::string tooLong;
    // 101 characters would fit if each counted as one; a Chinese character counts as two, so this
    // makes 202 against 200.
    for (int each = 0; each < 101; ++each) tooLong += "好";
    type("UI_AllianceSetNotice/m_InputField", tooLong);
    tapText("Post");
    waitForText("The notice is too long.");
    tapText("OK");
    // Blanks of any width show the members nothing, and are told so before the server would refuse them.
    type("UI_AllianceSetNotice/m_InputField", "\u3000\u3000 ");
    tapText("Post");
    waitForText("Write something valid first.");
    tapText("OK");
    // The two refused notices, the long and the blank, were both stopped by the client.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_chg_desc), 0);
    type("UI_AllianceSetNotice/m_InputField", "Donate before the war, all of you");
    tapText("Post");
    waitUntilGone("UI_AllianceSetNotice");
    settle();
    EXPECT_TRUE(showsText("Donate before the war, all of you"));
    tapText("Rename");
    waitFor("UI_AllianceReName");
    settle();
    EXPECT_TRUE(showsText(std::to_string(server.player().state.diamond_real))) << "the purse stands over the name";
    EXPECT_FALSE(textOf("UI_AllianceReName/m_Res").empty());
    // Hangul fillers alone read as no name at all, so the words ask for a name; among letters, as
    // in the next try, they are forbidden characters.
    type("UI_AllianceReName/m_InputField", "\u3164\u3164");
    tapText("Rename");
    waitForText("Give the alliance a name.");
    type("UI_AllianceReName/m_InputField", "Jade\u3164Guard");  // reads as "Jade Guard"
    tapText("Rename");
    waitForText("That name holds characters it may not.");
    type("UI_AllianceReName/m_InputField", "Jade\u200BGuard");
    tapText("Rename");
    waitForText("That name holds characters it may not.");
    for (const char* marks : {"\u0301\u0301\u0301", "\u0300\u0316", "\u0301JadeGuard", ".\u0301\u0301\u0301r"}) {
        type("UI_AllianceReName/m_InputField", marks);
        tapText("Rename");
        waitForText("That name holds characters it may not.");
    }
    // None of the names above reached the server.
    EXPECT_EQ(server.requestCount(cs_request_type::alliacne_chg_name), 0);
    type("UI_AllianceReName/m_InputField", "Jade Guard");
    tapText("Rename");
    // A name that passes the checks gets as far as the item: the missing seal is told once the
    // name itself is in order.
    waitForText("You need a Banner Seal to rename the alliance.");
    closeWindow();
    tapText("Log");
    waitFor("UI_AllianceLog");
    waitForText("gave 50 Diamonds.");
}

TEST_F(AllianceJourney, ARenameThatTheServerRefusesIsToldAndEndsTheWindow) {
    localserver::presideOverAlliance(server.player());
    // The item's id is read from the tables, so the test follows them if the seal becomes another
    // item.
    const auto card =
        static_cast<uint16_t>(g_global_var_k.at(E_g_global_var::change_alliance_name_card_item_id).val_int);
    // With one seal in his bags the rename can go out; without it he would be told of the missing
    // item instead.
    server.player().state.items.push_back({card, 1});
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Rename");
    waitFor("UI_AllianceReName");
    type("UI_AllianceReName/m_InputField", "青龙会");
    tapText("Rename");
    waitForText("An alliance of that name exists already.");
    waitUntilGone("UI_AllianceReName");
    // One request shows that the server judged the name, and the window closes although the answer
    // was a refusal.
    EXPECT_EQ(server.requestCount(cs_request_type::alliacne_chg_name), 1);
}

TEST_F(AllianceJourney, ARenameTheServerTakesShowsAtOnceOnTheOpenInformationTab) {
    localserver::presideOverAlliance(server.player());
    const auto card =
        static_cast<uint16_t>(g_global_var_k.at(E_g_global_var::change_alliance_name_card_item_id).val_int);
    server.player().state.items.push_back({card, 1});
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    settle();
    // Noted before the rename, to show afterwards that redrawing the tab leaves the other figures
    // alone.
    const std::string level = textOf("m_AllianceLevel");
    tapText("Rename");
    waitFor("UI_AllianceReName");
    type("UI_AllianceReName/m_InputField", "JadeGuard");
    tapText("Rename");
    waitUntilGone("UI_AllianceReName");
    settle();
    EXPECT_EQ(textOf("m_AllianceName"), "JadeGuard") << "the name's push redraws the tab behind the window";
    EXPECT_EQ(textOf("m_AllianceLevel"), level) << "only the name changes";
    // The server's record is checked too, so the new name on the screen is not just the client's
    // own guess.
    EXPECT_EQ(localserver::allianceOf(server.player())->info.name, "JadeGuard");
}

/// "Jade Vanguard" with a wide space is the alliance's own name, refused before it is sent; a new name typed with wide
/// spaces is kept, and shown, with plain ones.
TEST_F(AllianceJourney, ARenameToTheNameItBearsIsRefusedAndANewOneIsKeptAsItReads) {
    // Tries both halves with the same seal: the first attempt is refused before it is sent and so
    // leaves the seal for the second.
    localserver::presideOverAlliance(server.player());
    const auto card =
        static_cast<uint16_t>(g_global_var_k.at(E_g_global_var::change_alliance_name_card_item_id).val_int);
    server.player().state.items.push_back({card, 1});
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Rename");
    waitFor("UI_AllianceReName");
    type("UI_AllianceReName/m_InputField", "Jade\u3000Vanguard");
    tapText("Rename");
    waitForText("The alliance bears that name already.");
    // The wide space must not make the name count as empty or as new: it reads as the alliance's
    // present name, and that is what he is told.
    EXPECT_FALSE(showsText("Give the alliance a name."));
    EXPECT_EQ(server.requestCount(cs_request_type::alliacne_chg_name), 0);
    type("UI_AllianceReName/m_InputField", "Jade\u3000Guard\u3000");
    tapText("Rename");
    waitUntilGone("UI_AllianceReName");
    settle();
    // The inner wide space has become a plain one and the last one is dropped, on the server as
    // well as on the screen.
    EXPECT_EQ(localserver::allianceOf(server.player())->info.name, "Jade Guard");
    EXPECT_EQ(textOf("m_AllianceName"), "Jade Guard");
}

/// The mall sells the Banner Seal; with it the president renames his alliance, and another member hears the new name.
TEST_F(AllianceJourney, APresidentBuysTheBannerSealInTheMallAndRenamesTheAlliance) {
    localserver::presideOverAlliance(server.player());
    localserver::Player& ann = server.playerWithRole("ann");
    // Ann is made a member before anyone logs in, so her client counts among those who are told of
    // the rename.
    localserver::allianceOf(server.player())->members.push_back({.playerId = ann.id()});
    BareClient annClient(server, "ann");
    annClient.logIn();
    // Enough to pay for the seal; the purchase itself is what the test needs, not the price.
    server.player().state.diamond = 1000;
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::mall);
    waitFor("UI_Mall");
    settle();
    const auto seal =
        static_cast<uint16_t>(g_global_var_k.at(E_g_global_var::change_alliance_name_card_item_id).val_int);
    ASSERT_TRUE(isShown("goodsID_8"));
    EXPECT_TRUE(showsText("Banner Seal"));
    tap("goodsID_8/BtnBuy");
    tap(forceGuide::getName_ShopItemSale_Buy());
    waitFor("UI_Loot/=Banner Seal");
    dismissLoot();
    // Nothing put a seal into his bags beforehand, as other tests do, so this one comes from the
    // mall.
    ASSERT_EQ(player().feature<Items>().count(seal), 1u);
    closeWindow();
    settle();

    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Rename");
    waitFor("UI_AllianceReName");
    type("UI_AllianceReName/m_InputField", "BannerGuard");
    tapText("Rename");
    waitUntilGone("UI_AllianceReName");
    settle();
    EXPECT_EQ(textOf("m_AllianceName"), "BannerGuard");
    EXPECT_EQ(player().feature<Items>().count(seal), 0u) << "the seal is spent";
    const auto heard = annClient.heard<cs_s_push_type::alliance_change_name>();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().s, "BannerGuard") << "another member hears the new name";
}

/// The veteran's alliance had a history before the world began: its log's lines stand hours apart over the days
/// before, the newest on top, and name the members who came, never the general, who has done nothing yet.
TEST_F(AllianceJourney, TheLogOfTheVeteransAllianceGrewOverTheDaysBefore) {
    // The prepared alliance brings its log along; the test adds no line and only reads what is
    // there.
    localserver::presideOverAlliance(server.player());
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Log");
    waitFor("UI_AllianceLog");
    settle();
    std::vector<std::string> times;
    for (Node* row : findAll("UI_AllianceLog/m_Cell(Clone)")) {
        // Cells out of use may stay in the tree, and counting them would spoil the number of
        // lines.
        if (!row->activeInTree()) continue;
        times.push_back(row->findDescendant("m_TimeText")->get<UIText>().text());
        EXPECT_THAT(row->findDescendant("m_DescText")->get<UIText>().text(),
                    testing::Not(testing::HasSubstr("Veteran")));
    }
    ASSERT_EQ(times.size(), 30u);
    // The times are compared as text, which orders them rightly only while the date comes first
    // and runs from the year down to the second.
    EXPECT_TRUE(std::ranges::is_sorted(times, std::greater<>())) << "the newest on top";
    // Sorted alone would allow equal neighbours; the set has as many entries as the list only if
    // all of them differ.
    EXPECT_EQ(std::set(times.begin(), times.end()).size(), times.size()) << "no two lines in the same second";
    // The first ten characters are the date, so the top and the bottom line have to fall on
    // different days.
    EXPECT_NE(times.front().substr(0, 10), times.back().substr(0, 10)) << "over days";
    const std::shared_ptr<AllianceState> own = alliance();
    // The client keeps the log with the newest entry at the back, the reverse of the window. If
    // that one lies in the past, so do the others.
    EXPECT_LT(own->logs().back()->cs().ts, player().curServerTS()) << "all of it before the world began";
}

TEST_F(AllianceJourney, AnEmptyLogSaysSoUntilItsFirstLine) {
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& alliance = *localserver::allianceOf(server.player());
    // Cleared before the login, because the prepared alliance has a history that would fill the
    // window.
    alliance.logs.clear();
    logIn();
    open("UI_AllianceLog");
    EXPECT_TRUE(showsText("Nothing has happened in the alliance yet."));
    // Added while the window is open: the line has to appear, and the words for an empty log to
    // go, without opening it again.
    localserver::addAllianceLog(server.world(), alliance, E_g_alliance_log_type::join, {"Ash"});
    waitForText("Ash");
    EXPECT_FALSE(showsText("Nothing has happened in the alliance yet."));
}

TEST_F(AllianceJourney, AFullLogDropsItsOldestLineForANewOneOnTop) {
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& alliance = *localserver::allianceOf(server.player());
    alliance.logs.clear();
    const auto cap = static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_log_max_count));
    // Fills the log exactly to its cap, numbered from 0: with a cap of 30, Ash0 is the oldest and
    // Ash29 the newest.
    for (size_t line = 0; line < cap; ++line)
        localserver::addAllianceLog(server.world(), alliance, E_g_alliance_log_type::join,
                                    {fmt::format("Ash{}", line)});
    logIn();
    open("UI_AllianceLog");
    const auto rows = [&] {
        std::vector<Node*> shown;
        for (Node* row : findAll("UI_AllianceLog/m_Cell(Clone)"))
            if (row->activeInTree()) shown.push_back(row);
        return shown;
    };
    // Collects the rows anew at every call, since the row on top is another one after the log has
    // grown.
    const auto topLine = [&] { return rows().front()->findDescendant("m_DescText")->get<UIText>().text(); };
    ASSERT_EQ(rows().size(), cap);
    EXPECT_EQ(topLine(), fmt::format("Ash{} joined the alliance.", cap - 1));
    localserver::addAllianceLog(server.world(), alliance, E_g_alliance_log_type::join, {"Oak"});
    waitForText("Oak joined the alliance.");
    // The count stays at the cap, so one line went for the one that came.
    EXPECT_EQ(rows().size(), cap);
    EXPECT_EQ(topLine(), "Oak joined the alliance.");
    EXPECT_FALSE(showsText("Ash0 joined the alliance.")) << "the oldest line goes";
}

TEST_F(AllianceJourney, OfficersExpelDemoteAndHandOverFromTheMenuAndAWhisperOpensTheTalk) {
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    // The second member needs a post above the lowest, or there would be nothing to demote him
    // from.
    own.members[1].rank = 2;
    // The three names are copied before anything happens. own is the server's live record, and
    // once a member is expelled the places after his shift by one.
    const std::string vice = server.world().findPlayerById(own.members[1].playerId)->state.player_info.name;
    const std::string expelled = server.world().findPlayerById(own.members[2].playerId)->state.player_info.name;
    const std::string heir = server.world().findPlayerById(own.members[3].playerId)->state.player_info.name;
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    settle();
    const auto menuOf = [&](const std::string& name) {
        tapText(name);
        waitFor("UI_AllianceMemberMenu");
    };
    menuOf(vice);
    tapText("Demote");
    settle();
    // Read by place while the list is still untouched: the expulsion that moves the places comes
    // after it.
    EXPECT_EQ(alliance()->findMember(own.members[1].playerId)->rank(), 3);
    const auto before = alliance()->memberNum();
    menuOf(expelled);
    tapText("Expel");
    settle();
    EXPECT_EQ(alliance()->memberNum(), before - 1);
    EXPECT_FALSE(showsText(expelled));
    menuOf(heir);
    tapText("Hand over");
    tapText("Yes");
    waitForText("The presidency is handed over.");
    // The chief's record is now the heir's, so the veteran has lost the post on his own client as
    // well.
    EXPECT_NE(alliance()->chief(), alliance()->mine());
    settle();
    // He opens the menu as an ordinary member now, and the whisper has to be there without any
    // post.
    menuOf(heir);
    tapText("Whisper");
    waitFor("UI_Social");
}

/// The hand-over goes without a waiting screen; a refusal is told in the hand-over's own words, whatever the server's
/// reason, and the president stays president.
TEST_F(AllianceJourney, ARefusedHandOverIsToldInItsOwnWordsWithoutAWaitingScreen) {
    localserver::presideOverAlliance(server.player());
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    const std::string heir = server.world().findPlayerById(own.members[1].playerId)->state.player_info.name;
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    settle();
    tapText(heir);
    waitFor("UI_AllianceMemberMenu");
    // The heir has left by the time the server reads it, a second later.
    server.delayNext(cs_request_type::alliance_transfer, 1);
    // Replaces the server's handling of this request with a refusal. Its reason has words of its
    // own elsewhere, which must not be shown here.
    server.serve<cs_request_type::alliance_transfer>(
        [](localserver::Player&, const cs_uint32&) { localserver::refuse(cs_error::alliance_not_in); });
    tapText("Hand over");
    tapText("Yes");
    // Looked at directly after the tap: once the answer has come, the absence of a waiting screen
    // would prove nothing.
    EXPECT_FALSE(UIDlgMgr::isWaiting()) << "while the answer is on its way";
    waitForText("The presidency was not handed over");
    EXPECT_FALSE(showsText("no longer in the alliance")) << "not in the members' words";
    // The refusal leaves the client's record as it was, with him as chief.
    EXPECT_EQ(alliance()->chief(), alliance()->mine());
}

TEST_F(AllianceJourney, TheMenuNamesTheMembersPowerAndGivesARelationThePlayerHasItsOwnLook) {
    localserver::presideOverAlliance(server.player());
    const localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    const cs_player_id& member = server.world().findPlayerById(own.members[1].playerId)->state.player_info;
    logIn();
    tapText("Alliance");
    waitFor("UI_Alliance");
    tapText("Members");
    waitFor("UI_AllianceMembers");
    settle();
    const auto menuOf = [&] {
        tapText(member.name);
        waitFor("UI_AllianceMemberMenu");
        settle();
    };
    // Reads the colour at every call from the menu that is open at the time, so it can be compared
    // before and after the menu is opened again.
    const auto captionColour = [&](const char* caption) {
        return find(std::string("UI_AllianceMemberMenu/") + caption)->get<Label>().color();
    };
    menuOf();
    EXPECT_TRUE(showsText("Power " + std::to_string(alliance()->findMember(member.id)->playerId().power())));
    // The look without a relation, taken as the measure. Both captions share it at first, so a
    // later difference can only come from following.
    const Color plain = captionColour("txt_Friend");
    EXPECT_EQ(captionColour("txt_Ignore"), plain);
    tapText("Follow");
    settle();
    menuOf();
    waitForText("Unfollow");
    EXPECT_NE(captionColour("txt_Friend"), plain);
    // Following must not change the look of the other caption, which stands for a relation that he
    // does not have.
    EXPECT_EQ(captionColour("txt_Ignore"), plain);
}

TEST_F(AllianceJourney, TheWaitAfterLeavingIsToldInDaysBeforeAnythingIsSent) {
    // Two days and a minute, 172860 seconds from now. The extra minute keeps more than two days
    // left while the test logs in and searches.
    server.player().state.alliance_rejoin_timer = {.ts = server.world().now(), .dur = 2 * 86400 + 60};
    logIn();
    openTheList();
    search("Crane");
    tapText("Order of the Crane");
    tapText("Join");
    waitForText("You may join an alliance again in");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_join), 0);
}

TEST_F(AllianceJourney, AJoinWhoseAnswerIsLostLowersTheWaitingScreen) {
    logIn();
    openTheList();
    search("Crane");
    tapText("Order of the Crane");
    // The helper is given the button and the kind of request whose answer is to be lost; the test
    // needs no check of its own after it.
    tapWithTheAnswerLost("UI_AllianceList/m_Buttons/MainBtn", cs_request_type::alliance_join);
}

TEST_F(AllianceJourney, TooFewDiamondsToFoundAreToldAndNothingIsAsked) {
    // Both amounts are set, so that neither can make up for the other when the price is due.
    server.player().state.diamond = 10;
    server.player().state.diamond_real = 0;
    logIn();
    openTheList();
    tapText("Found");
    waitFor("UI_AllianceCreat");
    settle();
    EXPECT_EQ(textOf("UI_AllianceCreat/m_Res"), "500 0K 10 0") << "the purse that the price is paid from";
    type("UI_AllianceCreat/m_InputField", "Banner");
    tapText("Found");
    waitForText("Not enough Diamonds.");
    // The purse is known to the client, so the founding is refused without asking the server.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_create), 0);
    EXPECT_EQ(alliance(), nullptr);
}

TEST_F(AllianceJourney, ABotPresidentsInvitationShowsOnTheTopBarAndIsAcceptedByTaps) {
    logIn();
    settle();
    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::alliance_invite);
    // Looked at before any invitation has come, so that the button seen later is known to be the
    // invitation's doing.
    EXPECT_FALSE(isShown(button)) << "no invitation, no button";
    // Half an hour of game time, within which a bot president invites him; the next line stops the
    // test if none has.
    wait(1800);
    ASSERT_TRUE(player().feature<AllianceInviteState>().InviteStatus()) << "a bot president has invited him";
    Node& shown = waitFor(button);
    const Ref<Node> dot = shown.findDescendant("HintIcon");
    EXPECT_TRUE(dot && dot->activeInTree()) << "its dot is always on";
    tap(button);
    waitFor("UI_AllianceRequestList");
    settle();
    EXPECT_TRUE(showsText("Invitations"));
    tapText("Accept");
    waitFor("UI_Alliance");
    ASSERT_NE(alliance(), nullptr);
    // Accepting one ends the waiting invitations altogether, as he can be in one alliance at a
    // time.
    EXPECT_FALSE(player().feature<AllianceInviteState>().InviteStatus());
    closeWindow();
    settle();
    EXPECT_FALSE(isShown(button)) << "the button goes with the last invitation";
}

TEST_F(AllianceJourney, InvitationsAreDeclinedOneThenAllAndNoneLeftIsTold) {
    logIn();
    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::alliance_invite);
    wait(1800);
    tap(waitFor(button));
    waitFor("UI_AllianceRequestList/m_Cell(Clone)");
    settle();
    const auto rows = [&] {
        size_t shown = 0;
        // Counts the rows in sight only, since a declined invitation's cell may stay in the tree
        // unused.
        for (Node* row : findAll("UI_AllianceRequestList/m_Cell(Clone)")) shown += row->activeInTree() ? 1 : 0;
        return shown;
    };
    const size_t invited = player().feature<AllianceInviteState>().Inviters().size();
    // At least two are needed: one to decline alone, and one to be left for "Decline all".
    ASSERT_GE(invited, 2u) << "the bot presidents have invited him";
    EXPECT_EQ(rows(), invited);

    // The numbers after # count from zero among nodes of the same name: the first cell, and in it
    // the second button, which declines.
    tap("UI_AllianceRequestList/m_Cell(Clone)#0/Btn#1");
    waitForText("The invitation is declined.");
    settle();
    EXPECT_EQ(rows(), invited - 1);

    tapText("Decline all");
    waitForText("Every invitation is declined.");
    settle();
    EXPECT_EQ(rows(), 0u);
    // The count so far is noted and compared, so the test does not depend on how many requests the
    // earlier declining took.
    const int asked = server.requestCount(cs_request_type::alliance_invite_delete);
    tapText("Decline all");
    waitForText("There is no invitation to decline.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_invite_delete), asked) << "nothing is sent";
}

// The invitation has to go in two places: from the running client when he joins elsewhere, and
// from the server, which would otherwise send it again at the next login.
TEST_F(AllianceJourney, AnInvitationLeftUnansweredGoesWhenHeJoinsAnotherAndStaysGoneAtTheNextLogin) {
    logIn();
    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::alliance_invite);
    wait(1800);
    waitFor(button);  // a bot president has invited him
    openTheList();
    search("Crane");
    tapText("Order of the Crane");
    tapText("Join");
    // This alliance admits at once, without a wait for an officer, so its window opens right after
    // the tap.
    waitFor("UI_Alliance");
    ASSERT_NE(alliance(), nullptr);
    closeWindow();
    settle();
    EXPECT_FALSE(isShown(button));

    // The client starts over from what the server sends; an invitation still kept there would come
    // back here.
    reconnect();
    settle();
    EXPECT_FALSE(player().feature<AllianceInviteState>().InviteStatus()) << "the new snapshot has none waiting";
    EXPECT_FALSE(isShown(button));
}

TEST_F(AllianceJourney, TheAlliancesOpeningStartsTheGuideWhichPointsAtItsButtonAndOpensTheList) {
    // One level short of the alliances' opening, so that the experience given below brings it
    // about during play.
    server.player().state.player_info.level = 15;
    logIn();
    // With a window over the town the events of the new level wait, so the guide starts when this
    // window closes and not in the middle of the gain.
    open("UI_Rule");
    // Gives what level 15 needs for the next one, read from the tables.
    localserver::gainExp(server.player(), g_player_level_k.at(15).need_exp);
    settle();
    closeWindow();  // back in town, whose events play
    // The condition also acts: each time it is asked, it taps away an announcement that stands
    // before the guide. Without that the guide would not get its turn.
    waitUntil(
        [this] {
            if (showsText("Tap to continue")) tapText("Tap to continue");  // the other functions of the level
            return UIWindowMgr::inst()->isForceGuiding();
        },
        "the alliances' guide");
    // Follows the guide's pointer to the town's button; the list has to open from there, as the
    // test does not open it itself.
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::alliance));
    guideSteps::listen(*this, "Join an alliance, or found your own");
    waitFor("UI_AllianceList");
    EXPECT_TRUE(isShown(forceGuide::getName_AllianceList_JoinAllBtn()));
}

}  // namespace
}  // namespace legions
