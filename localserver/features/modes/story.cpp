// The story's battles, sweeps and boxes, and the rewards of the studies.

#include "localserver/features/modes/story.h"

#include <algorithm>
#include <optional>

#include "base/math/random.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/goods/shops.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/guide_line.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/achievements.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tasks/season_pass.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/rules/story_rules.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

// The most stars that a battle gives: a reported win is clamped to it, and a sweep asks for
// exactly this many.
constexpr uint8_t kAllStars = 3;

// What a player's battle needs kept between startBattle and finishBattle. There is room for one
// battle, so starting another replaces the one whose result was awaited.
struct StoryData {
    /// The battle whose result is awaited.
    std::optional<cs_story_battle_index> fighting;
    /// The heroes that fight it, the lent one among them.
    std::vector<uint16_t> heroes;
    // The seed is fixed, so fresh data begins the same sequence of draws each time. rollDrops
    // draws from it, and startBattle hands it to makeBattleRecord.
    Random random{1};
};

// Battle indices come straight from requests, so an index without a row in the table is refused
// here rather than dereferenced.
const g_story_battle& rowOf(cs_story_battle_index battle) {
    const g_story_battle* row = g_story_battle_k.find(battle.stage_id, battle.index);
    require(row != nullptr);
    return *row;
}

/// A copy of the player's record, with today's count.
cs_story_battle recordOf(Player& player, cs_story_battle_index battle) {
    // A battle never fought gets a blank record with no stars. Changes to the copy count for
    // nothing until store() puts it back.
    const auto& records = player.state.story_battls;
    const auto found = std::ranges::find(records, battle, &cs_story_battle::battle_index);
    cs_story_battle record = found == records.end() ? cs_story_battle{.battle_index = battle} : *found;
    const cs_timer today = countersToday(player).timer;
    // The daily count holds only for the day stamped on the record: 5 fights stamped yesterday
    // read as 0 today, while 5 stamped today stay 5. The stars are kept either way.
    if (record.timer != today) record.daily_times = 0;
    record.timer = today;
    return record;
}

// Replaces the record of the same battle, so the list holds at most one for each and the newest
// stands last. The record passed must not be a reference into the list, as the erasure moves its
// elements. Achievements are checked last, when the new stars are already in the state.
void store(Player& player, const cs_story_battle& record) {
    std::erase_if(player.state.story_battls, [&](const auto& old) { return old.battle_index == record.battle_index; });
    player.state.story_battls.push_back(record);
    player.push<Push::update_story_battle>(record);
    checkAchievements(player);
}

/// How a battle of the story was ended: won in the field, or swept.
enum class Ending { won, swept };

/// The day's tasks of winning battles of a kind count only those won in the field; any battle counts the others.
void countForTasks(Player& player, const g_story_battle& row, uint8_t count, Ending ending) {
    // A hard battle has no count of its own here, and neither has a sweep: both reach only the two
    // counts at the end.
    if (ending == Ending::won && row.type == E_g_story_battle_type::normal)
        countRoutine(player, E_g_routine_type::battle_story_battle_normal, count);
    if (ending == Ending::won && row.type == E_g_story_battle_type::elite)
        countRoutine(player, E_g_routine_type::battle_story_battle_elite, count);
    countRoutine(player, E_g_routine_type::battle_story_battle_any, count);
    countAmassAims(player, E_g_amass_aim_type::story_battle, count);
}

// The one place where fights are charged, for a win in the field as for sweeps. The day's limit is
// checked before energy is taken, and the changed record is stored last. Both callers run it
// before they grant anything, so a refusal here leaves no reward behind.
void payForFights(Player& player, cs_story_battle_index battle, uint8_t count, uint8_t stars, Ending ending) {
    const g_story_battle& row = rowOf(battle);
    cs_story_battle record = recordOf(player, battle);
    // A limit of 0 means no limit. With a limit of 3 and 2 fights done, one more passes (3 <= 3),
    // while a sweep of two is refused whole (4 > 3).
    require(row.daily_times == 0 || record.daily_times + count <= row.daily_times);
    changeEnergy(player, E_g_energy_type::pve, -row.need_energy * count);
    record.daily_times += count;
    // A poorer win never lowers the record: 3 stars followed by a win with 1 stay 3.
    record.star = std::max(record.star, stars);
    countForTasks(player, row, count, ending);
    store(player, record);
}

