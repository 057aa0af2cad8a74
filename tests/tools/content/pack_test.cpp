#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <span>

#include "base/system/files.h"
#include "base/text/enum_names.h"
#include "base/text/strings.h"
#include "protocol/catalogue/record_json.h"
#include "support/base/folders.h"
#include "support/tables/spoilt_row.h"
#include "tables/files/data_table_loader.h"
#include "tables/files/table_file.h"
#include "tables/index/table_loading.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "tables/texts/built_in_texts.h"
#include "tables/texts/localization.h"
#include "tools/content/pack_step.h"
#include "tools/content/record_types.h"

namespace legions {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// The header of a hero row whose faction, rarity, aptitude, profession, formation and soldiers `Pack::writeHeroes`
/// gives.
const std::string kHero =
    "[g_hero] id type=normal aptitude_id=1 faction=wei prof=infantry init_rarity=white "
    "soldiers_type1=1 atk_type=atk";

struct SampleChange {
    std::string table;
    std::string column;
    SpoiltValue value;
    RowToSpoil row;
};

struct BadValue;

/// Rows that the code counts on or reaches by a level, left out or out of their place: what the packer says of the
/// rows written, and what the loader says of the sample so changed.
struct MissingPlace {
    std::string rows;
    std::string packed;
    std::vector<SampleChange> changes;
    std::string loaded;
    /// The file that the packer names: that of the rows written, or of the least content that they join.
    std::string file = "bad.rows";
};

/// Every property of the battle, by which the line-ups sum their heroes.
const std::string kBattleProps =
    "[g_battle_prop] id\nhp_max\natk\ndfn\ns_dfn\natk_speed\nmotion\natk_dist\ntread\npunct\nbleed\nfire\n"
    "electric\npoison\ncritical\nevade\ncritical_resist\nevade_resist\ndamage\ndamage_reduce\nrecover\n"
    "hp_max_percent\natk_percent\ndfn_percent\ns_dfn_percent\ncure_promote\nintelligence\nmorality\nforce\nlead\n"
    "luck\nprof_damage\nprof_damage_reduce\n";

/// The first level and stage of the treasure 3303, which every treasure has.
const std::string kTreasureLevels =
    "[g_hero_magic_weapon_levelup] weapon_id level\n3303 1\n[g_hero_magic_weapon_upgrade] weapon_id stage\n3303 0\n";

class Pack : public testing::Test {
protected:
    void write(const std::string& file, const std::string& text) { writeFile(context.source / file, text); }

    /// The least that content of heroes must hold: the heroes whom the game shows by their numbers, the one
    /// faction, rarity, aptitude, profession, formation and soldiers from the start that they and a test's own heroes
    /// (`kHero`) are of, and the breakthrough's conditions and prices of the stages that a test's heroes reach, and
    /// the first level of the soldiers.
    void writeHeroes(const std::string& heroes = "11008\n13002\n13048\n14001\n") {
        write("tables/heroes.rows",
              "[g_faction] id\nwei\n[g_hero_rarity] rarity\nwhite\n[g_hero_aptitude] id\n1\n"
              "[g_hero_stage_condition] stage\n0..10\n[g_hero_stage_consumption] rarity=1 stage_level\n0..10\n"
              "[g_profession] id\ninfantry\n[g_soldiers_type] type is_default=1\n1\n"
              "[g_formation] id row\n1 1\n[g_profession_formation] prefession_id hero_rarity formation_id\n"
              "profession.infantry hero_rarity.white 1\n" +
                  kHero + "\n" + heroes);
    }

    /// Every table as it was packed, even one of no rows that the game's start would refuse.
    void packAndLoad() {
        PackStep::runAll(context);
        for (TableBase* table : tablesInLoadOrder())
            table->load(DataTableLoader::readTable(context.output / "resources", table->name()));
    }

