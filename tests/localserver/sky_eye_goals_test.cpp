// The deeds that a hero's sky eye waits for count as the hero does them: a duel fought to its end, an exploration
// set out on. The eye then opens on the server's own count.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "localserver/features/heroes/possessions.h"
#include "localserver/features/heroes/sky_eye_tasks.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/goods.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Send = cs_c_push_type;

/// A purple hero, whose eye waits for level 50, stage 6, duels and explorations.
constexpr uint16_t kPurple = 14002;

/// Two veterans; the first's purple hero stands at the level and stage that his eye waits for.
struct Eyes {
    Eyes() {
        off.logIn();
        def.logIn();
        cs_hero& made = addHero(player, kPurple);
        made.level = 50;
        made.stage = 6;
        hero = made.guid;
    }

    cs_hero& heroRecord() { return heroOf(player, hero); }
    const g_hero_rarity& rarity() const { return g_hero_rarity_k.at(g_hero_k.at(kPurple).init_rarity); }

    TestServer server;
    BareClient off{server, "veteran1"};
    BareClient def{server, "veteran2"};
    Player& player = server.player("veteran1");
    uint64_t hero = 0;
};

/// A duel that the hero fights alone for his side, to its end; the rival fields nobody.
void fightADuel(Eyes& t) {
    shapePvpBattles(t.server.world(), [](cs_battle_field_info& record) { record.def_player.legions.clear(); });
    t.off.ask<Request::pvp_match>();
    t.def.ask<Request::pvp_match>();
    t.off.push<Send::pvp_bp_ready>();
    t.def.push<Send::pvp_bp_ready>();
    const cs_pvp_bp_selectedHeros pick{.heros = {{.index = {0}, .hero = t.hero}}};
    ASSERT_EQ(t.off.ask(Request::pvp_bp_select, codec::encode(pick)), cs_error::ok);
    t.server.world().advance(600);
    ASSERT_EQ(t.off.heard<cs_s_push_type::pvp_bp_finish>().size(), 1u);
    t.off.push<Send::pvp_battle_finished>();
    t.def.push<Send::pvp_battle_finished>();
}

/// The hero sets out with four others on the first queue.
void explore(Eyes& t) {
    countersToday(t.player).explore_time = 0;
    std::vector<uint64_t> party{t.hero};
    for (const cs_hero& other : t.player.state.heros)
        if (party.size() < 5 && other.guid != t.hero &&
            g_hero_k.at(other.id).unique_id != g_hero_k.at(kPurple).unique_id)
            party.push_back(other.guid);
    ASSERT_EQ(party.size(), 5u);
    const cs_request_explore order{.queue_type = idOf(E_g_explore_queue_type::queue_01),
                                   .type = idOf(E_g_explore_set_out_type::set_out_type_1),
                                   .hero01_guid = party[0],
                                   .hero02_guid = party[1],
                                   .hero03_guid = party[2],
                                   .hero04_guid = party[3],
                                   .hero05_guid = party[4]};
    ASSERT_EQ(t.off.ask(Request::request_start_explore, codec::encode(order)), cs_error::ok);
}

/// One deed: how it is done, and the count that it moves with its target.
struct DeedCase {
    SkyEyeDeed deed;
    std::function<void(Eyes&)> doIt;
    uint16_t cs_sky_eye_task_data::* count;
    uint16_t g_hero_rarity::* target;
};

void PrintTo(const DeedCase& row, std::ostream* out) {
    *out << enumName(row.deed);
}

const DeedCase kDeeds[] = {
    {SkyEyeDeed::duel, fightADuel, &cs_sky_eye_task_data::rtsPvp_value, &g_hero_rarity::rts_pvp_eye_task_value},
    {SkyEyeDeed::exploration, explore, &cs_sky_eye_task_data::explore_value, &g_hero_rarity::explore_eye_task_value},
};

class SkyEyeGoals : public testing::TestWithParam<DeedCase> {};

TEST_P(SkyEyeGoals, TheDeedMovesTheHerosCountByOneAndTheLastOneOpensTheEye) {
    const DeedCase& row = GetParam();
    Eyes t;
    // Every other task is met; this one lacks its last deed.
    cs_sky_eye_task_data& eye = t.heroRecord().eye_data;
    eye.rtsPvp_value = static_cast<uint16_t>(t.rarity().rts_pvp_eye_task_value);
    eye.explore_value = static_cast<uint16_t>(t.rarity().explore_eye_task_value);
    eye.*row.count = static_cast<uint16_t>(t.rarity().*row.target - 1);
    grant(t.player, {Goods::item(t.rarity().sky_eye_open_need_item_id, t.rarity().sky_eye_open_need_item_value)});
    const Bytes asked = codec::encode(cs_ulong{t.hero});
    EXPECT_NE(t.off.ask(Request::request_hero_open_eye, asked), cs_error::ok) << "one deed short";

    row.doIt(t);
    EXPECT_EQ(t.heroRecord().eye_data.*row.count, t.rarity().*row.target);
    const auto told = t.off.heard<cs_s_push_type::update_sky_eye_data>();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().hero_guid, t.hero);
    EXPECT_EQ(told.back().*row.count, t.rarity().*row.target);
    EXPECT_EQ(t.off.ask(Request::request_hero_open_eye, asked), cs_error::ok);
}

INSTANTIATE_TEST_SUITE_P(EveryDeed, SkyEyeGoals, testing::ValuesIn(kDeeds));

TEST(SkyEyeGoalsTable, HoldsEveryDeed) {
    for (const SkyEyeDeed deed : enumValues<SkyEyeDeed>())
        EXPECT_TRUE(std::ranges::any_of(kDeeds, [&](const DeedCase& row) { return row.deed == deed; }))
            << enumName(deed) << " has no row";
}

TEST(SkyEyeGoalsOpen, AnOpenEyeCountsNoMoreAndAHeroOfAnotherPlayerNothing) {
    Eyes t;
    t.heroRecord().eye_data.is_unlock = 1;
    const uint64_t others = t.server.player("veteran2").state.heros.at(0).guid;
    countSkyEyeDeed(t.player, std::vector{t.hero, others}, SkyEyeDeed::duel);
    EXPECT_EQ(t.heroRecord().eye_data.rtsPvp_value, 0u);
    EXPECT_EQ(t.server.player("veteran2").state.heros.at(0).eye_data.rtsPvp_value, 0u);
}

}  // namespace
}  // namespace legions::localserver
