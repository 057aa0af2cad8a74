#pragma once

#include <memory>

#include "engine/input/pointer_events.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/graphic.h"

namespace legions {

class Image;
class Sprite;

/// Makes a node without a picture tappable.
class UIBlock final : public TapArea {};

/// Gives a tap its feel: the control swells while it is pressed, and clicks. A `Control` on the same node, such as a
/// `Button`, switches it off together with itself.
class UIClickable : public Component, public PressHandler, public TapHandler {
public:
    Event<> EventPointerClick;
    Event<> EventPointerDown;
    Event<> EventPointerUp;
    /// Whether it swells.
    bool effect = true;
    /// Whether it makes a sound.
    bool music = true;
    /// The name of an interface sound to play in place of the usual click.
    std::string customAudioClip;
    /// What swells; by default the node itself.
    Ref<Node> target;

    virtual bool IsEnable() const;
    /// Takes the node's present scale as the one to rest at.
    void ResetScale();
    Node& zoomTargetTrans() const { return target ? *target : node(); }

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onTap(const PointerEvent& event) override;

    void describe(Fields& f) override;

protected:
    void onCreate() override;
    void onDisable() override;

private:
    void zoomTo(Vec3 scale);

    Binding onClick_;
    Vec3 initScale_{1, 1, 1};
    bool swollen_ = false;
};

/// A clickable whose picture has a second look; it stays tappable in both, so that a tap can say why it is off, unless
/// it is switched off as a whole (`SetEnabled`). A button without a second picture is drawn without colours while it is
/// off.
class UIComButton final : public UIClickable, public SwitchedOffLook {
public:
    /// By default the image on its own node.
    Ref<Image> ButtonIcon;
    std::shared_ptr<Sprite> DisableSprite;

    /// Null when there is none.
    Image* Icon();
    void MakeEnable(bool changeSprite = true) { ChangeState(true, changeSprite); }
    void MakeDisable(bool changeSprite = true) { ChangeState(false, changeSprite); }
    void ChangeState(bool enable, bool changeSprite = true);
    /// Switches the button itself on or off, not only its look: switched off, it takes no taps at all.
    void SetEnabled(bool enabled, bool changeSprite = true);

    bool IsEnable() const override;
    bool looksSwitchedOff() const override { return greyed_; }
    /// Whether it is drawn off, by its second picture or without colours, whether or not it still takes taps.
    bool isDrawnOff() const { return drawnOff_; }
    void describe(Fields& f) override;

private:
    void InitEnableSprite();

    std::shared_ptr<Sprite> enableSprite_;
    bool greyed_ = false;
    bool drawnOff_ = false;
    bool switchedOff_ = false;
};

}  // namespace legions