// Each row of the battle's drop set is drawn for on its own, so one fight can give several drops
// or none.
std::vector<Goods> rollDrops(Player& player, const g_story_battle& row) {
    std::vector<Goods> drops;
    for (const g_rewards_separateRandom* drop : g_rewards_separateRandom_k.rowsOf(row.separateRandom_id)) {
        // A drop is kept when the draw lies below its probability: at 0.3 a draw of 0.25 keeps it
        // and a draw of 0.3 does not. A probability of 0 therefore never drops on a draw of 0 or
        // more.
        if (player.data<StoryData>().random.value() >= drop->reward_prob) continue;
        drops.push_back(Goods::of(drop->reward_type, drop->reward_id, drop->reward_num));
    }
    return drops;
}

/// The heroes of a battle's line-up, the lent one among them, by their rows.
std::vector<uint16_t> heroesOf(const cs_battle_player_info& army) {
    std::vector<uint16_t> heroes;
    for (const cs_battle_legion_info& legion : army.legions) heroes.push_back(legion.template_id);
    return heroes;
}

/// A battle won counts toward the aims that name it, each by what it asks of the heroes who won it.
void countStoryWin(Player& player, cs_story_battle_index battle, const std::vector<uint16_t>& heroes) {
    using Aim = E_g_amass_aim_type;
    // The first two values of an aim name the chapter and the battle. The third is left to the
    // aim's type: a number of heroes, a hero, a faction, a prof or a category.
    const auto names = [&](const g_amass_aim& aim) {
        return aim.need_value0 == battle.stage_id && aim.need_value1 == battle.index;
    };
    // One fitting hero is enough, and the win counts once however many of them fit. Heroes without
    // a row in the hero table are passed over.
    const auto withOne = [&](Aim type, auto fits) {
        countAmassAims(player, type, 1, [&](const g_amass_aim& aim) {
            return names(aim) && std::ranges::any_of(heroes, [&](uint16_t id) {
                       const g_hero* hero = g_hero_k.find(id);
                       return hero && fits(*hero, aim.need_value2);
                   });
        });
    };
    // The third value is the most heroes allowed, the lent one included: with 3, two own heroes
    // and a lent one count, and four heroes do not.
    countAmassAims(player, Aim::story_win_several, 1,
                   [&](const g_amass_aim& aim) { return names(aim) && heroes.size() <= aim.need_value2; });
    withOne(Aim::story_win_appoint, [](const g_hero& hero, uint32_t need) { return hero.id == need; });
    withOne(Aim::story_win_faction, [](const g_hero& hero, uint32_t need) { return hero.faction == need; });
    withOne(Aim::story_win_prof, [](const g_hero& hero, uint32_t need) { return hero.prof == need; });
    withOne(Aim::story_win_category, [](const g_hero& hero, uint32_t need) { return hero.category == need; });
}

// Builds the army from the guids in the order, looked up among the player's own heroes, so levels
// and stages come from the server's state and not from the request. A guid that matches no hero
// leaves its place empty.
cs_battle_player_info armyOf(const Player& player, const cs_story_battle_start& order) {
    std::vector<BattleEDHero> lineUp(formationPlaces);
    for (size_t place = 0; place < order.battleArray.heros.size(); ++place) {
        const auto hero = std::ranges::find(player.state.heros, order.battleArray.heros[place], &cs_hero::guid);
        if (hero != player.state.heros.end()) lineUp.at(place) = toBattleEDHero(*hero);
    }
    const g_npc_hero* lent = g_npc_hero_k.find(rowOf(order.index).npc_hero_id);
    // The lent hero is set after the player's own, so he takes the place even if one of them
    // stands there. A position outside the formation leaves him out of the battle.
    if (lent && order.npc_hero_pos < lineUp.size()) {
        lineUp[order.npc_hero_pos] = {.id = lent->hero_id, .level = lent->hero_lvl, .stage = lent->hero_stage};
    }
    cs_battle_player_info army = makeArmy(lineUp);
    // With no hero found and none lent there is nobody to fight, and the start is refused.
    require(!army.legions.empty());
    army.name = player.state.player_info.name;
    if (const auto* role = g_role_info_k.find(player.state.player_info.role_id)) army.icon = role->player_icon;
    return army;
}

// Any star makes a battle won; a missing record and one with 0 stars both mean not won. Unlike
// recordOf it leaves the day's count alone, so it works on a const player.
bool won(const Player& player, cs_story_battle_index battle) {
    const auto& records = player.state.story_battls;
    const auto found = std::ranges::find(records, battle, &cs_story_battle::battle_index);
    return found != records.end() && found->star > 0;
}

