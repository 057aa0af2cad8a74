// A number of a request that names no row of its table is refused, whatever a hand-made client sends: as a request
// that asks for what is not there, with nothing changed and no error in the server's log, however often it comes.

#include <gmock/gmock.h>

#include "base/log.h"
#include "tables/rows.h"
#include "tests/localserver/table_limits.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// A number that no sample table has a row for, in any field that it fits.
constexpr uint16_t kNoRow = 9;
constexpr uint16_t kNoWideRow = 65000;
/// An item of the bag that is neither a box nor a VIP item.
constexpr uint16_t kElixir = 101;

/// The errors that the log takes while it lives.
struct ErrorLines {
    int count = 0;
    LogSink sink{[this](LogLevel level, std::string_view) { count += level == LogLevel::Error ? 1 : 0; }};
};

const Setter rich = [](AtTheEdge& t) {
    t.player.state.money = 100000000;
    t.player.state.diamond = 1000000;
    t.player.state.diamond_real = 1000000;
};

/// A full party of the first five heroes that sets out, its queue free, in the way named: whole, so that nothing but
/// the way can be refused.
Asker setOutBy(uint8_t way) {
    return [=](AtTheEdge& t) {
        t.player.state.explore.queue_list.clear();
        const auto& heroes = t.player.state.heros;
        return t.client.ask(Request::request_start_explore,
                            codec::encode(cs_request_explore{.queue_type = idOf(E_g_explore_queue_type::queue_01),
                                                             .type = way,
                                                             .hero01_guid = heroes.at(0).guid,
                                                             .hero02_guid = heroes.at(1).guid,
                                                             .hero03_guid = heroes.at(2).guid,
                                                             .hero04_guid = heroes.at(3).guid,
                                                             .hero05_guid = heroes.at(4).guid}));
    };
}

/// A tournament of a template whose low 16 bits name the first template: read when asked, once the tables are loaded.
const Asker createBeyondSixteenBits = [](AtTheEdge& t) {
    return t.client.ask(Request::competition_create, codec::encode(cs_uint32{0x10000u + g_competition_k.front().id}));
};

Asker cultivate(uint8_t times, uint8_t way) {
    return [=](AtTheEdge& t) {
        const cs_hero_equip_cultivate order{
            .guid = t.player.state.hero_equip_l.at(0).guid, .count = times, .type = way};
        return t.client.ask(Request::hero_equip_cultivate, codec::encode(order));
    };
}

/// A request about the player's first hero, or his first gear.
template <class Param>
Asker aboutHisHero(cs_request_type type, std::function<Param(uint64_t guid)> param) {
    return [=](AtTheEdge& t) { return t.client.ask(type, codec::encode(param(t.player.state.heros.at(0).guid))); };
}
template <class Param>
Asker aboutHisGear(cs_request_type type, std::function<Param(uint64_t guid)> param) {
    return
        [=](AtTheEdge& t) { return t.client.ask(type, codec::encode(param(t.player.state.hero_equip_l.at(0).guid))); };
}

