// The client's part of the content sweep (tests/sweep/): the veteran logs in against a server on a copy of the content
// whose tables the client reads too, and the windows of the gallery are shown in turn in that one client, each as its
// entry shows it. The sweep starts this program once for each planted copy, with the windows that read the planted
// table, and reads a crash, a hang or memory past its bound from how the program ended, and from the report what each
// window logged or threw. Run on the content as it is with LEGIONS_COPY_READS, it records which tables each window
// looks up, from which the sweep chooses the windows of a plant.
//
// The sweep's test exists only when LEGIONS_COPY names the copy's resource directory. LEGIONS_COPY_WINDOWS names a file
// of windows, one a line; LEGIONS_COPY_REPORT the file of what became of them; LEGIONS_COPY_MEMORY_MIB bounds the
// address space. A test of its own shows a round of two windows on the content as it is.
#include <execinfo.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>

#include "base/log.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "core/config/client_build.h"
#include "core/game_mgr.h"
#include "core/refusals/refusal.h"
#include "localserver/feature.h"
#include "protocol/codec/streams.h"
#include "support/base/folders.h"
#include "support/game/gallery.h"
#include "support/server/copied_tables.h"
#include "support/server/served_tables.h"
#include "tables/files/data_table_loader.h"
#include "tables/files/table_file.h"
#include "tables/index/table_reads.h"
#include "tables/rows/hegemony.h"
#include "tables/rows/story.h"

namespace legions {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The statuses that the sweep reads, as its server's child ends with them.
constexpr int kRefusedAtLoading = 3;
constexpr int kOutOfMemory = 5;

/// What is read before any window: the login, and the town that it comes to.
constexpr std::string_view kLogin = "<login>";

std::string setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

[[noreturn]] void outOfMemory() {
    static constexpr char message[] = "error: the client's memory has passed the sweep's bound\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(kOutOfMemory);
}

/// Writes where the program was when a signal ended it, for `addr2line`, and ends it by that signal as before.
void tellWhereItEnded(int signal) {
    constexpr int kDepth = 64;
    void* frames[kDepth];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, kDepth), STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void tellWhereACrashEnds() {
    for (const int signal : {SIGSEGV, SIGFPE, SIGBUS, SIGILL, SIGABRT}) std::signal(signal, tellWhereItEnded);
}

void boundTheMemory() {
    const std::string mib = setting("LEGIONS_COPY_MEMORY_MIB");
    if (mib.empty()) return;
    const rlim_t bytes = static_cast<rlim_t>(parseInteger(mib).value()) << 20;
    const rlimit bound{bytes, bytes};
    if (::setrlimit(RLIMIT_AS, &bound) != 0) fail("cannot bound the memory");
    std::set_new_handler(outOfMemory);
}

/// The tables, and the rows of the global variables, that were looked up while each window was shown: "WINDOW TABLE"
/// or "WINDOW g_global_var ID" a line. A window shown in a client of its own logs in first, and what every login reads
/// is not counted as its own.
class ReadRecord {
public:
    ReadRecord() {
        recording_ = this;
        watchTableReads(&ReadRecord::note);
    }
    ~ReadRecord() {
        watchTableReads(nullptr);
        recording_ = nullptr;
    }
    ReadRecord(const ReadRecord&) = delete;
    ReadRecord& operator=(const ReadRecord&) = delete;

    void showing(std::string_view window, bool afterItsOwnLogin = false) {
        const std::lock_guard lock(mutex_);
        window_ = window;
        if (afterItsOwnLogin) ownLogins_.insert(window_);
    }

    void writeTo(const std::filesystem::path& file) {
        const std::lock_guard lock(mutex_);
        const std::set<std::string>& login = reads_[std::string(kLogin)];
        std::string text;
        for (const auto& [window, reads] : reads_) {
            for (const std::string& read : reads) {
                if (!ownLogins_.contains(window) || !login.contains(read)) text += fmt::format("{} {}\n", window, read);
            }
        }
        writeFile(file, text);
    }

private:
    static void note(const TableBase& table, const RowKey* key) {
        ReadRecord& record = *recording_;
        const std::lock_guard lock(record.mutex_);
        const bool variable = table.name() == "g_global_var" && key;
        record.reads_[record.window_].insert(variable ? fmt::format("{} {}", table.name(), key->number)
                                                      : std::string(table.name()));
    }

