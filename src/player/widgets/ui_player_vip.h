#pragma once

#include "engine/object/component.h"

namespace legions {

class UIText;

/// A VIP badge; unless told otherwise it follows the logged-in player. The block is `PlayerVip`.
class UI_PlayerVip final : public Component {
public:
    void Initialize(int level);
    void describe(Fields& f) override;

private:
    void onCreate() override;
    void OnClick();

    Ref<UIText> level_;
    bool listenMineEvent_ = true;
};

}  // namespace legions
