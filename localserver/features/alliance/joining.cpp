// Finding, founding and joining an alliance: the list, requests and invitations.
#include <algorithm>
#include <optional>

#include "base/containers/sort.h"
#include "base/text/names.h"
#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/identity.h"
#include "localserver/world/bots.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

constexpr auto kPresident = static_cast<uint8_t>(E_g_alliance_rank::president);
constexpr size_t kPageSize = 6;
/// How long a bot alliance takes to answer a request.
constexpr double kAnswerSeconds = 30;
/// How often a bot in no alliance asks to join one, and a bot president invites somebody.
constexpr double kApplySeconds = 1200;
constexpr double kInviteSeconds = 1800;

/// The invitations that a player has received, by alliance. A player's data is found by the name of its type, so this
/// one is named apart from the invitation codes' own.
struct AllianceInvitations {
    std::vector<uint32_t> allianceIds;
};

uint32_t powerOf(World& world, const ServerAlliance& alliance) {
    uint32_t power = 0;
    for (const uint32_t id : alliance.memberIds())
        if (const Player* member = world.findPlayerById(id)) power = cappedSum(power, member->state.player_info.power);
    return power;
}

uint32_t activeOf(const ServerAlliance& alliance) {
    uint32_t active = 0;
    for (const AllianceMembership& member : alliance.members) active = cappedSum(active, member.active);
    return active;
}

cs_alliance_brief briefOf(World& world, const ServerAlliance& alliance) {
    cs_alliance_brief brief{.guid = alliance.info.guid,
                            .name = alliance.info.name,
                            .level = alliance.info.level,
                            .member_num = cappedTo<uint8_t>(alliance.members.size()),
                            .member_max = alliance.info.member_max,
                            .join_state = alliance.info.join_state,
                            .need_player_level = alliance.info.need_player_level,
                            .declaration = alliance.info.declaration,
                            .power = powerOf(world, alliance),
                            .active = activeOf(alliance)};
    for (const AllianceMembership& member : alliance.members)
        if (member.rank < static_cast<uint8_t>(E_g_alliance_rank::member))
            brief.members.push_back(memberRecord(world, member));
    return brief;
}

std::vector<cs_alliance_brief> sortedBriefs(World& world, cs_alliance_sort_type order) {
    std::vector<cs_alliance_brief> briefs;
    for (const auto& alliance : alliancesOf(world).list) briefs.push_back(briefOf(world, *alliance));
    stableSort(briefs, [order](const cs_alliance_brief& a, const cs_alliance_brief& b) {
        switch (order) {
            case cs_alliance_sort_type::power: return a.power > b.power;
            case cs_alliance_sort_type::memberNum: return a.member_num > b.member_num;
            case cs_alliance_sort_type::active: return a.active > b.active;
            default: return a.level > b.level;
        }
    });
    return briefs;
}

cs_alliance_list_req listPage(Player& player, const cs_alliance_list_fliter& filter) {
    require(filter.page >= 1);
    std::vector<cs_alliance_brief> briefs = sortedBriefs(player.world(), filter.sort_type);
    if (filter.is_find.b) {
        // Found as they read: "Cafe" with its accent typed apart finds "Café".
        const std::string sought = canonicalName(filter.content.s);
        require(!sought.empty(), cs_error::alliance_name_null);
        std::erase_if(briefs,
                      [&](const cs_alliance_brief& b) { return canonicalName(b.name).find(sought) == b.name.npos; });
    }
    require(!briefs.empty(), cs_error::alliance_list_not_find);
    const size_t first = (filter.page - 1) * kPageSize;
    require(first < briefs.size(), cs_error::alliance_list_not_enough);
    // A page is asked for by a byte: the list tells as many pages as can be asked for, and serves each of them.
    const auto pages = cappedTo<uint8_t>((briefs.size() + kPageSize - 1) / kPageSize);
    cs_alliance_list_req page{.page = filter.page, .page_num = pages};
    for (size_t at = first; at < briefs.size() && at < first + kPageSize; ++at)
        page.list.alliances.push_back(briefs[at]);
    return page;
}

