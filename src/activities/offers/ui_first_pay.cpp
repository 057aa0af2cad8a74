// The first-pay window. Before the first reward is taken: its best hero and the rest of the set, claimed once the
// player has paid, or the way to the store before. After: the offer of the chain that follows, bought for money.
#include <algorithm>

#include "activities/offers/first_pay_data.h"
#include "activities/offers/paid_chains.h"
#include "base/log.h"
#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "flow/payments.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/ui_hero_card.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/pay_records.h"
#include "player/pay/price_text.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/main_screen/top_buttons.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const PayRecords& records(const PlayerState& player) {
    return player.feature<PayRecords>();
}

const g_sub_pay* followUp(const PlayerState& player) {
    return player.feature<SubsequentPayState>().record();
}

const FunctionRoute route(E_g_function::firstPay,
                          [] { UIWindowMgr::open("UI_FirstPay", FirstPayData::firstOpenData()); });
// Opens nothing once the chain has no further step, so the window is not raised only to close
// itself again.
const FunctionRoute secondRoute(E_g_function::secondpay, [] {
    if (followUp(PlayerState::current())) UIWindowMgr::open("UI_FirstPay", FirstPayData::secondOpenData());
});

/// Only where there is a further offer.
const auto offered = Payments::offerSubsequentPay.fill([] {
    if (followUp(PlayerState::current())) UIWindowMgr::open("UI_FirstPay", FirstPayData::secondOpenData());
});

/// The first reward until it is taken, then the offer that follows while there is one.
bool followsUp(const PlayerState& player) {
    // Stays true after the chain has ended, so callers must still test followUp for null.
    return records(player).PayRwdGotFirst();
}

// Paid but not yet taken: the state in which the button wears its red dot.
bool canClaimFirst(const PlayerState& player) {
    return records(player).PayRwdCanGetFirst() && !records(player).PayRwdGotFirst();
}

// One button serves both stages and asks the records afresh for its function, name and parts.
// Until the first reward is taken it is shown without conditions; afterwards only while the chain
// has a step to sell.
const TopButtonKind button(
    55,
    {.function = E_g_function::firstPay,
     .functionOf =
         [](const PlayerState& player) { return followsUp(player) ? E_g_function::secondpay : E_g_function::firstPay; },
     .icon = "icon_pay",
     .CheckShow = [](const PlayerState& player) { return !followsUp(player) || followUp(player) != nullptr; },
     .name = [](const PlayerState& player) -> std::string {
         if (!followsUp(player)) return StringUtil::FuncName(E_g_function::firstPay);
         const g_sub_pay* offer = followUp(player);
         // The fixed title covers the case where the name is asked for after the chain has ended.
         return offer ? offer->name : "ui_firstPay_title_sub_pay";
     },
     .OnClick =
         [] {
             // The stage is read at the click, so a button drawn before the reward was taken still
             // leads to the right window.
             FuncUtil::OpenWindowByFunctionType(followsUp(PlayerState::current()) ? E_g_function::secondpay
                                                                                  : E_g_function::firstPay);
         },
     .look = "UI_TopButton_FirstPay",
     .parts = {{"m_RedDot_FirstPay", TopButtonPart::Way::shows, canClaimFirst},
               {"m_Effect_Pay", TopButtonPart::Way::plays, followsUp},
               {"m_Effect_FristPay", TopButtonPart::Way::shows,
                [](const PlayerState& player) { return !followsUp(player); }}}});

uint32_t firstRewardId() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::payRwd_first_rewards_id));
}

// Needs a table row for the hero, as it reads the rarity there and not from the hero's record.
uint8_t rarityOf(const cs_hero& hero) {
    return static_cast<uint8_t>(g_hero_k.at(hero.id).init_rarity);
}

