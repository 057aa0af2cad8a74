/*
 * Follows the tables from a file's bytes to the rows in memory: loading one table or a whole
 * folder, refusing bad content, looking rows up, serving texts and checking what is loaded. The
 * tables are globals that the tests share, so the Tables fixture empties them before each test and
 * gives it a temporary folder. fileOf turns rows into a file's bytes; a test hands these to one
 * table's load, or writes them to the folder and calls loadAllTables, which is expected to change
 * nothing when it refuses a file. TableChecks builds on the same fixture and plants its rows
 * directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/log.h"
#include "base/system/files.h"
#include "support/base/expected_error.h"
#include "support/base/folders.h"
#include "tables/checks/data_table_checker.h"
#include "tables/files/data_table_loader.h"
#include "tables/files/table_file.h"
#include "tables/index/table_loading.h"
#include "tables/index/table_reads.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "tables/texts/built_in_texts.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Packs the rows just as they are given, so a test can write repeated keys or rows that name
// nothing.
template <class Row>
Bytes fileOf(std::vector<Row> rows) {
    return codec::encode(TableFile<Row>{std::move(rows)});
}

// Gives the levels in the order in which the table walks its rows, so that one comparison shows
// both which rows are held and how they are ordered.
std::vector<int> heroLevels() {
    std::vector<int> levels;
    for (const g_hero_level& row : g_hero_level_k) levels.push_back(row.level);
    return levels;
}

class Tables : public testing::Test {
protected:
    // The tables outlive a test, so the rows of the one before have to go first. The texts start
    // afresh as well: the test of the built-in texts counts on finding none loaded.
    Tables() {
        for (TableBase* table : tablesInLoadOrder()) table->clear();
        Localization::refresh();
    }

    // The language is shared by the tests too. One that switches to English must not leave it to
    // the next, which would then read other texts.
    ~Tables() override { Localization::setLang(Localization::Lang::Chinese); }

    void writeTable(std::string_view name, const Bytes& file) {
        // The path comes from the loader's own function, so the file lies where loadAllTables
        // looks for it.
        writeFile(DataTableLoader::pathOf(folder.path(), name), codec::asChars(file));
    }

    /// The table's file of the sample content, in place of whatever the folder holds.
    void writeSampleTable(std::string_view name) {
        // A table that the sample lacks throws at value() here, rather than leaving a gap that
        // only a later load would report.
        writeFile(DataTableLoader::pathOf(folder.path(), name),
                  readFile(DataTableLoader::pathOf(packedContentFolder() / "resources", name)).value());
    }

    /// Every table of the sample content, which loads: the game needs some of them, and rows name rows of others.
    void writeSampleTables() {
        // Overwrites the file of every table in the load order, so a test calls it before it
        // writes or removes files of its own.
        for (const TableBase* table : tablesInLoadOrder()) writeSampleTable(table->name());
    }

    void writeBuiltInTexts(const LocalTextAsset& asset) {
        writeFile(folder.path() / builtInTextsFile, codec::asChars(codec::encode(asset)));
    }

    // Belongs to the fixture object, which gtest makes anew for each test, so no file reaches the
    // next one.
    TemporaryFolder folder;
};

TEST_F(Tables, RowsAreWalkedInFileOrderAndTheFirstOfAKeyStays) {
    // Both expectations are set up before the load, which is what logs the errors.
    const ExpectedError refusal("already been added");
    const ExpectedError entry("Table:g_hero_level\tKey:9");
    // The second row of level 9 is refused, not merged: the walk gives 9, 2, 5, and level 9 keeps
    // the 100 of its first row.
    g_hero_level_k.load(fileOf<g_hero_level>({{9, 100}, {2}, {9, 200}, {5}}));

    EXPECT_THAT(heroLevels(), ElementsAre(9, 2, 5));
    EXPECT_EQ(g_hero_level_k.at(9).need_exp, 100u);
    EXPECT_EQ(g_hero_level_k.back().level, 5);
    // 265 cut to eight bits would be 9, a key that is there. The look-up has to compare the whole
    // number.
    EXPECT_EQ(g_hero_level_k.find(256 + 9), nullptr);
    EXPECT_THAT([] { g_hero_level_k.at(-3); },
                ThrowsMessage<std::out_of_range>(AllOf(HasSubstr("g_hero_level"), HasSubstr("-3"))));
    // Nothing has loaded the heroes since the fixture emptied them, so there is no first row to
    // refer to.
    EXPECT_THROW(g_hero_k.front(), std::out_of_range);
}

TEST_F(Tables, TwoKeysAreNotInterchangeable) {
    const ExpectedError refusal("already been added");
    const ExpectedError entry("Table:g_rewards\tKey1:1\tKey2:2:");
    // The pair (1, 2) comes twice and its second row, with 30, is dropped, while (2, 1) is a key
    // of its own. The row with 0xFFFFFFFF and 255 would be lost if either number were cut short.
    g_rewards_k.load(fileOf<g_rewards>({{1, 2, 10}, {2, 1, 20}, {1, 2, 30}, {0xFFFFFFFF, 255, 40}, {1, 0, 50}}));

    EXPECT_EQ(g_rewards_k.at(1, 2).reward_type, 10);
    EXPECT_EQ(g_rewards_k.at(2, 1).reward_type, 20);
    EXPECT_EQ(g_rewards_k.at(0xFFFFFFFF, 255).reward_type, 40);
    // The rows of one first key come in file order, 2 before 0, and are the very rows that find
    // gives, not copies.
    EXPECT_THAT(g_rewards_k.rowsOf(1), ElementsAre(g_rewards_k.find(1, 2), g_rewards_k.find(1, 0)));
    // 2 occurs as a first key and as a second key, but never in one row, so the pair must be
    // missing.
    EXPECT_THAT([] { g_rewards_k.at(2, 2); }, ThrowsMessage<std::out_of_range>(HasSubstr("(2, 2)")));
}

TEST_F(Tables, TheListKeepsRepeatedRows) {
    // The two rows are alike in every column; a table with a key would have kept only the first.
    g_loading_tips_l.load(fileOf<g_loading_tips>({{}, {}}));
    EXPECT_EQ(g_loading_tips_l.size(), 2u);
}

TEST_F(Tables, ADamagedFileGivesTheRowsBeforeTheDamage) {
    Bytes file = fileOf<g_hero_level>({{1}, {2}, {3}});
    // One byte too many does not trouble a table that is loaded by itself. loadAllTables is
    // stricter and refuses such a file.
    file.push_back(0xAA);
    g_hero_level_k.load(file);
    EXPECT_THAT(heroLevels(), ElementsAre(1, 2, 3));

    const ExpectedError damage("FATAL ERROR: deserialize faild!!! Info: class name(g_hero_level_table).");
    // Five bytes less are the added 0xAA and the last four of the third row. That row is now
    // incomplete and falls away, while the two before it stay.
    g_hero_level_k.load(std::span(file).first(file.size() - 5));
    EXPECT_THAT(heroLevels(), ElementsAre(1, 2));
    g_hero_level_k.load({});
    g_hero_level_k.load(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_TRUE(g_hero_level_k.empty());
    // One error each for the cut file, the empty one and the four bytes of 0xFF.
    EXPECT_EQ(damage.count(), 3);
}

TEST_F(Tables, LoadingAgainKeepsUnchangedRowsInPlaceAndUndoesEdits) {
    const Bytes file = fileOf<g_hero_level>({{1, 10}, {2, 20}});
    g_hero_level_k.load(file);
    const g_hero_level& first = g_hero_level_k.at(1);
    g_hero_level_k.load(file);
    // The addresses are compared, not the values: a reference taken before a reload must still
    // refer to the row after it.
    EXPECT_EQ(&first, g_hero_level_k.find(1));

    g_hero_level_k.put({3, 30});
    // Key 1 is there already, so put replaces its row where it stands, while key 3 was added at
    // the end. With 2 erased the walk gives 1, 3.
    g_hero_level_k.put({1, 11});
    g_hero_level_k.erase(2);
    EXPECT_THAT(heroLevels(), ElementsAre(1, 3));
    EXPECT_EQ(g_hero_level_k.at(1).need_exp, 11u);

    // The same file undoes all three edits: 3 goes, 2 comes back and level 1 has its 10 again.
    g_hero_level_k.load(file);
    EXPECT_THAT(heroLevels(), ElementsAre(1, 2));
    EXPECT_EQ(g_hero_level_k.at(1).need_exp, 10u);
}

TEST_F(Tables, AMissingFileIsNamedAndLeavesTheTextsToSaySo) {
    loadTables_localText({{"ok", "OK", "OK"}});
    writeSampleTables();
    // Only one file is missing from content that otherwise loads, so the error can be about
    // nothing else.
    std::filesystem::remove(folder.path() / "tables/g_growth_gift_item_table.bytes");
    EXPECT_THAT([&] { loadAllTables(folder.path()); },
                ThrowsMessage<TableFileError>(HasSubstr("g_growth_gift_item_table.bytes")));
    // The text was there before the failed load and has to survive it, or there would be no words
    // to report the failure with.
    EXPECT_TRUE(Localization::containsKey("ok"));
}

/// Whatever the damage, the load stops with the file's name as for a missing one, and no table has changed.
TEST_F(Tables, AFileThatDoesNotReadWholeIsNamedAndChangesNoTable) {
    writeSampleTables();
    // From the level at which heroes are made to as many as the sample's lent heroes reach.
    const Bytes levels =
        fileOf<g_hero_level>({{0}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}, {7, 70}, {8, 80}});
    writeTable("g_hero_level", levels);
    // This load succeeds and gives the state, levels 0 to 8, that each damaged file below must
    // leave as it is.
    loadAllTables(folder.path());
    const Bytes trailing = [&] {
        Bytes file = levels;
        file.push_back(0xAA);
        return file;
    }();
    const struct {
        const char* name;
        Bytes file;
        // Tells whether the decoding itself fails and logs an error. The file with a spare byte
        // decodes all its rows and is refused only for what is left over, without that log.
        bool undecodable;
    } damages[] = {
        {"cut in half", Bytes(levels.begin(), levels.begin() + std::ssize(levels) / 2), true},
        {"emptied", {}, true},
        {"random", Bytes(40, 0xFF), true},
        {"bytes past the last row", trailing, false},
    };
    for (const auto& damage : damages) {
        writeTable("g_hero_level", damage.file);
        // Level 250 is a marker: if the load took tables one by one instead of all or none, it
        // would turn up in g_vip although the levels were refused.
        writeTable("g_vip", fileOf<g_vip>({{.level = 250}}));
        // Lives outside the if below so that it still stands while loadAllTables runs, and ends
        // with the round so that the next damage starts with its own.
        std::optional<ExpectedError> logged;
        if (damage.undecodable)
            logged.emplace("FATAL ERROR: deserialize faild!!! Info: class name(g_hero_level_table).");
        EXPECT_THAT([&] { loadAllTables(folder.path()); },
                    ThrowsMessage<TableFileError>(AllOf(HasSubstr("g_hero_level_table.bytes"), HasSubstr("damaged"))))
            << damage.name;
        EXPECT_THAT(heroLevels(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8)) << damage.name;
        EXPECT_FALSE(g_vip_k.contains(250)) << damage.name << ": nor is any other table taken";
    }
}

/// Content packed by another tool reaches the loader unchecked: the server must not sell what such a row says.
TEST_F(Tables, ARowThatMakesNoSenseIsNamedWithTableRowAndColumnAndChangesNoTable) {
    writeSampleTables();
    // Every case for the mall changes a single column of this row, so the finding can only come
    // from that column.
    const g_mall sound{.id = 3,
                       .reward_type = 1,
                       .template_id = 146,
                       .num = 100,
                       .need_res_type = 2,
                       .need_res_value = 50,
                       .discount = 1,
                       .can_buy = 1};
    // The goods that a draw's coins buy stand beside it: the sample's global variables name them.
    const std::vector<g_global_var> variables = DataTableLoader::loadRecords<g_global_var>(folder.path());
    // Copies the sound row under the id that the sample's variable holds. A variable that is
    // missing is a mistake in the test's content and throws before the end of the list is read as
    // a row.
    const auto goodOf = [&](E_g_global_var variable) {
        const auto named = std::ranges::find(variables, idOf(variable), &g_global_var::id);
        if (named == variables.end()) throw std::logic_error("the sample lacks " + enumName(variable));
        g_mall good = sound;
        good.id = static_cast<std::uint32_t>(named->val_int);
        return good;
    };
    // The tested row comes first, with the two goods that the variables name behind it. Without
    // them a variable would name a missing good, and that could be refused in place of the fault
    // under test.
    const auto mallWith = [&](const g_mall& row) {
        return fileOf<g_mall>(
            {row, goodOf(E_g_global_var::draw_coin_mall_id), goodOf(E_g_global_var::piece_coin_mall_id)});
    };
    writeTable("g_mall", mallWith(sound));
    // Shows that the unchanged row is accepted; otherwise the refusals below would prove nothing
    // about the changes.
    loadAllTables(folder.path());
    const std::size_t routines = g_routine_k.size();

    // Works on a copy, so no change reaches sound or a later case.
    const auto with = [&](auto change) {
        g_mall row = sound;
        change(row);
        return mallWith(row);
    };
    const struct {
        const char* name;
        const char* table;
        Bytes file;
        // A part of the message that names the column and its value, in many cases the table and
        // row too. A row of two keys is written with a dot between them: type 99 and diff 1 give
        // "row 99.1".
        const char* finding;
    } cases[] = {
        {"no number", "g_mall", with([](g_mall& row) { row.discount = std::nanf(""); }), "column discount: nan"},
        {"below 0", "g_mall", with([](g_mall& row) { row.discount = -1; }), "column discount: -1"},
        {"0", "g_mall", with([](g_mall& row) { row.discount = 0; }), "column discount: 0 is not a fraction"},
        {"no price", "g_mall", with([](g_mall& row) { row.need_res_value = 0; }), "column need_res_value: 0"},
        {"no item", "g_mall", with([](g_mall& row) { row.template_id = 4040; }),
         "column template_id: 4040 names no row of g_item"},
        {"no reward set", "g_routine", fileOf<g_routine>({{.type = 3, .count = 1, .reward_id = 999'999}}),
         "g_routine, row 3, column reward_id: 999999 names no row of g_rewards"},
        {"a task of no kind", "g_routine", fileOf<g_routine>({{.type = 99, .count = 1, .reward_id = 220103}}),
         "g_routine, row 99, column type: 99 names no row of g_routine_type"},
        {"a box of nothing", "g_itembox",
         fileOf<g_itembox>({{.item_id = 201, .type = idOf(E_g_itembox_type::fix), .value0 = 4040}}),
         "g_itembox, row 201, column value0: 4040 names no row of g_rewards"},
        {"a box of no draw", "g_itembox",
         fileOf<g_itembox>({{.item_id = 211, .type = idOf(E_g_itembox_type::groupedRandom_item), .value0 = 900201}}),
         "g_itembox, row 211, column value0: 900201 names no row of g_rewards_groupedRandom"},
        {"a red envelope of no draw", "g_expansion_red_envelope",
         fileOf<g_expansion_red_envelope>({{.id = 1, .system_id = 9999, .currency = 99}}),
         "g_expansion_red_envelope, row 1, column system_id: 9999 names no row of g_rewards_groupedRandom"},
        {"a week card of no daily reward", "g_activity_pay_week_card",
         fileOf<g_activity_pay_week_card>({{.id = 1, .currency = 30, .daily_reward_id = 4040}}),
         "g_activity_pay_week_card, row 1, column daily_reward_id: 4040 names no row of g_rewards"},
        {"a guide stage of no buff", "g_guide_stage",
         fileOf<g_guide_stage>({{.stage = 1, .rwd_battle_global_buff0 = 9999}}),
         "g_guide_stage, row 1, column rwd_battle_global_buff0: 9999 names no row of g_battle_global_buff"},
        {"a skill tower of no skill", "g_skill_tower_unlock",
         fileOf<g_skill_tower_unlock>({{.id = 1, .skill_id1 = 3003, .skill_id7 = 9}}),
         "g_skill_tower_unlock, row 1, column skill_id7: 9 names no row of g_hero_skill"},
        {"a combine of no hero", "g_combine",
         fileOf<g_combine>({{.combine_type = idOf(E_g_combine_type::hero),
                             .order_index = 1,
                             .needId = 65530,
                             .needNum = 8,
                             .rwdId = 65000,
                             .rwdNum = 1}}),
         "column rwdId: 65000 names no row of g_hero"},
        {"a box of no product", "g_limit_time_box",
         fileOf<g_limit_time_box>({{.id = idOf(E_g_limit_time_box::medicbox), .pay_id = 9}}),
         "g_limit_time_box, row 1, column pay_id: 9 names no row of g_medicbox.index"},
        {"a price in a currency of no row", "g_mall", with([](g_mall& row) { row.need_res_type = 200; }),
         "g_mall, row 3, column need_res_type: 200 names no row of g_res_type"},
        {"a cultivation that no function opens", "g_hero_equip_cultivate_times",
         fileOf<g_hero_equip_cultivate_times>({{.id = 1, .times = 1, .unlock_function = 250}}),
         "g_hero_equip_cultivate_times, row 1, column unlock_function: 250 names no row of g_function"},
        {"a bond of no gear", "g_hero_relation",
         fileOf<g_hero_relation>({{.hero_id = 15001,
                                   .index = 2,
                                   .type = idOf(E_g_hero_relation_type::hero_equip),
                                   .need_value0 = 9,
                                   .prop0_type = idOf(E_g_battle_prop::atk_percent)}}),
         "g_hero_relation, row 15001.2, column need_value0: 9 names no row of g_hero_equip"},
        {"a point of the map on no stage", "g_world_map",
         fileOf<g_world_map>({{.id = 1, .type = idOf(E_g_world_map_type::story_stage), .value0 = 99}}),
         "g_world_map, row 1, column value0: 99 names no row of g_story_stage"},
        {"a trial of no kind", "g_trial", fileOf<g_trial>({{.type = 99, .diff = 1}}),
         "g_trial, row 99.1, column type: 99 names no row of g_trial_type"},
    };
    for (const auto& bad : cases) {
        writeTable(bad.table, bad.file);
        // The message has to hold both the file's name, which tells what to replace, and the
        // finding, which tells what is wrong in it.
        EXPECT_THAT([&] { loadAllTables(folder.path()); },
                    ThrowsMessage<TableFileError>(
                        AllOf(HasSubstr(fmt::format("{}_table.bytes", bad.table)), HasSubstr(bad.finding))))
            << bad.name;
        // Compares the whole row, so a taken change would show in any column. Even the case with
        // NaN would, because NaN equals nothing.
        EXPECT_EQ(g_mall_k.at(3), sound) << bad.name;
        // Two cases replace g_routine by a file of one row, and the count would give away that it
        // had been taken.
        EXPECT_EQ(g_routine_k.size(), routines) << bad.name;
        // Mends the folder for the next case, which would otherwise meet this fault as well. The
        // mall goes back to the test's own rows, since the check above expects row 3 to equal
        // sound; other tables go back to the sample's.
        if (bad.table == std::string_view("g_mall"))
            writeTable("g_mall", mallWith(sound));
        else
            writeSampleTable(bad.table);
    }
}

/// The heroes' levels are needed, the mall's goods are not: a mall without any is served as one.
TEST_F(Tables, ATableThatTheGameNeedsIsRefusedWithoutRowsAndAnyOtherIsTaken) {
    writeSampleTables();
    writeTable("g_mall", fileOf<g_mall>({}));
    loadAllTables(folder.path());
    EXPECT_TRUE(g_mall_k.empty());
    ASSERT_FALSE(g_hero_level_k.empty());
    const std::size_t levels = g_hero_level_k.size();
    writeTable("g_hero_level", fileOf<g_hero_level>({}));
    // The mall's file has goods again while the table in memory is still empty, so goods appearing
    // in it would betray a load that took some tables and refused others.
    writeSampleTable("g_mall");
    EXPECT_THAT(
        [&] { loadAllTables(folder.path()); },
        ThrowsMessage<TableFileError>(AllOf(HasSubstr("g_hero_level_table.bytes"), HasSubstr("holds no rows"))));
    EXPECT_EQ(g_hero_level_k.size(), levels);
    EXPECT_TRUE(g_mall_k.empty()) << "nor is any other table taken";

    // Now the table in memory is as empty as its file. A loader that only looked at tables whose
    // content changes would let this pass.
    g_hero_level_k.load(fileOf<g_hero_level>({}));
    EXPECT_THROW(loadAllTables(folder.path()), TableFileError) << "nor is a table that holds the empty file already";
}

/// The packer refuses a reward of nothing, but a reward set that another tool wrote with one loads without it: the
/// rest of the set stands, and so do the tables beside it.
TEST_F(Tables, AnEntryOfARewardSetThatGivesNothingIsDroppedAndTheRestLoads) {
    writeSampleTables();
    TableFile<g_rewards> sets;
    const std::string sampleFile = readFile(DataTableLoader::pathOf(folder.path(), "g_rewards")).value();
    // The test's set is added to the sample's own sets, because rows of other tables name those
    // and would be refused without them.
    ASSERT_TRUE(codec::decode(codec::asBytes(sampleFile), sets));
    const std::size_t sample = sets.records.size();
    // Its type and id name something that exists, so the first two test entries differ only in
    // their amount: the first must stay and the second, with 0, must go.
    const g_rewards kept = sets.records.front();
    const auto entry = [&](uint8_t index, E_g_reward_type type, uint32_t id, uint32_t num) {
        return g_rewards{.id = 990001, .index = index, .reward_type = idOf(type), .reward_id = id, .reward_num = num};
    };
    using enum E_g_reward_type;
    sets.records.push_back(entry(1, E_g_reward_type{kept.reward_type}, kept.reward_id, kept.reward_num));
    sets.records.push_back(entry(2, E_g_reward_type{kept.reward_type}, kept.reward_id, 0));
    sets.records.push_back(entry(3, item, 0, 5));
    sets.records.push_back(entry(4, hero, 0, 1));
    // An id of 0 is no reason to drop an entry in itself: experience needs only its amount.
    sets.records.push_back(entry(5, player_exp, 0, 300));
    writeTable("g_rewards", codec::encode(sets));

    loadAllTables(folder.path());
    // Five entries were added and three of them give nothing (amount 0, item 0, hero 0), which
    // leaves entries 1 and 5.
    EXPECT_EQ(g_rewards_k.size(), sample + 2);
    EXPECT_NE(g_rewards_k.find(990001, 1), nullptr);
    EXPECT_EQ(g_rewards_k.find(990001, 2), nullptr) << "no amount";
    EXPECT_EQ(g_rewards_k.find(990001, 3), nullptr) << "an item of no template";
    EXPECT_EQ(g_rewards_k.find(990001, 4), nullptr) << "a hero of no template";
    EXPECT_NE(g_rewards_k.find(990001, 5), nullptr) << "experience names no template";
    EXPECT_FALSE(g_hero_level_k.empty());
}

TEST_F(Tables, TheSampleContentLoadsAndPassesTheChecks) {
    // The number is exact on purpose: adding or removing a table has to be matched here.
    ASSERT_EQ(tablesInLoadOrder().size(), 332u);
    loadAllTables(packedContentFolder() / "resources");
    EXPECT_TRUE(DataTableChecker::StartCheck());
}

TEST_F(Tables, AGlobalVariableHasNoDefault) {
    constexpr auto limit = E_g_global_var::chat_char_limit;
    // The fixture left the variables empty, so the look-up throws and names the variable. A silent
    // 0 would pass for a real limit.
    EXPECT_THAT([] { TableUtil::GetGlobalVarInt(limit); },
                ThrowsMessage<std::out_of_range>(HasSubstr("chat_char_limit")));
    // Each of the three columns gets a different value, so a getter that read the wrong one would
    // show. 2.5 is exact as a float and can be compared with ==.
    g_global_var_k.put({.id = idOf(limit), .val_int = -1, .val_float = 2.5f, .val_string = "three"});
    EXPECT_EQ(TableUtil::GetGlobalVarInt(limit), -1);
    EXPECT_EQ(TableUtil::GetGlobalVarFloat(limit), 2.5f);
    EXPECT_EQ(TableUtil::GetGlobalVarString(limit), "three");
}

/// What a watch of the tables' reads was told: the table, and the key where a row was looked up by one.
std::vector<std::string>& toldReads() {
    // The watch is a plain function that cannot capture a test's own list, so what it is told is
    // kept in a static one. It keeps its entries until a test clears them.
    static std::vector<std::string> told;
    return told;
}

// The key is null when a row is taken by its position, as back() does; then the table's name
// stands alone.
void tellRead(const TableBase& table, const RowKey* key) {
    toldReads().push_back(key ? fmt::format("{} {}", table.name(), key->number) : std::string(table.name()));
}

// The content sweep chooses the windows that it shows a planted table to by what they looked up.
TEST_F(Tables, AWatchIsToldOfEveryLookUpByKeyOrPositionWhileItIsSet) {
    g_hero_level_k.load(fileOf<g_hero_level>({{1, 10}, {2, 20}}));
    g_global_var_k.put({.id = idOf(E_g_global_var::chat_char_limit), .val_int = 30});
    // The list is cleared and the watch set only after the rows are in place, so nothing done to
    // prepare them is counted.
    toldReads().clear();
    watchTableReads(&tellRead);
    g_hero_level_k.find(2);
    EXPECT_THROW(g_hero_level_k.at(7), std::out_of_range);
    g_hero_level_k.back();
    TableUtil::GetGlobalVarInt(E_g_global_var::chat_char_limit);
    // The watch is global and has to be taken off, or later tests would go on being recorded. The
    // look-up of 1 after it must leave no entry.
    watchTableReads(nullptr);
    g_hero_level_k.find(1);
    // Key 7 is listed although no row has it: a look-up is told whether or not it finds anything.
    // The variable read through TableUtil counts as well.
    EXPECT_THAT(toldReads(), ElementsAre("g_hero_level 2", "g_hero_level 7", "g_hero_level",
                                         fmt::format("g_global_var {}", idOf(E_g_global_var::chat_char_limit))));
}

TEST_F(Tables, OnlyChineseTextsHaveTheirMarkersExpanded) {
    loadTables_localText({{"k", "e[N]", "a[N]b[QM][BS][NBS][T][C][C][n]"}, {"", "", "nameless"}});
    // In turn the markers become a line break, a double quote, a space, a no-break space, a tab
    // and two commas. The lower-case [n] is not a marker and stays as written.
    EXPECT_EQ(Localization::findLocText("k"), "a\nb\" \u00A0\t,,[n]");
    // With false the text comes back as stored, even in Chinese.
    EXPECT_EQ(Localization::findLocText("k", false), "a[N]b[QM][BS][NBS][T][C][C][n]");
    EXPECT_EQ(Localization::findLocText(""), "nameless");
    EXPECT_EQ(Localization::findLocText("x"), "Key \"x\" Not Found");
    EXPECT_EQ(Localization::findLocText(nullptr), "NULL");
    Localization::setLang(Localization::Lang::English);
    EXPECT_EQ(Localization::findLocText("k"), "e[N]");
}

TEST_F(Tables, BuiltInTextsServeUntilTheTableReplacesThem) {
    const ExpectedError tooEarly("loc_text_k uninitialized!!!");
    EXPECT_FALSE(Localization::containsKey("a"));
    EXPECT_FALSE(Localization::containsKey("b"));
    // Two questions were asked before any text was loaded, but only one error is logged.
    EXPECT_EQ(tooEarly.count(), 1);

    // The asset holds three lists that are read side by side: keys, English, Chinese. The second
    // entry of each makes the row "b", "two", "二".
    writeBuiltInTexts({{"a", "b"}, {"one", "two"}, {"一", "二"}});
    loadBuildInLocTextAsset(folder.path());
    const ExpectedError twice("Error GameMgr.inst.loc_text_k.Count:2");
    // The texts are there already, so the second load reports the two that it finds.
    loadBuildInLocTextAsset(folder.path());
    EXPECT_EQ(loc_text_k.at("b"), (loc_text{"b", "two", "二"}));

    // The sample's texts, which its rows name, and one of the built-in texts' keys.
    writeSampleTables();
    TableFile<loc_text> texts;
    ASSERT_TRUE(
        codec::decode(codec::asBytes(readFile(DataTableLoader::pathOf(folder.path(), "loc_text")).value()), texts));
    texts.records.push_back({"a", "", "new"});
    writeTable("loc_text", codec::encode(texts));
    // The table takes the place of the built-in texts as a whole: "a" has the table's text, and
    // "b", which the table lacks, is gone.
    loadAllTables(folder.path());
    EXPECT_EQ(Localization::findLocText("a"), "new");
    EXPECT_FALSE(Localization::containsKey("b"));

    // Two keys stand against one English text, so the lists no longer pair up and the file is
    // refused.
    writeBuiltInTexts({{"a", "b"}, {"one"}, {"一", "二"}});
    EXPECT_THROW(readBuiltInTexts(folder.path()), std::runtime_error);
}

TEST_F(Tables, AToolLoadsTheTextsAlone) {
    writeTable("loc_text", fileOf<loc_text>({{"a", "", "first"}, {"a", "", "second"}}));
    const ExpectedError repeated("重复的loc_text\ta\tsecond");
    // No other table has a file in this folder, so loading the texts must not ask for one. Of the
    // repeated key the first text stays.
    Localization::loadLocText(folder.path());
    EXPECT_EQ(Localization::findLocText("a"), "first");
}

// Runs the checker on a few planted rows with every other table empty, so a warning can be traced
// to the rows of its test.
class TableChecks : public Tables {
protected:
    // The checker warns when this variable is missing, so tests of other rules plant a chance that
    // passes before they look at the findings.
    static void setStoneChance(float chance) {
        g_global_var_k.put({.id = idOf(E_g_global_var::skill_replace_stone_item_prob), .val_float = chance});
    }

    /// The warnings of one run.
    static std::vector<std::string> findings() {
        std::vector<std::string> warnings;
        int boxes = 0;
        // Collects whatever is logged during the run, of any level, so an unexpected message fails
        // the comparison too.
        const LogSink sink([&](LogLevel, std::string_view text) { warnings.emplace_back(text); });
        const bool passed = DataTableChecker::StartCheck([&](const std::string&) { ++boxes; });
        EXPECT_EQ(passed, warnings.empty());
        // A failed run shows one box however many warnings it logged; a run that passes shows
        // none.
        EXPECT_EQ(boxes, passed ? 0 : 1);
        return warnings;
    }
};

TEST_F(TableChecks, ALockedFunctionNeedsADisplayRow) {
    setStoneChance(0.25f);
    // Of the four functions, 1 has no unlock row, 2 has one without a condition, and 3 needs a VIP
    // level but has its display row. Only 4 is locked and has none, so it alone is reported.
    for (std::uint8_t id = 1; id <= 4; ++id) g_function_k.put({.id = id});
    g_function_unlock_k.put({.id = 2});
    g_function_unlock_k.put({.id = 3, .unlock_vip = 1});
    g_function_unlock_k.put({.id = 4, .unlock_vip = 1});
    g_function_display_k.put({.id = 3});
    EXPECT_THAT(findings(), ElementsAre("<color=#ff0000>function</color>  解锁项4没有Display信息"));
}

TEST_F(TableChecks, RegainMultiplesLieAboveZeroAndUpToOne) {
    setStoneChance(0.5f);
    g_find_resource_k.put({.id = 177, .common_find_number = 5});
    g_find_resource_k.put({.id = 142, .common_find_number = 1, .perfect_find_number = NAN});
    EXPECT_THAT(findings(), ElementsAre());
    // Row 9 breaks both ends of the range, as 0 is not above zero and 1.1 is more than one, and
    // each figure gets its own warning.
    g_find_resource_k.put({.id = 9, .common_find_number = 0, .perfect_find_number = 1.1f});
    EXPECT_THAT(findings(), ElementsAre(HasSubstr("g_find_Resource__ID:9</color>  普通"), HasSubstr("完美")));
}

TEST_F(TableChecks, TheStoneChanceMustBeThereAndShort) {
    EXPECT_THAT(findings(), ElementsAre(HasSubstr("skill_replace_stone_item_prob")));
    // Three decimals are too many, while 0.33 passes below. 0.33 has no exact float, so the check
    // has to allow for rounding.
    setStoneChance(0.125f);
    EXPECT_THAT(findings(), ElementsAre(HasSubstr("特技传授石头的概率 : 0.125")));
    setStoneChance(0.33f);
    EXPECT_THAT(findings(), ElementsAre());
}

}  // namespace
}  // namespace legions
