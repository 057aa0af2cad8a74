/*
 * Follows Ann, who starts outside any alliance, as she lists, searches, joins, founds, is invited
 * and leaves, and in some tests the veteran who presides over one. Players are set up on the
 * server first, then `logIn` brings them to the client, while `BareClient` adds a second player on
 * the same server. Answers come through callbacks that `answerOf` and `listed` wait for; pushed
 * changes are waited for separately. Request counts tell a refusal by the client from one by the
 * server. The last two tests need no login, as they work on the server's world alone.
 */
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_invite_state.h"
#include "alliance/state/alliance_log.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_request.h"
#include "alliance/told.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/social/chat.h"
#include "player/functions/func_util.h"
#include "social/chat/ui_group_chat.h"
#include "support/base/recorded_log.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;
using CanCreate = AllianceHome::CanCreateAlliance;

/// A player of level 30 in no alliance, among the world's alliances.
class AllianceMembershipJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        g_function_k.put({.id = idOf(E_g_function::alliance)});
        localserver::presideOverAlliance(server.player());
        localserver::Player& ann = server.player("ann");
        ann.state.player_info.name = "Ann";
        ann.state.player_info.level = 30;
        // Founding costs 500, as the founding test shows by what is left, so this pays for it with
        // 500 to spare.
        ann.state.diamond = 1000;
    }

    static AllianceHome& home() { return player().feature<AllianceHome>(); }
    // A pointer and not a reference, because null is an expected answer here: Ann has no alliance
    // until she is admitted.
    static std::shared_ptr<AllianceState> alliance() { return home().allianceState(); }

    localserver::ServerAlliance& named(const std::string& name) {
        for (const auto& each : localserver::alliancesOf(server.world()).list)
            if (each->info.name == name) return *each;
        throw std::out_of_range(name);
    }

    template <class Answer, class Operation>
    Answer answerOf(Operation operation) {
        std::optional<Answer> answer;
        operation([&](Answer given) { answer = given; });
        waitUntil([&] { return answer.has_value(); }, "the answer");
        return *answer;
    }

    std::string joining(const std::string& name) {
        const uint32_t guid = named(name).info.guid;
        return told(answerOf<Verdict>([guid](auto done) { home().joinAlliance(guid, done); }));
    }

    // Returns the told verdict with the page, which is empty when the verdict is a refusal. The
    // outer optional inside tells whether an answer has come at all, so a refusal, too, ends the
    // wait.
    std::pair<std::string, std::optional<cs_alliance_list_req>> listed(cs_alliance_list_fliter filter,
                                                                       bool search = false) {
        std::optional<std::pair<std::string, std::optional<cs_alliance_list_req>>> answer;
        const auto done = [&](const Verdict& verdict, const cs_alliance_list_req& page) {
            answer.emplace(told(verdict), verdict.done() ? std::optional(page) : std::nullopt);
        };
        search ? home().searchAllianceByName(filter, done) : home().queryAllianceList(filter, done);
        waitUntil([&] { return answer.has_value(); }, "the list");
        return *answer;
    }
};

TEST_F(AllianceMembershipJourney, TheListComesInPagesOfSixAndASearchFindsByName) {
    logIn("ann");
    const auto [error, first] = listed({.page = 1, .sort_type = cs_alliance_sort_type::level});
    ASSERT_EQ(error, "done");
    ASSERT_TRUE(first.has_value());
    // Thirteen alliances at six a page make 6 + 6 + 1, hence three pages; page 4 is the first past
    // the end.
    EXPECT_EQ(first->page_num, 3) << "twelve of bots and the veteran's";
    ASSERT_EQ(first->list.alliances.size(), 6u);
    EXPECT_GE(first->list.alliances[0].level, first->list.alliances[5].level);
    EXPECT_EQ(listed({.page = 4}).first, "ui_failTips_alliance_list_not_enough");
    // Page 4 was sent and refused by the server, so it counts; page 0 and the search without a
    // text below leave the count at 2.
    EXPECT_EQ(server.requestCount(Request::alliance_list), 2);

    EXPECT_EQ(listed({.page = 0}).first, "ui_failTips_alliance_list_not_find") << "answered, not sent";
    EXPECT_EQ(listed({.page = 1, .is_find = {true}}, true).first, "ui_failTips_alliance_name_null");
    EXPECT_EQ(server.requestCount(Request::alliance_list), 2);

    const auto [found, page] = listed({.page = 1, .is_find = {true}, .content = {"Pine"}}, true);
    ASSERT_EQ(found, "done");
    ASSERT_EQ(page->list.alliances.size(), 1u);
    EXPECT_EQ(page->list.alliances[0].name, "Pine Wardens");
    EXPECT_EQ(listed({.page = 1, .is_find = {true}, .content = {"Nobody"}}, true).first,
              "ui_failTips_alliance_list_not_find");
}

