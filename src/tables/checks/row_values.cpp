#include "tables/checks/row_values.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "base/text/strings.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/codec/protocol_reader.h"
#include "tables/checks/global_var_rules.h"
#include "tables/checks/hand_in_rules.h"
#include "tables/checks/hegemony_rules.h"
#include "tables/checks/layout_rules.h"
#include "tables/checks/opening_rules.h"
#include "tables/checks/timetable_rules.h"
#include "tables/checks/value_rules.h"
#include "tables/enums.h"
#include "tables/rows/global_var.h"
#include "tables/rows/role.h"
#include "tables/rows/season.h"
#include "tables/rules/cluster_rules.h"
#include "tables/rules/day_times.h"
#include "tables/rules/decisive_war_rules.h"
#include "tables/rules/function_unlock.h"
#include "tables/rules/hero_rules.h"
#include "tables/rules/inheritance_rules.h"
#include "tables/table_catalogue.h"

namespace legions {
namespace {

using Json = nlohmann::ordered_json;

/// The table whose rows are the templates of a reward type; empty for a type that is an amount alone.
std::string_view templatesOf(std::int32_t type) {
    using enum E_g_reward_type;
    switch (E_g_reward_type{type}) {
        case item: return "g_item";
        case hero: return "g_hero";
        case resource: return "g_res_type";
        case hero_equip: return "g_hero_equip";
        case hero_magic_weapon: return "g_hero_magic_weapon";
        case title: return "g_title";
        case mount: return "g_mount";
        default: return {};
    }
}

/// The table whose rows a box of that type holds: a reward set, fixed or to choose from, or a random draw.
std::string_view contentsOf(std::int32_t type) {
    using enum E_g_itembox_type;
    switch (E_g_itembox_type{type}) {
        case fix:
        case choice: return "g_rewards";
        case groupedRandom_hero:
        case groupedRandom_heroEquip:
        case groupedRandom_heroMagicWeapon:
        case groupedRandom_item: return "g_rewards_groupedRandom";
        default: return {};
    }
}

/// The table of what a combine of that type takes and makes: heroes, or treasures.
std::string_view combinedOf(std::int32_t type) {
    using enum E_g_combine_type;
    switch (E_g_combine_type{type}) {
        case hero: return "g_hero";
        case hero_treasure: return "g_hero_magic_weapon";
        default: return {};
    }
}

/// What an aim's first figure names: the treasure to compound, the box to open, or the battle of the story to win,
/// whose index is the second figure.
std::string_view aimSubjectOf(std::int32_t type) {
    using enum E_g_amass_aim_type;
    switch (E_g_amass_aim_type{type}) {
        case compound_magic_weapon: return "g_hero_magic_weapon";
        case itembox_open: return "g_item";
        case story_win_several:
        case story_win_appoint:
        case story_win_faction:
        case story_win_prof:
        case story_win_category: return "g_story_battle";
        default: return {};
    }
}

/// What an aim of winning stories names by its third figure: the hero, faction, profession or category to win with.
std::string_view aimConditionOf(std::int32_t type) {
    using enum E_g_amass_aim_type;
    switch (E_g_amass_aim_type{type}) {
        case story_win_appoint: return "g_hero";
        case story_win_faction: return "g_faction";
        case story_win_prof: return "g_profession";
        case story_win_category: return "g_hero_category";
        default: return {};
    }
}

/// Whom a skill's first condition value keeps it for; a gender is a figure alone.
std::string_view skillConditionOf(std::int32_t type) {
    using enum E_g_hero_skill_replace_condition_type;
    switch (E_g_hero_skill_replace_condition_type{type}) {
        case faction: return "g_faction";
        case profession: return "g_profession";
        case property: return "g_battle_prop";
        case hero: return "g_hero";
        default: return {};
    }
}

/// A skill kept for professions names one by each further value; a property's further value is its least amount.
std::string_view skillFurtherConditionOf(std::int32_t type) {
    return E_g_hero_skill_replace_condition_type{type} == E_g_hero_skill_replace_condition_type::profession
               ? "g_profession"
               : std::string_view{};
}

/// The row behind a point of the world map: its story stage, or its city of the siege.
std::string_view pointOf(std::int32_t type) {
    using enum E_g_world_map_type;
    switch (E_g_world_map_type{type}) {
        case story_stage: return "g_story_stage";
        case city: return "g_alliance_battle_city";
        default: return {};
    }
}

/// Where a step of the guide leads: to a battle of the story, whose index is the second value, to a character of the
/// town, or to a study.
std::string_view guideTargetOf(std::int32_t type) {
    using enum E_g_guide_type;
    switch (E_g_guide_type{type}) {
        case battle: return "g_story_battle";
        case npc: return "g_npc";
        case study: return "g_battle_study";
        default: return {};
    }
}

/// What a character whom the guide leads to says.
std::string_view guideTalkOf(std::int32_t type) {
    return E_g_guide_type{type} == E_g_guide_type::npc ? "g_talk" : std::string_view{};
}

/// What an exploration's event asks of the party by its even values: heroes who must go, or attributes, each with
/// the least that the party's best must reach in the value after it.
std::string_view strategyNeedOf(std::int32_t strategy) {
    using enum E_g_explore_event_strategy;
    switch (E_g_explore_event_strategy{strategy}) {
        case hero: return "g_hero";
        case prop: return "g_hero_nature_type";
        default: return {};
    }
}

/// An event that asks for heroes names one by every value; an attribute's least amount is a figure alone.
std::string_view strategyFurtherNeedOf(std::int32_t strategy) {
    return E_g_explore_event_strategy{strategy} == E_g_explore_event_strategy::hero ? "g_hero" : std::string_view{};
}

/// What a way to grow stronger opens: a function; a way of a level needs a level alone.
std::string_view wayOf(std::int32_t type) {
    return E_g_strong_way_type{type} == E_g_strong_way_type::function ? "g_function" : std::string_view{};
}

/// What a bond between heroes needs: other heroes, or gear.
std::string_view bondNeedOf(std::int32_t type) {
    using enum E_g_hero_relation_type;
    switch (E_g_hero_relation_type{type}) {
        case hero: return "g_hero";
        case hero_equip: return "g_hero_equip";
        case hero_magic_weapon: return "g_hero_magic_weapon";
        default: return {};
    }
}

/// What a cell of a maze is fought by: a pathway by the features of its battles, an obstacle by none.
std::string_view mazeCellFeaturesOf(std::int32_t type) {
    return E_g_alliance_maze_pint_type{type} == E_g_alliance_maze_pint_type::pathways ? "g_alliance_maze_features"
                                                                                      : std::string_view{};
}

/// What a tournament task's first figure names: the profession that the task's heroes must be of; of every other kind
/// it is an amount.
std::string_view competitionTaskSubjectOf(std::int32_t type) {
    return E_g_competition_task_type{type} == E_g_competition_task_type::hero_type ? "g_profession"
                                                                                   : std::string_view{};
}

/// A column whose values, in each group of rows that other columns share, run from the first with no gap (a value
/// below the first is no part of the series): the game reads the row of each level that a hero, a skill, a
/// profession, a piece of gear, a mount, a privilege or an alliance's building can reach.
struct Series {
    std::string_view table;
    std::string_view column;
    /// Up to two columns; an empty one groups nothing.
    std::array<std::string_view, 2> groupedBy;
    std::int64_t first;
    /// A table each of whose rows needs its group, named by columns of the same names: a piece of gear the levels of
    /// its type and rarity, a mount its stages. Empty where no row needs one.
    std::string_view neededBy = {};
    /// With neededBy: the table whose rows name, by the needing row's key in the column reachedBy, the values that it
    /// reaches beyond the first: the levels that a piece of gear can be raised to. Empty where it needs the first
    /// alone.
    std::string_view reachedIn = {};
    std::string_view reachedBy = {};
    /// With neededBy: the column by which a needing row names its group of one column, where that is not named as in
    /// the series: a building type by its `id`.
    std::string_view neededAs = {};
    /// A table and a column whose largest value the series must reach: a row of the price of locking is needed for
    /// every count of places that a hero's level opens, all of which may be locked. With a third, the column of that
    /// table that names a group of the series by its first column: each group reaches the largest among its rows, as
    /// a season's weeks reach the last week of its aims. Where that table has no rows, the series may end anywhere.
    std::array<std::string_view, 3> reachesMostOf = {};
    /// A value that a series of one group must reach, as the code reads up to it: the decisive war scores each
    /// battle of a part by the row of its number. None where 0.
    std::int64_t readsUpTo = 0;
    /// A table without whose rows the series is read by nothing: the wishing tree's counts of pieces by a hero's stage
    /// serve its slots alone. Empty where the series is read whatever else the content holds.
    std::string_view readFor = {};
    /// With neededBy: the least group that a needing row needs, as heroes pass their growth on from purple up. A row
    /// of a group below it needs none.
    std::int64_t neededFrom = 0;
};

constexpr Series series[] = {
    {"g_hero_equip_levelup",
     "level",
     {"type", "rarity"},
     0,
     "g_hero_equip",
     "g_hero_equip_levelup_condition",
     "equip_id"},
    // A hero is made at level 0, which his first training reads.
    {"g_hero_level", "level", {}, 0},
    // Every piece of gear is priced from its level 0, whose condition its strengthening and its red dot read.
    {"g_hero_equip_levelup_condition", "level", {"equip_id"}, 0, "g_hero_equip", {}, {}, "id"},
    // A cell of the maze offers a fight of every difficulty, each by its features' row of that index.
    {"g_alliance_maze_features", "index", {"id"}, 1, {}, {}, {}, {}, {"g_alliance_maze_battle_type", "id"}},
    // Every skill has its levels from the first: a line-up of a skill of no levels is not summed.
    {"g_hero_skill_level", "level", {"id"}, 1, "g_hero_skill"},
    // Every profession of the player starts at its first level of promotion, whose properties every hero of it has.
    {"g_profession_promotion", "level", {"prof"}, 1, "g_profession", {}, {}, "id", {}, 0, "g_profession_promotion"},
    {"g_mount_upgrade", "stage", {"id"}, 0, "g_mount"},
    {"g_vip", "level", {}, 0},
    // An alliance's buildings start at level 1 and rise one level at a time; every type is built, and shown, at once.
    {"g_alliance_building_level", "level", {"building"}, 1, "g_alliance_building_type", {}, {}, "id"},
    // A player's attempts at the world boss count from 0, and each takes the cooldown and the price of its own row.
    {"g_world_boss_times", "id", {}, 0},
    // Read by the level, stage or count that a player, a hero, a piece of gear, a treasure, a troop or an alliance's
    // building has reached, and by the next one: a gap stops the growth there, or throws where the row is taken as
    // there.
    {"g_player_level", "level", {}, 1},
    {"g_riding_levelup", "level", {}, 0},
    // Every type of soldiers is trained from its level 0, whose gear it then asks for, where soldiers are trained.
    {"g_soldiers_levelup",
     "level",
     {"soldiers_type"},
     0,
     "g_soldiers_type",
     {},
     {},
     "type",
     {},
     0,
     "g_soldiers_levelup"},
    {"g_hero_stage", "stage", {"hero_id"}, 0},
    {"g_hero_stage_consumption", "stage_level", {"rarity"}, 0, "g_hero_rarity", {}, {}, {}, {"g_hero_stage", "stage"}},
    // A bag of every kind grows a step at a time, each at the price of its own row: a gap would be priced as the
    // dearest step by one side and as the dearest before it by the other.
    {"g_knapsack_expansion_consume", "id", {"type"}, 1, "g_knapsack_expansion", {}, {}, "id"},
    {"g_hero_magic_weapon_levelup", "level", {"weapon_id"}, 1, "g_hero_magic_weapon", {}, {}, "id"},
    {"g_hero_magic_weapon_upgrade", "stage", {"weapon_id"}, 0, "g_hero_magic_weapon", {}, {}, "id"},
    {"g_hero_equip_add_star", "stage", {"equip_id"}, 0},
    {"g_hero_equip_inlay", "level", {"equip_id"}, 0},
    {"g_hero_mastery", "level", {"type"}, 1},
    {"g_hero_skill_levelup_prob", "level", {"rarity"}, 1},
    {"g_hero_skill_rarity_prob", "level", {"rarity"}, 1},
    {"g_hero_destiny_consume", "times", {}, 1, {}, {}, {}, {}, {"g_hero_level", "destiny_count"}},
    {"g_pvp_level", "level", {}, 1},
    {"g_robot_level", "level", {}, 1},
    {"g_amass_level", "level", {"season_id"}, 1},
    {"g_salary_level", "times", {"level"}, 1},
    // The salary window pays every type of salary by the row of the alliance's treasury level.
    {"g_alliance_salary", "building_level", {"type"}, 1, "g_alliance_salary_type", {}, {}, "id"},
    {"g_alliance_active_box_rwd", "building_level", {"id"}, 1},
    // Read by the day, floor, stage, purchase or battle that comes next: a gap ends the month's sign-ins, the tower's
    // climb, the day's purchases, the expedition's run or the guide's line there, opens a window on the wrong day,
    // refuses the growth gift's claim on the day left out, or scores a battle 0.
    {"g_login_bonus", "day", {"month"}, 1},
    {"g_new_login_bonus", "group", {}, 1},
    {"g_new_login_bonus", "index", {"group"}, 1},
    {"g_createRoleBonus", "id", {}, 1},
    {"g_sevenDay", "day", {}, 1},
    {"g_growth_gift_item", "day", {}, 1},
    {"g_climb", "id", {}, 1},
    {"g_expedition_battle", "index", {"type"}, 1},
    {"g_energy_cost_number", "times", {"id"}, 1},
    {"g_luck_round_consume", "number", {}, 1},
    {"g_luckyDraw_consume", "id", {}, 1},
    {"g_hegemony_pin_consume", "id", {}, 1},
    {"g_jueZhan_score", "id", {}, 1, {}, {}, {}, {}, {}, kLongestDecisiveStreak},
    {"g_guide_stage", "stage", {}, 1},
    {"g_guide", "index", {"stage"}, 1},
    // A hero's breakthrough reads the condition and the price of the stage that he stands at, up to the last.
    {"g_hero_stage_condition", "stage", {}, 0, {}, {}, {}, {}, {"g_hero_stage", "stage"}},
    // The price of passing a hero's growth on, by its rarity and stage, for every hero that may pass it on at every
    // stage that he has.
    {"g_hero_inherit",
     "stage",
     {"rarity"},
     0,
     "g_hero",
     "g_hero_stage",
     "hero_id",
     "init_rarity",
     {},
     0,
     {},
     kLeastRarityOfInheritance},
    // What a treasure's every level needs, which the client sums from the first level up.
    {"g_hero_magic_weapon_levelup_condition", "level", {"weapon_id"}, 1},
    // The client takes the bracket of the last id for a rank past every bracket, and the rounds of alliance tasks and
    // the salary's boxes in turn.
    {"g_arena_rank_rwd", "id", {}, 1},
    {"g_alliance_task_round", "id", {}, 1},
    // Read by a level, a round, a week or a stage that another table reaches: a piece of gear's inlay stops at the
    // level whose condition is gone, a round of alliance tasks without its goods asks for item 0, a week of the season
    // without its row can neither show its aims nor give its box, and a hero of a stage without its count of pieces
    // wins nothing in his slot of the wishing tree.
    {"g_hero_equip_inlay_condition", "level", {}, 0, {}, {}, {}, {}, {"g_hero_equip_inlay", "level"}},
    {"g_alliance_task_item", "round", {}, 1, {}, {}, {}, {}, {"g_alliance_task_round", "id"}},
    {"g_alliance_task_hero", "round", {}, 1, {}, {}, {}, {}, {"g_alliance_task_round", "id"}},
    {"g_amass_week", "id", {"season_id"}, 1, {}, {}, {}, {}, {"g_amass_aim", "week", "season_id"}},
    {"g_activity_wishing_tree_reward_num",
     "stage",
     {},
     0,
     {},
     {},
     {},
     {},
     {"g_hero_stage", "stage"},
     0,
     "g_activity_wishing_tree_reward"},
    // A hero of the wishing tree is weighed by the row of as many relations as the chosen heroes fulfil: one left out
    // weighs him as one of none.
    {"g_activity_wishing_tree_hero_relation_coefficient", "id", {}, 0},
    // Read by every number from the first to the count of rows: the templates of a tournament that the window offers
    // and the bots open, the roles that a robbed player is drawn as, and the packages of ingots whose last two stand
    // out. A gap hides the last template and stops the bots' tournaments, and draws a role that is not there.
    {"g_competition", "id", {}, 1},
    {"g_role_info", "id", {}, 1},
    {"g_pay_diamond_real", "id", {}, 1},
};

/// Two columns that give a row's place, which no other row of its group may share: the client and the server find a
/// maze's cell by its place on its map, and one place of two cells is a map that neither can draw nor walk.
struct Places {
    std::string_view table;
    std::array<std::string_view, 2> columns;
    std::string_view groupedBy;
};

constexpr Places places[] = {
    {"g_alliance_maze_map", {"point_x", "point_y"}, "id"},
};

/// Two columns of a row that give the least and the most of a span: of ranks that a reward is for, of levels, of a
/// price, of a roll, of a clear's time or of a season. A least past its most is a span that no value falls in, and its
/// width a number that wraps round below 0.
struct Span {
    std::string_view table;
    std::string_view least;
    std::string_view most;
};

constexpr Span spans[] = {
    {"g_level_activity_reward", "min_rank", "max_rank"},
    {"g_alliance_activity_reward", "min_rank", "max_rank"},
    {"g_exchange_activity_reward", "min_rank", "max_rank"},
    {"g_power_activity_reward", "min_rank", "max_rank"},
    {"g_hegemony_rank_rewards", "rank_min", "rank_max"},
    {"g_pvp_season_rewards", "rank_min", "rank_max"},
    {"g_arena_rank_rwd", "min_ranking", "max_ranking"},
    {"g_world_boss_top_rwd", "min_rank", "max_rank"},
    {"g_hegemony_ransom", "player_level_min", "player_level_max"},
    {"g_hegemony_wage", "city_cnt_min", "city_cnt_max"},
    {"g_jueZhan_npc", "min_player_level", "max_player_level"},
    {"g_jueZhan_npc", "min_battle_id", "max_battle_id"},
    {"g_hero_equip_cultivate_ceiling", "hero_equip_level_min", "hero_equip_level_max"},
    {"g_hegemony_cure", "min", "max"},
    {"g_hero_destiny_pool", "lower_limit", "upper_limit"},
    {"g_item", "auction_price_min", "auction_price_max"},
    {"g_sound", "minDistance", "maxDistance"},
    {"g_alliance_maze_map_reward", "need_time_start", "need_time_end"},
    {"g_competition_rank", "start_rank", "end_rank"},
    // A season that ends before it begins never runs: no duel, hegemony or pass season encloses any time.
    {"g_pvp_season", "start_ts", "end_ts"},
    {"g_hegemony_season", "start_ts", "end_ts"},
    {"g_amass_season", "start_ts", "end_ts"},
};

/// Two columns of times of the day, or of hours, that begin and end a span of the same day: a meal's giveaway, which
/// the server opens from its start until its end, an opening of the bosses' auction, and a round's bets. One that ends
/// where it begins, or before, would never open.
struct DaySpanColumns {
    std::string_view table;
    std::string_view begins;
    std::string_view ends;
};

constexpr DaySpanColumns daySpanColumns[] = {
    {"g_energy_activite", "start_time", "end_time"},
    {"g_alliance_boss_auction_open", "begin_time", "end_time"},
    // A round of the betting bracket takes bets from its start hour until its close, on each of its two days.
    {"g_rich_man_pk_circle", "start1_hour", "close1_hour"},
    {"g_rich_man_pk_circle", "start2_hour", "close2_hour"},
};

/// The seconds of the day of a time, "12:00" or, as an end, "24:00", or of an hour, 12; none for a value that its
/// column's rule refuses.
std::optional<int> secondOfDay(const Json& value) {
    if (value.is_string()) return readTimeOfDay(value.get<std::string>(), {.endOfDay = true});
    const auto hour = value.get<std::int64_t>();
    if (hour < 0 || hour > 24) return std::nullopt;
    return static_cast<int>(hour * 3600);
}

/// Spans that the rows of a group cut a run into, tier after tier from the first value with no gap and no overlap,
/// where one span of 0..0 stands apart: a maze's clear-time tiers, which the client lays along a bar by their widths
/// and the server picks a clear's reward by, beside the tier of a round not cleared; and the tiers of ranks and levels
/// that a reward or a price is found by, where a gap would leave the ranks in it with nothing while those past it
/// have theirs. A group needs a tier that is not 0..0.
struct Tiers {
    Span span;
    std::string_view groupedBy;
    std::int64_t first;
    /// A table, a column and the column of it that names the group: the tiers of each group reach the most of that
    /// column among the rows of the group. Empty where the last tier may end anywhere.
    std::array<std::string_view, 3> reachesMostOf = {};
};

constexpr Tiers tiers[] = {
    {{"g_alliance_maze_map_reward", "need_time_start", "need_time_end"}, "map_id", 1},
    {{"g_level_activity_reward", "min_rank", "max_rank"}, {}, 1},
    {{"g_alliance_activity_reward", "min_rank", "max_rank"}, {}, 1},
    {{"g_exchange_activity_reward", "min_rank", "max_rank"}, {}, 1},
    {{"g_power_activity_reward", "min_rank", "max_rank"}, {}, 1},
    {{"g_hegemony_rank_rewards", "rank_min", "rank_max"}, {}, 1},
    {{"g_pvp_season_rewards", "rank_min", "rank_max"}, "season_id", 1},
    {{"g_arena_rank_rwd", "min_ranking", "max_ranking"}, {}, 1},
    {{"g_world_boss_top_rwd", "min_rank", "max_rank"}, {}, 1},
    {{"g_hegemony_ransom", "player_level_min", "player_level_max"}, {}, 1},
    {{"g_competition_rank", "start_rank", "end_rank"}, "competition_id", 1},
    // The ceilings of cultivation by the piece's level, to the last level of its rarity: a level in no tier has
    // reached every ceiling.
    {{"g_hero_equip_cultivate_ceiling", "hero_equip_level_min", "hero_equip_level_max"},
     "hero_equip_rarity",
     0,
     {"g_hero_equip_levelup", "level", "rarity"}},
};

/// A column of needs that rise from row to row, in the order of another column: tiers that a count reaches in turn. A
/// duel's win chests and the boxes of the daily routine, of an alliance's activity and of the salary are laid along a
/// bar by their needs, where one that needs no more than the one before it lies off its place; the duels' levels are
/// found as the highest whose score is reached, where one out of order makes a few points a Champion; a round of
/// alliance tasks that needs no more than the one before it is passed as soon as it comes.
struct Rising {
    std::string_view table;
    std::string_view column;
    std::string_view orderedBy;
    /// Up to two columns whose values share a run of tiers; an empty one groups nothing.
    std::array<std::string_view, 2> groupedBy = {};
};

constexpr Rising risings[] = {
    {"g_rtspvp_win_box", "need_win", "id"},
    {"g_pvp_level", "need_score", "level"},
    {"g_alliance_task_round", "need_times", "id"},
    {"g_salary_box", "need_times", "id"},
    {"g_alliance_active_box", "need_integral", "id"},
    {"g_routine_box", "need_integral", "id"},
    // A VIP level is reached at its experience, one after another: one that needs no more than the level before it is
    // passed with it.
    {"g_vip", "exp", "level"},
    // The client takes the bracket of the last id for a rank past every bracket: it must be the last of the ranks.
    {"g_arena_rank_rwd", "min_ranking", "id"},
    // The draws' chests of a pool are offered in turn, the client's next one the first not reached: one that needs
    // fewer draws than the one before it is held back while the server already pays it.
    {"g_card_set_rewards", "times", "id", {"type", "set_id"}},
};

/// How the rows of a goal's deeds add up in a day: each `each` times its daily count, each once, or the best row
/// alone, as a player stands at one of them (a VIP level, the day's draws of the salary that it allows); or one for
/// each row, as each day of the once pay that a top-up earns counts one for its boxes.
enum class Giving { daily, once, best, row };

/// Columns of one row whose needs rise from step to step, each beside the column that is 0 where its step is none: a
/// battle's score boxes, laid along the bar of the score by their needs, whose fill between two boxes divides by the
/// difference of their needs.
struct RisingSteps {
    std::string_view table;
    /// The column of each step's need, and the one that names what the step gives.
    std::array<std::pair<std::string_view, std::string_view>, 5> steps;
};

constexpr RisingSteps risingSteps[] = {
    {"g_battle_score_box",
     {{{"rwd_item1_need_score", "rewards1_id"},
       {"rwd_item2_need_score", "rewards2_id"},
       {"rwd_item3_need_score", "rewards3_id"},
       {"rwd_item4_need_score", "rewards4_id"},
       {"rwd_item5_need_score", "rewards5_id"}}}},
};

/// A goal of the day that its deeds must be able to reach: each row of `table` needs at most what the rows of
/// `givenBy` give in a day, by `each` and, for a daily count, `times`: a box of an alliance's activity or of the daily
/// routine that needs more points than the day's deeds give never opens. A table of no deeds is left alone: its goals
/// are shown with nothing to do.
struct Reach {
    std::string_view table;
    std::string_view need;
    std::string_view givenBy;
    std::string_view each;
    Giving giving;
    std::string_view times = {};
};

constexpr Reach reaches[] = {
    {"g_alliance_active_box", "need_integral", "g_alliance_active", "once_rwd_active", Giving::daily, "max_count"},
    {"g_salary_box", "need_times", "g_vip", "salary_times", Giving::best},
    {"g_routine_box", "need_integral", "g_routine", "reward_integral", Giving::once},
    {"g_activity_once_pay_box", "need_number", "g_activity_once_pay_reward", {}, Giving::row},
};

/// A season's aim of a kind that the server measures as a best, a place or a streak, rather than adds up: the figure
/// in `column` lies in least..most, or no measure reaches the aim. A place on the day's field is reached once, and a
/// part of the decisive war ends at its longest streak; no battle is won with no heroes. A most of a variable is one
/// past its value: the duels' streak is read from the reports kept, so it reaches one past as many as are kept.
struct AimMeasure {
    E_g_amass_aim_type type;
    std::string_view column;
    double least;
    double most;
    std::string_view why;
    std::optional<E_g_global_var> mostPastVariable = std::nullopt;
};

constexpr AimMeasure aimMeasures[] = {
    {E_g_amass_aim_type::jueZhan_dailyRank, "need_times", 1, 1, "a place on the day's field is reached once"},
    {E_g_amass_aim_type::jueZhan_dailyRank, "need_value0", 1, 255, "a place on the day's field is 1 or more"},
    {E_g_amass_aim_type::jueZhan_win_streak, "need_times", 1, kLongestDecisiveStreak,
     "a part of the decisive war ends at its longest streak"},
    {E_g_amass_aim_type::story_win_several, "need_value2", 1, 255, "no battle is won with no heroes"},
    {E_g_amass_aim_type::pvp_win_streak, "need_times", 1, 0, "the duels' streak is read from the reports kept",
     E_g_global_var::rtspvp_max_report},
};

/// A goal of a kind that the server measures from the player's state as a count of what the tables hold (the
/// chapters of the story's battles of one kind, the tower's floors): each row of `table` whose `typeColumn` is `type`
/// needs at most as many distinct `counted` of the rows of `measured` (those whose `filterColumn` is `filter`, where
/// it names one): an aim of the seven days or a voucher task that asks for a chapter past the story's last can never be
/// done. A measured table of no rows is left alone.
struct MeasuredGoal {
    std::string_view table;
    std::string_view typeColumn;
    int type;
    std::string_view need;
    std::string_view measured;
    std::string_view counted;
    std::string_view what;
    std::string_view filterColumn = {};
    int filter = 0;
};

constexpr MeasuredGoal measuredGoals[] = {
    {"g_sevenDay_activities", "type", static_cast<int>(E_g_sevenDay_activity_type::story_battle_normal), "need_value_0",
     "g_story_battle", "stage_id", "chapters of normal battles", "type",
     static_cast<int>(E_g_story_battle_type::normal)},
    {"g_sevenDay_activities", "type", static_cast<int>(E_g_sevenDay_activity_type::story_battle_elite), "need_value_0",
     "g_story_battle", "stage_id", "chapters of elite battles", "type", static_cast<int>(E_g_story_battle_type::elite)},
    {"g_sevenDay_activities", "type", static_cast<int>(E_g_sevenDay_activity_type::climb_battle_num), "need_value_0",
     "g_climb", "id", "floors"},
    {"g_voucher_task", "type", static_cast<int>(E_g_voucher_task_type::story_battle_normal), "need_value",
     "g_story_battle", "stage_id", "chapters of normal battles", "type",
     static_cast<int>(E_g_story_battle_type::normal)},
    {"g_voucher_task", "type", static_cast<int>(E_g_voucher_task_type::climb_battle_num), "need_value", "g_climb", "id",
     "floors"},
};

/// A ladder of prices, a row for each purchase of the day by its second key, whose rows of a group the readers sum
/// for a purchase of several at once and pay in one currency: each row of the group is in the currency of the first.
struct Ladder {
    std::string_view table;
    std::string_view currency;
    std::string_view groupedBy;
};

constexpr Ladder ladders[] = {
    {"g_energy_cost_number", "res_type", "id"},
};

/// The column of g_vip that gives the purchases of a day of each energy that is bought, each purchase priced by the
/// row of g_energy_cost_number of its place in the day: a purchase that the level allows past the last row is offered
/// and then priced as none, and refused.
struct EnergyPurchases {
    E_g_energy_type pool;
    std::string_view allowedBy;
};

constexpr EnergyPurchases energyPurchases[] = {
    {E_g_energy_type::pve, "buy_pve_energy_times"},
    {E_g_energy_type::pvp, "buy_pvp_energy_times"},
    {E_g_energy_type::jueZhan, "buy_jueZhan_times"},
    {E_g_energy_type::hegemony, "buy_hegemony_energy_times"},
    {E_g_energy_type::competition, "competition_energy_buy_times"},
};

/// A column whose 0 stands for none, which a row needs where another column of it is not 0: a city of the hegemony
/// whose boss stands in one of its cells fights him by his battle, on the client as the cell is shown and on the
/// server as it is attacked, and neither has a battle 0. A star of gear that raises a value raises it of a property,
/// which the strengthening's feedback names. An item sold names the coin
/// that the sale window prices it in. Where `whereNone`, the row needs it where `with` is 0: soldiers that are no
/// hero's from the start are unlocked by the gear worn in their four slots, which their window asks for.
struct NeededWith {
    std::string_view table;
    std::string_view column;
    std::string_view with;
    bool whereNone = false;
};

constexpr NeededWith neededWiths[] = {
    {"g_hegemony_city", "boss_battle_id", "boss_index"},
    {"g_hero_equip_add_star", "prop0_type", "prop0_value"},
    {"g_hero_equip_add_star", "prop1_type", "prop1_value"},
    {"g_hero_equip_add_star", "prop2_type", "prop2_value"},
    {"g_item", "sell_res_type", "can_sell"},
    {"g_item", "sell_res_type", "cansell_backpack"},
    {"g_soldiers_type", "need_item_1", "is_default", true},
    {"g_soldiers_type", "need_item_2", "is_default", true},
    {"g_soldiers_type", "need_item_3", "is_default", true},
    {"g_soldiers_type", "need_item_4", "is_default", true},
};

/// The tables of the skill tower's chances and prices by a skill's rarity and class and its level in the tower, and
/// how far below the skill's last level they are read: a skill is moved out at every level that it has, and raised
/// from every level but its last. A level left out stops the skill there, as one that cannot be paid for.
struct TowerLevels {
    std::string_view table;
    std::int64_t belowTheLast;
};

constexpr TowerLevels towerLevels[] = {
    {"g_skill_tower_export", 0},
    {"g_skill_tower_levelup", 1},
};

/// A column naming a model that a battle finds by name in g_battle_unit_model, for its height, reach, speed and hit
/// effects, on the server as it sets the armies up and on the client as it draws the hero's attack: the art's model is
/// not enough. Empty is none.
struct BattleModel {
    std::string_view table;
    std::string_view column;
};

constexpr BattleModel battleModels[] = {
    {"g_hero", "model"},
    {"g_battle_legions", "soldier_model"},
};

/// A column whose values the code takes from a set of its own, and lays out or draws nothing by any other.
struct Choice {
    std::string_view table;
    std::string_view column;
    std::span<const int> values;
};

constexpr Choice choices[] = {
    {"g_soldiers_type", "custom_modelNumPerCluster", kClusterModelCounts},
};

/// A float that its readers take as a whole number: the weights of the draws of grouped rewards, which the recruit and
/// the pools' window weigh as they stand and the open box, the turnplate and its ring cut to whole ones: a weight of
/// 0.5 would be drawn by the one and never by the other.
struct WholeNumber {
    std::string_view table;
    std::string_view column;
};

constexpr WholeNumber wholeNumbers[] = {
    {"g_rewards_groupedRandom", "prob"},
    {"g_rewards_groupedRandom_items_weight", "weight"},
};

/// A column naming a template by the end of its name, which the client shows by the whole name: the effect of a hero's
/// card by his stage. Empty is none.
struct NamedTemplate {
    std::string_view table;
    std::string_view column;
    std::string_view stem;
};

constexpr NamedTemplate namedTemplates[] = {
    {"g_herocard_effect", "effect", "HeroCardEffect_"},
};

/// The columns of a hero's soldier types, each of whose soldiers the battle draws by a model of the hero's gender.
constexpr std::string_view soldierTypeColumns[] = {"soldiers_type1", "soldiers_type2", "soldiers_type3",
                                                   "soldiers_type4", "soldiers_type5"};

/// Which values of a column named by its kind stand for none.
enum class NoneIs : std::uint8_t {
    nothing,
    /// A kind of 0 with a value of 0: no reward at all.
    zeroOfKindZero,
    /// A value of 0, whatever the kind: an unused further value.
    zero,
};

/// An enumeration of kinds, each of whose members says which table a column of the same row names.
struct KindOfRow {
    const EnumInfo& kinds;
    /// The columns that the kind names this way; none for every column that is named by it.
    std::vector<std::string_view> columns;
    /// How a finding calls the kind, and the enumeration.
    std::string_view name;
    std::string_view enumeration;
    /// Empty for a kind that names no table, whose value is an amount alone.
    std::string_view (*tableOf)(std::int32_t kind);
    NoneIs none;
    /// The column of the row that holds the second key of a named table that has two.
    std::string_view secondKey = {};
    /// Whether that second key is the count beside the kind instead: a title's reward gives the title's level.
    bool secondKeyIsTheCount = false;
};

const KindOfRow& kindOfRow(const EnumInfo* kinds, std::string_view column) {
    using enum NoneIs;
    static const KindOfRow known[] = {
        {enumInfo(E_g_reward_type{}), {}, "reward type", "E_g_reward_type", templatesOf, zeroOfKindZero, {}, true},
        {enumInfo(E_g_itembox_type{}), {}, "box type", "E_g_itembox_type", contentsOf, nothing},
        {enumInfo(E_g_combine_type{}), {}, "combine type", "E_g_combine_type", combinedOf, nothing},
        {enumInfo(E_g_amass_aim_type{}),
         {"need_value0"},
         "aim type",
         "E_g_amass_aim_type",
         aimSubjectOf,
         nothing,
         "need_value1"},
        {enumInfo(E_g_amass_aim_type{}), {"need_value2"}, "aim type", "E_g_amass_aim_type", aimConditionOf, nothing},
        {enumInfo(E_g_hero_skill_replace_condition_type{}),
         {"replace_condition_value0"},
         "condition",
         "E_g_hero_skill_replace_condition_type",
         skillConditionOf,
         zeroOfKindZero},
        {enumInfo(E_g_hero_skill_replace_condition_type{}),
         {"replace_condition_value1", "replace_condition_value2", "replace_condition_value3"},
         "condition",
         "E_g_hero_skill_replace_condition_type",
         skillFurtherConditionOf,
         zero},
        {enumInfo(E_g_world_map_type{}), {}, "point type", "E_g_world_map_type", pointOf, nothing},
        {enumInfo(E_g_guide_type{}), {"value0"}, "guide type", "E_g_guide_type", guideTargetOf, nothing, "value1"},
        {enumInfo(E_g_guide_type{}), {"value1"}, "guide type", "E_g_guide_type", guideTalkOf, nothing},
        {enumInfo(E_g_explore_event_strategy{}),
         {"strategy_value0", "strategy_value2", "strategy_value4"},
         "strategy",
         "E_g_explore_event_strategy",
         strategyNeedOf,
         zero},
        {enumInfo(E_g_explore_event_strategy{}),
         {"strategy_value1", "strategy_value3", "strategy_value5"},
         "strategy",
         "E_g_explore_event_strategy",
         strategyFurtherNeedOf,
         zero},
        {enumInfo(E_g_strong_way_type{}), {}, "way type", "E_g_strong_way_type", wayOf, nothing},
        {enumInfo(E_g_hero_relation_type{}), {}, "bond type", "E_g_hero_relation_type", bondNeedOf, zero},
        {enumInfo(E_g_alliance_maze_pint_type{}),
         {},
         "cell type",
         "E_g_alliance_maze_pint_type",
         mazeCellFeaturesOf,
         nothing},
        {enumInfo(E_g_competition_task_type{}),
         {},
         "task type",
         "E_g_competition_task_type",
         competitionTaskSubjectOf,
         nothing},
    };
    const auto* found = std::ranges::find_if(known, [&](const KindOfRow& kind) {
        return &kind.kinds == kinds &&
               (kind.columns.empty() || std::ranges::find(kind.columns, column) != kind.columns.end());
    });
    if (found == std::end(known))
        throw std::logic_error("a column names rows by a kind that the checker does not know");
    return *found;
}

/// Every float has a rule: that it is a finite number.
bool hasRules(const FieldInfo& field) {
    return field.kind == FieldKind::F32 || field.rule != FieldRule::Any || !field.namesRowOf.empty() ||
           !field.kindField.empty() || field.range || field.bound || field.namesRowWith;
}

/// The name of the row's kind by which a range is chosen: a member of its enumeration, or a text, as the script that
/// a skill runs.
std::string kindName(const RecordInfo& table, const FieldRange& range, const Json& row) {
    const Json& kind = row.at(range.kindField);
    if (kind.is_string()) return kind.get<std::string>();
    return table.find(range.kindField)->values->nameOf(kind.get<std::int64_t>());
}

/// Whether a range holds for the row: for every row, or for the kinds that it names.
bool holdsFor(const RecordInfo& table, const FieldRange& range, const Json& row) {
    if (range.kindField.empty()) return true;
    const std::vector<std::string> kinds = split(range.kinds, '|');
    return std::ranges::find(kinds, kindName(table, range, row)) != kinds.end();
}

const RecordInfo* tableNamed(std::string_view name) {
    for (const RecordInfo* table : tablesRecords()) {
        if (table->name == name) return table;
    }
    return nullptr;
}

/// A float as its row holds it: a number, or "nan", "inf" or "-inf".
double numberOf(const Json& value) {
    return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

/// The values of a number column: one, or each entry of a list.
std::vector<Json> valuesOf(const Json& value) {
    return value.is_array() ? std::vector<Json>(value.begin(), value.end()) : std::vector<Json>{value};
}

/// The rows of a series by their group, each group's by the value of the series' column: the row's position.
using SeriesGroups = std::map<std::pair<std::int64_t, std::int64_t>, std::map<std::int64_t, std::size_t>>;

class RowChecker {
public:
    RowChecker(const TableFileOf& fileOf, const ArtNames& art) : fileOf_(fileOf), art_(art) {}

    void check(const RecordInfo& table) {
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            for (const FieldInfo& field : table.fields) {
                if (!hasRules(field)) continue;
                for (const Json& value : valuesOf(rows[position].at(field.name))) {
                    if (std::optional<std::string> problem = problemOf(table, field, value, rows[position])) {
                        findings_.push_back({table.name, keyOf(table, rows[position], position), field.name, *problem,
                                             variableOf(table, rows[position])});
                    }
                }
            }
        }
    }

    /// The name of the tunable constant that a row of g_global_var holds, by which a finding tells it (every
    /// variable's float is a finite number, whichever reads it); empty for other tables.
    static std::string variableOf(const RecordInfo& table, const Json& row) {
        if (&table != &g_global_var::recordInfo()) return {};
        return enumInfo(E_g_global_var{}).nameOf(row.at("id").get<std::int64_t>());
    }

    /// The tunable constants, each by its rule; one without a row is told by its reader.
    void checkGlobalVars() {
        const RecordInfo& table = g_global_var::recordInfo();
        const std::vector<Json>& rows = rowsOf(table);

        for (const GlobalVarRule& rule : globalVarRules()) {
            const auto id = static_cast<std::int64_t>(rule.variable);
            const auto row = std::ranges::find_if(rows, [&](const Json& each) { return each.at("id") == id; });
            if (row == rows.end()) continue;
            const ValueProblem problem = problemOfGlobalVar(rule, *row);
            if (problem)
                findings_.push_back({table.name, std::to_string(id), rule.column(), *problem, enumName(rule.variable)});
        }
        const auto valueOf = [this](E_g_global_var variable) { return intOf(variable); };
        if (const std::optional<OpeningsProblem> problem = problemOfTheWorldBossOpenings(valueOf)) {
            findings_.push_back({table.name, std::to_string(static_cast<std::int64_t>(problem->variable)), "val_int",
                                 problem->words, enumName(problem->variable)});
        }
    }

    /// The integer of a tunable constant; none for one without a row.
    std::optional<std::int32_t> intOf(E_g_global_var variable) {
        const auto id = static_cast<std::int64_t>(variable);
        const std::vector<Json>& rows = rowsOf(g_global_var::recordInfo());
        const auto row = std::ranges::find_if(rows, [&](const Json& each) { return each.at("id") == id; });
        if (row == rows.end()) return std::nullopt;
        return row->at("val_int").get<std::int32_t>();
    }

    /// The slots of the week's calendar against the times that their functions keep, each told at its row.
    void checkTimetable() {
        const auto fights = worldBossFights([this](E_g_global_var variable) { return intOf(variable); });
        if (!fights) return;
        const RecordInfo& table = *tableNamed("g_calendar_activity");
        const std::vector<Json>& rows = rowsOf(table);
        for (TimetableProblem& problem : problemsOfTheTimetable(rows, *fights)) {
            findings_.push_back({table.name, keyOf(table, rows[problem.row], problem.row),
                                 table.find(problem.column)->name, std::move(problem.words)});
        }
    }

    ValueProblem problemOfGlobalVar(const GlobalVarRule& rule, const Json& row) {
        const auto valInt = row.at("val_int").get<std::int32_t>();
        using enum GlobalVarRule::Form;
        if (rule.form == Sound) {
            const std::string& name = row.at("val_string").get_ref<const std::string&>();
            return art_.sounds && !name.empty() ? problemOfSound(rule.table, name) : std::nullopt;
        }
        if (rule.form == Text) return problemOfText(row.at("val_string"));
        if (rule.form == Sprite) return problemOfSprite(row.at("val_string"));
        if (rule.form != Names && rule.form != NamesIfAny)
            return rule.problemOf(valInt, static_cast<float>(numberOf(row.at("val_float"))),
                                  row.at("val_string").get<std::string>());
        if (rule.form == NamesIfAny && rowsOf(*tableNamed(rule.table)).empty()) return std::nullopt;
        if (namesRow(rule.table, {}, valInt)) return std::nullopt;
        return fmt::format("{} names no row of {}", valInt, rule.table);
    }

    /// A table lacks a row that the game reads by a constant: a member's name of the enumeration that keys it, or a
    /// number. A table of no rows is the loader's to refuse, as one that the game needs.
    void checkNeededMembers(const NeededMembers& needed) {
        const RecordInfo& table = *tableNamed(needed.table);
        if (rowsOf(table).empty()) return;
        const std::string_view key = table.key[0];
        const EnumInfo* members = table.find(key)->values;
        for (const std::string& member : split(needed.members, ' ')) {
            const auto value = members ? members->valueOf(member).value() : std::stoll(member);
            if (namesRow(needed.table, {}, value)) continue;
            findings_.push_back({table.name, member, key,
                                 fmt::format("{} names no row of {}, where the game reads one", member, table.name)});
        }
    }

    /// A row whose key is the value that a column naming the table takes for none: no row could ever name it there.
    /// Told once for each table, column and value, at the row.
    void checkKeysOfNone() {
        std::set<std::tuple<std::string_view, std::string_view, std::int64_t>> told;
        for (const RecordInfo* naming : tablesRecords()) {
            for (const FieldInfo& field : naming->fields) {
                if (field.namesRowOf.empty() || !field.namesRowNone || field.namesRowWith) continue;
                const RecordInfo& named = *tableNamed(field.namesRowOf);
                const std::string_view column = field.namesRowBy.empty() ? named.key[0] : field.namesRowBy;
                if (!told.emplace(named.name, column, *field.namesRowNone).second) continue;
                const std::vector<Json>& rows = rowsOf(named);
                for (std::size_t position = 0; position < rows.size(); ++position) {
                    if (rows[position].at(column) != *field.namesRowNone) continue;
                    findings_.push_back({named.name, keyOf(named, rows[position], position), column,
                                         fmt::format("{} is the value by which {}.{} names none of its rows",
                                                     *field.namesRowNone, naming->name, field.name)});
                }
            }
        }
    }

    /// The first value that a group of the series skips, told at the group's row after the gap.
    void checkSeries(const Series& wanted) {
        if (!wanted.readFor.empty() && rowsOf(*tableNamed(wanted.readFor)).empty()) return;
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        const auto groupOf = [&](const Json& row, std::size_t which) {
            return wanted.groupedBy[which].empty() ? 0 : row.at(wanted.groupedBy[which]).get<std::int64_t>();
        };
        SeriesGroups groups;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& row = rows[position];
            groups[{groupOf(row, 0), groupOf(row, 1)}].emplace(row.at(wanted.column).get<std::int64_t>(), position);
        }
        for (const auto& [group, values] : groups) {
            std::int64_t expected = wanted.first;
            for (const auto& [value, position] : values) {
                if (value < wanted.first || value == expected++) continue;
                findings_.push_back(
                    {table.name, keyOf(table, rows[position], position), wanted.column,
                     fmt::format("{} {} is missing{}", wanted.column, expected - 1, amongTheRowsOf(wanted, group))});
                break;
            }
        }
        if (!wanted.neededBy.empty()) checkNeedsOfSeries(wanted, groups);
        if (!wanted.reachesMostOf[0].empty()) checkReachOfSeries(wanted, groups);
        if (wanted.readsUpTo != 0) checkReadOfSeries(wanted, groups);
    }