    static inline ReadRecord* recording_ = nullptr;
    std::mutex mutex_;
    std::string window_{kLogin};
    std::map<std::string, std::set<std::string>> reads_;
    std::set<std::string> ownLogins_;
};

/// One client in which windows are shown again and again.
class Visitor final : public Gallery {
public:
    Visitor() { revisits = true; }
    void TestBody() override {}
    using Gallery::visit;
};

/// What the windows of one copy logged and threw, a line each, as the sweep reads them; each line is written as it
/// comes, so that a crash leaves the window that was being shown. Errors may come from any thread.
class CopyReport {
public:
    explicit CopyReport(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "w")) {
        if (!file_) fail("cannot write {}", file.string());
    }
    ~CopyReport() { std::fclose(file_); }
    CopyReport(const CopyReport&) = delete;
    CopyReport& operator=(const CopyReport&) = delete;

    void showing(std::string_view window) {
        const std::lock_guard lock(mutex_);
        window_ = window;
        write(fmt::format("showing {}", window_));
    }
    void logged(std::string_view error) { add("error", error); }
    void threw(std::string_view what) { add("exception", what); }
    /// The visit stopped where the window refused what it was asked, in the words of that key: a formation that
    /// cannot fight, a window whose every act the copy keeps from the player.
    void refused(std::string_view key) { add("refusal", key); }
    void visited() { add("visited", ""); }
    /// The visit failed in a client that had shown other windows, and is made again in a client of its own.
    void retried(std::string_view what) { add("retried", what); }
    /// The client stopped at its loading with the box that tells what it found.
    [[noreturn]] void refusedAtLoading(std::string_view shown) {
        {
            const std::lock_guard lock(mutex_);
            write(fmt::format("refused at loading: {}", firstLine(shown)));
        }
        ::_exit(kRefusedAtLoading);
    }

private:
    static std::string_view firstLine(std::string_view text) { return text.substr(0, text.find('\n')); }
    void add(std::string_view kind, std::string_view text) {
        const std::lock_guard lock(mutex_);
        write(text.empty() ? fmt::format("{} {}", kind, window_)
                           : fmt::format("{} {}: {}", kind, window_, firstLine(text)));
    }
    void write(const std::string& line) {
        std::fputs((line + '\n').c_str(), file_);
        std::fflush(file_);
    }

    std::mutex mutex_;
    std::FILE* file_;
    std::string window_{kLogin};
};

/// The keys of the words of the refusals told while it lives, from any thread.
class RefusalsTold {
public:
    RefusalsTold()
        : hearing_(refusalWordsFound.fill([this](const std::string& key) {
              const std::lock_guard lock(mutex_);
              keys_.push_back(key);
          })) {}

    std::optional<std::string> first() {
        const std::lock_guard lock(mutex_);
        return keys_.empty() ? std::nullopt : std::optional(keys_.front());
    }

private:
    std::mutex mutex_;
    std::vector<std::string> keys_;
    decltype(refusalWordsFound)::Filling hearing_;
};

/// The windows of one round, and where it tells what became of them and, when it records them, what they read.
struct CopyRound {
    std::filesystem::path copy;
    std::vector<std::string> windows;
    std::filesystem::path report;
    std::filesystem::path reads;
};

/// The round that the sweep names.
CopyRound sweepsRound() {
    CopyRound round{setting("LEGIONS_COPY"), {}, setting("LEGIONS_COPY_REPORT"), setting("LEGIONS_COPY_READS")};
    for (const std::string& line : split(readFile(setting("LEGIONS_COPY_WINDOWS")).value_or(""), '\n')) {
        if (!line.empty()) round.windows.push_back(line);
    }
    return round;
}