TEST_F(AllianceMembershipJourney, AnAllianceOpenToAllAdmitsAtOnceAndOnlyRoomAndRulesRefuse) {
    logIn("ann");
    // The grounds differ: the first alliance is full, and the other two are ones she may not join,
    // the second of them for a level above her 30.
    EXPECT_EQ(joining("Iron Banner"), "ui_failTips_alliance_member_limit");
    EXPECT_EQ(joining("Silent Gate"), "ui_failTips_alliance_cannot_join");
    EXPECT_EQ(joining("Summit Guard"), "ui_failTips_alliance_cannot_join") << "level 60";
    EXPECT_EQ(alliance(), nullptr);

    const RecordedLog log;
    EXPECT_EQ(joining("Order of the Crane"), "done");
    ASSERT_NE(alliance(), nullptr) << "alliance_init comes before the answer";
    EXPECT_FALSE(log.contains("came without an alliance")) << "the members' news of him is not his";
    EXPECT_EQ(alliance()->name(), "Order of the Crane");
    EXPECT_EQ(alliance()->mine()->rank(), 3);
    EXPECT_FALSE(home().can_join_alliance());
    EXPECT_EQ(joining("Amber Shields"), "ui_alliance_request_join_cannotJoin") << "refused before sending";
}

TEST_F(AllianceMembershipJourney, ARequestWaitsUntilTheBotsPresidentAdmitsHimThirtySecondsLater) {
    logIn("ann");
    // Here done means that the request was lodged, not that she is in: the state stays null until
    // the president admits her.
    EXPECT_EQ(joining("Pine Wardens"), "done");
    EXPECT_EQ(alliance(), nullptr);
    EXPECT_EQ(joining("Pine Wardens"), "ui_failTips_alliance_already_req");
    // The president answers after thirty seconds, so 31 leaves a second for the news to arrive.
    wait(31);
    ASSERT_NE(alliance(), nullptr);
    EXPECT_EQ(alliance()->name(), "Pine Wardens");
    EXPECT_EQ(alliance()->logs().back()->type(), static_cast<uint8_t>(E_g_alliance_log_type::consent_join));
}

TEST_F(AllianceMembershipJourney, FoundingChecksTheNameFirstThenThePriceAndMakesHimPresident) {
    logIn("ann");
    const auto founding = [&](const std::string& name) {
        return told(answerOf<Verdict>([&](auto done) { home().createAlliance(name, "All welcome", done); }));
    };
    EXPECT_EQ(founding(""), "ui_alliance_creat_failTip_nameConntEmpty");
    // An ideographic space, a zero width space and a Hangul filler: all look blank, so the name
    // counts as empty. The same zero width space between letters, in the next case, makes it a
    // wrong name instead.
    EXPECT_EQ(founding("\u3000\u200B\u3164"), "ui_alliance_creat_failTip_nameConntEmpty");
    EXPECT_EQ(founding("Pine\u200BWardens"), "ui_alliance_creat_failTip_nameError");
    // Seven letters, a space and seven letters make 15 units, one over the 14 allowed. A Chinese
    // character counts as two, so eight of them make 16 and are refused, while the seven below
    // make exactly 14.
    EXPECT_EQ(founding("Fifteen letters"), "ui_alliance_creat_failTip_nameError");
    EXPECT_EQ(founding("红旗红旗红旗红旗"), "ui_alliance_creat_failTip_nameError") << "16 units";
    EXPECT_EQ(founding("Pine Wardens"), "ui_failTips_alliance_name_duplicate");

    EXPECT_EQ(founding("红旗红旗红旗红"), "done") << "exactly 14 units";
    ASSERT_NE(alliance(), nullptr);
    EXPECT_EQ(alliance()->chief(), alliance()->mine());
    // 1000 less the price of 500; the refused attempts before cost nothing.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), 500u);
    EXPECT_EQ(founding("Far too long a name"), "ui_alliance_creat_failTip_nameError")
        << "the name is checked before the membership";
    EXPECT_EQ(founding("Again"), "ui_alliance_creat_failTip_allreadyJoin");
}

TEST_F(AllianceMembershipJourney, TooFewDiamondsUnlessIngotsMakeThemUpOrALockedFunctionRefuseFounding) {
    server.player("ann").state.diamond = 10;
    logIn("ann");
    EXPECT_EQ(home().can_create_alliance(), CanCreate::notEnoughResource);
    EXPECT_EQ(home().mayCreate("Ann's Own").refusal().lackingCurrency(), E_g_res_type::diamond)
        << "told with the offer to top up";
    // The 10 diamonds remain and 600 ingots join them: 610 covers the price of 500. The client
    // learns of it only at the login that follows.
    server.player("ann").state.diamond_real = 600;
    logIn("ann");
    EXPECT_EQ(home().can_create_alliance(), CanCreate::none);

    lockFunction(E_g_function::alliance);
    logIn("ann");
    EXPECT_EQ(home().can_create_alliance(), CanCreate::allianceNotUnlock);
    const Verdict locked = answerOf<Verdict>([](auto done) { home().createAlliance("Ann's Own", "", done); });
    ASSERT_TRUE(locked.refused());
    EXPECT_EQ(locked.refusal().lockedFunction(), E_g_function::alliance)
        << "told as the alliances' lock, before they open to him";
    EXPECT_EQ(server.requestCount(Request::alliance_create), 0);
}

