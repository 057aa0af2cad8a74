// The home town's room: the players who are in it, and a few strollers who keep it lively.
#include "localserver/features/town/room.h"

#include <cmath>

#include "localserver/world/bots.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

struct Presence {
    bool inRoom = false;
    /// None until the player has walked.
    std::optional<cs_room_du_pos> pos;
};

struct Town {
    std::vector<cs_room_du_info> strollers;
    bool isStrolling = false;
};

constexpr double kStrollSeconds = 2.5;
constexpr uint16_t kSword = 1;
constexpr uint16_t kSpear = 2;
constexpr uint16_t kHorse = 1;

/// Places on the streets, as x and z.
constexpr std::array<std::pair<float, float>, 8> kHaunts = {
    {{-7, 2}, {8, 3}, {3, 15}, {-14, 1}, {15, 0}, {-3, 14}, {-3, 9}, {3, 10}}};

cs_room_du_info dressed(uint8_t roleId) {
    const g_role_info* found = g_role_info_k.find(roleId);
    const g_role_info& role = found ? *found : g_role_info_k.front();
    return {
        .role_id = role.id, .model = role.model, .sections = {role.default_head_section, role.default_body_section}};
}

/// A figure carries a part that the tables have, or nothing: the town would not find a part that is not there.
std::vector<uint16_t> carrying(uint16_t attachment) {
    if (!g_displayunit_attachment_k.contains(attachment)) return {};
    return {attachment};
}

/// A figure rides a mount that the tables have, or goes on foot.
uint16_t riding(uint16_t mount) {
    return g_displayunit_mount_k.contains(mount) ? mount : 0;
}

/// The first bots of the population, as the town shows them.
std::vector<cs_room_du_info> makeStrollers(const World& world) {
    std::vector<cs_room_du_info> strollers;
    for (Player* bot : world.bots()) {
        if (strollers.size() == kStrollers) break;
        const cs_player_id& card = bot->state.player_info;
        cs_room_du_info& stroller = strollers.emplace_back(dressed(card.role_id));
        stroller.du_id = bot->id();
        stroller.name = card.name;
        stroller.level = card.level;
        stroller.vip = card.vip;
        std::tie(stroller.pos_x, stroller.pos_z) = kHaunts[strollers.size() - 1];
    }
    if (strollers.size() < kStrollers) return strollers;
    strollers[0].attachments = carrying(kSpear);
    strollers[0].mount_id = strollers[2].mount_id = riding(kHorse);
    strollers[2].mount_prefab_name_index = 1;
    return strollers;
}

std::vector<Player*> playersInRoom(const World& world) {
    std::vector<Player*> present = world.players();
    std::erase_if(present, [](Player* player) { return !player->data<Presence>().inRoom; });
    return present;
}

template <cs_s_push_type Type>
void tellRoom(const World& world, uint32_t aboutId, const PushBody<Type>& record) {
    for (Player* listener : playersInRoom(world)) {
        if (listener->id() != aboutId) listener->push<Type>(record);
    }
}

/// Sends one stroller elsewhere, again and again while anybody is there to see it. A long move of the clock, as a test
/// makes, walks him once at its end rather than at every step that nobody sees.
void stroll(World& world) {
    Town& town = world.data<Town>();
    town.isStrolling = !town.strollers.empty() && !playersInRoom(world).empty();
    if (!town.isStrolling) return;
    world.after(std::max(kStrollSeconds, world.restOfMove()), [&world, &town] {
        cs_room_du_info& stroller = town.strollers[world.random.next() % town.strollers.size()];
        std::tie(stroller.pos_x, stroller.pos_z) = kHaunts[world.random.next() % kHaunts.size()];
        stroller.pos_x += world.random.range(-1.0f, 1.0f);
        tellRoom<cs_s_push_type::room_sync_pos>(world, stroller.du_id,
                                                {stroller.du_id, stroller.pos_x, stroller.pos_z});
        stroll(world);
    });
}

void enter(Player& player) {
    Town& town = player.world().data<Town>();
    if (town.strollers.empty()) town.strollers = makeStrollers(player.world());
    player.data<Presence>().inRoom = true;
    tellRoom<cs_s_push_type::room_login>(player.world(), player.id(), displayOf(player));
    if (!town.isStrolling) stroll(player.world());
}

void leave(Player& player) {
    if (std::exchange(player.data<Presence>().inRoom, false))
        tellRoom<cs_s_push_type::room_logout>(player.world(), player.id(), {player.id()});
}

cs_room_players list(Player& player) {
    cs_room_players all{player.world().data<Town>().strollers};
    for (Player* present : playersInRoom(player.world())) all.players.push_back(displayOf(*present));
    return all;
}

/// A place that is not a number is nowhere: it is neither kept nor passed on.
void move(Player& player, cs_room_du_pos pos) {
    if (!std::isfinite(pos.pos_x) || !std::isfinite(pos.pos_z)) return;
    pos.du_id = player.id();
    player.data<Presence>().pos = pos;
    tellRoom<cs_s_push_type::room_sync_pos>(player.world(), player.id(), pos);
}

const Feature room("room", [](Feature& feature) {
    feature.serve<cs_request_type::login_room>(enter);
    feature.serve<cs_request_type::logout_room>(leave);
    feature.serve<cs_request_type::room_players>(list);
    feature.onPush<cs_c_push_type::room_sync_pos>(move);
    feature.afterLogout(leave);
});

}  // namespace

cs_room_du_info displayOf(Player& player) {
    const cs_player_id& card = player.state.player_info;
    // A bot has never entered a city.
    const g_city* city = g_city_k.find(player.state.city_id);
    const cs_room_du_pos spawn = city ? cs_room_du_pos{0, city->spawn_pos_x, city->spawn_pos_z} : cs_room_du_pos{};
    const cs_room_du_pos pos = player.data<Presence>().pos.value_or(spawn);
    cs_room_du_info display = dressed(card.role_id);
    display.du_id = player.id();
    display.pos_x = pos.pos_x;
    display.pos_z = pos.pos_z;
    display.name = card.name;
    display.level = card.level;
    display.vip = card.vip;
    display.attachments = carrying(kSword);
    display.guide_stage_id = player.state.guide.current_index.guide_stage;
    for (const cs_mount& mount : player.state.mounts) {
        if (mount.is_ride == 1 && !player.state.mount_hide) display.mount_id = g_mount_k.at(mount.id).du_mount_id;
    }
    return display;
}

void showLooks(Player& player) {
    if (player.data<Presence>().inRoom)
        tellRoom<cs_s_push_type::room_sync_display>(player.world(), 0, displayOf(player));
}

}  // namespace legions::localserver