/// The rarest hero of the set; null when it holds none.
const cs_hero* bestHero(const std::vector<cs_hero>& heroes) {
    // A single hero is returned without reading its rarity.
    if (heroes.size() == 1) return &heroes.front();
    // Among equals the first wins: rarities 3, 5, 5 give the second hero. The pointer leads into
    // the caller's vector and is good only until that vector changes.
    const auto best = std::ranges::max_element(heroes, {}, rarityOf);
    return best == heroes.end() ? nullptr : &*best;
}

class UI_FirstPay final : public UtilBehaviour, public ICustomClose {
public:
    void describe(Fields& f) override {
        f.field("m_Hero", m_Hero);
        f.field("HeroName", HeroName);
        f.field("m_HeroName", m_HeroName);
        f.field("m_Item", m_Item);
        f.field("m_Grid_Item", m_Grid_Item);
        f.field("BtnDesc", BtnDesc);
        f.field("m_TitleText", m_TitleText);
        f.field("m_Desc", m_Desc);
        f.field("m_HeroIcon", m_HeroIcon);
        f.field("voucherTips", voucherTips);
        f.field("firstPayVoucherTips", firstPayVoucherTips);
        f.method("OnOpen", &UI_FirstPay::OnOpen);
        f.method("handle", &UI_FirstPay::handle);
    }

private:
    // The data is kept because CloseWindow needs to know whether the window was opened as a scene
    // event; the type decides what the button does.
    void OnOpen(const FirstPayData& data) {
        openData = data;
        type = data.type;
        data.type == cs_pay_rwd_type::second ? showFollowUp() : showFirstReward();
    }

    void showFirstReward() {
        cs_rewards rewards = RwdUtil::RwdId2CSRwds(firstRewardId());
        std::vector<ListingRwd> cells;
        if (const cs_hero* hero = bestHero(rewards.heros)) {
            // The id is copied out because the hero points into rewards.heros, which is erased
            // from below.
            const uint16_t heroId = hero->id;
            showHero(heroId);
            // All copies of the best hero go into one cell at the front. Heroes 7, 7 and 9 with 7
            // the rarest give a cell of 7 with a count of 2, and 9 follows with the other rewards.
            const auto copies = std::ranges::count(rewards.heros, heroId, &cs_hero::id);
            cells.push_back(
                {.RwdType = E_g_reward_type::hero, .TemplateId = heroId, .RwdCount = static_cast<uint32_t>(copies)});
            // Takes out the hero already shown, or ToListingRwd would list it a second time.
            std::erase_if(rewards.heros, [heroId](const cs_hero& each) { return each.id == heroId; });
        } else {
            logError("首冲武将数量为0");
            m_Hero->setActive(false);
            HeroName->setActive(false);
        }
        // The portrait belongs to the follow-up offer; this stage shows the hero's card instead.
        m_HeroIcon->node().setActive(false);
        std::ranges::copy(RwdUtil::ToListingRwd(rewards, true, true), std::back_inserter(cells));
        showCells(cells);
        // Read once as the window opens. Caption and click both go by this value, so the button
        // does what it says even if the player's status changes meanwhile.
        canGet = records(PlayerState::current()).PayRwdCanGetFirst();
        BtnDesc->setTranslateText(canGet ? "ui_firstPay_btn_get" : "ui_firstPay_btn_go");
        m_TitleText->setTranslateText("ui_firstPay_title");
        voucherTips->setActive(false);
        firstPayVoucherTips->setActive(true);
    }

