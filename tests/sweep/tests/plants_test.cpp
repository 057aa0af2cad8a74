#include "sweep/plants.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/system/files.h"
#include "support/base/folders.h"
#include "support/server/copied_tables.h"
#include "sweep/kinds.h"
#include "sweep/lookups.h"
#include "tables/rows/global_var.h"

namespace legions::sweep {
namespace {

using testing::IsSupersetOf;

std::vector<std::string> namesOf(const std::vector<Plant>& plants) {
    std::vector<std::string> names;
    for (const Plant& plant : plants) names.push_back(plant.name());
    return names;
}

RowToSpoil variable(E_g_global_var id) {
    return {"id", static_cast<std::int64_t>(id)};
}

/// A copy of the content whose float variable holds NaN is read, and that variable is still planted as a float.
TEST(Plants, AreReadFromACopyWithAFloatThatIsNoNumber) {
    const CopiedTables tables;
    tables.spoil("g_global_var", "val_float", std::string("nan"),
                 variable(E_g_global_var::auction_salehero_PricePerChange));
    const PackedTables packed(tables.path());
    EXPECT_THAT(namesOf(plantsOf(packed)),
                IsSupersetOf({"g_global_var.auction_salehero_PricePerChange val_float = 0",
                              "g_global_var.auction_salehero_PricePerChange val_float = \"inf\""}));
}

/// Each kind is found by what the sample rows hold: a float, a least and its most, a list, rows by level, spans of
/// the day, week days and a text's name.
TEST(Plants, OfEachKindAreFoundInTheSampleContent) {
    const CopiedTables tables;
    const std::vector<std::string> names = namesOf(plantsOf(PackedTables(tables.path())));
    EXPECT_THAT(names, IsSupersetOf({
                           "g_global_var.alliance_auction_scale val_float = \"nan\"",
                           "g_pvp_season_rewards rank_min past rank_max",
                           "g_pvp_season_rewards rank_min = rank_max = 0",
                           "g_global_var.jueZhan_daily_fight_time val_string = 10000 entries",
                           "g_global_var.pvp_open_time val_string = \"22:00-02:00\"",
                           "g_global_var.jueZhan_open_week val_string = \"8\"",
                           "g_vip.0 taken out",
                           "g_vip auction_tax_percent = 1e+30",
                           "g_npc pos_x = -1e+30",
                       }));
    EXPECT_THAT(names, IsSupersetOf({"g_hero name1 = \"no_such_name\"", "g_hero icon = \"no_such_name\""}));
}

/// A model's name that the art lacks is refused as the packer refuses it, against the art beside the packed content,
/// naming its place: the server, which has no art, would take it and log an error for every battle. A column is
/// planted by its rule where its name says nothing of models, as a mount's.
TEST(Plants, ThatNameNoModelOfTheArtAreRefusedAtTheirPlace) {
    const PackedTables packed(packedContentFolder() / "resources");
    const auto plants = plantsOf(packed);
    for (const std::string_view name :
         {"g_hero model", "g_profession soldier_model", "g_displayunit_mount prefab_name"}) {
        const auto plant = std::ranges::find(plants, fmt::format("{} = \"no_such_name\"", name), &Plant::name);
        ASSERT_NE(plant, plants.end()) << name;
        EXPECT_THAT(pack(packed, *plant).refusal,
                    testing::MatchesRegex(fmt::format(".*, column {}: \"no_such_name\" names no model of the art, as "
                                                      ".*Model/no_such_name.*",
                                                      plant->column->name)));
    }
}

/// A tier's need set past the next tier's, and the hours that begin and end a span set against each other in every
/// row, as a bracket round's first day's and its second's, are refused at packing by their place.
TEST(Plants, OfATiersNeedAndOfTheHoursOfASpanAreRefusedAtTheirPlace) {
    const PackedTables packed(packedContentFolder() / "resources");
    const auto plants = plantsOf(packed);
    const auto named = [&](PlantKind kind, std::string_view table, std::string_view column) {
        return std::ranges::find_if(plants, [&](const Plant& plant) {
            return plant.kind == kind && plant.table->name == table && plant.column->name == column;
        });
    };
    const auto need = named(PlantKind::Need, "g_rtspvp_win_box", "need_win");
    ASSERT_NE(need, plants.end());
    EXPECT_EQ(need->rowKey, "2");
    const std::string needRefused = pack(packed, *need).refusal;
    EXPECT_THAT(needRefused, testing::HasSubstr("g_rtspvp_win_box, row 3, column need_win: need_win 20 is not past"));
    EXPECT_TRUE(need->isNamedBy(needRefused));

    for (const std::string_view day : {"1", "2"}) {
        const std::string begins = fmt::format("start{}_hour", day), ends = fmt::format("close{}_hour", day);
        const auto hours = named(PlantKind::Hours, "g_rich_man_pk_circle", begins);
        ASSERT_NE(hours, plants.end()) << begins;
        EXPECT_EQ(hours->name(), fmt::format("g_rich_man_pk_circle {} past {}", begins, ends));
        for (const auto& row : plantedRows(packed.rowsOf(*hours->table), *hours))
            EXPECT_GT(row.at(begins), row.at(ends)) << row.dump();
        const std::string hoursRefused = pack(packed, *hours).refusal;
        EXPECT_THAT(hoursRefused, testing::HasSubstr(fmt::format("g_rich_man_pk_circle, row 1, column {}: ", ends)));
        EXPECT_TRUE(hours->isNamedBy(hoursRefused));
    }
}

/// A round that another table reaches taken out whole, and a place past the last or the last taken out, are refused
/// at packing by their place: the goods of a round of alliance tasks, a season's weeks that its aims reach, the
/// wishing tree's slots past its window's and its count of pieces for the last stage of a hero.
TEST(Plants, OfARoundAndOfACountAreRefusedAtTheirPlace) {
    const PackedTables packed(packedContentFolder() / "resources");
    const auto plants = plantsOf(packed);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"g_alliance_task_item round 2 taken out", "g_alliance_task_item, row 3.1, column round: round 2 is missing"},
        {"g_amass_week season_id 78 taken out", "g_amass_week has no id 1 to 4 among the rows of season_id 78"},
        {"g_activity_wishing_tree_reward.7 copied as index 8, past the last",
         "g_activity_wishing_tree_reward, row 8, column index: index 8 is past the 7 places"},
        {"g_activity_wishing_tree_reward_num.10 taken out, the last",
         "g_activity_wishing_tree_reward_num, row 9, column stage: stage 10 is missing, which the stage 10 of "
         "g_hero_stage"},
        // Told at the piece that reaches the level, naming the table that makes it reach it.
        {"g_hero_equip_levelup_condition.2201.60 copied as level 61, past the last",
         "g_hero_equip_levelup has no level 61 among the rows of type 1 and rarity 2, which it needs by its level 61 "
         "of g_hero_equip_levelup_condition"},
    };
    for (const auto& [name, refusal] : cases) {
        const auto plant = std::ranges::find(plants, name, &Plant::name);
        ASSERT_NE(plant, plants.end()) << name;
        const std::string refused = pack(packed, *plant).refusal;
        EXPECT_THAT(refused, testing::HasSubstr(refusal)) << name;
        EXPECT_TRUE(plant->isNamedBy(refused)) << name;
    }

