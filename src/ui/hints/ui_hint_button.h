#pragma once

#include "engine/object/component.h"
#include "tables/enums.h"

namespace legions {

class HintSystem;
class Label;

/// Shows the dot, and optionally the count, of the hint node that stands for a function.
class UI_HintButton final : public Component {
public:
    void describe(Fields& f) override;

    /// Without a node for the function, the button stays as it is.
    void Initialize(E_g_function function);
    void ForceRefresh();

private:
    void showCount();

    Ref<Node> reddot_;
    Ref<Label> num_;
    bool hideButton_ = false;
    Ref<Node> highlight_;
    Ref<Node> hideGameObject_;
    std::shared_ptr<HintSystem> hintSystem_;
    E_g_function function_{};
};

}  // namespace legions
