#include <gmock/gmock.h>

#include <optional>

#include "base/system/files.h"
#include "core/config/client_build.h"
#include "core/game_mgr.h"
#include "protocol/codec/streams.h"
#include "support/base/expected_error.h"
#include "support/flow/game_client.h"
#include "support/server/copied_tables.h"
#include "tables/files/data_table_loader.h"
#include "tables/files/table_file.h"
#include "tables/index/table_loading.h"
#include "tables/rows/global_var.h"
#include "tables/rows/guide.h"
#include "tables/rows/npc.h"

namespace legions {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;

/// What the client shows when it loads the tables, which must stop it: the game must not go on.
std::string shownOnLoading(const CopiedTables& tables, const char* expectedError) {
    const auto directory = ClientBuild::updatedResourceDirectory.fill([&] { return tables.path(); });
    ClientRig rig;
    std::string shown;
    const auto showing = GameMgrHooks::showTableProblem.fill([&](const std::string& text) { shown = text; });
    const ExpectedError error(expectedError);
    GameMgr::createInstance();
    GameMgr::loadBuildInLocTextAsset();
    GameMgr::inst()->initGame([] { ADD_FAILURE() << "the game must not go on"; });
    rig.runFrames(3);
    return shown;
}

/// A guide stage whose buff is not there would fail the power of every hero of a player past that stage, and a town
/// character whose function is not there would open nothing when tapped: the client stops the loading on either with
/// the box that says where it is, and goes no further.
TEST(ARowOfTheClient, ThatNamesNothingStopsTheLoadingWithItsPlace) {
    const auto withMissingFunction = [](const CopiedTables& tables) {
        std::vector<g_npc> characters = DataTableLoader::loadRecords<g_npc>(tables.path());
        characters.front().function_type = 250;
        return codec::encode(TableFile<g_npc>{characters});
    };
    const auto withMissingBuff = [](const CopiedTables&) {
        return codec::encode(TableFile<g_guide_stage>{{{.stage = 1, .level = 1, .rwd_battle_global_buff0 = 9999}}});
    };
    const struct {
        const char* table;
        std::vector<std::uint8_t> (*file)(const CopiedTables&);
        const char* finding;
    } cases[] = {
        {"g_guide_stage", withMissingBuff,
         "g_guide_stage, row 1, column rwd_battle_global_buff0: 9999 names no row of g_battle_global_buff"},
        {"g_npc", withMissingFunction, "column function_type: 250 names no row of g_function"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.table);
        const CopiedTables tables;
        writeFile(tables.fileOf(bad.table), codec::asChars(bad.file(tables)));
        EXPECT_THAT(shownOnLoading(tables, "names no row of"),
                    AllOf(HasSubstr("data is incomplete"), HasSubstr(fmt::format("{}_table.bytes", bad.table)),
                          HasSubstr(bad.finding)));
    }
}

/// A page of 256 skill slots, which a byte makes 0, stopped the client when a hero's skills were opened; a page of none
/// did the same; the skills' practice lends a hero by his number. The loading stops on any of them, with the box that
/// names the variable or the row.
TEST(AValueOfTheClient, ThatItsCodeCannotTakeStopsTheLoadingWithItsPlace) {
    const auto slots = RowToSpoil{"id", static_cast<std::int64_t>(E_g_global_var::Skill_Slot_Each_Page)};
    const struct {
        const char* table;
        std::int64_t value;
        RowToSpoil row;
        const char* finding;
    } cases[] = {
        {"g_global_var", 0, slots, "variable Skill_Slot_Each_Page, column val_int: 0 is outside 1..12"},
        {"g_global_var", 256, slots, "variable Skill_Slot_Each_Page, column val_int: 256 is outside 1..12"},
        {"g_hero", 0, {"id", 11008, Spoiling::removal}, "row 11008, column id: 11008 names no row of g_hero, where"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.finding);
        const CopiedTables tables;
        tables.spoil(bad.table, "val_int", bad.value, bad.row);
        EXPECT_THAT(shownOnLoading(tables, bad.finding),
                    AllOf(HasSubstr("data is incomplete"), HasSubstr(fmt::format("{}_table.bytes", bad.table)),
                          HasSubstr(bad.finding)));
    }
}

/// An icon that no sheet of the client's art holds would be drawn as the placeholder, a greeting that its sounds lack
/// would play nothing, a hero, soldiers or a mount that its models lack would not be drawn, a rider on a saddle that
/// his mount's model lacks would sink into it, as a weapon on a grip that a role's body lacks would float, and a mount
/// or a monster of a preview whose place its template lacks would be shown out of it: the
/// client stops the loading on any of them with the box that says where it is. The server, which has no art, leaves
/// them to the packer and the client.
TEST(ANameOfTheClientsArt, ThatTheArtLacksStopsTheLoadingWithItsPlace) {
    const struct {
        const char* table;
        const char* column;
        const char* value;
        const char* finding;
    } cases[] = {
        {"g_item", "icon", "scroll_gone", "column icon: \"scroll_gone\" names no sprite of the art"},
        {"g_npc", "talk_sound", "ui_npc_greet_1|ui_npc_gone",
         "column talk_sound: \"ui_npc_gone\" names no sound of the art, as Sound/2D/ui_npc_gone"},
        {"g_hero", "model", "hero_gone", "column model: \"hero_gone\" names no model of the art, as Model/hero_gone"},
        {"g_profession", "soldier_model", "soldier_gone",
         "column soldier_model: \"soldier_gone\" names no model of the art, as SpriteModel/soldier_gone_Male or "
         "SpriteModel/soldier_gone_Female"},
        {"g_displayunit_mount", "prefab_name", "mount_gone",
         "column prefab_name: \"mount_gone\" names no model of the art, as Model/mount_gone"},
        {"g_displayunit_mount", "prefab_joint_name", "seat",
         "column prefab_joint_name: \"seat\" names no joint of the model Model/mount_horse"},
        {"g_displayunit_attachment", "model_joint_name", "gripX",
         "column model_joint_name: \"gripX\" names no joint of the model Model/role_"},
        {"g_displayunit_mount", "parent_name_inMountShow", "Spot",
         "column parent_name_inMountShow: \"Spot\" names no node of the template MountModelRenderTexture, as Spot"},
        {"g_displayunit_monster", "parent_name_inMonsterShow", "Spot",
         "column parent_name_inMonsterShow: \"Spot\" names no node of the template MonsterModelRenderTexture, as "
         "Spot"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.table);
        const CopiedTables tables;
        tables.spoil(bad.table, bad.column, std::string(bad.value));
        EXPECT_THAT(shownOnLoading(tables, "names no"),
                    AllOf(HasSubstr("data is incomplete"), HasSubstr(fmt::format("{}_table.bytes", bad.table)),
                          HasSubstr(bad.finding)));
    }
}

/// Every table of the load order in turn holds no rows in the client's data: one that the game needs stops the
/// loading with the box that names it, and the client takes any other through a veteran's login and a new player's,
/// against a server on the same tables; unless rows of another table name or need its rows, which the server refuses to
/// start on (tests/localserver/table_files_test.cpp).
class AnEmptyTableOfTheClient : public testing::TestWithParam<TableBase*> {};

TEST_P(AnEmptyTableOfTheClient, StopsTheLoadingWithItsNameOrLetsBothPlayersIn) {
    const TableBase& table = *GetParam();
    const CopiedTables tables;
    tables.empty(table.name());
    if (needsRows(table)) {
        EXPECT_THAT(shownOnLoading(tables, "holds no rows"),
                    AllOf(HasSubstr("data is incomplete"), HasSubstr(tables.fileOf(table.name()).filename().string()),
                          HasSubstr("holds no rows")));
        return;
    }
    const auto directory = ClientBuild::updatedResourceDirectory.fill([&] { return tables.path(); });
    for (const char* account : {"veteran", "newcomer"}) {
        std::optional<GameClient> client;
        try {
            client.emplace(tables.path());
        } catch (const TableFileError& refusal) {
            // Named, or needed: every alliance building type needs its first level.
            EXPECT_THAT(refusal.what(), AnyOf(HasSubstr(fmt::format("names no row of {}", table.name())),
                                              HasSubstr(fmt::format("{} has no ", table.name()))));
            return;
        }
        client->logIn(account);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, AnEmptyTableOfTheClient, testing::ValuesIn(tablesInLoadOrder()),
                         [](const testing::TestParamInfo<TableBase*>& table) {
                             return std::string(table.param->name());
                         });

}  // namespace
}  // namespace legions
