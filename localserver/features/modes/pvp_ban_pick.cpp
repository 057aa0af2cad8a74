// The ban and pick of a real-time duel: once both players stand on the formation screen, a fixed plan of timed turns,
// each pick, drop, swap and ban checked and told to the rival, the quick chat between the two, and a bot that acts a
// moment after its turn opens, now and then thinks better of its picks, and answers an emoticon.

#include "localserver/features/modes/pvp_ban_pick.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "localserver/feature.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/world/world.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr uint8_t kSlots = 15;

struct Turn {
    bool isBan = false;
    /// The side that picks: true for the attacker.
    bool offPicks = false;
    uint8_t number = 0;
};

/// The order of the turns, the same for every duel.
constexpr std::array<Turn, 6> kPlan{
    {{false, true, 1}, {false, false, 2}, {false, true, 2}, {true, false, 1}, {false, false, 2}, {false, true, 1}}};

struct Placed {
    uint64_t guid = 0;
    uint16_t heroId = 0;
    /// Placed in the turn now running, and so still the player's to take back or move.
    bool thisTurn = false;
};

struct Match {
    uint32_t serial = 0;
    /// The duel's own number, which tells a new match of the same two from a screen that says it is ready again.
    uint32_t matchId = 0;
    std::array<uint32_t, 2> ids{};
    std::array<bool, 2> ready{};
    std::array<std::array<Placed, kSlots>, 2> boxes{};
    std::array<bool, 2> banned{};
    std::vector<uint16_t> bannedHeroes;
    std::optional<size_t> turn;
    uint8_t roomState = 0;
    uint8_t picked = 0;
    /// The hero that the bot took back in this turn, which it does not pick again.
    uint16_t passedOver = 0;
};

struct BanPickRooms {
    /// By the attacker's id.
    std::map<uint32_t, Match> matches;
    uint32_t serials = 0;
    uint16_t turnSeconds = 30;
    /// How long a bot takes over its turn.
    double botSeconds = 2;
};

uint16_t characterOf(uint16_t heroId) {
    const auto found = g_hero_k.find(heroId);
    return !found || found->unique_id == 0 ? heroId : found->unique_id;
}

/// The side of the player in the match: 0 attacks.
int sideOf(const Match& match, const Player& player) {
    return match.ids[0] == player.id() ? 0 : 1;
}

/// The match the player is in, with the rival; null when no duel is on.
Match* matchOf(Player& player) {
    Player* rival = pvpRivalOf(player);
    if (!rival) return nullptr;
    const uint32_t attacker = pvpAttacks(player) ? player.id() : rival->id();
    auto& matches = player.world().data<BanPickRooms>().matches;
    const auto found = matches.find(attacker);
    return found == matches.end() ? nullptr : &found->second;
}

Match& requireMatch(Player& player) {
    Match* match = matchOf(player);
    require(match && match->turn.has_value());
    return *match;
}

Player* playerOf(World& world, const Match& match, int side) {
    return world.findPlayerById(match.ids[side]);
}

/// The duel of the match goes on: its attacker still faces its defender in the same duel, and has not given up.
bool isOn(World& world, const Match& match) {
    Player* off = playerOf(world, match, 0);
    Player* rival = off ? pvpRivalOf(*off) : nullptr;
    return rival && rival->id() == match.ids[1] && pvpMatchId(*off) == match.matchId;
}

/// The match of a timer, while it is at the turn that armed the timer and its duel goes on.
Match* stillAt(World& world, uint32_t attacker, uint32_t serial, uint8_t roomState) {
    auto& matches = world.data<BanPickRooms>().matches;
    const auto found = matches.find(attacker);
    if (found == matches.end() || found->second.serial != serial || found->second.roomState != roomState)
        return nullptr;
    return isOn(world, found->second) ? &found->second : nullptr;
}

/// The one of the two whose clock runs the turns: the bot has none of its own.
Player* keeperOf(World& world, const Match& match) {
    Player* off = playerOf(world, match, 0);
    return off && !off->isBot() ? off : playerOf(world, match, 1);
}

bool isTaken(const Match& match, uint16_t heroId) {
    const uint16_t character = characterOf(heroId);
    for (const auto& side : match.boxes) {
        for (const Placed& placed : side) {
            if (placed.heroId != 0 && characterOf(placed.heroId) == character) return true;
        }
    }
    for (const uint16_t id : match.bannedHeroes) {
        if (characterOf(id) == character) return true;
    }
    return false;
}

