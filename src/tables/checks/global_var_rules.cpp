#include "tables/checks/global_var_rules.h"

#include <limits>

#include "tables/rules/wishing_tree_rules.h"

namespace legions {
namespace {

using Var = E_g_global_var;
using enum GlobalVarRule::Form;

/// A count that is divided by or taken a remainder of, even behind a guard: 0 is no page.
constexpr GlobalVarRule divisor(Var variable, std::int64_t most) {
    return {variable, Count, 1, most};
}

/// A count that becomes records, turns of a loop or an allocation: as many as the game needs, and no more.
constexpr GlobalVarRule count(Var variable, std::int64_t most) {
    return {variable, Count, 0, most};
}

/// A number that its readers hold in a byte, or in two: what a narrower type cuts would be another number.
constexpr GlobalVarRule byte(Var variable) {
    return {variable, Count, 0, 255};
}

constexpr GlobalVarRule twoBytes(Var variable) {
    return {variable, Count, 0, 65535};
}

/// A price, which the client and the server read in 32 bits without a sign: below 0 it would be some four billion to
/// the one and, to a reader that takes it for none, nothing to the other. One past what anyone holds may stand.
constexpr GlobalVarRule price(Var variable) {
    return {variable, Count, 0, std::numeric_limits<std::int32_t>::max()};
}

/// An hour of the day, or a minute of the hour.
constexpr GlobalVarRule hour(Var variable) {
    return {variable, Count, 0, 23};
}

constexpr GlobalVarRule minute(Var variable) {
    return {variable, Count, 0, 59};
}

/// Seconds that a timer waits or that a phase lasts, which the readers add to the clock's 32 bits; where the least is
/// 1, a timer of no seconds would come round again at the same moment, for good.
constexpr GlobalVarRule seconds(Var variable, std::int64_t least, std::int64_t most) {
    return {variable, Count, least, most};
}

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kWeek = 7 * kDay;
constexpr std::int64_t kMonth = 30 * kDay;

/// The id of a row that the readers look up: a resource that a price is paid in, a battle, a good of the mall, a card.
constexpr GlobalVarRule names(Var variable, std::string_view table) {
    return {variable, Names, 0, 0, table};
}

constexpr GlobalVarRule namesIfAny(Var variable, std::string_view table) {
    return {variable, NamesIfAny, 0, 0, table};
}

/// A float that scales a price, a reward or a step, or is a chance: below 0 it would turn a raise into a fall and a
/// price into a gift, and an integer made of it would be none.
constexpr GlobalVarRule rate(Var variable, std::int64_t most) {
    return {variable, Number, 0, most};
}

/// A sound of the interface that the client plays by name.
constexpr GlobalVarRule sound(Var variable) {
    return {variable, Sound, 0, 0, "Sound/2D"};
}

/// A text or a sprite that the client shows by its name.
constexpr GlobalVarRule text(Var variable) {
    return {variable, Text};
}

constexpr GlobalVarRule sprite(Var variable) {
    return {variable, Sprite};
}

constexpr GlobalVarRule spans(Var variable, std::int64_t most = kMostDaySpans) {
    return {variable, SpansOfDay, 1, most};
}

constexpr GlobalVarRule weekDays(Var variable) {
    return {variable, WeekDays};
}

// clang-format off
constexpr GlobalVarRule rules[] = {
    // Pages that lists are cut into; a hero's passive skills are shown a page at a time, of the twelve slots that a
    // hero has, in a byte.
    divisor(Var::auction_max_goods_cnt_of_page, 100),
    divisor(Var::alliance_auction_items_cnt_of_page, 100),
    divisor(Var::alliance_maze_battle_history_page, 100),
    divisor(Var::competition_list_per_page_count, 100),
    divisor(Var::new_pvp_rank_page_show_number, 100),
    divisor(Var::hegemony_page_show_max_number, 100),
    divisor(Var::Skill_Slot_Each_Page, 12),
    // Divided by: the replay's frames a second, the health that one cereal cures, the step of a duel's score, and the
    // most of a hero's base attribute, by which its bars are filled.
    divisor(Var::ava_replay_speed, 1000),
    divisor(Var::hegemony_cure_per_cereal, 1000000),
    divisor(Var::pvp_calcScore_K, 1000),
    divisor(Var::hero_baseattr_max, 1000000),
    // Seconds between a cell's gatherings, each of which the war schedules after the last.
    divisor(Var::hegemony_rewards_dur, 86400 * 7),
    // Lists that keep the latest so many: none kept would be no list.
    divisor(Var::jueZhan_daily_audit_rank_num, 1000),
    divisor(Var::expansion_red_envelope_record_sum, 1000),
    divisor(Var::open_pay_box_max_msg, 1000),
    divisor(Var::open_pay_box_max_self_msg, 1000),
    divisor(Var::arena_atk_report_max_count, 1000),
    divisor(Var::arena_dfn_report_max_count, 1000),
    divisor(Var::social_groupMsg_MaxCacheCount_showing, 10000),
    divisor(Var::social_groupMsg_MaxCacheCount_client, 10000),
    divisor(Var::social_whisper_MaxCacheCount_perRole, 10000),
    divisor(Var::social_recent_maxCacheCount, 10000),
    // The goods of a shop and the heroes of a duel's pool, each a record of the player's snapshot; the cells of the
    // skill tower's grid, which it walks.
    count(Var::mystic_shop_goods_cnt, 100),
    count(Var::jueZhan_shop_item_count, 100),
    count(Var::alliance_shop_item_num, 100),
    count(Var::rtspvp_max_save_ba, 100),
    // The wishing tree's weights of a slot, as the rows' weights of a draw are bounded: a relation raises them, and
    // the draw takes them in thousandths.
    count(Var::wishing_tree_fixed_weight, 1000000),
    count(Var::wishing_tree_base_weight, 1000000),
    count(Var::wishing_tree_purple_hero_weight, 1000000),
    count(Var::wishing_tree_orange_hero_weight, 1000000),
    // The client weighs the fixed slots of the wishing tree by their number here, and the window lays out its own.
    {Var::wishing_tree_base_index_num, Count, kWishingTreeFixedSlots, kWishingTreeFixedSlots},
    divisor(Var::skill_tower_x_max_length, 50),
    divisor(Var::skill_tower_y_max_length, 50),
    // Held in a byte where they are read: counts, levels, kinds of resource and reward, ids of the mall's tabs, and the
    // turnplate's draws, which the super player's add to.
    byte(Var::alliance_battle_bid_city_max),
    byte(Var::new_turnplate_sum),
    byte(Var::super_gm_new_turnplate_num),
    byte(Var::alliance_battle_bid_need_level),
    byte(Var::alliance_battle_buff_times_max),
    byte(Var::alliance_battle_max_bufftimes),
    byte(Var::alliance_battle_win_times_max),
    byte(Var::alliance_boss_start_need_member_cnt),
    byte(Var::alliance_task_daily_times),
    byte(Var::alliance_task_need_player_level),
    byte(Var::card_set_permanent_free_times_daily),
    byte(Var::expedition_hero_put_level),
    byte(Var::friendrequest_inputcode),
    byte(Var::gab_max_times),
    byte(Var::hegemony_level_max),
    byte(Var::hegemony_garrison_level_init),
    byte(Var::hegemony_occupy_level_init),
    byte(Var::hero_destiny_use_item_count),
    byte(Var::hero_stage_consume_hero_cnt_max),
    {Var::pvp_initial_level, Count, 1, 255},
    byte(Var::recruit_shop_first_reward_type),
    byte(Var::riding_times_max_daily),
    byte(Var::rob_anti_hour_max),
    byte(Var::rob_sweep_cnt),
    byte(Var::sevenDayactivity_heroshow_day),
    byte(Var::true_charge_growth_pack_unlock_level),
    byte(Var::wishing_tree_continuity_times),
    // Held in two bytes where they are read: counts, a level, the ids of battles, items, heroes, cards and draws.
    twoBytes(Var::alliance_battle_bid_need_member_num),
    twoBytes(Var::alliance_battle_buff_need_item_cnt),
    twoBytes(Var::amass_exchange_item_need_level),
    twoBytes(Var::card_set_draw_period_times),
    twoBytes(Var::change_alliance_name_card_item_id),
    twoBytes(Var::change_name_card_item_id),
    twoBytes(Var::climb_sweep_need_item_id),
    twoBytes(Var::hegemony_conquer_value_max),
    twoBytes(Var::launch_benefits_hero_id),
    twoBytes(Var::new_turnplate_system_id),
    twoBytes(Var::shop_refresh_need_item_id),
    names(Var::skill_replace_stone_item_id, "g_item"),
    names(Var::send_barrage_need_item_id, "g_item"),
    // Ids of the rows that their readers look up: the resource that a price is paid in, the battle of a mode, the sets
    // that the first payments give, the mystic shop's NPC, the cards of the skill tower, and the goods of the mall that
    // a draw's coins buy, where the mall has any.
    names(Var::alliance_creat_need_resType, "g_res_type"),
    names(Var::send_world_msg_need_res_tyep, "g_res_type"),
    names(Var::recruit_shop_first_need_res_type, "g_res_type"),
    names(Var::recruit_shop_refresh_need_res_type, "g_res_type"),
    names(Var::shop_refresh_need_res_type, "g_res_type"),
    names(Var::mystic_shop_refresh_need_res_type, "g_res_type"),
    names(Var::hero_foster_rebirth_need_res_type, "g_res_type"),
    names(Var::climb_sweep_need_res_type, "g_res_type"),
    names(Var::lucky_round_reset_res_type, "g_res_type"),
    names(Var::knapsack_expansion_consume_type, "g_res_type"),
    names(Var::explore_buy_consumption_res_type, "g_res_type"),
    names(Var::explore_return_neeed_res_type, "g_res_type"),
    names(Var::alliance_maze_buy_times_need_res_type, "g_res_type"),
    names(Var::wishing_tree_type, "g_res_type"),
    names(Var::arena_battle_id, "g_battle"),
    names(Var::jueZhan_battle_id, "g_battle"),
    names(Var::expedition_battle_id, "g_battle"),
    names(Var::rich_battle_id, "g_battle"),
    names(Var::ava_battle_id, "g_battle"),
    names(Var::competition_battle_id, "g_battle"),
    names(Var::pvp_battle_id, "g_battle"),
    names(Var::invited_rewards_id, "g_rewards"),
    names(Var::payRwd_first_rewards_id, "g_rewards"),
    names(Var::payRwd_second_rewards_id, "g_rewards"),
    names(Var::mystic_shop_npc, "g_npc"),
    // The VIP level that buying the fund needs: one past the last would sell it to nobody.
    names(Var::buy_fund_need_vip_level, "g_vip"),
    names(Var::skill_tower_common_card_id, "g_hero"),
    names(Var::skill_tower_qinglong_card_id, "g_hero"),
    names(Var::skill_tower_baihu_card_id, "g_hero"),
    names(Var::skill_tower_zhuque_card_id, "g_hero"),
    names(Var::skill_tower_xuanwu_card_id, "g_hero"),
    namesIfAny(Var::draw_coin_mall_id, "g_mall"),
    // The reward sets that a mode, a feature or an offer shows or gives by their id, and the items that a hero's
    // growth is paid in or a bought attempt gives; the amulet and the stones of a skill's replacement and the gems of
    // gear's inlays, which the skill tower holds in two bytes.
    names(Var::world_boss_lucky_reward_id, "g_rewards"),
    names(Var::world_boss_possible_get, "g_rewards"),
    names(Var::explore_maybe_get, "g_rewards"),
    names(Var::expedition_easy_final_rewards_id, "g_rewards"),
    names(Var::expedition_hard_final_rewards_id, "g_rewards"),
    names(Var::rob_reward_id, "g_rewards"),
    names(Var::arena_battle_win_rwd_id, "g_rewards"),
    names(Var::arena_battle_failed_rwd_id, "g_rewards"),
    names(Var::hegemony_recommend_rewards_id, "g_rewards"),
    names(Var::today_first_pay_rewards_id, "g_rewards"),
    names(Var::launch_benefits_rewards, "g_rewards"),
    names(Var::gab_showingrwd, "g_rewards"),
    names(Var::rich_showrewards_id, "g_rewards"),
    names(Var::card_set_draw_period_times_rewards, "g_rewards"),
    names(Var::soldier_hero_item_id, "g_item"),
    names(Var::hero_destiny_use_item_id, "g_item"),
    names(Var::hero_cultivate_consume_item_id, "g_item"),
    names(Var::alliance_maze_buy_item_id, "g_item"),
    names(Var::alliance_battle_buff_need_item_id, "g_item"),
    names(Var::amass_exp_exchange_item, "g_item"),
    names(Var::skill_replace_Amulet_item_id, "g_item"),
    names(Var::skill_tower_monster_xuanwu_stone_item_id, "g_item"),
    names(Var::skill_tower_monster_zhuque_stone_item_id, "g_item"),
    names(Var::skill_tower_monster_baihu_stone_item_id, "g_item"),
    names(Var::skill_tower_monster_qinglong_stone_item_id, "g_item"),
    names(Var::hero_equip_inlay_item0_id, "g_item"),
    names(Var::hero_equip_inlay_item1_id, "g_item"),
    names(Var::hero_equip_inlay_item2_id, "g_item"),
    names(Var::hero_equip_inlay_item3_id, "g_item"),
    namesIfAny(Var::piece_coin_mall_id, "g_mall"),
    // Timers and phases: the siege's cheering before a circle, its pause after a circle's replay, its gathering after
    // the bidding, the decisive war's battles one after the other and a part of it, the boss fights, the hegemony's
    // holdings, cures, captures and protections, the tournament's cool-down, a lot's sale, a boss's start, a wish, a
    // red packet, the wait before joining another alliance, and how long an unused icon stays cached. A shop, the luck
    // round and the maze's rounds start again when theirs ends.
    seconds(Var::alliance_battle_fight_buff_dur, 0, kHour),
    seconds(Var::alliance_battle_delay_time, 0, kHour),
    seconds(Var::alliance_battle_dur_prepare, 0, 12 * kHour),
    seconds(Var::juezhan_each_battle_dur, 1, kHour),
    seconds(Var::jueZhan_participate_max_dur, 0, kDay),
    seconds(Var::world_boss_battle_continue_time, 0, kDay),
    seconds(Var::hegemony_occupy_dur, 0, kDay),
    seconds(Var::hegemony_cure_hero_dur, 0, kDay),
    seconds(Var::hegemony_conquer_time, 0, kDay),
    seconds(Var::hegemony_main_boss_open_time, 0, kDay),
    seconds(Var::hegemony_protect_dur, 0, kDay),
    seconds(Var::hegemony_capture_dur, 0, kDay),
    seconds(Var::competition_register_cd, 0, kDay),
    seconds(Var::auction_timeout_dur, 0, kWeek),
    seconds(Var::alliance_boss_start_timeout_second, 0, kDay),
    // A wish of no time is granted and gone at once: the wishing salary could never be earned.
    seconds(Var::alliance_wishing_dur, 1, kDay),
    seconds(Var::alliance_red_packet_life, 0, kWeek),
    seconds(Var::alliance_join_interval_seconds, 0, kWeek),
    seconds(Var::playerCustomIcon_cacheMaxTime, 0, kDay),
    seconds(Var::mystic_shop_dur, 1, kWeek),
    seconds(Var::alliance_shop_refresh_period, 1, kWeek),
    seconds(Var::recruit_shop_refresh_interval, 1, kWeek),
    seconds(Var::lucky_round_update_ts, 1, kWeek),
    seconds(Var::alliance_maze_start_to_end_dur, 1, kMonth),
    seconds(Var::alliance_maze_end_to_start_dur, 0, kMonth),
    // Days, which their readers make seconds in 32 bits: how long a leader may stay away, and the vouchers' quota's
    // period, which starts again when it ends.
    count(Var::alliance_leader_deadline, 365),
    {Var::voucher_quota_limit_reset_interval, Count, 1, 365},
    // The session's buffers, each allocated whole when it connects; the places of the bags, to which a privilege's
    // are added in an int; and the rewards that wait in the temporary bag while the bags are full.
    {Var::IMPORTANT_RecvBufSize, Count, 1, 16 << 20},
    {Var::IMPORTANT_SendBufSize, Count, 1, 16 << 20},
    count(Var::max_card_num, 100000),
    count(Var::max_hero_equip_cnt, 100000),
    count(Var::max_hero_magic_weapon_cnt, 100000),
    count(Var::max_player_equipment_cnt, 100000),
    count(Var::temp_item_cnt_max, 1000),
    // A cheer's price in diamonds, and the members that each side of a siege's city may send, which a city's list
    // shows.
    count(Var::gab_inspire_consume, 100000),
    count(Var::alliance_battle_mb_join_num, 1000),
    // The characters that a chat line and a barrage may have, which the server takes four times over in bytes.
    count(Var::chat_char_limit, 1000),
    count(Var::send_barrage_char_limit, 1000),
    // The characters that a name, a notice, a declaration and a comment may have, within the bytes that a request
    // carries of them: a player's name 64, an alliance's 32, a notice or a declaration 512 and a comment 512. A
    // character takes three bytes at most for each one that it counts, or for each two of a width (the alliance's
    // name and notice).
    count(Var::playername_char_limit, 64 / 3),
    count(Var::alliance_create_name_limit, 32 * 2 / 3),
    count(Var::alliance_set_notice_content_num_limit, 512 * 2 / 3),
    count(Var::alliance_set_manifesto_content_num_limit, 512 / 3),
    count(Var::hero_comment_content_limit, 512 / 3),
    // The comments that a board's window shows before it asks for more, which the server sends a page at a time.
    count(Var::hero_comment_show_count, 100),
    // Prices in a resource or in diamonds: creating an alliance, a world line, the recruit shop's first goods and its
    // refresh, a draw of coins, the shops' refresh by their base and step, a gear's rebirth, a lot put up for auction,
    // the fund, the tower's sweeps, the siege's cheer, the explorer's purchase, the hegemony's cures and occupation,
    // and the maze's attempts.
    price(Var::alliance_creat_need_resValue),
    price(Var::send_world_msg_need_res_value),
    price(Var::recruit_shop_first_need_res_value),
    price(Var::recruit_shop_refresh_need_res_value),
    price(Var::draw_coin_once_need_diamondReal),
    price(Var::shop_refresh_need_res_num_base),
    price(Var::shop_refresh_need_res_num_delta),
    price(Var::hero_foster_rebirth_need_res_value),
    price(Var::auction_submit_need_money),
    price(Var::buy_fund_need_diamond_real),
    price(Var::climb_sweep_need_res_num_base),
    price(Var::climb_sweep_need_res_num_delta),
    price(Var::alliance_battle_buff_need_diamond),
    price(Var::explore_buy_consumption_res_sum),
    price(Var::hegemony_cure_hero_need_diamond),
    price(Var::hegemony_cure_finish_need_diamond),
    price(Var::hegemony_occupy_need_diamond),
    price(Var::hegemony_occupy_need_cereal),
    price(Var::alliance_maze_buy_times_need_res_num),
    // Hours between a duel's streaks, which the readers make seconds in 32 bits; none counts no streak.
    count(Var::rtspvp_win_interval_time, 24 * 365),
    // Times of the day: the world boss's openings, the hour at which the siege's bidding closes, and the hours at
    // which the expedition and the regain begin their day.
    hour(Var::world_boss_open_time1),
    minute(Var::world_boss_open_time1_minute),
    hour(Var::world_boss_open_time2),
    minute(Var::world_boss_open_time2_minute),
    hour(Var::alliance_battle_time_bid),
    hour(Var::expedition_reset_time),
    hour(Var::system_update_time_1),
    // The hour at which the arena tells that its daily rewards are sent, "at 21:00".
    hour(Var::arena_daily_rwd_time),
    // Floats that scale: the step of an alliance's and of the world's auction over the last bid, the reward of a lost
    // decisive war, the wishing tree's gain, the diamonds of a second of a duel's box, the heroes of a breakthrough,
    // a rarity's price and the hegemony's buff of an enemy's times; and chances: of the merchant's coming, and what
    // a stone adds to a skill's replacement.
    rate(Var::alliance_auction_scale, 10),
    rate(Var::auction_salehero_PricePerChange, 1),
    rate(Var::jueZhan_lose_once_rwd_multiple, 100),
    rate(Var::jueZhan_lose_twice_rwd_multiple, 100),
    rate(Var::wishing_tree_res_conf, 100),
    rate(Var::pvp_box_consume_scale, 100),
    rate(Var::hero_stage_same_coef, 100),
    rate(Var::rarity2_consume_coef, 100),
    rate(Var::rarity3_consume_coef, 100),
    rate(Var::rarity4_consume_coef, 100),
    rate(Var::rarity5_consume_coef, 100),
    rate(Var::hegemony_enemy_buff_coef, 100),
    rate(Var::mystic_shop_new_story_prob, 1),
    rate(Var::skill_replace_stone_item_prob, 1),
    rate(Var::skill_tower_monster_stone_prob, 1),
    // A hero's base values where his row gives none, scaled by his aptitude and levels in the battle's fixed-point
    // numbers: past a million a hero's health would overflow the fury that it is weighed by.
    {Var::hero_origin_hp, Number, 0, 1000000},
    {Var::hero_origin_atk, Number, 0, 1000000},
    {Var::hero_origin_dfn, Number, 0, 1000000},
    {Var::hero_origin_s_dfn, Number, 0, 1000000},
    // Seconds between the checks of the assets' downloads: none would check every frame.
    {Var::assetdl_checkgap, Number, 1, kDay},
    // The siege's sounds of a hit, a heal and a death.
    sound(Var::alliance_battle_damage_sound),
    sound(Var::alliance_battle_heal_sound),
    sound(Var::alliance_battle_death_sound),
    // What a reward without a table of its own is shown as, and the notices of the world's messages.
    sprite(Var::player_exp_icon),
    text(Var::player_exp_name),
    text(Var::player_exp_desc),
    sprite(Var::player_energy_icon),
    text(Var::player_energy_name),
    text(Var::player_energy_desc),
    sprite(Var::amass_exp_icon),
    text(Var::amass_exp_name),
    text(Var::amass_exp_desc),
    text(Var::world_msg_rtspvp_open),
    text(Var::jueZhan_double_worldMsg),
    // Texts read as spans of the day and days of the week.
    // The duels' window tells their hours on one line, which holds two spans.
    spans(Var::pvp_open_time, 2),
    spans(Var::juezhan_double_integral),
    spans(Var::jueZhan_daily_fight_time),
    spans(Var::jueZhan_daily_truce_time),
    weekDays(Var::alliance_battle_open),
    weekDays(Var::jueZhan_open_week),
};
// clang-format on

}  // namespace

std::string_view GlobalVarRule::column() const {
    switch (form) {
        case Count:
        case Names:
        case NamesIfAny: return "val_int";
        case Number: return "val_float";
        case SpansOfDay:
        case WeekDays:
        case Sound:
        case Text:
        case Sprite: return "val_string";
    }
    return {};
}

ValueProblem GlobalVarRule::problemOf(std::int32_t valInt, float valFloat, const std::string& valString) const {
    switch (form) {
        case Count: return problemOfRange(valInt, least, most);
        case Number: return problemOfRange(valFloat, least, most);
        case SpansOfDay: return problemOfSpansOfDay(valString, static_cast<std::size_t>(most));
        case WeekDays: return problemOfWeekDays(valString);
        case Names:
        case NamesIfAny:
        case Sound:
        case Text:
        case Sprite: break;
    }
    return std::nullopt;
}

std::span<const GlobalVarRule> globalVarRules() {
    return rules;
}

}  // namespace legions
