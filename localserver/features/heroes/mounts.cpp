// Mounts and riding.
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/town/room.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// Whether the mounts given now are made from their pieces.
struct MountSource {
    bool fromPieces = false;
};

cs_mount* findMount(Player& player, uint32_t id) {
    const auto found = std::ranges::find(player.state.mounts, id, &cs_mount::id);
    return found == player.state.mounts.end() ? nullptr : &*found;
}

/// One that the player has already comes as its pieces.
void giveMount(Player& player, const Goods& goods, cs_rewards& shown) {
    const g_mount& row = g_mount_k.at(goods.id);
    if (findMount(player, row.id)) {
        shown.items.push_back(grant(player, {Goods::item(row.piece_item_id, row.piece_item_cnt)}).items.at(0));
        return;
    }
    shown.mounts.push_back(player.state.mounts.emplace_back(row.id));
    player.push<Push::mount_update>({shown.mounts.back(), player.data<MountSource>().fromPieces});
}

void ride(Player& player, const cs_mount& wanted) {
    require(findMount(player, wanted.id) != nullptr);
    require(player.state.riding.level >= g_mount_k.at(wanted.id).need_riding_level);
    for (cs_mount& mount : player.state.mounts) {
        const uint8_t ridden = mount.id == wanted.id;
        if (std::exchange(mount.is_ride, ridden) != ridden) player.push<Push::mount_update>({mount});
    }
    showLooks(player);
}

void upgrade(Player& player, const cs_uint16& id) {
    cs_mount* mount = findMount(player, id.value);
    require(mount && g_mount_upgrade_k.contains(mount->id, mount->stage + 1));
    spend(player, {Goods::item(g_mount_k.at(mount->id).piece_item_id,
                               g_mount_upgrade_k.at(mount->id, mount->stage).need_piece_cnt)});
    ++mount->stage;
    player.push<Push::mount_update>({*mount});
}

void hide(Player& player) {
    player.state.mount_hide = !player.state.mount_hide;
    player.push<Push::mount_hide_update>({player.state.mount_hide});
    showLooks(player);
}

/// A critical lesson gives ten times its experience, as the client shows it.
constexpr uint32_t kCriticalTimes = 10;

/// A lesson of fodder feeds all that the player holds, and gives the experience of all of it.
uint32_t feedFodder(Player& player) {
    uint32_t gained = 0;
    std::vector<Goods> fed;
    for (const g_riding_levelup_consume_item& row : g_riding_levelup_consume_item_k) {
        const uint32_t held = itemsHeld(player, row.item_id);
        if (held == 0) continue;
        fed.push_back(Goods::item(row.item_id, held));
        gained = addedCount(gained, timesCount(held, row.afford_exp));
    }
    require(!fed.empty());
    spend(player, fed);
    return gained;
}

/// The experience that a paid lesson gives before a critical.
uint32_t payForLesson(Player& player, const g_riding_levelup_consume_type& lesson) {
    if (lesson.id == E_g_riding_levelup_consume_type::money) {
        require(countersToday(player).riding_levelup_times < globalCount(E_g_global_var::riding_times_max_daily));
        spend(player, {money(lesson.need_value)});
        ++countersToday(player).riding_levelup_times;
        pushCounters(player);
    } else {
        spend(player, {diamonds(player, lesson.need_value)});
    }
    return lesson.afford_exp;
}

/// Every level that the experience fills, while the player's own level allows it. Experience stops at what it holds,
/// which fills any level: the lesson that reaches it raises the riding, or the full level refuses the next.
void raiseRiding(cs_riding& riding, uint8_t playerLevel) {
    while (g_riding_levelup_k.contains(riding.level + 1)) {
        const g_riding_levelup& step = g_riding_levelup_k.at(riding.level);
        if (riding.exp < step.need_exp || playerLevel < step.need_player_level) break;
        riding.exp -= step.need_exp;
        ++riding.level;
    }
}

cs_riding_levelup_resp practise(Player& player, const cs_riding_levelup& order) {
    const auto& lesson = requireRow(g_riding_levelup_consume_type_k.find(order.consume_type));
    cs_riding& riding = player.state.riding;
    require(g_riding_levelup_k.contains(riding.level + 1));
    // A level that is full waits for the player's level that leaves it.
    const g_riding_levelup& step = g_riding_levelup_k.at(riding.level);
    require(player.state.player_info.level >= step.need_player_level || riding.exp < step.need_exp);
    if (lesson.id == E_g_riding_levelup_consume_type::item) {
        riding.exp = cappedSum(riding.exp, feedFodder(player));
        raiseRiding(riding, player.state.player_info.level);
        player.push<Push::riding_update>(riding);
        return {false};
    }
    const uint32_t exp = payForLesson(player, lesson);
    const bool isCritical = player.world().random.value() < lesson.critical_prob;
    riding.exp = cappedSum(riding.exp, uint64_t{exp} * (isCritical ? kCriticalTimes : 1));
    raiseRiding(riding, player.state.player_info.level);
    player.push<Push::riding_update>(riding);
    return {isCritical};
}

}  // namespace

MountsFromPieces::MountsFromPieces(Player& player) : player_(player) {
    player_.data<MountSource>().fromPieces = true;
}

MountsFromPieces::~MountsFromPieces() {
    player_.data<MountSource>().fromPieces = false;
}

namespace {

const Feature mounts("mounts", [](Feature& feature) {
    feature.goods(E_g_reward_type::mount, {giveMount});
    feature.serve<Request::mount_ride>(ride, E_g_function::mount);
    feature.serve<Request::mount_upgrade>(upgrade, E_g_function::mount);
    feature.serve<Request::mount_hide>(hide, E_g_function::mount);
    feature.serve<Request::riding_levelup>(practise, E_g_function::mount);
});

}  // namespace
}  // namespace legions::localserver