    const auto round = std::ranges::find(plants, "g_alliance_task_item round 2 taken out", &Plant::name);
    const auto& rows = packed.rowsOf(*round->table);
    const auto planted = plantedRows(rows, *round);
    EXPECT_EQ(planted.size() + 4, rows.size());
    EXPECT_TRUE(std::ranges::none_of(planted, [](const auto& row) { return row.at("round") == 2; }));
}

/// The rows that a column of another table names by a middle value are taken out, by one key or by both of a table of
/// two: a seven days' label, whose absence emptied the day's page, and a duel rank's title. Each is refused at
/// packing by the naming row's place. A preview's parent node that its template lacks is a name that nothing holds.
TEST(Plants, OfARowThatAnotherTableNamesAndOfAParentNodeAreRefusedAtTheirPlace) {
    const PackedTables packed(packedContentFolder() / "resources");
    const auto plants = plantsOf(packed);
    const auto byName = [&](const std::string& name) {
        const auto plant = std::ranges::find(plants, name, &Plant::name);
        EXPECT_NE(plant, plants.end()) << name;
        return plant;
    };
    const struct {
        std::string plant;
        std::string refusal;
    } cases[] = {
        {"g_sevenDay_activity_label rows of id 11 taken out, which g_sevenDay.label_2 names",
         "g_sevenDay, row 4, column label_2: 11 names no row of g_sevenDay_activity_label"},
        {"g_title.6.2 taken out, which g_pvp_level.reward_title_index names",
         "g_pvp_level, row 2, column reward_title_index: 2 names no row of g_title with the reward_title_id 6"},
        {"g_displayunit_mount parent_name_inPlayerShow = \"no_such_name\"",
         "g_displayunit_mount, row 1, column parent_name_inPlayerShow: \"no_such_name\" names no node of the template "
         "PlayerShowRenderTexture, as Stage/no_such_name"},
    };
    for (const auto& [name, refusal] : cases) {
        const auto plant = byName(name);
        if (plant == plants.end()) continue;
        const std::string refused = pack(packed, *plant).refusal;
        EXPECT_THAT(refused, testing::HasSubstr(refusal));
        EXPECT_TRUE(plant->isNamedBy(refused)) << refused;
    }
    const auto title = byName("g_title.6.2 taken out, which g_pvp_level.reward_title_index names");
    ASSERT_NE(title, plants.end());
    const auto kept = plantedRows(packed.rowsOf(*title->table), *title);
    EXPECT_EQ(kept.size() + 1, packed.rowsOf(*title->table).size());
}

