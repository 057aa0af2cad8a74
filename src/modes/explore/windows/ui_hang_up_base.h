#pragma once

#include "engine/object/component.h"

namespace legions {

class UIText;
class UI_PlayerState;

/// What the exploration's windows share: the resource bar, the explorations left today and their purchase.
class UI_HangUp_Base : public Component {
public:
    void describe(Fields& f) override;

protected:
    void Init();
    void ResfreshGoTime();
    void AddGoTime();

    Ref<UI_PlayerState> resources_;
    Ref<UIText> time_;
    bool inited_ = false;

private:
    void update() override;
    static void RequestBuyTime();
};

}  // namespace legions
