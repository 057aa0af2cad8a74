// The chests for so many draws, on the pools of the draw window.

#include "core/text/string_util.h"
#include "engine/routines/routine.h"
#include "player/activities/activity_state.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/state/util_behaviour.h"
#include "recruit/boxes/card_set_box_state.h"
#include "recruit/windows/draw_card_data.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Kind = E_g_card_set_rewards_type;

/// A chest that opens when it can be claimed, and otherwise tells how many draws it still needs.
class DrawCountBox : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("NeedDrawCnt_", needDrawCnt_);
        f.field("Close", closed_);
        f.field("Open", open_);
        f.method("OnButtonBox", &DrawCountBox::OnButtonBox);
    }

protected:
    explicit DrawCountBox(Kind kind) : kind_(kind) {}

    void onStart() override {
        state_ = ps().feature<CardSetBoxes>().find(kind_);
        if (state_) state_->eventUpdate.subscribe(this, &DrawCountBox::Refresh);
        Refresh();
    }

    const std::shared_ptr<ActivityCardSetBoxState>& state() const { return state_; }

    /// Without a chest to claim.
    virtual RewardBoxState previewState() const = 0;
    virtual void leadOn() = 0;

private:
    void Refresh() {
        const bool ready = state_ && state_->curDrawRewardsBox().has_value();
        open_->setActive(ready);
        closed_->setActive(!ready);
        needDrawCnt_->node().parent()->setActive(state_ && !ready);  // with its plate
        if (state_ && !ready)
            needDrawCnt_->setText(
                StringUtil::ToLocal("ui_drawCardShow_activeBox", state_->nextDrawRewardsBoxNeedTimes()));
    }

    void OnButtonBox() {
        if (!state_) return;
        const auto ready = state_->curDrawRewardsBox();
        RewardBoxParam param(ready ? *ready : state_->nextDrawRewardsBox().value_or(cs_rewards{}),
                             ready ? RewardBoxState::Open : previewState(), [self = keep(this)] { self->claim(); });
        param.btnName = ready ? "" : "ui_drawCard_box_btnName";
        param.Title = "ui_reward_box_title";
        UIWindowMgr::open("UI_Reward_Box", param);
    }

    void claim() {
        const auto ready = state_->curDrawRewardsBox();
        if (!ready) {
            if (!FuncIsOpen(ps(), E_g_function::draw_diamondReal))
                return FuncUtil::FunctionIsCloseTip(E_g_function::draw_diamondReal);
            return leadOn();
        }
        state_->GetRewards(whileWaiting(onSuccess([rewards = *ready] { RwdUtil::LootRwds(rewards); })));
    }

    Kind kind_;
    std::shared_ptr<ActivityCardSetBoxState> state_;
    Ref<UIText> needDrawCnt_;
    Ref<Node> closed_, open_;
};

/// The royal pool's chests, shown while their activity runs.
class UI_DrawCard_RewardBox final : public DrawCountBox {
public:
    UI_DrawCard_RewardBox() : DrawCountBox(Kind::diamondReal) {}

private:
    // It follows its activity's opening and closing: hidden, it would run no frames to show itself again.
    void onStart() override {
        DrawCountBox::onStart();
        follow();
        auto& activities = ps().feature<Activities>();
        activities.eventActivityNew.subscribe(this, [this](E_g_activity_type type) {
            if (type == E_g_activity_type::card_set_box) startRoutine(*this, showSoon());
        });
        activities.eventActivityClose.subscribe(this, [this](E_g_activity_type type) {
            if (type == E_g_activity_type::card_set_box) follow();
        });
    }

    Routine showSoon() {
        co_await seconds(1);
        follow();
    }

    void follow() { node().setActive(ps().feature<Activities>().isRunning(E_g_activity_type::card_set_box)); }

    RewardBoxState previewState() const override { return RewardBoxState::Open; }

    void leadOn() override {
        UIWindowMgr::close();
        auto data = std::make_shared<DrawCardData>();
        data->isDiamondReal = true;
        UIWindowMgr::open("UI_DrawCard", data);
    }
};
LEGIONS_COMPONENT(UI_DrawCard_RewardBox);

/// The limited pool's chests.
class UI_CardBag_ActiveBox final : public DrawCountBox {
public:
    UI_CardBag_ActiveBox() : DrawCountBox(Kind::activity) {}

private:
    RewardBoxState previewState() const override { return RewardBoxState::Close; }
    void leadOn() override {}
};
LEGIONS_COMPONENT(UI_CardBag_ActiveBox);

}  // namespace
}  // namespace legions