    std::string errorOfPacking() {
        try {
            PackStep::runAll(context);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    /// A column that cannot be 0, with rows of the content that hold a 0 in it at `row`.
    struct ZeroCase {
        const char* table;
        const char* column;
        const char* rows;
        const char* row;
    };

    /// Each case is refused by the packer at its row, and by the loader in the sample's file of the table with a 0 in
    /// its first row, as another tool could write it.
    void expectZeroRefused(std::span<const ZeroCase> cases) {
        TemporaryFolder loaded;
        for (const TableBase* table : tablesInLoadOrder()) {
            const auto sample = readFile(DataTableLoader::pathOf(packedContentFolder() / "resources", table->name()));
            writeFile(DataTableLoader::pathOf(loaded.path(), table->name()), sample.value());
        }
        for (const ZeroCase& zero : cases) {
            SCOPED_TRACE(zero.table);
            const std::string finding = fmt::format("{}, row {}, column {}: 0, where the column cannot be 0",
                                                    zero.table, zero.row, zero.column);
            write("tables/bad.rows", fmt::format("[{}] {}\n", zero.table, zero.rows));
            EXPECT_THAT(errorOfPacking(), HasSubstr("bad.rows:2: error: " + finding));

            const RecordInfo& file = *findRecordType(std::string(zero.table) + "_table");
            const std::filesystem::path path = DataTableLoader::pathOf(loaded.path(), zero.table);
            const std::string sample = readFile(path).value();
            auto rows = nlohmann::ordered_json::parse(decodeJsonText(file, codec::asBytes(sample)));
            ASSERT_NE(rows["records"][0][zero.column], 0);
            rows["records"][0][zero.column] = 0;
            writeFile(path, codec::asChars(encodeJsonText(file, rows.dump())));
            EXPECT_THAT([&] { loadAllTables(loaded.path()); },
                        ThrowsMessage<TableFileError>(
                            AllOf(HasSubstr(path.filename().string()), HasSubstr(fmt::format("{}, row ", zero.table)),
                                  HasSubstr(fmt::format("column {}: 0, where", zero.column)))));
            writeFile(path, sample);
        }
    }

    /// Each value is refused by the packer at its row, and by the loader in a copy of the sample with the value in
    /// the row that the case names, as another tool could write it.
    void expectValuesRefused(std::span<const BadValue> cases);

    /// Each case is refused by the packer in the file of its rows, and by the loader in the sample so changed, as
    /// another tool could write it.
    void expectRefused(std::span<const MissingPlace> cases) {
        TemporaryFolder loaded;
        for (const TableBase* table : tablesInLoadOrder()) {
            const auto sample = readFile(DataTableLoader::pathOf(packedContentFolder() / "resources", table->name()));
            writeFile(DataTableLoader::pathOf(loaded.path(), table->name()), sample.value());
        }
        for (const MissingPlace& missing : cases) {
            SCOPED_TRACE(missing.packed);
            write("tables/bad.rows", missing.rows);
            EXPECT_THAT(errorOfPacking(),
                        AllOf(HasSubstr(missing.file + ":"), HasSubstr(": error: " + missing.packed)));

            for (const SampleChange& change : missing.changes)
                spoilRow(loaded.path(), change.table, change.column, change.value, change.row);
            EXPECT_THAT([&] { loadAllTables(loaded.path()); },
                        ThrowsMessage<TableFileError>(HasSubstr(missing.loaded)));
            for (const SampleChange& change : missing.changes) {
                const auto sample = packedContentFolder() / "resources";
                writeFile(DataTableLoader::pathOf(loaded.path(), change.table),
                          readFile(DataTableLoader::pathOf(sample, change.table)).value());
            }
        }
    }

    TemporaryFolder folder;
    PackContext context{folder.path() / "source", folder.path() / "packed"};
};

TEST_F(Pack, ReadsNamedFieldsColumnsDefaultsAndContinuations) {
    writeHeroes();
    write("tables/b/more.rows",
          "[g_hero]\nid=1 type=1 aptitude_id=1 faction=1 prof=1 init_rarity=1 soldiers_type1=1 atk_type=1\n"
          "[g_faction] id\n2\n");
    write("tables/a/heroes.rows", R"(# Two heroes.
[g_hero] id icon hp faction=2 hp=50 type=1 aptitude_id=1 prof=1 init_rarity=1 soldiers_type1=1 atk_type=1
7 spear_maiden 900 type=exp   # a remark
    atk_interval=1.5 model="two \"words\" # kept"
3 - - faction=1 atk=res_type.diamond

[g_global_var] id val_int
alliance_boss_max_reward -60
)");
    write("tables/c/models.rows", R"([g_battle_unit_model] name
"two \"words\" # kept"
)");
    packAndLoad();

    const g_hero seven{.id = 7,
                       .faction = 2,
                       .icon = "spear_maiden",
                       .model = "two \"words\" # kept",
                       .init_rarity = 1,
                       .aptitude_id = 1,
                       .prof = 1,
                       .type = 2,
                       .atk_type = 1,
                       .hp = 900,
                       .atk_interval = 1.5f,
                       .soldiers_type1 = 1};
    EXPECT_THAT(std::vector(g_hero_k.begin(), g_hero_k.end()),
                ElementsAre(seven,
                            g_hero{.id = 3,
                                   .faction = 1,
                                   .init_rarity = 1,
                                   .aptitude_id = 1,
                                   .prof = 1,
                                   .type = 1,
                                   .atk_type = 1,
                                   .hp = 50,
                                   .atk = 2,
                                   .soldiers_type1 = 1},
                            g_hero{.id = 1,
                                   .faction = 1,
                                   .init_rarity = 1,
                                   .aptitude_id = 1,
                                   .prof = 1,
                                   .type = 1,
                                   .atk_type = 1,
                                   .soldiers_type1 = 1},
                            Field(&g_hero::id, 11008), Field(&g_hero::id, 13002), Field(&g_hero::id, 13048),
                            Field(&g_hero::id, 14001)));
    EXPECT_EQ(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_boss_max_reward), -60);
    EXPECT_EQ(g_global_var_k.at(33).code_name, "alliance_boss_max_reward");
    EXPECT_TRUE(DataTableLoader::loadRecords<g_mail_type>(context.output / "resources").empty());
}

TEST_F(Pack, RangesRepeatARowAndFormulasUseItsFields) {
    write("tables/curves.rows", R"x([g_hero_inherit] need_item_cnt=(need_item_id / 2 + 0.29 * 100)
rarity=4..5 stage=0..2 need_item_id=(rarity * (10 + stage) - stage % 2)
[g_item_type] id
hero_upgrade
[g_item] type=hero_upgrade
id=8..9 icon=gem_$(id - 7) name=t"Gem of {0} $(id*10)"
id=40..60
)x");
    packAndLoad();

    ASSERT_EQ(g_hero_inherit_k.size(), 6u);
    EXPECT_EQ(g_hero_inherit_k.nth(1), (g_hero_inherit{4, 1, 43, 21 + 29}));
    EXPECT_EQ(g_hero_inherit_k.back(), (g_hero_inherit{5, 2, 60, 30 + 29}));
    EXPECT_EQ(g_item_k.at(9).icon, "gem_2");
    EXPECT_EQ(Localization::findLocText(g_item_k.at(8).name), "Gem of {0} 80");
    EXPECT_EQ(Localization::findLocText(g_item_k.at(9).name), "Gem of {0} 90");
}

TEST_F(Pack, TextsFillBothLanguagesAndTheBuiltInSet) {
    write("texts/ui.txt", "a = 1 = one[C] #1\\n2\nspaced = \" x \"\nspoken = \"Go\" or \"stay\"\nempty =\n");
    packAndLoad();

    const auto expected =
        ElementsAre(loc_text{"a", "1 = one, #1\n2", "1 = one[C] #1\n2"}, loc_text{"spaced", " x ", " x "},
                    loc_text{"spoken", R"("Go" or "stay")", R"("Go" or "stay")"}, loc_text{"empty"});
    EXPECT_THAT(std::vector(loc_text_k.begin(), loc_text_k.end()), expected);
    EXPECT_THAT(readBuiltInTexts(context.output), expected);
}

TEST_F(Pack, AMistakeIsReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n[g_nothing]\nid=1", "there is no table [g_nothing]"},
        {"\n[cs_timer]", "there is no table [cs_timer]"},
        {"\n[g_hero] id nose", "g_hero has no field nose"},
        {"\nid=1", "needs a [table] line"},
        {"[g_hero]\nid=1 nose=2", "g_hero has no field nose"},
        {"[g_hero]\nid=65536", "id: 65536 is out of range"},
        {"[g_hero]\nid=-1", "id: -1 is out of range"},
        {"[g_hero]\nid=1.5", "neither an integer"},
        {"[g_hero]\ntype=dragon", "a member of its enumeration"},
        {"[g_hero]\nhp=\"1\"", "hp is a number"},
        {"[g_hero]\nid=1 id=2", "id is set twice"},
        {"[g_hero] id\n1 2", "no column for the value \"2\""},
        {"[g_hero]\nicon=\"open", "quote is not closed"},
        {"[g_hero]\nhp=(atk) atk=(hp)", "depends on itself"},
        {"[g_hero]\nhp=(1 / atk)", "divides by zero"},
        {"[g_hero]\nhp=(1 +", "lacks a value"},
        {"[g_hero]\nid=1..2 hp=1..2", "g_hero has the key 1 already"},
    };
    for (const auto& [rows, message] : cases) {
        write("tables/bad.rows", rows);
        EXPECT_THAT(errorOfPacking(), AllOf(HasSubstr("bad.rows:2: error: "), HasSubstr(message))) << rows;
    }
}

TEST_F(Pack, ARepeatedKeyNamesBothPlacesAndEveryMistakeIsReported) {
    write("tables/a.rows", "[g_rewards] id index\n1 2\n2 1\n");
    write("tables/b.rows", "[g_rewards] id index\n1 2\n");
    write("texts/a.txt", "ok = OK\nok = Fine\nno equals sign\n");
    EXPECT_THAT(errorOfPacking(),
                AllOf(HasSubstr("b.rows:2: error: g_rewards has the key 1.2 already"), HasSubstr("a.rows:2"),
                      HasSubstr("a.txt:2: error"), HasSubstr("a.txt:3: error")));
    EXPECT_FALSE(std::filesystem::exists(context.output));
}

// A row that packs is still refused when its values make no sense: a mall row of no price would be sold for nothing.
TEST_F(Pack, ARowThatMakesNoSenseIsNamedWithTableRowAndColumn) {
    write("tables/items.rows",
          "[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n"
          "[g_res_type] id\ndiamond\ndiamond_real\nvoucher\nalliance_coin\nalliance_funds\n"
          "[g_rewards] id index reward_type reward_id reward_num\n7 1 item 101 1\n[g_vip] level discount=1 "
          "box_rewards_id=7\n0\n");
    const std::string mall =
        "[g_mall] id reward_type=item template_id=101 num=1 need_res_type=diamond "
        "need_res_value=50 discount=1 can_buy=1\n3 ";
    const std::pair<std::string, const char*> cases[] = {
        {mall + "discount=0", "g_mall, row 3, column discount: 0 is not a fraction in (0, 1]"},
        {mall + "discount=-1", "g_mall, row 3, column discount: -1 is not a fraction"},
        {mall + "discount=1.5", "g_mall, row 3, column discount: 1.5 is not a fraction"},
        {mall + "need_res_value=0", "g_mall, row 3, column need_res_value: 0, where the column cannot be 0"},
        {mall + "num=0", "g_mall, row 3, column num: 0, where"},
        {mall + "template_id=999", "g_mall, row 3, column template_id: 999 names no row of g_item"},
        {mall + "reward_type=resource template_id=99", "column template_id: 99 names no row of g_res_type"},
        {"[g_routine] type reward_id count=1\nbattle_arena_any 9",
         "g_routine, row 8, column reward_id: 9 names no row of g_rewards"},
        {"[g_rewards] id index reward_type reward_id reward_num\n8 1 hero 4040 1",
         "g_rewards, row 8.1, column reward_id: 4040 names no row of g_hero"},
        {"[g_rewards] id index reward_type reward_id reward_num\n8 1 99 1 1",
         "g_rewards, row 8.1, column reward_id: its reward type 99 is none"},
        // The loader drops these from their sets; the packer names them.
        {"[g_rewards] id index reward_type reward_id reward_num\n8 1 item 101 0",
         "g_rewards, row 8.1, column reward_num: 0, where the column cannot be 0"},
        {"[g_rewards] id index reward_type reward_id reward_num\n8 1 item 0 1",
         "g_rewards, row 8.1, column reward_id: 0 names no row of g_item"},
        {"[g_amass_level] season_id level normal_rewards_id\n1 1 9", "column normal_rewards_id: 9 names no row"},
        {mall + "need_res_type=money", "g_mall, row 3, column need_res_type: 1 names no row of g_res_type"},
        {"[g_item] id type\n102 itembox", "g_item, row 102, column type: 11 names no row of g_item_type"},
        {"[g_npc] id function_type\n1 function.mall",
         "g_npc, row 1, column function_type: 10 names no row of g_function"},
        {"[g_trial] type diff base_rewards_id battle_id\ntrial_type.money 1 7 0",
         "g_trial, row 3.1, column type: 3 names no row of g_trial_type"},
    };
    for (const auto& [rows, message] : cases) {
        write("tables/bad.rows", rows);
        EXPECT_THAT(errorOfPacking(), AllOf(HasSubstr("bad.rows:2: error: "), HasSubstr(message))) << rows;
    }

    // A level without a reward of one half names none by 0, as does a character who opens no function.
    writeHeroes();
    write("tables/bad.rows", mall + "discount=0.5\n[g_routine_type] id\nbattle_arena_any\n" +
                                 "[g_routine] type reward_id count=1\nbattle_arena_any 7\n" +
                                 "[g_amass_level] season_id level normal_rewards_id advance_rewards_id\n1 1 7 0\n" +
                                 "[g_amass_season] id advance_box_rewards_id=7 advance_box_need_res_value=1 " +
                                 "advance_box_need_res_type=diamond count_hero=11008\n1\n[g_npc] id\n1\n");
    packAndLoad();
    EXPECT_EQ(g_mall_k.at(3).discount, 0.5f);
    EXPECT_EQ(g_amass_level_k.at(1, 1).advance_rewards_id, 0u);
    EXPECT_EQ(g_npc_k.at(1).function_type, 0);
}

// A column that the game divides by, takes a remainder of or steps by cannot be 0, and neither the packer nor the
// loader lets one through: a combine of needNum 0 stopped the server at the first combine that anyone asked for.
TEST_F(Pack, AColumnThatIsDividedByRefusesZeroAtPackingAndAtLoading) {
    write("tables/named.rows",
          "[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n"
          "[g_rewards] id index reward_type reward_id reward_num\n7 1 item 101 1\n"
          "[g_displayunit_mount] id\n1\n"
          "[g_amass_season] id advance_box_rewards_id advance_box_need_res_value count_hero=11008\n1 7 1\n");
    writeHeroes();
    const ZeroCase divisors[] = {
        {"g_combine", "needNum", "combine_type order_index needId needNum rwdId rwdNum\nhero 1 1 0 1 1", "1.1"},
        {"g_hero_equip", "piece_item_cnt", "id piece_item_id piece_item_cnt\n7 101 0", "7"},
        {"g_mount", "piece_item_cnt", "id du_mount_id piece_item_id piece_item_cnt\n7 1 101 0", "7"},
        {"g_knapsack_expansion", "expansion_number", "id expansion_number max_expansion\n1 0 500", "1"},
        {"g_energy_type", "value", "id value max_real_num\npve 0 120", "1"},
        {"g_battle_type", "duration", "id duration\nstory_battle 0", "12"},
        {"g_mall", "need_res_value",
         "id reward_type template_id num need_res_type need_res_value discount\n3 item 101 1 diamond 0 1", "3"},
        {"g_activity_mall", "need_res_value",
         "id reward_type template_id num need_res_type need_res_value\n4 item 101 1 diamond 0", "4"},
        {"g_climb_shop", "need_res_num",
         "id reward_type reward_id reward_num need_res_type need_res_num\n5 item 101 1 diamond 0", "5"},
        {"g_routine_box", "need_integral", "id need_integral reward_id\n6 0 7", "6"},
        {"g_salary_box", "need_times", "id need_times reward_id\n6 0 7", "6"},
        {"g_amass_aim", "need_times", "id season_id need_times rewards_id\n6 1 0 7", "6"},
        {"g_alliance_red_packet", "max_count", "id need_res_type need_res_num max_count rewards_id\n1 diamond 100 0 7",
         "1"},
    };
    expectZeroRefused(divisors);
}

// What the payment flow orders is paid for: a package, a card or a pass of price 0 was drawn "$0", ordered, delivered
// and counted as a first payment. Every table that a payable's order is priced from keeps its price above 0; a pay
// back of price 0 is the gift of time online, which is no order.
TEST_F(Pack, APayableOfNoPriceIsRefusedAtPackingAndAtLoading) {
    writeHeroes();
    const ZeroCase payables[] = {
        {"g_pay_diamond_real", "currency", "id currency\n1 0", "1"},
        {"g_pay_card", "currency", "id currency\n1 0", "1"},
        {"g_medicbox", "currency", "id currency\n1 0", "1"},
        {"g_activity_purchase_limitation", "currency", "id currency\n1 0", "1"},
        {"g_micropayments_reward", "price", "id price\n1 0", "1"},
        {"g_new_micropayments_reward", "price", "id price\n1 0", "1"},
        {"g_hero_rmb_gift", "currency", "id currency\n1 0", "1"},
        {"g_activity_pay_week_card", "currency", "id currency\n1 0", "1"},
        {"g_amass_advance", "currency", "amass_id index currency\n1 1 0", "1.1"},
        {"g_expansion_red_envelope", "currency", "id currency\n1 0", "1"},
        {"g_level_battle_pass", "currency", "id currency\n1 0", "1"},
        {"g_sub_pay", "currency", "id currency\n1 0", "1"},
        {"g_cheap_pay", "currency", "id currency\n1 0", "1"},
    };
    expectZeroRefused(payables);
}

/// A gear task asks for a hero's, gear's or a treasure's pieces, whose sources its hand-in shows to a player who has
/// none: an energy potion, as the sample once asked, showed a count of 0 and no way to raise it; a hero's token led
/// only to the hero list's page of the tokens held, which lacked him; and gear's shards and a treasure's fragments led
/// to the auction, which sells heroes alone. The treasure raid shows the fragments of a common treasure to anyone, and
/// a rare one's only to a player who holds one of them. The packer refuses a piece without such a source at its row,
/// and the loader another tool's file of the sample that asks for one.
TEST_F(Pack, AGearTaskAsksForPiecesWhoseSourcesItsHandInShows) {
    writeHeroes();
    const std::string items =
        "[g_item_type] id\nhero_piece\nhero_equip_piece\nhero_magic_weapon_piece\nplayer_energy_pve\n"
        "[g_item] id type\n11008 hero_piece\n2201 hero_equip_piece\n33011 hero_magic_weapon_piece\n"
        "34011 hero_magic_weapon_piece\n142 player_energy_pve\n[g_function] id\nauction\ncard_pack\nelite_battle\nrob\n"
        "[g_hero_magic_weapon_type] id\natk\n[g_hero_magic_weapon] id type rarity\n3301 atk 3\n3401 atk 4\n"
        "[g_hero_magic_weapon_piece] weapon_id index piece_item_id\n3301 1 33011\n3401 1 34011\n"
        "[g_hero_magic_weapon_levelup] weapon_id level=1\n3301\n3401\n"
        "[g_hero_magic_weapon_upgrade] weapon_id stage=0\n3301\n3401\n"
        "[g_trace_target] id function\nauction function.auction\ngenerals_piece function.card_pack\n"
        "eliteBattle_search function.elite_battle\nrob function.rob\n"
        "[g_trace] id trace_type argument target\n1 hero_piece 0 trace_target.generals_piece\n"
        "2 hero_piece 0 trace_target.eliteBattle_search\n3 hero_equip_special 0 trace_target.auction\n"
        "4 hero_treasure 0 trace_target.auction\n5 hero_treasure 0 trace_target.rob\n"
        "[g_alliance_task_hero] round index item_id\n";
    write("tables/bad.rows", items + "1 1 33011\n");
    EXPECT_EQ(errorOfPacking(), "no error");
    write("tables/bad.rows", items + "1 1 2201\n1 2 142\n1 3 11008\n1 4 34011\n");
    const std::string packed = errorOfPacking();
    EXPECT_THAT(packed, HasSubstr("g_alliance_task_hero, row 1.1, column item_id: item 2201 is of the kind "
                                  "hero_equip_piece, whose hand-in lists no source that shows it to a player who has "
                                  "none, but auction"));
    EXPECT_THAT(packed, HasSubstr("g_alliance_task_hero, row 1.2, column item_id: item 142 is of the kind "
                                  "player_energy_pve, where a gear task asks for a hero's, gear's or a treasure's "
                                  "pieces"));
    EXPECT_THAT(packed, HasSubstr("g_alliance_task_hero, row 1.3, column item_id: item 11008 is of the kind "
                                  "hero_piece, whose hand-in lists no source that shows it to a player who has none, "
                                  "but generals_piece, eliteBattle_search: the targets of g_trace, rows 1, 2, of "
                                  "trace_type hero_piece and argument 0"));
    EXPECT_THAT(packed, HasSubstr("g_alliance_task_hero, row 1.4, column item_id: item 34011 is of the kind "
                                  "hero_magic_weapon_piece, whose hand-in lists no source that shows it to a player "
                                  "who has none, but auction, rob: the targets of g_trace, rows 4, 5"));
    // Where g_trace lacks the kind's sources, the value to mend is there.
    const std::string noGearSources =
        items.substr(0, items.find("3 hero_equip_special")) + items.substr(items.find("4 hero_treasure"));
    write("tables/bad.rows", noGearSources + "1 1 2201\n");
    EXPECT_THAT(errorOfPacking(),
                HasSubstr("g_alliance_task_hero, row 1.1, column item_id: item 2201 is of the kind hero_equip_piece, "
                          "and g_trace has no source of hero_equip_special that names no thing, a row of that "
                          "trace_type and argument 0"));

    TemporaryFolder loaded;
    for (const TableBase* table : tablesInLoadOrder()) {
        const auto sample = readFile(DataTableLoader::pathOf(packedContentFolder() / "resources", table->name()));
        writeFile(DataTableLoader::pathOf(loaded.path(), table->name()), sample.value());
    }
    for (const auto& [item, words] :
         {std::pair<std::int64_t, std::string>{142, "is of the kind player_energy_pve"},
          {13002, "is of the kind hero_piece, whose hand-in lists no source"},
          {2201,
           "is of the kind hero_equip_piece, whose hand-in lists no source that shows it to a player who has "
           "none, but eliteBattle_search, auction"}}) {
        spoilRow(loaded.path(), "g_alliance_task_hero", "item_id", item);
        EXPECT_THAT(
            [&] { loadAllTables(loaded.path()); },
            ThrowsMessage<TableFileError>(AllOf(
                HasSubstr("g_alliance_task_hero_table"),
                HasSubstr(fmt::format("g_alliance_task_hero, row 1.1, column item_id: item {} {}", item, words)))));
    }
}

/// A slot of the week's calendar at the times, with the functions of each day from Monday, two a day.
std::string calendarSlot(int id, std::string_view times, const std::array<int, 14>& functions) {
    return fmt::format("{} \"{}\" {}\n", id, times, fmt::join(functions, " "));
}

/// The calendar tells each function at the times that it keeps: the Tower, which shared the world boss's slots, read
/// his fights of an hour as its own when they were mended. The packer refuses a slot of the boss that tells other
/// times than his fights, that holds another function, or a day that lists him at one fight and not the other; the
/// loader refuses another tool's file of the sample that puts the Tower beside him.
TEST_F(Pack, ACalendarSlotTellsTheTimesThatItsFunctionsKeep) {
    const std::string fights =
        "[g_global_var] id val_int\nworld_boss_open_time1 12\nworld_boss_open_time1_minute 30\n"
        "world_boss_open_time2 20\nworld_boss_open_time2_minute 30\nworld_boss_battle_continue_time 3600\n"
        "[g_calendar_activity] id times num1_value_0 num1_value_1 num2_value_0 num2_value_1 num3_value_0 "
        "num3_value_1 num4_value_0 num4_value_1 num5_value_0 num5_value_1 num6_value_0 num6_value_1 num7_value_0 "
        "num7_value_1\n";
    const std::string tower = calendarSlot(1, "12:00-14:00", {142, 0, 142, 0, 0, 0, 0, 0, 0, 0, 142, 149, 0, 0});
    const std::string noon = calendarSlot(2, "12:30-13:30", {124, 0, 0, 0, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::string evening = calendarSlot(3, "20:30-21:30", {124, 0, 0, 0, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    write("tables/bad.rows", fights + tower + noon + evening);
    EXPECT_EQ(errorOfPacking(), "no error");

    // A finding of the boss's times names the variables that make his fights as well: the value to mend may be theirs.
    const std::string bothFights =
        "as g_global_var's world_boss_open_time1, world_boss_open_time1_minute, world_boss_open_time2, "
        "world_boss_open_time2_minute and world_boss_battle_continue_time tell";
    std::string eveningMoved = fights;
    eveningMoved.replace(eveningMoved.find("time2_minute 30"), 15, "time2_minute 0");
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {fights, tower + calendarSlot(2, "12:30-13:30", {124, 142, 0, 0, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + evening,
         "g_calendar_activity, row 2, column num1_value_1: climb stands in a slot of the world boss's fight, "
         "\"12:30-13:30\", whose times are the boss's alone"},
        {fights, tower + calendarSlot(2, "12:00-14:00", {124, 0, 0, 0, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + evening,
         "g_calendar_activity, row 2, column times: \"12:00-14:00\" lists the world boss, who fights at "
         "12:30-13:30 and 20:30-21:30, " +
             bothFights},
        {fights, tower + noon + calendarSlot(3, "20:30-21:30", {124, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         "g_calendar_activity, row 2, column num3_value_0: Wednesday lists the world boss, who fights on each of his "
         "days at 12:30-13:30 and 20:30-21:30, and no slot of that day tells his fight of 20:30-21:30, as "
         "g_global_var's world_boss_open_time2, world_boss_open_time2_minute and world_boss_battle_continue_time "
         "tell"},
        {eveningMoved, tower + noon + evening,
         "g_calendar_activity, row 3, column times: \"20:30-21:30\" lists the world boss, who fights at "
         "12:30-13:30 and 20:00-21:00, " +
             bothFights},
    };
    for (const auto& [variables, rows, finding] : cases) {
        write("tables/bad.rows", variables + rows);
        EXPECT_THAT(errorOfPacking(), HasSubstr(finding));
    }

    TemporaryFolder loaded;
    for (const TableBase* table : tablesInLoadOrder()) {
        const auto sample = readFile(DataTableLoader::pathOf(packedContentFolder() / "resources", table->name()));
        writeFile(DataTableLoader::pathOf(loaded.path(), table->name()), sample.value());
    }
    spoilRow(loaded.path(), "g_calendar_activity", "num1_value_1", std::int64_t{142}, {"id", 3});
    EXPECT_THAT([&] { loadAllTables(loaded.path()); },
                ThrowsMessage<TableFileError>(AllOf(HasSubstr("g_calendar_activity_table"),
                                                    HasSubstr("g_calendar_activity, row 3, column num1_value_1: climb "
                                                              "stands in a slot of the world boss's fight"))));
}

/// The sample content's tables, copied into a folder of the test's own, in which one value of one row at a time is
/// spoilt as another tool could write it.
class SpoiltSample {
public:
    SpoiltSample() {
        for (const TableBase* table : tablesInLoadOrder()) {
            const auto sample = readFile(DataTableLoader::pathOf(packedContentFolder() / "resources", table->name()));
            writeFile(DataTableLoader::pathOf(folder_.path(), table->name()), sample.value());
        }
    }

    /// Gives the path of the spoilt file; the next spoiling puts it back as it was.
    std::filesystem::path spoil(std::string_view table, std::string_view column, const SpoiltValue& value,
                                RowToSpoil row) {
        if (!spoilt_.empty()) writeFile(spoilt_, readFile(sampleOf(spoilt_)).value());
        spoilt_ = DataTableLoader::pathOf(folder_.path(), table);
        spoilRow(folder_.path(), table, column, value, row);
        return spoilt_;
    }

    const std::filesystem::path& path() const { return folder_.path(); }

private:
    static std::filesystem::path sampleOf(const std::filesystem::path& copy) {
        return packedContentFolder() / "resources" / "tables" / copy.filename();
    }

    TemporaryFolder folder_;
    std::filesystem::path spoilt_;
};

/// A value of one row that the packer and the loader refuse, with the words of the finding.
struct BadValue {
    std::string table;
    std::string rows;
    std::string finding;
    std::string column;
    SpoiltValue value;
    RowToSpoil row = {};
};

void Pack::expectValuesRefused(std::span<const BadValue> cases) {
    SpoiltSample sample;
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.finding);
        write("tables/bad.rows", fmt::format("[{}] {}\n", bad.table, bad.rows));
        EXPECT_THAT(errorOfPacking(), HasSubstr(fmt::format("bad.rows:2: error: {}", bad.finding)));

        // The sample's row has a key of its own, and its boss a city type of its own.
        const std::string_view finding = bad.finding;
        const std::string_view named = finding.substr(0, finding.find(", column "));
        const std::string_view told = finding.substr(named.size());
        const std::string place =
            named.starts_with("g_global_var") ? std::string(named) : bad.table + std::string(", row ");
        const std::filesystem::path path = sample.spoil(bad.table, bad.column, bad.value, bad.row);
        EXPECT_THAT([&] { loadAllTables(sample.path()); },
                    ThrowsMessage<TableFileError>(AllOf(HasSubstr(path.filename().string()), HasSubstr(place),
                                                        HasSubstr(told.substr(0, told.find(" of g_hegemony"))))));
    }
}

/// A global variable that holds the value, in the column of the value's type, and what its rule says of it.
BadValue badGlobal(E_g_global_var variable, const SpoiltValue& value, std::string_view words) {
    const std::string name = enumName(variable);
    const std::string column = std::holds_alternative<std::string>(value) ? "val_string" : "val_int";
    const std::string written = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return {"g_global_var",
            fmt::format("id {}\n{} {}", column, name, written),
            fmt::format("g_global_var, variable {}, column {}: {}", name, column, words),
            column,
            value,
            {"id", static_cast<std::int64_t>(variable)}};
}

/// A global variable whose float holds the value, written in the rows as `written`.
BadValue badGlobalFloat(E_g_global_var variable, std::string_view written, const SpoiltValue& value,
                        std::string_view words) {
    const std::string name = enumName(variable);
    return {"g_global_var",
            fmt::format("id val_float\n{} {}", name, written),
            fmt::format("g_global_var, variable {}, column val_float: {}", name, words),
            "val_float",
            value,
            {"id", static_cast<std::int64_t>(variable)}};
}

/// One of the world boss's openings and its length, the others as the sample has them, which are read together.
BadValue worldBossOpening(E_g_global_var variable, std::int64_t value, std::string_view words) {
    using Var = E_g_global_var;
    BadValue bad = badGlobal(variable, value, words);
    const std::pair<Var, int> sample[] = {{Var::world_boss_open_time1, 12},
                                          {Var::world_boss_open_time1_minute, 30},
                                          {Var::world_boss_open_time2, 20},
                                          {Var::world_boss_open_time2_minute, 30},
                                          {Var::world_boss_battle_continue_time, 3600}};
    for (const auto& [other, held] : sample) {
        if (other != variable) bad.rows += fmt::format("\n{} {}", enumName(other), held);
    }
    return bad;
}

/// A table read by a column in turn, whose rows leave `missing` out: the check names the row after the gap.
BadValue leftOut(const std::string& table, const std::string& rows, std::string_view row, const std::string& column,
                 std::int64_t missing, std::string_view among = {}) {
    return {table,
            rows,
            fmt::format("{}, row {}, column {}: {} {} is missing{}", table, row, column, column, missing, among),
            column,
            0,
            {column, missing, Spoiling::removal}};
}

/// A decisive war of ten thousand fights a day, which the server read again at each of its phases for good.
std::string tenThousandSpans() {
    return join(std::vector<std::string>(10000, "10:00-10:01"), "|");
}

// What the code divides by, counts records or turns by, indexes with or reads a time from cannot take any value:
// a page of no lots stopped the server at the first look at the auction, a page of 256 skill slots that a byte made 0
// stopped the client at a hero's skills, a shop of a hundred million goods never let a veteran in, and a boss in cell
// 200 of a city of 16 stopped the server at its start. Neither the packer nor the loader lets one through, and each
// names the table, the row or the variable, and the column.
TEST_F(Pack, AValueThatTheCodeCannotTakeIsRefusedAtPackingAndAtLoading) {
    using Var = E_g_global_var;
    const BadValue cases[] = {
        badGlobal(Var::auction_max_goods_cnt_of_page, 0, "0 is outside 1..100"),
        badGlobal(Var::Skill_Slot_Each_Page, 0, "0 is outside 1..12"),
        badGlobal(Var::Skill_Slot_Each_Page, 256, "256 is outside 1..12"),
        badGlobal(Var::mystic_shop_goods_cnt, 100000000, "100000000 is outside 0..100"),
        badGlobal(Var::jueZhan_shop_item_count, 100000000, "100000000 is outside 0..100"),
        badGlobal(Var::hegemony_level_max, 256, "256 is outside 0..255"),
        badGlobal(Var::world_boss_open_time1, 24, "24 is outside 0..23"),
        badGlobal(Var::arena_daily_rwd_time, 25, "25 is outside 0..23"),
        badGlobal(Var::pvp_open_time, std::string("0:00-25:00"), "\"0:00-25:00\" is no span of the day"),
        badGlobal(Var::jueZhan_daily_fight_time, tenThousandSpans(),
                  "10000 spans of the day are more than the 24 that it may hold"),
        badGlobal(Var::jueZhan_daily_truce_time, std::string("24:00-24:00"), "\"24:00-24:00\" is no span of the day"),
        badGlobal(Var::jueZhan_daily_fight_time, std::string("10:00-14:00|13:00-23:00"),
                  "\"13:00-23:00\" begins before \"10:00-14:00\" ends"),
        badGlobal(Var::pvp_open_time, std::string("22:00-02:00"), "\"22:00-02:00\" ends before it begins"),
        badGlobal(Var::pvp_open_time, std::string("8:00-9:00|10:00-14:00|18:00-23:00"),
                  "3 spans of the day are more than the 2 that it may hold"),
        badGlobal(Var::juezhan_double_integral, std::string("20:00-20:00"), "\"20:00-20:00\" ends where it begins"),
        badGlobal(Var::jueZhan_open_week, std::string("1|1"), "\"1\" is written twice"),
        worldBossOpening(Var::world_boss_open_time2, 12,
                         "the fight \"12:30-13:30\" begins before \"12:30-13:30\" ends"),
        worldBossOpening(Var::world_boss_open_time2, 23, "the fight of 23:30 for 3600 seconds runs past midnight"),
        worldBossOpening(Var::world_boss_open_time2, 9,
                         "the fight \"9:30-10:30\" comes after \"12:30-13:30\", out of the order of the day"),
        worldBossOpening(Var::world_boss_battle_continue_time, 0,
                         "0 seconds are less than the minute by which a fight opens and closes"),
        badGlobal(Var::alliance_battle_open, std::string("3|8"), "\"8\" is no day of the week"),
        // A float that no rule named took NaN, and a step below 0: a bot outbid a player's 13 at 0 or at 6.
        badGlobalFloat(Var::alliance_auction_scale, "nan", std::string("nan"), "nan is no finite number"),
        badGlobalFloat(Var::alliance_auction_scale, "inf", std::string("inf"), "inf is no finite number"),
        badGlobalFloat(Var::alliance_auction_scale, "-0.5", -0.5, "-0.5 is outside 0..10"),
        badGlobalFloat(Var::mystic_shop_new_story_prob, "1.5", 1.5, "1.5 is outside 0..1"),
        badGlobalFloat(Var::battleEnegy_speed, "-inf", std::string("-inf"), "-inf is no finite number"),
        badGlobal(Var::skill_replace_stone_item_id, 0, "0 names no row of g_item"),
        badGlobal(Var::payRwd_first_rewards_id, 2147483647, "2147483647 names no row of g_rewards"),
        badGlobal(Var::mystic_shop_npc, 2147483647, "2147483647 names no row of g_npc"),
        badGlobal(Var::wishing_tree_type, 100000000, "100000000 names no row of g_res_type"),
        badGlobal(Var::wishing_tree_base_weight, 2147483647, "2147483647 is outside 0..1000000"),
        badGlobal(Var::wishing_tree_orange_hero_weight, 3000000, "3000000 is outside 0..1000000"),
        badGlobal(Var::rob_reward_id, 0, "0 names no row of g_rewards"),
        badGlobal(Var::soldier_hero_item_id, 100000000, "100000000 names no row of g_item"),
        badGlobal(Var::skill_tower_monster_baihu_stone_item_id, 65651, "65651 names no row of g_item"),
        badGlobal(Var::gab_inspire_consume, 2147483647, "2147483647 is outside 0..100000"),
        // A price below 0: the recruit shop's refresh of -1 read as four billion diamonds, and the hegemony's
        // occupation as none on the server.
        badGlobal(Var::recruit_shop_refresh_need_res_value, -1, "-1 is outside 0..2147483647"),
        badGlobal(Var::hegemony_occupy_need_diamond, -1, "-1 is outside 0..2147483647"),
        badGlobal(Var::alliance_battle_mb_join_num, 2147483647, "2147483647 is outside 0..1000"),
        badGlobal(Var::alliance_battle_delay_time, -1, "-1 is outside 0..3600"),
        badGlobal(Var::alliance_battle_fight_buff_dur, 100000000, "100000000 is outside 0..3600"),
        badGlobal(Var::playerCustomIcon_cacheMaxTime, 100000000, "100000000 is outside 0..86400"),
        badGlobal(Var::juezhan_each_battle_dur, 0, "0 is outside 1..3600"),
        badGlobal(Var::voucher_quota_limit_reset_interval, 0, "0 is outside 1..365"),
        badGlobal(Var::IMPORTANT_RecvBufSize, 0, "0 is outside 1..16777216"),
        badGlobal(Var::max_card_num, 2147483647, "2147483647 is outside 0..100000"),
        badGlobal(Var::chat_char_limit, 1073741825, "1073741825 is outside 0..1000"),
        badGlobal(Var::send_barrage_char_limit, -1, "-1 is outside 0..1000"),
        badGlobal(Var::rtspvp_win_interval_time, 1193047, "1193047 is outside 0..8760"),
        {"g_pay_card", "id days\n1 49711", "g_pay_card, row 1, column days: 49711 is outside 0..3650", "days", 49711},
        {"g_salary_level", "level times reward_money\n1 1 2147483648",
         "g_salary_level, row 1.1, column reward_money: 2147483648 is outside 0..100000000", "reward_money",
         2147483648},
        {"g_riding_levelup_consume_type", "id afford_exp\nmoney 429496730",
         "g_riding_levelup_consume_type, row 2, column afford_exp: 429496730 is outside 0..100000000", "afford_exp",
         429496730},
        {"g_activity_pay_week_card", "id days\n1 65535",
         "g_activity_pay_week_card, row 1, column days: 65535 is outside 0..3650", "days", 65535},
        {"g_hero_rmb_gift", "id continue_ts\n1 4294967295",
         "g_hero_rmb_gift, row 1, column continue_ts: 4294967295 is outside 0..315360000", "continue_ts", 4294967295},
        {"g_limit_time_box", "id continue_ts\nmedicbox 315360001",
         "g_limit_time_box, row 1, column continue_ts: 315360001 is outside 0..315360000", "continue_ts", 315360001},
        {"g_explore_set_out_type", "id time\nset_out_type_1 4294967295",
         "g_explore_set_out_type, row 1, column time: 4294967295 is outside 0..315360000", "time", 4294967295},
        {"g_world_boss_times", "id duration\n0 4294967295",
         "g_world_boss_times, row 0, column duration: 4294967295 is outside 0..315360000", "duration", 4294967295},
        {"g_activity_wishing_tree_hero_relation_coefficient", "id coefficient\n4 1000",
         "g_activity_wishing_tree_hero_relation_coefficient, row 4, column coefficient: 1000 is outside 0..100",
         "coefficient", 1000},
        {"g_alliance_rank", "id add_member\npresident 255",
         "g_alliance_rank, row 1, column add_member: 255 is outside 0..1", "add_member", 255},
        {"g_rewards",
         "id index reward_type reward_id reward_num\n8 1 hero_equip 1 100000000",
         "g_rewards, row 8.1, column reward_num: 100000000 is outside 1..1000, for its reward_type hero_equip",
         "reward_num",
         100000000,
         {"reward_type", static_cast<int>(E_g_reward_type::hero_equip)}},
        {"g_rewards",
         "id index reward_type reward_id reward_num\n8 1 title 1 256\n[g_title] id index\n1 1",
         "g_rewards, row 8.1, column reward_id: 1.256 names no row of g_title",
         "reward_num",
         256,
         {"reward_type", static_cast<int>(E_g_reward_type::title)}},
        {"g_hero", "id type aptitude_id=1 faction=wei prof=infantry init_rarity=white soldiers_type1=1\n1 0",
         "g_hero, row 1, column type: 0 is outside 1..5", "type", 0},
        {"g_trial", "type diff\n1 0", "g_trial, row 1.0, column diff: 0 is outside 1..3", "diff", 0, {"diff", 1}},
        {"g_hegemony_city", "id type boss_index\n1 2 200\n[g_hegemony_city_type] id cell_cnt\n2 16",
         "g_hegemony_city, row 1, column boss_index: 200 is past the cell_cnt 16 of g_hegemony_city_type 2",
         "boss_index", 200},
        {"g_alliance_maze_features", "id index battle_id\n1 1 0",
         "g_alliance_maze_features, row 1.1, column battle_id: 0 names no row of g_battle", "battle_id", 0},
        {"g_alliance_maze_map",
         "id index point_x point_y\n1 1 0 0\n1 2 0 0",
         "g_alliance_maze_map, row 1.1, column point_x: (0, 0) is the place of row 1.2 too",
         "point_x",
         0,
         {"index", 2}},
        {"g_alliance_maze_map", "id index point_type features\n1 1 pathways 0",
         "g_alliance_maze_map, row 1.1, column features: 0 names no row of g_alliance_maze_features", "features", 0},
        {"g_alliance_maze_boss_id", "id map_id features\n1 1 0",
         "g_alliance_maze_boss_id, row 1.1, column features: 0 names no row of g_alliance_maze_features", "features",
         0},
        // A column that names a row of another table by number: a label that no row holds left the day's page
        // empty, a title of a rank that no row holds was never granted and drew no badge, a guide step or a
        // prerequisite battle that is not there threw where the client told the way to them, a maze boss on a cell
        // of no map threw at its drawing, and a once pay's box of a package that is not sold was never earned.
        {"g_sevenDay", "day label_1 label_2\n1 3 200",
         "g_sevenDay, row 1, column label_2: 200 names no row of "
         "g_sevenDay_activity_label",
         "label_2", 200},
        {"g_sevenDay_activities", "type index day label\ndaily_login 1 1 200",
         "g_sevenDay_activities, row 1.1, column label: 200 names no row of g_sevenDay_activity_label", "label", 200},
        {"g_pvp_level", "level reward_title_id reward_title_index\n1 6 9\n[g_title] id index\n6 1",
         "g_pvp_level, row 1, column reward_title_index: 9 names no row of g_title with the reward_title_id 6",
         "reward_title_index", 9},
        {"g_function_unlock",
         "id unlock_guide_stage unlock_guide_index\nstudy 1 99\n[g_guide] stage index\n1 1",
         "g_function_unlock, row 146, column unlock_guide_index: 99 names no row of g_guide with the "
         "unlock_guide_stage 1",
         "unlock_guide_index",
         99,
         {"unlock_guide_stage", 1}},
        {"g_story_battle",
         "stage_id index need_stage_id need_stage_index\n1 6 1 99\n[g_story_stage] id\n1",
         "g_story_battle, row 1.6, column need_stage_index: 99 names no row of g_story_battle with the need_stage_id 1",
         "need_stage_index",
         99,
         {"need_stage_id", 1}},
        {"g_alliance_maze_boss_id", "id map_id index1\n1 1 9999\n[g_alliance_maze_map] id index\n1 1",
         "g_alliance_maze_boss_id, row 1.1, column index1: 9999 names no row of g_alliance_maze_map with the map_id 1",
         "index1", 9999},
        {"g_hero_manual", "id rarity\n1 200", "g_hero_manual, row 1, column rarity: 200 names no row of g_hero_rarity",
         "rarity", 200},
        {"g_activity_once_pay_diamond", "id set_id\n200 1\n[g_pay_diamond_real] id\n1",
         "g_activity_once_pay_diamond, row 200.1, column id: 200 names no row of g_pay_diamond_real", "id", 200},
        // The privileges' seal and treasury are ordered, and their row of both seals, the reward of holding the two,
        // not.
        {"g_unlimited_privileges", "id type currency\n1 seal 0",
         "g_unlimited_privileges, row 1, column currency: 0 is outside 1..100000000, for its type seal", "currency", 0},
        // A tournament task of heroes of a profession that is not there could never be met.
        {"g_competition_task",
         "id type value1 value2\n7 hero_type 99 2",
         "g_competition_task, row 7, column value1: 99 names no row of g_profession",
         "value1",
         99,
         {"type", 7}},
        {"g_guide", "stage index npc_id1_to_create_when_start\n1 1 65535",
         "g_guide, row 1.1, column npc_id1_to_create_when_start: 65535 names no row of g_npc",
         "npc_id1_to_create_when_start", 65535},
        {"g_backpack_page_types", "id type\n9 1",
         "g_backpack_page_types, row 9.1, column id: 9 names no row of g_backpack_page", "id", 9},
        {"g_hero_rarity", "rarity passively_skill_cnt\n1 13",
         "g_hero_rarity, row 1, column passively_skill_cnt: 13 is outside 0..12", "passively_skill_cnt", 13},
        {"g_role_info", "id default_body_section\n1 65535",
         "g_role_info, row 1, column default_body_section: 65535 names no row of g_displayunit_section",
         "default_body_section", 65535},
        {"g_city", "id spawn_pos_x spawn_pos_z\n1 100000000 0",
         "g_city, row 1, column spawn_pos_x: 100000000 is outside -1000..1000", "spawn_pos_x", 100000000},
        {"g_combine", "combine_type order_index needId needNum rwdId rwdNum\nhero 1 1 1 1 0",
         "g_combine, row 1.1, column rwdNum: 0, where the column cannot be 0", "rwdNum", 0},
        {"g_energy_activite", "id start_time end_time\n1 25:00 14:00",
         "g_energy_activite, row 1, column start_time: \"25:00\" is no time of day", "start_time",
         std::string("25:00")},
        {"g_energy_activite", "id start_time end_time\n1 12:00 -3:00",
         "g_energy_activite, row 1, column end_time: \"-3:00\" is no time of day", "end_time", std::string("-3:00")},
        {"g_energy_activite", "id start_time end_time\n1 12:00 11:00",
         "g_energy_activite, row 1, column end_time: end_time \"11:00\" is not after the start_time \"12:00\"",
         "end_time", std::string("11:00")},
        {"g_energy_activite", "id start_time end_time\n1 12:00 12:00",
         "g_energy_activite, row 1, column end_time: end_time \"12:00\" is not after the start_time \"12:00\"",
         "end_time", std::string("12:00")},
        {"g_alliance_boss_auction_open", "id begin_time end_time\n1 12 11",
         "g_alliance_boss_auction_open, row 1, column end_time: end_time 11 is not after the begin_time 12", "end_time",
         11},
        {"g_alliance_boss_auction_open", "id begin_time end_time\n1 12 25",
         "g_alliance_boss_auction_open, row 1, column end_time: 25 is outside 1..24", "end_time", 25},
        // A meal may end at midnight, and no time of the day begins there.
        {"g_energy_activite", "id start_time end_time\n1 24:00 24:00",
         "g_energy_activite, row 1, column start_time: \"24:00\" is no time of day, from 0:00 to 23:59", "start_time",
         std::string("24:00")},
        {"g_energy_activite", "id start_time end_time\n1 12:00 24:01",
         "g_energy_activite, row 1, column end_time: \"24:01\" is no time of day, from 0:00 to 24:00", "end_time",
         std::string("24:01")},
        {"g_energy_activite", "id start_time end_time\n1 noon 14:00",
         "g_energy_activite, row 1, column start_time: \"noon\" is no time of day", "start_time", std::string("noon")},
        // A key that a reader takes for none: the client's world boss of 0 is no boss at all, and an item of 0 is
        // what every "or 0" column that names an item means by none.
        {"g_world_boss",
         "id\n0",
         "g_world_boss, row 0, column id: 0, where the column cannot be 0",
         "id",
         0,
         {.as = Spoiling::copy}},
        {"g_item", "id\n0", "g_item, row 0, column id: 0 is the value by which ", "id", 0, {.as = Spoiling::copy}},
        // A member's box of activity of 0 is none, and so is a destiny of no attribute locked.
        {"g_alliance_active_box",
         "id\n0",
         "g_alliance_active_box, row 0, column id: 0, where the column cannot be 0",
         "id",
         0,
         {.as = Spoiling::copy}},
        {"g_hero_destiny_consume",
         "times\n0",
         "g_hero_destiny_consume, row 0, column times: 0, where the column "
         "cannot be 0",
         "times",
         0,
         {.as = Spoiling::copy}},
        {"g_rewards",
         "id index\n0 1",
         "g_rewards, row 0.1, column id: 0 is the value by which ",
         "id",
         0,
         {.as = Spoiling::copy}},
        // A goal of the day past what its deeds give: a member's fourth box of alliance activity needed 150 points,
        // where the day's deeds gave 110, and never opened.
        {"g_alliance_active_box",
         "id need_integral\n1 1000\n[g_alliance_active] id once_rwd_active max_count\nsign 10 11",
         "g_alliance_active_box, row 1, column need_integral: 1000 is more than the 110 that a day's deeds of "
         "g_alliance_active give at most",
         "need_integral",
         1000,
         {"id", 4}},
        // A season's aim of a place on the decisive war's day, which is reached once, asked three times: it never
        // moved past 1. Spoilt at loading, the sample's first aim becomes one.
        {"g_amass_aim",
         "id season_id week type need_value0 need_times rewards_id\n9999 1 1 jueZhan_dailyRank 10 3 223211",
         "g_amass_aim, row 9999, column need_times: 3 of an aim of jueZhan_dailyRank is outside 1..1: a place on the "
         "day's field is reached once",
         "type",
         static_cast<std::int64_t>(E_g_amass_aim_type::jueZhan_dailyRank),
         {"id", 2232011}},
        // A box of the once pay past the days that earn it: eight days of a run of seven.
        {"g_activity_once_pay_box",
         "id need_number\n1 8\n[g_activity_once_pay_reward] id index need_number\n1..7 (id) 1",
         "g_activity_once_pay_box, row 1, column need_number: 8 is more than the 7 that the rows of "
         "g_activity_once_pay_reward give at most",
         "need_number",
         8,
         {"id", 3}},
        // A box of the salary past the day's draws that the best VIP level allows.
        {"g_salary_box",
         "id need_times\n1 1000\n[g_vip] level salary_times\n0 2\n1 14",
         "g_salary_box, row 1, column need_times: 1000 is more than the 14 that the best row of g_vip gives at most",
         "need_times",
         1000,
         {"id", 3}},
        // A ladder of prices, summed for a purchase of several: energy's second purchase of the day at 40 coins
        // after a first at 20 diamonds cost 60 coins for two.
        {"g_energy_cost_number",
         "id times res_type sum\npve 2 money 40\npve 1 diamond 20",
         "g_energy_cost_number, row 1.2, column res_type: money is another currency than the diamond of row 1.1",
         "res_type",
         1,
         {"times", 2}},
        // A goal that no counting reaches: the routine's last box asked 100 points of the day's tasks, which gave 80.
        {"g_routine_box",
         "id need_integral\n1 101\n[g_routine] type reward_integral\nfenxiang 60\nbattle_story_battle_any 40",
         "g_routine_box, row 1, column need_integral: 101 is more than the 100 that a day's deeds of g_routine give "
         "at most",
         "need_integral",
         101,
         {"id", 4}},
        // A goal past what its measure can reach: the seven days asked for chapter 5 of a story of three, and a voucher
        // task for the same.
        {"g_sevenDay_activities",
         "type index need_value_0 reward_id day label\nstory_battle_normal 9 4 520001 1 1\n"
         "[g_story_battle] stage_id index type\n1 1 normal\n2 1 normal\n3 1 normal\n3 2 elite",
         "g_sevenDay_activities, row 6.9, column need_value_0: 4 is more than the 3 chapters of normal battles in "
         "g_story_battle",
         "need_value_0",
         4,
         {"type", static_cast<std::int64_t>(E_g_sevenDay_activity_type::story_battle_normal)}},
        {"g_voucher_task",
         "id type index refresh_type need_value reward_count\n99 story_battle_normal 1 permanent 4 30\n"
         "[g_story_battle] stage_id index type\n1 1 normal\n2 1 normal\n3 1 normal",
         "g_voucher_task, row 99, column need_value: 4 is more than the 3 chapters of normal battles in g_story_battle",
         "need_value",
         4,
         {"id", 21}},
        // A least past its most: a maze's clear tier that started past its end drew a bar one tier wide.
        {"g_alliance_maze_map_reward", "map_id index need_time_start need_time_end\n1 1 600000 86400",
         "g_alliance_maze_map_reward, row 1.1, column need_time_start: need_time_start 600000 is past the "
         "need_time_end 86400",
         "need_time_start", 600000},
        {"g_arena_rank_rwd", "id min_ranking max_ranking\n1 5 1",
         "g_arena_rank_rwd, row 1, column min_ranking: min_ranking 5 is past the max_ranking 1", "min_ranking", 5},
        // Tiers of ranks from the first: a gap left the ranks in it with nothing, and those past it with theirs.
        {"g_arena_rank_rwd",
         "id min_ranking max_ranking\n2 5 10\n1 1 3",
         "g_arena_rank_rwd, row 2, column min_ranking: min_ranking 5 is not 4, 1 past the max_ranking of the tier "
         "before it",
         "min_ranking",
         5,
         {"id", 3}},
        // A name that no text holds drew `Key "hero_name_15002" Not Found`; where a column lets empty stand for
        // none, a name is still a text's; so is a global variable's that the client shows.
        badGlobal(Var::player_exp_name, std::string("ui_exp_gone"), "\"ui_exp_gone\" names no text of loc_text"),
        {"g_hero",
         "id name1 type=normal aptitude_id=1 faction=wei prof=infantry init_rarity=white soldiers_type1=1\n"
         "1 hero_name_gone",
         "g_hero, row 1, column name1: \"hero_name_gone\" names no text of loc_text", "name1",
         std::string("hero_name_gone")},
        {"g_item_type", "id use_desc\nhero_upgrade item_use_gone",
         "g_item_type, row 2, column use_desc: \"item_use_gone\" names no text of loc_text", "use_desc",
         std::string("item_use_gone")},
        // Models that a battle finds in g_battle_unit_model: a hero's, and its soldiers' of each type that it leads,
        // by its gender. One that the art holds and the table lacks stopped the battle as it was set up.
        {"g_hero", "id model\n1 npc_elder",
         "g_hero, row 1, column model: \"npc_elder\" names no row of g_battle_unit_model", "model",
         std::string("npc_elder")},
        {"g_hero",
         "id prof gender soldiers_type1\n1 infantry 1 1\n[g_profession] id soldier_model\ninfantry soldier_infantry\n"
         "[g_soldiers_type] type\n1",
         "g_hero, row 1, column soldiers_type1: its soldiers' model \"soldier_infantry_Female\" names no row of "
         "g_battle_unit_model",
         "gender",
         1,
         {"id", 15001}},
        {"g_battle_legions", "id index soldier_model\n1 1 soldier_infantry_Female",
         "g_battle_legions, row 1.1, column soldier_model: \"soldier_infantry_Female\" names no row of "
         "g_battle_unit_model",
         "soldier_model", std::string("soldier_infantry_Female")},
        // Tables read by a level or a count reached, and the next: a gap stops the growth, or throws.
        leftOut("g_pvp_level", "level\n3\n1", "3", "level", 2),
        leftOut("g_riding_levelup", "level\n2\n0", "2", "level", 1),
        leftOut("g_salary_level", "level times\n1 3\n1 1", "1.3", "times", 2, " among the rows of level 1"),
        // A table read by attempt: without the row of the first, the first hit at the world boss had no cooldown.
        leftOut("g_world_boss_times", "id\n1", "1", "id", 0),
        // Tables read by the day, floor, stage, purchase or battle that comes next: a sign-in day left out refused
        // every later one of the month, a floor left out held every player below it, a gap in the energy's ladder
        // ended the day's purchases there, a day of the growth gift left out refused its claim on that day, and a row
        // of the decisive war's scores scored its battle 0.
        leftOut("g_login_bonus", "month day\n1 3\n1 1", "1.3", "day", 2, " among the rows of month 1"),
        leftOut("g_new_login_bonus", "group index\n1 3\n1 1", "1.3", "index", 2, " among the rows of group 1"),
        leftOut("g_createRoleBonus", "id\n2", "2", "id", 1),
        leftOut("g_sevenDay", "day\n3\n1", "3", "day", 2),
        leftOut("g_growth_gift_item", "day\n3\n1", "3", "day", 2),
        leftOut("g_climb", "id\n3\n1", "3", "id", 2),
        leftOut("g_expedition_battle", "type index\neasy 3\neasy 1", "1.3", "index", 2, " among the rows of type 1"),
        leftOut("g_energy_cost_number", "id times\n1 3\n1 1", "1.3", "times", 2, " among the rows of id 1"),
        leftOut("g_luck_round_consume", "number\n3\n1", "3", "number", 2),
        leftOut("g_luckyDraw_consume", "id\n3\n1", "3", "id", 2),
        leftOut("g_hegemony_pin_consume", "id\n3\n1", "3", "id", 2),
        leftOut("g_jueZhan_score", "id\n3\n1", "3", "id", 2),
        // A part's battles are scored to the tenth, which ends it: without the row, the tenth scored 0.
        {"g_jueZhan_score",
         "id\n9\n1..8",
         "g_jueZhan_score, row 9, column id: id 10 is missing, where the game reads up to 10",
         "id",
         0,
         {"id", 10, Spoiling::removal}},
        leftOut("g_guide_stage", "stage\n3\n1", "3", "stage", 2),
        leftOut("g_guide", "stage index\n1 3\n1 1", "1.3", "index", 2, " among the rows of stage 1"),
        leftOut("g_hero_stage_condition", "stage\n2\n0", "2", "stage", 1),
        leftOut("g_hero_inherit", "rarity stage\n4 2\n4 0", "4.2", "stage", 1, " among the rows of rarity 4"),
        leftOut("g_hero_magic_weapon_levelup_condition", "weapon_id level\n3301 3\n3301 1", "3301.3", "level", 2,
                " among the rows of weapon_id 3301"),
        leftOut("g_arena_rank_rwd", "id min_ranking max_ranking\n3 2 5\n1 1 1", "3", "id", 2),
        leftOut("g_alliance_task_round", "id need_times\n3 6\n1 3", "3", "id", 2),
        // Tiers that a count reaches in turn: a duel's win chest that needed fewer wins than the one before it lay
        // off the bar and could not be tapped, and a level of the duels out of order made 50 points a Champion.
        {"g_rtspvp_win_box",
         "id need_win\n2 3\n1 5",
         "g_rtspvp_win_box, row 2, column need_win: need_win 3 is not past the 5 of id 1, the row before it",
         "need_win",
         3,
         {"id", 2}},
        {"g_pvp_level",
         "level need_score\n3 50\n1 0\n2 100",
         "g_pvp_level, row 3, column need_score: need_score 50 is not past the 100 of level 2, the row before it",
         "need_score",
         50,
         {"level", 3}},
        {"g_alliance_task_round",
         "id need_times\n2 2\n1 3",
         "g_alliance_task_round, row 2, column need_times: need_times 2 is not past the 3 of id 1, the row before it",
         "need_times",
         2,
         {"id", 2}},
        // A chest of the draws that needed fewer than the one before it in its pool was paid by the server while the
        // client offered the one before; another pool's chests run on their own.
        {"g_card_set_rewards",
         "id type times set_id\n5 activity 5 2201\n4 activity 10 2201\n3 diamondReal 30 2301",
         "g_card_set_rewards, row 5, column times: times 5 is not past the 10 of id 4, the row before it",
         "times",
         5,
         {"id", 5}},
        {"g_salary_box",
         "id need_times\n2 1\n1 1",
         "g_salary_box, row 2, column need_times: need_times 1 is not past the 1 of id 1, the row before it",
         "need_times",
         1,
         {"id", 2}},
        // A battle's score box that needed no more than the box before it: the bar's fill between them divided by 0.
        {"g_battle_score_box",
         "id rewards1_id rwd_item1_need_score rewards2_id rwd_item2_need_score\n15101 1 100 2 100",
         "g_battle_score_box, row 15101, column rwd_item2_need_score: rwd_item2_need_score 100 is not past the "
         "rwd_item1_need_score 100 before it",
         "rwd_item2_need_score",
         100,
         {"id", 15101}},
        // A VIP level that needed no more than the one before it was passed with it, and a rank past every arena
        // bracket took the bracket of the last id, in the middle of the ranks.
        {"g_vip",
         "level exp\n2 60\n0 0\n1 60",
         "g_vip, row 2, column exp: exp 60 is not past the 60 of level 1, the row before it",
         "exp",
         60,
         {"level", 2}},
        {"g_arena_rank_rwd",
         "id min_ranking max_ranking\n2 1 3\n1 1 1",
         "g_arena_rank_rwd, row 2, column min_ranking: min_ranking 1 is not past the 1 of id 1, the row before it",
         "min_ranking",
         1,
         {"id", 2}},
        // Tiers of ranks and of levels: a rank in none of a competition's brackets, and a level of gear in none of
        // its rarity's ceilings, which stopped its cultivation there.
        {"g_competition_rank",
         "id competition_id start_rank end_rank\n2 1 5 3\n1 1 1 1",
         "g_competition_rank, row 2, column start_rank: start_rank 5 is past the end_rank 3",
         "start_rank",
         5,
         {"id", 2}},
        {"g_competition_rank",
         "id competition_id start_rank end_rank\n2 1 3 3\n1 1 1 1",
         "g_competition_rank, row 2, column start_rank: start_rank 3 is not 2, 1 past the end_rank of the tier before "
         "it",
         "start_rank",
         3,
         {"id", 2}},
        {"g_hero_equip_cultivate_ceiling",
         "id hero_equip_rarity hero_equip_level_min hero_equip_level_max\n12 2 31 60\n2 2 0 29",
         "g_hero_equip_cultivate_ceiling, row 12, column hero_equip_level_min: hero_equip_level_min 31 is not 30, 1 "
         "past the hero_equip_level_max of the tier before it",
         "hero_equip_level_min",
         31,
         {"id", 12}},
        {"g_hero_equip_cultivate_ceiling",
         "id hero_equip_rarity hero_equip_level_min hero_equip_level_max\n12 2 30 59\n2 2 0 29\n"
         "[g_hero_equip_levelup] id type rarity level\n1 1 2 60",
         "g_hero_equip_cultivate_ceiling, row 12, column hero_equip_level_max: hero_equip_level_max 59 ends before the "
         "level 60 of g_hero_equip_levelup with the rarity 2",
         "hero_equip_level_max",
         59,
         {"id", 12}},
        // A season that ended before it began, which no time fell in.
        {"g_pvp_season",
         "id start_ts end_ts\n1 1735689600 1735689599",
         "g_pvp_season, row 1, column start_ts: start_ts 1735689600 is past the end_ts 1735689599",
         "start_ts",
         1735689600,
         {"id", 1}},
        {"g_hegemony_season",
         "id start_ts end_ts\n1 1709899201 1709899200",
         "g_hegemony_season, row 1, column start_ts: start_ts 1709899201 is past the end_ts 1709899200",
         "start_ts",
         1709899201,
         {"id", 1}},
        {"g_amass_season",
         "id start_ts end_ts\n1 1711670401 1711670400",
         "g_amass_season, row 1, column start_ts: start_ts 1711670401 is past the end_ts 1711670400",
         "start_ts",
         1711670401,
         {"id", 1}},
        // The hours of a round's bets, on each of its days: a round that closed where it began took no bet.
        {"g_rich_man_pk_circle",
         "id start1_hour close1_hour\n1 10 10",
         "g_rich_man_pk_circle, row 1, column close1_hour: close1_hour 10 is not after the start1_hour 10, the same "
         "day",
         "close1_hour",
         10,
         {"id", 1}},
        {"g_rich_man_pk_circle",
         "id start2_hour close2_hour\n1 10 9",
         "g_rich_man_pk_circle, row 1, column close2_hour: close2_hour 9 is not after the start2_hour 10, the same day",
         "close2_hour",
         9,
         {"id", 1}},
        // Every float of a table is a finite number, and a weight of a draw is none below 0.
        {"g_world_boss", "id x\n1 nan", "g_world_boss, row 1, column x: nan is no finite number", "x",
         std::string("nan")},
        {"g_alliance_maze_tongguan_random_system", "id maze_rewards_id value\n1 1 -1",
         "g_alliance_maze_tongguan_random_system, row 1.1, column value: -1 is outside 0..1000000", "value", -1.0},
        // A chance, a share, a weight, a rate, a bonus or a place past what its reader takes: a chance of 1.5 acted
        // as a certainty, an auction's tax of 1e30 became no integer, a negative regrowth of energy drained the
        // client's count while the server kept it, a bond's or a side's bonus of 1e30 showed as a percentage of 31
        // digits, and a townsman at x 1e30 was no place of the town.
        {"g_competition", "id box_prob\n1 1.5", "g_competition, row 1, column box_prob: 1.5 is outside 0..1",
         "box_prob", 1.5},
        {"g_salary_level", "level times double_probability\n1 1 -0.5",
         "g_salary_level, row 1.1, column double_probability: -0.5 is outside 0..1", "double_probability", -0.5},
        {"g_vip", "level auction_tax_percent\n0 100000000",
         "g_vip, row 0, column auction_tax_percent: 100000000 is outside 0..1", "auction_tax_percent", 1e8},
        {"g_climb_event", "id weight\n1 -1", "g_climb_event, row 1, column weight: -1 is outside 0..1000000", "weight",
         -1.0},
        {"g_energy_type", "id speed\npve -0.5", "g_energy_type, row 1, column speed: -0.5 is outside 0..1", "speed",
         -0.5},
        {"g_hero_relation", "hero_id index prop0_value\n1 1 100000000",
         "g_hero_relation, row 1.1, column prop0_value: 100000000 is outside 0..1000000", "prop0_value", 1e8},
        {"g_hero_stage", "hero_id stage hero_hp\n1 1 100000000",
         "g_hero_stage, row 1.1, column hero_hp: 100000000 is outside 0..1000000", "hero_hp", 1e8},
        {"g_hero_aptitude", "id hp_ratio\n1 -0.5", "g_hero_aptitude, row 1, column hp_ratio: -0.5 is outside 0..100",
         "hp_ratio", -0.5},
        {"g_hegemony_faction_rank", "rank score_coef\n1 100000000",
         "g_hegemony_faction_rank, row 1, column score_coef: 100000000 is outside 0..100", "score_coef", 1e8},
        {"g_npc", "id pos_x\n1 100000000", "g_npc, row 1, column pos_x: 100000000 is outside -1000..1000", "pos_x",
         1e8},
        // What is paid for: a red packet or a donation of no cost paid its sender alliance coins at each send, and a
        // package of ingots of none or of more than a purse holds is paid for nothing. A world boss, an alliance's
        // boss and the hero whom a season counts are heroes: one of none stopped the client as its window opened.
        {"g_alliance_red_packet", "id need_res_num\n1 0",
         "g_alliance_red_packet, row 1, column need_res_num: 0, where the column cannot be 0", "need_res_num", 0},
        {"g_alliance_donate", "id need_res_num\n1 0",
         "g_alliance_donate, row 1, column need_res_num: 0, where the column cannot be 0", "need_res_num", 0},
        {"g_pay_diamond_real", "id diamond_real\n1 4294967295",
         "g_pay_diamond_real, row 1, column diamond_real: 4294967295 is outside 1..100000000", "diamond_real",
         4294967295},
        {"g_world_boss", "id hero_id\n1 0", "g_world_boss, row 1, column hero_id: 0 names no row of g_hero", "hero_id",
         0},
        {"g_alliance_boss_type", "id boss_hero_id\n1 0",
         "g_alliance_boss_type, row 1, column boss_hero_id: 0 names no row of g_hero", "boss_hero_id", 0},
        {"g_amass_season", "id count_hero\n1 0", "g_amass_season, row 1, column count_hero: 0 names no row of g_hero",
         "count_hero", 0},
        {"g_jueZhan", "id\n0", "g_jueZhan, row 0, column id: 0 is outside 1..255", "id", 0, {.as = Spoiling::copy}},
        {"g_jueZhan_camp",
         "id\n0",
         "g_jueZhan_camp, row 0, column id: 0 is outside 1..255",
         "id",
         0,
         {.as = Spoiling::copy}},
        {"g_jueZhan_battlefield",
         "id\n0",
         "g_jueZhan_battlefield, row 0, column id: 0 is outside 1..255",
         "id",
         0,
         {.as = Spoiling::copy}},
        // A season of the hegemony numbered 0 was taken for none, and one past 255 was cut to another by its byte.
        {"g_hegemony_season",
         "id\n0",
         "g_hegemony_season, row 0, column id: 0 is outside 1..255",
         "id",
         0,
         {.as = Spoiling::copy}},
        {"g_hegemony_season",
         "id\n256",
         "g_hegemony_season, row 256, column id: 256 is outside 1..255",
         "id",
         256,
         {.as = Spoiling::copy}},
        // A tournament of one entrant, of no length, of a registration of years or of a price of a hundred million was
        // never made or ended as it began, and one priced in a coin that is not there stopped its window; a wish of no
        // time, a salary of no function and a function opened by a VIP level that is not there paid the salary
        // window nothing; a parent that is no function stopped the login; a weapon of no kind of attack was worn by
        // no hero.
        badGlobal(Var::alliance_wishing_dur, 0, "0 is outside 1..86400"),
        {"g_competition", "id people_number\n1 1", "g_competition, row 1, column people_number: 1 is outside 2..1000",
         "people_number", 1},
        {"g_competition", "id dur\n1 0", "g_competition, row 1, column dur: 0 is outside 60..604800", "dur", 0},
        {"g_competition", "id register_dur\n1 100000000",
         "g_competition, row 1, column register_dur: 100000000 is outside 1..86400", "register_dur", 100000000},
        {"g_competition", "id create_cost\n1 4294967295",
         "g_competition, row 1, column create_cost: 4294967295 is outside 0..10000000", "create_cost", 4294967295},
        {"g_competition", "id create_cost_type\n1 255",
         "g_competition, row 1, column create_cost_type: 255 names no row of g_res_type", "create_cost_type", 255},
        {"g_function", "id parent\ncard_pack 255", "g_function, row 1, column parent: 255 names no row of g_function",
         "parent", 255},
        {"g_function_unlock", "id unlock_vip\ncard_pack 255",
         "g_function_unlock, row 1, column unlock_vip: 255 names no row of g_vip", "unlock_vip", 255},
        // A good, the fund or a sign-in's double of a VIP level past the last was shown to every player and never sold
        // or doubled for any.
        {"g_mall", "id need_vip_level\n1 13", "g_mall, row 1, column need_vip_level: 13 names no row of g_vip",
         "need_vip_level", 13},
        {"g_new_login_bonus", "group index double_vip_level\n1 1 255",
         "g_new_login_bonus, row 1.1, column double_vip_level: 255 names no row of g_vip", "double_vip_level", 255},
        badGlobal(Var::buy_fund_need_vip_level, 13, "13 names no row of g_vip"),
        {"g_alliance_salary_type", "id function\ntask 0",
         "g_alliance_salary_type, row 1, column function: 0 names no row of g_function", "function", 0},
        {"g_hero_equip", "id type atk_type\n2401 weapon 255",
         "g_hero_equip, row 2401, column atk_type: 255 is outside 1..3, for its type weapon", "atk_type", 255},
        {"g_hero_equip", "id type atk_type\n2401 weapon 0",
         "g_hero_equip, row 2401, column atk_type: 0 is outside 1..3, for its type weapon", "atk_type", 0},
        // The open box priced in a coin that is not there stopped its window.
        {"g_open_pay_box", "id resources_type\n1 255",
         "g_open_pay_box, row 1, column resources_type: 255 names no row of g_res_type", "resources_type", 255},
    };
    expectValuesRefused(cases);

    // What the game does take: a meal at midnight, to midnight or of an hour alone, a page of one, a shop of no goods,
    // a boss in its city's last cell, and a thousand pieces of gear or a hundred million coins at once.
    writeHeroes();
    write("tables/bad.rows",
          "[g_energy_activite] id start_time end_time\n1 0:00 23:59\n2 07:30 12\n3 21:00 24:00\n"
          "[g_global_var] id val_int\nauction_max_goods_cnt_of_page 1\nSkill_Slot_Each_Page 12\n"
          "mystic_shop_goods_cnt 0\n[g_hegemony_city_type] id cell_cnt\n2 16\n"
          "[g_hegemony_city] id type boss_index boss_battle_id\n1 2 16 28101\n2 2 0 0\n"
          "[g_battle_type] id duration\nhegemony 90\nfirst_battle 90\n[g_battle] id type hero_legions_id\n"
          "28101 hegemony 1\n[g_npc_quality] id\n1\n[g_battle_legions] id index hero_id quality_id=1 "
          "hero_actively_skill_id=4294967295 hero_passively_skill0_id=4294967295\n"
          "    hero_passively_skill1_id=4294967295 hero_passively_skill2_id=4294967295 "
          "hero_passively_skill3_id=4294967295\n1 1 7\n" +
              kHero +
              "\n7\n[g_res_type] id\nmoney\ndiamond_real\nvoucher\nalliance_coin\nalliance_funds\n"
              "[g_rewards] id index reward_type reward_id reward_num\n8 1 hero 7 1000\n8 2 resource res_type.money "
              "100000000\n");
    packAndLoad();
    EXPECT_EQ(g_energy_activite_k.at(2).end_time, "12");
    EXPECT_EQ(g_energy_activite_k.at(3).end_time, "24:00");
    EXPECT_EQ(g_hegemony_city_k.at(1).boss_index, 16);
    EXPECT_EQ(g_rewards_k.at(8, 2).reward_num, 100000000u);
}

// A value that stops a player where he meets it: a level of no place in a line-up let no new player fight his second
// battle, and none at all where every level had none; a hero of no kind of attack stopped his gear's window, one who
// teaches no skill the cards of the draw and the recycling, a
// cluster of 255 models drew no soldier, a heal below nothing killed its own legion and then gave it fury, soldiers
// that no hero has from the start and that no gear unlocks asked for item 0, as did a level of soldiers that needs
// none, a story battle of no legions fought heroes of no profession, a reach of a hundred million overflowed the
// battle's numbers, as a base health at the float's largest did, a rarity of 255 has no colour, an item sold for no
// coin and a title of no buff stopped their windows, 255 draws of the salary a day never ended its count, a
// barrage was priced in item 0, and a weight of a half was drawn by one draw and cut to none by another. Neither the
// packer nor the loader lets one through.
TEST_F(Pack, AValueThatStopsAPlayerIsRefusedAtPackingAndAtLoading) {
    using Var = E_g_global_var;
    const auto soldiersLevel = [](std::string_view column) {
        return BadValue{
            "g_soldiers_levelup", fmt::format("soldiers_type level {}\n1 0 0", column),
            fmt::format("g_soldiers_levelup, row 1.0, column {}: 0 names no row of g_soldiers_equip", column),
            std::string(column), 0};
    };
    const BadValue cases[] = {
        {"g_player_level", "level hero_cnt\n1 0", "g_player_level, row 1, column hero_cnt: 0 is outside 1..15",
         "hero_cnt", 0},
        {"g_hero", "id atk_type\n7 0", "g_hero, row 7, column atk_type: 0 is outside 1..3", "atk_type", 0},
        {"g_hero", "id atk_type\n7 255", "g_hero, row 7, column atk_type: 255 is outside 1..3", "atk_type", 255},
        {"g_hero", "id isNPC\n7 255", "g_hero, row 7, column isNPC: 255 is outside 0..1", "isNPC", 255},
        {"g_hero",
         "id type\n7 skill",
         "g_hero, row 7, column passively_skill: 0 is outside 1..4294967295, for its type skill",
         "passively_skill",
         0,
         {"type", 4}},
        {"g_hero_skill_level", "id level n1\n1001 1 -1",
         "g_hero_skill_level, row 1001.1, column n1: -1 is outside 0..524288", "n1", -1},
        {"g_hero_skill_level", "id level n1\n1001 1 -0.5",
         "g_hero_skill_level, row 1001.1, column n1: -0.5 is outside 0..524288", "n1", -0.5},
        {"g_soldiers_type", "type custom_modelNumPerCluster\n1 255",
         "g_soldiers_type, row 1, column custom_modelNumPerCluster: 255 is none of 0, 1, 3, 6, which the code takes",
         "custom_modelNumPerCluster", 255},
        {"g_soldiers_type", "type is_default\n1 0",
         "g_soldiers_type, row 1, column need_item_1: 0 is none, where its is_default 0 needs one", "is_default", 0},
        soldiersLevel("need_item_1"),
        soldiersLevel("need_item_4"),
        {"g_battle",
         "id type\n1 story_battle",
         "g_battle, row 1, column hero_legions_id: 0 is outside 1..65535, for its type story_battle",
         "hero_legions_id",
         0,
         {"id", 1}},
        {"g_npc_quality", "id atk_dist_ratio\n1 100000000",
         "g_npc_quality, row 1, column atk_dist_ratio: 100000000 is outside 0..100", "atk_dist_ratio", 100000000},
        {"g_item", "id rarity\n101 255", "g_item, row 101, column rarity: 255 is outside 0..6", "rarity", 255},
        {"g_item",
         "id can_sell\n101 1",
         "g_item, row 101, column sell_res_type: 0 is none, where its can_sell 1 needs one",
         "sell_res_type",
         0,
         {"id", 113}},
        {"g_res_type", "id rarity\nmoney 255", "g_res_type, row 1, column rarity: 255 is outside 0..6", "rarity", 255},
        {"g_title", "id index\n1 1", "g_title, row 1.1, column global_buff_id: 0 names no row of g_battle_global_buff",
         "global_buff_id", 0},
        {"g_vip", "level salary_times\n0 255", "g_vip, row 0, column salary_times: 255 is outside 0..100",
         "salary_times", 255},
        badGlobalFloat(Var::hero_origin_hp, "10000000", 1e7, "10000000 is outside 0..1000000"),
        badGlobal(Var::send_barrage_need_item_id, 0, "0 names no row of g_item"),
        // A weight of a half was drawn by the recruit and never by the open box.
        {"g_rewards_groupedRandom_items_weight", "group_id index weight\n1 1 0.5",
         "g_rewards_groupedRandom_items_weight, row 1.1, column weight: 0.5 has a fraction, which the draws that weigh "
         "by it cut off",
         "weight", 0.5},
        {"g_rewards_groupedRandom", "system_id group_id prob\n1 1 2.5",
         "g_rewards_groupedRandom, row 1.1, column prob: 2.5 has a fraction, which the draws that weigh by it cut off",
         "prob", 2.5},
    };
    expectValuesRefused(cases);
}

/// A change of the sample's rows, as another tool could leave them: one of several that make a case together.
/// Every row of the sample whose column holds the value, taken out: a round of tasks, or a season's week.
std::vector<SampleChange> allOut(const std::string& table, const std::string& column, std::int64_t value,
                                 std::size_t count) {
    return std::vector<SampleChange>(count, {table, column, 0, {column, value, Spoiling::removal}});
}

// Rows that every hero is read by: a new player's first hero training threw without the level at which heroes are
// made, a story battle could not be loaded where a profession and rarity that a hero has, his own or a rival's, has
// no formation, and a recycled hero whose rarity the prices of inheritance lack did nothing when tapped. Each was
// packed and loaded without a word; now neither lets one through.
TEST_F(Pack, ARowThatEveryHeroIsReadByIsThereAtPackingAndAtLoading) {
    writeHeroes();
    const std::string purple =
        "[g_hero_rarity] rarity\npurple\n[g_profession_formation] prefession_id hero_rarity "
        "formation_id\nprofession.infantry hero_rarity.purple 1\n[g_hero_stage_consumption] rarity=4 "
        "stage_level\n0..10\n" +
        kHero + "\n7 init_rarity=purple\n[g_hero_stage] hero_id stage\n7 0..2\n";
    const MissingPlace cases[] = {
        {"[g_hero_level] level\n1..3\n",
         "g_hero_level, row 1, column level: level 0 is missing",
         {{"g_hero_level", "level", 0, {"level", 0, Spoiling::removal}}},
         "g_hero_level, row 1, column level: level 0 is missing"},
        {"[g_hero_rarity] rarity\ngreen\n" + kHero + "\n7 init_rarity=green\n",
         "g_hero, row 7, column init_rarity: 2 names no row of g_profession_formation with the prof 1",
         allOut("g_profession_formation", "prefession_id", 6, 6),
         "column init_rarity: 3 names no row of g_profession_formation with the prof 6"},
        {purple + "[g_hero_inherit] rarity=4 stage\n0..1\n",
         "g_hero, row 7, column init_rarity: g_hero_inherit has no stage 2 among the rows of rarity 4, which it needs "
         "by its stage 2 of g_hero_stage",
         allOut("g_hero_inherit", "rarity", 5, 11),
         "column init_rarity: g_hero_inherit has no stage 0 among the rows of rarity 5, which it needs"},
    };
    expectRefused(cases);

    // A white hero passes nothing on, and needs no price of it.
    write("tables/bad.rows", purple + "[g_hero_inherit] rarity=4 stage\n0..2\n");
    EXPECT_EQ(errorOfPacking(), "no error");
}

// Rows that the code lays out by a count of its own, or reads by a level, a round, a week or a stage that another
// table reaches, are all there. A hero slot of the wishing tree left out let no wish ever be made, since the server
// asks for a hero in each of four while the window laid out three; a stage without its count of pieces won nothing;
// gear stopped at the inlay level whose condition was gone while its inlay went on; a week of the season without its
// row, or a week of its time past its rows, showed its aims nowhere and answered its box `amass_season_timeout`; a
// round of alliance tasks without its goods asked for item 0; and a tournament's template, a role or a package of
// ingots past a gap was read as the row of a number up to their count that is not there. Each was packed and loaded
// without a word; now neither lets one through.
TEST_F(Pack, ARowThatTheCodeCountsOnOrReachesByALevelIsThereAtPackingAndAtLoading) {
    writeHeroes();
    using Var = E_g_global_var;
    const std::string tree = "[g_activity_wishing_tree_reward] index type\n";
    const std::string slots = tree + "1..4 hero_piece\n5..7 base_reward\n";
    const std::string layout = "where the wishing tree's window lays out 7 places, 4 hero slots and then 3 fixed slots";
    const std::string stages = "[g_hero_stage] hero_id stage\n11008 0..3\n[g_activity_wishing_tree_reward_num] stage\n";
    const std::string items = "[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n";
    const std::string rounds = items + "[g_alliance_task_round] id need_times\n1 3\n2 6\n3 10\n";
    const std::string season =
        items +
        "[g_rewards] id index reward_type reward_id reward_num\n7 1 item 101 1\n"
        "[g_amass_season] id advance_box_rewards_id advance_box_need_res_value count_hero=11008\n1 7 1\n2 7 1\n"
        "[g_amass_aim] id season_id week need_times rewards_id\n11 1 1 1 7\n14 1 4 1 7\n21 2 2 1 7\n"
        "[g_amass_week] season_id id rewards_id\n";
    const MissingPlace cases[] = {
        {tree + "1 hero_piece\n3..4 hero_piece\n5..7 base_reward\n",
         "g_activity_wishing_tree_reward, row 3, column index: index 2 is missing, " + layout,
         {{"g_activity_wishing_tree_reward", "index", 0, {"index", 2, Spoiling::removal}}},
         "g_activity_wishing_tree_reward, row 3, column index: index 2 is missing, " + layout},
        {tree + "1..3 hero_piece\n4..7 base_reward\n",
         "g_activity_wishing_tree_reward, row 4, column type: base_reward at index 4 is none of "
         "hero_skill_card|hero_magic_weapon_piece|hero_piece, the kinds of the hero slots " +
             layout,
         {{"g_activity_wishing_tree_reward", "type", 4, {"index", 4}}},
         "g_activity_wishing_tree_reward, row 4, column type: base_reward at index 4 is none of"},
        {slots + "8 base_reward\n",
         "g_activity_wishing_tree_reward, row 8, column index: index 8 is past the 7 places",
         {{"g_activity_wishing_tree_reward", "index", 8, {"index", 7, Spoiling::copy}}},
         "g_activity_wishing_tree_reward, row 8, column index: index 8 is past the 7 places"},
        {"[g_global_var] id val_int\nwishing_tree_base_index_num 4\n",
         "g_global_var, variable wishing_tree_base_index_num, column val_int: 4 is outside 3..3",
         {{"g_global_var", "val_int", 4, {"id", static_cast<std::int64_t>(Var::wishing_tree_base_index_num)}}},
         "g_global_var, variable wishing_tree_base_index_num, column val_int: 4 is outside 3..3"},
        {slots + stages + "0..1\n3\n",
         "g_activity_wishing_tree_reward_num, row 3, column stage: stage 2 is missing",
         {{"g_activity_wishing_tree_reward_num", "stage", 0, {"stage", 5, Spoiling::removal}}},
         "g_activity_wishing_tree_reward_num, row 6, column stage: stage 5 is missing"},
        {slots + stages + "0..2\n",
         "g_activity_wishing_tree_reward_num, row 2, column stage: stage 3 is missing, which the stage 3 of "
         "g_hero_stage 11008.3 reaches",
         {{"g_activity_wishing_tree_reward_num", "stage", 0, {"stage", 10, Spoiling::removal}}},
         "g_activity_wishing_tree_reward_num, row 9, column stage: stage 10 is missing, which the stage 10 of "
         "g_hero_stage"},
        {"[g_activity_wishing_tree_hero_relation_coefficient] id coefficient=1\n0\n2\n",
         "g_activity_wishing_tree_hero_relation_coefficient, row 2, column id: id 1 is missing",
         {{"g_activity_wishing_tree_hero_relation_coefficient", "id", 0, {"id", 2, Spoiling::removal}}},
         "g_activity_wishing_tree_hero_relation_coefficient, row 3, column id: id 2 is missing"},
        {"[g_competition] id\n1\n3\n",
         "g_competition, row 3, column id: id 2 is missing",
         {{"g_competition", "id", 4, {"id", 2, Spoiling::copy}}},
         "g_competition, row 4, column id: id 3 is missing"},
        {"[g_role_info] id\n2..4\n",
         "g_role_info, row 2, column id: id 1 is missing",
         {{"g_role_info", "id", 0, {"id", 3, Spoiling::removal}}},
         "g_role_info, row 4, column id: id 3 is missing"},
        {"[g_pay_diamond_real] id\n1..2\n4\n",
         "g_pay_diamond_real, row 4, column id: id 3 is missing",
         {{"g_pay_diamond_real", "id", 6, {"id", 4, Spoiling::copy}}},
         "g_pay_diamond_real, row 6, column id: id 5 is missing"},
        {"[g_hero_equip_inlay_condition] level\n0..4\n6..10\n",
         "g_hero_equip_inlay_condition, row 6, column level: level 5 is missing",
         {{"g_hero_equip_inlay_condition", "level", 0, {"level", 5, Spoiling::removal}}},
         "g_hero_equip_inlay_condition, row 6, column level: level 5 is missing"},
        {rounds + "[g_alliance_task_item] round index item_id=101\n1 1..4\n3 1..4\n",
         "g_alliance_task_item, row 3.1, column round: round 2 is missing",
         allOut("g_alliance_task_item", "round", 2, 4),
         "g_alliance_task_item, row 3.1, column round: round 2 is missing"},
        {rounds + "[g_alliance_task_hero] round index item_id=101\n1 1..2\n2 1..2\n",
         "g_alliance_task_hero, row 2.1, column round: round 3 is missing, which the id 3 of g_alliance_task_round 3 "
         "reaches",
         allOut("g_alliance_task_hero", "round", 3, 3),
         "g_alliance_task_hero, row 2.1, column round: round 3 is missing, which the id 3 of g_alliance_task_round 3 "
         "reaches"},
        {season + "1 1 7\n1 3 7\n1 4 7\n2 1..2 7\n",
         "g_amass_week, row 1.3, column id: id 2 is missing among the rows of season_id 1",
         {{"g_amass_week", "id", 0, {"id", 2, Spoiling::removal}}},
         "g_amass_week, row 1.3, column id: id 2 is missing among the rows of season_id 1"},
        {season + "1 1..3 7\n2 1..2 7\n",
         "g_amass_week, row 1.3, column id: id 4 is missing among the rows of season_id 1, which the week 4 of "
         "g_amass_aim 14 reaches",
         {{"g_amass_week", "id", 0, {"id", 4, Spoiling::removal}}},
         "g_amass_week, row 1.3, column id: id 4 is missing among the rows of season_id 1, which the week 4 of "
         "g_amass_aim"},
        // The client reads the week that the season's time has reached: a season of three weeks needs a third.
        {"[g_global_var] id val_int\namass_week_dur 604800\n[g_amass_season] id start_ts end_ts\n1 0 1814400\n"
         "[g_amass_week] season_id id\n1 1..2\n",
         "g_amass_season, row 1, column end_ts: its 1814400 seconds hold 3 weeks of amass_week_dur 604800, and "
         "g_amass_week gives it 2",
         {{"g_amass_season", "end_ts", 1709251200 + 5 * 604800, {"id", 1}}},
         "g_amass_season, row 1, column end_ts: its 3024000 seconds hold 5 weeks of amass_week_dur 604800, and "
         "g_amass_week gives it 4"},
        {season + "1 1..4 7\n",
         "g_amass_aim, row 21, column week: g_amass_week has no id 1 to 2 among the rows of season_id 2, which the "
         "week 2 needs",
         allOut("g_amass_week", "season_id", 2, 4),
         "g_amass_aim, row 2232141, column week: g_amass_week has no id 1 to 4 among the rows of season_id 2"},
    };
    expectRefused(cases);

    // What the code takes: hero slots of the kinds that the tree's variable pays by, and the counts of pieces of no
    // tree, which nothing reads.
    write("tables/bad.rows", tree + "1..2 hero_piece\n3..4 hero_skill_card\n5..7 base_reward\n");
    packAndLoad();
    EXPECT_EQ(g_activity_wishing_tree_reward_k.at(3).type, E_g_activity_wishing_tree_reward_type::hero_skill_card);
    write("tables/bad.rows", stages + "0\n");
    packAndLoad();
    EXPECT_TRUE(g_activity_wishing_tree_reward_num_k.contains(0));
}

// A value that a reader looks a row up by, in a row that makes a hero, opens a study or prices a purchase, names a row
// that is there, and the tables that the code reads by a count or a level hold every row that it reaches. Each of
// these packed and stopped a player for good: a lent hero past the last level could never be sent to his battle, the
// guide waited at a study that opened after it, a skill of the tower stopped at the level left out, a purchase that the
// VIP level allows was priced as none, "Open ten" had no price, the treasures showed on no page, a gap in the bag's
// prices was read one way by the client and another by the server, a grade of destiny named a pool that nothing
// draws, and an item of a weighed group without its weight was drawn by the server and left out of the pool's window.
TEST_F(Pack, ARowThatAHeroAStudyOrAPurchaseIsReadByIsThereAtPackingAndAtLoading) {
    writeHeroes();
    const std::string lent =
        "[g_hero_level] level\n0..10\n[g_hero_stage] hero_id stage\n11008 0..3\n"
        "[g_npc_hero] id hero_id hero_lvl hero_stage\n";
    const std::string guide =
        "[g_guide_type] id\nnpc\nstudy\n[g_npc] id\n1\n[g_talk] id index\n1 1\n[g_npc_quality] id\n1\n"
        "[g_battle_legions] id index hero_id=11008 quality_id=1 hero_actively_skill_id=4294967295 "
        "hero_passively_skill0_id=4294967295\n    hero_passively_skill1_id=4294967295 "
        "hero_passively_skill2_id=4294967295 hero_passively_skill3_id=4294967295\n1 1\n"
        "[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n"
        "[g_rewards] id index reward_type reward_id reward_num\n7 1 item 101 1\n"
        "[g_battle_type] id duration\nstudy 90\nfirst_battle 90\n[g_battle_study] id type unlock_stage unlock_inde "
        "local_hero_legions_id=1 remote_hero_legions_id=1 rewards_id=7\n";
    const std::string steps = "[g_guide] stage index type value0 value1\n1 1..3 npc 1 1\n1 4 study 1 0\n1 5 npc 1 1\n";
    const std::string skills =
        "[g_hero_skill_rarity] rarity\nblue\n[g_hero_skill_select_target_type] id\nzero\n"
        "[g_hero_skill] id rarity=blue script skill_classify\n3003 talent.lua 1\n"
        "[g_hero_skill_level] id level\n3003 1..4\n[g_skill_tower] id skill_id\n1 3003\n";
    const std::string tower = "[g_skill_tower_{}] rarity=3 classify=1 level id=(level)\n{}\n";
    const std::string energy =
        "[g_res_type] id\ndiamond\n[g_energy_type] id\npve\n"
        "[g_vip] level buy_pve_energy_times box_rewards_id=0 discount=1\n0 2\n1 3\n"
        "[g_energy_cost_number] id times res_type sum\n";
    const std::string bag =
        "[g_knapsack_expansion] id expansion_number\n1 10\n"
        "[g_knapsack_expansion_consume] type id consume\n";
    const std::string draws =
        "[g_rewards_groupedRandom_items] group_id index reward_type=player_exp reward_id=0 reward_num=30\n1 1..3\n"
        "[g_rewards_groupedRandom_items_weight] group_id index weight\n";
    const std::string treasure = "[g_hero_magic_weapon_type] id\nexp\n[g_hero_magic_weapon] id type=exp\n3301\n";
    const std::string destiny = kBattleProps +
                                "[g_hero_destiny_pool] group prop\n1 atk\n"
                                "[g_hero_destiny_condition] id pool_group\n";
    const MissingPlace cases[] = {
        {lent + "1 11008 200 0\n",
         "g_npc_hero, row 1, column hero_lvl: 200 names no row of g_hero_level",
         {{"g_npc_hero", "hero_lvl", 200, {"id", 2}}},
         "g_npc_hero, row 2, column hero_lvl: 200 names no row of g_hero_level"},
        {lent + "1 11008 4 4\n",
         "g_npc_hero, row 1, column hero_stage: 4 names no row of g_hero_stage with the hero_id 11008",
         {{"g_npc_hero", "hero_stage", 61, {"id", 1}}},
         "g_npc_hero, row 1, column hero_stage: 61 names no row of g_hero_stage with the hero_id 13002"},
        {guide + "1 study 4 40\n" + steps,
         "g_battle_study, row 1, column unlock_stage: 4 names no row of g_guide",
         {{"g_battle_study", "unlock_stage", 4, {"id", 1}}, {"g_battle_study", "unlock_inde", 40, {"id", 1}}},
         "g_battle_study, row 1, column unlock_stage: 4 names no row of g_guide"},
        {guide + "1 study 1 40\n" + steps,
         "g_battle_study, row 1, column unlock_inde: 40 names no row of g_guide with the unlock_stage 1",
         {{"g_battle_study", "unlock_inde", 40, {"id", 1}}},
         "g_battle_study, row 1, column unlock_inde: 40 names no row of g_guide with the unlock_stage 1"},
        {guide + "1 study 1 5\n" + steps,
         "g_battle_study, row 1, column unlock_inde: it opens at step 1-5 of g_guide, past the step 1-4 that plays it",
         {{"g_battle_study", "unlock_inde", 5, {"id", 1}}},
         "g_battle_study, row 1, column unlock_inde: it opens at step 1-5 of g_guide, past the step 1-4 that plays it"},
        {guide + "1 study 2 1\n[g_guide] stage index type value0 value1\n1 1 study 1 0\n2 1 npc 1 1\n",
         "g_battle_study, row 1, column unlock_stage: it opens at step 2-1 of g_guide, past the step 1-1 that plays it",
         {{"g_battle_study", "unlock_stage", 2, {"id", 1}}, {"g_battle_study", "unlock_inde", 1, {"id", 1}}},
         "g_battle_study, row 1, column unlock_stage: it opens at step 2-1 of g_guide, past the step 1-4 that plays "
         "it"},
        {skills + fmt::format(fmt::runtime(tower), "export", "1..2\n4") +
             fmt::format(fmt::runtime(tower), "levelup", "1..3"),
         "g_skill_tower, row 1, column skill_id: g_skill_tower_export has no level 3 of rarity 3 and classify 1, which "
         "its skill reaches with 4 levels of g_hero_skill_level",
         {{"g_skill_tower_export", "level", 0, {"id", 1305, Spoiling::removal}}},
         "g_skill_tower, row 3003, column skill_id: g_skill_tower_export has no level 5 of rarity 3 and classify 1"},
        {skills + fmt::format(fmt::runtime(tower), "export", "1..4") +
             fmt::format(fmt::runtime(tower), "levelup", "1..2"),
         "g_skill_tower, row 1, column skill_id: g_skill_tower_levelup has no level 3 of rarity 3 and classify 1, "
         "which its skill reaches with 4 levels of g_hero_skill_level",
         {{"g_skill_tower_levelup", "level", 0, {"id", 1305, Spoiling::removal}}},
         "g_skill_tower, row 3003, column skill_id: g_skill_tower_levelup has no level 5 of rarity 3 and classify 1"},
        {energy + "pve 1..2 diamond 10\n",
         "g_energy_cost_number, row 1.2, column times: times 3 is missing among the rows of id 1, which the "
         "buy_pve_energy_times 3 of g_vip 1 allows",
         {{"g_vip", "buy_pve_energy_times", 16, {"level", 12}}},
         "g_energy_cost_number, row 1.15, column times: times 16 is missing among the rows of id 1, which the "
         "buy_pve_energy_times 16 of g_vip 12 allows"},
        {bag + "1 1 20\n1 3 60\n",
         "g_knapsack_expansion_consume, row 3.1, column id: id 2 is missing among the rows of type 1",
         {{"g_knapsack_expansion_consume", "id", 0, {"consume", 100, Spoiling::removal}}},
         "g_knapsack_expansion_consume, row 6.1, column id: id 5 is missing among the rows of type 1"},
        {bag + "1 2..3 20\n",
         "g_knapsack_expansion_consume, row 2.1, column id: id 1 is missing among the rows of type 1",
         {{"g_knapsack_expansion_consume", "id", 0, {"consume", 20, Spoiling::removal}}},
         "g_knapsack_expansion_consume, row 2.1, column id: id 1 is missing among the rows of type 1"},
        {draws + "1 1 40\n1 3 20\n",
         "g_rewards_groupedRandom_items, row 1.2, column index: g_rewards_groupedRandom_items_weight weighs the other "
         "items of group 1 and not this one",
         {{"g_rewards_groupedRandom_items_weight", "weight", 0, {"index", 3, Spoiling::removal}}},
         "g_rewards_groupedRandom_items, row 2701.3, column index: g_rewards_groupedRandom_items_weight weighs the "
         "other items of group 2701 and not this one"},
        {draws + "1 1..3 10\n1 4 20\n",
         "g_rewards_groupedRandom_items_weight, row 1.4, column index: 4 names no row of g_rewards_groupedRandom_items "
         "with the group_id 1",
         {{"g_rewards_groupedRandom_items_weight", "index", 99, {"index", 3, Spoiling::copy}}},
         "g_rewards_groupedRandom_items_weight, row 2701.99, column index: 99 names no row of "
         "g_rewards_groupedRandom_items with the group_id 2701"},
        {"[g_hero_stage] hero_id stage\n11008 0..11\n",
         "g_hero_stage_condition, row 10, column stage: stage 11 is missing, which the stage 11 of g_hero_stage "
         "11008.11 reaches",
         {{"g_hero_stage_condition", "stage", 0, {"stage", 10, Spoiling::removal}}},
         "g_hero_stage_condition, row 9, column stage: stage 10 is missing, which the stage 10 of g_hero_stage",
         "heroes.rows"},
        {"[g_hero_stage] hero_id stage\n11008 0..11\n",
         "g_hero_stage_consumption, row 1.10, column stage_level: stage_level 11 is missing among the rows of rarity "
         "1, which the stage 11 of g_hero_stage 11008.11 reaches",
         {{"g_hero_stage_consumption", "stage_level", 0, {"stage_level", 10, Spoiling::removal}}},
         "g_hero_stage_consumption, row 1.9, column stage_level: stage_level 10 is missing among the rows of rarity 1, "
         "which the stage 10 of g_hero_stage",
         "heroes.rows"},
        {"[g_hero_rarity] rarity\ngreen\n",
         "g_hero_rarity, row 2, column rarity: g_hero_stage_consumption has no stage_level 0 among the rows of rarity "
         "2, which it needs",
         allOut("g_hero_stage_consumption", "rarity", 6, 11),
         "g_hero_rarity, row 6, column rarity: g_hero_stage_consumption has no stage_level 0 among the rows of rarity "
         "6, which it needs"},
        {"[g_res_type] id\nmoney\n[g_soldiers_type] type\n2\n[g_soldiers_levelup] soldiers_type level "
         "need_res_type=money\n1 0\n",
         "g_soldiers_type, row 2, column type: g_soldiers_levelup has no level 0 among the rows of soldiers_type 2, "
         "which it needs",
         allOut("g_soldiers_levelup", "soldiers_type", 21, 5),
         "g_soldiers_type, row 21, column type: g_soldiers_levelup has no level 0 among the rows of soldiers_type 21, "
         "which it needs"},
        {treasure + "[g_hero_magic_weapon_levelup] weapon_id level\n3301 1\n",
         "g_hero_magic_weapon, row 3301, column id: g_hero_magic_weapon_upgrade has no stage 0 among the rows of "
         "weapon_id 3301, which it needs",
         allOut("g_hero_magic_weapon_upgrade", "weapon_id", 3301, 6),
         "g_hero_magic_weapon, row 3301, column id: g_hero_magic_weapon_upgrade has no stage 0 among the rows of "
         "weapon_id 3301, which it needs"},
        {treasure + "[g_hero_magic_weapon_upgrade] weapon_id stage\n3301 0\n",
         "g_hero_magic_weapon, row 3301, column id: g_hero_magic_weapon_levelup has no level 1 among the rows of "
         "weapon_id 3301, which it needs",
         allOut("g_hero_magic_weapon_levelup", "weapon_id", 3302, 30),
         "g_hero_magic_weapon, row 3302, column id: g_hero_magic_weapon_levelup has no level 1 among the rows of "
         "weapon_id 3302, which it needs"},
        {"[g_profession_promotion] prof level\nprofession.infantry 1..2\n[g_profession] id\narcher\n",
         "g_profession, row 4, column id: g_profession_promotion has no level 1 among the rows of prof 4, which it "
         "needs",
         allOut("g_profession_promotion", "prof", 4, 5),
         "g_profession, row 4, column id: g_profession_promotion has no level 1 among the rows of prof 4, which it "
         "needs"},
        {"[g_hegemony_city] id boss_index boss_battle_id\n1 16 0\n",
         "g_hegemony_city, row 1, column boss_battle_id: 0 is none, where its boss_index 16 needs one",
         {{"g_hegemony_city", "boss_battle_id", 0, {"id", 2}}},
         "g_hegemony_city, row 2, column boss_battle_id: 0 is none, where its boss_index 16 needs one"},
        {"[g_hero_equip_add_star] equip_id stage prop0_value\n2401 1 200\n",
         "g_hero_equip_add_star, row 2401.1, column prop0_type: 0 is none, where its prop0_value 200",
         {{"g_hero_equip_add_star", "prop1_type", 0, {"stage", 1}}},
         "column prop1_type: 0 is none, where its prop1_value 15"},
        {"[g_hero_skill_rarity] rarity\nblue\n[g_hero_skill_select_target_type] id\nzero\n"
         "[g_hero_skill] id rarity=blue script\n3003 talent.lua\n",
         "g_hero_skill, row 3003, column id: g_hero_skill_level has no level 1 among the rows of id 3003, which it "
         "needs",
         allOut("g_hero_skill_level", "id", 2003, 10),
         "g_hero_skill, row 2003, column id: g_hero_skill_level has no level 1 among the rows of id 2003, which it "
         "needs"},
        {destiny + "1 2\n",
         "g_hero_destiny_condition, row 1, column pool_group: 2 names no row of g_hero_destiny_pool",
         {{"g_hero_destiny_condition", "pool_group", 9, {"id", 100}}},
         "g_hero_destiny_condition, row 100, column pool_group: 9 names no row of g_hero_destiny_pool"},
    };
    expectRefused(cases);

    // What the readers take: a lent hero of no stage, a study open from the start or at the very step that plays it,
    // and the tower's last level, from which no skill is raised.
    write("tables/bad.rows", lent + "1 11008 10 0\n2 11008 1 3\n" + guide + "1 study 1 4\n2 study 0 0\n" + steps +
                                 skills + fmt::format(fmt::runtime(tower), "export", "1..4") +
                                 fmt::format(fmt::runtime(tower), "levelup", "1..3"));
    EXPECT_EQ(errorOfPacking(), "no error");
}

// A sound that a row names is one that the art describes, under the folder where the client looks for it: a greeting,
// a hero's voice, a battle's music of several to pick from, a talk's whole path and a sound of the siege. A sprite is
// a symbol of a sheet, not one of its definitions, which the client would draw as its placeholder.
// The duels' streak is read from the reports kept: an aim of a longer streak than one past them is never reached. The
// sample holds none of the kind, so the loader's half, which the same rule serves, is shown by the place above.
TEST_F(Pack, AnAimOfADuelsStreakPastTheReportsKeptIsRefused) {
    write("tables/bad.rows",
          "[g_amass_aim] id season_id week type need_times rewards_id\n9999 1 1 pvp_win_streak 22 223211\n"
          "[g_global_var] id val_int\nrtspvp_max_report 20\n");
    EXPECT_THAT(errorOfPacking(),
                HasSubstr("g_amass_aim, row 9999, column need_times: 22 of an aim of pvp_win_streak is outside 1..21: "
                          "the duels' streak is read from the reports kept"));
}

TEST_F(Pack, TheSoundsAndSpritesThatRowsNameAreThoseOfTheArt) {
    write("art/sprites/coins.svg",
          "<svg><defs><symbol id=\"coin\" viewBox=\"0 0 8 8\"/></defs>\n"
          "<symbol id=\"res_money\" viewBox=\"0 0 64 64\"><use href=\"#coin\"/></symbol></svg>");
    write("art/sounds/town.sound",
          "sound Sound/2D/ui_greet; volume .5; drum 70:.25\nsound BattleAudio/BGM/battle\n"
          "  drum 60\npart clash pitch=1250\n");
    const std::pair<std::string, std::string> cases[] = {
        {"[g_npc] id talk_sound\n1 ui_greet|ui_farewell",
         "g_npc, row 1, column talk_sound: \"ui_farewell\" names no sound of the art, as Sound/2D/ui_farewell"},
        {kHero + " voice_desc\n1 battle",
         "g_hero, row 1, column voice_desc: \"battle\" names no sound of the art, as Sound/2D/battle"},
        {"[g_battle_type] id bgm\nstory_battle battle|clash",
         "g_battle_type, row 12, column bgm: \"clash\" names no sound of the art, as BattleAudio/BGM/clash"},
        {"[g_talk] id index sound\n1 1 ui_greet",
         "g_talk, row 1.1, column sound: \"ui_greet\" names no sound of the art, as ui_greet"},
        {"[g_global_var] id val_string\nalliance_battle_heal_sound ui_heal",
         "g_global_var, variable alliance_battle_heal_sound, column val_string: \"ui_heal\" names no sound of the "
         "art, as Sound/2D/ui_heal"},
        {"[g_res_type] id icon\nmoney coin", "g_res_type, row 1, column icon: \"coin\" names no sprite of the art"},
        {"[g_global_var] id val_string\nplayer_exp_icon coin",
         "g_global_var, variable player_exp_icon, column val_string: \"coin\" names no sprite of the art"},
        {"[g_item] id icon\n7 res_gold", "g_item, row 7, column icon: \"res_gold\" names no sprite of the art"},
    };
    for (const auto& [rows, finding] : cases) {
        write("tables/bad.rows", rows + "\n");
        EXPECT_THAT(errorOfPacking(), HasSubstr("bad.rows:2: error: " + finding));
    }

    writeHeroes();
    write("tables/bad.rows",
          "[g_npc] id talk_sound\n1 ui_greet\n2 -\n[g_battle_type] id bgm duration=60\n"
          "story_battle battle\nfirst_battle -\n"
          "[g_talk] id index sound\n1 1 Sound/2D/ui_greet\n"
          "[g_global_var] id val_string\nalliance_battle_heal_sound ui_greet\n[g_res_type] id icon\nmoney res_money\n"
          "diamond_real -\nvoucher -\nalliance_coin -\nalliance_funds -\n");
    packAndLoad();
    EXPECT_EQ(g_talk_k.at(1, 1).sound, "Sound/2D/ui_greet");
}

// A model that a row names is one that the art describes, under the folder where the client looks for it: a hero's
// or a townsman's among the models, a battle's soldiers among the crowds. A profession's soldiers are the stem that
// the client ends by the hero's gender, which the art holds for one gender at least, and for each hero's own where it
// leads them. Empty is none.
TEST_F(Pack, TheModelsThatRowsNameAreThoseOfTheArt) {
    write("art/models/battle.model",
          "part hero\n  size 3\nmodel Model/hero_axe; use hero\nmodel SpriteModel/soldier_axe_Male\n  use hero\n");
    // A mount's joints are its own and those of the parts that it uses, named by the values given to them.
    write("art/models/mounts.model",
          "part leg side=L\n  joint thigh$side 0,0,0\npart steed\n  joint saddle 0,0,0 // the rider's\n"
          "  use leg; use leg side=R\nmodel Model/mount_horse; use steed\n");
    const std::pair<std::string, std::string> cases[] = {
        {kHero + " model\n1 hero_bow",
         "g_hero, row 1, column model: \"hero_bow\" names no model of the art, as Model/hero_bow"},
        {"[g_npc] id model\n1 soldier_axe_Male",
         "g_npc, row 1, column model: \"soldier_axe_Male\" names no model of the art, as Model/soldier_axe_Male"},
        {"[g_profession] id soldier_model\ninfantry soldier_axe_Male",
         "g_profession, row 1, column soldier_model: \"soldier_axe_Male\" names no model of the art, as "
         "SpriteModel/soldier_axe_Male_Male or SpriteModel/soldier_axe_Male_Female"},
        {"[g_battle_legions] id index soldier_model\n1 1 soldier_axe",
         "g_battle_legions, row 1.1, column soldier_model: \"soldier_axe\" names no model of the art, as "
         "SpriteModel/soldier_axe"},
        // A rider's mount, a townsman's weapon and the monster of the challenge are drawn by their models too: a
        // mount that the art lacked left its rider on foot, with an error at each look.
        {"[g_displayunit_mount] id prefab_name\n1 mount_gone",
         "g_displayunit_mount, row 1, column prefab_name: \"mount_gone\" names no model of the art, as "
         "Model/mount_gone"},
        {"[g_displayunit_mount] id prefab_name prefab_joint_name\n1 mount_horse seat",
         "g_displayunit_mount, row 1, column prefab_joint_name: \"seat\" names no joint of the model "
         "Model/mount_horse"},
        {"[g_displayunit_mount] id prefab_name prefab_joint_name_female\n1 mount_horse thighX",
         "g_displayunit_mount, row 1, column prefab_joint_name_female: \"thighX\" names no joint of the model "
         "Model/mount_horse"},
        // A weapon goes on a joint of every role's body, afoot and riding.
        {"[g_displayunit_attachment] id model_joint_name_ride\n2 back\n[g_role_info] id model\n1 mount_horse",
         "g_displayunit_attachment, row 2, column model_joint_name_ride: \"back\" names no joint of the model "
         "Model/mount_horse, which g_role_info 1 names"},
        {"[g_displayunit_attachment] id perfab_name_show\n1 weapon_gone",
         "g_displayunit_attachment, row 1, column perfab_name_show: \"weapon_gone\" names no model of the art, as "
         "Model/weapon_gone"},
        // A mount's stage is shown by the model of its mount ended by the stage's index: one of 255 was a horse that
        // the art lacks.
        {"[g_mount_upgrade] id stage template_name_index\n1 0 255\n[g_mount] id du_mount_id\n1 1\n"
         "[g_displayunit_mount] id prefab_name\n1 mount_horse",
         "g_mount_upgrade, row 1.0, column template_name_index: 255 names the model Model/mount_horse_255, which the "
         "art lacks"},
        {"[g_displayunit_monster] id prefab_name\n1 monster_gone",
         "g_displayunit_monster, row 1, column prefab_name: \"monster_gone\" names no model of the art, as "
         "Model/monster_gone"},
        // The art holds the stem's soldiers of one gender, and the battle's table both: a heroine leads none.
        {kHero + " gender\n1 1\n[g_profession] id soldier_model\ninfantry soldier_axe\n[g_soldiers_type] type\n1\n"
                 "[g_battle_unit_model] name\nsoldier_axe_Male\nsoldier_axe_Female",
         "g_hero, row 1, column soldiers_type1: its soldiers' model \"soldier_axe_Female\" names no model of the art, "
         "as SpriteModel/soldier_axe_Female"},
    };
    for (const auto& [rows, finding] : cases) {
        write("tables/bad.rows", rows + "\n");
        EXPECT_THAT(errorOfPacking(), HasSubstr("bad.rows:2: error: " + finding));
    }

    writeHeroes();
    write("tables/bad.rows",
          kHero +
              " model\n15001 hero_axe\n15002 -\n[g_profession] id soldier_model\nlancer soldier_axe\n"
              "[g_npc] id model\n1 hero_axe\n2 -\n[g_battle_unit_model] name\nhero_axe\n"
              "[g_displayunit_mount] id prefab_name prefab_joint_name prefab_joint_name_female\n"
              "1 mount_horse saddle thighR\n2 mount_horse thighL -\n");
    packAndLoad();
    EXPECT_EQ(g_displayunit_mount_k.at(1).prefab_joint_name_female, "thighR");
    EXPECT_EQ(g_hero_k.at(15001).model, "hero_axe");
    EXPECT_EQ(g_profession_k.at(E_g_profession::lancer).soldier_model, "soldier_axe");
}

// A node that a row names is one of the template where the client looks for it, by its path from the template's top:
// a mount or a monster of a preview whose place the template lacked was shown out of it, with an error at each look.
// The template is known by its file's name wherever it lies, and a node by its name or else by its tag.
TEST_F(Pack, TheNodesThatRowsNameAreThoseOfTheirTemplates) {
    write("art/sprites/none.svg", "<svg/>");
    write("templates/previews/MountModelRenderTexture.xml",
          "<MountModelRenderTexture><Node name=\"MountSpot\"/><PreviewCamera/></MountModelRenderTexture>");
    write("templates/previews/PlayerShowRenderTexture.xml",
          "<PlayerShowRenderTexture><Node name=\"Stage\"><Node name=\"MountSpot\"/></Node></PlayerShowRenderTexture>");
    write("templates/previews/MonsterModelRenderTexture.xml",
          "<MonsterModelRenderTexture><Node name=\"Ring\"><Node name=\"MonsterSpot\"/></Node><PreviewCamera/>"
          "</MonsterModelRenderTexture>");
    write("templates/heroes/effects/HeroCardEffect_ember.xml", "<CardGlow/>");
    const std::pair<std::string, std::string> cases[] = {
        {"[g_displayunit_mount] id parent_name_inMountShow\n1 Spot",
         "g_displayunit_mount, row 1, column parent_name_inMountShow: \"Spot\" names no node of the template "
         "MountModelRenderTexture, as Spot"},
        // The player's preview seats the mount under its stage, not at its top, where a node of the name is none.
        {"[g_displayunit_mount] id parent_name_inPlayerShow\n1 Stage",
         "g_displayunit_mount, row 1, column parent_name_inPlayerShow: \"Stage\" names no node of the template "
         "PlayerShowRenderTexture, as Stage/Stage"},
        // The monster's preview looks among the children of its top alone.
        {"[g_displayunit_monster] id parent_name_inMonsterShow\n1 MonsterSpot",
         "g_displayunit_monster, row 1, column parent_name_inMonsterShow: \"MonsterSpot\" names no node of the "
         "template MonsterModelRenderTexture, as MonsterSpot"},
        // A hero's card shows the effect of his stage by its template, and one that the art lacked showed none.
        {"[g_herocard_effect] id effect\n1 no_such_name",
         "g_herocard_effect, row 1, column effect: \"no_such_name\" names no template of the art, as "
         "HeroCardEffect_no_such_name"},
    };
    for (const auto& [rows, finding] : cases) {
        write("tables/bad.rows", rows + "\n");
        EXPECT_THAT(errorOfPacking(), HasSubstr("bad.rows:2: error: " + finding));
    }

    writeHeroes();
    write("tables/bad.rows",
          "[g_displayunit_mount] id parent_name_inMountShow parent_name_inPlayerShow\n1 MountSpot MountSpot\n2 - -\n"
          "[g_displayunit_monster] id parent_name_inMonsterShow\n1 Ring\n2 PreviewCamera\n"
          "[g_herocard_effect] id effect\n1 ember\n2 -\n");
    packAndLoad();
    EXPECT_EQ(g_displayunit_mount_k.at(1).parent_name_inPlayerShow, "MountSpot");
    EXPECT_EQ(g_displayunit_monster_k.at(2).parent_name_inMonsterShow, "PreviewCamera");
    EXPECT_EQ(g_herocard_effect_k.at(1).effect, "ember");
}

// A maze's clear tiers cut the round's time into spans from its first second, with no gap and no overlap, beside the
// tier of a round not cleared (0..0): the client lays them along a bar by their widths, and every tier 0..0 drew none.
TEST_F(Pack, TheClearTiersOfAMazeCutItsTimeWithNoGap) {
    const std::string tiers = "[g_alliance_maze_map_reward] map_id index need_time_start need_time_end\n";
    const std::pair<std::string, std::string> cases[] = {
        {"1 1 0 0\n1 2 0 0\n", "row 1.1, column need_time_end: the map_id 1 has no tier but 0..0"},
        {"1 1 1 100\n1 2 200 300\n1 3 0 0\n",
         "row 1.2, column need_time_start: need_time_start 200 is not 101, 1 past the need_time_end of the tier "
         "before it"},
        {"1 1 1 100\n1 2 50 300\n", "row 1.2, column need_time_start: need_time_start 50 is not 101"},
        {"1 1 2 100\n", "row 1.1, column need_time_start: need_time_start 2 is not 1, where the first tier starts"},
    };
    for (const auto& [rows, finding] : cases) {
        write("tables/bad.rows", tiers + rows);
        EXPECT_THAT(errorOfPacking(), HasSubstr("error: g_alliance_maze_map_reward, " + finding)) << rows;
    }

    // The loader refuses the sample's tiers each made 0..0, naming the place.
    SpoiltSample sample;
    for (const std::int64_t index : {1, 2, 3}) {
        for (const char* column : {"need_time_start", "need_time_end"})
            spoilRow(sample.path(), "g_alliance_maze_map_reward", column, std::int64_t{0}, {"index", index});
    }
    EXPECT_THAT([&] { loadAllTables(sample.path()); },
                ThrowsMessage<TableFileError>(HasSubstr("g_alliance_maze_map_reward, row 1.1, column need_time_end: "
                                                        "the map_id 1 has no tier but 0..0")));

    write("tables/bad.rows",
          "[g_alliance_maze_random_rewards] id\n1\n[g_alliance_maze_tongguan_random_system] id maze_rewards_id\n1 1\n"
          "[g_alliance_maze_map_reward] map_id index need_time_start need_time_end maze_system_id=1\n"
          "1 2 86401 259200\n1 1 1 86400\n1 3 0 0\n2 1 1 10\n");
    packAndLoad();
    EXPECT_EQ(g_alliance_maze_map_reward_k.size(), 4u);
}

// The game reads some rows by a constant: a member's rank and the alliance's sign-in by their member's name, the rounds
// of the weekly bracket and the heroes that the client shows by their numbers. Content without one is refused, naming
// the table and the row.
TEST_F(Pack, ATableLackingARowThatTheGameReadsByNameIsRefused) {
    writeHeroes("11008\n13002\n14001\n");
    const std::string bracket =
        "[g_rich_man_pk_circle] id week1=1 week2=1 close1_hour=1 close2_hour=1 bet_item_id=101\n";
    write("tables/bad.rows",
          "[g_alliance_rank] id\npresident\nmember\n[g_alliance_active] id\ndonate\n" + bracket +
              "1\n2\n4\n[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n"
              "[g_sevenDay_activity_label] id\ndaily\n[g_open_pay_box] id system_id\n1 27\n"
              "[g_rewards_groupedRandom] system_id group_id prob\n27 1 1\n[g_backpack_page] id\nprop\n"
              "equip\n[g_battle_prop] id\nhp_max\natk\n[g_card_set] id\ndiamond_real\n[g_climb_event] id\n2\n"
              "[g_explore_set_out_type] id\nset_out_type_2\n[g_hegemony_res_type] id\ncereal\n"
              "[g_riding_levelup_consume_type] id\nitem\n");
    EXPECT_THAT(errorOfPacking(),
                AllOf(HasSubstr("g_alliance_rank, row vice_president, column id: vice_president names no row of "
                                "g_alliance_rank, where the game reads one"),
                      HasSubstr("g_alliance_active, row sign, column id: sign names no row of g_alliance_active"),
                      HasSubstr("g_rich_man_pk_circle, row 3, column id: 3 names no row of g_rich_man_pk_circle"),
                      HasSubstr("g_hero, row 13048, column id: 13048 names no row of g_hero, where the game reads one"),
                      // Every day of the seven shows the daily tasks and the half-price offer.
                      HasSubstr("g_sevenDay_activity_label, row half, column id: half names no row of "
                                "g_sevenDay_activity_label, where the game reads one"),
                      // The open box's two buttons open one chest and ten, and the backpack puts every piece of gear
                      // and every treasure on a page of its own.
                      HasSubstr("g_open_pay_box, row 10, column id: 10 names no row of g_open_pay_box, where the game "
                                "reads one"),
                      HasSubstr("g_backpack_page, row treasure, column id: treasure names no row of g_backpack_page"),
                      // The line-ups sum every property of the battle that the code names.
                      HasSubstr("g_battle_prop, row prof_damage_reduce, column id: prof_damage_reduce names no row of "
                                "g_battle_prop, where the game reads one"),
                      // The draw window, the tower's surprise, the set-out and the hegemony's wage look up their
                      // first row by its number.
                      HasSubstr("g_card_set, row permanent, column id: permanent names no row of g_card_set"),
                      // The draw window lays out the limited pool's page, and the mount window prices its lessons.
                      HasSubstr("g_card_set, row activity, column id: activity names no row of g_card_set"),
                      HasSubstr("g_riding_levelup_consume_type, row money, column id: money names no row"),
                      HasSubstr("g_riding_levelup_consume_type, row diamond, column id: diamond names no row"),
                      HasSubstr("g_climb_event, row 1, column id: 1 names no row of g_climb_event"),
                      HasSubstr("g_explore_set_out_type, row set_out_type_1, column id: set_out_type_1 names no row"),
                      HasSubstr("g_hegemony_res_type, row textile, column id: textile names no row"),
                      Not(HasSubstr("row atk,")), Not(HasSubstr("row equip")), Not(HasSubstr("row president")),
                      Not(HasSubstr("row 4")), Not(HasSubstr("row 11008"))));

    writeHeroes();

    write("tables/bad.rows",
          "[g_alliance_rank] id\npresident\nvice_president\nmember\n[g_alliance_active] id rewards_id\nsign 7\n"
          "[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n"
          "[g_rewards] id index reward_type reward_id reward_num\n7 1 item 101 1\n" +
              bracket + "1..4\n");
    packAndLoad();
    EXPECT_EQ(g_alliance_rank_k.size(), 3u);
    EXPECT_EQ(g_rich_man_pk_circle_k.size(), 4u);
    EXPECT_TRUE(g_hero_k.contains(13048));
}

// A season opens the cities that are open, each held by the side that it names: a side of no open main city, as with
// its main city closed or held by none, has died out before the first fight, and its members, as the veteran who was
// sent to it as the weakest, have no city to stand in.
TEST_F(Pack, EachSideOfTheHegemonyHoldsAnOpenMainCity) {
    const std::string sides =
        "[g_hegemony_faction] id\n1\n2\n[g_hegemony_city_type] id cell_cnt=6\nnormal\nmain\n"
        "[g_hegemony_city] id faction type is_open\n1 1 main 1\n3 2 normal 1\n";
    write("tables/bad.rows", sides + "2 2 main 1\n");
    EXPECT_EQ(errorOfPacking(), "no error");

    const auto noMain = [](int row, int side) {
        return fmt::format(
            "g_hegemony_faction, row {}, column id: side {} holds no main city at a season's start: no "
            "open row of g_hegemony_city (is_open not 0) has the faction {} and the type main",
            row, side, side);
    };
    const MissingPlace cases[] = {
        {sides + "2 2 main 0\n", noMain(2, 2), {{"g_hegemony_city", "is_open", 0, {"id", 2}}}, noMain(2, 2)},
        {sides + "2 0 main 1\n", noMain(2, 2), {{"g_hegemony_city", "faction", 0, {"id", 3}}}, noMain(3, 3)},
        {sides + "2 2 normal 1\n", noMain(2, 2), {{"g_hegemony_city", "faction", 2, {"id", 1}}}, noMain(1, 1)},
    };
    expectRefused(cases);
}

// A window that offers every row of a kind, or reads one by a number of its own, finds it there: the station's two
// garrisons, the prison's two punishments, the hegemony's two resources, the exploration's two ways to set out, the
// benefits' pages, a salary of each type and a maze's fight of each difficulty; a function that opens on a condition
// has its button, a piece of gear is priced from its level 0, a border of the hegemony's map joins two of its cities, a
// source names the function that it opens, a jade's setting is offered for an item too, and the siege's cheer in an
// item. A trial of a difficulty that the art draws no ball for and a salary of a type that the window does not pay are
// none. Each of these packed and stopped its window.
TEST_F(Pack, ARowThatAWindowOffersOrReadsByANumberOfItsOwnIsThere) {
    writeHeroes();
    using Var = E_g_global_var;
    const auto missing = [](std::string_view table, std::string_view member) {
        return fmt::format("{}, row {}, column id: {} names no row of {}, where the game reads one", table, member,
                           member, table);
    };
    const auto removal = [](const std::string& table, std::int64_t id) {
        return std::vector<SampleChange>{{table, "id", 0, {"id", id, Spoiling::removal}}};
    };
    const std::string benefits = "[g_activity_type] id\nenergy\nexchange\nexpansion_red_envelope\nlogin_bonus\nfund\n";
    const MissingPlace cases[] = {
        {"[g_hegemony_garrison] id\nlongtime\n", missing("g_hegemony_garrison", "shorttime"),
         removal("g_hegemony_garrison", 1), missing("g_hegemony_garrison", "shorttime")},
        {"[g_hegemony_punish_type] id\nslap\n", missing("g_hegemony_punish_type", "behead"),
         removal("g_hegemony_punish_type", 1), missing("g_hegemony_punish_type", "slap"), "g_hegemony_punish_type"},
        {"[g_hegemony_res_type] id\ntextile\n", missing("g_hegemony_res_type", "cereal"),
         removal("g_hegemony_res_type", 2), missing("g_hegemony_res_type", "cereal")},
        {"[g_explore_set_out_type] id\nset_out_type_1\n", missing("g_explore_set_out_type", "set_out_type_2"),
         removal("g_explore_set_out_type", 2), missing("g_explore_set_out_type", "set_out_type_2")},
        {benefits + "salary\nnew_turnplate\n", missing("g_activity_type", "level_battle_pass"),
         removal("g_activity_type", 69), missing("g_activity_type", "level_battle_pass"), "g_activity_type"},
        {benefits + "level_battle_pass\n", missing("g_activity_type", "salary"), removal("g_activity_type", 6),
         missing("g_activity_type", "salary"), "g_activity_type"},
        {"[g_alliance_salary_type] id\ntask\nwishing\n[g_alliance_salary] type building_level need_times=1\ntask "
         "1..2\n",
         "g_alliance_salary_type, row 2, column id: g_alliance_salary has no building_level 1 among the rows of type "
         "2, "
         "which it needs",
         allOut("g_alliance_salary", "type", 3, 5),
         "g_alliance_salary_type, row 3, column id: g_alliance_salary has no building_level 1 among the rows of type "
         "3"},
        {"[g_hero_equip] id\n2501\n2502\n[g_hero_equip_levelup_condition] equip_id level\n2501 1..2\n",
         "g_hero_equip_levelup_condition, row 2501.1, column level: level 0 is missing among the rows of equip_id 2501",
         {{"g_hero_equip_levelup_condition", "equip_id", 0, {"equip_id", 2401, Spoiling::removal}}},
         "g_hero_equip_levelup_condition, row 2401.1, column level: level 0 is missing among the rows of equip_id "
         "2401"},
        {"[g_hero_equip] id\n2501\n2502\n[g_hero_equip_levelup_condition] equip_id level\n2501 0..2\n",
         "g_hero_equip, row 2502, column id: g_hero_equip_levelup_condition has no level 0 among the rows of equip_id "
         "2502, which it needs",
         allOut("g_hero_equip_levelup_condition", "equip_id", 2401, 61),
         "g_hero_equip, row 2401, column id: g_hero_equip_levelup_condition has no level 0 among the rows of "
         "equip_id 2401"},
        {"[g_alliance_maze_battle_type] id\neasy\ncommon\ndifficulty\nlegend\n"
         "[g_alliance_maze_features] id index\n1 1..3\n2 1..4\n",
         "g_alliance_maze_features, row 1.3, column index: index 4 is missing among the rows of id 1, which the id 4 "
         "of g_alliance_maze_battle_type 4 reaches",
         {{"g_alliance_maze_features", "index", 0, {"index", 4, Spoiling::removal}}},
         "g_alliance_maze_features, row 1.3, column index: index 4 is missing among the rows of id 1"},
        {"[g_function] id\nsecKill\nmall\n[g_function_unlock] id unlock_player_level\nsecKill 10\nmall 0\n",
         "g_function_unlock, row 240, column id: it opens on a condition and has no row of g_function_display",
         {{"g_function_display", "id", 0, {"id", 240, Spoiling::removal}}},
         "g_function_unlock, row 240, column id: it opens on a condition and has no row of g_function_display"},
        {"[g_hegemony_city] id\n1\n[g_hegemony_city_border] id neighbor\n1 4\n",
         "g_hegemony_city_border, row 1.4, column neighbor: 4 names no row of g_hegemony_city",
         {{"g_hegemony_city", "id", 0, {"id", 4, Spoiling::removal}}},
         "g_hegemony_city_border, row 1.4, column neighbor: 4 names no row of g_hegemony_city"},
        {"[g_trace_target] id function\nrecharge 0\n",
         "g_trace_target, row 28, column function: 0 names no row of g_function",
         {{"g_trace_target", "function", 0}},
         "column function: 0 names no row of g_function"},
        {"[g_hero_magic_item_hole_type] id unlock_need_item_id\nhole_1 0\n",
         "g_hero_magic_item_hole_type, row 1, column unlock_need_item_id: 0 names no row of g_item",
         {{"g_hero_magic_item_hole_type", "unlock_need_item_id", 0}},
         "g_hero_magic_item_hole_type, row 1, column unlock_need_item_id: 0 names no row of g_item"},
        {"[g_trial] type diff\nhero 4\n",
         "g_trial, row 2.4, column diff: 4 is outside 1..3",
         {{"g_trial", "diff", 4, {"diff", 3, Spoiling::copy}}},
         "column diff: 4 is outside 1..3"},
        {"[g_alliance_salary_type] id\n5\n",
         "g_alliance_salary_type, row 5, column id: 5 is outside 1..4",
         {{"g_alliance_salary_type", "id", 5, {"id", 4, Spoiling::copy}}},
         "g_alliance_salary_type, row 5, column id: 5 is outside 1..4"},
        {"[g_global_var] id val_int\nalliance_battle_buff_need_item_id 0\n",
         "g_global_var, variable alliance_battle_buff_need_item_id, column val_int: 0 names no row of g_item",
         {{"g_global_var", "val_int", 0, {"id", static_cast<std::int64_t>(Var::alliance_battle_buff_need_item_id)}}},
         "g_global_var, variable alliance_battle_buff_need_item_id, column val_int: 0 names no row of g_item"},
    };
    expectRefused(cases);
}

// A level names its row with what another column gives: a line-up's active skill is its hero's, a passive one its own
// column's. A piece of gear needs the levels of its type and rarity up to the last that it can be raised to, and a
// talent raises a stat of the battle. Each of these packed and failed its reader: a battle that the server could not
// build, a line-up's power that could not be summed, a skill that named no stat.
TEST_F(Pack, ALevelOrAStatThatItsRowsOtherColumnsLeadToIsThere) {
    writeHeroes();
    write("tables/named.rows",
          "[g_npc_quality] id\n1\n[g_hero_skill_rarity] rarity\ngreen\n"
          "[g_hero_skill_select_target_type] id\nzero\n[g_hero_skill] id rarity=green script\n1001 -\n3001 talent.lua\n"
          "[g_hero_skill_level] id level\n1001 1\n1001 2\n3001 1\n" +
              kHero +
              " actively_skill=1001\n7\n"
              "[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n[g_res_type] id\nmoney\n"
              "diamond_real\nvoucher\nalliance_coin\nalliance_funds\n" +
              kBattleProps +
              "[g_hero_equip_type] id prop_type=atk\nweapon\n"
              "[g_hero_equip] id type=weapon atk_type=atk rarity=5 prop_type=atk intensify_prop0_type=atk "
              "inlay_prop0_type=atk "
              "inlay_prop1_type=atk\n    piece_item_id=101 piece_item_cnt=1 piece_disintegrate_res_type=money\n2501\n"
              "[g_hero_equip_levelup_condition] equip_id level\n2501 0..2\n");
    const std::string lineUp =
        "[g_battle_legions] id index hero_id quality_id=1 hero_actively_skill_id=4294967295 "
        "hero_passively_skill0_id=4294967295\n"
        "    hero_passively_skill1_id=4294967295 hero_passively_skill2_id=4294967295 "
        "hero_passively_skill3_id=4294967295\n1 1 7 ";
    const std::string levels = "[g_hero_equip_levelup] id type=weapon rarity level\n";
    const std::string gear = levels + "1 5 0\n2 5 1\n3 5 2\n";
    const std::pair<std::string, const char*> cases[] = {
        {lineUp + "hero_actively_skill_level=3\n" + gear,
         "g_battle_legions, row 1.1, column hero_actively_skill_level: 3 names no row of g_hero_skill_level with the "
         "actively_skill 1001 of g_hero 7"},
        {lineUp + "hero_passively_skill0_id=3001 hero_passively_skill0_level=2\n" + gear,
         "column hero_passively_skill0_level: 2 names no row of g_hero_skill_level with the hero_passively_skill0_id "
         "3001"},
        {levels + "1 2 0\n2 2 1\n3 2 2\n",
         "g_hero_equip, row 2501, column rarity: g_hero_equip_levelup has no level 0 among the rows of type 1 and "
         "rarity 5, which it needs"},
        {levels + "1 5 0\n2 5 1\n", "g_hero_equip_levelup has no level 2 among the rows of type 1 and rarity 5"},
        {gear + "[g_hero_skill] id rarity=green script c1\n3002 talent.lua 40\n",
         "g_hero_skill, row 3002, column c1: 40 is outside 0..32, for its script talent.lua"},
        {gear + "[g_alliance_building_type] id\njuyitang\n[g_alliance_building_level] building level\njuyitang 1\n"
                "juyitang 3\n",
         "g_alliance_building_level, row 1.3, column level: level 2 is missing among the rows of building 1"},
        {gear + "[g_alliance_building_type] id\njuyitang\njunying\n[g_alliance_building_level] building level\n"
                "juyitang 1\n",
         "g_alliance_building_type, row 2, column id: g_alliance_building_level has no level 1 among the rows of "
         "building 2, which it needs"},
        // A price of locking for every count of places that a hero's level opens: without the third, a hero of
        // three places locked was answered `unknown_error`.
        {gear + "[g_hero_level] level destiny_count\n1 3\n[g_hero_destiny_consume] times\n1\n2\n",
         "g_hero_destiny_consume, row 2, column times: times 3 is missing, which the destiny_count 3 of g_hero_level 1 "
         "reaches"},
        {gear + "[g_hero_level] level destiny_count\n1 2\n",
         "g_hero_level, row 1, column destiny_count: g_hero_destiny_consume has no times 1 to 2, which the "
         "destiny_count 2 needs"},
    };
    for (const auto& [rows, message] : cases) {
        write("tables/bad.rows", rows);
        // A piece of gear is told at its own row, where the levels that it needs are missing.
        EXPECT_THAT(errorOfPacking(), AllOf(HasSubstr(".rows:"), HasSubstr(": error: "), HasSubstr(message))) << rows;
    }

    // No level is no skill; a skill's own level, the gear's every level and a stat, or a figure for another script.
    write("tables/bad.rows", lineUp + "hero_actively_skill_level=0\n1 2 7 hero_actively_skill_level=2 " +
                                 "hero_passively_skill0_id=3001 hero_passively_skill0_level=1\n" + gear +
                                 "[g_hero_skill] id rarity=green script c1\n3002 talent.lua 32\n3003 - 40\n"
                                 "[g_hero_skill_level] id level\n3002..3003 1\n");
    packAndLoad();
    EXPECT_EQ(g_battle_legions_k.at(1, 2).hero_actively_skill_level, 2);
    EXPECT_EQ(g_hero_skill_k.at(3003).c1, 40.0f);

    // The loader holds the sample to the same: its heroes of the top level open one place more than it prices.
    SpoiltSample sample;
    loadAllTables(sample.path());
    const auto most = std::ranges::max(g_hero_destiny_consume_k, {}, &g_hero_destiny_consume::times).times;
    sample.spoil("g_hero_level", "destiny_count", most + 1, {"level", g_hero_level_k.back().level});
    EXPECT_THAT([&] { loadAllTables(sample.path()); },
                ThrowsMessage<TableFileError>(HasSubstr(
                    fmt::format("g_hero_destiny_consume, row {}, column times: times {} is missing", most, most + 1))));
}

// A column of a numbered name names its rows as any other, as do a function, a faction and a hegemony side; a
// combine's type says which table its columns name.
TEST_F(Pack, ANumberedColumnAndOneThatItsRowsKindLeadsToNameRowsThatAreThere) {
    writeHeroes();
    write("tables/named.rows",
          "[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n102\n"
          "[g_res_type] id\nmoney\ndiamond_real\nvoucher\nalliance_coin\nalliance_funds\n"
          "[g_soldiers_equip] item_id compound_need_res_type=money\n101\n" +
              kHero +
              "\n7\n"
              "[g_hero_magic_weapon_type] id\natk\n[g_hero_magic_weapon] id type=atk\n3303\n" +
              kTreasureLevels +
              "[g_hero_skill_rarity] rarity\ngreen\n[g_hero_skill_select_target_type] id\nzero\n"
              "[g_hero_skill] id rarity=green\n3003\n[g_hero_skill_level] id level\n3003 1\n[g_battle_global_buff] "
              "id\n41\n[g_medicbox] id index currency\n1 "
              "4 99\n"
              "[g_profession] id\narcher\n[g_npc_quality] id\n1\n[g_battle_type] id duration\nstudy "
              "60\nfirst_battle 60\n"
              "[g_rewards] id index reward_type reward_id reward_num\n7 1 item 101 1\n");
    const std::string lineUp =
        "[g_battle_legions] id index hero_id quality_id=1 hero_actively_skill_id=4294967295 "
        "hero_passively_skill0_id=4294967295\n"
        "    hero_passively_skill1_id=4294967295 hero_passively_skill2_id=4294967295 "
        "hero_passively_skill3_id=4294967295\n1 1 7 ";
    const std::string combine = "[g_combine] combine_type order_index needId needNum rwdId rwdNum\n";
    const std::pair<std::string, const char*> cases[] = {
        {"[g_guide_stage] stage rwd_battle_global_buff0\n1 9",
         "g_guide_stage, row 1, column rwd_battle_global_buff0: 9 names no row of g_battle_global_buff"},
        {"[g_guide_stage] stage rwd_battle_global_buff2\n1 9", "column rwd_battle_global_buff2: 9 names no row"},
        {"[g_skill_tower_unlock] id skill_id1\n1 9", "g_skill_tower_unlock, row 1, column skill_id1: 9 names no row"},
        {"[g_skill_tower_unlock] id skill_id7\n1 9", "column skill_id7: 9 names no row of g_hero_skill"},
        {"[g_soldiers_type] type need_item_1\n2 102",
         "g_soldiers_type, row 2, column need_item_1: 102 names no row of g_soldiers_equip"},
        {"[g_soldiers_levelup] soldiers_type level need_item_4\n1 1 9",
         "g_soldiers_levelup, row 1.1, column need_item_4: 9 names no row of g_soldiers_equip"},
        {"[g_battle_study] id core_profession0\n1 7", "g_battle_study, row 1, column core_profession0: 7 names no row"},
        {"[g_battle_global_buff] id profession\n42 7", "column profession: 7 names no row of g_profession"},
        {combine + "hero 1 7 8 65000 1", "column rwdId: 65000 names no row of g_hero"},
        {combine + "hero_treasure 1 7 5 3303 1", "column needId: 7 names no row of g_hero_magic_weapon"},
        {combine + "9 1 7 5 7 1", "column needId: its combine type 9 is none of E_g_combine_type"},
        {lineUp + "hero_passively_skill2_id=9", "column hero_passively_skill2_id: 9 names no row of g_hero_skill"},
        {lineUp + "hero_actively_skill_id=0", "column hero_actively_skill_id: 0 names no row of g_hero_skill"},
        {"[g_limit_time_box] id pay_id\nmedicbox 1", "column pay_id: 1 names no row of g_medicbox.index"},
        {"[g_alliance_weal_list] id function\nshop function.mall", "column function: 10 names no row of g_function"},
        {"[g_battle_global_buff] id faction\n42 faction.wu", "column faction: 3 names no row of g_faction"},
        {"[g_hegemony_city] id faction\n1 4",
         "g_hegemony_city, row 1, column faction: 4 names no row of g_hegemony_faction"},
    };
    for (const auto& [rows, message] : cases) {
        write("tables/bad.rows", rows);
        EXPECT_THAT(errorOfPacking(), AllOf(HasSubstr("bad.rows:"), HasSubstr(message))) << rows;
    }

    // 0 is none where it stands for none, and 4294967295 keeps the hero's own skill.
    write("tables/bad.rows",
          "[g_guide_stage] stage rwd_battle_global_buff0 rwd_battle_global_buff1\n1 41 0\n"
          "[g_skill_tower_unlock] id skill_id1 skill_id2\n1 3003 0\n"
          "[g_soldiers_type] type need_item_1 need_item_2 is_default=1\n2 101 0\n"
          "[g_soldiers_levelup] soldiers_type level need_item_1 need_item_2=101 need_item_3=101 need_item_4=101 "
          "need_res_type=money\n1..2 0 101\n"
          "[g_battle_study] id core_profession0 core_profession1 type=study local_hero_legions_id=1 "
          "remote_hero_legions_id=1\n"
          "    rewards_id=7\n1 profession.infantry 0\n"
          "[g_battle_global_buff] id profession\n42 profession.archer\n" +
              combine + "hero 1 7 8 7 1\nhero_treasure 1 3303 5 3303 1\n" + lineUp +
              "hero_passively_skill1_id=3003\n[g_limit_time_box] id pay_id\nmedicbox 4\nfirstpay 0\n");
    packAndLoad();
    EXPECT_EQ(g_guide_stage_k.at(1).rwd_battle_global_buff0, 41u);
    EXPECT_EQ(g_combine_k.at(E_g_combine_type::hero_treasure, 1).rwdId, 3303);
    EXPECT_EQ(g_battle_legions_k.at(1, 1).hero_actively_skill_id, 4294967295u);
    EXPECT_EQ(g_limit_time_box_k.at(E_g_limit_time_box::medicbox).pay_id, 4u);
}

// A kind column says which table its row's values name: what an aim is about, whom a skill is kept for, what a bond
// needs, where the guide leads, whom an exploration's event asks for, what a way to grow stronger opens and what stands
// behind a point of the world map; a battle of the story is named by two values, its stage and its index. Their
// readers look most of them up without a fallback.
TEST_F(Pack, AValueThatItsRowsKindLeadsToNamesARowThatIsThere) {
    writeHeroes();
    write("tables/named.rows",
          "[g_item_type] id\nhero_upgrade\n[g_item] id type=hero_upgrade\n101\n"
          "[g_res_type] id\ndiamond\ndiamond_real\nvoucher\nalliance_coin\nalliance_funds\n"
          "[g_rewards] id index reward_type reward_id reward_num\n7 1 item 101 1\n" +
              kHero +
              "\n7\n"
              "[g_hero_magic_weapon_type] id\natk\n[g_hero_magic_weapon] id type=atk\n3303\n" +
              kTreasureLevels + kBattleProps +
              "[g_amass_season] id advance_box_rewards_id=7 advance_box_need_res_value=1 "
              "advance_box_need_res_type=diamond count_hero=7\n1\n"
              "[g_amass_aim_type] id\ncompound_magic_weapon\nstory_win_faction\nstory_win_appoint\ndraw\n"
              "[g_hero_skill_rarity] rarity\ngreen\n[g_hero_skill_select_target_type] id\nzero\n"
              "[g_story_stage] id\n1\n[g_alliance_building_type] id\njuyitang\n[g_function] id\nmall\n"
              "[g_trace_target] id function\n1 function.mall\n[g_battle_type] id duration\nstory_battle "
              "60\nfirst_battle 60\n[g_battle] id type=story_battle hero_legions_id=1\n1\n[g_npc_quality] id\n1\n"
              "[g_battle_legions] id index hero_id quality_id=1 hero_actively_skill_id=4294967295 "
              "hero_passively_skill0_id=4294967295\n"
              "    hero_passively_skill1_id=4294967295 hero_passively_skill2_id=4294967295 "
              "hero_passively_skill3_id=4294967295\n1 1 7\n"
              "[g_story_battle] stage_id index battle_id\n1 1 1\n[g_npc] id\n1\n[g_talk] id index\n1101 1\n"
              "[g_guide_type] id\nbattle\nnpc\nstudy\n[g_hero_nature_type] id\nforce\n");
    const std::string aim = "[g_amass_aim] id season_id need_times=1 rewards_id=7 type need_value0 need_value2\n";
    const std::string skill =
        "[g_hero_skill_level] id level\n1..4 1\n[g_hero_skill] id rarity=green replace_condition_type "
        "replace_condition_value0 replace_condition_value1 replace_condition_value2\n";
    const std::string bond =
        "[g_hero_relation] hero_id index prop0_type=atk type need_value0 need_value1 need_value2\n";
    const std::string guide = "[g_guide] stage index type value0 value1\n";
    const std::string event =
        "[g_explore_event] guid win_rewards_id=7 strategy strategy_value0 strategy_value1 "
        "strategy_value4\n";
    const std::pair<std::string, const char*> cases[] = {
        {aim + "1 1 compound_magic_weapon 9 0",
         "g_amass_aim, row 1, column need_value0: 9 names no row of g_hero_magic_weapon"},
        {aim + "1 1 story_win_faction 0 faction.wu", "column need_value2: 3 names no row of g_faction"},
        {aim + "1 1 story_win_appoint 0 0", "column need_value2: 0 names no row of g_hero"},
        {"[g_amass_aim] id season_id need_times=1 rewards_id=7 type need_value0 need_value1 need_value2\n"
         "1 1 story_win_appoint 1 2 7",
         "g_amass_aim, row 1, column need_value0: 1.2 names no row of g_story_battle"},
        {guide + "1 1 battle 1 2", "g_guide, row 1.1, column value0: 1.2 names no row of g_story_battle"},
        {guide + "1 1 npc 2 1101", "g_guide, row 1.1, column value0: 2 names no row of g_npc"},
        {guide + "1 1 npc 1 1102", "g_guide, row 1.1, column value1: 1102 names no row of g_talk"},
        {guide + "1 1 study 1 0", "g_guide, row 1.1, column value0: 1 names no row of g_battle_study"},
        {event + "1 hero 7 9 0", "g_explore_event, row 1, column strategy_value1: 9 names no row of g_hero"},
        {event + "1 prop 1 500 9", "column strategy_value4: 9 names no row of g_hero_nature_type"},
        {"[g_strong_way] id type value\n1 function 9",
         "g_strong_way, row 1, column value: 9 names no row of g_function"},
        {skill + "1 faction faction.shu 0 0",
         "g_hero_skill, row 1, column replace_condition_value0: 2 names no row "
         "of g_faction"},
        {skill + "1 property 4 0 0", "column replace_condition_value0: 4 names no row of g_battle_prop"},
        {skill + "1 hero 9 0 0", "column replace_condition_value0: 9 names no row of g_hero"},
        {skill + "1 profession 1 0 4", "column replace_condition_value2: 4 names no row of g_profession"},
        {skill + "1 0 0 1 0", "column replace_condition_value1: its condition 0 is none of"},
        {bond + "7 1 hero 7 9 0", "g_hero_relation, row 7.1, column need_value1: 9 names no row of g_hero"},
        {bond + "7 1 hero_equip 2503 0 0", "column need_value0: 2503 names no row of g_hero_equip"},
        {bond + "7 1 hero_magic_weapon 3303 0 9", "column need_value2: 9 names no row of g_hero_magic_weapon"},
        {"[g_world_map] id type value0\n1 story_stage 2",
         "g_world_map, row 1, column value0: 2 names no row of "
         "g_story_stage"},
        {"[g_world_map] id type value0\n1 city 9", "column value0: 9 names no row of g_alliance_battle_city"},
        {"[g_world_map] id type value0\n1 9 1", "column value0: its point type 9 is none of E_g_world_map_type"},
        {"[g_alliance_building_level] building level need_building_type\njuyitang 2 4",
         "g_alliance_building_level, row 1.2, column need_building_type: 4 names no row of g_alliance_building_type"},
        {"[g_trace] id target\n1 2", "g_trace, row 1, column target: 2 names no row of g_trace_target"},
    };
    for (const auto& [rows, message] : cases) {
        write("tables/bad.rows", rows);
        EXPECT_THAT(errorOfPacking(), AllOf(HasSubstr("bad.rows:"), HasSubstr(message))) << rows;
    }

    // A value that its kind reads as a figure names nothing, and an unused further value is 0.
    write("tables/bad.rows", aim + "1 1 draw 40 50\n2 1 compound_magic_weapon 3303 0\n" + skill +
                                 "1 0 0 0 0\n2 gender 1 0 0\n3 property battle_prop.atk 500 0\n"
                                 "4 profession profession.infantry 0 0\n" +
                                 bond + "7 1 hero_equip 0 0 0\n7 2 hero 7 0 0\n" +
                                 "[g_world_map] id type value0\n1 story_stage 1\n2 rob 40\n" +
                                 "[g_alliance_building_level] building level need_building_type\njuyitang 1 0\n"
                                 "juyitang 2 alliance_building_type.juyitang\n" +
                                 guide + "1 1 battle 1 1\n1 2 npc 1 1101\n" + event +
                                 "1 hero 7 0 7\n2 prop hero_nature_type.force 500 0\n3 power 50000 0 0\n" +
                                 "[g_strong_way] id type value\n1 function function.mall\n2 need_level 30\n" +
                                 "[g_amass_aim] id season_id need_times=1 rewards_id=7 type need_value0 need_value1 " +
                                 "need_value2\n3 1 story_win_appoint 1 1 7\n");
    packAndLoad();
    EXPECT_EQ(g_amass_aim_k.at(1).need_value2, 50u);
    EXPECT_EQ(g_hero_skill_k.at(3).replace_condition_value1, 500u);
    EXPECT_EQ(g_hero_relation_k.at(7, 2).need_value0, 7);
    EXPECT_EQ(g_world_map_k.at(2).value0, 40);
    EXPECT_EQ(g_guide_k.at(1, 1).value1, 1);
    EXPECT_EQ(g_explore_event_k.at(2).strategy_value1, 500u);
    EXPECT_EQ(g_strong_way_k.at(2).value, 30);
    EXPECT_EQ(g_amass_aim_k.at(3).need_value2, 7u);
    EXPECT_EQ(g_alliance_building_level_k.at(E_g_alliance_building_type::juyitang, 2).need_building_type, 1);
}

// Each feature switches its functions in its own folder; no other folder may switch them, nor define them again.
TEST_F(Pack, AFunctionsRowsStandInTheFolderThatSwitchesIt) {
    write("tables/alliance/functions.rows", "[g_function] id disable\nalliance 1\n[g_function_unlock] id\nalliance\n");
    write("tables/town/functions.rows", "[g_function] id\nworldMap\n[g_function_display] id\nworldMap\n");
    write("tables/town/buttons.rows", "[g_function_display] id order\nalliance 7\n");
    write("tables/player/functions.rows", "[g_function] id\nworldMap\n[g_function_unlock] id\nmall\n");
    EXPECT_THAT(errorOfPacking(),
                AllOf(HasSubstr("town/functions.rows:2: error: g_function has the key 143 already, from"),
                      HasSubstr("player/functions.rows:2"),
                      HasSubstr("town/buttons.rows:2: error: the function alliance is switched at"),
                      HasSubstr("alliance/functions.rows:2: its g_function_display row belongs beside it"),
                      HasSubstr("player/functions.rows:4: error: the function mall has no g_function row")));

    write("tables/town/buttons.rows", "");
    write("tables/player/functions.rows", "");
    // Every unlock names a VIP level, 0 where it needs none.
    write("tables/battle/functions.rows",
          "[g_function] id\nbattle_array\n[g_function_unlock] id\nbattle_array\n[g_vip] level box_rewards_id=7 "
          "discount=1\n0\n[g_rewards] id index reward_type=player_exp reward_id=0 reward_num=30\n7 1\n");
    packAndLoad();
    EXPECT_EQ(g_function_k.at(E_g_function::alliance).disable, 1);
    EXPECT_TRUE(g_function_unlock_k.contains(E_g_function::alliance));
    EXPECT_TRUE(g_function_display_k.contains(E_g_function::worldMap));
}

TEST(RecordTypes, AWholeTableFileIsATypeToo) {
    const Bytes file = encodeJsonText(*findRecordType("g_hero_level_table"), R"({"records": [{"level": 3}, {}]})");
    EXPECT_EQ(file, codec::encode(g_hero_level_table{{{.level = 3}, {}}}));
    EXPECT_EQ(findRecordType("cs_timer_table"), nullptr);
}

}  // namespace
}  // namespace legions
