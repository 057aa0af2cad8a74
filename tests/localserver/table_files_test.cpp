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
#include "tables/rows/guide.h"

namespace legions::localserver {
namespace {

using testing::AllOf;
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

/// Every table of the load order in turn holds no rows: one that the game needs stops the start with its name, as does
/// one whose rows others name; any other is coped with wherever the server reads it, through its start, a veteran's
/// login and a new player's.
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
        EXPECT_THAT(refusal.what(), HasSubstr(fmt::format("names no row of {}", table.name())));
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
