#include "engine/services/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "engine/services/preferences.h"

namespace legions {
namespace {

/// The first processor's name as the kernel gives it, or the machine's kind where it gives none.
std::string processorType(const char* machine) {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (!line.starts_with("model name")) continue;
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && colon + 2 <= line.size()) return line.substr(colon + 2);
    }
    return machine;
}

Device describeMachine() {
    utsname system{};
    uname(&system);
    return {.model = fmt::format("Desktop {}", system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processorType = processorType(system.machine),
            .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20)};
}

}  // namespace

const Device& Device::current() {
    static const Device device = describeMachine();
    return device;
}

std::string Device::uniqueId() {
    constexpr std::string_view key = "DeviceId";
    if (!Preferences::has(key)) {
        std::random_device random;
        Preferences::setString(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Preferences::getString(key);
}

}  // namespace legions
