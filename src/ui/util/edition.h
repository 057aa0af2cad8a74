#pragma once

namespace legions {

/// Switches in which the editions of the game differ.
struct Edition {
    static constexpr bool IsJapan = false;
    static constexpr bool HideVIP = false;

    /// Whether rich text may break lines at spaces.
    static constexpr bool TextAutoBreakSpace = false;
};

}  // namespace legions