/// Shows the windows of a round in turn, in one client where they can be and in a client of their own where not.
class CopyVisits {
public:
    static void show(const CopyRound& round) {
        serveTablesByDefault(round.copy);
        const auto directory = ClientBuild::updatedResourceDirectory.fill([&round] { return round.copy; });
        std::optional<ReadRecord> reads;
        if (!round.reads.empty()) reads.emplace();
        CopyReport report(round.report);
        const LogSink errors([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) report.logged(text);
        });
        const auto shown =
            GameMgrHooks::showTableProblem.fill([&](const std::string& text) { report.refusedAtLoading(text); });
        // What the gallery's own checks find of the looks of a window is no part of the sweep, nor is an error, which
        // the report holds: the test fails only when the program does.
        testing::TestPartResultArray failures;
        const testing::ScopedFakeTestPartResultReporter quiet(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        // The login comes first, also when no window reads what the copy changed.
        std::unique_ptr<Visitor> client = loggedIn(report, reads);
        for (const std::string& window : round.windows) {
            // A login that fails on this copy fails again for every window.
            if (!client) break;
            if (showsAgain(*client, window, report, reads)) continue;
            // Many a window's visit seeds the player before it logs in, and needs a client of its own. The engine
            // holds one client at a time: the former one's windows, dialogs and managers must go before the next logs
            // in, or they cover its windows and outlive its managers.
            client.reset();
            client = inAClientOfItsOwn(window, report, reads);
        }
        client.reset();
        if (reads) reads->writeTo(round.reads);
    }

private:
    /// Shows the window in the client that has shown others; false when it cannot, or the visit fails there.
    static bool showsAgain(Visitor& client, const std::string& window, CopyReport& report,
                           std::optional<ReadRecord>& reads) {
        client.leaveTheBattle();
        if (!client.canShowAgain()) return false;
        report.showing(window);
        if (reads) reads->showing(window);
        if (const std::optional<std::string> failure =
                failureOf(report, [&] { client.visit(window, Gallery::kDesign); })) {
            report.retried(*failure);
            return false;
        }
        report.visited();
        if (reads) reads->showing(kLogin);
        return true;
    }

    /// Shows the window in a new client, as the gallery's own visit does; the client, or none when its visit failed.
    static std::unique_ptr<Visitor> inAClientOfItsOwn(const std::string& window, CopyReport& report,
                                                      std::optional<ReadRecord>& reads) {
        report.showing(window);
        if (reads) reads->showing(window, true);
        std::unique_ptr<Visitor> client;
        RefusalsTold refusals;
        const std::optional<std::string> failure = failureOf(report, [&] {
            client = std::make_unique<Visitor>();
            client->visit(window, Gallery::kDesign);
        });
        if (failure) {
            // A visit that a refusal stopped met a window that would not do what its visit asks of it.
            if (const std::optional<std::string> key = refusals.first()) report.refused(*key);
            report.threw(*failure);
            client.reset();
        } else {
            report.visited();
        }
        if (reads) reads->showing(kLogin);
        return client ? std::move(client) : loggedIn(report, reads);
    }

    /// A new client, logged in; what its login reads and logs is the login's.
    static std::unique_ptr<Visitor> loggedIn(CopyReport& report, std::optional<ReadRecord>& reads) {
        report.showing(kLogin);
        if (reads) reads->showing(kLogin);
        std::unique_ptr<Visitor> client;
        const std::optional<std::string> failure = failureOf(report, [&] {
            client = std::make_unique<Visitor>();
            client->logIn();
        });
        if (!failure) return client;
        report.threw(*failure);
        return nullptr;
    }

    /// Runs a step of a visit; the words of its failure where it failed: an exception, or the server's refusal of what
    /// the visit stages on it, as a fight in a city that the copy keeps closed. Tables that the client refuses at their
    /// loading end the round.
    static std::optional<std::string> failureOf(CopyReport& report, const std::function<void()>& step) {
        try {
            step();
        } catch (const TableFileError& refusal) {
            report.refusedAtLoading(refusal.what());
        } catch (const std::exception& what) {
            return what.what();
        } catch (const localserver::Refusal& refusal) {
            return fmt::format("the server refused a step that the visit stages: {}", enumName(refusal.error));
        }
        return std::nullopt;
    }
};

class ContentCopy : public testing::Test {
public:
    void TestBody() override {
        boundTheMemory();
        tellWhereACrashEnds();
        CopyVisits::show(sweepsRound());
    }
};

[[maybe_unused]] const bool registered = [] {
    if (setting("LEGIONS_COPY").empty()) return false;
    testing::RegisterTest("ContentCopy", "ShowsItsWindows", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> testing::Test* { return new ContentCopy; });
    return true;
}();

// A window whose visit fails in the client that has shown the others, as the copying of a skill's does, which seeds
// the player before it logs in, is shown again in a client of its own, which meets nothing of the former one: neither
// its dialogs over the window nor its hero list handing cells back to a pool whose registry has gone.
TEST(ContentCopyRound, AWindowShownInAClientOfItsOwnMeetsNothingOfTheFormerOne) {
    const TemporaryFolder folder;
    const std::filesystem::path report = folder.path() / "report.txt";
    CopyVisits::show(
        {packedContentFolder() / "resources", {"UI_HeroPassivelySkill", "UI_Skill_Tower_Import_Export"}, report, {}});
    serveTablesByDefault({});
    const std::string told = readFile(report).value_or("");
    EXPECT_THAT(told, HasSubstr("retried UI_HeroPassivelySkill")) << "the former client could show it";
    EXPECT_THAT(told, HasSubstr("visited UI_HeroPassivelySkill\n"));
    EXPECT_THAT(told, HasSubstr("visited UI_Skill_Tower_Import_Export\n"));
    EXPECT_THAT(told, Not(HasSubstr("error "))) << told;
    EXPECT_THAT(told, Not(HasSubstr("exception "))) << told;
}