bool waitsToRejoin(const Player& player) {
    const cs_timer& wait = player.state.alliance_rejoin_timer;
    return wait.ts + wait.dur > player.now();
}

/// The flag goes with the list: the next login's snapshot reads it.
void dropInvitations(Player& player) {
    player.data<AllianceInvitations>().allianceIds.clear();
    player.state.alliance_invite_status.b = false;
    player.push<Push::alliance_invite_status_update>({false});
}

/// The player's requests to every other alliance go when he joins one.
void withdrawRequests(World& world, const Player& player) {
    for (const auto& alliance : alliancesOf(world).list) {
        auto& requests = alliance->requests;
        for (auto at = requests.begin(); at != requests.end();) {
            if (at->player_id.id != player.id()) {
                ++at;
                continue;
            }
            const cs_alliance_req gone = *at;
            at = requests.erase(at);
            pushToMembers<Push::alliance_req_delete>(world, *alliance, gone);
        }
    }
}

/// A player who asked to join renamed, rose a level or grew stronger: the officers' lists show his requests anew, in
/// their places.
void retellRequests(World& world, Player& player) {
    for (const auto& alliance : alliancesOf(world).list) {
        for (cs_alliance_req& request : alliance->requests) {
            if (request.player_id.id != player.id()) continue;
            request.player_id = player.state.player_info;
            pushToMembers<Push::alliance_req_new>(world, *alliance, request);
        }
    }
}
const CardRetelling requests(retellRequests);

void requireRoom(const ServerAlliance& alliance) {
    require(alliance.members.size() < alliance.info.member_max, cs_error::alliance_member_limit);
}

/// Adds the player, tells the members, and gives him his alliance.
void admit(ServerAlliance& alliance, Player& player, uint8_t rank = static_cast<uint8_t>(E_g_alliance_rank::member)) {
    World& world = player.world();
    withdrawRequests(world, player);
    const AllianceMembership joined{
        .playerId = player.id(), .rank = rank, .offlineTs = player.online() ? 0 : player.now()};
    // The members hear of him; he, in no alliance yet, has it whole with its members below.
    pushToMembers<Push::alliance_mb_join>(world, alliance, memberRecord(world, joined));
    alliance.members.push_back(joined);
    if (!player.data<AllianceInvitations>().allianceIds.empty()) dropInvitations(player);
    player.push<Push::alliance_init>(allianceRecord(world, alliance));
}

ServerAlliance& ownAlliance(Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    require(alliance != nullptr, cs_error::alliance_not_in);
    return *alliance;
}

const g_alliance_rank& rightsOf(ServerAlliance& alliance, const Player& player) {
    return g_alliance_rank_k.at(static_cast<E_g_alliance_rank>(alliance.membership(player.id())->rank));
}

void create(Player& player, const cs_alliance_create& asked) {
    require(allianceOf(player) == nullptr, cs_error::alliance_already_join);
    const std::string name = requireFreeAllianceName(player.world(), asked.name);
    // The creation window counts the declaration by its width, a character past ASCII as two, as the name is counted.
    require(countedWidth(asked.declaration) <=
                static_cast<int>(globalCount(E_g_global_var::alliance_set_manifesto_content_num_limit)),
            cs_error::alliance_declaration_error);
    requireShownDeclaration(asked.declaration);
    const auto type = static_cast<E_g_res_type>(globalCount(E_g_global_var::alliance_creat_need_resType));
    const uint32_t price = globalCount(E_g_global_var::alliance_creat_need_resValue);
    spend(player, {type == E_g_res_type::diamond ? diamonds(player, price) : Goods::resource(type, price)});
    ServerAlliance& alliance = foundAlliance(
        player.world(), {.name = name, .declaration = asked.declaration, .join_state = cs_to_join::can_join});
    withdrawRequests(player.world(), player);
    alliance.members.push_back({.playerId = player.id(), .rank = kPresident});
    if (!player.data<AllianceInvitations>().allianceIds.empty()) dropInvitations(player);
    player.push<Push::alliance_init>(allianceRecord(player.world(), alliance));
}

void answerLater(Player& asker, uint32_t allianceId, uint32_t requestId);

