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

/// A party that sets out, its queue free, in the way named.
Asker setOutBy(uint8_t way) {
    return [=](AtTheEdge& t) {
        t.player.state.explore.queue_list.clear();
        cs_request_explore order{.queue_type = idOf(E_g_explore_queue_type::queue_01), .type = way};
        order.hero01_guid = t.player.state.heros.at(0).guid;
        return t.client.ask(Request::request_start_explore, codec::encode(order));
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
        {"soldiers' gear made of no piece", rich, asking(Request::compound_soldiers_equip, cs_uint16{kNoWideRow}),
         refused},
        {"the missed attempts of no trial", rich, asking(Request::find_resource_trial, cs_uint32_double{kNoRow, 1}),
         refused},
        {"a party that sets out in no way", rich, setOutBy(kNoRow), refused},
        {"a tournament of no template, whatever 16 bits of it name", rich, createBeyondSixteenBits,
         cs_error::competition_cannot_create},
    };
    for (const Case& test : cases) {
        const ErrorLines errors;
        expectEach(std::span(&test, 1));
        EXPECT_EQ(errors.count, 0) << test.name << " left an error in the server's log";
    }
}

}  // namespace
}  // namespace legions::localserver