    /// A series of one group that ends before the value that the code reads up to, told at its last row. One of no
    /// rows is left to `needs_rows`.
    void checkReadOfSeries(const Series& wanted, const SeriesGroups& groups) {
        if (groups.empty()) return;
        const auto& [last, position] = *std::prev(groups.begin()->second.end());
        if (last >= wanted.readsUpTo) return;
        const RecordInfo& table = *tableNamed(wanted.table);
        findings_.push_back({table.name, keyOf(table, rowsOf(table)[position], position), wanted.column,
                             fmt::format("{} {} is missing, where the game reads up to {}", wanted.column, last + 1,
                                         wanted.readsUpTo)});
    }

    /// A series that ends before the largest value of the column that it must reach, told at its last row, or at the
    /// reaching row where the series has none; of groups, each group by the largest among its rows. A gap is the
    /// series' own finding.
    void checkReachOfSeries(const Series& wanted, const SeriesGroups& groups) {
        const auto [reachedTable, reachedColumn, reachedBy] = wanted.reachesMostOf;
        const RecordInfo& reaching = *tableNamed(reachedTable);
        const std::vector<Json>& rows = rowsOf(reaching);
        // The position of the reaching row of the largest value, by the group that it reaches.
        std::map<std::int64_t, std::size_t> mostOf;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const std::int64_t group = reachedBy.empty() ? 0 : rows[position].at(reachedBy).get<std::int64_t>();
            const auto [most, isNew] = mostOf.try_emplace(group, position);
            if (rows[position].at(reachedColumn) > rows[most->second].at(reachedColumn)) most->second = position;
        }
        for (const auto& [group, most] : mostOf) {
            if (!reachedBy.empty()) {
                const auto held = groups.find({group, 0});
                checkReachOfGroup(wanted, held == groups.end() ? nullptr : &held->second, {group, 0}, reaching, most);
                continue;
            }
            // Every group reaches the most of them all: a hero of any rarity breaks through to the last stage.
            for (const auto& [each, values] : groups) checkReachOfGroup(wanted, &values, each, reaching, most);
            if (groups.empty()) checkReachOfGroup(wanted, nullptr, {}, reaching, most);
        }
    }

