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
#include "tables/rows/guide.h"

namespace legions {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A guide stage whose buff is not there would fail the power of every hero of a player past that stage: the client
/// stops the loading on it with the box that says where it is, and goes no further.
TEST(ARowOfTheClient, ThatNamesNothingStopsTheLoadingWithItsPlace) {
    const CopiedTables tables;
    const g_guide_stage stage{.stage = 1, .level = 1, .rwd_battle_global_buff0 = 9999};
    writeFile(tables.fileOf("g_guide_stage"), codec::asChars(codec::encode(TableFile<g_guide_stage>{{stage}})));
    const auto directory = ClientBuild::updatedResourceDirectory.fill([&] { return tables.path(); });
    ClientRig rig;
    std::string shown;
    const auto showing = GameMgrHooks::showTableProblem.fill([&](const std::string& text) { shown = text; });
    const ExpectedError error("names no row of g_battle_global_buff");
    GameMgr::createInstance();
    GameMgr::loadBuildInLocTextAsset();
    GameMgr::inst()->initGame([] { ADD_FAILURE() << "the game must not go on"; });
    rig.runFrames(3);
    EXPECT_THAT(shown, AllOf(HasSubstr("data is incomplete"), HasSubstr("g_guide_stage_table.bytes"),
                             HasSubstr("g_guide_stage, row 1, column rwd_battle_global_buff0: 9999 names no row of "
                                       "g_battle_global_buff")));
}

/// Every table of the load order in turn holds no rows in the client's data: one that the game needs stops the
/// loading with the box that names it, and the client takes any other through a veteran's login and a new player's,
/// against a server on the same tables; unless rows of another table name its rows, which the server refuses to start
/// on (tests/localserver/table_files_test.cpp).
class AnEmptyTableOfTheClient : public testing::TestWithParam<TableBase*> {};

TEST_P(AnEmptyTableOfTheClient, StopsTheLoadingWithItsNameOrLetsBothPlayersIn) {
    const TableBase& table = *GetParam();
    const CopiedTables tables;
    tables.empty(table.name());
    const auto directory = ClientBuild::updatedResourceDirectory.fill([&] { return tables.path(); });
    if (needsRows(table)) {
        ClientRig rig;
        std::string shown;
        const auto showing = GameMgrHooks::showTableProblem.fill([&](const std::string& text) { shown = text; });
        const ExpectedError error("holds no rows");
        GameMgr::createInstance();
        GameMgr::loadBuildInLocTextAsset();
        GameMgr::inst()->initGame([] { ADD_FAILURE() << "the game must not go on"; });
        rig.runFrames(3);
        EXPECT_THAT(shown,
                    AllOf(HasSubstr("data is incomplete"), HasSubstr(tables.fileOf(table.name()).filename().string()),
                          HasSubstr("holds no rows")));
        return;
    }
    for (const char* account : {"veteran", "newcomer"}) {
        std::optional<GameClient> client;
        try {
            client.emplace(tables.path());
        } catch (const TableFileError& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(fmt::format("names no row of {}", table.name())));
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
