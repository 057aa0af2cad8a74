/*
 * Checks how the client's alliance state follows what the server sends: the full state after
 * login, then pushes for members, info, name, requests and the end of the alliance, and last the
 * log's wording and the button's dot. The tests push through `server.player()` and call `settle()`
 * before they look, so that the client has handled the push. They make these pushes up themselves,
 * with no matching change to the server's records.
 */
#include "alliance/state/alliance_hint.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_log.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_request.h"
#include "localserver/features/alliance/alliance.h"
#include "support/base/recorded_log.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

class AllianceStateJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        g_function_k.put({.id = idOf(E_g_function::alliance)});
        localserver::presideOverAlliance(server.player());
    }

    static AllianceHome& home() { return player().feature<AllianceHome>(); }
    // Valid only while an alliance is held; after `alliance_destroy` the tests go back to
    // `home().allianceState()`, which may be null.
    static AllianceState& alliance() { return *home().allianceState(); }
    localserver::ServerAlliance& served() { return *localserver::allianceOf(server.player()); }

    // Id and rank are all that differs between these members, and so all a test can tell them by.
    cs_alliance_mb someMember(uint32_t id, uint8_t rank) {
        return {.player_id = {.id = id, .name = "Ann", .level = 30}, .rank = rank};
    }
};

TEST_F(AllianceStateJourney, TheVeteransAllianceArrivesAfterLoginWithHimAsPresident) {
    logIn();
    ASSERT_NE(home().allianceState(), nullptr);
    EXPECT_EQ(alliance().name(), served().info.name);
    EXPECT_EQ(alliance().memberNum(), served().members.size());
    ASSERT_NE(alliance().mine(), nullptr);
    EXPECT_EQ(alliance().mine()->id(), player().playerId());
    EXPECT_EQ(alliance().chief(), alliance().mine());
    EXPECT_EQ(alliance().requests().size(), 3u);
    EXPECT_EQ(alliance().logs().size(), 30u);
    // Funds show in two places, in the alliance and as a resource of the player, and must agree;
    // the cast is there because the alliance's figure is signed.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::alliance_funds), static_cast<uint32_t>(alliance().funds()));
}

TEST_F(AllianceStateJourney, MemberPushesChangeTheListAndTheChiefOnlyWhenAnUpdateShowsPostOne) {
    logIn();
    std::vector<std::string> seen;
    alliance().eventMemberJoin.subscribe(nullptr, [&](auto) { seen.push_back("join"); });
    alliance().eventChiefUpdate.subscribe(nullptr, [&](auto) { seen.push_back("update"); });
    alliance().eventMemberLeave.subscribe(nullptr, [&](auto) { seen.push_back("leave"); });
    const auto before = alliance().memberNum();
    const auto formerChief = alliance().chief();

    server.player().push<Push::alliance_mb_join>(someMember(900001, 3));
    server.player().push<Push::alliance_mb_join>(someMember(900001, 3));
    settle();
    EXPECT_EQ(alliance().memberNum(), before + 2) << "a second join of one player is a second entry";

    // A copy of his own record, changed and pushed while nobody else holds post 1: the state keeps
    // the former chief rather than being left with none.
    cs_alliance_mb demoted = alliance().mine()->cs();
    demoted.rank = 3;
    server.player().push<Push::alliance_mb_update>(demoted);
    settle();
    EXPECT_EQ(alliance().chief(), formerChief) << "still the chief until another shows post 1";
    server.player().push<Push::alliance_mb_update>(someMember(900001, 1));
    settle();
    EXPECT_EQ(alliance().chief()->id(), 900001u);

    server.player().push<Push::alliance_mb_leave>(someMember(900001, 1));
    settle();
    // One leave takes out one of the two entries: before + 2 - 1.
    EXPECT_EQ(alliance().memberNum(), before + 1);
    EXPECT_EQ((std::vector<std::string>{"join", "join", "update", "update", "leave"}), seen);
}

