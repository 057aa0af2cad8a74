/*
 * Takes a snapshot of what a player owns and later compares it with a fresh one. A test builds
 * `Holdings` before a request and passes it to `holdsAsBefore` afterwards, which builds the second
 * snapshot itself and lists every difference in a single failure message.
 */
#include "support/server/holdings.h"

#include "base/text/enum_names.h"
#include "localserver/features/player/progress.h"

namespace legions {

// The members take their types from the state's fields by `decltype`, so they are copies: later
// changes to the player leave the snapshot alone.
Holdings::Holdings(const localserver::Player& player)
    : heroes(player.state.heros),
      gear(player.state.hero_equip_l),
      treasures(player.state.hero_magic_weapon_l),
      money(player.state.money),
      diamonds(player.state.diamond),
      realDiamonds(player.state.diamond_real),
      allianceCoins(player.state.alliance_coin),
      vouchers(player.state.voucher.value),
      textile(player.state.hegemony_info.textile),
      cereal(player.state.hegemony_info.cereal),
      items(player.state.items) {
    // Energy is asked for pool by pool instead of being copied from the state, since it regrows
    // with time. Moving the clock between two snapshots can therefore show as a change, even if no
    // request touched it.
    for (const E_g_energy_type pool : enumValues<E_g_energy_type>()) energy[pool] = localserver::energyOf(player, pool);
}

testing::AssertionResult holdsAsBefore(const localserver::Player& player, const Holdings& before) {
    const Holdings now(player);
    // Differences are gathered rather than returned at the first, so one failure shows everything
    // that a request took or gave. Collections are only named, while amounts are shown as "money
    // from 500 to 400".
    std::vector<std::string> changed;
    if (now.heroes != before.heroes) changed.emplace_back("heroes");
    if (now.gear != before.gear) changed.emplace_back("gear");
    if (now.treasures != before.treasures) changed.emplace_back("treasures");
    if (now.money != before.money) changed.push_back(fmt::format("money from {} to {}", before.money, now.money));
    if (now.diamonds != before.diamonds)
        changed.push_back(fmt::format("diamonds from {} to {}", before.diamonds, now.diamonds));
    if (now.realDiamonds != before.realDiamonds)
        changed.push_back(fmt::format("real diamonds from {} to {}", before.realDiamonds, now.realDiamonds));
    if (now.allianceCoins != before.allianceCoins)
        changed.push_back(fmt::format("alliance coins from {} to {}", before.allianceCoins, now.allianceCoins));
    if (now.vouchers != before.vouchers)
        changed.push_back(fmt::format("vouchers from {} to {}", before.vouchers, now.vouchers));
    if (now.textile != before.textile)
        changed.push_back(fmt::format("textile from {} to {}", before.textile, now.textile));
    if (now.cereal != before.cereal) changed.push_back(fmt::format("cereal from {} to {}", before.cereal, now.cereal));
    if (now.items != before.items) changed.emplace_back("items");
    // `at` finds every pool, because both maps were filled from the same enumeration. The floats
    // are compared exactly, with no tolerance.
    for (const auto& [pool, held] : now.energy)
        if (held != before.energy.at(pool))
            changed.push_back(fmt::format("{} energy from {} to {}", enumName(pool), before.energy.at(pool), held));
    if (changed.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "changed: " << fmt::format("{}", fmt::join(changed, ", "));
}

}  // namespace legions
