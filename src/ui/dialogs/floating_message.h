#pragma once

#include "base/text/format_text.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace legions {

class UIText;

/// A short text that pops up, stays for three seconds and fades. A new one replaces it.
class FloatingMessage final : public Component {
public:
    void describe(Fields& f) override;
    void show(std::string_view content, bool translate, const std::vector<FormatArg>& args);

private:
    void onCreate() override;
    /// Stands at its place in the middle, or, where that lies over the words of the window in front or of a box, at
    /// the nearest place above or below that leaves them clear.
    void standClearOfWords();
    std::vector<Rect> wordsInFront() const;
    /// A window that closes just after the message shows leaves the place to the one under it.
    Routine followTheWindowInFront();

    Ref<UIText> content_;
    Curve curve_;
    Vec2 home_{0};
    RoutineHandle following_;
};

}  // namespace legions
