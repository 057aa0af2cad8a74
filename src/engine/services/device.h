#pragma once

#include <string>

namespace legions {

/// What reports and logins say of the machine.
struct Device {
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int memoryMegabytes = 0;

    static const Device& current();

    /// Drawn at random on first use and kept in the preferences, so it tells nothing of the hardware.
    static std::string uniqueId();
};

}  // namespace legions
