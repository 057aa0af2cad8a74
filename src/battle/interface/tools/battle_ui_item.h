/*
 * Declares an item cell whose look comes from a table row, a count and a few show flags, and which
 * reports presses, releases and clicks to its owner.
 */
#pragma once

#include <functional>

#include "base/events/event.h"
#include "engine/input/pointer_events.h"
#include "engine/object/component.h"

namespace legions {

class Image;
class UIText;
struct g_item;

/// An item's cell for the battle interface. Every part but the icon is optional.
class Battle_UI_Item final : public Component, public PressHandler {
public:
    void describe(Fields& f) override;

    void Initialize(std::uint16_t id, int num);
    // Needs a row, so it may be called only after `Initialize`; it also hides both lock images.
    void Refresh();
    void SetBorder(int rarity);
    void setMask(bool isOn);
    void setLock(bool isOn);
    // Hides the lock at once; the returned handle belongs to the fade of the opening image.
    RoutineHandle doUnLockAnim();

    // Valid only after `Initialize`, as the pointer is null until then.
    const g_item& item() const { return *item_; }
    int num() const { return num_; }
    void setNum(int num);

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;

    Event<Battle_UI_Item&> pointerDownCB;
    Event<Battle_UI_Item&> pointerUpCB;
    /// For a release exactly where the press was.
    std::function<void(Battle_UI_Item&)> clickAction;

private:
    Routine fadeOpenLock();

    Ref<Image> icon_;
    Ref<UIText> itenName_;
    Ref<Image> border_;
    Ref<Image> mask_;
    Ref<UIText> numText_;
    Ref<Image> speite_lock_;
    Ref<Image> speite_unLock_;
    // Defaults for cells whose template does not set these fields.
    bool showBorder_ = true;
    bool showItenName_ = false;
    bool showMask_ = false;
    bool showNum_ = true;

    const g_item* item_ = nullptr;
    int num_ = 0;
    Vec2 pointerDownPos_{0};
};

}  // namespace legions
