#pragma once

#include "engine/object/component.h"

namespace legions {

class Chest;
class UIText;

/// A small box with three states and an optional number under it. The block is `BoxCell`.
class UI_BoxCell final : public Component {
public:
    enum class state { unopened, openable, opened };

    void init(state shown, std::function<void()> clickCB = {});
    void setState(state shown);
    state getState() const { return state_; }
    void setClickCB(std::function<void()> clickCB) { clickCB_ = std::move(clickCB); }
    void Click();

    UIText& needstars() const { return *needstars_; }
    void setNeedstarsActive(bool active);

    void describe(Fields& f) override;

private:
    Ref<Chest> chest_;
    Ref<UIText> needstars_;
    state state_ = state::unopened;
    std::function<void()> clickCB_;
};

}  // namespace legions
