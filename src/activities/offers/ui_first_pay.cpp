// The first payment's reward: its best hero and the rest of the set, claimed once the player has paid.
#include <algorithm>

#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "flow/payments.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/pay_records.h"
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

const FunctionRoute route(E_g_function::firstPay, "UI_FirstPay");

const PayRecords& records(const PlayerState& player) {
    return player.feature<PayRecords>();
}

const TopButtonKind button(55,
                           {.function = E_g_function::firstPay,
                            .icon = "icon_pay",
                            .CheckShow = [](const PlayerState& player) { return !records(player).PayRwdGotFirst(); },
                            .redDot =
                                [](const PlayerState& player) {
                                    return records(player).PayRwdCanGetFirst() && !records(player).PayRwdGotFirst();
                                }});

uint32_t firstRewardId() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::payRwd_first_rewards_id));
}

uint8_t rarityOf(const cs_hero& hero) {
    return static_cast<uint8_t>(g_hero_k.at(hero.id).init_rarity);
}

/// The rarest hero of the set; null when it holds none.
const cs_hero* bestHero(const std::vector<cs_hero>& heroes) {
    const auto best = std::ranges::max_element(heroes, {}, rarityOf);
    return best == heroes.end() ? nullptr : &*best;
}

class UI_FirstPay final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Hero", m_Hero);
        f.field("HeroName", HeroName);
        f.field("m_HeroName", m_HeroName);
        f.field("m_Item", m_Item);
        f.field("m_Grid_Item", m_Grid_Item);
        f.field("BtnDesc", BtnDesc);
        f.field("m_TitleText", m_TitleText);
        f.method("OnOpen", &UI_FirstPay::OnOpen);
        f.method("handle", &UI_FirstPay::handle);
    }

private:
    void OnOpen() {
        cs_rewards rewards = RwdUtil::RwdId2CSRwds(firstRewardId());
        std::vector<ListingRwd> cells;
        if (const cs_hero* hero = bestHero(rewards.heros)) {
            const uint16_t heroId = hero->id;
            showHero(heroId);
            const auto copies = std::ranges::count(rewards.heros, heroId, &cs_hero::id);
            cells.push_back(
                {.RwdType = E_g_reward_type::hero, .TemplateId = heroId, .RwdCount = static_cast<uint32_t>(copies)});
            std::erase_if(rewards.heros, [heroId](const cs_hero& each) { return each.id == heroId; });
        } else {
            HeroName->setActive(false);
        }
        std::ranges::copy(RwdUtil::ToListingRwd(rewards, true, true), std::back_inserter(cells));
        fillCells(*m_Grid_Item, *m_Item, cells,
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
        canGet = records(PlayerState::current()).PayRwdCanGetFirst();
        BtnDesc->setTranslateText(canGet ? "ui_firstPay_btn_get" : "ui_firstPay_btn_go");
        m_TitleText->setTranslateText("ui_firstPay_title");
    }

    void showHero(uint16_t heroId) {
        const g_hero& row = g_hero_k.at(heroId);
        m_Hero->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + row.icon));
        // The line is shown as it is built: the name comes from the tables, not from another player.
        m_HeroName->setMarkup(ColorUtil::FillStrColor(
            StringUtil::ToLocal("ui_first_pay_heroDesc") + " " + StringUtil::GetHeroFullName(heroId),
            ColorUtil::GetColorInfo(row.init_rarity).ColorCode));
    }

    void handle() { canGet ? OnButtonGet() : OnButtonGo(); }

    void OnButtonGet() {
        const PayRecords& paid = records(PlayerState::current());
        if (!paid.PayRwdCanGetFirst()) return;
        paid.PayRwdGet(cs_pay_rwd_type::first, whileWaiting([](bool accepted) {
                           if (!accepted) return;
                           const cs_rewards rewards = RwdUtil::RwdId2CSRwds(firstRewardId());
                           UIWindowMgr::close();
                           // The next offer follows only where there is one.
                           RwdUtil::LootRwds(rewards, [] { Payments::offerSubsequentPay(); });
                       }));
    }

    void OnButtonGo() {
        UIWindowMgr::close();
        UIWindowMgr::open("UI_Pay");
    }

    bool canGet = false;
    Ref<Image> m_Hero;
    Ref<Node> HeroName, m_Grid_Item;
    Ref<UIText> m_HeroName, BtnDesc, m_TitleText;
    Ref<UIItem> m_Item;
};
LEGIONS_COMPONENT(UI_FirstPay);

}  // namespace
}  // namespace legions
