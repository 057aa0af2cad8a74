/*
 * Shows for two cards whether the player holds them, and opens the pay window on a tap. The state
 * is read from TownHooks once at creation and again at each card update, while the pulsing is
 * started a single time and is merely hidden or shown with the invitation.
 */
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "player/functions/func_util.h"
#include "town/town_hooks.h"
#include "ui/widgets/buttons/leads_somewhere.h"

namespace legions {
namespace {

constexpr Color kGray{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
constexpr float kPulseSeconds = 0.7f;

/// The icons of the month card and the permanent card. One that is missing is grey, under a pulsing invitation.
class UI_PlayerBuff final : public Component {
public:
    void describe(Fields& f) override {
        f.field("MonthCard_Open", month_.icon);
        f.field("MonthCard_Close", month_.invitation);
        f.field("AllTimeCard_Open", allTime_.icon);
        f.field("AllTimeCard_Close", allTime_.invitation);
        f.method("OnButtonBuyCard", &UI_PlayerBuff::OnButtonBuyCard);
    }

private:
    struct Card {
        Ref<Image> icon;
        Ref<Image> invitation;

        // Icon and invitation always change together: a held card has the default colour and no
        // invitation.
        void show(bool held) const {
            icon->setColor(held ? Color{} : kGray);
            invitation->setActive(!held);
        }

        // One way takes 0.7 seconds, so fading to 0.3 and shrinking to 0.8 and back again takes
        // 1.4.
        void pulse() const {
            tweenAlpha(*invitation, 0.3f, kPulseSeconds).loops(-1, LoopType::Yoyo);
            tweenScale(invitation->node(), Vec3(0.8f), kPulseSeconds).loops(-1, LoopType::Yoyo);
        }
    };

    void onCreate() override {
        // Tests whether the hook is filled, without calling it. Leaving here also skips the
        // subscription, so refresh never calls an empty hook.
        if (!TownHooks::isMonthCard) return setActive(false);
        // It leads to the pay store.
        tapIfItLeads(node(), FunctionRoute::exists(E_g_function::pay));
        refresh();
        TownHooks::eventCardUpdate.subscribe(this, &UI_PlayerBuff::refresh);
        month_.pulse();
        allTime_.pulse();
    }

    void refresh() {
        month_.show(TownHooks::isMonthCard());
        allTime_.show(TownHooks::isBuyPerpetualCard());
    }

    void OnButtonBuyCard() { FuncUtil::OpenWindowByFunctionType(E_g_function::pay); }

    Card month_;
    Card allTime_;
};
LEGIONS_COMPONENT(UI_PlayerBuff);

}  // namespace
}  // namespace legions
