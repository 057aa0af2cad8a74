/*
 * Shows a band in which an old power rolls digit by digit to the new one. PowerCacher::Cache keeps
 * the power from before a change, Show compares it with the present one, and ShowChange opens the
 * band only when the two differ. UI_FlyPower then builds one timeline, with a column for each
 * decimal place, and destroys itself when that ends.
 */
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_power_show.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

struct FlyPowerData : OpenData {
    int64_t CurPower = 0;
    int64_t HisPower = 0;
};

/// One digit of the odometer: a strip that reads nothing, 0 to 9, and 0 again.
class UI_FlyPower_Num final : public Component {
public:
    static constexpr int kNone = -1;

    void describe(Fields& f) override { f.field("strip", strip_); }

    void InitHis(int digit) {
        hisPower_ = digit;
        show(static_cast<float>(digit));
    }

    /// Rolls in that direction, through the wrap if need be. A place that only one of the two powers has fades out
    /// or in instead, since on its way to or from nothing it would roll past a leading 0.
    Tween Change(int digit, bool up, float seconds) {
        if (digit == kNone || hisPower_ == kNone) return fade(digit, seconds);
        // Ten more or less carries the roll through the wrap in the right direction: up from 7 to
        // 2 aims at 12, and down from 3 to 8 aims at -2.
        const int wrap = up && digit < hisPower_ ? 10 : !up && digit > hisPower_ ? -10 : 0;
        return tweenValue(*this, static_cast<float>(hisPower_), static_cast<float>(digit + wrap), seconds,
                          [this](float at) { show(std::fmod(at + 10, 10.0f)); })
            .ease(Ease::Linear);
    }

private:
    // The empty row comes first, so kNone gives an offset of 0, the digit 0 one height and 9 ten
    // heights.
    void show(float digit) { strip_->setAnchoredPosition(AxisY, (digit + 1) * UiRect::of(*this).height()); }

    Tween fade(int digit, float seconds) {
        const bool leaving = digit == kNone;
        if (!leaving) show(static_cast<float>(digit));
        AlphaGroup::of(node()).setAlpha(leaving ? 1 : 0);
        return tweenValue(*this, leaving ? 1.0f : 0.0f, leaving ? 0.0f : 1.0f, seconds,
                          [this](float alpha) { AlphaGroup::of(node()).setAlpha(alpha); })
            .ease(Ease::Linear)
            .onComplete([this, leaving] {
                // A place that has faded out is set to the empty row before its alpha goes back to
                // 1, or the old digit would reappear.
                if (!leaving) return;
                show(static_cast<float>(kNone));
                AlphaGroup::of(node()).setAlpha(1);
            });
    }

    Ref<UiRect> strip_;
    int hisPower_ = kNone;
};
LEGIONS_COMPONENT(UI_FlyPower_Num);

/// Flies in, rolls the old power to the new one, shows the difference and flies out.
class UI_FlyPower final : public Component {
public:
    void describe(Fields& f) override {
        f.field("grid_power", gridPower_);
        f.field("column", column_);
        f.field("grid_change", gridChange_);
        f.field("change", change_);
        f.field("changeIcon", changeIcon_);
        f.field("upColor", upColor_);
        f.field("downColor", downColor_);
        f.method("OnOpen", &UI_FlyPower::OnOpen);
    }

private:
    static constexpr float FlyIn_NeedTime = 0.2f;
    static constexpr float FlyIn_WaitForChangePower = 0.46f;
    static constexpr float PowerChange_OneNumTime = 0.6f;
    static constexpr float PowerChange_WaitForMoveLeft = 0.2f;
    static constexpr float MoveLeft_Time = 0.05f;
    static constexpr float MoveLeft_Scale = 0.8f;
    static constexpr float MoveLeft_ChangeSmall = 0.1f;
    static constexpr float MoveLeft_ChangeBig = 0.1f;
    static constexpr float MoveLeft_WaitForChangePower = 0.1f;
    static constexpr float ChangePower_Scale = 2.5f;
    static constexpr float ChangePower_WaitForFlyOut = 0.6f;
    static constexpr float FlyOut_Scale = 1.5f;
    static constexpr float FlyOut_NeedTime = 0.2f;

