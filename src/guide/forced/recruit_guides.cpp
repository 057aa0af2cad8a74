// The forced guides of recruitment: a hero from the recruit shop, and a first royal draw.

#include "goods/goods_targets.h"
#include "guide/forced/step_info.h"
#include "heroes/collections/hero_roster.h"
#include "player/player_targets.h"
#include "player/rewards/loots.h"
#include "recruit/pools/card_set.h"
#include "recruit/recruit_targets.h"
#include "recruit/shop/recruit_shop_state.h"
#include "tables/rows.h"
#include "ui/windows/target_names.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

bool rosterIsFull() {
    return PlayerState::current().feature<HeroRoster>().IsFullHero();
}

/// The guide buys the shop's first offer: a player who cannot pay for it would be led to a refusal.
bool canBuyTheFirstOffer() {
    const auto& goods = PlayerState::current().feature<RecruitShopState>().goods();
    return !goods.empty() && goods.front()->canBuy() == ShopItemCanBuy::Ok;
}

/// The guide draws once from the royal pool, with a summons or the real diamonds that stand in for one: a player
/// with neither would be led to a refusal, under a guide that would wait in vain for the draw's rewards.
bool canPayTheFirstDraw() {
    const PlayerState& player = PlayerState::current();
    const CardSet& royal = player.feature<CardSetState>().at(E_g_card_set::diamond_real);
    return royal.CanDraw(false, false) == CardSet::E_CanDraw::OK ||
           player.isEnoughResource(E_g_res_type::diamond_real, CardSet::drawCoinOneNeedDiamondReal());
}

StepInfo openRecruitment() {
    return {MainBtn, getName_MainButton_Button(E_g_function::talent)};
}

/// A hero drawn has a card of his own before the draw's grid; a draw of pieces has the grid alone.
StepInfo lootsSecondPage() {
    StepInfo next{TopWindow, getName_Loot_OKBtn()};
    next.onlyIf = RwdUtil::IsLootShowing;
    return next;
}

Steps RecruitHero() {
    if (rosterIsFull() || !canBuyTheFirstOffer()) return {};
    Steps steps = {tip("fguide_dialog_0204f_01"),
                   openRecruitment(),
                   {TopWindow, getName_MainButton_Button(E_g_function::store_recruit)},
                   {TopWindow, getName_RecruitHero()},
                   {TopWindow, getName_ShopItemSale_Buy()},
                   // The hero bought has one page: a card of his own, or a cell of the loot's grid.
                   {TopWindow, getName_Loot_OKBtn()}};
    steps.push_back({TopWindow, getName_Window_CloseBtn()});
    steps.push_back({TopWindow, getName_Window_CloseBtn()});
    return steps;
}

Steps Talent_DarwCard() {
    if (rosterIsFull() || !canPayTheFirstDraw()) return {};
    return {tip("fguide_dialog_0304f_01"),
            openRecruitment(),
            {TopWindow, getName_MainButton_Button(E_g_function::draw_diamondReal)},
            {TopWindow, getName_Draw_OnceBtn()},
            {TopWindow, getName_Loot_OKBtn()},
            lootsSecondPage(),
            tip("fguide_dialog_0304f_02"),
            {TopWindow, getName_Window_CloseBtn()},
            {TopWindow, getName_Window_CloseBtn()}};
}

const StepList lists[] = {{"RecruitHero", RecruitHero}, {"Talent_DarwCard", Talent_DarwCard}};

}  // namespace
}  // namespace legions::forceGuide
