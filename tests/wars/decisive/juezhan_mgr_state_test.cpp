/*
 * Checks how the client's model of the decisive war follows the server's pushes. A manager push
 * sets which campaigns are held and in what phase; a new campaign starts empty and takes its camps
 * and battlefields from an answer, which the tests hand straight to Update. Field pushes then
 * change single battlefields. The tests keep the pointers they looked up and count the events
 * raised, so they also prove that updates change the held objects in place.
 */
#include "wars/decisive/model/juezhan_mgr_state.h"

#include <map>
#include <string>
#include <vector>

#include "core/text/string_util.h"
#include "support/game/journey.h"
#include "tables/table_util.h"
#include "town/town_hooks.h"

namespace legions {
namespace {

using State = cs_jueZhan_state;

// The third argument is camp 2's score and the fourth camp 1's losses, so field(3, 25, 4) means 25
// points against 4 and no losses.
cs_jueZhan_battlefield field(uint8_t id, uint32_t score1 = 0, uint32_t score2 = 0, uint8_t fails1 = 0) {
    return {.id = id,
            .state = State::open,
            .camps_info = {{.camp_id = 1, .join_num = 4, .score = score1, .fail_times = fails1},
                           {.camp_id = 2, .join_num = 5, .score = score2}}};
}

cs_jueZhan campaignInfo(std::vector<cs_jueZhan_battlefield> fields) {
    return {.id = 1, .camps = {{.id = 1, .join_num = 9}, {.id = 2, .join_num = 11}}, .battlefields = std::move(fields)};
}

/// The veteran, told of the decisive war by the server's pushes.
class JueZhanMgrStateTest : public Journey {
protected:
    static JueZhanMgrState& mgr() { return player().feature<JueZhanMgrState>(); }

    // A push carries the whole list: a campaign left out of ids is dropped by the client. settle()
    // lets the push arrive before the caller reads the model.
    void listCampaigns(std::vector<uint8_t> ids, State state = State::open) {
        server.player().push<cs_s_push_type::jueZhan_mgr_update>(
            {.state = state, .timer = {.ts = 1000, .dur = 600}, .cur_day = 2, .id_list = std::move(ids)});
        settle();
    }

    void pushField(uint8_t campaignId, const cs_jueZhan_battlefield& record) {
        server.player().push<cs_s_push_type::jueZhan_battlefield_update>(
            {.jueZhanId = campaignId, .battlefield = record});
        settle();
    }
};

/// The emblems are the factions' discs: blue, green and red.
TEST_F(JueZhanMgrStateTest, EachCampFliesTheColourOfItsName) {
    const std::map<std::string, std::string> discs = {{"Azure", "faction_wei"}, {"Crimson", "faction_wu"}};
    for (const g_jueZhan_camp& camp : g_jueZhan_camp_k) {
        const std::string name = StringUtil::ToLocal(camp.name);
        for (const auto& [colour, disc] : discs) {
            if (!name.starts_with(colour)) continue;
            EXPECT_EQ(camp.flag, disc) << name;
            EXPECT_EQ(camp.icon, disc) << name;
        }
    }
}

TEST_F(JueZhanMgrStateTest, AManagerPushKeepsTheCampaignsItListsAndDropsTheOthers) {
    logIn();
    int raised = 0;
    mgr().eventUpdate.subscribe(nullptr, [&] { ++raised; });
    listCampaigns({1, 2});
    ASSERT_EQ(raised, 1);
    EXPECT_EQ(mgr().curDay(), 2);
    const JueZhanStatePtr held = mgr().find(1);
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->hasInfo());
    EXPECT_TRUE(held->camps().empty());
    EXPECT_TRUE(held->battleFields().empty());
    EXPECT_EQ(held->findCamp(1), nullptr);

    held->Update(campaignInfo({field(1), field(2)}));
    // Campaign 1 stays listed and must keep its object and its two fields. The push carries ids
    // without battlefields, so a rebuilt list would lose them.
    listCampaigns({1});
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(mgr().find(1), held) << "a window holding the campaign keeps a live one";
    EXPECT_EQ(held->battleFields().size(), 2u);
    EXPECT_EQ(mgr().find(2), nullptr);

