// The content sweep: every numeric column and global variable of the sample content, one value at a time, packed
// and served to a bare client that asks every request, so that a value that the code takes on trust shows as a crash,
// a hang, an error in the log or memory without bound.

#include <CLI/CLI.hpp>
#include <poll.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <optional>
#include <set>
#include <tuple>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "sweep/client_round.h"
#include "sweep/copy_run.h"
#include "sweep/plants.h"
#include "sweep/tally.h"

namespace legions::sweep {
namespace {

struct Options {
    std::filesystem::path resources;
    std::filesystem::path work;
    std::filesystem::path report;
    std::uint64_t seed = 0;
    std::size_t slice = 0;
    int jobs = 3;
    bool list = false;
    /// Leaves each copy's folder planted once its run has ended, so that the last can be shown again by hand.
    bool keep = false;
    /// Takes only the plants whose names hold this, and tells the whole log of each copy that did not run clean.
    std::vector<std::string> only;
    /// Takes only the plants of these kinds; all when none.
    std::vector<PlantKind> kinds;
    /// The findings that are known and wait for their mend, each with the reason.
    std::filesystem::path open;
    ServerSetting server;
    /// Given its game test program, the sweep shows the copies to the client instead of serving them to a bare one.
    ClientSetting client;

    bool toTheClient() const { return !client.gameTests.empty(); }
};

/// What the client's part takes from its round on the content as it is.
struct ClientPart {
    ClientSetting setting;
    std::vector<std::string> gallery;
    WindowsOfTables windows;
};

/// The copies' servers are this program again, started to serve one copy.
std::filesystem::path thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// A stable mix of the seed and a plant's name, the same on every machine, by which a slice is drawn.
std::uint64_t drawOf(std::uint64_t seed, const std::string& name) {
    std::uint64_t hash = 14695981039346656037ull ^ seed;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::vector<Plant> sliceOf(std::vector<Plant> plants, const Options& options) {
    if (!options.kinds.empty())
        std::erase_if(plants, [&](const Plant& plant) {
            return std::ranges::find(options.kinds, plant.kind) == options.kinds.end();
        });
    if (!options.only.empty()) {
        std::erase_if(plants, [&](const Plant& plant) {
            return std::ranges::none_of(
                options.only, [&](const std::string& text) { return plant.name().find(text) != std::string::npos; });
        });
    }
    if (options.slice == 0 || options.slice >= plants.size()) return plants;
    std::vector<std::pair<std::uint64_t, std::size_t>> draws;
    for (std::size_t n = 0; n < plants.size(); ++n) draws.emplace_back(drawOf(options.seed, plants[n].name()), n);
    std::sort(draws.begin(), draws.end());
    draws.resize(options.slice);
    std::sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<Plant> slice;
    for (const auto& [draw, n] : draws) slice.push_back(std::move(plants[n]));
    return slice;
}

/// The plants of the known findings that wait for their mend: a line "NAME | why", as `--list` names it.
std::set<std::string> openFindingsIn(const std::filesystem::path& file) {
    std::set<std::string> names;
    if (file.empty()) return names;
    const std::optional<std::string> text = readFile(file);
    if (!text) fail("there is no {}", file.string());
    for (const std::string& line : split(*text, '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t bar = line.find(" | ");
        if (bar == std::string::npos) fail("{} gives no reason for {}", file.string(), line);
        names.insert(line.substr(0, bar));
    }
    return names;
}

/// Runs the copies, `jobs` servers at a time, each in a folder that the next server takes once it has ended.
class Sweep {
public:
    /// Shown to the client where its part is given, else served to a bare client.
    Sweep(const Options& options, const PackedTables& packed, const ClientPart* client)
        : options_(options), packed_(packed), client_(client) {}

    void run(const std::vector<Plant>& plants, Tally& tally) {
        std::size_t next = 0;
        constexpr int kToldEvery = 500;
        int told = 0;
        while (next < plants.size() || !running_.empty()) {
            while (next < plants.size() && running_.size() < static_cast<std::size_t>(options_.jobs))
                start(plants[next++], tally);
            awaitAnEnd(tally);
            if (tally.planted() / kToldEvery == told / kToldEvery) continue;
            told = tally.planted();
            std::cout << fmt::format("{} of {}: {} findings\n", tally.planted(), plants.size(), tally.findings())
                      << std::flush;
        }
    }

private:
    struct Running {
        const Plant* plant;
        CopyFolder* folder;
        std::unique_ptr<CopyRun> run;
    };

    void start(const Plant& plant, Tally& tally) {
        const Packing packing = pack(packed_, plant);
        if (!packing.refusal.empty()) return tally.refusedAtPacking(plant, packing.refusal);
        if (client_ && !client_->windows.reads(plant)) return tally.notRead(plant);
        CopyFolder* folder = freeFolder();
        folder->plant(*plant.table, packing);
        running_.push_back({&plant, folder, runOn(plant, folder->path())});
    }

    std::unique_ptr<CopyRun> runOn(const Plant& plant, const std::filesystem::path& copy) const {
        if (!client_)
            return std::make_unique<CopyRun>(serverCommand(thisProgram(), copy, options_.server), copy,
                                             options_.server.bounds);
        const auto windows = client_->windows.windowsOf(plant, client_->gallery);
        return std::make_unique<CopyRun>(clientCommand(client_->setting, copy, windows), copy,
                                         boundsOf(client_->setting, windows.size()));
    }

    CopyFolder* freeFolder() {
        for (const auto& folder : folders_) {
            if (std::ranges::none_of(running_, [&](const Running& each) { return each.folder == folder.get(); }))
                return folder.get();
        }
        const auto path = options_.work / std::to_string(folders_.size() + 1);
        return folders_.emplace_back(std::make_unique<CopyFolder>(packed_, path)).get();
    }

    /// Waits until a server ends or the first patience runs out, and reports every server that is done.
    void awaitAnEnd(Tally& tally) {
        if (running_.empty()) return;
        std::vector<pollfd> watched;
        auto deadline = running_.front().run->deadline();
        for (const Running& each : running_) {
            watched.push_back({each.run->descriptor(), POLLIN, 0});
            deadline = std::min(deadline, each.run->deadline());
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        ::poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t n = running_.size(); n-- > 0;) {
            if ((watched[n].revents & POLLIN) == 0 && now < running_[n].run->deadline()) continue;
            tally.ran(*running_[n].plant, running_[n].run->finish());
            if (!options_.keep) running_[n].folder->clear();
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(n));
        }
    }

    const Options& options_;
    const PackedTables& packed_;
    const ClientPart* client_;
    std::deque<Running> running_;
    std::vector<std::unique_ptr<CopyFolder>> folders_;
};

/// A folder of the content as it is.
std::filesystem::path unplantedCopy(const Options& options, const std::string& name) {
    const auto copy = options.work / name;
    std::filesystem::remove_all(copy);
    linkTheRestOfTheResources(options.resources, copy);
    std::filesystem::create_directory_symlink(std::filesystem::absolute(options.resources / "tables"), copy / "tables");
    return copy;
}

RunReport awaitTheEnd(CopyRun& run) {
    pollfd watched{run.descriptor(), POLLIN, 0};
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(run.deadline() - std::chrono::steady_clock::now());
    ::poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
    return run.finish();
}

/// The content as it is must run clean, or no finding would say anything of a planted value; a copy whose round does
/// less than its round is a finding.
void checkTheUnplanted(Options& options) {
    const auto copy = unplantedCopy(options, "unplanted");
    CopyRun run(serverCommand(thisProgram(), copy, options.server), copy, options.server.bounds);
    const RunReport report = awaitTheEnd(run);
    if (report.outcome != Outcome::Ran)
        fail("the content as it is does not run clean: {}: {}", nameOf(report.outcome), report.detail);
    std::cout << "the content as it is: " << report.detail.substr(0, report.detail.find('\n'))
              << fmt::format("; peak memory {} MiB\n", report.peakBytes >> 20);
    options.server.unplantedAnswers = report.detail;
    options.server.chosenTries = options.work / "tries.json";
    std::filesystem::rename(chosenTriesOf(copy), options.server.chosenTries);
    std::filesystem::remove_all(copy);
}

/// The client shows every window of the gallery on the content as it is, in parts of a few dozen, `jobs` at a time,
/// and records which tables each looks up, and what each logs or throws: that is no finding of a plant. A window that
/// crashes or hangs this round even so is left out of the sweep, since it could tell nothing of a plant; its part is
/// shown again without it.
ClientPart recordTheClient(const Options& options) {
    constexpr std::size_t kWindowsAPart = 40;
    ClientPart part{.setting = options.client, .gallery = galleryWindows(options.client.gameTests)};
    auto known = std::make_shared<std::set<std::string>>();
    std::deque<std::vector<std::string>> parts;
    for (std::size_t first = 0; first < part.gallery.size(); first += kWindowsAPart) {
        const auto begin = part.gallery.begin() + static_cast<std::ptrdiff_t>(first);
        parts.emplace_back(begin,
                           begin + static_cast<std::ptrdiff_t>(std::min(kWindowsAPart, part.gallery.size() - first)));
    }
    std::set<std::string> leftOut;
    while (!parts.empty()) {
        std::vector<std::tuple<std::filesystem::path, std::vector<std::string>, std::unique_ptr<CopyRun>>> runs;
        for (int job = 0; job < options.jobs && !parts.empty(); ++job) {
            const auto copy = unplantedCopy(options, fmt::format("unplanted_{}", job));
            auto command = clientCommand(part.setting, copy, parts.front(), true);
            const Bounds bounds = boundsOf(part.setting, parts.front().size());
            runs.emplace_back(copy, std::move(parts.front()),
                              std::make_unique<CopyRun>(std::move(command), copy, bounds));
            parts.pop_front();
        }
        for (auto& [copy, windows, run] : runs) {
            const RunReport report = awaitTheEnd(*run);
            if (report.outcome == Outcome::Ran || report.outcome == Outcome::ErrorLines) {
                part.windows.add(readFile(readsOf(copy)).value_or(""));
                for (const std::string& fault : faultsIn(copy)) known->insert(fault);
                continue;
            }
            const std::string window = lastShownIn(copy);
            std::cout << fmt::format("left out {}: {} on the content as it is: {}\n", window, nameOf(report.outcome),
                                     report.detail);
            if (!leftOut.insert(window).second || std::ranges::find(windows, window) == windows.end())
                fail("the client does not run clean on the content as it is: {}: {}\n{}", nameOf(report.outcome),
                     report.detail, report.log);
            std::erase(windows, window);
            parts.push_back(std::move(windows));
        }
    }
    std::erase_if(part.gallery, [&](const std::string& window) { return leftOut.contains(window); });
    std::cout << fmt::format(
        "the client on the content as it is: {} windows, {} left out, {} tables looked up, {} "
        "faults known\n",
        part.gallery.size(), leftOut.size(), part.windows.tablesRead(), known->size());
    for (const std::string& fault : *known) std::cout << "  known: " << fault.substr(0, 200) << '\n';
    part.setting.known = std::move(known);
    return part;
}

int sweep(Options options) {
    const PackedTables packed(options.resources);
    const std::vector<Plant> plants = sliceOf(plantsOf(packed), options);
    if (options.list) {
        for (const Plant& plant : plants) std::cout << plant.name() << '\n';
        return 0;
    }
    std::filesystem::create_directories(options.work);
    writeFile(options.server.samples, sampleNumbers(packed).dump());
    std::optional<ClientPart> client;
    if (options.toTheClient()) {
        client = recordTheClient(options);
    } else {
        checkTheUnplanted(options);
    }
    std::cout << fmt::format("{} plants, {} at a time\n", plants.size(), options.jobs) << std::flush;

    const bool whole = options.only.empty() && options.kinds.empty() && options.slice == 0;
    // Shown to the client, a copy runs in the game's test program, which holds its server too.
    const std::string measured = client ? "a client's test program, its server within" : "a server";
    Tally tally(!options.only.empty(), openFindingsIn(options.open), whole, measured);
    Sweep(options, packed, client ? &*client : nullptr).run(plants, tally);
    std::cout << tally.figures();
    if (!options.report.empty()) writeFile(options.report, tally.figures() + tally.lines());
    return tally.failures() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace legions::sweep

int main(int argc, char** argv) {
    using namespace legions;
    sweep::Options options{.resources = packedContentFolder() / "resources",
                           .work = packedContentFolder().parent_path() / "content_sweep"};
    std::filesystem::path serve;
    std::size_t memoryBytes = 0;
    long patience = options.server.bounds.patience.count();
    std::size_t memoryMib = options.server.bounds.memoryBytes >> 20;

    CLI::App app("Plants each value into the packed sample content and serves every copy to a bare client");
    app.option_defaults()->always_capture_default();
    app.add_option("--resources", options.resources, "The packed content's resource directory");
    app.add_option("--work", options.work, "Where the copies are made while their servers run");
    app.add_option("--report", options.report, "Writes the figures and every copy that did not run clean here");
    app.add_option("--seed", options.seed, "Draws the slice");
    app.add_option("--slice", options.slice, "Takes only this many plants, drawn by the seed; 0 takes all");
    std::vector<std::string> kinds;
    app.add_option(
        "--kind", kinds,
        "Takes only the plants of these kinds: values, floats, pairs, lists, removals, spans, names, needs, hours, "
        "rounds, counts, references, lookups");
    app.add_flag("--list", options.list, "Lists the plants of the slice and ends");
    app.add_flag("--keep", options.keep,
                 "Leaves the copies planted once their runs have ended, to replay them by hand");
    app.add_option(
        "--only", options.only,
        "Takes only the plants whose names hold this text, or any of these, and tells the log of each that did "
        "not run clean");
    app.add_option("--open", options.open,
                   "The findings that wait for their mend, one a line: the plant's name, \" | \" and why; a listed one "
                   "fails the sweep no more, and a whole sweep fails on one that is found no more");
    app.add_option("--jobs,-j", options.jobs, "Servers at a time")->check(CLI::PositiveNumber);
    app.add_option("--patience", patience, "Seconds of real time within which a server's round must end");
    app.add_option("--memory-mib", memoryMib, "The bound of a server's address space");
    long clientPatience = 60;
    std::size_t clientMemoryMib = 4096;
    app.add_option("--client", options.client.gameTests,
                   "The game's test program: each copy is shown to the real client, logged in against a server on the "
                   "same copy, which shows the windows of the gallery that read the planted table");
    app.add_option("--client-patience", clientPatience,
                   "Seconds of real time within which a client's login must end, and two more for each window");
    app.add_option("--client-memory-mib", clientMemoryMib, "The bound of a client's address space");
    app.add_option("--serve", serve, "Serves one copy, as the sweep's child")->group("");
    app.add_option("--memory-bytes", memoryBytes, "The child's bound")->group("");
    app.add_option("--samples", options.server.samples, "The child's sample numbers")->group("");
    app.add_option("--tries", options.server.chosenTries, "The child's tries of each request")->group("");
    CLI11_PARSE(app, argc, argv);
    for (const std::string& kind : kinds) {
        const auto named = sweep::plantKindNamed(kind);
        if (!named) {
            std::cerr << "no kind of plant is named " << kind << '\n';
            return 2;
        }
        options.kinds.push_back(*named);
    }

    try {
        if (!serve.empty()) {
            options.server.bounds.memoryBytes = memoryBytes;
            sweep::serveCopy(serve, options.server);
        }
        options.server.bounds = {.patience = std::chrono::seconds(patience), .memoryBytes = memoryMib << 20};
        options.client.bounds = {.patience = std::chrono::seconds(clientPatience),
                                 .memoryBytes = clientMemoryMib << 20};
        options.server.samples = options.work / "samples.json";
        return sweep::sweep(options);
    } catch (const std::exception& failure) {
        logError("{}", failure.what());
        return 2;
    }
}