cs_ba_tips_hero tipsOf(const Player& player, const Placed& placed) {
    cs_ba_tips_hero tips{.hero_id = placed.heroId, .hero_level = 1};
    for (const cs_hero& hero : player.state.heros) {
        if (hero.guid != placed.guid) continue;
        tips.hero_level = hero.level;
        tips.hero_stage = hero.stage;
        uint32_t* skills[] = {&tips.passivelySkill0_id, &tips.passivelySkill1_id, &tips.passivelySkill2_id,
                              &tips.passivelySkill3_id};
        uint8_t* levels[] = {&tips.passivelySkill0_level, &tips.passivelySkill1_level, &tips.passivelySkill2_level,
                             &tips.passivelySkill3_level};
        for (size_t i = 0; i < hero.passively_skill_l.size() && i < 4; ++i) {
            *skills[i] = hero.passively_skill_l[i].skill_id;
            *levels[i] = hero.passively_skill_l[i].skill_level;
        }
    }
    if (const auto row = g_hero_k.find(placed.heroId); row) tips.activelySkill_id = row->actively_skill;
    return tips;
}

void beginTurn(World& world, uint32_t attacker, size_t turn);
void actAsBot(Player& bot, Match& match);

/// The bot of the match: the side that has no player behind it.
Player* botIn(World& world, const Match& match) {
    for (int side = 0; side < 2; ++side) {
        Player* player = playerOf(world, match, side);
        if (player && player->isBot()) return player;
    }
    return nullptr;
}

/// Runs the bot's next step a moment later, while the turn that asked for it still runs.
void botLater(World& world, const Match& match, void (*step)(Player& bot, Match& match)) {
    Player* keeper = keeperOf(world, match);
    if (!keeper) return;
    const uint32_t attacker = match.ids[0];
    const uint32_t serial = match.serial;
    const uint8_t roomState = match.roomState;
    keeper->after(world.data<BanPickRooms>().botSeconds, [attacker, serial, roomState, step](Player& self) {
        Match* running = stillAt(self.world(), attacker, serial, roomState);
        if (!running) return;
        if (Player* bot = botIn(self.world(), *running)) step(*bot, *running);
    });
}

/// Moves to the turn after the running one, unless the match has moved on already.
void nextTurn(World& world, Match& match) {
    beginTurn(world, match.ids[0], *match.turn + 1);
}

/// The turn ends at the end time that its push told, to the millisecond, so that the screens' countdowns, which count
/// to that time, end with it.
void armTimers(World& world, const Match& match, const Turn& turn, uint32_t endTs) {
    Player* keeper = keeperOf(world, match);
    if (!keeper) return;
    const uint32_t attacker = match.ids[0];
    const uint32_t serial = match.serial;
    const uint8_t roomState = match.roomState;
    const double untilTheEnd = std::max(0.0, endTs - static_cast<double>(world.nowMilliseconds()) / 1000);
    keeper->after(untilTheEnd, [attacker, serial, roomState](Player& self) {
        if (Match* running = stillAt(self.world(), attacker, serial, roomState)) nextTurn(self.world(), *running);
    });
    for (int side = 0; side < 2; ++side) {
        const Player* player = playerOf(world, match, side);
        const bool acts = turn.isBan || turn.offPicks == (side == 0);
        if (player && player->isBot() && acts) botLater(world, match, actAsBot);
    }
}

/// The end of the last turn: the battle of what both sides placed.
void startTheBattle(World& world, const Match& match) {
    std::array<PvpPicks, 2> picks{};
    for (int side = 0; side < 2; ++side) {
        for (uint8_t slot = 0; slot < kSlots; ++slot) {
            picks[side][slot] = {.guid = match.boxes[side][slot].guid, .heroId = match.boxes[side][slot].heroId};
        }
    }
    startPvpBattle(world, match.ids[0], match.ids[1], picks[0], picks[1]);
}

