/*
 * Keeps a panel clear of screen notches in one of two configured ways. ForcePadding narrows the
 * rectangle once, at creation, while SystemSafeArea moves the anchors whenever the reported area
 * changes. In other modes the rectangle stays as it is.
 */
#include "ui/widgets/adapt/safe_area.h"

#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "tables/table_util.h"

namespace legions {
namespace {

SafeAreaMode configuredMode() {
    return static_cast<SafeAreaMode>(TableUtil::GetGlobalVarInt(E_g_global_var::safearea_mode));
}

/// Fits its rectangle, which fills the screen, to the part that no notch hides.
class SafeAreaPanel final : public Component {
public:
    void describe(Fields& f) override {
        f.needs<UiRect>();
        f.field("ignoreVertical", ignoreVertical);
    }

private:
    void onCreate() override {
        // Read once for the panel's lifetime, whereas PaddingLeft reads the setting at each call.
        safeAreaMode = configuredMode();
        UiRect& rect = UiRect::of(*this);
        if (safeAreaMode == SafeAreaMode::ForcePadding && AdaptUtil::IsiPhoneX()) {
            // Twice the offset, for a fringe on either side; the height is kept.
            rect.setSizeDelta(rect.sizeDelta() - Vec2(2 * AdaptUtil::FringeOffset, 0));
        }
        // Fits the anchors at once, without waiting for the first regular update.
        update();
    }

    void update() override {
        if (safeAreaMode != SafeAreaMode::SystemSafeArea) return;
        const Rect area = SafeArea::GetSafeArea();
        if (std::exchange(LastSafeArea, area) == area) return;
        // Anchors are fractions of the screen: an area from 100 to 2336 on a width of 2436 gives
        // about 0.041 and 0.959.
        const Vec2 min = area.min() / Screen::size();
        const Vec2 max = area.max() / Screen::size();
        UiRect::of(*this).setAnchors({min.x, ignoreVertical ? 0 : min.y}, {max.x, ignoreVertical ? 1 : max.y});
    }

    Rect LastSafeArea;
    bool ignoreVertical = true;
    SafeAreaMode safeAreaMode = SafeAreaMode::No;
};
LEGIONS_COMPONENT(SafeAreaPanel);

}  // namespace

bool AdaptUtil::IsiPhoneX() {
    // Goes by the exact size in landscape, so the same screen held upright does not match.
    return Screen::width() == 2436 && Screen::height() == 1125;
}

Rect SafeArea::GetSafeArea() {
    return Screen::safeArea();
}

// Converts pixels to design units: 100 pixels on a screen 2000 wide, with a design width of 1000,
// give 50.
float SafeArea::PaddingLeft() {
    return configuredMode() == SafeAreaMode::SystemSafeArea ? GetSafeArea().x / Screen::size().x * Screen::designSize.x
                                                            : 0;
}

}  // namespace legions