/// Takes the request out of the list and tells the members.
std::optional<cs_alliance_req> takeRequest(World& world, ServerAlliance& alliance, uint32_t requestId) {
    const auto found =
        std::ranges::find_if(alliance.requests, [requestId](const cs_alliance_req& r) { return r.guid == requestId; });
    if (found == alliance.requests.end()) return std::nullopt;
    const cs_alliance_req taken = *found;
    alliance.requests.erase(found);
    pushToMembers<Push::alliance_req_delete>(world, alliance, taken);
    return taken;
}

/// Files a request where the officers see it. A full list lets its oldest request go first: every account may ask
/// once, so without a bound many made for it would swell what each officer's login carries past what his client takes.
void fileRequest(World& world, ServerAlliance& alliance, const cs_alliance_req& request) {
    while (alliance.requests.size() >= kMostJoinRequests) takeRequest(world, alliance, alliance.requests.front().guid);
    alliance.requests.push_back(request);
    pushToMembers<Push::alliance_req_new>(world, alliance, request);
}

/// Why the player may not join the alliance or ask to, if he may not.
std::optional<cs_error> joiningRefusal(const Player& player, const ServerAlliance& alliance) {
    if (waitsToRejoin(player) || alliance.info.join_state == cs_to_join::cannot_join ||
        player.state.player_info.level < alliance.info.need_player_level)
        return cs_error::alliance_cannot_join;
    if (alliance.members.size() >= alliance.info.member_max) return cs_error::alliance_member_limit;
    if (alliance.info.join_state != cs_to_join::can_join &&
        std::ranges::any_of(alliance.requests, [&](const cs_alliance_req& r) { return r.player_id.id == player.id(); }))
        return cs_error::alliance_already_req;
    return std::nullopt;
}

/// Joins at once where the alliance admits anybody, or files a request; the alliance then answers.
void askToJoin(Player& player, ServerAlliance& alliance) {
    if (const std::optional<cs_error> refusal = joiningRefusal(player, alliance)) refuse(*refusal);
    if (alliance.info.join_state == cs_to_join::can_join) {
        admit(alliance, player);
        addAllianceLog(player.world(), alliance, E_g_alliance_log_type::join, {player.state.player_info.name});
        return;
    }
    const cs_alliance_req request{.guid = static_cast<uint32_t>(player.world().newGuid()),
                                  .player_id = player.state.player_info,
                                  .ts = player.now()};
    fileRequest(player.world(), alliance, request);
    answerLater(player, alliance.info.guid, request.guid);
}

void join(Player& player, const cs_uint32& id) {
    ServerAlliance* alliance = findAlliance(player.world(), id.value);
    require(alliance != nullptr, cs_error::alliance_illegal);
    require(allianceOf(player) == nullptr, cs_error::alliance_already_join);
    askToJoin(player, *alliance);
}

void joinAny(Player& player) {
    require(allianceOf(player) == nullptr, cs_error::alliance_already_join);
    require(!waitsToRejoin(player), cs_error::alliance_cannot_join);
    const auto fits = [&](const ServerAlliance& alliance, cs_to_join state) {
        return alliance.info.join_state == state && alliance.members.size() < alliance.info.member_max &&
               player.state.player_info.level >= alliance.info.need_player_level;
    };
    for (const auto& alliance : alliancesOf(player.world()).list)
        if (fits(*alliance, cs_to_join::can_join)) return askToJoin(player, *alliance);
    bool filed = false;
    for (const auto& alliance : alliancesOf(player.world()).list) {
        if (!fits(*alliance, cs_to_join::need_request)) continue;
        askToJoin(player, *alliance);
        filed = true;
    }
    refuse(filed ? cs_error::alliance_join_waiting_req : cs_error::alliance_not_have_can_join);
}

/// The officer admits the asker, who must still be free to join.
void admitRequest(World& world, ServerAlliance& alliance, const std::string& officer, uint32_t requestId) {
    const std::optional<cs_alliance_req> request = takeRequest(world, alliance, requestId);
    require(request.has_value(), cs_error::alliance_req_invalid);
    Player* asker = world.findPlayerById(request->player_id.id);
    require(asker != nullptr && allianceOf(*asker) == nullptr, cs_error::alliance_already_join);
    requireRoom(alliance);
    admit(alliance, *asker);
    addAllianceLog(world, alliance, E_g_alliance_log_type::consent_join, {officer, asker->state.player_info.name});
}

