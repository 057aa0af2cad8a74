// Tournaments: made by players or bots from a template, joined for a ticket while they register, filled by bots as
// the register phase runs, then started, or timed out when too few have come.

#include <algorithm>
#include <cmath>

#include "base/containers/sort.h"
#include "base/math/random.h"
#include "localserver/feature.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/battle/reported_results.h"
#include "localserver/features/modes/competition_tasks.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/servers/home_server.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/town/room.h"
#include "localserver/world/bots.h"
#include "localserver/world/goods.h"
#include "localserver/world/world.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;

/// The bots make so many tournaments when the world starts.
constexpr int kBotTournaments = 2;
/// Fewer entrants than this when registering ends time the tournament out.
constexpr size_t kFewestEntrants = 2;

/// One tournament of the world.
struct Tournament {
    cs_competition_brief brief;
};

/// Every tournament, newest last; and the guid of the last one made.
struct Tournaments {
    std::vector<Tournament> list;
    uint32_t lastGuid = 0;
};

/// The rival and task of the last match, and the battle that waits for its result.
struct Match {
    uint32_t rivalId = 0;
    uint16_t taskId = 0;
    std::optional<cs_battle_field_info> battle;
    /// When the server started the battle, by the world's clock in milliseconds.
    uint64_t startedAt = 0;
};

/// What a player keeps of his tournament.
struct Entry {
    uint32_t guid = 0;
    cs_competition_player record;
    std::optional<Match> match;
    /// The ticket as it was paid, in diamonds or in real diamonds: a cancel gives back what was taken, and what is
    /// given back was never counted as spent.
    Goods ticket;
    /// What making the tournament cost its creator, held as his ticket is: given back when it never runs.
    Goods creationCost;
    /// The surprise boxes that won fights have brought and that are not yet opened.
    uint32_t surpriseBoxes = 0;
};

int globalOf(Var variable) {
    return std::max(0, TableUtil::GetGlobalVarInt(variable));
}

std::vector<Tournament>& tournamentsOf(World& world) {
    return world.data<Tournaments>().list;
}

Tournament* tournamentOf(World& world, uint32_t guid) {
    auto& list = tournamentsOf(world);
    const auto found = std::ranges::find(list, guid, [](const Tournament& t) { return t.brief.competition_guid; });
    return found == list.end() ? nullptr : &*found;
}

/// The tournament the player is in, or null.
Tournament* joinedBy(Player& player) {
    const Entry& entry = player.data<Entry>();
    return entry.guid == 0 ? nullptr : tournamentOf(player.world(), entry.guid);
}

cs_competition_player_info entrantOf(Player& player) {
    const cs_player_id& id = player.state.player_info;
    cs_competition_player_info info{.player_id = id.id,
                                    .name = id.name,
                                    .level = id.level,
                                    .power = id.power,
                                    .power_highest = id.power_highest,
                                    .vip = id.vip,
                                    .role_id = id.role_id,
                                    .icon_index = id.icon_index,
                                    .show_info = {.player_id = id, .exp = player.state.player_exp},
                                    .server_name = kServerName};
    info.show_info.du_info = displayOf(player);
    return info;
}

/// An entrant as he is told: under his name, level and portrait as they are now, entered before a change of them,
/// with what he has done in the tournament.
cs_competition_player_info toldAs(const World& world, cs_competition_player_info info) {
    const cs_player_id now = shownAsNow(world, info.show_info.player_id);
    info.name = info.show_info.du_info.name = now.name;
    info.level = info.show_info.du_info.level = now.level;
    info.vip = info.show_info.du_info.vip = now.vip;
    info.icon_index = now.icon_index;
    info.show_info.player_id = now;
    return info;
}

cs_competition_brief toldAs(const World& world, cs_competition_brief brief) {
    for (cs_competition_player_info& info : brief.players) info = toldAs(world, std::move(info));
    return brief;
}

/// Each player of the tournament, bots too.
template <class Action>
void forEachEntrant(World& world, const Tournament& tournament, Action action) {
    for (const cs_competition_player_info& info : tournament.brief.players) {
        if (Player* player = world.findPlayerById(info.player_id)) action(*player);
    }
}

/// Tells the player all of his tournament.
void pushRecord(Player& player) {
    Entry& entry = player.data<Entry>();
    const Tournament* tournament = joinedBy(player);
    if (tournament == nullptr) return;
    entry.record.competition = {.competition_guid = entry.guid,
                                .brief_info = toldAs(player.world(), tournament->brief)};
    player.push<Push::competition_init>(entry.record);
}

