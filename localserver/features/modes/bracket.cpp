// The betting bracket: each week the sixteen strongest players and bots meet in four knock-out rounds. A round is
// fought, without anybody watching, when its hours close; its replays are kept. Players bet an item on a contender of
// a round from the second on, one live bet at a time, and a won bet pays by mail.

#include <algorithm>
#include <array>

#include "base/containers/sort.h"
#include "base/math/random.h"
#include "localserver/feature.h"
#include "localserver/features/activities/seven_day.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/battle_editor/battle_check.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/heroes/properties.h"
#include "localserver/features/player/voucher_tasks.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/social/mail.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "localserver/world/world.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr size_t kContenders = 16;
// Rounds are counted from 1 and halve the field: 16 contenders, then 8, 4 and 2, until one is
// left.
constexpr uint8_t kRounds = 4;
/// The bets that the world places on a contender when its match is drawn, at most.
constexpr int kWorldBets = 12;
const Recurrence kWeekStart{0, 0, {1}};

// One pairing, by player ids. win stays 0 until the match is decided, and replay stays 0 also when
// it was decided without a battle.
struct Match {
    uint32_t left = 0;
    uint32_t right = 0;
    uint32_t leftBets = 0;
    uint32_t rightBets = 0;
    uint32_t win = 0;
    uint64_t replay = 0;
};

/// This week's draw: the matches of each round drawn so far, the rounds fought, and the contenders by strength.
struct Bracket {
    uint32_t week = 0;
    // The last round fought, 0 after a draw. Bets can be open only for round fought + 1.
    uint8_t fought = 0;
    // Player ids, strongest first; the index plus one is the rank that lineUpOf() reports.
    std::vector<uint32_t> seeds;
    // Round n lies at index n - 1. Its matches are there only once the round before has been
    // fought, apart from the first round, which draw() fills.
    std::array<std::vector<Match>, kRounds> rounds;
    Random random{29};
};

const g_rich_man_pk_circle& rowOf(uint8_t round) {
    return g_rich_man_pk_circle_k.at(round);
}

/// When the round is fought: as its second day's hours close.
uint32_t closeOf(const World& world, uint32_t week, uint8_t round) {
    const g_rich_man_pk_circle& row = rowOf(round);
    // If no such time is found, the start of the week stands in, which makes the round due at
    // once.
    return nextTime(world, {row.close2_hour, 0, {row.week2}}, week).value_or(week);
}

// The counts begin with a random number of bets of the world's own, drawn for each side by itself,
// and bet() adds those of the players on top. The counts sent to a client are therefore not the
// number of players who bet.
Match drawn(Bracket& bracket, uint32_t left, uint32_t right) {
    return {.left = left,
            .right = right,
            .leftBets = static_cast<uint32_t>(bracket.random.range(0, kWorldBets + 1)),
            .rightBets = static_cast<uint32_t>(bracket.random.range(0, kWorldBets + 1))};
}

/// The strongest first meets the weakest, so that the strongest meet last.
void draw(World& world, Bracket& bracket, uint32_t week) {
    // Clears the old week's seeds, matches and count of rounds in one step but carries the
    // generator over, so that a new week continues its sequence instead of repeating the one from
    // the initial seed.
    bracket = Bracket{.week = week, .random = std::move(bracket.random)};
    std::vector<Player*> everyone = world.players();
    stableSort(everyone, [](const Player* a, const Player* b) {
        return a->state.player_info.power > b->state.player_info.power;
    });
    if (everyone.size() > kContenders) everyone.resize(kContenders);
    for (const Player* player : everyone) bracket.seeds.push_back(player->id());
    const size_t count = bracket.seeds.size();
    // Pairs from both ends inwards: with 16 seeds index 0 meets 15, 1 meets 14, and 7 meets 8.
    // With an odd count, such as 5, the middle one gets no match, though it stays among the seeds.
    for (size_t pos = 0; pos < count / 2; ++pos)
        bracket.rounds[0].push_back(drawn(bracket, bracket.seeds[pos], bracket.seeds[count - 1 - pos]));
}

bool canFight(const Player* player) {
    if (!player) return false;
    const cs_ba lineUp = offensiveLineUp(*player);
    // A guid of 0 marks an empty place, so a line-up of nothing but zeros cannot fight.
    return std::ranges::any_of(lineUp.heros, [](uint64_t guid) { return guid != 0; });
}

/// Fights the match to its end and keeps its replay; a side that cannot field anybody loses.
void fight(World& world, Bracket& bracket, Match& match) {
    Player* left = world.findPlayerById(match.left);
    Player* right = world.findPlayerById(match.right);
    if (!canFight(left) || !canFight(right)) {
        // If the left side can fight it wins; otherwise the right side does, even when neither
        // can, so that the match still has a winner to carry into the next round. No replay is
        // kept.
        match.win = canFight(left) ? match.left : match.right;
        return;
    }
    const uint16_t battleId = static_cast<uint16_t>(globalCount(E_g_global_var::rich_battle_id));
    // The left contender is the attacker, which is why attackerWon() below speaks for match.left.
    // The two must be changed together.
    const cs_battle_field_info record =
        makeBattleRecord(E_g_battle_type::rich, g_battle_k.at(battleId).map, armyOf(*left, offensiveLineUp(*left)),
                         armyOf(*right, offensiveLineUp(*right)), bracket.random);
    FoughtBattle fought = fightOut(record);
    match.win = fought.attackerWon() ? match.left : match.right;
    match.replay = keepLocalReplay(*left, std::move(fought.replay));
}

