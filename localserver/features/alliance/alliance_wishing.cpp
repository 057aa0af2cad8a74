// Wishing: a member wishes for a hero piece, another fills the wish from his bag for alliance coins, and the alliance
// gains funds by it. The bots of an alliance fill a player's wish after a while, and wish for pieces that he holds.
#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// The wait between a player's wishes.
constexpr uint32_t kCoolDownSeconds = 4 * 3600;
/// How long a bot takes to fill a player's wish.
constexpr double kBotFillsAfter = 30;
/// Bots keep this many wishes of their own open in a player's alliance.
constexpr size_t kBotWishes = 2;
constexpr int kVeteransPieceKinds = 3;
constexpr uint32_t kVeteransPieces = 5;

struct Wishes {
    std::vector<cs_alliance_wishing> list;
};

std::vector<cs_alliance_wishing>& wishesOf(ServerAlliance& alliance) {
    return alliance.data<Wishes>().list;
}

/// A wish as it is told: under its wisher's name as it is now, made before a rename.
cs_alliance_wishing toldAs(const World& world, cs_alliance_wishing wish) {
    wish.player_id = shownAsNow(world, wish.player_id);
    return wish;
}

/// A wisher renamed while his wish stands: the members see it under his new name.
void retellWish(World& world, Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    if (!alliance) return;
    for (const cs_alliance_wishing& wish : wishesOf(*alliance))
        if (wish.player_id.id == player.id())
            pushToMembers<Push::alliance_wishing_update>(world, *alliance, toldAs(world, wish));
}
const CardRetelling wishes(retellWish);

void addToRecord(World& world, ServerAlliance& alliance, cs_alliance& record) {
    for (const cs_alliance_wishing& wish : wishesOf(alliance)) record.wishing_list.push_back(toldAs(world, wish));
}
const AllianceRecordPart wishesRecord(addToRecord);

uint32_t wishLife() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_wishing_dur));
}

bool isHeroPiece(uint32_t item) {
    const g_item* row = g_item_k.find(static_cast<uint16_t>(item));
    return row && row->type == static_cast<uint8_t>(E_g_item_type::hero_piece);
}

cs_alliance_wishing* findWish(ServerAlliance& alliance, uint32_t guid) {
    std::vector<cs_alliance_wishing>& all = wishesOf(alliance);
    const auto found = std::ranges::find(all, guid, &cs_alliance_wishing::guid);
    return found == all.end() ? nullptr : &*found;
}

cs_alliance_wishing* wishOf(ServerAlliance& alliance, uint32_t playerId) {
    std::vector<cs_alliance_wishing>& all = wishesOf(alliance);
    const auto found = std::ranges::find_if(all, [&](const auto& wish) { return wish.player_id.id == playerId; });
    return found == all.end() ? nullptr : &*found;
}

void removeWish(World& world, ServerAlliance& alliance, uint32_t guid) {
    if (!findWish(alliance, guid)) return;
    std::erase_if(wishesOf(alliance), [guid](const cs_alliance_wishing& wish) { return wish.guid == guid; });
    pushToMembers<Push::alliance_wishing_delete>(world, alliance, {guid});
}

/// Adds a wish that ends by itself when its life is over.
cs_alliance_wishing& addWish(Player& wisher, ServerAlliance& alliance, uint16_t item) {
    const uint32_t guid = static_cast<uint32_t>(wisher.newGuid());
    wishesOf(alliance).push_back(
        {.guid = guid, .player_id = wisher.state.player_info, .item_id = item, .timer = wisher.timer(wishLife())});
    // The wish is the alliance's: it ends also when the wisher has left.
    World& world = wisher.world();
    world.after(wishLife(), [&world, allianceGuid = alliance.info.guid, guid] {
        if (ServerAlliance* own = findAlliance(world, allianceGuid)) removeWish(world, *own, guid);
    });
    return wishesOf(alliance).back();
}

/// A wish made now, which the members hear of and the log tells.
cs_alliance_wishing& post(Player& wisher, ServerAlliance& alliance, uint16_t item) {
    cs_alliance_wishing& wish = addWish(wisher, alliance, item);
    pushToMembers<Push::alliance_wishing_add>(wisher.world(), alliance, wish);
    addAllianceLog(wisher.world(), alliance, E_g_alliance_log_type::wishing, {wisher.state.player_info.name});
    return wish;
}

/// The donor's piece goes to the wisher, and the alliance gains by it.
void fill(World& world, ServerAlliance& alliance, cs_alliance_wishing& wish, Player& donor) {
    wish.donate_players.push_back(donor.id());
    pushToMembers<Push::alliance_wishing_update>(world, alliance, toldAs(world, wish));
    if (Player* wisher = world.findPlayerById(wish.player_id.id)) grant(*wisher, {Goods::item(wish.item_id, 1)});
    const g_item* item = g_item_k.find(wish.item_id);
    const g_hero_rarity* rarity = item ? g_hero_rarity_k.find(E_g_hero_rarity(item->rarity)) : nullptr;
    changeFunds(world, alliance, rarity ? rarity->funds : 0);
    addAllianceLog(world, alliance, E_g_alliance_log_type::wish_donate,
                   {donor.state.player_info.name, shownAsNow(world, wish.player_id).name});
}