// A visit that needs what a client that has logged in before cannot give fails there before it opens its window, which
// would otherwise log what the game never meets, and is shown, clean, in a client of its own: a visit that seeds the
// player before it logs in (a task, a card or a surprise that the client does not hold), and a scene that the game
// runs only at its start (whose built-in texts would be loaded over the tables' own).
TEST(ContentCopyRound, AVisitThatTheFormerClientCannotGiveFailsBeforeItOpensItsWindow) {
    const TemporaryFolder folder;
    const std::filesystem::path report = folder.path() / "report.txt";
    const std::vector<std::string> ownClients = {"UI_AllianceTask_HandUp", "UI_Generalis_CardBook_Takeout",
                                                 "UI_Surprise_SelectionDialog", "expansion_check"};
    CopyVisits::show({packedContentFolder() / "resources", ownClients, report, {}});
    serveTablesByDefault({});
    const std::string told = readFile(report).value_or("");
    for (const std::string& window : ownClients) {
        EXPECT_THAT(told, HasSubstr("retried " + window + ": ")) << window;
        EXPECT_THAT(told, HasSubstr("visited " + window + "\n")) << window;
    }
    EXPECT_THAT(told, Not(HasSubstr("error "))) << told;
    EXPECT_THAT(told, Not(HasSubstr("exception "))) << told;
}

// A visit whose staging the server refuses, as a fight in a city that the copy keeps closed (Xuchang, whose visit
// stages one there), is a visit that failed: the round tells it and goes on to the next window, where the program would
// have ended with no word of why.
TEST(ContentCopyRound, AVisitWhoseStagingTheServerRefusesFailsAndTheRoundGoesOn) {
    const CopiedTables tables;
    std::filesystem::create_directory_symlink(packedContentFolder() / "resources" / "script", tables.path() / "script");
    std::vector<g_hegemony_city> cities = DataTableLoader::loadRecords<g_hegemony_city>(tables.path());
    constexpr uint8_t kXuchang = 4;
    std::ranges::find(cities, kXuchang, &g_hegemony_city::id)->is_open = 0;
    writeFile(tables.fileOf("g_hegemony_city"), codec::asChars(codec::encode(TableFile<g_hegemony_city>{cities})));
    tables.spoilt("Xuchang closed");
    const TemporaryFolder folder;
    const std::filesystem::path report = folder.path() / "report.txt";
    CopyVisits::show({tables.path(), {"UI_Hegemony_Block", "UI_Hegemony_Rank"}, report, {}});
    serveTablesByDefault({});
    const std::string told = readFile(report).value_or("");
    EXPECT_THAT(told, HasSubstr("exception UI_Hegemony_Block: the server refused a step that the visit stages"));
    EXPECT_THAT(told, HasSubstr("visited UI_Hegemony_Rank\n"));
}

// A visit that a refusal stops is told with the refusal's words, which the sweep takes as a finding: with no room for
// the cost of a hero in a line-up at any level, the first battle's visit meets "This line-up cannot fight." where the
// player does, and goes no further.
TEST(ContentCopyRound, AVisitThatARefusalStopsIsToldWithItsWords) {
    const CopiedTables tables;
    std::filesystem::create_directory_symlink(packedContentFolder() / "resources" / "script", tables.path() / "script");
    std::vector<g_player_level> levels = DataTableLoader::loadRecords<g_player_level>(tables.path());
    for (g_player_level& level : levels) level.hero_cost_max = 0;
    writeFile(tables.fileOf("g_player_level"), codec::asChars(codec::encode(TableFile<g_player_level>{levels})));
    tables.spoilt("no room for a hero's cost in a line-up at any level");
    const TemporaryFolder folder;
    const std::filesystem::path report = folder.path() / "report.txt";
    CopyVisits::show({tables.path(), {"Battle_10002"}, report, {}});
    serveTablesByDefault({});
    EXPECT_THAT(readFile(report).value_or(""),
                HasSubstr("refusal Battle_10002: ui_failTips_storyBattle_invalidBattleArray\n"));
}

}  // namespace
}  // namespace legions