/// The tab of the map that shows the battles of a kind.
E_g_function tabOf(E_g_story_battle_type type) {
    switch (type) {
        case E_g_story_battle_type::normal: return E_g_function::normal_battle;
        case E_g_story_battle_type::elite: return E_g_function::elite_battle;
        case E_g_story_battle_type::hard: return E_g_function::hard_battle;
    }
    // Reached only by a value outside the three kinds, which the conversion from a table's number
    // does not rule out.
    return E_g_function::normal_battle;
}

/// The last battle of a kind in a chapter; none without one.
std::optional<cs_story_battle_index> lastOfKind(uint8_t stage, E_g_story_battle_type type) {
    std::optional<cs_story_battle_index> last;
    for (const g_story_battle& row : g_story_battle_k) {
        // The highest index is sought over the whole table, so the result does not depend on the
        // order of the rows.
        if (row.stage_id == stage && row.type == type && (!last || row.index > last->index))
            last = cs_story_battle_index{.stage_id = stage, .index = row.index};
    }
    return last;
}

/// A battle opens at its chapter's level, once the battle that it names and the one before it of its kind are won; an
/// elite or hard one once its tab is open, and the first hard one of a chapter after the hard ones of the chapter
/// before.
void requireOpen(const Player& player, cs_story_battle_index battle) {
    // Each condition refuses by itself, and they run from the chapter's level to the chain of
    // battles. Nothing of the player is changed here.
    const g_story_battle& row = rowOf(battle);
    require(player.state.player_info.level >= g_story_stage_k.at(battle.stage_id).need_player_level);
    if (row.type != E_g_story_battle_type::normal) requireFunction(player, tabOf(E_g_story_battle_type{row.type}));
    // A zero in either value means that the row names no battle to be won first.
    if (row.need_stage_id != 0 && row.need_stage_index != 0)
        require(won(player, {.stage_id = row.need_stage_id, .index = row.need_stage_index}));
    // The subtraction is made in int and cast back, so index 1 looks for 0 and index 0 for 255.
    // Where no such row exists, the battle counts as the first of its chapter.
    const cs_story_battle_index before{.stage_id = battle.stage_id, .index = static_cast<uint8_t>(battle.index - 1)};
    const g_story_battle* previous = g_story_battle_k.find(before.stage_id, before.index);
    // A neighbour of the same kind settles the matter. If battle 3 is normal and battle 4 elite, 4
    // opens its run of elite ones, and winning 3 is not asked for here.
    if (previous && previous->type == row.type) return require(won(player, before));
    if (row.type == E_g_story_battle_type::hard && battle.stage_id > 1) {
        const auto lastHard = lastOfKind(static_cast<uint8_t>(battle.stage_id - 1), E_g_story_battle_type::hard);
        // A chapter before without hard battles sets no condition.
        require(!lastHard || won(player, *lastHard));
    }
}

// Only opens the battle: energy and the day's count are charged in finishBattle, and only for a
// win.
cs_battle_field_info startBattle(Player& player, const cs_story_battle_start& order) {
    requireOpen(player, order.index);
    StoryData& data = player.data<StoryData>();
    cs_battle_player_info army = armyOf(player, order);
    // A lent hero alone is no line-up to come back to.
    if (std::ranges::any_of(order.battleArray.heros, std::identity())) keepLineUp(player, order.battleArray);
    // Set after the checks of the opening and the army, so an order that they refuse leaves the
    // battle awaited before as it was.
    data.fighting = order.index;
    // The heroes must be read before the army is moved into the battle record below. They are kept
    // because the aims of a win are judged by them when the result comes.
    data.heroes = heroesOf(army);
    return makeBattleRecord(E_g_battle_type::story_battle, rowOf(order.index).battle_id, std::move(army), data.random);
}

cs_rewards finishBattle(Player& player, const cs_battle_result& result) {
    // The awaited battle is taken out at once, so one start serves one result. A second result, or
    // one without a start, is refused by the next line.
    const auto battle = std::exchange(player.data<StoryData>().fighting, std::nullopt);
    require(battle.has_value());
    // A battle not won costs no energy and no daily fight, but it has used up its start.
    if (result.type != cs_battle_result_type::off_win) return {};

    const g_story_battle& row = rowOf(*battle);
    std::vector<Goods> goods = rollDrops(player, row);
    // This must be asked before payForFights, which stores at least one star: afterwards the
    // battle would no longer look unwon, and the first win's reward would never be given.
    if (recordOf(player, *battle).star == 0 && row.rewards_id_first != 0) {
        std::ranges::copy(rewardSet(row.rewards_id_first), std::back_inserter(goods));
    }
    // A win reported with 0 stars is stored as 1, since 0 means not won; a report of 7 becomes 3.
    payForFights(player, *battle, 1, std::clamp<uint8_t>(result.star, 1, kAllStars), Ending::won);
    countStoryWin(player, *battle, player.data<StoryData>().heroes);
    const cs_rewards rewards = grant(player, goods);
    mayBringTheMerchant(player);
    const g_guide* task = currentGuide(player);
    // The guide's step moves on only if the battle just won is the very one it names by chapter
    // and index.
    if (task && task->type == E_g_guide_type::battle && task->value0 == row.stage_id && task->value1 == row.index) {
        completeGuide(player);
    }
    return rewards;
}