TEST_F(AllianceMembershipJourney, AnInvitationIsAcceptedOnceAndTheWaitAfterLeavingKeepsHimOut) {
    logIn("ann");
    BareClient veteran(server, "veteran");
    veteran.logIn();
    ASSERT_EQ(veteran.ask(Request::alliance_invite, codec::encode(cs_uint32{player().playerId()})), cs_error::ok);
    EXPECT_NE(veteran.ask(Request::alliance_invite, codec::encode(cs_uint32{player().playerId()})), cs_error::ok);
    auto& invites = player().feature<AllianceInviteState>();
    // The client first learns only that an invitation exists; who sent it comes with
    // `AlianceInviteInfo`, so the list is read after that call.
    waitUntil([&] { return invites.InviteStatus(); }, "the invitation");
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { invites.AlianceInviteInfo(done); })), "done");
    ASSERT_EQ(invites.Inviters().size(), 1u);
    EXPECT_EQ(invites.Inviters()[0].name, "Jade Vanguard");

    const uint32_t guid = invites.Inviters()[0].alliance_id;
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { invites.Accept(guid, done); })), "done");
    ASSERT_NE(alliance(), nullptr);
    EXPECT_FALSE(invites.InviteStatus());

    home().isHisLeave = true;
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance()->leave(done); })), "done");
    EXPECT_EQ(alliance(), nullptr);
    EXPECT_FALSE(home().CanRejoinAlliance());
    EXPECT_EQ(joining("Order of the Crane"), "ui_alliance_request_allianceCannotJoin");
    const Verdict wait = home().mayJoin();
    ASSERT_TRUE(wait.refused());
    const std::string said = refusalText(wait.refusal());
    // The time left depends on the clock, so just its closing unit is checked, not the number.
    EXPECT_TRUE(said.ends_with("m.") || said.ends_with("h.")) << "the wait ends the sentence: " << said;
    // The refused try to join stopped in the client, and accepting the invitation went by another
    // request than `alliance_join`.
    EXPECT_EQ(server.requestCount(Request::alliance_join), 0);
}

/// Each refused by the invitation's own check, in the player panel's words, before it is sent.
TEST_F(AllianceMembershipJourney, AnInvitationThatItsCheckRefusesIsToldAndNotSent) {
    logIn();
    const auto inviting = [&](const cs_player_info& target) {
        return told(answerOf<Verdict>(
            [&](auto done) { player().feature<AllianceInviteState>().AllianceInvite(target, done); }));
    };
    const uint32_t ann = server.player("ann").id();
    // Read from the table, so that one level less is below the threshold whatever the table says.
    // The subtraction yields an int, hence the second cast into the one-byte level.
    const uint8_t unlocks = static_cast<uint8_t>(FuncUtil::GetUnlockPlayerLevel(E_g_function::alliance));
    struct Case {
        const char* what;
        cs_player_info target;
        const char* expected;
    };
    // Each target falls short in one point alone, so that the expected words can come from one
    // check only.
    for (const Case& c : {
             Case{"no player", {.player_id = {.id = 0, .level = 30}}, "ui_playerPanel_InvalidPlayerId"},
             Case{"one below the alliances' level",
                  {.player_id = {.id = ann, .level = static_cast<uint8_t>(unlocks - 1)}},
                  "ui_playerPanel_TargetFuncLock"},
             Case{"one in an alliance",
                  {.player_id = {.id = ann, .level = 30}, .alliance_id = {.id = 7, .name = "Other"}},
                  "ui_playerPanel_TargetHasAlliance"},
         })
        EXPECT_EQ(inviting(c.target), c.expected) << c.what;

    // Nothing about this target stands in the way, so the refusals below are due to the inviter:
    // first his rank, then his having no alliance.
    const cs_player_info annAlone{.player_id = {.id = ann, .level = 30}};
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    own.membership(server.player().id())->rank = static_cast<uint8_t>(E_g_alliance_rank::member);
    reconnect();
    EXPECT_EQ(inviting(annAlone), "ui_playerPanel_AllianceRankNotEnough") << "a plain member";

    home().isHisLeave = true;
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance()->leave(done); })), "done");
    EXPECT_EQ(inviting(annAlone), "ui_playerPanel_MineHasNotAlliance") << "one in no alliance";
    EXPECT_EQ(server.requestCount(Request::alliance_invite), 0);
}

