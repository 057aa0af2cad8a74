#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/math/rect.h"

namespace legions {

class Label;
class Node;

/// Something that keeps a player from reading a text on the screen as it is now.
struct TextFault {
    /// "overlaps", "is covered", "is cut by its frame", "is cut short", "leaves the screen", "is too small", "is faint"
    /// or "differs in size from its group".
    std::string kind;
    std::string node;
    std::string text;
    /// The other text for an overlap, what lies over a covered one, a contrast for a faint one.
    std::string detail;

    std::string describe() const;
};

/// The least size of a font on the screen, in pixels.
constexpr float kLeastTextSize = 11;

/// The least contrast, as the ratio of the lighter colour's luminance to the darker's, each plus 0.05.
constexpr float kLeastTextContrast = 3;

/// Checks every text that is shown on a screen canvas and not hidden under something opaque: that no two overlap,
/// that nothing small and opaque (a dot, a badge, a button) is drawn over a part of one, that none is cut by a clip it
/// cannot be scrolled out of, cut short by its box, leaves the screen or is drawn smaller than `kLeastTextSize`; and,
/// when a frame is given, that each stands out from the pixels around its glyphs by `kLeastTextContrast`. Beside the
/// texts: that no badge covers a bar, and that no small picture of one control (a red dot) lies over one of another
/// (its neighbour's lock, star or arrow); and that the captions of a group of tabs or buttons share one size.
std::vector<TextFault> findTextFaults(const Picture* frame = nullptr);

/// Where the glyphs of a label are drawn on the screen, in world units; nothing when it draws none.
std::optional<Rect> inkOf(const Label& label);
/// Where a node draws across the screen, in world units: its box, widened to the words and pictures under it.
Rect extentOf(Node& node);
/// The horizontal middle of the glyphs of the label on a node, for comparing columns; -1 for a node that is missing
/// or draws no text.
float inkMiddleOf(const Node* node);

/// The brightest pixel of a rectangle of the world on a frame, as the mean of its channels, 0 to 255: of a band of it
/// only, from `fromTop` to `toTop` of its height counted from its top.
float brightestIn(const Picture& frame, const Rect& area, float fromTop = 0, float toTop = 1);

/// The contrast of two colours, 1 to 21.
float contrastOf(Pixel a, Pixel b);

}  // namespace legions