// The whole order is charged before the first drop is rolled, so one that exceeds the day's limit
// is refused rather than shortened. Sweeps give neither the first win's reward nor progress in the
// aims of countStoryWin.
cs_rewards_sweep sweep(Player& player, const cs_story_battle_sweep& order) {
    require(order.count > 0 && recordOf(player, order.index).star == kAllStars);
    payForFights(player, order.index, order.count, kAllStars, Ending::swept);
    cs_rewards_sweep sweeps;
    // Each round rolls its own drops and gets its own entry, even when nothing dropped.
    for (int i = 0; i < order.count; ++i)
        sweeps.rewards_l.push_back(grant(player, rollDrops(player, rowOf(order.index))));
    mayBringTheMerchant(player, order.count);
    return sweeps;
}

// Refuses a claim already in the list, else records it at once. Callers therefore make their other
// checks before it and grant after it; a check placed later could use up the claim without a
// reward.
template <class Claim>
void claimOnce(std::vector<Claim>& claimed, const Claim& claim,
               cs_error otherwise = cs_error::COMMON_TIPS_invalid_request) {
    require(std::ranges::count(claimed, claim) == 0, otherwise);
    claimed.push_back(claim);
}

/// The stars that the player has won in the battles of one kind of a chapter.
int starsOf(const Player& player, uint8_t stage, E_g_story_battle_type type) {
    int stars = 0;
    // Records whose battle has no row are left out. Stars of 3, 2 and 3 in one kind of a chapter
    // add up to 8.
    for (const cs_story_battle& record : player.state.story_battls) {
        const g_story_battle* row = g_story_battle_k.find(record.battle_index.stage_id, record.battle_index.index);
        if (row && row->stage_id == stage && row->type == type) stars += record.star;
    }
    return stars;
}

void claimStarBox(Player& player, const cs_story_stage_bonus& bonus) {
    // The chapter's number comes from the client, so it is checked before the row is read with
    // at().
    require(g_story_stage_k.contains(bonus.stage_id));
    const auto type = E_g_story_battle_type{bonus.type};
    const StarBox box = starBoxOf(g_story_stage_k.at(bonus.stage_id), type, bonus.slot);
    // A box without a reward set is no box to claim. The stars needed are compared next: a box at
    // 9 refuses 8 stars and opens at exactly 9.
    require(box.rewardsId != 0);
    require(starsOf(player, bonus.stage_id, type) >= box.needStar);
    claimOnce(player.state.story_bonuses, bonus);
    grantRewardSet(player, box.rewardsId);
    player.push<Push::update_story_bonus>(bonus);
}

// Any win opens the battle's own box, whatever its stars. Its claims are kept in a list apart from
// those of the chapters' star boxes.
void claimBattleBox(Player& player, const cs_story_battle_index& battle) {
    require(rowOf(battle).box_reward_id != 0 && recordOf(player, battle).star > 0);
    claimOnce(player.state.story_battle_bonuses, battle);
    grantRewardSet(player, rowOf(battle).box_reward_id);
    player.push<Push::update_story_battle_bonus>(battle);
}

void completeStudy(Player& player) {
    // The request names no study, so the guide's present step decides: without a step, or at one
    // of another type, it is refused.
    require(currentGuide(player) && currentGuide(player)->type == E_g_guide_type::study);
    completeGuide(player);
}

/// A study's reward is claimed once its lesson has opened, which the guide line does past the study's step.
cs_rewards claimStudy(Player& player, const cs_uint16& id) {
    const g_battle_study* study = g_battle_study_k.find(id.value);
    // A stage of 0 means that the study is open from the start. The row is tested first, so an
    // unknown id is refused before its fields are read.
    require(study && (study->unlock_stage == 0 || pastGuideStep(player, study->unlock_stage, study->unlock_inde)));
    claimOnce(player.state.battle_study_reward_list.list, {id.value}, cs_error::battle_study_already_get);
    player.push<Push::battle_study_reward_update>({id.value});
    return grantRewardSet(player, g_battle_study_k.at(id.value).rewards_id);
}