void leave(Player& player) {
    player.data<Entry>() = {};
}

void enter(Player& player, Tournament& tournament) {
    const cs_competition_player_info info = entrantOf(player);
    forEachEntrant(player.world(), tournament,
                   [&](Player& other) { other.push<Push::competition_player_enter>(info); });
    tournament.brief.players.push_back(info);
    player.data<Entry>() = {.guid = tournament.brief.competition_guid};
    pushRecord(player);
}

void drop(World& world, uint32_t guid) {
    std::erase_if(tournamentsOf(world), [guid](const Tournament& t) { return t.brief.competition_guid == guid; });
}

void keepBotTournamentsOpen(World& world);

void finish(World& world, uint32_t guid) {
    Tournament* tournament = tournamentOf(world, guid);
    if (tournament == nullptr) return;
    forEachEntrant(world, *tournament, [](Player& player) {
        player.push<Push::competition_end>();
        leave(player);
    });
    drop(world, guid);
}

/// What the entrant has paid to be in the tournament and is held until registering closes.
std::vector<Goods> heldFrom(const Entry& entry) {
    std::vector<Goods> held;
    for (const Goods& paid : {entry.ticket, entry.creationCost})
        if (paid.count > 0) held.push_back(paid);
    return held;
}

/// What the entrant paid is spent for good once the tournament starts; one that never runs gives it back, in the coin
/// that paid it, and it was never spent.
void settlePayments(Player& player, bool runs) {
    const std::vector<Goods> held = heldFrom(player.data<Entry>());
    if (held.empty()) return;
    if (runs) {
        countAsSpent(player, held);
        return;
    }
    // One that he can no longer hold is lost to him alone: the others are still paid back and the tournament ends.
    guardedStep("a tournament's payment given back", [&] { grant(player, held); });
}

/// Registering ends: enough entrants start it, too few end it and give back what they paid.
void closeRegistering(World& world, uint32_t guid) {
    keepBotTournamentsOpen(world);
    Tournament* tournament = tournamentOf(world, guid);
    if (tournament == nullptr || tournament->brief.status != cs_competition_status::register_) return;
    const bool runs = tournament->brief.players.size() >= kFewestEntrants;
    forEachEntrant(world, *tournament, [runs](Player& player) { settlePayments(player, runs); });
    if (!runs) {
        forEachEntrant(world, *tournament, [](Player& player) {
            player.push<Push::competition_register_timeout>();
            leave(player);
        });
        drop(world, guid);
        return;
    }
    const g_competition& row = g_competition_k.at(tournament->brief.template_id);
    tournament->brief.status = cs_competition_status::play;
    tournament->brief.play_timer = {.ts = world.now(), .dur = row.dur};
    forEachEntrant(world, *tournament,
                   [&](Player& player) { player.push<Push::competition_startup>(tournament->brief.play_timer); });
    world.after(row.dur, [&world, guid] { finish(world, guid); });
}

/// The bots in no tournament.
std::vector<Player*> freeBots(World& world) {
    std::vector<Player*> free = world.bots();
    std::erase_if(free, [](Player* bot) { return bot->data<Entry>().guid != 0; });
    return free;
}

/// So many bots stay out of the bots' own tournaments, which play for hours, that a player's tournament can always
/// fill: those of the largest template but its creator, and the creators of the bots' tournaments that register,
/// which any free bot opens.
size_t botsKeptForPlayers() {
    size_t most = 0;
    for (const g_competition& row : g_competition_k) most = std::max<size_t>(most, row.people_number);
    return (most == 0 ? 0 : most - 1) + kBotTournaments;
}

/// Whether a free bot may take a place in the tournament made by that creator.
bool mayTakeAPlace(const World& world, uint32_t creatorId, size_t freeCount) {
    const Player* creator = world.findPlayerById(creatorId);
    const bool botsOwn = creator != nullptr && creator->isBot();
    return freeCount > (botsOwn ? botsKeptForPlayers() : 0);
}

