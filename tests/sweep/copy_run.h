#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace legions::sweep {

/// What became of a server on one copy of the content, from the worst down. A shortfall is a round that did less than
/// on the content as it is: fewer requests reached, or fewer answered ok, as a player whom the copy stops.
enum class Outcome { Crash, Hang, Memory, Failed, ErrorLines, Shortfall, RefusedAtLoading, Ran };

std::string_view nameOf(Outcome outcome);
/// Whether the outcome is a fault of the code or the content, rather than a run or a rule that refused.
bool isFinding(Outcome outcome);

/// The bounds of one server's run.
struct Bounds {
    /// Real time from the start until the round's end, beyond which the server hangs. A round takes a few seconds.
    std::chrono::seconds patience{60};
    /// Of its address space; an allocation past it ends the server as out of memory. A round peaks near 50 MiB.
    std::size_t memoryBytes = std::size_t{1} << 30;
};

/// What every server of a sweep is given beside its copy.
struct ServerSetting {
    Bounds bounds;
    /// The file of `sampleNumbers`, from which the round's parameters are guessed.
    std::filesystem::path samples;
    /// The file of the tries that the round on the content as it is chose; none for that round itself, which writes
    /// them to `chosenTriesOf` its copy.
    std::filesystem::path chosenTries;
    /// The figures and answers of the round on the content as it is, as its server wrote them; empty for that round.
    std::string unplantedAnswers;
};

/// Where a copy's round, of the figures and answers that its server wrote, reached fewer requests or answered fewer
/// ok than the round on the content as it is: the figures of both, and the requests that it no longer reached or
/// answered ok. None where it did as much.
std::optional<std::string> shortfallOf(const std::string& unplanted, const std::string& planted);

std::filesystem::path chosenTriesOf(const std::filesystem::path& copy);

/// What the parent learns of a server's run.
struct RunReport {
    Outcome outcome = Outcome::Ran;
    /// The signal, the first error line, or the figures of the round.
    std::string detail;
    /// Its peak resident memory.
    std::size_t peakBytes = 0;
    int errorLines = 0;
    /// The server's whole log.
    std::string log;
};

/// A program that plays the game on a copy of the content, and how to read what it logged.
struct CopyCommand {
    std::vector<std::string> arguments;
    /// Set beside this program's own environment.
    std::vector<std::string> environment;
    /// The errors that the child's run on the copy found, from its log and what it left in the copy's folder; the
    /// first of them is the finding's detail.
    std::function<std::vector<std::string>(const std::filesystem::path& copy, const std::string& log)> errorsOf;
    /// What the child did less on the copy than on the content as it is, from what it left in the copy's folder: the
    /// finding's detail. Empty where there is nothing to compare, as on the content as it is.
    std::function<std::optional<std::string>(const std::filesystem::path& copy)> shortfallOf = {};
};

/// The server's run on a copy: this program again, with `--serve`.
CopyCommand serverCommand(const std::filesystem::path& program, const std::filesystem::path& copy,
                          const ServerSetting& setting);

/// The lines of a log that are errors.
std::vector<std::string> errorLinesOf(const std::string& log);

/// A child started on a copy of the content in a process of its own, its log and answers in the copy's folder.
class CopyRun {
public:
    CopyRun(CopyCommand command, const std::filesystem::path& copy, Bounds bounds);
    ~CopyRun();
    CopyRun(const CopyRun&) = delete;
    CopyRun& operator=(const CopyRun&) = delete;

    /// A descriptor that polls readable when the server's process ends.
    int descriptor() const { return pidfd_; }
    std::chrono::steady_clock::time_point deadline() const { return deadline_; }
    /// Kills it if it has outlived its patience, and reaps it; call once it has ended or its deadline has passed.
    RunReport finish();

private:
    RunReport readOutcome(int status, const std::string& log) const;

    CopyCommand command_;
    std::filesystem::path copy_;
    Bounds bounds_;
    pid_t pid_ = 0;
    int pidfd_ = -1;
    std::chrono::steady_clock::time_point deadline_;
};

std::filesystem::path answersOf(const std::filesystem::path& copy);

/// The child's side: loads the copy, asks the round and writes its figures to standard output. Exits with the status
/// that `CopyRun` reads.
[[noreturn]] void serveCopy(const std::filesystem::path& copy, const ServerSetting& setting);

}  // namespace legions::sweep
