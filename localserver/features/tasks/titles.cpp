// Titles: granted as goods, one level of each id, and worn within the limit that the level of VIP raises.

#include <algorithm>

#include "localserver/feature.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Status = cs_title_status;

cs_title* titleOf(Player& player, uint16_t id) {
    auto& titles = player.state.titles;
    const auto found = std::ranges::find(titles, id, &cs_title::id);
    return found == titles.end() ? nullptr : &*found;
}

uint32_t globalCount(E_g_global_var id) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(id));
}

uint32_t mostWorn(const Player& player) {
    const bool raised =
        player.state.player_info.vip >= globalCount(E_g_global_var::title_on_player_cnt_update_need_vip);
    return globalCount(E_g_global_var::title_on_player_cnt_init) + (raised ? 1 : 0);
}

/// A new id is added unworn; a held one moves to the granted level and keeps its status.
void giveTitle(Player& player, const Goods& goods, cs_rewards& shown) {
    const auto id = static_cast<uint16_t>(goods.id);
    const auto level = static_cast<uint8_t>(goods.count);
    if (cs_title* held = titleOf(player, id)) {
        held->index = level;
        player.push<cs_s_push_type::title_update>(*held);
        shown.title = *held;
        return;
    }
    const cs_title title{.id = id, .index = level, .status = Status::player_off};
    player.state.titles.push_back(title);
    player.push<cs_s_push_type::title_add>(title);
    shown.title = title;
}

/// Puts the title on, or takes it off when it is worn.
void equip(Player& player, const cs_uint16& id) {
    cs_title* title = titleOf(player, id.value);
    require(title != nullptr);
    if (title->status == Status::player_off) {
        const auto worn = std::ranges::count(player.state.titles, Status::player_on, &cs_title::status);
        require(static_cast<uint32_t>(worn) < mostWorn(player));
        title->status = Status::player_on;
    } else {
        title->status = Status::player_off;
    }
    player.push<cs_s_push_type::title_update>(*title);
}

const Feature titles("titles", [](Feature& feature) {
    feature.goods(E_g_reward_type::title, {.give = giveTitle});
    feature.serve<cs_request_type::title_equip>(equip);
});

}  // namespace
}  // namespace legions::localserver
