#include "sweep/copy_run.h"

#include <gmock/gmock.h>
#include <poll.h>

#include "base/system/files.h"
#include "support/base/folders.h"
#include "sweep/tally.h"
#include "tables/rows/global_var.h"

namespace legions::sweep {
namespace {

using testing::HasSubstr;

/// A child that plays the server's part by a shell's script.
CopyCommand shell(std::string script) {
    return {.arguments = {"/bin/sh", "-c", std::move(script)},
            .errorsOf = [](const std::filesystem::path&, const std::string& log) { return errorLinesOf(log); }};
}

RunReport runToItsEnd(const std::string& script, Bounds bounds = {.patience = std::chrono::seconds(60)}) {
    const TemporaryFolder copy;
    CopyRun run(shell(script), copy.path(), bounds);
    pollfd watched{run.descriptor(), POLLIN, 0};
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(run.deadline() - std::chrono::steady_clock::now());
    ::poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
    return run.finish();
}

/// A server that a signal ends has crashed, whatever it wrote before; each status of the server's own, the errors in
/// its log and the words of a watch that took it to hang are told apart.
TEST(CopyRun, TellsHowTheServerEnded) {
    const struct {
        const char* script;
        Outcome outcome;
    } cases[] = {
        {"kill -SEGV $$", Outcome::Crash},
        {"echo '3 requests asked' ; kill -ABRT $$", Outcome::Crash},
        {"kill -KILL $$", Outcome::Crash},
        {"echo 'error: a handler threw' >&2; kill -SEGV $$", Outcome::Crash},
        {"exit 0", Outcome::Ran},
        {"echo 'error: a handler threw' >&2; exit 0", Outcome::ErrorLines},
        {"exit 3", Outcome::RefusedAtLoading},
        {"exit 4", Outcome::Failed},
        {"exit 5", Outcome::Memory},
        {"echo 'the round is taken to hang' >&2; exit 0", Outcome::Hang},
    };
    for (const auto& ending : cases) {
        const RunReport report = runToItsEnd(ending.script);
        EXPECT_EQ(nameOf(report.outcome), nameOf(ending.outcome)) << ending.script << ": " << report.detail;
    }
}

TEST(CopyRun, NamesTheSignalOfACrash) {
    EXPECT_THAT(runToItsEnd("echo 'error: a handler threw' >&2; kill -SEGV $$").detail,
                HasSubstr("SEGV; error: a handler threw"));
}

TEST(CopyRun, EndsAServerThatOutlivesItsPatienceAsHung) {
    const auto start = std::chrono::steady_clock::now();
    const RunReport report = runToItsEnd("exec sleep 60", {.patience = std::chrono::seconds(1)});
    EXPECT_EQ(nameOf(report.outcome), nameOf(Outcome::Hang));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

/// A round's figures and answers as its server writes them.
std::string answers(std::initializer_list<std::pair<const char*, const char*>> each) {
    std::string written = fmt::format("{} requests asked, ? reached, ? succeeded, 0 unanswered\n", each.size());
    for (const auto& [request, answer] : each) written += fmt::format("{} {}\n", request, answer);
    return written;
}

/// A round that reaches fewer requests than the content as it is, or answers fewer ok, is a shortfall that names what
/// it lost: a line-up of no places refuses every battle, however cleanly. One that does as much, in other answers, is
/// none; and a round whose child ran clean on a copy that did less is told as one.
TEST(CopyRun, ARoundThatDoesLessThanTheContentAsItIsIsAShortfall) {
    const std::string unplanted = answers({{"story_battle_start", "ok"},
                                           {"hero_train", "ok"},
                                           {"buy_energy", "COMMON_TIPS_not_enough_res"},
                                           {"sell_item", "COMMON_TIPS_invalid_request"}});
    const struct {
        std::string planted;
        const char* told;
    } cases[] = {
        {answers({{"story_battle_start", "COMMON_TIPS_invalid_request"},
                  {"hero_train", "ok"},
                  {"buy_energy", "COMMON_TIPS_not_enough_res"},
                  {"sell_item", "COMMON_TIPS_invalid_request"}}),
         "the round reached 2 requests of the 3 that the content as it is reaches, 1 answered ok of 2; no longer "
         "reached: story_battle_start (COMMON_TIPS_invalid_request); no longer ok: story_battle_start "
         "(COMMON_TIPS_invalid_request)"},
        {answers({{"story_battle_start", "battle_array_invalid"},
                  {"hero_train", "ok"},
                  {"buy_energy", "COMMON_TIPS_not_enough_res"},
                  {"sell_item", "COMMON_TIPS_invalid_request"}}),
         "the round reached 3 requests of the 3 that the content as it is reaches, 1 answered ok of 2; no longer ok: "
         "story_battle_start (battle_array_invalid)"},
        {answers({{"story_battle_start", "ok"}, {"hero_train", "ok"}}),
         "the round reached 2 requests of the 3 that the content as it is reaches, 2 answered ok of 2; no longer "
         "reached: buy_energy"},
    };
    for (const auto& each : cases) EXPECT_EQ(shortfallOf(unplanted, each.planted), each.told) << each.planted;

    const std::string asMuch = answers({{"story_battle_start", "ok"},
                                        {"hero_train", "ok"},
                                        {"buy_energy", "ok"},
                                        {"sell_item", "COMMON_TIPS_invalid_request"}});
    EXPECT_EQ(shortfallOf(unplanted, asMuch), std::nullopt);
    EXPECT_EQ(shortfallOf(unplanted, unplanted), std::nullopt);

    const TemporaryFolder copy;
    CopyCommand command = shell("echo 'hero_train COMMON_TIPS_invalid_request'; exit 0");
    command.shortfallOf = [&](const std::filesystem::path& folder) {
        return shortfallOf(unplanted, readFile(answersOf(folder)).value_or(""));
    };
    CopyRun run(command, copy.path(), {.patience = std::chrono::seconds(60)});
    pollfd watched{run.descriptor(), POLLIN, 0};
    ::poll(&watched, 1, 60000);
    const RunReport report = run.finish();
    EXPECT_EQ(nameOf(report.outcome), nameOf(Outcome::Shortfall));
    EXPECT_THAT(report.detail, HasSubstr("the round reached 0 requests of the 3"));
    EXPECT_TRUE(isFinding(report.outcome));
}

Plant aPlant() {
    const RecordInfo& variables = g_global_var::recordInfo();
    return {.table = &variables, .column = variables.find("val_int"), .row = 0, .rowKey = "pvp_level", .value = 0};
}

/// What the sweep's status is made of: a crash fails it, unless it is listed as open.
TEST(Tally, ACrashFailsTheSweepUnlessItIsListedAsOpen) {
    const RunReport crash{.outcome = Outcome::Crash, .detail = "SEGV; "};
    Tally fresh(false, {}, true, "a server");
    fresh.ran(aPlant(), crash);
    EXPECT_EQ(fresh.failures(), 1);
    EXPECT_THAT(fresh.figures(), HasSubstr("1 crash"));
    EXPECT_THAT(fresh.lines(), HasSubstr("crash: g_global_var.pvp_level val_int = 0: SEGV"));

    Tally listed(false, {aPlant().name()}, true, "a server");
    listed.ran(aPlant(), crash);
    EXPECT_EQ(listed.failures(), 0);

    Tally clean(false, {}, true, "a server");
    clean.ran(aPlant(), {.outcome = Outcome::Ran});
    clean.ran(aPlant(), {.outcome = Outcome::RefusedAtLoading});
    EXPECT_EQ(clean.failures(), 0);
}

/// A refusal at packing that does not name the table and the column, or the variable, leaves a content author to
/// search: it is a finding.
TEST(Tally, ARefusalAtPackingMustSayWhere) {
    Tally tally(false, {}, true, "a server");
    tally.refusedAtPacking(aPlant(), "g_global_var, variable pvp_level, column val_int: 0 is outside 1..200");
    EXPECT_EQ(tally.failures(), 0);
    tally.refusedAtPacking(aPlant(), "null is out of range");
    EXPECT_EQ(tally.failures(), 1);
    EXPECT_THAT(tally.figures(), HasSubstr("2 refused at packing (1 without their place)"));
}

}  // namespace
}  // namespace legions::sweep