/// Pays the bets on the round's winners, by mail.
void payBets(World& world, uint8_t round, const std::vector<Match>& matches) {
    const g_rich_man_pk_circle& row = rowOf(round);
    for (Player* player : world.players()) {
        if (player->isBot()) continue;
        for (const cs_rich_man_pk_bet_info& bet : player->state.rich_bet_l) {
            if (bet.circle != round) continue;
            const bool won =
                std::ranges::any_of(matches, [&bet](const Match& m) { return m.win == bet.bet_player_id; });
            if (won) countAmassAims(*player, E_g_amass_aim_type::rich_bet_win);
            if (won && row.win_mail_rewards_id != 0)
                sendSystemMail(*player, "rich_bet_win", rewardSet(row.win_mail_rewards_id));
        }
    }
}

void fightRound(World& world, Bracket& bracket, uint8_t round) {
    // The round counts from 1, so index round - 1 holds its own matches and index round those of
    // the round that follows.
    std::vector<Match>& matches = bracket.rounds[round - 1];
    for (Match& match : matches) fight(world, bracket, match);
    bracket.fought = round;
    if (round < kRounds) {
        std::vector<Match>& next = bracket.rounds[round];
        // Winners of neighbouring matches meet, 0 with 1 and 2 with 3, so eight matches give four.
        // With an odd number of matches the last one finds no partner, and its winner goes no
        // further.
        for (size_t pos = 0; pos + 1 < matches.size(); pos += 2)
            next.push_back(drawn(bracket, matches[pos].win, matches[pos + 1].win));
    }
    payBets(world, round, matches);
}

/// The week's bracket with every round fought whose hours have closed.
Bracket& bracketOf(World& world) {
    // Every handler asks for the bracket through here, so the draw and the fights happen on demand
    // and do not hang on the calendar having called in time.
    Bracket& bracket = world.data<Bracket>();
    const uint32_t week = *lastTime(world, kWeekStart, world.now());
    if (bracket.week != week) draw(world, bracket, week);
    // Rounds are fought in order, as each needs the winners of the one before. If two closes have
    // passed since the last call, both rounds are fought now; a close equal to the present moment
    // counts as passed.
    while (bracket.fought < kRounds && closeOf(world, week, bracket.fought + 1) <= world.now())
        fightRound(world, bracket, bracket.fought + 1);
    return bracket;
}

cs_rich_man_pk_player contender(World& world, uint32_t id, uint32_t bets) {
    const Player* player = world.findPlayerById(id);
    return {.player_id = player ? player->state.player_info : cs_player_id{.id = id}, .bet_cnt = bets};
}

cs_rich_man_pk_clash_l clashesOf(Player& player) {
    World& world = player.world();
    const Bracket& bracket = bracketOf(world);
    cs_rich_man_pk_clash_l list;
    for (uint8_t round = 1; round <= kRounds; ++round) {
        const std::vector<Match>& matches = bracket.rounds[round - 1];
        for (size_t pos = 0; pos < matches.size(); ++pos) {
            const Match& match = matches[pos];
            list.clash_l.push_back({.rich_player_1 = contender(world, match.left, match.leftBets),
                                    .rich_player_2 = contender(world, match.right, match.rightBets),
                                    .circle = round,
                                    .win = match.win,
                                    .replay_id = match.replay,
                                    .pos = static_cast<uint8_t>(pos + 1)});
        }
    }
    return list;
}

/// The hours of today, the first or the second day of the round; none on another day.
bool withinHours(const World& world, uint8_t round) {
    const g_rich_man_pk_circle& row = rowOf(round);
    for (const auto& [day, start, close] : {std::tuple{row.week1, row.start1_hour, row.close1_hour},
                                            std::tuple{row.week2, row.start2_hour, row.close2_hour}}) {
        const std::optional<uint32_t> opened = lastTime(world, {start, 0, {day}}, world.now());
        const std::optional<uint32_t> closes = nextTime(world, {close, 0, {day}}, *opened);
        // An opening from an earlier day has its close behind it too, so the comparison with now
        // fails. The limit of a day rejects a row whose close hour lies before its start hour:
        // opening at 20 and closing at 10 would otherwise last until the same day of the next
        // week.
        if (opened && closes && *closes - *opened < 86400 && world.now() < *closes) return true;
    }
    return false;
}

bool hasLiveBet(const Player& player) {
    return std::ranges::any_of(player.state.rich_bet_l, [&player](const cs_rich_man_pk_bet_info& bet) {
        // The duration reaches to the close of the bet's round, so a bet stops being live at the
        // moment its round falls due.
        return bet.timer.ts + bet.timer.dur > player.now();
    });
}

