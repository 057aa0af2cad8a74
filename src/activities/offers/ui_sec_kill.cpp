// The flash sale: the bundle of the chain's next step with its hero's portrait, from its button on the top bar and
// once at the moment its function opens.
#include "activities/offers/paid_chains.h"
#include "core/util/log_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/price_text.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "town/main_screen/top_buttons.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_scene.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const CheapPayState& skState(const PlayerState& player) {
    return player.feature<CheapPayState>();
}

// A null record means that the chain has no step to sell. This one test decides the route, the
// button and its red dot.
bool offered(const PlayerState& player) {
    return skState(player).record() != nullptr;
}

void openSecKill() {
    if (offered(PlayerState::current())) UIWindowMgr::open("UI_SecKill");
}

const FunctionRoute route(E_g_function::secKill, openSecKill);

/// Played once the function opens, which the first payment does.
const UIScene::EventAction sceneEvent{UIScene::EventType::rmbSecKill, UIScene::Finished::AtOnce, [](const Argument&) {
                                          // The offer is tested when the action is played. Without
                                          // this the window would open only to close itself in
                                          // OnOpen.
                                          if (!offered(PlayerState::current())) return;
                                          LogUtil::LogDebug("OpenSecKill");
                                          UIWindowMgr::open("UI_SecKill");
                                      }};

/// "ui_functionName_secKill_firstKill" and so on, by the step on offer.
std::string buttonName(const PlayerState& player) {
    // Three cases fall back to the first step's name: no offer, a step of `none`, and a type for
    // which the enum has no name. So the key never ends in a bare "secKill_" and the button keeps
    // a readable name.
    const g_cheap_pay* offer = skState(player).record();
    const auto step = offer ? CheapPayState::SecKill(offer->type) : CheapPayState::SecKill::firstKill;
    const std::string kill = enumName(step).empty() || step == CheapPayState::SecKill::none
                                 ? enumName(CheapPayState::SecKill::firstKill)
                                 : enumName(step);
    return "ui_functionName_secKill_" + kill;
}

// The dot uses the same predicate as CheckShow, so it is lit for as long as the button is shown
// and does not go out when the window is opened.
const TopButtonKind button(57, {.function = E_g_function::secKill,
                                .CheckShow = offered,
                                .name = buttonName,
                                .look = "UI_TopButton_SecKill",
                                .parts = {{"m_RedDot_SecKill", TopButtonPart::Way::shows, offered}}});

// Drawn once, in OnOpen, from the record on offer at that moment; nothing here redraws it when the
// chain moves on. A successful purchase closes the window instead.
class UI_SecKill final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_SecKillText", m_SecKillText);
        f.field("m_BuyBtnText", m_BuyBtnText);
        f.field("m_HeroIcon", m_HeroIcon);
        f.field("m_RwdPos", m_RwdPos);
        f.field("m_RwdItem", m_RwdItem);
        f.method("OnOpen", &UI_SecKill::OnOpen);
        f.method("OnButtonBuy", &UI_SecKill::OnButtonBuy);
    }

private:
    void OnOpen() {
        const g_cheap_pay* offer = skState(ps()).record();
        // Covers a window opened with nothing to sell; the lines below read the record without
        // testing it.
        if (!offer) return UIWindowMgr::close();
        seckillLevel = offer->type;
        // A hero id without a row leaves the portrait as it was, and the rest of the window is
        // still filled.
        if (const g_hero* hero = g_hero_k.find(static_cast<uint16_t>(offer->heroId)))
            m_HeroIcon->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + hero->icon));
        // One text serves both the button and the sentence above the goods, so the two cannot show
        // different prices.
        const std::string price = priceText(offer->currency_symbol, offer->currency);
        m_BuyBtnText->format("secKill_firstBuy", price);
        m_SecKillText->format("ui_secKill_text", price);
        // The reward id is first expanded into the server's form of rewards and then into the
        // listing form that the cells take.
        fillCells(*m_RwdPos, *m_RwdItem, RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(offer->reward_id), true, true),
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
    }

    /// The platform's end of the purchase lowers the waiting screen; a refusal is told by the common failure text.
    void OnButtonBuy() {
        // Raised before the request, so that a refusal, however soon it is answered, finds the
        // screen up and can lower it.
        UIDlgMgr::showWaiting();
        skState(ps()).requestBuy([self = keep(this)](const Verdict& verdict) {
            if (verdict.refused()) {
                UIDlgMgr::hideWaiting();
                return tell(verdict.refusal());
            }
            // The close call names no window. Without the test of `self`, an answer that comes
            // after this window is gone could close another one.
            if (self) UIWindowMgr::close();
        });
    }

    uint8_t seckillLevel = 0;
    Ref<UIText> m_SecKillText, m_BuyBtnText;
    Ref<Image> m_HeroIcon;
    Ref<Node> m_RwdPos;
    Ref<UIItem> m_RwdItem;
};
LEGIONS_COMPONENT(UI_SecKill);

}  // namespace
}  // namespace legions