    void checkReachOfGroup(const Series& wanted, const std::map<std::int64_t, std::size_t>* values,
                           std::pair<std::int64_t, std::int64_t> group, const RecordInfo& reaching, std::size_t most) {
        const std::string_view reachedColumn = wanted.reachesMostOf[1];
        const Json& row = rowsOf(reaching)[most];
        const auto needed = row.at(reachedColumn).get<std::int64_t>();
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::string among = amongTheRowsOf(wanted, group);
        if (!values) {
            if (needed < wanted.first) return;
            findings_.push_back({reaching.name, keyOf(reaching, row, most), reachedColumn,
                                 fmt::format("{} has no {} {} to {}{}, which the {} {} needs", table.name,
                                             wanted.column, wanted.first, needed, among, reachedColumn, needed)});
            return;
        }
        const auto& [last, position] = *std::prev(values->end());
        if (needed <= last) return;
        findings_.push_back(
            {table.name, keyOf(table, rowsOf(table)[position], position), wanted.column,
             fmt::format("{} {} is missing{}, which the {} {} of {} {} reaches", wanted.column, last + 1, among,
                         reachedColumn, needed, reaching.name, keyOf(reaching, row, most))});
    }

    /// A season of the pass whose time holds more weeks than its rows give: the client reads the row of the week that
    /// the time has reached, `amass_week_dur` each, and shows a week without one empty. Told at the season's end.
    void checkSeasonWeeks() {
        const std::vector<Json>& variables = rowsOf(g_global_var::recordInfo());
        const auto id = static_cast<std::int64_t>(E_g_global_var::amass_week_dur);
        const auto variable = std::ranges::find_if(variables, [&](const Json& each) { return each.at("id") == id; });
        if (variable == variables.end() || variable->at("val_int").get<std::int64_t>() <= 0) return;
        const auto length = variable->at("val_int").get<std::int64_t>();
        std::map<std::int64_t, std::int64_t> weeksOf;
        for (const Json& week : rowsOf(g_amass_week::recordInfo())) {
            std::int64_t& held = weeksOf[week.at("season_id").get<std::int64_t>()];
            held = std::max(held, week.at("id").get<std::int64_t>());
        }
        const RecordInfo& seasons = g_amass_season::recordInfo();
        const std::vector<Json>& rows = rowsOf(seasons);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& season = rows[position];
            const std::int64_t span =
                season.at("end_ts").get<std::int64_t>() - season.at("start_ts").get<std::int64_t>();
            const std::int64_t weeks = span <= 0 ? 0 : (span + length - 1) / length;
            const std::int64_t held = weeksOf[season.at("id").get<std::int64_t>()];
            if (weeks <= held) continue;
            findings_.push_back({seasons.name, keyOf(seasons, season, position), "end_ts",
                                 fmt::format("its {} seconds hold {} weeks of amass_week_dur {}, and g_amass_week "
                                             "gives it {}",
                                             span, weeks, length, held)});
        }
    }

    /// The sides of the hegemony against the cities that a season opens, each told at its row.
    void checkHegemonySides() {
        const RecordInfo& table = *tableNamed("g_hegemony_faction");
        const std::vector<Json>& rows = rowsOf(table);
        for (HegemonySideProblem& problem : problemsOfTheHegemonySides(rows, rowsOf(*tableNamed("g_hegemony_city"))))
            findings_.push_back(
                {table.name, keyOf(table, rows[problem.row], problem.row), table.key[0], std::move(problem.words)});
    }

    /// The pieces that a gear task asks for, each told at its row.
    void checkGearHandIns() {
        const RecordInfo& table = *tableNamed("g_alliance_task_hero");
        const std::vector<Json>& rows = rowsOf(table);
        const GearHandInRows handIns{rows, rowsOf(*tableNamed("g_item")), rowsOf(*tableNamed("g_trace")),
                                     rowsOf(*tableNamed("g_hero_magic_weapon_piece")),
                                     rowsOf(*tableNamed("g_hero_magic_weapon"))};
        for (HandInProblem& problem : problemsOfGearHandIns(handIns))
            findings_.push_back(
                {table.name, keyOf(table, rows[problem.row], problem.row), "item_id", std::move(problem.words)});
    }

    /// The places of a layout that the code fixes, each told at its row.
    void checkLayout(const Layout& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (LayoutProblem& problem : problemsOfLayout(wanted, table, rows)) {
            findings_.push_back(
                {table.name, keyOf(table, rows[problem.row], problem.row), problem.column, std::move(problem.words)});
        }
    }

    /// A row at the place of an earlier row of its group, told at the earlier one, where the place is first given.
    void checkPlaces(const Places& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        std::map<std::array<std::int64_t, 3>, std::size_t> taken;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& row = rows[position];
            const std::array place{row.at(wanted.groupedBy).get<std::int64_t>(),
                                   row.at(wanted.columns[0]).get<std::int64_t>(),
                                   row.at(wanted.columns[1]).get<std::int64_t>()};
            const auto [first, isNew] = taken.try_emplace(place, position);
            if (isNew) continue;
            const std::size_t earlier = first->second;
            findings_.push_back(
                {table.name, keyOf(table, rows[earlier], earlier), wanted.columns[0],
                 fmt::format("({}, {}) is the place of row {} too", place[1], place[2], keyOf(table, row, position))});
        }
    }

    /// A row whose least is past its most.
    void checkSpan(const Span& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& least = rows[position].at(wanted.least);
            const Json& most = rows[position].at(wanted.most);
            if (least.is_string() || most.is_string() || least <= most) continue;
            findings_.push_back(
                {table.name, keyOf(table, rows[position], position), wanted.least,
                 fmt::format("{} {} is past the {} {}", wanted.least, least.dump(), wanted.most, most.dump())});
        }
    }

    /// A goal past the most that a day's deeds give, told at the goal.
    void checkReach(const Reach& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& givers = rowsOf(*tableNamed(wanted.givenBy));
        if (givers.empty()) return;
        double most = 0;
        for (const Json& giver : givers) {
            const double gives = wanted.giving == Giving::row ? 1 : numberOf(giver.at(wanted.each));
            switch (wanted.giving) {
                case Giving::daily: most += gives * numberOf(giver.at(wanted.times)); break;
                case Giving::once: most += gives; break;
                case Giving::best: most = std::max(most, gives); break;
                case Giving::row: ++most; break;
            }
        }
        const bool best = wanted.giving == Giving::best;
        const std::string_view given = best                           ? "that the best row of"
                                       : wanted.giving == Giving::row ? "that the rows of"
                                                                      : "that a day's deeds of";
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const double need = numberOf(rows[position].at(wanted.need));
            if (need <= most) continue;
            findings_.push_back({table.name, keyOf(table, rows[position], position), wanted.need,
                                 fmt::format("{} is more than the {} {} {} give{} at most", need, most, given,
                                             wanted.givenBy, best ? "s" : "")});
        }
    }

    /// A goal past what the tables hold of what its kind measures, told at its need.
    void checkMeasuredGoal(const MeasuredGoal& wanted) {
        std::set<double> held;
        for (const Json& row : rowsOf(*tableNamed(wanted.measured))) {
            if (!wanted.filterColumn.empty() && numberOf(row.at(wanted.filterColumn)) != wanted.filter) continue;
            held.insert(numberOf(row.at(wanted.counted)));
        }
        if (held.empty()) return;
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& row = rows[position];
            if (numberOf(row.at(wanted.typeColumn)) != wanted.type) continue;
            const double need = numberOf(row.at(wanted.need));
            if (need <= static_cast<double>(held.size())) continue;
            findings_.push_back(
                {table.name, keyOf(table, row, position), wanted.need,
                 fmt::format("{} is more than the {} {} in {}", need, held.size(), wanted.what, wanted.measured)});
        }
    }

    /// An aim whose measure can never reach it, told at its figure.
    void checkAimMeasure(const AimMeasure& wanted) {
        double most = wanted.most;
        if (wanted.mostPastVariable) {
            const std::vector<Json>& variables = rowsOf(g_global_var::recordInfo());
            const auto id = static_cast<std::int64_t>(*wanted.mostPastVariable);
            const auto row = std::ranges::find_if(variables, [&](const Json& each) { return each.at("id") == id; });
            if (row == variables.end()) return;
            most = numberOf(row->at("val_int")) + 1;
        }
        const RecordInfo& table = g_amass_aim::recordInfo();
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& row = rows[position];
            if (numberOf(row.at("type")) != static_cast<double>(wanted.type)) continue;
            const double value = numberOf(row.at(wanted.column));
            if (value >= wanted.least && value <= most) continue;
            findings_.push_back({table.name, keyOf(table, row, position), wanted.column,
                                 fmt::format("{} of an aim of {} is outside {}..{}: {}", value, enumName(wanted.type),
                                             wanted.least, most, wanted.why)});
        }
    }

    /// A span that does not end after it begins; a time that is none is its column's to tell.
    void checkDaySpan(const DaySpanColumns& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& begins = rows[position].at(wanted.begins);
            const Json& ends = rows[position].at(wanted.ends);
            const std::optional<int> from = secondOfDay(begins), to = secondOfDay(ends);
            if (!from || !to || *to > *from) continue;
            findings_.push_back({table.name, keyOf(table, rows[position], position), wanted.ends,
                                 fmt::format("{} {} is not after the {} {}, the same day", wanted.ends, ends.dump(),
                                             wanted.begins, begins.dump())});
        }
    }

    /// A value outside the set that the code takes, told at its row.
    void checkChoice(const Choice& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const auto value = rows[position].at(wanted.column).get<std::int64_t>();
            if (std::ranges::find(wanted.values, value) != wanted.values.end()) continue;
            findings_.push_back(
                {table.name, keyOf(table, rows[position], position), wanted.column,
                 fmt::format("{} is none of {}, which the code takes", value, fmt::join(wanted.values, ", "))});
        }
    }

    /// A float with a fraction, where its readers take a whole number, told at its row. One that is no finite number
    /// is its column's to tell.
    void checkWholeNumber(const WholeNumber& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const double value = numberOf(rows[position].at(wanted.column));
            if (!std::isfinite(value) || value == std::floor(value)) continue;
            findings_.push_back({table.name, keyOf(table, rows[position], position), wanted.column,
                                 fmt::format("{} has a fraction, which the draws that weigh by it cut off", value)});
        }
    }

    /// A stage of a mount whose model the art lacks: the mount window shows the stem of its mount's model, ended by
    /// "_" and the stage's index where that is not 0. A mount or a model of none is its own column's to tell.
    void checkMountStageModels() {
        if (!art_.models) return;
        const RecordInfo& stages = *tableNamed("g_mount_upgrade");
        const RecordInfo& mounts = *tableNamed("g_mount");
        const RecordInfo& shown = *tableNamed("g_displayunit_mount");
        const std::string_view folder = shown.find("prefab_name")->folder;
        const std::vector<Json>& rows = rowsOf(stages);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& stage = rows[position];
            const Json* mount = rowNamed(mounts, stage.at("id"));
            const Json* display = mount ? rowNamed(shown, mount->at("du_mount_id")) : nullptr;
            if (!display || display->at("prefab_name").get_ref<const std::string&>().empty()) continue;
            const auto index = stage.at("template_name_index").get<std::int64_t>();
            const std::string model = fmt::format("{}/{}{}", folder, display->at("prefab_name").get<std::string>(),
                                                  index == 0 ? "" : fmt::format("_{}", index));
            if (art_.models(model)) continue;
            findings_.push_back({stages.name, keyOf(stages, stage, position), "template_name_index",
                                 fmt::format("{} names the model {}, which the art lacks", index, model)});
        }
    }

    /// A template that the art lacks, which the client would show as nothing, with an error at each look.
    void checkNamedTemplate(const NamedTemplate& wanted) {
        if (!art_.templates) return;
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const auto& name = rows[position].at(wanted.column).get_ref<const std::string&>();
            const std::string whole = fmt::format("{}{}", wanted.stem, name);
            if (name.empty() || art_.templates(whole)) continue;
            findings_.push_back({table.name, keyOf(table, rows[position], position), wanted.column,
                                 fmt::format("\"{}\" names no template of the art, as {}", name, whole)});
        }
    }

    /// A model of the battle that g_battle_unit_model lacks.
    void checkBattleModel(const BattleModel& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const auto& model = rows[position].at(wanted.column).get_ref<const std::string&>();
            if (model.empty() || namesBattleModel(model)) continue;
            findings_.push_back({table.name, keyOf(table, rows[position], position), wanted.column,
                                 fmt::format("\"{}\" names no row of g_battle_unit_model", model)});
        }
    }

    /// The soldiers of each type that a hero leads, whose model the battle makes from the type's or the profession's
    /// stem and the hero's gender, where g_battle_unit_model lacks it, or the art where it is known: the stems' own
    /// rule is content with either gender. A profession or a type that is not there is its column's rule to tell.
    void checkSoldierModels() {
        const RecordInfo& heroes = *tableNamed("g_hero");
        const RecordInfo& professions = *tableNamed("g_profession");
        const RecordInfo& types = *tableNamed("g_soldiers_type");
        const std::string_view folder = professions.find("soldier_model")->folder;
        const std::vector<Json>& rows = rowsOf(heroes);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& hero = rows[position];
            const Json* profession = rowNamed(professions, hero.at("prof"));
            if (!profession) continue;
            for (const std::string_view column : soldierTypeColumns) {
                const Json* type = rowNamed(types, hero.at(column));
                if (!type) continue;
                const std::string model =
                    soldierModelOf(profession->at("soldier_model").get<std::string>(),
                                   type->at("custom_soldier_model").get<std::string>(), hero.at("gender").get<int>());
                if (ValueProblem problem = problemOfSoldierModel(model, folder)) {
                    findings_.push_back({heroes.name, keyOf(heroes, hero, position), column, *problem});
                }
            }
        }
    }

    ValueProblem problemOfSoldierModel(const std::string& model, std::string_view folder) {
        if (model.empty()) return std::nullopt;
        if (!namesBattleModel(model))
            return fmt::format("its soldiers' model \"{}\" names no row of g_battle_unit_model", model);
        const std::string path = fmt::format("{}/{}", folder, model);
        if (!art_.models || art_.models(path)) return std::nullopt;
        return fmt::format("its soldiers' model \"{}\" names no model of the art, as {}", model, path);
    }

    /// Tiers of a group that leave a gap or overlap, told at the tier after the gap; a group of no tier but 0..0,
    /// told at its first row. A tier whose least is past its most is its span's to tell.
    void checkTiers(const Tiers& wanted) {
        const RecordInfo& table = *tableNamed(wanted.span.table);
        const std::vector<Json>& rows = rowsOf(table);
        const auto valueOf = [&](std::size_t position, std::string_view column) {
            return column.empty() ? 0 : rows[position].at(column).get<std::int64_t>();
        };
        std::map<std::int64_t, std::vector<std::size_t>> groups;
        for (std::size_t position = 0; position < rows.size(); ++position) groups[valueOf(position, wanted.groupedBy)];
        for (std::size_t position = 0; position < rows.size(); ++position) {
            if (valueOf(position, wanted.span.least) == 0 && valueOf(position, wanted.span.most) == 0) continue;
            groups[valueOf(position, wanted.groupedBy)].push_back(position);
        }
        for (auto& [group, members] : groups) {
            std::ranges::sort(members, {}, [&](std::size_t position) { return valueOf(position, wanted.span.least); });
            if (members.empty()) {
                std::size_t position = 0;
                while (valueOf(position, wanted.groupedBy) != group) ++position;
                const std::string whose = wanted.groupedBy.empty() ? std::string("the table")
                                                                   : fmt::format("the {} {}", wanted.groupedBy, group);
                findings_.push_back({table.name, keyOf(table, rows[position], position), wanted.span.most,
                                     fmt::format("{} has no tier but 0..0", whose)});
                continue;
            }
            std::int64_t next = wanted.first;
            bool whole = true;
            for (const std::size_t position : members) {
                const std::int64_t least = valueOf(position, wanted.span.least);
                if (least != next) {
                    whole = false;
                    const std::string where =
                        position == members.front()
                            ? fmt::format("where the first tier starts")
                            : fmt::format("1 past the {} of the tier before it", wanted.span.most);
                    findings_.push_back({table.name, keyOf(table, rows[position], position), wanted.span.least,
                                         fmt::format("{} {} is not {}, {}", wanted.span.least, least, next, where)});
                    break;
                }
                next = std::max(least, valueOf(position, wanted.span.most)) + 1;
            }
            if (whole && !wanted.reachesMostOf[0].empty()) checkReachOfTiers(wanted, group, members.back(), next - 1);
        }
    }

    /// The last tier of a group that ends before the most of the column that it must reach, among the rows of the
    /// same group in the reaching table: a piece of gear past every ceiling of its rarity is cultivated no more.
    void checkReachOfTiers(const Tiers& wanted, std::int64_t group, std::size_t last, std::int64_t reached) {
        const auto [reachingName, column, by] = wanted.reachesMostOf;
        std::optional<std::int64_t> most;
        for (const Json& row : rowsOf(*tableNamed(reachingName))) {
            if (row.at(by).get<std::int64_t>() != group) continue;
            most = std::max(most.value_or(0), row.at(column).get<std::int64_t>());
        }
        if (!most || *most <= reached) return;
        const RecordInfo& table = *tableNamed(wanted.span.table);
        findings_.push_back({table.name, keyOf(table, rowsOf(table)[last], last), wanted.span.most,
                             fmt::format("{} {} ends before the {} {} of {} with the {} {}", wanted.span.most, reached,
                                         column, *most, reachingName, by, group)});
    }

    /// A step whose need is no greater than that of the step before it, told at its row and column; a step that gives
    /// nothing is none.
    void checkRisingSteps(const RisingSteps& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& row = rows[position];
            std::optional<std::pair<std::string_view, std::int64_t>> before;
            for (const auto& [needColumn, givenColumn] : wanted.steps) {
                if (row.at(givenColumn) == 0) continue;
                const auto need = row.at(needColumn).get<std::int64_t>();
                if (before && need <= before->second) {
                    findings_.push_back({table.name, keyOf(table, row, position), needColumn,
                                         fmt::format("{} {} is not past the {} {} before it", needColumn, need,
                                                     before->first, before->second)});
                    break;
                }
                before.emplace(needColumn, need);
            }
        }
    }

    /// A need no greater than that of the row before it, told at that row.
    void checkRising(const Rising& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        const auto groupOf = [&](const Json& row, std::size_t which) {
            return wanted.groupedBy[which].empty() ? 0 : row.at(wanted.groupedBy[which]).get<std::int64_t>();
        };
        std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::size_t> inOrder;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& row = rows[position];
            inOrder.emplace(std::tuple{groupOf(row, 0), groupOf(row, 1), row.at(wanted.orderedBy).get<std::int64_t>()},
                            position);
        }
        const Json* before = nullptr;
        for (const auto& [order, position] : inOrder) {
            const Json& row = rows[position];
            if (before && (groupOf(row, 0) != groupOf(*before, 0) || groupOf(row, 1) != groupOf(*before, 1)))
                before = nullptr;
            if (before && row.at(wanted.column) <= before->at(wanted.column)) {
                findings_.push_back({table.name, keyOf(table, row, position), wanted.column,
                                     fmt::format("{} {} is not past the {} of {} {}, the row before it", wanted.column,
                                                 row.at(wanted.column).dump(), before->at(wanted.column).dump(),
                                                 wanted.orderedBy, before->at(wanted.orderedBy).dump())});
            }
            before = &row;
        }
    }

    /// A row of a ladder in another currency than its group's first purchase, told at that row.
    void checkLadder(const Ladder& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        const auto purchaseOf = [&](std::size_t position) {
            return rows[position].at(table.key[1]).get<std::int64_t>();
        };
        std::map<std::int64_t, std::size_t> firsts;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const auto [first, isNew] =
                firsts.try_emplace(rows[position].at(wanted.groupedBy).get<std::int64_t>(), position);
            if (!isNew && purchaseOf(position) < purchaseOf(first->second)) first->second = position;
        }
        const EnumInfo& names = *table.find(wanted.currency)->values;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const std::size_t first = firsts.at(rows[position].at(wanted.groupedBy).get<std::int64_t>());
            const auto currency = rows[position].at(wanted.currency).get<std::int64_t>();
            const auto firstCurrency = rows[first].at(wanted.currency).get<std::int64_t>();
            if (currency == firstCurrency) continue;
            findings_.push_back(
                {table.name, keyOf(table, rows[position], position), wanted.currency,
                 fmt::format("{} is another currency than the {} of row {}, and a purchase of several pays in one",
                             names.nameOf(currency), names.nameOf(firstCurrency), keyOf(table, rows[first], first))});
        }
    }

    /// A row that needs a group of the series whose values do not reach what it needs, told at that row: a piece of
    /// gear of a rarity whose levels are gone.
    template <typename Groups>
    void checkNeedsOfSeries(const Series& wanted, const Groups& groups) {
        const RecordInfo& needing = *tableNamed(wanted.neededBy);
        const std::vector<Json>& rows = rowsOf(needing);
        const auto groupOf = [&](const Json& row, std::size_t which) {
            if (which == 0 && !wanted.neededAs.empty()) return row.at(wanted.neededAs).get<std::int64_t>();
            return wanted.groupedBy[which].empty() ? 0 : row.at(wanted.groupedBy[which]).get<std::int64_t>();
        };
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& row = rows[position];
            const std::pair group{groupOf(row, 0), groupOf(row, 1)};
            if (group.first < wanted.neededFrom) continue;
            const auto held = groups.find(group);
            for (const std::int64_t value : neededValues(wanted, row.at(needing.key[0]))) {
                if (held != groups.end() && held->second.contains(value)) continue;
                const std::string_view column = !wanted.groupedBy[1].empty() ? wanted.groupedBy[1]
                                                : !wanted.neededAs.empty()   ? wanted.neededAs
                                                                             : wanted.groupedBy[0];
                // A value past the first is one that a row of the reaching table gives it, which the finding names.
                const std::string by = value == wanted.first
                                           ? std::string()
                                           : fmt::format(" by its {} {} of {}", wanted.column, value, wanted.reachedIn);
                findings_.push_back({needing.name, keyOf(needing, row, position), column,
                                     fmt::format("{} has no {} {}{}, which it needs{}", wanted.table, wanted.column,
                                                 value, amongTheRowsOf(wanted, group), by)});
                break;
            }
        }
    }

    /// The values that a needing row needs, in order: the first, and those that it reaches.
    std::set<std::int64_t> neededValues(const Series& wanted, const Json& key) {
        std::set<std::int64_t> values{wanted.first};
        if (wanted.reachedIn.empty()) return values;
        for (const Json& reach : rowsOf(*tableNamed(wanted.reachedIn))) {
            if (reach.at(wanted.reachedBy) == key) values.insert(reach.at(wanted.column).get<std::int64_t>());
        }
        return values;
    }

    static std::string amongTheRowsOf(const Series& wanted, std::pair<std::int64_t, std::int64_t> group) {
        if (wanted.groupedBy[0].empty()) return {};
        if (wanted.groupedBy[1].empty())
            return fmt::format(" among the rows of {} {}", wanted.groupedBy[0], group.first);
        return fmt::format(" among the rows of {} {} and {} {}", wanted.groupedBy[0], group.first, wanted.groupedBy[1],
                           group.second);
    }

    /// A group of draws that weighs its items weighs every one: the pools' window leaves out an item of no weight,
    /// which the server's draws would read in a way of their own. Told at the item.
    void checkWeighedGroups() {
        std::set<std::pair<std::int64_t, std::int64_t>> weighed;
        std::set<std::int64_t> groups;
        for (const Json& weight : rowsOf(*tableNamed("g_rewards_groupedRandom_items_weight"))) {
            groups.insert(weight.at("group_id").get<std::int64_t>());
            weighed.emplace(weight.at("group_id").get<std::int64_t>(), weight.at("index").get<std::int64_t>());
        }
        const RecordInfo& items = *tableNamed("g_rewards_groupedRandom_items");
        const std::vector<Json>& rows = rowsOf(items);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const auto group = rows[position].at("group_id").get<std::int64_t>();
            const auto index = rows[position].at("index").get<std::int64_t>();
            if (!groups.contains(group) || weighed.contains({group, index})) continue;
            findings_.push_back({items.name, keyOf(items, rows[position], position), "index",
                                 fmt::format("g_rewards_groupedRandom_items_weight weighs the other items of group {} "
                                             "and not this one",
                                             group)});
        }
    }

    /// Each row whose `with` is not 0, or is 0 where `whereNone`, holds a `column` that is not 0, told at the row.
    void checkNeededWith(const NeededWith& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        const std::vector<Json>& rows = rowsOf(table);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& row = rows[position];
            if ((row.at(wanted.with) == 0) != wanted.whereNone || row.at(wanted.column) != 0) continue;
            findings_.push_back(
                {table.name, keyOf(table, row, position), wanted.column,
                 fmt::format("0 is none, where its {} {} needs one", wanted.with, row.at(wanted.with).dump())});
        }
    }

    /// A study that a step of the guide plays opens at that step or before it: the guide waits there for the study's
    /// Practise, which stays locked until the guide has reached the study's own step. Told at the study.
    void checkGuidedStudies() {
        const RecordInfo& studies = *tableNamed("g_battle_study");
        for (const Json& step : rowsOf(*tableNamed("g_guide"))) {
            if (step.at("type") != static_cast<std::int64_t>(E_g_guide_type::study)) continue;
            const Json* study = rowNamed(studies, step.at("value0"));
            if (!study || study->at("unlock_stage") == 0) continue;  // none is the rule of value0; 0 is open at once
            const std::pair opens{study->at("unlock_stage").get<std::int64_t>(),
                                  study->at("unlock_inde").get<std::int64_t>()};
            const std::pair plays{step.at("stage").get<std::int64_t>(), step.at("index").get<std::int64_t>()};
            if (opens <= plays) continue;
            findings_.push_back({studies.name, study->at("id").dump(),
                                 opens.first == plays.first ? "unlock_inde" : "unlock_stage",
                                 fmt::format("it opens at step {}-{} of g_guide, past the step {}-{} that plays it",
                                             opens.first, opens.second, plays.first, plays.second)});
        }
    }

    /// A function that opens on a condition, as the player reaches it, flies its icon to its button, which
    /// g_function_display gives, and the town's buttons read it. Told at the unlock.
    void checkUnlockedDisplays() {
        const RecordInfo& unlocks = *tableNamed("g_function_unlock");
        const std::vector<Json>& rows = rowsOf(unlocks);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json& unlock = rows[position];
            if (std::ranges::all_of(kUnlockConditions, [&](std::string_view column) { return unlock.at(column) == 0; }))
                continue;
            if (namesRow("g_function_display", {}, unlock.at("id").get<std::int64_t>())) continue;
            findings_.push_back({unlocks.name, keyOf(unlocks, unlock, position), "id",
                                 "it opens on a condition and has no row of g_function_display for its button"});
        }
    }

    /// Each table of the tower holds every level that a skill of the tower reaches in it, by the rarity and class of
    /// the skill. Told at the first skill of the tower that reaches a level left out.
    void checkTowerLevels(const TowerLevels& wanted) {
        const RecordInfo& table = *tableNamed(wanted.table);
        std::map<std::pair<std::int64_t, std::int64_t>, std::set<std::int64_t>> levelsOf;
        for (const Json& row : rowsOf(table)) {
            levelsOf[{row.at("rarity").get<std::int64_t>(), row.at("classify").get<std::int64_t>()}].insert(
                row.at("level").get<std::int64_t>());
        }
        const RecordInfo& tower = *tableNamed("g_skill_tower");
        const std::vector<Json>& rows = rowsOf(tower);
        std::set<std::pair<std::int64_t, std::int64_t>> told;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const Json* skill = rowNamed(*tableNamed("g_hero_skill"), rows[position].at("skill_id"));
            if (!skill) continue;  // the rule of skill_id
            const std::pair group{skill->at("rarity").get<std::int64_t>(),
                                  skill->at("skill_classify").get<std::int64_t>()};
            const std::int64_t reached = lastSkillLevel(skill->at("id").get<std::int64_t>()) - wanted.belowTheLast;
            const std::set<std::int64_t>& held = levelsOf[group];
            for (std::int64_t level = 1; level <= reached; ++level) {
                if (held.contains(level) || !told.insert(group).second) continue;
                findings_.push_back(
                    {tower.name, keyOf(tower, rows[position], position), "skill_id",
                     fmt::format("{} has no level {} of rarity {} and classify {}, which its skill "
                                 "reaches with {} levels of g_hero_skill_level",
                                 table.name, level, group.first, group.second, reached + wanted.belowTheLast)});
                break;
            }
        }
    }

    /// The last level of a skill, of the levels that run from 1 with no gap.
    std::int64_t lastSkillLevel(std::int64_t skill) {
        std::int64_t last = 0;
        while (namesRowByBothKeys("g_hero_skill_level", skill, last + 1)) ++last;
        return last;
    }

    /// The day's purchases of each energy that is bought reach the most that a VIP level allows: told at the last
    /// purchase of the energy, or at the level where the energy has none.
    void checkEnergyPurchases(const EnergyPurchases& wanted) {
        const auto pool = static_cast<std::int64_t>(wanted.pool);
        if (!namesRow("g_energy_type", {}, pool)) return;
        const RecordInfo& vip = *tableNamed("g_vip");
        const std::vector<Json>& levels = rowsOf(vip);
        const auto most = std::ranges::max_element(
            levels, {}, [&](const Json& level) { return level.at(wanted.allowedBy).get<std::int64_t>(); });
        if (most == levels.end() || most->at(wanted.allowedBy) == 0) return;
        const auto allowed = most->at(wanted.allowedBy).get<std::int64_t>();
        const RecordInfo& ladder = *tableNamed("g_energy_cost_number");
        const std::vector<Json>& rows = rowsOf(ladder);
        std::optional<std::size_t> last;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            if (rows[position].at("id") != pool) continue;
            if (!last || rows[position].at("times") > rows[*last].at("times")) last = position;
        }
        const std::string level = keyOf(vip, *most, static_cast<std::size_t>(most - levels.begin()));
        if (!last) {
            findings_.push_back({vip.name, level, wanted.allowedBy,
                                 fmt::format("g_energy_cost_number has no times 1 to {} of id {}, which it allows",
                                             allowed, enumName(wanted.pool))});
            return;
        }
        const auto reached = rows[*last].at("times").get<std::int64_t>();
        if (reached >= allowed) return;
        findings_.push_back({ladder.name, keyOf(ladder, rows[*last], *last), "times",
                             fmt::format("times {} is missing among the rows of id {}, which the {} {} of g_vip {} "
                                         "allows",
                                         reached + 1, pool, wanted.allowedBy, allowed, level)});
    }

    std::vector<RowFinding> findings() { return std::move(findings_); }

