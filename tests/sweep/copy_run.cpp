/*
 * Runs a program on a copy of the content as a child process and sorts its end into one Outcome.
 * CopyRun starts the child with its output going to files in the copy; finish reaps it and reads
 * them. A hang goes before a crash, then comes the exit status, and only a run that ended well is
 * searched for error lines and then for a shortfall against the answers of the unplanted content.
 * serveCopy is the other side: it serves the copy within a memory bound and ends with a status
 * that readOutcome understands.
 */
#include "sweep/copy_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>
#include <map>
#include <new>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "sweep/request_round.h"
#include "tables/files/data_table_loader.h"

namespace legions::sweep {
namespace {

// The statuses of the child.
constexpr int kRan = 0;
// serveCopy exits with these and readOutcome reads them, so the two must agree. Any other status,
// such as the 1 of a failed GoogleTest run, counts as failed.
constexpr int kRefusedAtLoading = 3;
constexpr int kFailed = 4;
constexpr int kOutOfMemory = 5;

// Linux gives ru_maxrss in units of this size.
constexpr std::size_t kKibibyte = 1024;

std::filesystem::path logOf(const std::filesystem::path& copy) {
    return copy / "server.log";
}

// The descriptor becomes readable when the process ends, so it can be polled with others. The
// kernel marks it close-on-exec, so children started later do not inherit it.
int openPidfd(pid_t pid) {
    const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0) fail("cannot watch the process {}: {}", pid, std::strerror(errno));
    return descriptor;
}

/// The words with which a test program's watch ends a test that it takes to hang.
constexpr std::string_view kTakenToHang = "is taken to hang";

// The command's variables come first because getenv takes the first match: a LEGIONS_COPY
// inherited from the parent stays in the list but is not found.
std::vector<std::string> environmentOf(const CopyCommand& command) {
    std::vector<std::string> environment(command.environment);
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    return environment;
}

// The pointers lead into the given strings, which must stay unchanged until the child is started.
// The null at the end is what posix_spawn stops at.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The command is taken by value because the argument pointers must be to writable text.
pid_t spawnChild(CopyCommand command, const std::filesystem::path& copy) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The path is copied by this call, so the temporary may go. Truncating keeps answers of an
    // earlier run from being read as this one's.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, answersOf(copy).c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logOf(copy).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> environment = environmentOf(command);
    std::vector<char*> arguments = pointersTo(command.arguments);
    std::vector<char*> variables = pointersTo(environment);
    pid_t pid = 0;
    // The program is given by its path, as PATH is not searched. The error is the returned number,
    // not errno.
    const int error = posix_spawn(&pid, arguments[0], &files, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) fail("cannot start {}: {}", command.arguments[0], std::strerror(error));
    return pid;
}

/// Whether a line of the server's log tells an error: the server's own, or a report of the integer and bounds checks
/// that a server of the integers flavour makes and goes on after.
bool isErrorLine(std::string_view line) {
    // The first mark counts only at the start of a line; the second may stand anywhere, as the
    // place in the source goes before it.
    return line.starts_with("error: ") || line.find(": runtime error: ") != std::string_view::npos;
}

// Runs when an allocation has just failed, so it must not allocate: the text is static and goes
// out by a bare write. It begins with "error: " so that readOutcome finds it as the first error
// line and gives it as the detail.
[[noreturn]] void outOfMemory() {
    static constexpr char message[] = "error: the server's memory has passed the sweep's bound\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(kOutOfMemory);
}

nlohmann::ordered_json jsonOf(const std::filesystem::path& file) {
    // No path means an empty object, but a path without a file is a failure.
    if (file.empty()) return nlohmann::ordered_json::object();
    const std::optional<std::string> text = readFile(file);
    if (!text) fail("there is no {}", file.string());
    return nlohmann::ordered_json::parse(*text);
}

}  // namespace

std::filesystem::path answersOf(const std::filesystem::path& copy) {
    return copy / "answers.txt";
}

std::vector<std::string> errorLinesOf(const std::string& log) {
    std::vector<std::string> lines;
    for (const std::string& line : split(log, '\n')) {
        if (isErrorLine(line)) lines.push_back(line);
    }
    return lines;
}

CopyCommand serverCommand(const std::filesystem::path& program, const std::filesystem::path& copy,
                          const ServerSetting& setting) {
    CopyCommand command{
        .arguments = {program.string(), "--serve", copy.string(), "--memory-bytes",
                      std::to_string(setting.bounds.memoryBytes), "--samples", setting.samples.string()},
        .errorsOf = [](const std::filesystem::path&, const std::string& log) { return errorLinesOf(log); }};
    // Without answers to compare with, shortfallOf stays empty and finish leaves that check out.
    if (!setting.unplantedAnswers.empty()) {
        command.shortfallOf = [unplanted = setting.unplantedAnswers](const std::filesystem::path& copy) {
            return shortfallOf(unplanted, readFile(answersOf(copy)).value_or(""));
        };
    }
    return command;
}