    void OnOpen(const FlyPowerData& data) {
        if (data.CurPower == data.HisPower) return node().destroy();
        // A window opened meanwhile, as the hero picker of a formation, is not to be crossed by the band.
        if (const Ref<UIWindowMgr> windows = UIWindowMgr::inst())
            windows->eventOpenWindow.subscribe(this, [this] { node().destroy(); });
        const bool up = data.CurPower > data.HisPower;
        change_->setText(std::abs(data.CurPower - data.HisPower));
        change_->setColor(up ? upColor_ : downColor_);
        changeIcon_->setColor(up ? upColor_ : downColor_);
        // One icon serves both ways; a loss turns it upside down.
        changeIcon_->node().setLocalScale({1, up ? 1 : -1, 1});
        node().setLocalScale(Vec3(3));
        const Sequence timeline = Sequence(*this)
                                      .append(tweenScale(node(), Vec3(1), FlyIn_NeedTime))
                                      .appendInterval(FlyIn_WaitForChangePower);
        // The columns are joined to this interval, so they roll together while it runs.
        timeline.appendInterval(PowerChange_OneNumTime);
        joinColumns(timeline, std::to_string(data.HisPower), std::to_string(data.CurPower), up);
        appendDifference(timeline.appendInterval(PowerChange_WaitForMoveLeft));
        // In all the band lasts 2.76 seconds: 0.66 to fly in and wait, 0.6 to roll, 0.2 to wait,
        // 1.1 for the difference and 0.2 to fly out.
        timeline
            .append(tweenValue(*this, 1.0f, 0, FlyOut_NeedTime,
                               [this](float alpha) { AlphaGroup::of(node()).setAlpha(alpha); }))
            .join(tweenScale(node(), Vec3(FlyOut_Scale), FlyOut_NeedTime))
            .onComplete([this] { node().destroy(); });
    }

    void joinColumns(const Sequence& timeline, const std::string& before, const std::string& after, bool up) {
        // Places count from the right but are visited from the highest, so the cells are added in
        // reading order. From 998 to 1005 the fourth place fades in a 1, the next two roll from 9
        // over to 0, and the last from 8 over to 5.
        for (size_t place = std::max(before.size(), after.size()); place > 0; --place) {
            const auto digitOf = [place](const std::string& number, int lacking) {
                return place <= number.size() ? number[number.size() - place] - '0' : lacking;
            };
            UI_FlyPower_Num& column = addCell(*gridPower_, *column_);
            column.InitHis(digitOf(before, UI_FlyPower_Num::kNone));
            timeline.join(column.Change(digitOf(after, UI_FlyPower_Num::kNone), up, PowerChange_OneNumTime));
        }
    }

    void appendDifference(const Sequence& timeline) {
        // The difference is turned on while still transparent and comes into sight 0.4 seconds
        // later, after the power has been squeezed to 0.8 of its width and back. It then shrinks
        // from 2.5 to its own size.
        AlphaGroup::of(*gridChange_).setAlpha(0);
        gridChange_->setLocalScale(Vec3(ChangePower_Scale));
        timeline.appendCallback([this] { gridChange_->setActive(true); })
            .appendInterval(2 * MoveLeft_Time)
            .append(tweenScale(*gridPower_, {MoveLeft_Scale, 1, 1}, MoveLeft_ChangeSmall))
            .append(tweenScale(*gridPower_, Vec3(1), MoveLeft_ChangeBig))
            .appendInterval(MoveLeft_WaitForChangePower)
            .appendCallback([this] { AlphaGroup::of(*gridChange_).setAlpha(1); })
            .append(tweenScale(*gridChange_, Vec3(1), 0.1f))
            .appendInterval(ChangePower_WaitForFlyOut);
    }

    Ref<Node> gridPower_;
    Ref<UI_FlyPower_Num> column_;
    Ref<Node> gridChange_;
    Ref<UIText> change_;
    Ref<Graphic> changeIcon_;
    Color upColor_;
    Color downColor_;
};
LEGIONS_COMPONENT(UI_FlyPower);

// The power at the last Cache(), or 0 before the first. Show does not renew it, so a second Show
// without a Cache compares with the same old value.
uint32_t cachePlayerPower = 0;

}  // namespace

void PowerCacher::Cache() {
    cachePlayerPower = PlayerState::current().playerInfo().power();
}

void PowerCacher::Show() {
    ShowChange(cachePlayerPower, PlayerState::current().playerInfo().power());
}

void PowerCacher::ShowChange(int64_t oldPower, int64_t newPower) {
    FlyPowerData data;
    data.CurPower = newPower;
    data.HisPower = oldPower;
    if (data.CurPower != data.HisPower) UIWindowMgr::ShowCustomHideTips("UITips_FlyPower", data);
}

void PowerCacher::WaitAnyWindowCloseThenShow() {
    // One owner serves all calls: a new request cancels the one still waiting, so several of them
    // before a window closes give one band.
    static Owner waiting;
    waiting.cancelOwned();
    if (!UIWindowMgr::inst()) return;
    UIWindowMgr::inst()->eventCloseWindow.subscribe(&waiting, [] {
        // Cancelled first, so that later closings do not show the band again.
        waiting.cancelOwned();
        Show();
    });
}

}  // namespace legions
