/*
 * Runs the dealings of a president and of a plain member with their alliance through the game
 * client against a local server. It compares the client's state, the server's records and the
 * number of requests sent. Records are edited on the server before `logIn()`, which carries the
 * edits to the client. Operations report through a callback; `answerOf` waits for it and hands
 * back the verdict, which `told` turns into text. A count of zero requests shows that a refusal
 * came from the client's own check.
 */
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_request.h"
#include "alliance/told.h"
#include "localserver/features/alliance/alliance.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Request = cs_request_type;

/// The veteran presides over twenty bots with three requests waiting.
class AllianceManagementJourney : public Journey {
protected:
    // Login is left to the tests, so that they can still change what the server holds before the
    // client reads it.
    void SetUp() override {
        startManager();
        g_function_k.put({.id = idOf(E_g_function::alliance)});
        localserver::presideOverAlliance(server.player());
    }

    // Dereferences the state, so it may be called only while the player is in an alliance; after
    // leaving, ask `AllianceHome` for the pointer instead.
    static AllianceState& alliance() { return *player().feature<AllianceHome>().allianceState(); }
    localserver::ServerAlliance& served() { return *localserver::allianceOf(server.player()); }

    /// The n-th plain member of the list.
    static std::shared_ptr<AllianceMember> plainMember(size_t nth) {
        // The short circuit lets `nth` count down on members of rank 3 alone. With ranks 1, 3, 3
        // and `nth` 1, the chief is passed over, the first 3 lowers `nth` to 0 and the second is
        // returned.
        for (const auto& member : alliance().members())
            if (member->rank() == 3 && nth-- == 0) return member;
        return nullptr;
    }

    template <class Answer, class Operation>
    Answer answerOf(Operation operation) {
        std::optional<Answer> answer;
        // The callback writes into a local of this frame, so the wait below must not end before it
        // has run. An answer given at once, inside `operation`, works too: the wait then finds it
        // there.
        operation([&](Answer given) { answer = given; });
        waitUntil([&] { return answer.has_value(); }, "the answer");
        return *answer;
    }
};

TEST_F(AllianceManagementJourney, APresidentPromotesUpToTheCapDemotesAndExpels) {
    logIn();
    // All three are picked before any promotion, because `plainMember` counts by current rank:
    // once the first holds rank 2, index 0 would mean the next man.
    const auto first = plainMember(0), second = plainMember(1), third = plainMember(2);
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { first->upgrade(done); })), "done");
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { second->upgrade(done); })), "done");
    EXPECT_EQ(first->rank(), 2) << "the member is updated in place";
    EXPECT_EQ(alliance().vicePresidentNumber(), 2);
    // The two promotions above fill both posts of vice president, so the third is refused for the
    // cap and not for his own rank.
    EXPECT_EQ(third->canUpgrade(), client_error::vicePresidentMax);
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { third->upgrade(done); })),
              "ui_alliance_setRank_tip_vicePresidentMax");
    EXPECT_EQ(first->canUpgrade(), client_error::playerRankNotEnough);
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { first->upgrade(done); })), "ui_alliance_setRank_tip_cantUp");
    EXPECT_EQ(alliance().mine()->canKick(), false) << "nobody expels the chief";
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { alliance().mine()->kick(done); })),
              "ui_alliance_setRank_tip_cantKick");
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { third->downgrade(done); })), "ui_alliance_setRank_tip_cantDown");
    // Counts cannot be negative, so a sum of zero means neither was sent. This has to stand before
    // the successful demotion and expulsion below, which do send them.
    EXPECT_EQ(server.requestCount(Request::alliance_kick) + server.requestCount(Request::alliance_downgrade), 0);

    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { second->downgrade(done); })), "done");
    EXPECT_EQ(second->rank(), 3);
    const auto before = alliance().memberNum();
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { third->kick(done); })), "done");
    EXPECT_EQ(alliance().memberNum(), before - 1);
    EXPECT_EQ(alliance().findMember(third->id()), nullptr);
    EXPECT_EQ(served().members.size(), before - 1);
}

TEST_F(AllianceManagementJourney, RequestsAreAnsweredOneAtATimeOrAllAtOnce) {
    logIn();
    const auto before = alliance().memberNum();
    const auto request = alliance().requests().front();
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { request->accept(done); })), "done");
    EXPECT_EQ(alliance().memberNum(), before + 1);
    EXPECT_NE(alliance().findMember(request->playerId().id()), nullptr);
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { alliance().requests().front()->decline(done); })), "done");
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance().RequestAll(done, true); })), "done");
    EXPECT_TRUE(alliance().requests().empty());
    // Of the three requests, one was accepted, one declined and the last accepted by `RequestAll`
    // with true: 1 + 0 + 1 = 2 new members.
    EXPECT_EQ(alliance().memberNum(), before + 2);
}