namespace {

/// A round's answers, by request, as its server wrote them after its figures: "NAME ANSWER" a line.
std::map<std::string, std::string, std::less<>> answersIn(const std::string& written) {
    std::map<std::string, std::string, std::less<>> answers;
    for (const std::string& line : split(written, '\n')) {
        const std::vector<std::string> words = splitWords(line);
        // The line of figures has more than two words and so drops out. If a request came twice,
        // its first answer would stay.
        if (words.size() == 2) answers.emplace(words[0], words[1]);
    }
    return answers;
}

// Any other answer counts as reached, even another error.
bool reaches(std::string_view answer) {
    return answer != enumName(cs_error::COMMON_TIPS_invalid_request);
}

bool isOk(std::string_view answer) {
    return answer == enumName(cs_error::ok);
}

/// The requests that the first round answered so and the second did not, at most a few of them, by name.
std::string lostOf(const std::map<std::string, std::string, std::less<>>& unplanted,
                   const std::map<std::string, std::string, std::less<>>& planted, bool (*answered)(std::string_view)) {
    constexpr std::size_t kNamed = 5;
    std::vector<std::string> lost;
    for (const auto& [request, answer] : unplanted) {
        const auto now = planted.find(request);
        // A request with no answer in the second round is lost too. It is listed by name alone,
        // one with a changed answer as "name (answer)".
        if (answered(answer) && (now == planted.end() || !answered(now->second)))
            lost.push_back(now == planted.end() ? request : fmt::format("{} ({})", request, now->second));
    }
    if (lost.size() > kNamed) {
        // Eight lost requests give five names and "...".
        lost.resize(kNamed);
        lost.emplace_back("...");
    }
    return join(lost, ", ");
}

}  // namespace

std::optional<std::string> shortfallOf(const std::string& unplanted, const std::string& planted) {
    const auto before = answersIn(unplanted), after = answersIn(planted);
    const auto count = [](const auto& answers, bool (*answered)(std::string_view)) {
        return std::ranges::count_if(answers, [&](const auto& each) { return answered(each.second); });
    };
    const auto reachedBefore = count(before, reaches), reachedAfter = count(after, reaches);
    const auto okBefore = count(before, isOk), okAfter = count(after, isOk);
    // Only the totals decide. With 10 reached and 6 ok before, 10 and 5 after is a shortfall, but
    // one request lost and another gained is none.
    if (reachedAfter >= reachedBefore && okAfter >= okBefore) return std::nullopt;
    std::string told = fmt::format(
        "the round reached {} requests of the {} that the content as it is reaches, {} "
        "answered ok of {}",
        reachedAfter, reachedBefore, okAfter, okBefore);
    if (const std::string lost = lostOf(before, after, reaches); !lost.empty()) told += "; no longer reached: " + lost;
    if (const std::string lost = lostOf(before, after, isOk); !lost.empty()) told += "; no longer ok: " + lost;
    return told;
}

std::filesystem::path chosenTriesOf(const std::filesystem::path& copy) {
    return copy / "tries.json";
}

std::string_view nameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Crash: return "crash";
        case Outcome::Hang: return "hang";
        case Outcome::Memory: return "memory past the bound";
        case Outcome::Failed: return "failed";
        case Outcome::ErrorLines: return "error lines";
        case Outcome::Shortfall: return "shortfall";
        case Outcome::RefusedAtLoading: return "refused at loading";
        case Outcome::Ran: return "ran";
    }
    // Reached only by a value outside the enumeration; having no default lets the compiler warn of
    // an outcome without a name.
    return "?";
}

bool isFinding(Outcome outcome) {
    return outcome != Outcome::Ran && outcome != Outcome::RefusedAtLoading;
}

// Members are initialised in the order the class declares them, so the command must stand before
// the process, and the process before its descriptor. The patience counts from after the start.
CopyRun::CopyRun(CopyCommand command, const std::filesystem::path& copy, Bounds bounds)
    : command_(std::move(command)),
      copy_(copy),
      bounds_(bounds),
      pid_(spawnChild(command_, copy)),
      pidfd_(openPidfd(pid_)),
      deadline_(std::chrono::steady_clock::now() + bounds.patience) {}

