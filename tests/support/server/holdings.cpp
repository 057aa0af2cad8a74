#include "support/server/holdings.h"

namespace legions {

Holdings::Holdings(const localserver::Player& player)
    : heroes(player.state.heros),
      gear(player.state.hero_equip_l),
      treasures(player.state.hero_magic_weapon_l),
      money(player.state.money),
      diamonds(player.state.diamond),
      realDiamonds(player.state.diamond_real),
      items(player.state.items) {}

testing::AssertionResult holdsAsBefore(const localserver::Player& player, const Holdings& before) {
    const Holdings now(player);
    std::vector<std::string> changed;
    if (now.heroes != before.heroes) changed.emplace_back("heroes");
    if (now.gear != before.gear) changed.emplace_back("gear");
    if (now.treasures != before.treasures) changed.emplace_back("treasures");
    if (now.money != before.money) changed.push_back(fmt::format("money from {} to {}", before.money, now.money));
    if (now.diamonds != before.diamonds)
        changed.push_back(fmt::format("diamonds from {} to {}", before.diamonds, now.diamonds));
    if (now.realDiamonds != before.realDiamonds)
        changed.push_back(fmt::format("real diamonds from {} to {}", before.realDiamonds, now.realDiamonds));
    if (now.items != before.items) changed.emplace_back("items");
    if (changed.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "changed: " << fmt::format("{}", fmt::join(changed, ", "));
}

}  // namespace legions