/// Ann left an alliance an hour ago: the veteran's invitation from her popup is refused in words, and reaches her not.
TEST_F(AllianceMembershipJourney, APlayerWaitingAfterHeLeftIsNotInvited) {
    // Earlier chat is cleared so that the message whose icon is tapped below is Ann's.
    localserver::forgetWhatWasSaid(server.player());
    // Of the 86400 seconds 3600 have passed, so 82800, or 23 hours, are left: far more than the
    // test takes.
    server.player("ann").state.alliance_rejoin_timer = {.ts = server.world().now() - 3600, .dur = 86400};
    logIn();
    BareClient ann(server, "ann");
    ann.logIn();
    ann.ask<Request::send_groupchat>({.content = "Anyone?", .param = uint32_t(cs_groupchat_channel::world)});
    settle();
    tap("ChatBrief");
    waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
    wait(1);
    tap("UI_GroupChat/worldMsgs/content/OtherMsgPrefab/PlayerIcon");
    waitFor("UI_PlayerInteractive");
    settle();
    tapText("Invite to alliance");
    waitForText("That commander cannot join alliances yet.");
    EXPECT_FALSE(showsText("Your invitation is on its way."));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_THAT(ann.heard<cs_s_push_type::alliance_invite_status_update>(), testing::IsEmpty());
}

TEST_F(AllianceMembershipJourney, AnInvitationOfAnAllianceDissolvedSinceIsForgotten) {
    logIn("ann");
    BareClient veteran(server, "veteran");
    veteran.logIn();
    ASSERT_EQ(veteran.ask(Request::alliance_invite, codec::encode(cs_uint32{player().playerId()})), cs_error::ok);
    auto& invites = player().feature<AllianceInviteState>();
    waitUntil([&] { return invites.InviteStatus(); }, "the invitation");
    localserver::ServerAlliance& inviting = *localserver::allianceOf(server.player("veteran"));
    // The ids are gathered first, because `partFromAlliance` takes members out of the very list
    // the loop would be walking. `inviting` must not be used after the second loop: the alliance
    // goes with its last member.
    std::vector<uint32_t> members;
    for (const localserver::AllianceMembership& member : inviting.members) members.push_back(member.playerId);
    for (const uint32_t member : members) localserver::partFromAlliance(server.world(), inviting, member);

    // The request itself succeeds; what shows that the alliance is gone is the empty list, and the
    // status then goes out both on the client and in the server's record.
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { invites.AlianceInviteInfo(done); })), "done");
    EXPECT_TRUE(invites.Inviters().empty());
    settle();
    EXPECT_FALSE(invites.InviteStatus()) << "no button for an empty list";
    EXPECT_FALSE(server.player("ann").state.alliance_invite_status.b) << "nor at the next login";
}

TEST_F(AllianceMembershipJourney, BotsComeAndGoOnTheWorldsClock) {
    // Counts lines of one type over the logs of all alliances in the world, so it does not matter
    // which of them the bots choose.
    const auto lines = [&](E_g_alliance_log_type type) {
        int found = 0;
        for (const auto& alliance : localserver::alliancesOf(server.world()).list)
            for (const cs_alliance_log& line : alliance->logs) found += line.type == static_cast<uint8_t>(type);
        return found;
    };
    // Joining outright and being admitted on request are logged under different types, so both are
    // summed.
    const int joinsBefore = lines(E_g_alliance_log_type::join) + lines(E_g_alliance_log_type::consent_join);
    const int leavesBefore = lines(E_g_alliance_log_type::leave);
    server.world().advance(4 * 3600);
    EXPECT_GT(lines(E_g_alliance_log_type::join) + lines(E_g_alliance_log_type::consent_join), joinsBefore);
    EXPECT_GT(lines(E_g_alliance_log_type::leave), leavesBefore);
}

TEST_F(AllianceMembershipJourney, TheLogKeepsItsLatestLinesAsManyAsItsWindowShows) {
    localserver::ServerAlliance& ours = *localserver::allianceOf(server.player());
    const auto kept = static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_log_max_count));
    // Five more than fit, so that whatever the log held before is pushed out as well and the
    // result depends on the added lines alone.
    const size_t added = kept + 5;
    for (size_t line = 0; line < added; ++line) {
        localserver::addAllianceLog(server.world(), ours, E_g_alliance_log_type::donation,
                                    {fmt::format("giver {}", line), "2"});
    }
    ASSERT_EQ(ours.logs.size(), kept);
    EXPECT_EQ(ours.logs.front().str1, fmt::format("giver {}", added - kept));
    EXPECT_EQ(ours.logs.back().str1, fmt::format("giver {}", added - 1));
}

}  // namespace
}  // namespace legions