/// A bot of the alliance fills the player's wish, unless someone has by then.
void fillByABot(Player& wisher, uint32_t guid) {
    ServerAlliance* alliance = allianceOf(wisher);
    if (!alliance) return;
    cs_alliance_wishing* wish = findWish(*alliance, guid);
    if (!wish || !wish->donate_players.empty()) return;
    for (const AllianceMembership& member : alliance->members) {
        Player* bot = wisher.world().findPlayerById(member.playerId);
        if (bot && bot->isBot()) return fill(wisher.world(), *alliance, *wish, *bot);
    }
}

cs_timer wishFor(Player& player, const cs_uint16& item) {
    ServerAlliance& alliance = requireAlliance(player);
    require(!wishOf(alliance, player.id()));
    require(isHeroPiece(item.value));
    requireFunds(alliance);
    const cs_timer& coolDown = player.state.wishing_time;
    require(player.now() >= coolDown.ts + coolDown.dur, cs_error::request_too_frequently);
    const uint32_t guid = post(player, alliance, item.value).guid;
    player.state.wishing_time = player.timer(kCoolDownSeconds);
    ++countersToday(player).alliance_wishing_times;
    pushCounters(player);
    countRoutine(player, E_g_routine_type::alliance_wishing);
    player.after(kBotFillsAfter, [guid](Player& self) { fillByABot(self, guid); });
    return player.state.wishing_time;
}

void donate(Player& player, const cs_uint32_double& target) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    cs_alliance_wishing* wish = wishOf(alliance, target.value1);
    require(wish && wish->item_id == target.value2 && target.value1 != player.id());
    require(wish->donate_players.empty(), cs_error::alliance_wishing_already_finish);
    cs_daily_appointed& counters = countersToday(player);
    require(counters.alliance_wish_donate_times <
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_wishing_times)));
    spend(player, {Goods::item(wish->item_id, 1)});
    const g_item* item = g_item_k.find(wish->item_id);
    const g_item_rarity* rarity = item ? g_item_rarity_k.find(item->rarity) : nullptr;
    grant(player, {Goods::resource(E_g_res_type::alliance_coin, rarity ? rarity->alliance_wish_rwd_alliance_coin : 0)});
    ++counters.alliance_wish_donate_times;
    pushCounters(player);
    fill(player.world(), alliance, *wish, player);
    raiseSalary(player, E_g_alliance_salary_type::wishing);
}

cs_timer cancel(Player& player) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    const cs_alliance_wishing* wish = wishOf(alliance, player.id());
    require(wish != nullptr);
    removeWish(player.world(), alliance, wish->guid);
    player.state.wishing_time = player.timer(kCoolDownSeconds);
    return player.state.wishing_time;
}

/// One who leaves the alliance takes back his open wish: no member fills it for one who is no member, nor does he have
/// a wish filled in two alliances at once.
void dropWishOnParting(World& world, ServerAlliance& alliance, uint32_t playerId) {
    if (const cs_alliance_wishing* wish = wishOf(alliance, playerId)) removeWish(world, alliance, wish->guid);
}
const AllianceParting wishParting(dropWishOnParting);

/// Before a player comes, the bots of his alliance have wished for pieces that he holds, so that he finds wishes to
/// fill in the list that his login brings.
void botsWish(Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    if (!alliance) return;
    std::vector<uint16_t> pieces;
    for (const cs_item& held : player.state.items)
        if (held.count > 0 && isHeroPiece(held.id)) pieces.push_back(held.id);
    size_t open = std::ranges::count_if(wishesOf(*alliance), [&](const cs_alliance_wishing& wish) {
        const Player* wisher = player.world().findPlayerById(wish.player_id.id);
        return wisher && wisher->isBot();
    });
    for (const AllianceMembership& member : alliance->members) {
        if (open >= kBotWishes || pieces.empty()) return;
        Player* bot = player.world().findPlayerById(member.playerId);
        if (!bot || !bot->isBot() || wishOf(*alliance, bot->id())) continue;
        addWish(*bot, *alliance, pieces[open % pieces.size()]);
        ++open;
    }
}

/// A veteran holds a few pieces of heroes, that the bots of his alliance may wish for.
void givePieces(Player& veteran) {
    int kinds = 0;
    for (const g_item& row : g_item_k) {
        if (row.type != static_cast<uint8_t>(E_g_item_type::hero_piece) || kinds == kVeteransPieceKinds) continue;
        grant(veteran, {Goods::item(row.id, kVeteransPieces)});
        ++kinds;
    }
}

const Feature wishing("alliance wishing", [](Feature& feature) {
    feature.seedVeteran(givePieces);
    feature.beforeLogin(botsWish);
    feature.serve<Request::alliance_wishing>(wishFor, E_g_function::alliance);
    feature.serve<Request::alliance_wishing_donate>(donate, E_g_function::alliance);
    feature.serve<Request::alliance_wishing_cancel>(cancel, E_g_function::alliance);
});

}  // namespace
}  // namespace legions::localserver