/// An alliance of bots admits whoever asked, if nobody has answered by then.
void answerLater(Player& asker, uint32_t allianceId, uint32_t requestId) {
    asker.world().after(kAnswerSeconds, [&world = asker.world(), allianceId, requestId] {
        ServerAlliance* alliance = findAlliance(world, allianceId);
        if (!alliance) return;
        const AllianceMembership* president = alliance->president();
        const Player* officer = president ? world.findPlayerById(president->playerId) : nullptr;
        if (!officer || !officer->isBot()) return;
        try {
            admitRequest(world, *alliance, officer->state.player_info.name, requestId);
        } catch (const Refusal&) {
            // Answered meanwhile, or no longer free to join: nothing is left to do.
        }
    });
}

void accept(Player& player, const cs_uint32& id) {
    ServerAlliance& alliance = ownAlliance(player);
    require(rightsOf(alliance, player).add_member == 1, cs_error::alliance_rank_low);
    admitRequest(player.world(), alliance, player.state.player_info.name, id.value);
}

void decline(Player& player, const cs_uint32& id) {
    ServerAlliance& alliance = ownAlliance(player);
    require(rightsOf(alliance, player).add_member == 1, cs_error::alliance_rank_low);
    require(takeRequest(player.world(), alliance, id.value).has_value(), cs_error::alliance_req_invalid);
}

/// Every request in turn; once the alliance is full, the rest stay.
void answerAll(Player& player, const cs_bool& accepting) {
    ServerAlliance& alliance = ownAlliance(player);
    require(rightsOf(alliance, player).add_member == 1, cs_error::alliance_rank_low);
    std::vector<uint32_t> ids;
    for (const cs_alliance_req& request : alliance.requests) ids.push_back(request.guid);
    for (const uint32_t id : ids) {
        if (!accepting.b) {
            takeRequest(player.world(), alliance, id);
            continue;
        }
        if (alliance.members.size() >= alliance.info.member_max) break;
        try {
            admitRequest(player.world(), alliance, player.state.player_info.name, id);
        } catch (const Refusal&) {
            // One who has joined elsewhere meanwhile: his request is gone, and the others are answered.
        }
    }
}

void inviteInto(const ServerAlliance& alliance, Player& target) {
    const g_function_unlock* unlock = g_function_unlock_k.find(E_g_function::alliance);
    require(!unlock || target.state.player_info.level >= unlock->unlock_player_level,
            cs_error::alliance_invite_target_lock);
    require(allianceOf(target) == nullptr, cs_error::alliance_invite_target_has);
    // One who left or was expelled waits before he may join again, by invitation as by request.
    require(!waitsToRejoin(target), cs_error::alliance_invite_target_lock);
    auto& invitations = target.data<AllianceInvitations>().allianceIds;
    require(std::ranges::find(invitations, alliance.info.guid) == invitations.end(), cs_error::alliance_invite_already);
    invitations.push_back(alliance.info.guid);
    target.state.alliance_invite_status.b = true;
    target.push<Push::alliance_invite_status_update>({true});
}

void invite(Player& player, const cs_uint32& id) {
    ServerAlliance* alliance = allianceOf(player);
    require(alliance != nullptr, cs_error::alliance_invite_hasnot_alliance);
    require(rightsOf(*alliance, player).invite != 0, cs_error::alliance_invite_rank_not_enough);
    Player* target = player.world().findPlayerById(id.value);
    require(target != nullptr && target != &player, cs_error::alliance_invite_target_invalid);
    inviteInto(*alliance, *target);
}

/// Whether the bot has joined, or asked. Bots look every few minutes, so what refuses them is checked, not thrown.
bool triedToJoin(Player& bot, ServerAlliance& alliance) {
    if (joiningRefusal(bot, alliance)) return false;  // asked already, full, closed or too high for this bot
    askToJoin(bot, alliance);
    return true;
}

