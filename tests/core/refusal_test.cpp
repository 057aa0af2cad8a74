/*
 * Checks how a refusal is turned into a text key and then into words, and how a Verdict carries
 * either success or a refusal. The fixture loads the packed tables and puts its own rows into the
 * global loc_text_k; the tests then build refusals from check names and from server codes and
 * compare the key or text that comes back. The two kinds of code are kept apart: the server's rows
 * are tried for a cs_error, but not for a string spelled the same way.
 */
#include "core/refusals/refusal.h"

#include <gmock/gmock.h>

#include "base/system/files.h"
#include "tables/index/table_loading.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords arenaWords{"ui_failTips_arena_"};
// The second argument is a whole key, used when neither a row of the feature nor a common one
// fits: fussyWords with "whatever" ends at ui_failTips_fussy_refused, while arenaWords, which has
// no such key, ends at ui_failTips_common_unknown_error.
constexpr RefusalWords fussyWords{"ui_failTips_fussy_", "ui_failTips_fussy_refused"};
LEGIONS_ENUM(Check, int, ok, notOpen);

class Refusals : public testing::Test {
protected:
    Refusals() {
        loadAllTables(packedContentFolder() / "resources");
        define("ui_failTips_arena_notOpen", "The arena is closed.");
        define("ui_failTips_arena_rival_under_attack", "Someone fights that rival.");
        define("ui_failTips_common_notOpen", "Not open.");
        define("ui_failTips_common_tooEarly", "Too early.");
        define("ui_failTips_common_invalid_request", "Not now.");
        define("ui_failTips_fussy_refused", "The fussy one refused.");
        define("ui_failTips_rob_is_anti", "That player is shielded.");
        define("ui_failTips_common_NotEnoughRes", "Not enough {0}.");
    }
    // define writes into a global table that outlives the fixture, so the tables are loaded again
    // for whatever test runs next.
    ~Refusals() override { loadAllTables(packedContentFolder() / "resources"); }

    // Both fields after the key get the same text, so a test does not depend on which of them is
    // read.
    static void define(const std::string& key, const std::string& text) { loc_text_k.put({key, text, text}); }
};

TEST_F(Refusals, FindTheirFeaturesWordsThenTheServersThenTheCommonOnesThenTheFeaturesOwnThenSomethingWentWrong) {
    const struct {
        Refusal refusal;
        const char* key;
    } cases[] = {
        {{arenaWords, "notOpen"}, "ui_failTips_arena_notOpen"},
        {{arenaWords, cs_error::rival_under_attack}, "ui_failTips_arena_rival_under_attack"},
        {{arenaWords, "tooEarly"}, "ui_failTips_common_tooEarly"},
        {{arenaWords, cs_error::COMMON_TIPS_invalid_request}, "ui_failTips_common_invalid_request"},
        {{fussyWords, "notOpen"}, "ui_failTips_common_notOpen"},
        {{fussyWords, "whatever"}, "ui_failTips_fussy_refused"},
        {{arenaWords, "whatever"}, "ui_failTips_common_unknown_error"},
        {{serverWords, cs_error::order_invalid}, "ui_failTips_order_invalid"},
        {{fussyWords, cs_error::rob_is_anti}, "ui_failTips_rob_is_anti"},
        {{fussyWords, "rob_is_anti"}, "ui_failTips_fussy_refused"},
    };
    // The code is printed on a failure, because the loop gives every case the same source line.
    for (const auto& [refusal, key] : cases) EXPECT_EQ(refusalKey(refusal), key) << refusal.code();
}

// Those that any request may meet, and those of a hero or a replay that is gone, which many features meet.
TEST_F(Refusals, OfCodesThatManyFeaturesMeetHaveWordsOfTheirOwn) {
    for (const cs_error code :
         {cs_error::invalid_xxx, cs_error::request_too_frequently, cs_error::function_not_open, cs_error::not_have_hero,
          cs_error::battleReplay_share_notFound, cs_error::battleReplay_share_versionError})
        EXPECT_NE(refusalKey(Refusal(arenaWords, code)), "ui_failTips_common_unknown_error") << enumName(code);
}

TEST_F(Refusals, AreTranslatedWithTheirArguments) {
    EXPECT_EQ(refusalText(Refusal(arenaWords, "whatever")), "Something went wrong. Please try again.");
    define("ui_failTips_arena_tooLow", "This needs level {0}.");
    EXPECT_EQ(refusalText(Refusal(arenaWords, "tooLow").with({20})), "This needs level 20.");
    // The currency's name is not among the rows the fixture defines, so the check further down
    // compares just the fixed start of the sentence.
    const Refusal lacking = Refusal::lacking(E_g_res_type::money);
    EXPECT_EQ(lacking.lackingCurrency(), E_g_res_type::money);
    EXPECT_THAT(refusalText(lacking), testing::StartsWith("Not enough "));
}

TEST_F(Refusals, AVerdictIsDoneOnlyForOk) {
    EXPECT_TRUE(Verdict::of(cs_error::ok).done());
    const Verdict refused = Verdict::of(cs_error::rival_under_attack, arenaWords);
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(refused.refusal().error(), cs_error::rival_under_attack);
    EXPECT_FALSE(refused.refusal().isCommonTip());
    EXPECT_TRUE(Verdict::of(cs_error::COMMON_TIPS_invalid_request).refusal().isCommonTip());

    // The second argument is the value that counts as success. With notOpen instead, the
    // enumerator's name becomes the code and leads to ui_failTips_arena_notOpen.
    EXPECT_TRUE(Verdict::of(Check::ok, Check::ok, arenaWords).done());
    EXPECT_EQ(refusalKey(Verdict::of(Check::notOpen, Check::ok, arenaWords).refusal()), "ui_failTips_arena_notOpen");
    // A refusal made from a client-side enum holds no server error, so code that asks for error()
    // must expect it to be empty.
    EXPECT_FALSE(Verdict::of(Check::notOpen, Check::ok, arenaWords).refusal().error());
}

TEST_F(Refusals, AServersCodeWithARowOfTheFeaturesOwnIsToldByThatRow) {
    define("ui_failTips_arena_underAttack", "Someone is fighting that rival.");
    const auto own = [](const Verdict& verdict) {
        // The suffix is joined to the feature's prefix, giving ui_failTips_arena_underAttack. That
        // row wins over ui_failTips_arena_rival_under_attack, which the fixture also defines.
        return withOwnRows(verdict, arenaWords, {{cs_error::rival_under_attack, "underAttack"}});
    };
    EXPECT_EQ(refusalText(own(Verdict::of(cs_error::rival_under_attack, arenaWords)).refusal()),
              "Someone is fighting that rival.");
    EXPECT_TRUE(own(Verdict()).done());
    const Verdict other = own(Verdict::of(cs_error::COMMON_TIPS_invalid_request, arenaWords));
    EXPECT_EQ(other.refusal().error(), cs_error::COMMON_TIPS_invalid_request) << "any other code stays the server's";
    // The code has the same spelling as the mapped cs_error, but it was given as a string, so the
    // mapping leaves it alone.
    EXPECT_EQ(own(Refusal(arenaWords, std::string("rival_under_attack"))).refusal().code(), "rival_under_attack")
        << "a check's refusal is not the server's";
}

}  // namespace
}  // namespace legions