private:
    std::optional<std::string> problemOf(const RecordInfo& table, const FieldInfo& field, const Json& value,
                                         const Json& row) {
        if (field.kind == FieldKind::F32) {
            if (ValueProblem problem = problemOfFloat(numberOf(value))) return problem;
        }
        if (field.rule == FieldRule::Fraction && !(value.is_number() && value > 0 && value <= 1)) {
            const std::string shown =
                value.is_string() ? value.get<std::string>() : fmt::format("{}", value.get<double>());
            return fmt::format("{} is not a fraction in (0, 1]", shown);
        }
        if (field.rule == FieldRule::NonZero && value == 0) return "0, where the column cannot be 0";
        if (field.rule == FieldRule::TimeOfDay) return problemOfTimeOfDay(value.get<std::string>());
        if (field.rule == FieldRule::EndTimeOfDay)
            return problemOfTimeOfDay(value.get<std::string>(), {.endOfDay = true});
        if (field.rule == FieldRule::Text) return problemOfText(value);
        if (field.rule == FieldRule::Sound || field.rule == FieldRule::Sounds) return problemOfSounds(field, value);
        if (field.rule == FieldRule::Sprite) return problemOfSprite(value);
        if (field.rule == FieldRule::Model || field.rule == FieldRule::GenderedModel)
            return problemOfModel(field, value);
        if (field.rule == FieldRule::Joint) return problemOfJoint(table, field, value, row);
        if (field.rule == FieldRule::Node) return problemOfNode(field, value);
        if (field.range && holdsFor(table, *field.range, row)) {
            ValueProblem problem = problemOfRange(value.get<double>(), field.range->least, field.range->most);
            if (problem && field.range->kindField.empty()) return problem;
            if (problem)
                return fmt::format("{}, for its {} {}", *problem, field.range->kindField,
                                   kindName(table, *field.range, row));
        }
        if (field.bound) {
            if (ValueProblem problem = problemOfBound(*field.bound, value.get<std::int64_t>(), row)) return problem;
        }
        if (field.namesRowOf.empty() && field.kindField.empty()) return std::nullopt;
        const auto id = value.get<std::int64_t>();
        if (field.namesRowWith) {
            if (id == field.namesRowNone) return std::nullopt;
            return problemOfSecondKey(table, field, id, row);
        }
        if (!field.namesRowOf.empty() && id != field.namesRowNone &&
            !namesRow(field.namesRowOf, field.namesRowBy, id)) {
            const std::string_view by = field.namesRowBy.empty() ? "" : ".";
            return fmt::format("{} names no row of {}{}{}", id, field.namesRowOf, by, field.namesRowBy);
        }
        if (field.kindField.empty()) return std::nullopt;
        const FieldInfo& kindField = *table.find(field.kindField);
        const KindOfRow& kind = kindOfRow(kindField.values, field.name);
        const FieldInfo* count = kind.secondKeyIsTheCount ? countBeside(table, kindField) : nullptr;
        return problemOfKind(kind, count ? count->name : kind.secondKey, row.at(field.kindField).get<std::int32_t>(),
                             id, row);
    }

    /// A text that loc_text does not hold, which the player would be shown as `Key "..." Not Found`. An empty one is
    /// none, as a column that only some rows fill.
    ValueProblem problemOfText(const Json& value) {
        const auto& key = value.get_ref<const std::string&>();
        if (key.empty()) return std::nullopt;
        if (texts_.empty()) {
            for (const Json& row : rowsOf(loc_text::recordInfo())) texts_.insert(row.at("id").get<std::string>());
        }
        if (texts_.contains(key)) return std::nullopt;
        return fmt::format("\"{}\" names no text of loc_text", key);
    }

    /// A sound that the art does not hold, which the client would play as nothing, with an error; of several joined
    /// by '|', the first such. Empty is none.
    ValueProblem problemOfSounds(const FieldInfo& field, const Json& value) {
        const auto& names = value.get_ref<const std::string&>();
        if (!art_.sounds || names.empty()) return std::nullopt;
        const std::vector<std::string> each =
            field.rule == FieldRule::Sounds ? split(names, '|') : std::vector<std::string>{names};
        for (const std::string& name : each) {
            if (ValueProblem problem = problemOfSound(field.folder, name)) return problem;
        }
        return std::nullopt;
    }

    /// A sprite that no sheet of the art holds, which the client would draw as its placeholder. Empty is none.
    ValueProblem problemOfSprite(const Json& value) const {
        const auto& id = value.get_ref<const std::string&>();
        if (!art_.sprites || id.empty() || art_.sprites(id)) return std::nullopt;
        return fmt::format("\"{}\" names no sprite of the art", id);
    }

    /// A model that the art does not hold, which the client would not draw: a hero or a townsman unseen, a battle's
    /// soldiers missing. A gendered one is the stem that the client ends by the hero's gender, and the art holds it
    /// for at least one. Empty is none.
    ValueProblem problemOfModel(const FieldInfo& field, const Json& value) const {
        const auto& name = value.get_ref<const std::string&>();
        if (!art_.models || name.empty()) return std::nullopt;
        const std::string path = fmt::format("{}/{}", field.folder, name);
        if (field.rule == FieldRule::Model) {
            if (art_.models(path)) return std::nullopt;
            return fmt::format("\"{}\" names no model of the art, as {}", name, path);
        }
        if (art_.models(path + "_Male") || art_.models(path + "_Female")) return std::nullopt;
        return fmt::format("\"{}\" names no model of the art, as {}_Male or {}_Female", name, path, path);
    }

    /// A joint that the model of the row lacks, or one of the models of another table's rows, on which the client
    /// would seat nothing: a rider sunk in his horse, a weapon left in the air. Empty is none, and a model that the
    /// art lacks is its own column's to tell.
    ValueProblem problemOfJoint(const RecordInfo& table, const FieldInfo& field, const Json& value, const Json& row) {
        const auto& joint = value.get_ref<const std::string&>();
        if (!art_.joints || joint.empty()) return std::nullopt;
        const std::size_t dot = field.jointOf.find('.');
        if (dot == std::string_view::npos) return problemOfJointOf(*table.find(field.jointOf), row, joint);
        const RecordInfo& holder = *tableNamed(field.jointOf.substr(0, dot));
        const FieldInfo& model = *holder.find(field.jointOf.substr(dot + 1));
        for (const Json& each : rowsOf(holder)) {
            if (ValueProblem problem = problemOfJointOf(model, each, joint))
                return fmt::format("{}, which {} {} names", *problem, holder.name, each.at(holder.key[0]).dump());
        }
        return std::nullopt;
    }

    ValueProblem problemOfJointOf(const FieldInfo& model, const Json& row, const std::string& joint) const {
        const auto& name = row.at(model.name).get_ref<const std::string&>();
        if (name.empty()) return std::nullopt;
        const std::string path = fmt::format("{}/{}", model.folder, name);
        if (!art_.models(path) || art_.joints(path, joint)) return std::nullopt;
        return fmt::format("\"{}\" names no joint of the model {}", joint, path);
    }

    /// A node that the template lacks, under which the client would place nothing but log an error at each look: a
    /// mount or a monster of a preview left out of its place. Empty is none.
    ValueProblem problemOfNode(const FieldInfo& field, const Json& value) const {
        const auto& name = value.get_ref<const std::string&>();
        if (!art_.nodes || name.empty()) return std::nullopt;
        const std::string_view folder = field.folder;
        const std::size_t slash = folder.find('/');
        const std::string_view templateName = folder.substr(0, slash);
        const std::string path =
            slash == std::string_view::npos ? name : fmt::format("{}/{}", folder.substr(slash + 1), name);
        if (art_.nodes(templateName, path)) return std::nullopt;
        return fmt::format("\"{}\" names no node of the template {}, as {}", name, templateName, path);
    }

    ValueProblem problemOfSound(std::string_view folder, const std::string& name) const {
        const std::string path = folder.empty() ? name : fmt::format("{}/{}", folder, name);
        if (art_.sounds(path)) return std::nullopt;
        return fmt::format("\"{}\" names no sound of the art, as {}", name, path);
    }

    /// An index past what it indexes: the cell of a city's boss past its city type's cells.
    ValueProblem problemOfBound(const RowColumn& bound, std::int64_t value, const Json& row) {
        const Json& key = row.at(bound.by);
        const Json* bounding = rowNamed(*tableNamed(bound.table), key);
        if (!bounding) return std::nullopt;  // a row that is not there is the rule of the naming column to tell
        const auto most = bounding->at(bound.column).get<std::int64_t>();
        if (value <= most) return std::nullopt;
        return fmt::format("{} is past the {} {} of {} {}", value, bound.column, most, bound.table, key.dump());
    }

    /// A second key whose row is not there: a level of a skill that the skill lacks. A first key that stands for none
    /// needs no row, and one that names no row is the naming column's rule to tell.
    ValueProblem problemOfSecondKey(const RecordInfo& table, const FieldInfo& field, std::int64_t second,
                                    const Json& row) {
        const RowColumn& with = *field.namesRowWith;
        const Json* first = &row.at(with.by);
        const FieldInfo* giving = table.find(with.by);
        std::string of;
        if (!with.table.empty()) {
            const RecordInfo& holder = *tableNamed(with.table);
            of = fmt::format(" of {} {}", with.table, first->dump());
            first = rowNamed(holder, *first);
            if (!first) return std::nullopt;
            first = &first->at(with.column);
            giving = holder.find(with.column);
        }
        const auto key = first->get<std::int64_t>();
        if (key == giving->namesRowNone || namesRowByBothKeys(field.namesRowOf, key, second)) return std::nullopt;
        return fmt::format("{} names no row of {} with the {} {}{}", second, field.namesRowOf,
                           with.table.empty() ? with.by : with.column, key, of);
    }

    /// The row of a table of one key that holds the key, or null.
    const Json* rowNamed(const RecordInfo& table, const Json& key) {
        const std::vector<Json>& rows = rowsOf(table);
        const auto found = std::ranges::find_if(rows, [&](const Json& each) { return each.at(table.key[0]) == key; });
        return found == rows.end() ? nullptr : &*found;
    }

    std::optional<std::string> problemOfKind(const KindOfRow& kind, std::string_view secondKey, std::int32_t type,
                                             std::int64_t id, const Json& row) {
        if (id == 0 && (kind.none == NoneIs::zero || (kind.none == NoneIs::zeroOfKindZero && type == 0)))
            return std::nullopt;
        if (!kind.kinds.contains(type))
            return fmt::format("its {} {} is none of {}", kind.name, type, kind.enumeration);
        const std::string_view named = kind.tableOf(type);
        if (named.empty()) return std::nullopt;
        if (!secondKey.empty() && !tableNamed(named)->key[1].empty()) {
            const auto second = row.at(secondKey).get<std::int64_t>();
            if (namesRowByBothKeys(named, id, second)) return std::nullopt;
            return fmt::format("{}.{} names no row of {}", id, second, named);
        }
        if (namesRow(named, {}, id)) return std::nullopt;
        return fmt::format("{} names no row of {}", id, named);
    }

    bool namesRowByBothKeys(std::string_view tableName, std::int64_t first, std::int64_t second) {
        auto [keys, isNew] = pairs_.try_emplace(tableName);
        if (isNew) {
            const RecordInfo* table = tableNamed(tableName);
            for (const Json& row : rowsOf(*table))
                keys->second.emplace(row.at(table->key[0]).get<std::int64_t>(),
                                     row.at(table->key[1]).get<std::int64_t>());
        }
        return keys->second.contains({first, second});
    }

    bool namesBattleModel(const std::string& name) {
        if (!battleModels_) {
            battleModels_.emplace();
            for (const Json& row : rowsOf(*tableNamed("g_battle_unit_model")))
                battleModels_->insert(row.at("name").get<std::string>());
        }
        return battleModels_->contains(name);
    }

    /// Whether a row of the table holds the value in the column, by default its first key.
    bool namesRow(std::string_view tableName, std::string_view column, std::int64_t id) {
        auto [keys, isNew] = keys_.try_emplace({tableName, column});
        if (isNew) {
            const RecordInfo* table = tableNamed(tableName);
            const std::string_view held = column.empty() ? table->key[0] : column;
            for (const Json& row : rowsOf(*table)) keys->second.insert(row.at(held).get<std::int64_t>());
        }
        return keys->second.contains(id);
    }

    const std::vector<Json>& rowsOf(const RecordInfo& table) {
        auto [rows, isNew] = rows_.try_emplace(table.name);
        if (isNew) rows->second = decodeRows(table, fileOf_(table));
        return rows->second;
    }

    /// A file that does not read is the loader's to refuse: its rows are those that read.
    static std::vector<Json> decodeRows(const RecordInfo& table, std::span<const std::uint8_t> file) {
        std::vector<Json> rows;
        codec::ByteReader reader(file);
        std::uint32_t count = 0;
        if (file.empty() || !codec::ProtocolReader::readDynSize(reader, count)) return rows;
        try {
            for (; count > 0; --count) rows.push_back(decodeJson(table, reader));
        } catch (const RecordError&) {
        }
        return rows;
    }

    static std::string keyOf(const RecordInfo& table, const Json& row, std::size_t position) {
        if (table.key[0].empty()) return fmt::format("#{}", position + 1);
        const auto part = [&](std::string_view name) {
            const Json& value = row.at(name);
            return value.is_string() ? value.get<std::string>() : value.dump();
        };
        return table.key[1].empty() ? part(table.key[0]) : part(table.key[0]) + "." + part(table.key[1]);
    }

    const TableFileOf& fileOf_;
    const ArtNames& art_;
    std::map<std::string_view, std::vector<Json>> rows_;
    /// The values of a column of a table, by table and column.
    std::map<std::pair<std::string_view, std::string_view>, std::set<std::int64_t>> keys_;
    /// The keys of the rows of a table of two keys, by table.
    std::map<std::string_view, std::set<std::pair<std::int64_t, std::int64_t>>> pairs_;
    /// The names of the models of g_battle_unit_model, once one is looked up.
    std::optional<std::set<std::string, std::less<>>> battleModels_;
    /// The keys of loc_text, once a text is looked up.
    std::set<std::string, std::less<>> texts_;
    std::vector<RowFinding> findings_;
};

}  // namespace

