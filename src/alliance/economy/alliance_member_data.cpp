/*
 * Gathers the player's alliance activities, boxes, salaries, task round boxes and shop goods, and
 * keeps them current. The constructor takes the snapshot's records first and then fills the gaps
 * from the tables, so a push normally finds its element waiting. Pushes update elements in place,
 * except a shop refresh, which replaces all the goods. Donations and shop refreshes are checked
 * here and sent, and their effects are not applied on sending. Many checks share allianceInDebt,
 * which also covers a player without an alliance.
 */
#include "alliance/economy/alliance_member_data.h"

#include <algorithm>

#include "alliance/economy/economy_words.h"
#include "base/log.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<AllianceMemberData> memberData;
const FeaturePush<Push::alliance_active_update> handle_alliance_active_update(&AllianceMemberData::ActiveUpdate);
const FeaturePush<Push::alliance_salary_update> handle_alliance_salary_update(&AllianceMemberData::SalaryUpdate);
const FeaturePush<Push::alliance_task_box_update> handle_alliance_task_box_update(&AllianceMemberData::TaskBoxUpdate);
// RefreshShop is overloaded: one sends the request, the other takes the push. The cast picks the
// one for the push, as the bare name would be ambiguous.
const FeaturePush<Push::alliance_shop_refresh> handle_alliance_shop_refresh(
    static_cast<void (AllianceMemberData::*)(const cs_alliance_member_shops&)>(&AllianceMemberData::RefreshShop));
const FeaturePush<Push::alliance_shop_update> handle_alliance_shop_update(&AllianceMemberData::UpdateShop);

// An entry must name an activity and no box, and isBox wants the reverse. A record with both ids
// or neither is thus of no kind.
bool isEntry(const cs_alliance_member_active& record) {
    return record.active_id != 0 && record.box_id == 0;
}

bool isBox(const cs_alliance_member_active& record) {
    return record.active_id == 0 && record.box_id != 0;
}

// A linear search that leaves the list in its order. The pointer leads into the vector, so it
// holds only until the vector next grows or is cleared.
template <class Key, class Value>
Value* findIn(std::vector<std::pair<Key, Value>>& list, Key key) {
    const auto found = std::ranges::find(list, key, &std::pair<Key, Value>::first);
    return found == list.end() ? nullptr : &found->second;
}

}  // namespace

// No alliance counts as debt, so a caller that tests this needs no separate check for membership.
bool allianceInDebt(const PlayerState& player) {
    const std::shared_ptr<AllianceState> alliance = allianceOf(player);
    return !alliance || alliance->notEnoughFunds();
}

// For a repeated id the first record wins, since later ones find the key taken. The elements keep
// a reference to the player, who must outlive them.
AllianceMemberData::AllianceMemberData(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), daily_(player), wishingTimer_(snapshot.wishing_time) {
    const cs_alliance_member_data& data = snapshot.alliance_data;
    for (const cs_alliance_member_active& record : data.actives) {
        // A record that is neither an entry nor a box is dropped silently here, whereas
        // ActiveUpdate logs one.
        if (isEntry(record) && !actives_.contains(record.active_id)) {
            actives_[record.active_id] = std::make_shared<AllianceMemberActive>(player, record);
        } else if (isBox(record) && !findIn(activeBoxes_, record.box_id)) {
            activeBoxes_.emplace_back(record.box_id, std::make_shared<AllianceMemberActive>(player, record));
        }
    }
    for (const g_alliance_active& row : g_alliance_active_k) {
        const auto id = static_cast<uint8_t>(row.id);
        if (!actives_.contains(id)) actives_[id] = std::make_shared<AllianceMemberActive>(player, row);
    }
    // Boxes missing from the snapshot go to the end: with rows 1, 2 and 3 and a record for box 2,
    // the order is 2, 1, 3.
    for (const g_alliance_active_box& row : g_alliance_active_box_k) {
        if (!findIn(activeBoxes_, row.id))
            activeBoxes_.emplace_back(row.id, std::make_shared<AllianceMemberActive>(player, row));
    }
    for (const cs_alliance_member_salary& record : data.salarys) {
        const auto type = E_g_alliance_salary_type(record.type);
        if (!findIn(salaries_, type))
            salaries_.emplace_back(type, std::make_shared<AllianceMemberSalary>(player, record));
    }
    for (const g_alliance_salary_type& row : g_alliance_salary_type_k) {
        const auto type = E_g_alliance_salary_type(row.id);
        if (!findIn(salaries_, type)) salaries_.emplace_back(type, std::make_shared<AllianceMemberSalary>(player, row));
    }
    // try_emplace leaves a round that is already there alone, so the table loop below cannot
    // overwrite a record of the server.
    for (const cs_alliance_member_task_box& record : data.task_boxes)
        taskBoxes_.try_emplace(record.round, std::make_shared<AllianceMemberTaskBox>(player, record));
    for (const g_alliance_task_round& row : g_alliance_task_round_k)
        taskBoxes_.try_emplace(row.id, std::make_shared<AllianceMemberTaskBox>(player, row));
    // Takes the same path as the push, so the first goods and the refresh timer are set in one
    // place. The event it raises has no listeners yet.
    RefreshShop(data.shops);
}

AllianceMemberData::Active AllianceMemberData::active(E_g_alliance_active type) const {
    const auto found = actives_.find(static_cast<uint8_t>(type));
    return found == actives_.end() ? nullptr : found->second;
}

AllianceMemberData::Salary AllianceMemberData::salary(E_g_alliance_salary_type type) const {
    const auto found = std::ranges::find(salaries_, type, &std::pair<E_g_alliance_salary_type, Salary>::first);
    return found == salaries_.end() ? nullptr : found->second;
}

