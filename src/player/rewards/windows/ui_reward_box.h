#pragma once

#include "engine/object/component.h"
#include "player/rewards/windows/reward_popups.h"

namespace legions {

class UIComButton;
class UIItem;
class UIText;

/// Rewards with a button that claims them: the window "UI_Reward_Box", or with `isNewWindows="false"` a part of
/// another.
class UI_RewardBox final : public Component {
public:
    void OnOpen(const RewardBoxParam& param);
    /// For a box that only shows what was given.
    void HideButton();
    void describe(Fields& f) override;

private:
    void showButton();
    void OnClick();

    Ref<Node> items_, emptyCell_;
    Ref<UIItem> itemcell_;
    Ref<UIComButton> button_;
    Ref<UIText> buttonText_, titleText_;
    bool isNewWindows_ = true;
    RewardBoxParam param_;
};

/// A strip of cells for a bundle's player equipment, items, resources and heroes.
class UI_RwdItems final : public Component {
public:
    void Initialize(const cs_rewards& rewards);
    void describe(Fields& f) override;

private:
    Ref<Node> grid_;
    Ref<UIItem> itemCell_;
};

}  // namespace legions