/// A bet on a contender of the round that is drawn and not yet fought, within its hours, for the round's item.
void bet(Player& player, const cs_rich_man_pk_bet& asked) {
    World& world = player.world();
    Bracket& bracket = bracketOf(world);
    const uint8_t round = asked.circle;
    // bracketOf() has just fought whatever was due, so fought + 1 is the one round that can still
    // take bets: with fought at 1, only round 2 passes. Round 1 takes none.
    require(round >= 2 && round <= kRounds && round == bracket.fought + 1, cs_error::rich_circle_timeout);
    require(withinHours(world, round), cs_error::rich_circle_timeout);
    require(!hasLiveBet(player));
    std::vector<Match>& matches = bracket.rounds[round - 1];
    const auto match = std::ranges::find_if(
        matches, [&asked](const Match& m) { return m.left == asked.bet_player_id || m.right == asked.bet_player_id; });
    require(match != matches.end());
    const g_rich_man_pk_circle& row = rowOf(round);
    require(itemsHeld(player, row.bet_item_id) >= row.bet_item_cnt, cs_error::not_enough_item);
    // The refusals all stand before this payment, so that a rejected bet costs nothing and leaves
    // the counts as they were.
    spend(player, {Goods::item(row.bet_item_id, row.bet_item_cnt)});
    ++(match->left == asked.bet_player_id ? match->leftBets : match->rightBets);
    // The round is still unfought after bracketOf(), so its close lies ahead and the unsigned
    // subtraction below does not wrap.
    const uint32_t closes = closeOf(world, bracket.week, round);
    const cs_rich_man_pk_bet_info placed{.bet_player_id = asked.bet_player_id,
                                         .circle = round,
                                         .timer = {.ts = player.now(), .dur = closes - player.now()}};
    auto& bets = player.state.rich_bet_l;
    // One entry is kept for each pair of contender and round; a new bet on the same pair
    // overwrites it.
    const auto same = std::ranges::find_if(bets, [&placed](const cs_rich_man_pk_bet_info& kept) {
        return kept.bet_player_id == placed.bet_player_id && kept.circle == placed.circle;
    });
    same != bets.end() ? void(*same = placed) : bets.push_back(placed);
    player.push<Push::rich_update_bet>(placed);
    addToSevenDayCount(player, E_g_sevenDay_activity_type::rich_man_pk_bet_times, 1);
    countVoucherTasks(player, E_g_voucher_task_type::rich_man_pk_bet_times);
}

/// A contender's line-up: the heroes of its attack, and its place among the week's sixteen.
cs_rich_man_pk_ba lineUpOf(Player& player, const cs_uint32& asked) {
    World& world = player.world();
    const Bracket& bracket = bracketOf(world);
    const auto seed = std::ranges::find(bracket.seeds, asked.value);
    require(seed != bracket.seeds.end());
    Player* contender = world.findPlayerById(asked.value);
    require(contender != nullptr);
    cs_rich_man_pk_ba ba{.player_id = asked.value, .rank = static_cast<uint16_t>(seed - bracket.seeds.begin() + 1)};
    std::vector<const cs_hero*> heroes;
    std::vector<uint16_t> templates;
    for (const uint64_t guid : offensiveLineUp(*contender).heros) {
        if (guid == 0) continue;
        heroes.push_back(&heroOf(*contender, guid));
        templates.push_back(heroes.back()->id);
    }
    // The template ids are gathered in full before any power is worked out, since propertiesOf()
    // takes those of the whole line-up.
    for (const cs_hero* hero : heroes) {
        const uint32_t power = powerOf(*hero, propertiesOf(*contender, *hero, templates));
        ba.heros.push_back({.id = hero->id, .level = hero->level, .stage = hero->stage, .power = power});
    }
    return ba;
}

void fightDueRounds(World& world) {
    bracketOf(world);
}

const Feature bracket("bracket", [](Feature& feature) {
    feature.atStart([](World& world) {
        std::vector<Phase> closes;
        for (uint8_t round = 1; round <= kRounds; ++round) {
            const g_rich_man_pk_circle& row = rowOf(round);
            closes.push_back({"round " + std::to_string(round) + " bets", {row.start1_hour, 0, {row.week1}}});
            // The hour and day must be those that closeOf() reads, or the call would come before
            // the round is due and fight nothing. The phase above, for the opening, carries no
            // action.
            closes.push_back(
                {"round " + std::to_string(round) + " close", {row.close2_hour, 0, {row.week2}}, fightDueRounds});
        }
        Calendar::of(world).add(world, "bracket", std::move(closes));
    });
    feature.serve<Request::rich_man_pk_get_clash_list>(clashesOf, E_g_function::overlord);
    feature.serve<Request::rich_man_pk_bet>(bet, E_g_function::overlord);
    feature.serve<Request::rich_man_pk_get_ba>(lineUpOf, E_g_function::overlord);
});

}  // namespace
}  // namespace legions::localserver