/// A bot that is in no tournament takes a free place, now and then while it registers.
void botsFill(World& world, uint32_t guid) {
    Tournament* tournament = tournamentOf(world, guid);
    if (tournament == nullptr || tournament->brief.status != cs_competition_status::register_) return;
    const g_competition& row = g_competition_k.at(tournament->brief.template_id);
    if (tournament->brief.players.size() >= row.people_number) return;
    const std::vector<Player*> free = freeBots(world);
    if (mayTakeAPlace(world, tournament->brief.creator_id, free.size())) enter(*free.front(), *tournament);
    world.after(std::max<uint32_t>(row.register_dur / (row.people_number + 1), 1),
                [&world, guid] { botsFill(world, guid); });
}

Tournament& open(Player& creator, uint16_t templateId) {
    World& world = creator.world();
    const g_competition& row = g_competition_k.at(templateId);
    const uint32_t guid = ++world.data<Tournaments>().lastGuid;
    tournamentsOf(world).push_back({.brief = {.competition_guid = guid,
                                              .template_id = templateId,
                                              .creator_id = creator.id(),
                                              .status = cs_competition_status::register_,
                                              .register_timer = {.ts = world.now(), .dur = row.register_dur}}});
    Tournament& tournament = tournamentsOf(world).back();
    enter(creator, tournament);
    world.after(row.register_dur, [&world, guid] { closeRegistering(world, guid); });
    world.after(std::max<uint32_t>(row.register_dur / (row.people_number + 1), 1),
                [&world, guid] { botsFill(world, guid); });
    return tournament;
}

/// The tournaments still registering, from the 1-based index asked for.
cs_competition_brief_list listOf(Player& player, const cs_uint32_double& asked) {
    cs_competition_brief_list list;
    size_t index = 0;
    for (const Tournament& tournament : tournamentsOf(player.world())) {
        if (tournament.brief.status != cs_competition_status::register_) continue;
        ++index;
        if (index >= asked.value1 && list.briefs.size() < asked.value2)
            list.briefs.push_back(toldAs(player.world(), tournament.brief));
    }
    return list;
}

cs_competition_brief briefOf(Player& player, const cs_uint32& guid) {
    const Tournament* tournament = tournamentOf(player.world(), guid.value);
    require(tournament != nullptr, cs_error::competition_is_over);
    return toldAs(player.world(), tournament->brief);
}

void create(Player& player, const cs_uint32& templateId) {
    require(joinedBy(player) == nullptr, cs_error::competition_not_over);
    const g_competition* row = g_competition_k.find(templateId.value);
    require(row != nullptr, cs_error::competition_cannot_create);
    // Held until registering closes, as a ticket is: a tournament that never runs gives it back.
    const Goods cost = Goods::resource(static_cast<E_g_res_type>(row->create_cost_type), row->create_cost);
    holdDeposit(player, {cost});
    open(player, row->id);
    player.data<Entry>().creationCost = cost;
}

/// Diamonds, or real diamonds when those fall short.
Goods ticketOf(const Player& player, const g_competition& row) {
    const bool diamonds = player.state.diamond >= row.ticket_cost;
    return Goods::resource(diamonds ? E_g_res_type::diamond : E_g_res_type::diamond_real, row.ticket_cost);
}

void registerFor(Player& player, const cs_uint32& guid) {
    require(joinedBy(player) == nullptr, cs_error::competition_not_over);
    const cs_timer& cd = player.state.competition_register_timer;
    require(player.now() >= cd.ts + cd.dur, cs_error::competition_register_cd);
    Tournament* tournament = tournamentOf(player.world(), guid.value);
    require(tournament != nullptr, cs_error::competition_is_over);
    require(tournament->brief.status == cs_competition_status::register_, cs_error::competition_already_started);
    const g_competition& row = g_competition_k.at(tournament->brief.template_id);
    require(tournament->brief.players.size() < row.people_number, cs_error::competition_register_timeout);
    // Held until registering closes, when it is spent for good; a cancel before that gives it back.
    const Goods ticket = ticketOf(player, row);
    holdDeposit(player, {ticket});
    enter(player, *tournament);
    player.data<Entry>().ticket = ticket;
}