TEST_F(AllianceManagementJourney, TheNoticeAndTheNameNeedTheirRightAndTheirLimits) {
    server.player().state.items.clear();
    logIn();
    const int limit = AllianceState::noticeLimit();
    const auto posting = [&](const std::string& text) {
        return told(answerOf<Verdict>([&](auto done) { alliance().chgDesc(text, done); }));
    };
    EXPECT_EQ(posting(std::string(limit + 1, 'a')), "ui_failTips_setAlllianceNotice_tooLong")
        << "answered at once, not sent";
    EXPECT_EQ(posting(""), "ui_failTips_setAlllianceNotice_invalidName");
    EXPECT_EQ(server.requestCount(Request::alliance_chg_desc), 0);
    EXPECT_EQ(posting(std::string(limit / 2, 'x') + "好"), "done");
    EXPECT_EQ(alliance().noticeContent(), std::string(limit / 2, 'x') + "好");

    // Ideographic spaces alone count as an empty name, while an invisible character between
    // letters, as in the next case, counts as a forbidden one. Both are refused for the name
    // although the card is missing as well, so the name is checked first.
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance().chgName("\u3000\u3000", done); })),
              "ui_failTips_alliance_name_null");
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance().chgName("Jade\uFEFFGuard", done); })),
              "ui_failTips_alliance_name_special_char");
    EXPECT_FALSE(alliance().ishaveCard());
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance().chgName("Fresh Banner", done); })),
              "ui_alliance_fialTip_notEnoughChangeAllianceNameCardItem");
    EXPECT_EQ(server.requestCount(Request::alliacne_chg_name), 0);

    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance().chgFlagName("Banner", done); })),
              "ui_failTips_common_invalid_request")
        << "the flag's name cannot change, and the caller hears so";
    EXPECT_EQ(server.requestCount(Request::alliance_chg_flag_name), 0);
}

TEST_F(AllianceManagementJourney, APlainMemberRenamesWritesAndFlagsNothingAndSendsNothing) {
    served().membership(server.player().id())->rank = static_cast<uint8_t>(E_g_alliance_rank::member);
    logIn();
    struct Case {
        const char* what;
        std::function<void(Answer)> ask;
        const char* expected;
    };
    for (const Case& c : {
             Case{"a new name", [](Answer done) { alliance().chgName("Fresh Banner", std::move(done)); },
                  "ui_alliance_fialTip_notEnoughRank"},
             Case{"a notice", [](Answer done) { alliance().chgDesc("Hold the line", std::move(done)); },
                  "ui_alliance_notice_tip_cantSet"},
             Case{"a flag", [](Answer done) { alliance().chgFlagIcon(2, std::move(done)); },
                  "ui_failTips_alliance_rank_low"},
         })
        EXPECT_EQ(told(answerOf<Verdict>(c.ask)), c.expected) << c.what;
    for (const Request sent : {Request::alliacne_chg_name, Request::alliance_chg_desc, Request::alliance_chg_flag_icon})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

TEST_F(AllianceManagementJourney, APresidentHandsOverAndAnAbsentOneIsReplacedByHisVice) {
    logIn();
    const auto heir = plainMember(0);
    EXPECT_EQ(told(answerOf<Verdict>([&](auto done) { heir->Transfer(done); })), "done");
    EXPECT_EQ(alliance().chief(), heir);
    // He falls to rank 3, past vice president, which is why his server record is raised to 2 by
    // hand below.
    EXPECT_EQ(alliance().mine()->rank(), 3);
    EXPECT_FALSE(alliance().canChgName());
    EXPECT_FALSE(alliance().IsCanReplaceLeader()) << "a member takes over from nobody";

    // The heir, a bot, has been away longer than the deadline, and the veteran is his vice.
    served().membership(player().playerId())->rank = 2;
    // The table counts in days: a value of 3 would give 3 * 86400 = 259200 seconds.
    const uint32_t deadline = g_global_var_k.at(E_g_global_var::alliance_leader_deadline).val_int * 86400;
    // Away for the deadline less 3600 seconds. Taking off 7200 more further down makes it the
    // deadline plus 3600, so the two logins stand an hour either side of the limit.
    served().membership(heir->id())->offlineTs = server.world().now() - deadline + 3600;
    logIn();
    EXPECT_FALSE(alliance().IsCanReplaceLeader()) << "an hour short of the deadline";
    served().membership(heir->id())->offlineTs -= 2 * 3600;
    logIn();
    EXPECT_TRUE(alliance().IsCanReplaceLeader());
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance().mine()->replaceLeader(done); })), "done");
    EXPECT_EQ(alliance().chief(), alliance().mine());
}

TEST_F(AllianceManagementJourney, APresidentWithMembersCannotLeaveButTheLastMemberDissolves) {
    logIn();
    EXPECT_FALSE(alliance().canDisband());
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance().leave(done); })), "ui_failTips_alliance_rank_low");
    // Kept now, because there is no state to read it from once he has left.
    const uint32_t guid = alliance().guid();
    // Cuts the list to its first entry, so that the president is alone; the client sees it after
    // the next login.
    served().members.resize(1);
    logIn();
    EXPECT_TRUE(alliance().canDisband());
    EXPECT_EQ(told(answerOf<Verdict>([](auto done) { alliance().leave(done); })), "done");
    EXPECT_EQ(player().feature<AllianceHome>().allianceState(), nullptr);
    EXPECT_EQ(localserver::findAlliance(server.world(), guid), nullptr);
}

}  // namespace
}  // namespace legions
