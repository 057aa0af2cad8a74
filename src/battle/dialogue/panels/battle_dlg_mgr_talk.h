#pragma once

#include <span>

#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace legions {

class TextureLoader;
class UiRect;
class UIText;

/// What a tutorial says in one step.
struct GuideTipsInfo {
    bool isShow = false;
    std::string iconPath;
    /// Both are shown as they are.
    std::string name;
    std::string dialogText;
    /// Of the speech box, from the middle of the screen.
    Vec2 pos{0};
    bool ShowBG = false;
};

/// The speech panel of the tutorials: the template of its name. Callers put it under their own overlay.
class BattleDlgMgr_Talk final : public Component {
public:
    void describe(Fields& f) override;

    void setUIForceGuideInfo(const GuideTipsInfo& tip);
    void setHeroName(const std::string& name);
    void setDialogText(const std::string& text);
    /// From the middle of the screen; the box stays whole on the screen.
    void setDialogPanelPos(float x, float y);
    /// Moves the box off these places of the world, from where the tip asked for it, if it lies over one of them: to
    /// the other side of the middle, or else to the top or the bottom edge, or short of the `words` along that edge
    /// (the screen's own counters and titles); of those, to the first that lies over none of `pointedAt`, over the
    /// least of `shown`, such as the legions' labels, and then over the fewest of `words`. Where each of them covers
    /// one of `pointedAt`, it stays.
    void keepClearOf(std::span<const Rect> pointedAt, std::span<const Rect> shown = {},
                     std::span<const Rect> words = {});
    void setDialogPanelActive(bool isShown) { dialogBackground_->setActive(isShown); }
    void setEventPanelActive(bool isShown) { eventPanel_->setActive(isShown); }
    void setClickPanelActive(bool isShown);
    void setClickPanelInfo(float x, float y, float width, float height);
    /// The portrait is on the left, or on the right.
    void setNormal() { setTurn(0); }
    void setReversed() { setTurn(180); }

private:
    void onCreate() override;
    void bobArrow();
    void setTurn(float degrees);

    Ref<Node> dialogBackground_;
    /// Where the tip asked for the box; it is kept clear from there, as what it must not hide comes and goes.
    Vec2 asked_{0};
    Ref<TextureLoader> heroIcon_;
    Ref<UIText> heroName_;
    Ref<UIText> dialogText_;
    Ref<Node> arrow_;
    Ref<Node> eventPanel_;
    Ref<UiRect> clickPanel_;
    Curve curve_ = Curve::linear({{0, 0}, {0.5f, 1}, {1, 0}});
    Ref<Node> uiGuideAnim_;
    Ref<Node> BackDrop_;
};

}  // namespace legions
