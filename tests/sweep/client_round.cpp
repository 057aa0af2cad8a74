/*
 * Prepares the runs of a test program that shows windows on a copy of the content, and reads what
 * they leave behind. A recording run writes which window looks up which table; WindowsOfTables
 * indexes that text and then picks the windows to show for a plant. The window list and the report
 * are files in the copy, named to the program by environment variables. Two runs on one copy would
 * overwrite each other's files, so they must not overlap.
 */
#include "sweep/client_round.h"

#include <cstdio>

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/strings.h"

namespace legions::sweep {
namespace {

std::filesystem::path reportOf(const std::filesystem::path& copy) {
    return copy / "client_report.txt";
}

std::filesystem::path windowsFileOf(const std::filesystem::path& copy) {
    return copy / "windows.txt";
}

// A plant in this table that names no row is looked up by table, like those of other tables.
bool isVariable(const Plant& plant) {
    return plant.table->name == "g_global_var" && plant.row;
}

}  // namespace

void WindowsOfTables::add(const std::string& reads) {
    for (const std::string& line : split(reads, '\n')) {
        const std::vector<std::string> words = splitWords(line);
        if (words.size() < 2) continue;
        byTable_[words[1]].insert(words[0]);
        // A line of three words counts for both maps: "Shop g_global_var 12" files Shop under the
        // table and under the name of variable 12.
        if (words.size() == 3) byVariable_[variableNamed(parseInteger(words[2]).value())].insert(words[0]);
    }
}

const std::set<std::string>* WindowsOfTables::readersOf(const Plant& plant) const {
    const auto& readers = isVariable(plant) ? byVariable_ : byTable_;
    const auto found = readers.find(isVariable(plant) ? plant.rowKey : std::string(plant.table->name));
    // The pointer leads into this object's own map and is null where nothing reads the plant.
    return found == readers.end() ? nullptr : &found->second;
}

bool WindowsOfTables::reads(const Plant& plant) const {
    return readersOf(plant) != nullptr;
}

std::vector<std::string> WindowsOfTables::windowsOf(const Plant& plant, const std::vector<std::string>& gallery) const {
    std::vector<std::string> windows;
    const std::set<std::string>* readers = readersOf(plant);
    if (!readers) return windows;
    // Walking the gallery instead of the set gives its order and leaves out readers that are no
    // windows of it, such as "<login>".
    for (const std::string& window : gallery) {
        if (readers->contains(window)) windows.push_back(window);
    }
    return windows;
}

Bounds boundsOf(const ClientSetting& setting, std::size_t windows) {
    Bounds bounds = setting.bounds;
    // With the default of 2 s a window, five windows add 10 s.
    bounds.patience += setting.windowPatience * static_cast<int>(windows);
    return bounds;
}

std::vector<std::string> galleryWindows(const std::filesystem::path& gameTests) {
    // The quotes keep the shell from expanding the asterisks or splitting a path at its spaces.
    const std::string command =
        fmt::format("'{}' --gtest_list_tests --gtest_filter='Every/Window.Opens/*'", gameTests.string());
    FILE* listing = ::popen(command.c_str(), "r");
    if (!listing) fail("cannot run {}", gameTests.string());
    std::string text;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, listing)) text.append(buffer, read);
    // popen starts a shell, so a program that does not exist shows only here, as a status other
    // than 0.
    if (::pclose(listing) != 0) fail("{} did not list its windows", gameTests.string());
    std::vector<std::string> windows;
    for (const std::string& line : split(text, '\n')) {
        constexpr std::string_view kOpens = "  Opens/";
        // GoogleTest may put "  # GetParam() = ..." after the name; the first word leaves that
        // out.
        if (line.starts_with(kOpens)) windows.push_back(splitWords(line.substr(kOpens.size())).front());
    }
    if (windows.empty()) fail("{} lists no windows of the gallery", gameTests.string());
    return windows;
}

std::filesystem::path readsOf(const std::filesystem::path& copy) {
    return copy / "reads.txt";
}

std::string lastShownIn(const std::filesystem::path& copy) {
    std::string window;
    for (const std::string& line : split(readFile(reportOf(copy)).value_or(""), '\n')) {
        constexpr std::string_view kShowing = "showing ";
        // Each such line replaces the one before, so the last wins; without a report the result is
        // "".
        if (line.starts_with(kShowing)) window = line.substr(kShowing.size());
    }
    return window;
}

std::vector<std::string> faultsIn(const std::filesystem::path& copy) {
    std::vector<std::string> faults;
    for (const std::string& line : split(readFile(reportOf(copy)).value_or(""), '\n')) {
        if (line.starts_with("error ") || line.starts_with("refusal ")) faults.push_back(line);
    }
    return faults;
}

CopyCommand clientCommand(const ClientSetting& setting, const std::filesystem::path& copy,
                          const std::vector<std::string>& windows, bool recording) {
    std::string list;
    for (const std::string& window : windows) list += window + '\n';
    writeFile(windowsFileOf(copy), list);
    // A report left by an earlier run would pass for this one's if the program ended before it
    // wrote any.
    std::filesystem::remove(reportOf(copy));
    CopyCommand command{
        .arguments = {setting.gameTests.string(), "--gtest_filter=ContentCopy.*", "--gtest_brief=1"},
        .environment = {"LEGIONS_COPY=" + std::filesystem::absolute(copy).string(),
                        "LEGIONS_COPY_WINDOWS=" + windowsFileOf(copy).string(),
                        "LEGIONS_COPY_REPORT=" + reportOf(copy).string(),
                        fmt::format("LEGIONS_COPY_MEMORY_MIB={}", setting.bounds.memoryBytes >> 20)},
        .errorsOf =
            [known = setting.known](const std::filesystem::path& copy, const std::string&) {
                std::vector<std::string> faults = faultsIn(copy);
                // A fault is dropped only if its whole line is among the known ones; the lambda
                // shares ownership of that set, so it may outlive the setting.
                std::erase_if(faults, [&](const std::string& fault) { return known->contains(fault); });
                return faults;
            },
    };
    if (recording) command.environment.push_back("LEGIONS_COPY_READS=" + readsOf(copy).string());
    return command;
}

}  // namespace legions::sweep