void beginTurn(World& world, uint32_t attacker, size_t turn) {
    Match& match = world.data<BanPickRooms>().matches.at(attacker);
    match.turn = turn;
    ++match.roomState;
    match.picked = 0;
    match.passedOver = 0;
    match.banned = {};
    for (auto& side : match.boxes) {
        for (Placed& placed : side) placed.thisTurn = false;
    }
    if (turn >= kPlan.size()) return startTheBattle(world, match);
    const Turn& now = kPlan[turn];
    const uint16_t seconds = world.data<BanPickRooms>().turnSeconds;
    const uint32_t endTs = world.now() + seconds;
    for (int side = 0; side < 2; ++side) {
        Player* player = playerOf(world, match, side);
        if (!player) continue;
        if (now.isBan) {
            player->push<Push::pvp_bp_ban>(
                {.number = now.number, .endTs = endTs, .durationSecond = seconds, .roomStateMachine = match.roomState});
        } else {
            player->push<Push::pvp_bp_pick>({.isOff = now.offPicks,
                                             .number = now.number,
                                             .endTs = endTs,
                                             .durationSecond = seconds,
                                             .roomStateMachine = match.roomState});
        }
    }
    armTimers(world, match, now, endTs);
}

void ready(Player& player) {
    Player* rival = pvpRivalOf(player);
    if (!rival) return;
    const bool attacks = pvpAttacks(player);
    const uint32_t attacker = attacks ? player.id() : rival->id();
    BanPickRooms& rooms = player.world().data<BanPickRooms>();
    Match& match = rooms.matches[attacker];
    const uint32_t defender = attacks ? rival->id() : player.id();
    // A screen opened again within the same match tells nothing new: its turns go on.
    const uint32_t matchId = pvpMatchId(player);
    if (match.matchId == matchId && match.ids[1] == defender) {
        if (match.turn) return;
    } else {
        match = Match{.serial = ++rooms.serials, .matchId = matchId, .ids = {attacker, defender}};
    }
    match.ready[attacks ? 0 : 1] = true;
    if (rival->isBot()) match.ready[attacks ? 1 : 0] = true;
    if (match.ready[0] && match.ready[1]) beginTurn(player.world(), attacker, 0);
}

/// The running pick turn, when it is the player's.
const Turn& ownPickTurn(const Match& match, const Player& player) {
    require(*match.turn < kPlan.size());
    const Turn& turn = kPlan[*match.turn];
    require(!turn.isBan && turn.offPicks == (sideOf(match, player) == 0));
    return turn;
}

uint8_t slotOf(const cs_ba_index& index) {
    require(index.index < kSlots);
    return index.index;
}

Player* rivalIn(World& world, const Match& match, const Player& player) {
    return playerOf(world, match, 1 - sideOf(match, player));
}

/// The template of a hero that the player may bring: one of his own, or a public one.
uint16_t heroIdOf(const Player& player, const cs_ba_hero& hero) {
    if (hero.hero_type == 1) {
        for (const g_pvp_publicHeros& row : g_pvp_publicHeros_k) {
            if (row.hero_id == hero.hero) return row.hero_id;
        }
        refuse(cs_error::COMMON_TIPS_invalid_request);
    }
    for (const cs_hero& own : player.state.heros) {
        if (own.guid == hero.hero) return own.id;
    }
    refuse(cs_error::not_have_hero);
}

void select(Player& player, const cs_pvp_bp_selectedHeros& record) {
    Match& match = requireMatch(player);
    const Turn& turn = ownPickTurn(match, player);
    require(record.heros.size() == 1 && match.picked < turn.number);
    const cs_ba_hero& hero = record.heros.front();
    const uint8_t slot = slotOf(hero.index);
    Placed& box = match.boxes[sideOf(match, player)][slot];
    require(box.heroId == 0);
    const uint16_t heroId = heroIdOf(player, hero);
    require(!isTaken(match, heroId));
    box = {.guid = hero.hero, .heroId = heroId, .thisTurn = true};
    ++match.picked;
    if (Player* rival = rivalIn(player.world(), match, player)) {
        rival->push<Push::pvp_bp_heroSelecetd>({.index = {slot}, .hero = tipsOf(player, box)});
    }
}

void unselect(Player& player, const cs_ba_index& index) {
    Match& match = requireMatch(player);
    ownPickTurn(match, player);
    const uint8_t slot = slotOf(index);
    Placed& box = match.boxes[sideOf(match, player)][slot];
    require(box.heroId != 0 && box.thisTurn);
    box = {};
    --match.picked;
    if (Player* rival = rivalIn(player.world(), match, player)) rival->push<Push::pvp_bp_heroUnselected>({slot});
}

