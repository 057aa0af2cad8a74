#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "base/system/files.h"
#include "protocol/codec/streams.h"
#include "support/base/expected_error.h"
#include "support/server/bare_client.h"
#include "support/server/copied_tables.h"
#include "tables/files/data_table_loader.h"
#include "tables/files/table_file.h"
#include "tables/index/table_loading.h"
#include "tables/rows/competition.h"
#include "tables/rows/exchange.h"
#include "tables/rows/global_var.h"
#include "tables/rows/guide.h"
#include "tables/rows/rewards.h"

namespace legions::localserver {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableFiles, AServerDoesNotStartOnATableCutInHalf) {
    const CopiedTables tables;
    tables.cutInHalf("g_mall");
    const ExpectedError decoding("class name(g_mall_table)");
    EXPECT_THAT([&] { TestServer server(tables.path()); },
                ThrowsMessage<TableFileError>(AllOf(HasSubstr("g_mall_table.bytes"), HasSubstr("damaged"))));
}

/// A red envelope whose draw names no random group would be paid for and give nothing, and a guide stage's buff that is
/// not there would fail the power of every player past that stage: the server does not start on either, and says where
/// it is.
TEST(TableFiles, AServerDoesNotStartOnARowThatNamesNothing) {
    const g_expansion_red_envelope envelope{.id = 1, .system_id = 9999, .currency = 99, .vip_exp = 990};
    const g_guide_stage stage{.stage = 1, .level = 1, .rwd_battle_global_buff1 = 9999};
    const struct {
        const char* table;
        std::vector<std::uint8_t> file;
        const char* finding;
    } cases[] = {
        {"g_expansion_red_envelope", codec::encode(TableFile<g_expansion_red_envelope>{{envelope}}),
         "g_expansion_red_envelope, row 1, column system_id: 9999 names no row of g_rewards_groupedRandom"},
        {"g_guide_stage", codec::encode(TableFile<g_guide_stage>{{stage}}),
         "g_guide_stage, row 1, column rwd_battle_global_buff1: 9999 names no row of g_battle_global_buff"},
    };
    for (const auto& bad : cases) {
        const CopiedTables tables;
        writeFile(tables.fileOf(bad.table), codec::asChars(bad.file));
        EXPECT_THAT([&] { TestServer server(tables.path()); },
                    ThrowsMessage<TableFileError>(
                        AllOf(HasSubstr(fmt::format("{}_table.bytes", bad.table)), HasSubstr(bad.finding))));
    }
}

/// A combine that needs none of what it takes would be divided by at the first combine that anyone asks for: the server
/// does not start on it, and says where it is.
TEST(TableFiles, AServerDoesNotStartOnACombineThatNeedsNothing) {
    const CopiedTables tables;
    std::vector<g_combine> combines = DataTableLoader::loadRecords<g_combine>(tables.path());
    ASSERT_FALSE(combines.empty());
    g_combine& spoilt = combines.back();
    spoilt.needNum = 0;
    writeFile(tables.fileOf("g_combine"), codec::asChars(codec::encode(TableFile<g_combine>{combines})));
    const std::string finding = fmt::format("g_combine, row {}.{}, column needNum: 0, where the column cannot be 0",
                                            spoilt.combine_type, spoilt.order_index);
    EXPECT_THAT([&] { TestServer server(tables.path()); },
                ThrowsMessage<TableFileError>(AllOf(HasSubstr("g_combine_table.bytes"), HasSubstr(finding))));
}

