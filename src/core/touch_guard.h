#pragma once

#include <cstdint>
#include <optional>

namespace legions {

/// Lets a touch through, then none for so many frames, as a control whose work takes a while must not be asked twice
/// meanwhile. The first touch always passes, however soon after the start it comes.
class TouchGuard {
public:
    explicit TouchGuard(uint32_t frames) : frames_(frames) {}

    /// Whether this touch is to be heard; the frames are counted from the last one that was.
    bool accept();

private:
    uint32_t frames_;
    std::optional<uint32_t> lastFrame_;
};

}  // namespace legions
