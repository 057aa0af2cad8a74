#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

/// Sizes its rectangle to cover the whole screen at the design's aspect, as a backdrop must.
class UIScaler final : public Component {
public:
    void describe(Fields& f) override {
        f.needs<UiRect>();
        f.field("SizeOffset", SizeOffset);
    }

private:
    /// The window can be resized at any time.
    void update() override {
        if (std::exchange(fittedTo_, Screen::size()) == Screen::size()) return;
        const Vec2 ratio = Screen::size() / Screen::scale() / Screen::designSize;
        UiRect::of(*this).setSize(Screen::designSize * std::max(ratio.x, ratio.y) + SizeOffset);
    }

    Vec2 SizeOffset{0, 0};
    Vec2 fittedTo_{0, 0};
};
LEGIONS_COMPONENT(UIScaler);

}  // namespace
}  // namespace legions
