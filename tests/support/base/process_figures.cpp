#include "support/base/process_figures.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "base/failure.h"

namespace legions {
namespace {

/// A line of /proc/self/status such as "VmRSS:   1234 kB".
double statusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    fail("/proc/self/status has no {}", key);
}

}  // namespace

double residentMegabytes() {
    return statusMegabytes("VmRSS");
}

double peakMegabytes() {
    return statusMegabytes("VmHWM");
}

void forgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double secondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the start time, in clock ticks after the boot, is the 20th field after.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

}  // namespace legions
