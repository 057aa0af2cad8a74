#pragma once

#include <functional>

#include "engine/object/component.h"

namespace legions {

class UI_ComRes;
class UIClickable;
class UINumInput;
class UIText;

/// The count picker: `<UIComNumChg/>`. Holding a step button repeats it.
class UIComNumChg final : public Component {
public:
    /// Runs after every step, also one that left the value where it was. It may capture the window's `this`.
    std::function<void()> OnNumChange;
    /// May be absent.
    Ref<UIClickable> BtnMax;

    /// Does not notify.
    void Initialize(uint32_t defaultNum, uint32_t minNum, uint32_t maxNum, uint32_t chgNum);

    /// What most dialogs want: counts from 1, or 0 when `maxNum` is, with `changed` called now and after each step.
    void pickUpTo(uint32_t maxNum, std::function<void(uint32_t count)> changed);

    uint32_t CurNum() const;
    void setCurNum(uint32_t value);
    /// Empty unless the value is shown as an amount of real diamonds.
    Ref<UI_ComRes> ResNum() const { return resNum_; }

    void OnChange(uint32_t v, bool isReduce);
    /// Repeats a step of this size and sign until `OnStop`.
    void ChangeCustomLoop(int64_t v) { start(Loop(static_cast<uint32_t>(std::abs(v)), v < 0)); }
    void OnStop() { stopRoutines(); }

    void describe(Fields& f) override;

private:
    void bindStep(UIClickable& button, bool isReduce);
    void notify() const;
    Routine Loop(uint32_t v, bool isReduce);

    Ref<UIText> numText_;
    Ref<UINumInput> numInput_;
    Ref<UI_ComRes> resNum_;
    Ref<UIClickable> btnSubtract_, btnAdd_, btnMin_;
    /// Owns the handlers of the latest `Initialize`.
    std::unique_ptr<Owner> bindings_;
    uint32_t curNum_ = 0, chgNum_ = 1, minNum_ = 0, maxNum_ = 0;
};

}  // namespace legions