    /// With no offer left there is nothing to show.
    void showFollowUp() {
        const g_sub_pay* offer = followUp(ps());
        if (!offer) return UIWindowMgr::close();
        showCells(RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(offer->reward_id), true, true));
        m_Hero->setActive(false);
        HeroName->setActive(false);
        // The price is finished text and not a key, so translation is turned off before it is set.
        BtnDesc->setTranslate(false);
        BtnDesc->setText(priceText(offer->currency_symbol, offer->currency));
        m_TitleText->setTranslateText(offer->name);
        m_Desc->setTranslateText(offer->desc);
        const g_hero* hero = g_hero_k.find(offer->hero_id);
        // An offer whose hero_id has no row in the hero table is shown without a portrait.
        m_HeroIcon->node().setActive(hero != nullptr);
        if (hero) m_HeroIcon->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + hero->icon));
        voucherTips->setActive(true);
        firstPayVoucherTips->setActive(false);
    }

    void showCells(const std::vector<ListingRwd>& cells) {
        fillCells(*m_Grid_Item, *m_Item, cells,
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
    }

    /// The card, without the marks of a hero in the player's service.
    void showHero(uint16_t heroId) {
        // The id must be in the hero table; the row's rarity also gives the colour of the line
        // under the card.
        const g_hero& row = g_hero_k.at(heroId);
        UI_HeroCard& card = m_Hero->get<UI_HeroCard>();
        card.Initialize(CardArt::displayHero(heroId), true, true, false);
        // A part that the card does not have is passed over.
        for (const char* part : {"SoldierType", "PowerBackdrop", "HeroName"})
            if (const Ref<Node> node = m_Hero->findChild(part)) node->setActive(false);
        // The line is shown as it is built: the name comes from the tables, not from another player.
        m_HeroName->setMarkup(ColorUtil::FillStrColor(
            StringUtil::ToLocal("ui_first_pay_heroDesc") + " " + StringUtil::GetHeroFullName(heroId),
            ColorUtil::GetColorInfo(row.init_rarity).ColorCode));
    }

    // The one button of the window: it buys the offer in the second stage, and in the first it
    // claims the reward or leads to the store.
    void handle() {
        if (type == cs_pay_rwd_type::second) return ps().feature<SubsequentPayState>().requestBuy();
        if (type != cs_pay_rwd_type::first) return logError("???1");
        canGet ? OnButtonGet() : OnButtonGo();
    }

    void OnButtonGet() {
        if (type != cs_pay_rwd_type::first) return logError("???2");
        const PayRecords& paid = records(PlayerState::current());
        // Asks the records again instead of trusting canGet, which dates from the opening; a
        // reward no longer due sends no request.
        if (!paid.PayRwdCanGetFirst()) return;
        // The window may be closed before the answer comes, so the callback holds it through keep
        // and tests it before use. The rewards are shown either way.
        paid.PayRwdGet(cs_pay_rwd_type::first, whileWaiting([self = keep(this)](const Verdict& verdict) {
                           if (!allowed(verdict)) return;
                           // The answer carries only a verdict, so the rewards to show are built
                           // from the same table id that filled the window.
                           const cs_rewards rewards = RwdUtil::RwdId2CSRwds(firstRewardId());
                           if (self) self->CloseWindow();
                           // The next offer follows only where there is one.
                           RwdUtil::LootRwds(rewards, [] { Payments::offerSubsequentPay(); });
                       }));
    }

    void OnButtonGo() {
        // The close call names no window, so it comes before the store is opened.
        CloseWindow();
        UIWindowMgr::open("UI_Pay");
    }

    void OnCustomClose() override { CloseWindow(); }

    // A window opened as a scene event must be closed as one, so that the town's next event can
    // play. The follow-up stage takes the plain close whatever its data says.
    void CloseWindow() {
        const bool sceneEvent = type == cs_pay_rwd_type::first && openData.IsSceneEventWindow;
        sceneEvent ? UIWindowMgr::close_sceneEventWindow() : UIWindowMgr::close();
    }

    FirstPayData openData;
    cs_pay_rwd_type type{};
    bool canGet = false;
    Ref<Node> m_Hero, HeroName, m_Grid_Item, voucherTips, firstPayVoucherTips;
    Ref<Image> m_HeroIcon;
    Ref<UIText> m_HeroName, BtnDesc, m_TitleText, m_Desc;
    Ref<UIItem> m_Item;
};
LEGIONS_COMPONENT(UI_FirstPay);

}  // namespace
}  // namespace legions
