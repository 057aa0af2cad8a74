/*
 * Keeps a count between a least and a greatest value and changes it by step buttons, by holding
 * them, or through a number input. Button steps go through OnChange, which clamps, stores and then
 * notifies. When there is a number input it holds the true count; otherwise curNum_ does.
 * Initialize makes the subscriptions, so the buttons do nothing before it.
 */
#include "player/widgets/ui_com_num_chg.h"

#include <algorithm>

#include "player/widgets/ui_com_res.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/inputs/ui_num_input.h"

namespace legions {

LEGIONS_COMPONENT(UIComNumChg);

void UIComNumChg::describe(Fields& f) {
    f.optional("NumText", numText_);
    f.optional("NumInput", numInput_);
    f.optional("ResNum", resNum_);
    f.field("BtnSubtract", btnSubtract_);
    f.field("BtnAdd", btnAdd_);
    f.optional("BtnMax", BtnMax);
    f.optional("BtnMin", btnMin_);
}

void UIComNumChg::Initialize(uint32_t defaultNum, uint32_t minNum, uint32_t maxNum, uint32_t chgNum) {
    chgNum_ = chgNum;
    minNum_ = minNum;
    maxNum_ = maxNum;
    // Replacing the owner drops the handlers of an earlier call, so that one click does not count
    // twice. The input is subscribed to only after the default is set.
    bindings_ = std::make_unique<Owner>();
    if (numInput_) numInput_->Initialize(defaultNum, minNum, maxNum);
    setCurNum(defaultNum);

    if (numInput_) numInput_->OnValueChanged.subscribe(bindings_.get(), [this] { notify(); });
    bindStep(*btnSubtract_, true);
    bindStep(*btnAdd_, false);
    if (BtnMax) BtnMax->EventPointerClick.subscribe(bindings_.get(), [this] { OnChange(UINT32_MAX, false); });
    if (btnMin_) btnMin_->EventPointerClick.subscribe(bindings_.get(), [this] { OnChange(UINT32_MAX, true); });
}

void UIComNumChg::pickUpTo(uint32_t maxNum, std::function<void(uint32_t)> changed) {
    OnNumChange = [this, changed = std::move(changed)] { changed(CurNum()); };
    const uint32_t least = std::min(maxNum, 1u);
    Initialize(least, least, maxNum, 1);
    notify();
}

void UIComNumChg::bindStep(UIClickable& button, bool isReduce) {
    button.EventPointerClick.subscribe(bindings_.get(), [this, isReduce] { OnChange(chgNum_, isReduce); });
    button.EventPointerDown.subscribe(bindings_.get(), [this, isReduce] { start(Loop(chgNum_, isReduce)); });
    button.EventPointerUp.subscribe(bindings_.get(), [this] { OnStop(); });
}

uint32_t UIComNumChg::CurNum() const {
    return numInput_ ? numInput_->Num() : curNum_;
}

void UIComNumChg::setCurNum(uint32_t value) {
    curNum_ = value;
    if (numText_) numText_->setText(value);
    if (numInput_) {
        numInput_->setNum(value);
    } else if (resNum_) {
        resNum_->InitByRes(E_g_res_type::diamond_real, value);
    }
}

void UIComNumChg::OnChange(uint32_t v, bool isReduce) {
    // Signed 64 bits keep the sum from wrapping: at a count of 5 with a least of 1, a step down by
    // UINT32_MAX is far below zero and lands on 1.
    const int64_t wanted = int64_t{CurNum()} + (isReduce ? -int64_t{v} : int64_t{v});
    setCurNum(wanted < minNum_ ? minNum_ : static_cast<uint32_t>(std::min<int64_t>(wanted, maxNum_)));
    notify();
}

void UIComNumChg::notify() const {
    // The handler may replace itself.
    if (const auto handler = OnNumChange) handler();
}

Routine UIComNumChg::Loop(uint32_t v, bool isReduce) {
    // A short tap is over before this wait ends and gets just its click step. The loop after it
    // does not stop at a limit, only at OnStop.
    co_await seconds(0.7f);
    for (;;) {
        OnChange(v, isReduce);
        co_await seconds(0.03f);
    }
}

}  // namespace legions