/// A veteran has the whole of the first chapter behind them, and the normal battles of the second.
void seedVeteran(Player& player) {
    for (const g_story_battle& row : g_story_battle_k) {
        if (row.stage_id == 1 || (row.stage_id == 2 && row.type == E_g_story_battle_type::normal)) {
            // The bosses among the second chapter's normal battles get 2 stars, one short of what
            // a sweep asks; all the other battles seeded get 3.
            awardStoryStars(player, {row.stage_id, row.index}, row.stage_id == 2 && row.is_boss ? 2 : kAllStars);
        }
    }
}

/// A bot has won the first normal battles, as many as a player of its level would have, some of them short of a star:
/// so that the stars' board lists others than the player.
void seedBot(Player& bot) {
    constexpr uint32_t kLevelsPerBattle = 4;
    constexpr uint32_t kEveryThirdShort = 3;
    // Whole battles only: level 22 gives 5, and a level below 4 gives none.
    const uint32_t won = bot.state.player_info.level / kLevelsPerBattle;
    uint32_t count = 0;
    for (const g_story_battle& row : g_story_battle_k) {
        if (row.type != E_g_story_battle_type::normal) continue;
        // The count is compared before it is raised, so exactly the number won is added, and below
        // it stands for the battle's place counted from 1.
        if (count++ == won) break;
        // The bot's id shifts which battles fall short, so bots differ: for id 7 they are the 2nd,
        // 5th and 8th, as 7 + 2, 7 + 5 and 7 + 8 divide by 3.
        const bool short_ = (bot.id() + count) % kEveryThirdShort == 0;
        // Written straight into the state, without the push and the check of achievements that
        // store() makes. Each row is visited once, so no battle is added twice.
        bot.state.story_battls.push_back({.battle_index = {row.stage_id, row.index},
                                          .star = static_cast<uint8_t>(short_ ? kAllStars - 1 : kAllStars)});
    }
}

const Feature story("story", [](Feature& feature) {
    feature.seedVeteran(seedVeteran);
    feature.seedBot(seedBot);
    // No function is named for the start, as requireOpen makes the checks that depend on the
    // battle's kind.
    feature.serve<Request::story_battle_start>(startBattle);
    feature.serve<Request::story_battle_result>(finishBattle);
    // A single sweep is the multiple one with a count of 1, behind a function of its own.
    feature.serve<Request::story_battle_sweep>(
        [](Player& player, const cs_story_battle_index& battle) { return sweep(player, {battle, 1}); },
        E_g_function::story_battle_sweep);
    feature.serve<Request::story_battle_sweepMulti>(sweep, E_g_function::story_battle_sweep_multiple);
    feature.serve<Request::story_stage_bonus_rwd>(claimStarBox);
    feature.serve<Request::story_battle_bonus_rwd>(claimBattleBox);
    feature.serve<Request::guide_study_complete>(completeStudy);
    feature.serve<Request::battle_study_get_rewards>(claimStudy, E_g_function::study);
});

}  // namespace

// Raises the stars without a fight: no energy, daily count, task or reward is touched. Fewer stars
// than the record holds change nothing in them.
void awardStoryStars(Player& player, cs_story_battle_index battle, uint8_t stars) {
    cs_story_battle record = recordOf(player, battle);
    record.star = std::max(record.star, stars);
    store(player, record);
}

// Finds the last chapter of the kind and the earliest one with a battle not won; every chapter
// before the latter counts as cleared. Battles won beyond the gap do not help.
uint32_t lastChapterCleared(const Player& player, E_g_story_battle_type kind) {
    uint32_t last = 0;
    uint32_t firstUnwon = UINT32_MAX;
    for (const g_story_battle& row : g_story_battle_k) {
        if (row.type != kind) continue;
        last = std::max<uint32_t>(last, row.stage_id);
        if (!won(player, {.stage_id = row.stage_id, .index = row.index}))
            firstUnwon = std::min<uint32_t>(firstUnwon, row.stage_id);
    }
    // With chapters 1 to 3 and a battle of chapter 3 not won, this is min(3, 2) = 2. With all won,
    // the untouched maximum less one leaves 3, and a kind without battles gives 0.
    return std::min(last, firstUnwon - 1);
}

}  // namespace legions::localserver
