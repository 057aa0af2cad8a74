// Who a player is, and the clock that comes with each snapshot.

#include "localserver/features/player/identity.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text/names.h"
#include "base/text/unicode.h"
#include "localserver/feature.h"
#include "localserver/features/player/role_names.h"
#include "tables/table_util.h"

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

/// The name in the form to keep, when a player may choose it; none when the rules refuse it.
std::optional<std::string> freeName(const World& world, const std::string& name) {
    try {
        return requireFreeName(world, name);
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

/// "Veteran" and the account's tail, held to the rules of a name that a player chooses, since other players read it
/// as they read theirs: what the rules refuse in the tail is left out, the rest is cut to the limit, and a name that
/// another bears ends in a number instead.
std::string veteranName(const Player& player) {
    std::u32string tail;
    for (const char32_t c : toUtf32(player.account().substr(kVeteran.size()))) {
        const std::string one = toUtf8(std::u32string(1, c));
        if (!isBlankCharacter(c) && !isHiddenCharacter(c) && !holdsUndrawn(one)) tail += c;
    }
    const int limit = TableUtil::GetGlobalVarInt(E_g_global_var::playername_char_limit);
    const std::string wished = "Veteran" + toUtf8(tail);
    if (auto name = freeName(player.world(), utf16Substring(wished, 0, limit))) return *name;
    for (size_t number = 2; number <= player.world().players().size() + 1; ++number) {
        const std::string digits = std::to_string(number);
        const int room = std::max(0, limit - static_cast<int>(digits.size()));
        if (auto name = freeName(player.world(), utf16Substring(wished, 0, room) + digits)) return *name;
    }
    return std::to_string(player.id());
}

void seedVeteran(Player& player) {
    cs_player_id& card = player.state.player_info;
    card.name = veteranName(player);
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
