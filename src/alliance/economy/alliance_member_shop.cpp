/*
 * Turns one server record of a shop goods into a purchase verdict and a buy request. canBuyItem
 * finds the first obstacle, mayBuy words it, and BuyItem passes it to requestIf. Buying leaves
 * state_ as it is; only Update replaces it.
 */
#include "alliance/economy/alliance_member_shop.h"

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_words.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"

namespace legions {

cs_rewards AllianceMemberShop::csRewards() const {
    return RwdUtil::RwdInfo2CSRwds(state_.reward_type, state_.reward_id, state_.reward_num);
}

ShopItemCanBuy AllianceMemberShop::canBuyItem() const {
    if (is_buy()) return ShopItemCanBuy::AlreadyBought;
    if (!ps_.isEnoughResource(need_res_type(), need_res_num())) return ShopItemCanBuy::NotEnoughResources;
    if (allianceInDebt(ps_)) return ShopItemCanBuy::NotEnoughAllianceFunds;
    return ShopItemCanBuy::Ok;
}

Verdict AllianceMemberShop::mayBuy() const {
    const ShopItemCanBuy check = canBuyItem();
    // Handled apart because this refusal names the lacking currency, which the check's value alone
    // does not carry.
    if (check == ShopItemCanBuy::NotEnoughResources) return Refusal::lacking(need_res_type());
    return Verdict::of(check, ShopItemCanBuy::Ok, economyWords);
}

void AllianceMemberShop::BuyItem(Answer answered) const {
    requestIf<cs_request_type::alliance_shop_buy>(mayBuy(), {state_.guid}, std::move(answered));
}

void AllianceMemberShop::Update(const cs_alliance_member_shop& record) {
    state_ = record;
    // Raised after the record is stored, so listeners read the new one.
    eventUpdate.raise(*this);
}

}  // namespace legions