/// Each of these packed and loaded without a word: a page of no lots stopped the server at the first look at the
/// auction, a shop of a hundred million goods grew it by gigabytes, as did a reward of a hundred million pieces of
/// gear, a boss in cell 200 of a city of 16 aborted it, a combine of no reward took the treasures and gave nothing, a
/// meal at 25:00 never opened, and a maze's fight of no battle, an alliance without the rank of its president or
/// without its sign-in failed each handler that read them; so did a line-up's skill of a level that it lacks, a hero of
/// no soldiers, a talent of no stat, a bracket without its first round, a mount without its stages, and a ceiling of
/// cultivation below 0 aborted the server. The server does not start on any, and says where it is.
TEST(TableFiles, AServerDoesNotStartOnAValueThatTheCodeCannotTake) {
    const auto var = [](E_g_global_var variable) { return RowToSpoil{"id", static_cast<std::int64_t>(variable)}; };
    const RowToSpoil gear{"reward_type", static_cast<std::int64_t>(E_g_reward_type::hero_equip)};
    const struct {
        const char* table;
        const char* column;
        SpoiltValue value;
        RowToSpoil row;
        const char* finding;
    } cases[] = {
        {"g_global_var", "val_int", 0, var(E_g_global_var::auction_max_goods_cnt_of_page),
         "variable auction_max_goods_cnt_of_page, column val_int: 0 is outside"},
        {"g_global_var", "val_int", 256, var(E_g_global_var::Skill_Slot_Each_Page),
         "variable Skill_Slot_Each_Page, column val_int: 256 is outside"},
        {"g_global_var", "val_int", 100000000, var(E_g_global_var::mystic_shop_goods_cnt),
         "variable mystic_shop_goods_cnt, column val_int: 100000000 is outside"},
        {"g_global_var", "val_int", 100000000, var(E_g_global_var::jueZhan_shop_item_count),
         "variable jueZhan_shop_item_count, column val_int: 100000000 is outside"},
        {"g_rewards", "reward_num", 100000000, gear, "column reward_num: 100000000 is outside 1..1000"},
        {"g_hegemony_city", "boss_index", 200, {}, "column boss_index: 200 is past the cell_cnt"},
        {"g_combine", "rwdNum", 0, {}, "column rwdNum: 0, where the column cannot be 0"},
        {"g_alliance_maze_features", "battle_id", 0, {}, "column battle_id: 0 names no row of g_battle"},
        {"g_alliance_rank", "id", 4, {}, "row president, column id: president names no row of g_alliance_rank"},
        {"g_alliance_active", "id", 99, {}, "row sign, column id: sign names no row of g_alliance_active"},
        {"g_hegemony_team", "id", 99, {}, "row first, column id: first names no row of g_hegemony_team"},
        {"g_find_resource", "id", 0, {}, "row energy, column id: energy names no row of g_find_resource"},
        {"g_find_resource", "perfect_consume_type", 0, {}, "column perfect_consume_type: 0 names no row of g_res_type"},
        {"g_competition", "register_dur", 0, {}, "column register_dur: 0 is outside 1..86400"},
        {"g_hero_equip_cultivate_consume_type",
         "id",
         99,
         {},
         "row all_item, column id: all_item names no row of g_hero_equip_cultivate_consume_type"},
        {"g_hero_equip_levelup",
         "level",
         255,
         {},
         "column level: level 0 is missing among the rows of type 1 and rarity 2"},
        {"g_hero_skill_level", "level", 255, {"id", 3001}, "column level: level 1 is missing among the rows of id "},
        {"g_battle_legions",
         "hero_actively_skill_level",
         255,
         {},
         "column hero_actively_skill_level: 255 names no row of g_hero_skill_level with the actively_skill "},
        {"g_hero", "soldiers_type1", 0, {}, "column soldiers_type1: 0 names no row of g_soldiers_type"},
        {"g_hero_skill", "c1", -1, {"id", 3001}, "column c1: -1 is outside 0..32, for its script talent.lua"},
        {"g_rich_man_pk_circle", "id", 0, {}, "row 1, column id: 1 names no row of g_rich_man_pk_circle"},
        {"g_res_type",
         "id",
         200,
         {"id", static_cast<std::int64_t>(E_g_res_type::voucher)},
         "row voucher, column id: voucher names no row of g_res_type"},
        {"g_mount", "id", 0, {}, "row 0, column id: g_mount_upgrade has no stage 0 among the rows of id 0"},
        {"g_hero_equip_cultivate_ceiling", "critical", -1, {}, "column critical: -1 is outside 0..524288"},
        {"g_alliance_active", "once_rwd_active", 100000000, {}, "column once_rwd_active: 100000000 is outside 0..1000"},
        {"g_global_var", "val_int", -1, var(E_g_global_var::invited_rewards_id),
         "variable invited_rewards_id, column val_int: -1 names no row of g_rewards"},
        {"g_rewards_groupedRandom", "prob", -1, {}, "column prob: -1 is outside 0..1000000"},
        {"g_rewards_groupedRandom_items_weight", "weight", -1, {}, "column weight: -1 is outside 0..1000000"},
        // Level 0, which every function that no VIP level opens names, is left to those functions.
        {"g_vip", "level", 250, {"level", 12}, "column level: level 12 is missing"},
        {"g_alliance_building_level", "level", 7, {}, "column level: level 1 is missing among the rows of building 1"},
        {"g_global_var", "val_int", 0, var(E_g_global_var::alliance_creat_need_resType),
         "variable alliance_creat_need_resType, column val_int: 0 names no row of g_res_type"},
        {"g_global_var", "val_int", 0, var(E_g_global_var::rich_battle_id),
         "variable rich_battle_id, column val_int: 0 names no row of g_battle"},
        {"g_global_var", "val_int", 0, var(E_g_global_var::draw_coin_mall_id),
         "variable draw_coin_mall_id, column val_int: 0 names no row of g_mall"},
        {"g_global_var", "val_int", 0, var(E_g_global_var::skill_tower_qinglong_card_id),
         "variable skill_tower_qinglong_card_id, column val_int: 0 names no row of g_hero"},
        {"g_global_var", "val_int", 0, var(E_g_global_var::hegemony_rewards_dur),
         "variable hegemony_rewards_dur, column val_int: 0 is outside"},
        {"g_rich_man_pk_circle", "week1", 8, {}, "column week1: 8 is outside 1..7"},
        {"g_rich_man_pk_circle", "close2_hour", 255, {}, "column close2_hour: 255 is outside 0..23"},
        {"g_hegemony_city_type", "cell_cnt", 255, {}, "column cell_cnt: 255 is outside 1..64"},
        {"g_profession", "atk_dist", 100000000, {}, "column atk_dist: 100000000 is outside 0..524288"},
        {"g_hero_skill_level", "n1", -100000000, {}, "column n1: -100000000 is outside 0..524288"},
        {"g_hero", "gender", 255, {}, "column gender: 255 is outside 0..1"},
        {"g_hero_skill_select_target_type", "isSort", 255, {}, "column isSort: 255 is outside 0..2"},
        {"g_energy_activite", "start_time", std::string("25:00"), {}, "column start_time: \"25:00\" is no time of day"},
        {"g_energy_activite", "end_time", std::string("-3:00"), {}, "column end_time: \"-3:00\" is no time of day"},
        {"g_energy_activite", "start_time", std::string("noon"), {}, "column start_time: \"noon\" is no time of day"},
        {"g_hero",
         "id",
         0,
         {"id", 11008, Spoiling::removal},
         "row 11008, column id: 11008 names no row of g_hero, where"},
        {"g_jueZhan_camp", "id", 0, {.as = Spoiling::copy}, "row 0, column id: 0 is outside 1..255"},
        {"g_jueZhan_battlefield", "id", 0, {.as = Spoiling::copy}, "row 0, column id: 0 is outside 1..255"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.finding);
        const CopiedTables tables;
        tables.spoil(bad.table, bad.column, bad.value, bad.row);
        EXPECT_THAT(
            [&] { TestServer server(tables.path()); },
            ThrowsMessage<TableFileError>(AllOf(HasSubstr(fmt::format("{}_table.bytes", bad.table)),
                                                HasSubstr(fmt::format("{}, ", bad.table)), HasSubstr(bad.finding))));
    }
}

