#pragma once

#include "engine/input/pointer_events.h"
#include "engine/object/component.h"

namespace legions {

/// The surface behind the battle interface. What reaches it goes to its listeners' nodes as calls by name:
/// "OnSceneDown", "OnSceneUp" and "OnSceneClick" with the `PointerEvent`, "OnDoubleClick" and "OnScenRemoveListener"
/// with nothing. A listener describes the methods that it wants.
class BattleSceneInput final : public Component, public TapHandler, public PressHandler, public DragHandler {
public:
    /// Empty until the battle runs.
    static Ref<BattleSceneInput> inst();

    /// A node that is added twice hears everything twice.
    void addListener(Node& listener) { listeners_.emplace_back(listener); }
    void removeListener(Node& listener);
    void removeAllListener();

    void onTap(const PointerEvent& event) override;
    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onDrag(const PointerEvent&) override { IsOnDrag_ = true; }

private:
    struct Click {
        double time;
        std::uint32_t frame;
    };

    void onCreate() override;
    void SendMessage(std::string_view name, const std::vector<Argument>& arguments);
    static Click clickNow();

    std::vector<Ref<Node>> listeners_;
    Vec2 pointerDownMP_{0};
    bool IsOnDrag_ = false;
    std::optional<Click> firstClick_;
};

}  // namespace legions