cs_competition_cancel_result cancel(Player& player) {
    Tournament* tournament = joinedBy(player);
    require(tournament != nullptr, cs_error::competition_unregisterd);
    require(tournament->brief.status == cs_competition_status::register_, cs_error::competition_already_started);
    require(tournament->brief.creator_id != player.id(), cs_error::competition_owner_can_not_cancel);
    const Goods ticket = player.data<Entry>().ticket;
    auto& players = tournament->brief.players;
    const auto mine = std::ranges::find(players, player.id(), &cs_competition_player_info::player_id);
    const cs_competition_player_info info = *mine;
    players.erase(mine);
    leave(player);
    forEachEntrant(player.world(), *tournament,
                   [&](Player& other) { other.push<Push::competition_player_quit>(info); });
    player.state.competition_register_timer = {.ts = player.now(),
                                               .dur = static_cast<uint32_t>(globalOf(Var::competition_register_cd))};
    return {.cd_timer = player.state.competition_register_timer, .rewards = grant(player, {ticket})};
}

/// The player's own line of his tournament.
cs_competition_player_info& lineOf(Tournament& tournament, uint32_t playerId) {
    auto& players = tournament.brief.players;
    const auto found = std::ranges::find(players, playerId, &cs_competition_player_info::player_id);
    require(found != players.end(), cs_error::competition_unregisterd);
    return *found;
}

/// The tournament the player plays in, refused while it registers.
Tournament& playing(Player& player) {
    Tournament* tournament = joinedBy(player);
    require(tournament != nullptr, cs_error::competition_unregisterd);
    require(tournament->brief.status == cs_competition_status::play, cs_error::competition_status_error);
    return *tournament;
}

cs_rewards supply(Player& player) {
    Tournament& tournament = playing(player);
    Entry& entry = player.data<Entry>();
    require(entry.record.supply_state == 0, cs_error::competition_already_get_supply);
    entry.record.supply_state = 1;
    return grantRewardSet(player, g_competition_k.at(tournament.brief.template_id).supply_id);
}

cs_rewards achievement(Player& player) {
    Tournament& tournament = playing(player);
    Entry& entry = player.data<Entry>();
    require(entry.record.achievement_reward_state == 0, cs_error::competition_already_get_achievement);
    const g_competition& row = g_competition_k.at(tournament.brief.template_id);
    const cs_competition_player_info& mine = lineOf(tournament, player.id());
    require(mine.win_times >= row.achievement_win && mine.play_times >= row.achievement_pay,
            cs_error::competition_achievement_unfinished);
    entry.record.achievement_reward_state = 1;
    return grantRewardSet(player, row.achievement_reward);
}

/// The competition line-up, or the attack's where none is saved or where the saved one has lost all its heroes: that
/// line-up lets a hero go, and an entrant without a defence would leave whoever draws him without a battle.
cs_ba defenceOf(const Player& player) {
    const auto holdsAHero = [](const cs_ba& ba) {
        return std::ranges::any_of(ba.heros, [](uint64_t guid) { return guid != 0; });
    };
    for (const cs_ba& ba : player.state.bas)
        if (ba.type == cs_ba_type::competition && holdsAHero(ba)) return ba;
    for (const cs_ba& ba : player.state.bas)
        if (ba.type == cs_ba_type::offensive) return {cs_ba_type::competition, ba.heros};
    return {cs_ba_type::competition, {}};
}

Random& randomOf(World& world) {
    return world.random;
}

/// The match's task, drawn by the tasks' weights to a thousandth; none when no task weighs anything.
uint16_t drawTask(Random& random) {
    std::vector<uint16_t> ids;
    std::vector<uint64_t> weights;
    for (const g_competition_task& row : g_competition_task_k) {
        ids.push_back(row.id);
        weights.push_back(static_cast<uint64_t>(std::llround(row.weight * 1000)));
    }
    const std::optional<size_t> drawn = random.byWeight(weights);
    return drawn ? ids[*drawn] : 0;
}

/// Another entrant, most often a bot, with its line-up and a task drawn from the table.
cs_competition_match_result match(Player& player) {
    Tournament& tournament = playing(player);
    const int cost = globalOf(Var::competition_energy_cost);
    require(energyOf(player, E_g_energy_type::competition) >= static_cast<float>(cost),
            cs_error::competition_energy_not_enough);
    std::vector<const cs_competition_player_info*> others;
    for (const cs_competition_player_info& info : tournament.brief.players)
        if (info.player_id != player.id()) others.push_back(&info);
    require(!others.empty(), cs_error::competition_status_error);
    changeEnergy(player, E_g_energy_type::competition, -cost);
    Random& random = randomOf(player.world());
    const cs_competition_player_info& rival = *others[random.range(0, static_cast<int>(others.size()))];
    const uint16_t taskId = drawTask(random);
    Player* rivalPlayer = player.world().findPlayerById(rival.player_id);
    require(rivalPlayer != nullptr);
    player.data<Entry>().match = Match{.rivalId = rival.player_id, .taskId = taskId};
    return {.rival = {.rival_info = rival, .battle_info = armyOf(*rivalPlayer, defenceOf(*rivalPlayer))},
            .task_id = taskId};
}