CopyRun::~CopyRun() {
    // A process that finish has not reaped is killed first, or the wait could last as long as it
    // runs. The wait keeps it from staying a zombie.
    if (pid_ != 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (pidfd_ >= 0) ::close(pidfd_);
}

// To be called once, when the descriptor is readable or the deadline has passed; called earlier,
// it blocks until the child ends by itself.
RunReport CopyRun::finish() {
    int status = 0;
    rusage usage{};
    bool hung = false;
    // 0 means that the child is still running. One that has ended is reaped here and is not taken
    // to hang by the clock, even past its deadline.
    if (::wait4(pid_, &status, WNOHANG, &usage) == 0) {
        // Before its deadline it is ending: its descriptor is readable once its first thread has ended, and the
        // others may take a moment longer.
        hung = std::chrono::steady_clock::now() >= deadline_;
        if (hung) ::kill(pid_, SIGKILL);
        ::wait4(pid_, &status, 0, &usage);
    }
    // The number may now go to another process, which the destructor must not kill.
    pid_ = 0;
    const std::string log = readFile(logOf(copy_)).value_or("");
    // A child killed above reads as a crash here, so the hang replaces the whole report. The peak
    // and the log are therefore filled in afterwards.
    RunReport report = readOutcome(status, log);
    if (hung)
        report = {.outcome = Outcome::Hang, .detail = fmt::format("no end within {} s", bounds_.patience.count())};
    report.peakBytes = static_cast<std::size_t>(usage.ru_maxrss) * kKibibyte;
    report.log = log;
    // The command decides where errors are found: a server's in the log, a client's in its report
    // file.
    const std::vector<std::string> errors = command_.errorsOf(copy_, log);
    report.errorLines = static_cast<int>(errors.size());
    // A crash or failure keeps its outcome, though its error lines are still counted.
    if (report.outcome == Outcome::Ran && !errors.empty()) {
        report.outcome = Outcome::ErrorLines;
        report.detail = errors.front();
    }
    if (report.outcome == Outcome::Ran && command_.shortfallOf) {
        if (std::optional<std::string> shortfall = command_.shortfallOf(copy_)) {
            report.outcome = Outcome::Shortfall;
            report.detail = std::move(*shortfall);
        }
    }
    return report;
}

RunReport CopyRun::readOutcome(int status, const std::string& log) const {
    const std::vector<std::string> errors = errorLinesOf(log);
    const std::string firstError = errors.empty() ? "" : errors.front();
    // The log is searched before the status, since a test program that ends itself for a hang
    // would otherwise count as crashed or failed.
    for (const std::string& line : split(log, '\n')) {
        if (line.find(kTakenToHang) != std::string::npos) return {.outcome = Outcome::Hang, .detail = line};
    }
    // The detail reads like "SEGV; error: ...", with nothing after the semicolon if the log tells
    // no error.
    if (WIFSIGNALED(status))
        return {.outcome = Outcome::Crash, .detail = fmt::format("{}; {}", sigabbrev_np(WTERMSIG(status)), firstError)};
    switch (WEXITSTATUS(status)) {
        case kRan: return {.outcome = Outcome::Ran, .detail = readFile(answersOf(copy_)).value_or("")};
        case kRefusedAtLoading: return {.outcome = Outcome::RefusedAtLoading, .detail = firstError};
        case kOutOfMemory: return {.outcome = Outcome::Memory, .detail = firstError};
        default: return {.outcome = Outcome::Failed, .detail = firstError};
    }
}

// For a process of its own: the limit and the handler hold for the whole process, and once the
// bound is set each path shown ends in _exit, without destructors.
void serveCopy(const std::filesystem::path& copy, const ServerSetting& setting) {
    // This bounds the address space, which is more than the resident memory that finish reports as
    // the peak.
    const rlimit bound{setting.bounds.memoryBytes, setting.bounds.memoryBytes};
    if (::setrlimit(RLIMIT_AS, &bound) != 0) fail("cannot bound the memory: {}", std::strerror(errno));
    // The handler ends the process as soon as operator new fails, before std::bad_alloc is thrown.
    // The catch below is for one thrown in another way, such as for an impossible array length.
    std::set_new_handler(outOfMemory);
    setConsoleLogLevel(LogLevel::Warning);
    try {
        const auto samples = jsonOf(setting.samples);
        const auto chosenTries = jsonOf(setting.chosenTries).get<std::map<std::string, int>>();
        // Made inside the try block, so that a table file refused at loading gets its own status.
        TestServer server(copy);
        const RoundAnswers round = askEveryRequest(server, samples, chosenTries);
        // Tries are written only when none were given, so that a later round can be handed the
        // same ones.
        if (setting.chosenTries.empty())
            writeFile(chosenTriesOf(copy), nlohmann::ordered_json(round.chosenTries).dump());
        std::cout << fmt::format("{} requests asked, {} reached, {} succeeded, {} unanswered\n", round.answers.size(),
                                 round.reached(), round.succeeded(), round.unanswered.size());
        for (const auto& [type, answer] : round.answers) std::cout << enumName(type) << ' ' << enumName(answer) << '\n';
        // _exit does not flush the streams, so without this the last answers could be missing from
        // the file.
        std::cout.flush();
        ::_exit(kRan);
    } catch (const TableFileError& refusal) {
        logError("{}", refusal.what());
        ::_exit(kRefusedAtLoading);
    } catch (const std::bad_alloc&) {
        outOfMemory();
    } catch (const std::exception& failure) {
        logError("{}", failure.what());
        ::_exit(kFailed);
    }
}

}  // namespace legions::sweep
