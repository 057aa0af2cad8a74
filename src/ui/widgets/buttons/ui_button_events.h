#pragma once

#include <functional>

#include "engine/input/hit_test.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/canvas/image.h"
#include "ui/widgets/buttons/pointer_event_kind.h"

namespace legions {

/// Button events for a control whose tappable area is the `PolygonArea` on its node; without one it is the rectangle.
/// Each event first runs what the template binds to it (`<trigger kind="click" call="enter"/>`), and then the handlers
/// added in code.
class UIButtonEvents : public Component,
                       public PressHandler,
                       public TapHandler,
                       public DragHandler,
                       public HoverHandler {
public:
    using DataHandler = std::function<void(const PointerEvent&)>;

    /// A drag farther than this along an axis cancels the tap.
    static constexpr float _PointerUpPosLimit = 10;

    bool Enable = true;
    /// When true, a release outside the area raises nothing.
    bool isIngoreEffectAreaForPointerUp = false;
    /// Receives every event too.
    Ref<Node> PassEventTarget;

    void AddPointerClickEvent(std::function<void()> handler) { click_.subscribe(this, std::move(handler)); }
    void AddPointerDownEvent(std::function<void()> handler) { down_.subscribe(this, std::move(handler)); }
    void AddPointerUpEvent(std::function<void()> handler) { up_.subscribe(this, std::move(handler)); }
    void AddPointerEnterEvent(std::function<void()> handler) { enter_.subscribe(this, std::move(handler)); }
    void AddPointerExitEvent(std::function<void()> handler) { exit_.subscribe(this, std::move(handler)); }
    void AddDragInitEvent(DataHandler handler) { dragInit_.subscribe(this, std::move(handler)); }
    void AddDragBeginEvent(DataHandler handler) { dragBegin_.subscribe(this, std::move(handler)); }
    void AddDragEvent(DataHandler handler) { drag_.subscribe(this, std::move(handler)); }
    void AddDragEndEvent(DataHandler handler) { dragEnd_.subscribe(this, std::move(handler)); }

    bool _IsEffectiveArea(Vec2 screenPosition) const;
    /// The tutorial's tap, which skips every check.
    void OnPointerClick_ForceGuide() { fire(PointerEventKind::Click, click_, {}); }

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onTap(const PointerEvent& event) override;
    void onEnter(const PointerEvent& event) override;
    void onDragInit(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

    void describe(Fields& f) override;

protected:
    void onCreate() override;
    void update() override { CheckIsPointerExit_(); }

private:
    struct Trigger {
        PointerEventKind kind = PointerEventKind::Click;
        Binding call;

        void describe(Fields& f);
    };

    void fire(PointerEventKind kind, const Event<const PointerEvent&>& handlers, const PointerEvent& event);
    template <class Handler>
    void forward(void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
        if (PassEventTarget) deliver(*PassEventTarget, method, event);
    }
    bool reaches(const PointerEvent& event) const { return Enable && _IsEffectiveArea(event.position); }
    void CheckIsPointerExit_();

    Event<const PointerEvent&> click_, down_, up_, enter_, exit_, dragInit_, dragBegin_, drag_, dragEnd_;
    std::vector<Trigger> delegates_;
    Vec2 beginDragPosition_{0, 0};
    bool cancelsTap_ = false;
    bool entered_ = false;
    bool dragAccepted_ = false;
};

class UIButtonImage;

class UIButton final : public UIButtonEvents {
public:
    UIButtonImage* _ButtonImage() const;
    UiRect& _RectTransform() const { return UiRect::of(*this); }
};

/// The picture of a `UIButton`; taps outside the button's polygon fall through it.
class UIButtonImage final : public Image, public HitFilter {
public:
    /// By default the nearest one at or above its node.
    Ref<UIButton> _UIButton;

    bool acceptsHit(Vec2 screenPoint) override;

    void describe(Fields& f) override;
};

}  // namespace legions