TEST(UnnamedRows, AreRefusedWithNothingChangedAndNoErrorInTheLog) {
    const uint8_t once = idOf(E_g_hero_equip_cultivate_times::one);
    const uint8_t withItems = idOf(E_g_hero_equip_cultivate_consume_type::all_item);
    const Case cases[] = {
        {"a shop's goods that no shop has", rich, asking(Request::shop_buy, cs_shop{1, 1, 1}), refused},
        {"the mall's id 0", rich, asking(Request::buy_mall_goods, cs_mall_buy{0, 1}), refused},
        {"the mall's id 255", rich, asking(Request::buy_mall_goods, cs_mall_buy{255, 1}), refused},
        {"VIP experience of an item that gives none", rich, asking(Request::item_add_vip_exp, cs_item{kElixir, 1}),
         refused},
        {"an item that is no box, opened", rich, asking(Request::itembox_open, cs_itembox{kElixir, 0, 1}), refused},
        {"a cultivation of no way of paying", rich, cultivate(once, kNoRow), refused},
        {"a cultivation of no number of times", rich, cultivate(kNoRow, withItems), refused},
        {"a riding lesson of no kind", rich, asking(Request::riding_levelup, cs_riding_levelup{kNoRow}), refused},
        {"the compound of no jade", rich, asking(Request::magic_jade_compound, cs_compound_jade{1, 1}), refused},
        {"a hero made of pieces of no hero", rich, asking(Request::hero_compound, cs_uint16{kNoWideRow}), refused},
        {"a treasure made of pieces of no treasure", rich,
         asking(Request::hero_magic_weapon_compound, cs_hero_magic_weapon_compound{kNoWideRow, 1}), refused},
        {"soldiers' gear made of no piece", rich, asking(Request::compound_soldiers_equip, cs_uint16{kNoWideRow}),
         refused},
        {"the missed attempts of no trial", rich, asking(Request::find_resource_trial, cs_uint32_double{kNoRow, 1}),
         refused},
        {"a party that sets out in no way", rich, setOutBy(kNoRow), refused},
        {"a tournament of no template, whatever 16 bits of it name", rich, createBeyondSixteenBits,
         cs_error::competition_cannot_create},
        {"a sweep of no story battle", rich, asking(Request::story_battle_sweep, cs_story_battle_index{kNoRow, kNoRow}),
         refused},
        {"a sweep of no trial", rich, asking(Request::battle_sweep_trial, cs_trial{1, kNoRow}), refused},
        {"a shield against robbers of no kind", rich, asking(Request::rob_anti, cs_rob_anti{kNoRow}), refused},
        {"a win box of the duels that is not", rich, asking(Request::rtspvp_get_win_box, cs_uint16{kNoWideRow}),
         refused},
        {"the daily reward of no card", rich, asking(Request::pay_card_daily_rwd, cs_uint8{kNoRow}), refused},
        {"a ranking's page before the first", rich,
         asking(Request::show_rank_request, cs_rank_req{.type = idOf(E_g_ranks_type::power), .page = 0}), refused},
        {"the alliances' ranking before its first page", rich,
         asking(Request::show_alliance_rank_pape, cs_uint32_double{1, 0}), refused},
        {"a page of skills past the hero's last", rich,
         aboutHisHero<cs_ulong_double>(Request::request_change_skill_use_page,
                                       [](uint64_t hero) { return cs_ulong_double{hero, kNoRow}; }),
         refused},
        {"a skill of the tower that he does not hold", rich,
         aboutHisHero<cs_skill_tower_export>(Request::request_skill_tower_export,
                                             [](uint64_t hero) {
                                                 return cs_skill_tower_export{
                                                     .skill_id = 987654, .hero_skill_slot = 1, .use_hero_guid = hero};
                                             }),
         refused},
        {"a destiny that the hero does not have, locked", rich,
         aboutHisHero<cs_hero_destiny_lock>(Request::hero_destiny_lock,
                                            [](uint64_t hero) { return cs_hero_destiny_lock{hero, kNoRow, 1}; }),
         refused},
        {"a hole of the treasure that the hero does not have", rich,
         aboutHisHero<cs_hero_magic_item_hole_unlock>(
             Request::hero_magic_item_hole_unlock,
             [](uint64_t hero) { return cs_hero_magic_item_hole_unlock{.hole_index = kNoRow, .hero_guid = hero}; }),
         refused},
        {"gear raised by no level", rich,
         aboutHisGear<cs_hero_equip_levelup>(Request::hero_equip_levelup,
                                             [](uint64_t gear) { return cs_hero_equip_levelup{gear, 0}; }),
         refused},
    };
    for (const Case& test : cases) {
        const ErrorLines errors;
        expectEach(std::span(&test, 1));
        EXPECT_EQ(errors.count, 0) << test.name << " left an error in the server's log";
    }
}

}  // namespace
}  // namespace legions::localserver
