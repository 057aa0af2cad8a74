// The event pages in the random taps, each at its tab with its run on: the exchange, the good gifts, the luck round's
// draw, the spending rounds and tiers, the level-up tiers, the power and alliance rankings, the days of logging in, the
// pay box's opening and own list, the monster's page and a battle of its selection, the login bonus's signing and the
// wishing tree's heroes.

#include <vector>

#include "localserver/features/activities/activities.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The runs of the pages' activities are on alone among the events, so that their hub opens at their tabs.
std::function<void(Journey&)> running(std::vector<E_g_activity_type> types) {
    return [types = std::move(types)](Journey& game) {
        localserver::World& world = game.server.world();
        for (const g_activity_type& row : g_activity_type_k)
            if (row.need_gm != 0) localserver::closeActivity(world, E_g_activity_type{row.id});
        for (const E_g_activity_type type : types) localserver::openActivity(world, type, {.seconds = 3 * 86400});
    };
}

std::function<void(Journey&)> running(E_g_activity_type type) {
    return running(std::vector{type});
}

const randomTaps::Places places = {
    {"the events' luck round",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_lucky_round", "RollButton", "<loot>"},
     running(E_g_activity_type::lucky_round)},
    {"the events' exchange",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_exchange"},
     running(E_g_activity_type::exchange)},
    {"the events' good gifts",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_exchange_activity", "<wait>UI_GoogGiftExchange"},
     running(E_g_activity_type::exchange_activity)},
    {"the events' monster",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_battle", "GoButton"},
     running(E_g_activity_type::battle)},
    {"the events' monster battle",
     randomTaps::byItsButton(E_g_function::monster_challenge),
     {"battle_1/Challenge", "<battle>", "<wait>m_CotinueBtn", "<loot>", "m_CotinueBtn"},
     running(E_g_activity_type::battle)},
    {"the events' spending rounds",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_cycle_consume"},
     running(E_g_activity_type::cycle_consume)},
    {"the events' spending tiers",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_consume", "tier_1/Btn"},
     running(E_g_activity_type::consume)},
    {"the events' level-up tiers",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_levelup", "tier_1/Btn"},
     running(E_g_activity_type::levelup)},
    {"the events' power and alliance rankings",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_power_rank", "tab_anlliance_rank"},
     running({E_g_activity_type::power_rank, E_g_activity_type::anlliance_rank})},
    {"the events' days of logging in",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_continuous_login"},
     running(E_g_activity_type::continuous_login)},
    {"the events' daily spending tiers",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_consumeDaily", "tier_1/Btn"},
     running(E_g_activity_type::consumeDaily)},
    {"the events' pay box",
     randomTaps::byItsButton(E_g_function::activity_bonus),
     {"tab_open_pay_box", "OpenOne", "EffectTap", "<loot>", "MyListButton"},
     running(E_g_activity_type::open_pay_box)},
    {"the benefits' login bonus",
     randomTaps::byItsButton(E_g_function::benefit),
     {"tab_login_bonus", "Btn", "<loot>"},
     running(E_g_activity_type::login_bonus)},
    {"the wishing tree",
     randomTaps::byItsButton(E_g_function::wishactivity),
     {"HeroPlace_1/Place"},
     running(E_g_activity_type::wishing_tree)},
};

}  // namespace
}  // namespace legions