/// A row of an energy past those that the game has pools for failed every login with "map::at"; the server fills the
/// pools that it has, and lets both players in.
TEST(TableFiles, AnEnergyThatTheGameHasNoPoolForStopsNoLogin) {
    const CopiedTables tables;
    tables.spoil("g_energy_type", "id", 6, {"id", 5, Spoiling::copy});
    TestServer server(tables.path());
    BareClient(server, "veteran").logIn();
    BareClient(server, "newcomer").logIn();
}

/// Every table of the load order in turn holds no rows: one that the game needs stops the start with its name, as does
/// one whose rows others name or need; any other is coped with wherever the server reads it, through its start, a
/// veteran's login and a new player's.
class AnEmptyTable : public testing::TestWithParam<TableBase*> {};

TEST_P(AnEmptyTable, StopsTheServerWithItsNameOrLetsBothPlayersIn) {
    const TableBase& table = *GetParam();
    const CopiedTables tables;
    tables.empty(table.name());
    if (needsRows(table)) {
        const std::string file = tables.fileOf(table.name()).filename().string();
        EXPECT_THAT([&] { TestServer server(tables.path()); },
                    ThrowsMessage<TableFileError>(AllOf(HasSubstr(file), HasSubstr("holds no rows"))));
        return;
    }
    std::optional<TestServer> server;
    try {
        server.emplace(tables.path());
    } catch (const TableFileError& refusal) {
        // Named, or needed: every alliance building type needs its first level.
        EXPECT_THAT(refusal.what(), AnyOf(HasSubstr(fmt::format("names no row of {}", table.name())),
                                          HasSubstr(fmt::format("{} has no ", table.name()))));
        return;
    }
    BareClient(*server, "veteran").logIn();
    BareClient(*server, "newcomer").logIn();
}

INSTANTIATE_TEST_SUITE_P(EveryTable, AnEmptyTable, testing::ValuesIn(tablesInLoadOrder()),
                         [](const testing::TestParamInfo<TableBase*>& table) {
                             return std::string(table.param->name());
                         });

}  // namespace
}  // namespace legions::localserver
