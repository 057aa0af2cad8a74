/*
 * Presents one newly unlocked function or one title, then sends its icon flying to a button. Scene
 * events of type function_unlocked reach the window through the handler below, which wraps the
 * function in an FlyRwdData. OnOpen chooses the panel and the flying image; a tap fades the stage,
 * the end of the fade starts the flight, and the end of the flight closes the window. These steps
 * share flyItem_, which stays null when there was nothing to show.
 */
#include "player/rewards/windows/ui_fly_rwd.h"

#include "base/log.h"
#include "core/platform_hooks.h"
#include "core/text/display_names.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "player/functions/func_util.h"
#include "player/rewards/reward_hooks.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightDelay = 0.4f;

const UIScene::EventAction presentFunction(
    UIScene::EventType::function_unlocked, UIScene::Finished::WhenReported, [](const Argument& function) {
        UIWindowMgr::open_sceneEventWindow("UI_FlyRwd", FlyRwdData(static_cast<E_g_function>(function.whole())));
    });

/// Presents a new function or title, and on a tap flies it to its button on the main screen.
class UI_FlyRwd final : public Component, public ICustomClose {
public:
    void describe(Fields& f) override {
        f.field("stage", stage_);
        f.field("FuncUnlockPne", funcUnlockPne_);
        f.field("TitleRwdPne", titleRwdPne_);
        f.field("FuncFlyItem", funcFlyItem_);
        f.field("TitleFlyItem", titleFlyItem_);
        f.field("caption", caption_);
        f.field("ClickScreenToNext", clickScreenToNext_);
        f.method("OnOpen", &UI_FlyRwd::OnOpen);
        f.method("OnClickFly", &UI_FlyRwd::OnClickFly);
    }

    // Takes the same path as a tap, so the item still flies, and flying_ guards both entries
    // together.
    void OnCustomClose() override { OnClickFly(); }

private:
    void OnOpen(const FlyRwdData& data) {
        data_ = data;
        if (data.Type == FlyItemType::Title) {
            showTitle(g_title_k.at(data.TitleId, data.TitleIndex));
        } else if (g_function_display_k.contains(data.FunctionId)) {
            showFunction(data.FunctionId);
        } else {
            // Leaving here keeps flyItem_ null, which OnClickFly takes as the sign to close
            // without a flight.
            return logError("解锁了一个没按钮的function  {}", idOf(data.FunctionId));
        }
        flyItem_->setActive(true);
        tweenColor(*clickScreenToNext_, Color::fromBytes(200, 200, 200, 0), 3).loops(-1, LoopType::Yoyo);
    }

    void showTitle(const g_title& title) {
        flyItem_ = titleFlyItem_;
        flyItem_->setSprite(Sprite::named(title.icon));
        flyItem_->setNativeSize();
        caption_->setText(title.name);
        titleRwdPne_->setActive(true);
    }

    void showFunction(E_g_function function) {
        // Told each time a function is shown here; titles do not pass this way.
        PlatformHooks::functionUnlocked(idOf(function));
        flyItem_ = funcFlyItem_;
        FuncUtil::SetSprite(*flyItem_, function);
        caption_->setText(StringUtil::FuncName(function));
        funcUnlockPne_->setActive(true);
    }

    // A title has no function of its own, so it flies to the player_info button: FlyRwdData(7, 1)
    // gives player_info, whatever FunctionId holds.
    E_g_function GetFlyFunction() const {
        return data_.Type == FlyItemType::Title ? E_g_function::player_info : data_.FunctionId;
    }

    void OnClickFly() {
        // The exchange returns the old value, so the first call goes on and later ones stop here,
        // even while the fade is still running.
        if (std::exchange(flying_, true)) return;
        if (!flyItem_) return CloseWindow();
        flyItem_->node().get<Animator>().play("Effect_FlyItem");
        tweenAlpha(*stage_, 0, 0.1f).onComplete([this] { fly(); });
    }

    void fly() {
        // Without a hook nothing would call CloseWindow back, so the window has to close here.
        if (!RewardHooks::flyToFuncButton) return CloseWindow();
        RewardHooks::flyToFuncButton(GetFlyFunction(), flyItem_->node(), kFlightSeconds, kFlightDelay,
                                     whileAlive(this, &UI_FlyRwd::CloseWindow));
    }

    // The flag comes from the record stored in OnOpen, and the two kinds of window are closed by
    // different calls.
    void CloseWindow() { data_.IsSceneEventWindow ? UIWindowMgr::close_sceneEventWindow() : UIWindowMgr::close(); }

    /// All but the item that flies.
    Ref<AlphaGroup> stage_;
    Ref<Node> funcUnlockPne_, titleRwdPne_;
    Ref<Image> funcFlyItem_, titleFlyItem_, flyItem_;
    Ref<UIText> caption_;
    Ref<Graphic> clickScreenToNext_;
    FlyRwdData data_;
    bool flying_ = false;
};
LEGIONS_COMPONENT(UI_FlyRwd);

}  // namespace
}  // namespace legions
