#pragma once

#include <functional>
#include <memory>

#include "engine/object/component.h"
#include "tables/rows.h"

namespace legions {

class HintSystem;
class Image;
class UIToggle;

/// A tab of the lasting activities: its type's icon, and a red dot that follows the hint of its page.
class UI_RoutineTag final : public Component {
public:
    /// `onTag` hears the tab's type each time it is checked or unchecked.
    void InitActiveType(E_g_activity_type type, std::function<void(E_g_activity_type)> onTag);

    bool checkIsHint() const;
    E_g_activity_type GetRoutineType() const { return type_; }
    /// Unchecked tabs stand behind a mask.
    void ShowMask(bool shown);

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void onDestroy() override;
    void Change();
    void OnValueChange();
    /// The hint of the tab's page, or null when its feature has none.
    std::shared_ptr<HintSystem> watched() const;

    Ref<Node> sign_, mask_;
    Ref<Image> icon_;
    std::shared_ptr<HintSystem> RoutinHint_, RewardHint_, amassSeasonHint_;
    E_g_activity_type type_{};
    std::function<void(E_g_activity_type)> onTag_;
};

}  // namespace legions