cs_battle_field_info battleStart(Player& player, const cs_ba& lineUp) {
    playing(player);
    std::optional<Match>& match = player.data<Entry>().match;
    require(match.has_value(), cs_error::competition_status_error);
    requireLineUp(player, lineUp);
    Player* rival = player.world().findPlayerById(match->rivalId);
    require(rival != nullptr);
    const g_battle& battle = g_battle_k.at(static_cast<uint16_t>(globalOf(Var::competition_battle_id)));
    match->battle = makeBattleRecord(E_g_battle_type::competition, battle.map, armyOf(player, lineUp),
                                     armyOf(*rival, defenceOf(*rival)), randomOf(player.world()));
    // The match's task is judged by the battle's log, which the battle keeps only when asked.
    match->battle->needColectEvents = true;
    match->startedAt = player.world().nowMilliseconds();
    return *match->battle;
}

/// Places by score, the best first; equal scores keep the order of joining.
void rank(World& world, Tournament& tournament) {
    std::vector<cs_competition_player_info*> order;
    for (cs_competition_player_info& info : tournament.brief.players) order.push_back(&info);
    stableSort(order, [](const auto* a, const auto* b) { return a->score > b->score; });
    cs_competition_ranks ranks;
    for (size_t place = 0; place < order.size(); ++place) {
        order[place]->rank = cappedTo<uint16_t>(place + 1);
        ranks.ranks.push_back({.player_id = order[place]->player_id, .rank = order[place]->rank});
    }
    forEachEntrant(world, tournament, [&](Player& player) { player.push<Push::competition_rank_update>(ranks); });
}

/// Both sides hear of the battle, each from its own side.
void report(Player& attacker, Player& defender, Tournament& tournament, bool attackerWon, bool retreat,
            uint32_t attackerBefore, uint32_t defenderBefore, uint64_t replay) {
    const uint32_t guid = tournament.brief.competition_guid;
    const auto side = [&](Player& own, const Player& rival, bool attack, bool won, uint32_t before) {
        const cs_competition_report record{.guid = static_cast<uint32_t>(own.newGuid()),
                                           .ts = own.now(),
                                           .rival_name = rival.state.player_info.name,
                                           .after_score = lineOf(tournament, own.id()).score,
                                           .before_score = before,
                                           .is_attack = attack,
                                           .is_retreat = retreat,
                                           .is_win = won,
                                           .replay_id = static_cast<uint32_t>(replay),
                                           .rival_id = rival.id(),
                                           .competition_guid = guid};
        own.data<Entry>().record.reports.push_back(record);
        own.push<Push::competition_new_report>(record);
    };
    side(attacker, defender, true, attackerWon, attackerBefore);
    side(defender, attacker, false, !attackerWon, defenderBefore);
}