void exchange(Player& player, const cs_pvp_bp_exchange& record) {
    Match& match = requireMatch(player);
    ownPickTurn(match, player);
    const uint8_t from = slotOf(record.index1);
    const uint8_t to = slotOf(record.index2);
    auto& boxes = match.boxes[sideOf(match, player)];
    require(from != to && boxes[from].thisTurn && (boxes[to].heroId == 0 || boxes[to].thisTurn));
    std::swap(boxes[from], boxes[to]);
    if (Player* rival = rivalIn(player.world(), match, player)) rival->push<Push::pvp_bp_herosExchanged>(record);
}

/// The player's part of the ban turn is over; the turn, once both have done.
void endBan(World& world, Match& match, int side) {
    match.banned[side] = true;
    if (match.banned[0] && match.banned[1]) nextTurn(world, match);
}

void ban(Player& player, const cs_pvp_bp_banedHeros& record) {
    Match& match = requireMatch(player);
    require(*match.turn < kPlan.size() && kPlan[*match.turn].isBan);
    const int side = sideOf(match, player);
    require(!match.banned[side]);
    auto& theirs = match.boxes[1 - side];
    // No more than the turn bans, each of a box of the rival's that holds a hero, and none twice.
    requireList(
        record.indexes,
        ListRule<cs_ba_index>{.most = kPlan[*match.turn].number,
                              .admits = [&](const cs_ba_index& index) { return theirs[slotOf(index)].heroId != 0; },
                              .key = [](const cs_ba_index& index) { return uint64_t{index.index}; }});
    Player* rival = rivalIn(player.world(), match, player);
    for (const cs_ba_index& index : record.indexes) {
        const uint16_t heroId = theirs[index.index].heroId;
        theirs[index.index] = {};
        match.bannedHeroes.push_back(heroId);
        if (rival) rival->push<Push::pvp_bp_heroBaned>({heroId});
    }
    endBan(player.world(), match, side);
}

void skip(Player& player, const cs_pvp_bp_skip& record) {
    Match& match = requireMatch(player);
    require(record.roomStateMachine == match.roomState && *match.turn < kPlan.size());
    if (kPlan[*match.turn].isBan) {
        const int side = sideOf(match, player);
        require(!match.banned[side]);
        return endBan(player.world(), match, side);
    }
    ownPickTurn(match, player);
    nextTurn(player.world(), match);
}

/// The emoticon that follows this one in the list, or the first after the last.
uint8_t nextEmoticon(uint8_t emoticon) {
    std::optional<uint8_t> first;
    bool isNext = false;
    for (const g_pvp_phiz& row : g_pvp_phiz_k) {
        if (isNext) return row.id;
        if (!first) first = row.id;
        isNext = row.id == emoticon;
    }
    return first.value_or(emoticon);
}

/// A bot answers an emoticon with the next one of the list a moment later, while the turns go on: a rival who never
/// says anything back would leave his panel's bubble unseen.
void answerAsBot(Player& player, uint8_t emoticon) {
    const Match* match = matchOf(player);
    if (!match || !match->turn) return;
    const uint32_t attacker = match->ids[0];
    const uint32_t serial = match->serial;
    player.after(player.world().data<BanPickRooms>().botSeconds, [attacker, serial, emoticon](Player& self) {
        const auto& matches = self.world().data<BanPickRooms>().matches;
        const auto found = matches.find(attacker);
        if (found == matches.end() || found->second.serial != serial || !isOn(self.world(), found->second)) return;
        if (*found->second.turn < kPlan.size()) self.push<Push::pvp_chat>({nextEmoticon(emoticon)});
    });
}

void chat(Player& player, const cs_uint8& emoticon) {
    Player* rival = pvpRivalOf(player);
    require(rival != nullptr);
    rival->push<Push::pvp_chat>(emoticon);
    if (rival->isBot()) answerAsBot(player, emoticon.value);
}

/// The heroes a bot may bring: its own, then the public ones.
std::vector<cs_ba_hero> botChoices(const Player& bot) {
    std::vector<cs_ba_hero> choices;
    for (const cs_hero& hero : bot.state.heros) choices.push_back({.hero_type = 0, .hero = hero.guid});
    for (const g_pvp_publicHeros& row : g_pvp_publicHeros_k) choices.push_back({.hero_type = 1, .hero = row.hero_id});
    return choices;
}

