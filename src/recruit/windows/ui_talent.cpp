#include "engine/ui/canvas/graphic.h"
#include "goods/shops/store.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "player/player_targets.h"
#include "player/state/util_behaviour.h"
#include "recruit/hints/talent_hint.h"
#include "recruit/windows/draw_card_data.h"
#include "ui/hints/hint_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::talent, "UI_Talent");

/// The doors to the two draw windows and to the recruit shop. A door whose function is locked is grey, and tells why.
class UI_Talent final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Btn_DrawCard", drawCard_);
        f.field("Btn_DrawCardReal", drawCardReal_);
        f.field("Btn_Recuit", recruit_);
        f.field("RedDot_Draw", redDotDraw_);
        f.field("Redot_CardCall", redDotCardCall_);
        f.method("OnButtonDrawCard", &UI_Talent::OnButtonDrawCard);
        f.method("OnButtonDrawCardReal", &UI_Talent::OnButtonDrawCardReal);
        f.method("OnButtonRecruit", &UI_Talent::OnButtonRecruit);
    }

private:
    void onStart() override {
        drawOpen_ = showDoor(*drawCard_, E_g_function::draw_diamond);
        drawRealOpen_ = showDoor(*drawCardReal_, E_g_function::draw_diamondReal);
        recruitOpen_ = showDoor(*recruit_, E_g_function::store_recruit);
        const auto hint = HintMgr::Instance()->GetHintSystem<TalentHint>();
        if (!hint) return;
        drawHint_ = hint->drawCardHint;
        callHint_ = hint->drawCardCall;
        activeBoxHint_ = hint->drawCardActiveBox;
        drawHint_->OnHintStateChange.subscribe(this, &UI_Talent::showDots);
        callHint_->OnHintStateChange.subscribe(this, &UI_Talent::showDots);
        activeBoxHint_->OnHintStateChange.subscribe(this, &UI_Talent::showDots);
        showDots();
    }

    /// Whether the function was open when the window came; that holds until it is opened again.
    static bool showDoor(Node& door, E_g_function function) {
        door.setName(forceGuide::getName_MainButton_Button(function));
        const bool open = FuncIsOpen(ps(), function);
        for (const Ref<Graphic>& graphic : door.findAllDown<Graphic>(Among::All)) graphic->setGrey(!open);
        return open;
    }

    void showDots() {
        redDotDraw_->setActive(drawHint_ && drawHint_->IsHint);
        redDotCardCall_->setActive((callHint_ && callHint_->IsHint) || (activeBoxHint_ && activeBoxHint_->IsHint));
    }

    void OnButtonDrawCard() { openDraw(drawOpen_, E_g_function::draw_diamond, false); }
    void OnButtonDrawCardReal() { openDraw(drawRealOpen_, E_g_function::draw_diamondReal, true); }

    static void openDraw(bool open, E_g_function function, bool isDiamondReal) {
        if (!open) return FuncUtil::FunctionIsCloseTip(function);
        auto data = std::make_shared<DrawCardData>();
        data->isDiamondReal = isDiamondReal;
        UIWindowMgr::open("UI_DrawCard", data);
    }

    void OnButtonRecruit() {
        if (!recruitOpen_) return FuncUtil::FunctionIsCloseTip(E_g_function::store_recruit);
        auto data = std::make_shared<StoreData>();
        data->type = E_g_function::store_recruit;
        UIWindowMgr::open("UI_Store", data);
    }

    Ref<Node> drawCard_;
    Ref<Node> drawCardReal_;
    Ref<Node> recruit_;
    Ref<Node> redDotDraw_;
    Ref<Node> redDotCardCall_;
    std::shared_ptr<DrawCardHint> drawHint_;
    std::shared_ptr<DrawCardCall> callHint_;
    std::shared_ptr<DrawCardActiveBox> activeBoxHint_;
    bool drawOpen_ = false;
    bool drawRealOpen_ = false;
    bool recruitOpen_ = false;
};
LEGIONS_COMPONENT(UI_Talent);

}  // namespace
}  // namespace legions