/// The tables that the client's and the server's code read rows of are found in their sources, by the index's name,
/// and nowhere else.
TEST(Plants, OfLookupsFindTheTablesThatTheCodeReadsInItsSources) {
    const TemporaryFolder sources;
    writeFile(sources.path() / "src/heroes/level.cpp",
              "const g_hero_level& row = g_hero_level_k.at(level);\nauto* box = g_open_pay_box_k.find(10);\n"
              "my_g_vip_k.at(1); g_item_key(2);\n");
    writeFile(sources.path() / "localserver/growth.h", "for (auto& row : g_hero_destiny_pool_k.rowsOf(group)) {}\n");
    writeFile(sources.path() / "tests/vip_test.cpp", "g_vip_k.at(1);\n");
    writeFile(sources.path() / "src/notes.md", "g_mall_k.at(1)\n");
    EXPECT_THAT(tablesLookedUpIn(sources.path()),
                testing::ElementsAre("g_hero_destiny_pool", "g_hero_level", "g_open_pay_box"));
}

/// Of a table that the code reads, the last row and a middle one are taken out, and of one of two keys every row of a
/// middle group: a level that a lent hero reaches, the ten chests that a button opens, a pool of destinies.
TEST(Plants, OfLookupsTakeOutTheLastRowAMiddleOneAndAMiddleGroup) {
    const PackedTables packed(packedContentFolder() / "resources");
    const auto plants = plantsOf(packed);
    EXPECT_THAT(namesOf(plants), IsSupersetOf({
                                     "g_hero_level.60 taken out, which the code looks up",
                                     "g_open_pay_box.1 taken out, which the code looks up",
                                     "g_open_pay_box.10 taken out, which the code looks up",
                                     "g_hero_destiny_pool group 2 taken out whole, which the code looks up",
                                 }));
    const auto level = std::ranges::find(plants, "g_hero_level.30 taken out, which the code looks up", &Plant::name);
    ASSERT_NE(level, plants.end());
    const std::string refused = pack(packed, *level).refusal;
    EXPECT_THAT(refused, testing::HasSubstr("g_hero_level, row 31, column level: level 30 is missing"));
    EXPECT_TRUE(level->isNamedBy(refused));

    const auto group =
        std::ranges::find(plants, "g_hero_destiny_pool group 2 taken out whole, which the code looks up", &Plant::name);
    const auto& rows = packed.rowsOf(*group->table);
    const auto planted = plantedRows(rows, *group);
    EXPECT_LT(planted.size(), rows.size());
    EXPECT_FALSE(planted.empty());
    EXPECT_TRUE(std::ranges::none_of(planted, [](const auto& row) { return row.at("group") == 2; }));
}

/// A pair set against itself: the least goes past the most in every row, swapped where they differ.
TEST(Plants, SetAPairAgainstEachOtherInEveryRow) {
    const CopiedTables tables;
    const PackedTables packed(tables.path());
    const auto plants = plantsOf(packed);
    const auto pair = std::ranges::find_if(
        plants, [](const Plant& plant) { return plant.name() == "g_pvp_season_rewards rank_min past rank_max"; });
    ASSERT_NE(pair, plants.end());
    const auto rows = plantedRows(packed.rowsOf(*pair->table), *pair);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_GT(row.at("rank_min"), row.at("rank_max")) << row.dump();
}

}  // namespace
}  // namespace legions::sweep