/// Fills the bot's picks of the turn into its first free boxes, passing over the hero it took back in the turn.
void botPicks(Player& bot, Match& match) {
    const Turn& turn = kPlan[*match.turn];
    auto& boxes = match.boxes[sideOf(match, bot)];
    uint8_t slot = 0;
    for (const cs_ba_hero& choice : botChoices(bot)) {
        if (match.picked >= turn.number) break;
        while (slot < kSlots && boxes[slot].heroId != 0) ++slot;
        if (slot >= kSlots) break;
        const uint16_t heroId = heroIdOf(bot, choice);
        const bool thoughtBetterOf = match.passedOver != 0 && characterOf(heroId) == characterOf(match.passedOver);
        if (thoughtBetterOf || isTaken(match, heroId)) continue;
        cs_ba_hero placed = choice;
        placed.index.index = slot;
        select(bot, {.heros = {placed}});
    }
}

/// The boxes that the bot filled in the running turn, in order.
std::vector<uint8_t> botPicksOfTheTurn(const Player& bot, const Match& match) {
    std::vector<uint8_t> slots;
    const auto& boxes = match.boxes[sideOf(match, bot)];
    for (uint8_t slot = 0; slot < kSlots; ++slot) {
        if (boxes[slot].thisTurn) slots.push_back(slot);
    }
    return slots;
}

void swapPicks(Player& bot, Match& match) {
    if (const auto slots = botPicksOfTheTurn(bot, match); slots.size() >= 2) {
        exchange(bot, {.index1 = {slots[0]}, .index2 = {slots[1]}});
    }
    nextTurn(bot.world(), match);
}

void pickAnother(Player& bot, Match& match) {
    botPicks(bot, match);
    nextTurn(bot.world(), match);
}

void takeBackLastPick(Player& bot, Match& match) {
    const auto slots = botPicksOfTheTurn(bot, match);
    if (slots.empty()) return nextTurn(bot.world(), match);
    match.passedOver = match.boxes[sideOf(match, bot)][slots.back()].heroId;
    unselect(bot, {slots.back()});
    botLater(bot.world(), match, pickAnother);
}

/// A player may move or take back what he picked while his turn runs, and a rival seen to do it now and then is one
/// the screen must follow. The bot swaps the two picks of a turn of two, and takes back its last pick for another in
/// its last pick turn; each a moment after its picks.
void thinkAgain(Player& bot, Match& match) {
    const bool attacks = sideOf(match, bot) == 0;
    const bool picksLater =
        std::ranges::any_of(kPlan.begin() + static_cast<std::ptrdiff_t>(*match.turn) + 1, kPlan.end(),
                            [&](const Turn& turn) { return !turn.isBan && turn.offPicks == attacks; });
    if (!picksLater) return botLater(bot.world(), match, takeBackLastPick);
    if (kPlan[*match.turn].number >= 2) return botLater(bot.world(), match, swapPicks);
    nextTurn(bot.world(), match);
}

void botBans(Player& bot, Match& match) {
    const auto& theirs = match.boxes[1 - sideOf(match, bot)];
    for (uint8_t slot = 0; slot < kSlots; ++slot) {
        if (theirs[slot].heroId != 0) return ban(bot, {.indexes = {{slot}}});
    }
    endBan(bot.world(), match, sideOf(match, bot));
}

void actAsBot(Player& bot, Match& match) {
    const Turn& turn = kPlan[*match.turn];
    if (turn.isBan) return botBans(bot, match);
    if (turn.offPicks != (sideOf(match, bot) == 0)) return;
    botPicks(bot, match);
    thinkAgain(bot, match);
}

const Feature pvpBanPick("pvp ban and pick", [](Feature& feature) {
    feature.onPush<cs_c_push_type::pvp_bp_ready>(ready);
    feature.serve<Request::pvp_bp_select>(select, E_g_function::pvp);
    feature.serve<Request::pvp_bp_unselect>(unselect, E_g_function::pvp);
    feature.serve<Request::pvp_bp_exchange>(exchange, E_g_function::pvp);
    feature.serve<Request::pvp_bp_ban>(ban, E_g_function::pvp);
    feature.serve<Request::pvp_bp_skip>(skip, E_g_function::pvp);
    feature.serve<Request::pvp_chat>(chat, E_g_function::pvp);
});

}  // namespace

void setPvpTurnSeconds(World& world, uint16_t turnSeconds, double botSeconds) {
    BanPickRooms& rooms = world.data<BanPickRooms>();
    rooms.turnSeconds = turnSeconds;
    rooms.botSeconds = botSeconds;
}

}  // namespace legions::localserver