TEST_F(AllianceStateJourney, PushesForWhatTheStateDoesNotHoldAreLoggedAndPassedOver) {
    logIn();
    const RecordedLog log;
    const auto before = alliance().memberNum();
    server.player().push<Push::alliance_mb_update>(someMember(424242, 1));
    server.player().push<Push::alliance_mb_leave>(someMember(424242, 3));
    server.player().push<Push::alliance_req_delete>({.guid = 77});
    settle();
    EXPECT_EQ(alliance().memberNum(), before);
    EXPECT_EQ(alliance().requests().size(), 3u);

    // The order matters: the join must arrive when the alliance is already gone, to be logged and
    // dropped.
    server.player().push<Push::alliance_destroy>({});
    server.player().push<Push::alliance_mb_join>(someMember(900002, 3));
    settle();
    EXPECT_EQ(home().allianceState(), nullptr);
    EXPECT_TRUE(log.contains("no member 424242 to update"));
    EXPECT_TRUE(log.contains("no member 424242 to leave"));
    EXPECT_TRUE(log.contains("no request 77 to delete"));
    EXPECT_TRUE(log.contains("alliance_mb_join came without an alliance"));
}

TEST_F(AllianceStateJourney, InfoAndNameAndRequestPushesRaiseTheirEvents) {
    logIn();
    int infoUpdates = 0;
    alliance().eventInfoUpdate.subscribe(nullptr, [&](auto) { ++infoUpdates; });
    cs_alliance_info info = alliance().info();
    info.funds = -1;
    server.player().push<Push::alliance_info_update>(info);
    // Pushed after the info, which is a copy of the client's own and still carries the old name.
    server.player().push<Push::alliance_change_name>({"New Banner"});
    server.player().push<Push::alliance_req_new>({.guid = 555, .player_id = {.id = 31, .name = "Bo"}, .ts = 1});
    settle();
    // One from the info and one from the name; the new request does not raise this event.
    EXPECT_EQ(infoUpdates, 2);
    EXPECT_TRUE(alliance().notEnoughFunds());
    EXPECT_EQ(alliance().name(), "New Banner");
    ASSERT_NE(alliance().findRequest(555), nullptr);
    EXPECT_EQ(alliance().findRequest(555)->playerId().name(), "Bo");
    server.player().push<Push::alliance_req_delete>({.guid = 555});
    settle();
    EXPECT_EQ(alliance().findRequest(555), nullptr);
}

TEST_F(AllianceStateJourney, TheLogSaysWhoDidWhatInTheWordsOfItsType) {
    logIn();
    const auto line = [](E_g_alliance_log_type type, std::string first, std::string second) {
        return AllianceLog({.type = static_cast<uint8_t>(type), .str1 = first, .str2 = second}).content();
    };
    using Type = E_g_alliance_log_type;
    EXPECT_EQ(line(Type::leave, "Ann", "ignored"), "Ann left the alliance.");
    EXPECT_EQ(line(Type::kick, "Ann", "Bo"), "Ann expelled Bo.");
    // The second string is a donation's id here, and the text puts in what that donation gives, 50
    // Diamonds. In the last case x matches no donation, so it stays as it came and the currency's
    // place is left empty, hence the blank before the full stop.
    EXPECT_EQ(line(Type::donation, "Ann", "2"), "Ann gave 50 Diamonds.");
    EXPECT_EQ(line(Type::boss, "Ann", "Bo"), "The alliance fought its boss.");
    EXPECT_EQ(line(Type::donation, "Ann", "x"), "Ann gave x .") << "an unknown donation leaves what the server sent";
}

TEST_F(AllianceStateJourney, TheButtonsDotLightsForAnOfficerWithRequestsAndGoesOutWithTheAlliance) {
    logIn();
    wait(2);
    const auto hint = HintMgr::Instance()->GetHintSystem<AllianceHint>();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->infoHint(), nullptr);
    ASSERT_NE(hint->buildHint(), nullptr);
    EXPECT_TRUE(hint->infoHint()->IsHint);
    EXPECT_FALSE(hint->buildHint()->IsHint);
    // One lit part lights the whole: three requests wait for the president, while the other part
    // is dark.
    EXPECT_TRUE(hint->IsHint);

    // `hint` is held across the push, so the same object must go dark and drop its tabs once the
    // alliance it reported on is gone.
    server.player().push<Push::alliance_destroy>({});
    settle();
    EXPECT_FALSE(hint->IsHint);
    EXPECT_TRUE(hint->tabHints().empty());
}

}  // namespace
}  // namespace legions