/// A bot in no alliance asks to join one that a player leads, where it has not asked yet; else one of bots.
void lookForAnAlliance(Player& bot) {
    World& world = bot.world();
    if (allianceOf(bot)) return;
    for (const auto& alliance : alliancesOf(world).list)
        if (ledByAPlayer(world, *alliance) && triedToJoin(bot, *alliance)) return;
    for (const auto& alliance : alliancesOf(world).list)
        if (!ledByAPlayer(world, *alliance) && triedToJoin(bot, *alliance)) return;
}

/// A bot president invites a player online who is in no alliance.
void inviteAPlayer(Player& bot) {
    ServerAlliance* alliance = allianceOf(bot);
    if (!alliance || alliance->president() == nullptr || alliance->president()->playerId != bot.id()) return;
    for (Player* player : bot.world().players()) {
        if (player->isBot() || !player->online()) continue;
        try {
            return inviteInto(*alliance, *player);
        } catch (const Refusal&) {
            // In an alliance, too low, or invited already.
        }
    }
}

/// The invitations of alliances that still stand; those of dissolved ones are forgotten.
cs_alliance_inviters inviters(Player& player) {
    auto& invitations = player.data<AllianceInvitations>().allianceIds;
    std::erase_if(invitations, [&](uint32_t id) { return findAlliance(player.world(), id) == nullptr; });
    if (invitations.empty() && player.state.alliance_invite_status.b) dropInvitations(player);
    cs_alliance_inviters list;
    for (const uint32_t id : invitations) {
        if (const ServerAlliance* alliance = findAlliance(player.world(), id))
            list.inviters.push_back({.alliance_id = id,
                                     .name = alliance->info.name,
                                     .level = alliance->info.level,
                                     .power = powerOf(player.world(), *alliance)});
    }
    return list;
}

void forgetInvitation(Player& player, uint32_t allianceId) {
    auto& invitations = player.data<AllianceInvitations>().allianceIds;
    std::erase(invitations, allianceId);
    if (invitations.empty()) dropInvitations(player);
}

void acceptInvitation(Player& player, const cs_uint32& id) {
    const auto& invitations = player.data<AllianceInvitations>().allianceIds;
    require(std::ranges::find(invitations, id.value) != invitations.end(), cs_error::alliance_invite_accept_error);
    require(allianceOf(player) == nullptr, cs_error::alliance_invite_accept_already);
    require(!waitsToRejoin(player), cs_error::alliance_cannot_join);
    ServerAlliance* alliance = findAlliance(player.world(), id.value);
    require(alliance != nullptr, cs_error::alliance_invite_accept_error);
    requireRoom(*alliance);
    admit(*alliance, player);
    addAllianceLog(player.world(), *alliance, E_g_alliance_log_type::join, {player.state.player_info.name});
}

void declineInvitation(Player& player, const cs_uint32& id) {
    forgetInvitation(player, id.value);
}

void declineEveryInvitation(Player& player) {
    dropInvitations(player);
}

const Feature joining("alliance joining", [](Feature& feature) {
    feature.seedBot([](Player& bot) {
        actEvery(bot, kApplySeconds, lookForAnAlliance);
        actEvery(bot, kInviteSeconds, inviteAPlayer);
    });
    feature.serve<Request::alliance_list>(listPage, E_g_function::alliance);
    feature.serve<Request::alliance_create>(create, E_g_function::alliance);
    feature.serve<Request::alliance_join>(join, E_g_function::alliance);
    feature.serve<Request::alliance_join_all>(joinAny, E_g_function::alliance);
    feature.serve<Request::alliance_accept>(accept, E_g_function::alliance);
    feature.serve<Request::alliance_decline>(decline, E_g_function::alliance);
    feature.serve<Request::alliance_request_all>(answerAll, E_g_function::alliance);
    feature.serve<Request::alliance_invite>(invite);
    feature.serve<Request::alliance_invite_info>(inviters, E_g_function::alliance);
    feature.serve<Request::alliance_invite_accept>(acceptInvitation, E_g_function::alliance);
    feature.serve<Request::alliance_invite_decline>(declineInvitation, E_g_function::alliance);
    feature.serve<Request::alliance_invite_delete>(declineEveryInvitation, E_g_function::alliance);
});

}  // namespace
}  // namespace legions::localserver