/// Settles the battle of the last match: scores, ranks and reports.
cs_competition_battle_result settle(Player& player, bool won, bool retreat, const cs_battle_result* result) {
    Tournament* tournament = joinedBy(player);
    require(tournament != nullptr, cs_error::competition_is_over);
    Entry& entry = player.data<Entry>();
    require(entry.match.has_value() && entry.match->battle.has_value(), cs_error::competition_status_error);
    const Match fought = *std::exchange(entry.match, std::nullopt);
    Player* rival = player.world().findPlayerById(fought.rivalId);
    require(rival != nullptr);
    cs_competition_player_info& mine = lineOf(*tournament, player.id());
    cs_competition_player_info& theirs = lineOf(*tournament, rival->id());
    const uint32_t mineBefore = mine.score;
    const uint32_t theirsBefore = theirs.score;
    cs_competition_battle_result answer;
    ++mine.play_times;
    if (won) {
        ++mine.win_times;
        answer.win_score = static_cast<uint32_t>(globalOf(Var::competition_off_win_score));
        const g_competition_task* task = g_competition_task_k.find(fought.taskId);
        // The result is the client's report: the task is judged by what the battle that the server made allows it,
        // and a report of a length that the battle cannot have had meets none.
        const std::optional<cs_battle_result> held =
            result == nullptr
                ? std::nullopt
                : boundedResult(*fought.battle, *result, player.world().nowMilliseconds() - fought.startedAt);
        answer.task_is_finished = task != nullptr && held && competitionTaskMet(*task, *fought.battle, *held);
        if (answer.task_is_finished) answer.win_score = cappedSum(answer.win_score, task->score);
        mine.score = cappedSum(mine.score, answer.win_score);
        const g_competition& row = g_competition_k.at(tournament->brief.template_id);
        answer.surprise_box = randomOf(player.world()).range(0.0F, 1.0F) < row.box_prob;
        if (answer.surprise_box) ++entry.surpriseBoxes;
    } else {
        theirs.score = cappedSum(theirs.score, static_cast<uint32_t>(globalOf(Var::competition_def_win_score)));
    }
    const uint64_t replay = result == nullptr ? 0
                                              : keepLocalReplay(player, {.bf_info = *fought.battle,
                                                                         .off_input_logs = result->off_input_logs,
                                                                         .def_input_logs = result->def_input_logs});
    for (const cs_competition_player_info* line : {&mine, &theirs})
        forEachEntrant(player.world(), *tournament, [&](Player& other) {
            other.push<Push::competition_player_info_update>(toldAs(player.world(), *line));
        });
    rank(player.world(), *tournament);
    report(player, *rival, *tournament, won, retreat, mineBefore, theirsBefore, replay);
    return answer;
}

cs_competition_battle_result battleResult(Player& player, const cs_battle_result& result) {
    return settle(player, result.type == cs_battle_result_type::off_win, false, &result);
}

void retreat(Player& player) {
    const std::optional<Match>& match = player.data<Entry>().match;
    if (match.has_value() && match->battle.has_value() && joinedBy(player) != nullptr)
        settle(player, false, true, nullptr);
}

/// A box opens once for each won fight that brought one.
cs_rewards surpriseBox(Player& player) {
    Tournament& tournament = playing(player);
    uint32_t& boxes = player.data<Entry>().surpriseBoxes;
    require(boxes > 0);
    const cs_rewards opened = grantRewardSet(player, g_competition_k.at(tournament.brief.template_id).show_rewars_id);
    --boxes;
    return opened;
}

/// The bots' own tournaments, so that a player always finds some registering in the list.
void keepBotTournamentsOpen(World& world) {
    const auto registering = std::ranges::count_if(tournamentsOf(world), [&](const Tournament& t) {
        const Player* creator = world.findPlayerById(t.brief.creator_id);
        return t.brief.status == cs_competition_status::register_ && creator != nullptr && creator->isBot();
    });
    int wanted = g_competition_k.empty() ? 0 : kBotTournaments - static_cast<int>(registering);
    for (Player* bot : freeBots(world)) {
        if (wanted <= 0) break;
        const auto templateId = static_cast<uint16_t>(world.data<Tournaments>().lastGuid % g_competition_k.size() + 1);
        if (g_competition_k.find(templateId) == nullptr) break;
        open(*bot, templateId);
        --wanted;
    }
}

const Feature competition("competition", [](Feature& feature) {
    feature.atStart(keepBotTournamentsOpen);
    feature.afterLogin(pushRecord);
    feature.serve<Request::competition_get_list>(listOf, E_g_function::champion);
    feature.serve<Request::competition_get_brief>(briefOf, E_g_function::champion);
    feature.serve<Request::competition_create>(create, E_g_function::champion);
    feature.serve<Request::competition_register>(registerFor, E_g_function::champion);
    feature.serve<Request::competition_cancel_register>(cancel, E_g_function::champion);
    feature.serve<Request::competition_get_supply>(supply, E_g_function::champion);
    feature.serve<Request::competition_get_achievement>(achievement, E_g_function::champion);
    feature.serve<Request::competition_match>(match, E_g_function::champion);
    feature.serve<Request::competition_battle_start>(battleStart, E_g_function::champion);
    feature.serve<Request::competition_battle_result>(battleResult, E_g_function::champion);
    feature.serve<Request::competition_get_surprise_box>(surpriseBox, E_g_function::champion);
    feature.serve<Request::competition_retreat>(retreat, E_g_function::champion);
});

}  // namespace
}  // namespace legions::localserver
