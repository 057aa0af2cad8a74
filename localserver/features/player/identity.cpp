// Who a player is, and the clock that comes with each snapshot.

#include "localserver/features/player/identity.h"

#include <vector>

#include "localserver/feature.h"

namespace legions::localserver {
namespace {

constexpr uint8_t kVeteranLevel = 80;
constexpr uint32_t kVeteranAge = 3 * 86400;

void seed(Player& player) {
    cs_player_id& card = player.state.player_info;
    card.id = player.id();
    card.server_id = kServerId;
    card.level = 1;
    player.state.create_role_ts = player.now();
    player.state.city_id = 1;
}

void seedVeteran(Player& player) {
    cs_player_id& card = player.state.player_info;
    card.name = "Veteran" + player.account().substr(kVeteran.size());
    card.role_id = 1;
    card.level = kVeteranLevel;
    player.state.create_role_ts -= kVeteranAge;
}

void stampSnapshot(Player& player) {
    player.state.server_ts = player.now();
    player.state.server_millisecond = player.world().nowMilliseconds();
    player.state.timezone = player.world().timezone;
}

const Feature identity("identity", [](Feature& feature) {
    feature.seed(seed, Feature::Identity);
    feature.seedVeteran(seedVeteran, Feature::Identity);
    feature.beforeLogin(stampSnapshot, Feature::Identity);
});

std::vector<CardRetelling::Tell>& retellings() {
    static std::vector<CardRetelling::Tell> all;
    return all;
}

}  // namespace

cs_player_id shownAsNow(const World& world, cs_player_id kept) {
    if (kept.id == 0) return kept;  // a garrison's or a computer's fighter
    if (const Player* player = world.seePlayerById(kept.id)) return player->state.player_info;
    return kept;
}

cs_battle_player_info shownAsNow(const World& world, cs_battle_player_info army) {
    const Player* player = army.player_id == 0 ? nullptr : world.seePlayerById(army.player_id);
    if (!player) return army;
    army.name = player->state.player_info.name;
    return army;
}

CardRetelling::CardRetelling(Tell tell) {
    retellings().push_back(tell);
}

void CardRetelling::tellAll(World& world, Player& player) {
    for (const Tell tell : retellings()) tell(world, player);
}

void tellNewCard(Player& player) {
    player.push<cs_s_push_type::player_info_update>(player.state.player_info);
    CardRetelling::tellAll(player.world(), player);
}

}  // namespace legions::localserver