const FieldInfo* countBeside(const RecordInfo& table, const FieldInfo& kind) {
    const std::string_view name = kind.name;
    if (!name.ends_with("type")) return nullptr;
    const std::string stem(name.substr(0, name.size() - std::string_view("type").size()));
    for (const std::string& count : {stem + "num", stem + "cnt", stem + "count", std::string("num")}) {
        if (const FieldInfo* found = table.find(count)) return found;
    }
    return nullptr;
}

std::string RowFinding::text() const {
    if (!variable.empty()) return fmt::format("{}, variable {}, column {}: {}", table, variable, column, problem);
    return fmt::format("{}, row {}, column {}: {}", table, row, column, problem);
}

std::vector<RowFinding> checkRowValues(const TableFileOf& fileOf, const ArtNames& art) {
    RowChecker checker(fileOf, art);
    for (const RecordInfo* table : tablesRecords()) {
        if (table->isRow && std::ranges::any_of(table->fields, hasRules)) checker.check(*table);
    }
    checker.checkGlobalVars();
    for (const Series& wanted : series) checker.checkSeries(wanted);
    for (const Places& wanted : places) checker.checkPlaces(wanted);
    for (const Layout& wanted : layouts()) checker.checkLayout(wanted);
    checker.checkGearHandIns();
    checker.checkHegemonySides();
    checker.checkTimetable();
    checker.checkSeasonWeeks();
    checker.checkKeysOfNone();
    for (const Ladder& wanted : ladders) checker.checkLadder(wanted);
    for (const EnergyPurchases& wanted : energyPurchases) checker.checkEnergyPurchases(wanted);
    for (const TowerLevels& wanted : towerLevels) checker.checkTowerLevels(wanted);
    checker.checkGuidedStudies();
    checker.checkUnlockedDisplays();
    for (const NeededWith& wanted : neededWiths) checker.checkNeededWith(wanted);
    checker.checkWeighedGroups();
    for (const Span& wanted : spans) checker.checkSpan(wanted);
    for (const Reach& wanted : reaches) checker.checkReach(wanted);
    for (const AimMeasure& wanted : aimMeasures) checker.checkAimMeasure(wanted);
    for (const MeasuredGoal& wanted : measuredGoals) checker.checkMeasuredGoal(wanted);
    for (const DaySpanColumns& wanted : daySpanColumns) checker.checkDaySpan(wanted);
    for (const Rising& wanted : risings) checker.checkRising(wanted);
    for (const RisingSteps& wanted : risingSteps) checker.checkRisingSteps(wanted);
    for (const Tiers& wanted : tiers) checker.checkTiers(wanted);
    for (const BattleModel& wanted : battleModels) checker.checkBattleModel(wanted);
    checker.checkSoldierModels();
    for (const Choice& wanted : choices) checker.checkChoice(wanted);
    for (const WholeNumber& wanted : wholeNumbers) checker.checkWholeNumber(wanted);
    checker.checkMountStageModels();
    for (const NamedTemplate& wanted : namedTemplates) checker.checkNamedTemplate(wanted);
    for (const NeededMembers& needed : neededMembers()) {
        if (!needed.table.empty()) checker.checkNeededMembers(needed);
    }
    return checker.findings();
}

}  // namespace legions