AllianceMemberData::Shop AllianceMemberData::findShop(uint64_t guid) const {
    const auto found = std::ranges::find_if(shops_, [guid](const Shop& shop) { return shop->guid() == guid; });
    return found == shops_.end() ? nullptr : *found;
}

// The id must be a row of g_alliance_donate, as there is no branch for a missing one. Resources
// are checked before the daily count, so a player short of both is told of the resource. With a
// maximum of 5, the fifth donation passes at a count of 4 and a sixth is refused.
AllianceMemberData::DonateError AllianceMemberData::CanDonate(uint8_t id) const {
    const g_alliance_donate& row = g_alliance_donate_k.at(id);
    if (!ps_.isEnoughResource(E_g_res_type(row.need_res_type), row.need_res_num)) return DonateError::NotEnoughResource;
    const int most = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_times_max_daily);
    return daily_.donate_times() < most ? DonateError::OK : DonateError::NotEnoughTimes;
}

void AllianceMemberData::Donate(uint8_t id, Answer answered) const {
    requestIf<cs_request_type::alliance_donate>(Verdict::of(CanDonate(id), DonateError::OK, donateWords), {id},
                                                std::move(answered));
}

// A VIP level without a row gives 0, which leaves only the refresh that comes when the timer runs
// out.
uint8_t AllianceMemberData::MaxRefTimes() const {
    const g_vip* row = g_vip_k.find(ps_.vip());
    return row ? row->alliance_shop_ref_times : 0;
}

E_g_res_type AllianceMemberData::refShopNeedResType() const {
    return E_g_res_type(TableUtil::GetGlobalVarInt(E_g_global_var::shop_refresh_need_res_type));
}

// The price depends on how many refreshes the player has already used today.
uint32_t AllianceMemberData::refShopNeedResNum() const {
    return StoreUtil::RefShopNeedResNum(CurRefTimes());
}

ItemNeed AllianceMemberData::refShopNeedItem() const {
    return ItemNeed(ps_, StoreUtil::RefShopItemNeed(), 1);
}

// Once the timer has run out the refresh is granted before any other check, so neither the daily
// limit nor debt stops it. While it runs, a player with 3 of 3 refreshes used gets NotEnoughTimes,
// whatever he owns.
ShopRefreshError AllianceMemberData::canRefreshShop() const {
    if (shopRefTimer_.isTimeout()) return ShopRefreshError::OK;
    if (CurRefTimes() >= MaxRefTimes()) return ShopRefreshError::NotEnoughTimes;
    // Either the item or the currency is enough; the shortage is reported only when both are
    // lacking.
    if (!refShopNeedItem().meet() && !ps_.isEnoughResource(refShopNeedResType(), refShopNeedResNum()))
        return ShopRefreshError::NotEnoughResource;
    if (allianceInDebt(ps_)) return ShopRefreshError::NotEnoughAllianceFunds;
    return ShopRefreshError::OK;
}

// canRefreshShop reports a shortage before it looks at debt, so NotEnoughResource may hide a debt.
// That is why the debt is asked again before the refresh counts as payable.
void AllianceMemberData::RefreshShop(Answer answered) const {
    const ShopRefreshError check = canRefreshShop();
    // Only a shortage of the currency may be paid otherwise; no refresh left, or debt, is no shortage.
    const bool payable = check == ShopRefreshError::NotEnoughResource &&
                         ps_.isEnoughResource(refShopNeedResType(), refShopNeedResNum(), true) && !allianceInDebt(ps_);
    requestIf<cs_request_type::alliance_shop_refresh>(refreshVerdict(check, payable), {}, std::move(answered));
}

// The element is updated through its shared pointer and never replaced, so whoever holds it sees
// the change. The kind of record decides which container is searched, because activity ids and box
// ids may coincide.
void AllianceMemberData::ActiveUpdate(const cs_alliance_member_active& record) {
    Active* element = nullptr;
    if (isEntry(record)) {
        const auto found = actives_.find(record.active_id);
        element = found == actives_.end() ? nullptr : &found->second;
    } else if (isBox(record)) {
        element = findIn(activeBoxes_, record.box_id);
    } else {
        return logWarning("An activity update names both or neither of an activity and a box");
    }
    if (!element) return logWarning("No activity {} or box {} to update", record.active_id, record.box_id);
    (*element)->Update(record);
}

void AllianceMemberData::SalaryUpdate(const cs_alliance_member_salary& record) {
    Salary* salary = findIn(salaries_, E_g_alliance_salary_type(record.type));
    if (!salary) return logWarning("No salary {} to update", record.type);
    (*salary)->Update(record);
}

void AllianceMemberData::TaskBoxUpdate(const cs_alliance_member_task_box& record) {
    const auto found = taskBoxes_.find(record.round);
    if (found == taskBoxes_.end()) return logWarning("No box of the task round {} to update", record.round);
    found->second->Update(record);
}

// The goods are made anew, so a pointer kept from before no longer belongs to the shop and gets no
// further updates. The event comes last, when both the list and the timer are new.
void AllianceMemberData::RefreshShop(const cs_alliance_member_shops& record) {
    shops_.clear();
    for (const cs_alliance_member_shop& goods : record.shops)
        shops_.push_back(std::make_shared<AllianceMemberShop>(ps_, goods));
    shopRefTimer_ = ServerTimer(record.timer);
    eventShoUpdate.raise();
}

// Changes one item in place, found by its guid, and does not raise eventShoUpdate, which stands
// for a replaced list.
void AllianceMemberData::UpdateShop(const cs_alliance_member_shop& record) {
    const Shop shop = findShop(record.guid);
    if (!shop) return logWarning("No goods {} in the alliance shop to update", record.guid);
    shop->Update(record);
}

}  // namespace legions