    listCampaigns({});
    EXPECT_TRUE(mgr().jueZhans().empty());
}

TEST_F(JueZhanMgrStateTest, CampaignInfoMergesFieldsAndCampsWithoutDroppingAny) {
    logIn();
    listCampaigns({1});
    const JueZhanStatePtr campaign = mgr().find(1);
    campaign->Update(campaignInfo({field(1), field(2)}));
    const JueZhanBattleFieldPtr first = campaign->findBattlefield(1);
    const JueZhanCampPtr camp = campaign->findCamp(2);
    int fieldRaised = 0;
    first->eventUpdate.subscribe(nullptr, [&] { ++fieldRaised; });

    // Field 1 is held already, so its record goes into the same object and its listeners hear of
    // it once; field 3 is new and is added.
    campaign->Update(campaignInfo({field(1, 7), field(2), field(3)}));
    EXPECT_EQ(fieldRaised, 1);
    EXPECT_EQ(campaign->findBattlefield(1), first);
    EXPECT_EQ(first->camp1()->score, 7u);
    EXPECT_EQ(campaign->battleFields().size(), 3u);

    // An answer that names field 1 and camp 2 alone: fields 2 and 3 stay, camp 2 goes from 11 to
    // 30 in its old object, and camp 1 keeps 9.
    cs_jueZhan onlyFirst = campaignInfo({field(1, 8)});
    onlyFirst.camps = {{.id = 2, .join_num = 30}};
    campaign->Update(onlyFirst);
    EXPECT_EQ(campaign->battleFields().size(), 3u);
    EXPECT_EQ(campaign->findCamp(2), camp);
    EXPECT_EQ(camp->joinNum, 30u);
    EXPECT_EQ(campaign->findCamp(1)->joinNum, 9u);
}

TEST_F(JueZhanMgrStateTest, ACampsScoreFollowsEveryFieldPush) {
    logIn();
    listCampaigns({1});
    const JueZhanStatePtr campaign = mgr().find(1);
    // Camp 1 has 10 + 0 + 25 = 35 over the three fields. The push below lifts field 2 from 0 to 5
    // and so gives 40 without a new answer about the campaign.
    campaign->Update(campaignInfo({field(1, 10), field(2, 0), field(3, 25, 4)}));
    const JueZhanCampPtr camp = campaign->findCamp(1);
    EXPECT_EQ(camp->score(), 35u);
    EXPECT_EQ(campaign->findCamp(2)->score(), 4u);

    int fieldRaised = 0;
    campaign->findBattlefield(2)->eventUpdate.subscribe(nullptr, [&] { ++fieldRaised; });
    pushField(1, field(2, 5));
    EXPECT_EQ(fieldRaised, 1);
    EXPECT_EQ(camp->score(), 40u);
}

TEST_F(JueZhanMgrStateTest, FieldPushesForWhatIsNotHeldArePassedOver) {
    logIn();
    listCampaigns({1});
    const JueZhanStatePtr campaign = mgr().find(1);
    pushField(1, field(1, 10));
    EXPECT_TRUE(campaign->battleFields().empty()) << "before any answer about the campaign";

    campaign->Update(campaignInfo({field(1, 3)}));
    // Neither push finds a target: field 4 is not among campaign 1's fields, and campaign 2 is not
    // listed. The second carries the id of a held field, yet campaign 1 keeps its 3.
    pushField(1, field(4, 10));
    pushField(2, field(1, 10));
    EXPECT_EQ(campaign->battleFields().size(), 1u);
    EXPECT_EQ(campaign->findBattlefield(1)->camp1()->score, 3u);

    cs_jueZhan_battlefield oneCamp = field(1);
    oneCamp.camps_info = {{.camp_id = 2, .score = 6}};
    pushField(1, oneCamp);
    ASSERT_NE(campaign->findBattlefield(1)->camp1(), nullptr) << "the camp left out keeps its figures";
    EXPECT_EQ(campaign->findBattlefield(1)->camp1()->score, 3u);
    EXPECT_EQ(campaign->findBattlefield(1)->camp2()->score, 6u);
}

TEST_F(JueZhanMgrStateTest, TheLossMultiplierGrowsWithTheFirstTwoLosses) {
    logIn();
    const float once = TableUtil::GetGlobalVarFloat(E_g_global_var::jueZhan_lose_once_rwd_multiple);
    const float twice = TableUtil::GetGlobalVarFloat(E_g_global_var::jueZhan_lose_twice_rwd_multiple);
    // Equal values would let the cases below pass without telling one loss from two.
    ASSERT_NE(once, twice);
    const struct {
        uint8_t fails;
        float expected;
    } cases[] = {{0, 1.0f}, {1, once}, {2, twice}, {3, twice}, {200, twice}};
    // From two losses on the multiplier stays at the second value, tried here up to 200, so the
    // count must not scale it any further.
    for (const auto& c : cases) {
        const JueZhanBattleFieldCampState figures({.camp_id = 1, .fail_times = c.fails});
        EXPECT_EQ(figures.lineTimes(), c.expected) << int{c.fails} << " losses";
    }
}

TEST_F(JueZhanMgrStateTest, MessagesAndResultsGoToTheFirstCampaign) {
    logIn();
    listCampaigns({});
    server.player().push<cs_s_push_type::jueZhan_msg>({.juezhanId = 1, .type = 3});
    server.player().push<cs_s_push_type::juezhan_battele_result>({.ts = 4000});
    settle();  // no campaign: passed over

    listCampaigns({1, 2});
    const JueZhanStatePtr campaign = mgr().find(1);
    std::vector<uint8_t> types;
    campaign->msgUpdate.subscribe(nullptr, [&](const cs_jueZhan_msg& msg) { types.push_back(msg.type); });
    int results = 0;
    campaign->battleResultUpdate.subscribe(nullptr, [&] { ++results; });

    // The message names campaign 2 and still reaches the listener of campaign 1: its id does not
    // choose the receiver.
    server.player().push<cs_s_push_type::jueZhan_msg>({.juezhanId = 2, .type = 3});
    server.player().push<cs_s_push_type::juezhan_battele_result>({.is_win = true, .ts = 5000});
    settle();
    EXPECT_EQ(types, std::vector<uint8_t>{3});
    EXPECT_EQ(results, 1);
    // A result restarts the campaign's timer at its own ts, for the length of a battle from the
    // global table.
    EXPECT_EQ(campaign->timer().startTS(), 5000u);
    EXPECT_EQ(campaign->timer().duration(),
              static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::juezhan_each_battle_dur)));
}

TEST_F(JueZhanMgrStateTest, ATruceCountsAsOpenButAnnouncesNoDoublePoints) {
    logIn();
    const struct {
        State state;
        bool open;
        bool announced;
    } cases[] = {{State::open, true, true}, {State::truce, true, false}, {State::close, false, false}};
    // The phases are pushed over one another on the same campaign, so both answers have to follow
    // the latest push.
    for (const auto& c : cases) {
        listCampaigns({1}, c.state);
        EXPECT_EQ(mgr().find(1)->isOpen(), c.open) << static_cast<int>(c.state);
        EXPECT_EQ(TownHooks::isDecisiveWarOpen(), c.announced) << static_cast<int>(c.state);
    }
}

}  // namespace
}  // namespace legions
