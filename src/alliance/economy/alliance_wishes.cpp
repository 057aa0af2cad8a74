#include "alliance/economy/alliance_wishes.h"

#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/state/alliance_push.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const AlliancePart<AllianceWishes> wishesPart;
const AlliancePush<Push::alliance_wishing_add> handle_alliance_wishing_add(&AllianceWishes::wishingAdd);
const AlliancePush<Push::alliance_wishing_update> handle_alliance_wishing_update(&AllianceWishes::wishingUpdate);
const AlliancePush<Push::alliance_wishing_delete> handle_alliance_wishing_delete(&AllianceWishes::wishingDelete);

/// Both answers start the player's wait before his next wish.
void startCoolDown(PlayerState& player, cs_error error, const cs_timer& timer) {
    if (error == cs_error::ok) player.feature<AllianceMemberData>().setWishingTimer(timer);
}

}  // namespace

AllianceWishing::AllianceWishing(PlayerState& player, const cs_alliance_wishing& record)
    : ps_(player),
      state_(record),
      playerId_(record.player_id),
      timer_(record.timer),
      donatePlayers_(record.donate_players) {}

bool AllianceWishing::isMine() const {
    return playerId_.id() == ps_.playerId();
}

uint32_t AllianceWishing::alliance_wish_rwd_num() const {
    const g_item* item = g_item_k.find(itemId());
    const g_item_rarity* rarity = item ? g_item_rarity_k.find(item->rarity) : nullptr;
    return rarity ? rarity->alliance_wish_rwd_alliance_coin : 0;
}

uint32_t AllianceWishing::funds(uint8_t rarity) {
    const g_hero_rarity* row = g_hero_rarity_k.find(E_g_hero_rarity(rarity));
    return row ? row->funds : 0;
}

bool AllianceWishing::CanCancel() const {
    return isMine() && !allianceInDebt(ps_);
}

void AllianceWishing::Cancel(std::function<void(bool)> done) const {
    if (!CanCancel()) return done(false);
    request<cs_request_type::alliance_wishing_cancel>(
        {}, [&player = ps_, done = std::move(done)](cs_error error, const cs_timer& timer) {
            startCoolDown(player, error, timer);
            done(error == cs_error::ok);
        });
}

void AllianceWishing::Update(const cs_alliance_wishing& record) {
    donatePlayers_ = record.donate_players;
    eventUpdate.raise(*this);
}

AllianceWishes::AllianceWishes(AllianceState& alliance, const cs_alliance& snapshot) : alliance_(alliance) {
    for (const cs_alliance_wishing& record : snapshot.wishing_list)
        wishes_.push_back(std::make_shared<AllianceWishing>(alliance.player(), record));
}

AllianceWishes::Wish AllianceWishes::findWishing(uint32_t guid) const {
    const auto found = std::ranges::find_if(wishes_, [guid](const Wish& wish) { return wish->guid() == guid; });
    return found == wishes_.end() ? nullptr : *found;
}

AllianceWishes::Wish AllianceWishes::mine() const {
    const auto found = std::ranges::find_if(wishes_, [](const Wish& wish) { return wish->isMine(); });
    return found == wishes_.end() ? nullptr : *found;
}

bool AllianceWishes::CanWishing(uint16_t itemId) const {
    if (mine()) return false;
    if (itemId != 0) {
        const g_item* item = g_item_k.find(itemId);
        if (!item || item->type != static_cast<uint8_t>(E_g_item_type::hero_piece)) return false;
    }
    if (alliance_.notEnoughFunds()) return false;
    return alliance_.player().feature<AllianceMemberData>().wishingTimer().isTimeout();
}

void AllianceWishes::Wishing(std::function<void(bool)> refused, std::function<void(cs_error)> done,
                             uint16_t itemId) const {
    if (!CanWishing(itemId)) return refused(false);
    request<cs_request_type::alliance_wishing>(
        {itemId}, [&player = alliance_.player(), done = std::move(done)](cs_error error, const cs_timer& timer) {
            startCoolDown(player, error, timer);
            done(error);
        });
}

bool AllianceWishes::CanDonateWishing(uint32_t guid) const {
    const Wish wish = findWishing(guid);
    PlayerState& player = alliance_.player();
    if (!wish || wish->isMine() ||
        std::ranges::find(wish->donatePlayers(), player.playerId()) != wish->donatePlayers().end())
        return false;
    const auto most = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_wishing_times));
    if (wish->donateTimes() >= AllianceWishing::maxDonateTimes ||
        player.feature<AllianceMemberData>().daily().wish_donate_times() >= most)
        return false;
    if (player.feature<Items>().count(wish->itemId()) == 0) return false;
    return !alliance_.notEnoughFunds();
}

void AllianceWishes::DonateWishing(std::function<void(bool)> refused, std::function<void(cs_error)> done,
                                   uint32_t guid) const {
    if (!CanDonateWishing(guid)) return refused(false);
    const Wish wish = findWishing(guid);
    request<cs_request_type::alliance_wishing_donate>({wish->playerId().id(), wish->itemId()}, std::move(done));
}

void AllianceWishes::wishingAdd(const cs_alliance_wishing& record) {
    auto wish = std::make_shared<AllianceWishing>(alliance_.player(), record);
    wishes_.push_back(wish);
    eventWishingAdd.raise(wish);
}

void AllianceWishes::wishingUpdate(const cs_alliance_wishing& record) {
    if (const Wish wish = findWishing(record.guid)) wish->Update(record);
}

void AllianceWishes::wishingDelete(uint32_t guid) {
    const Wish wish = findWishing(guid);
    if (!wish) return;
    std::erase(wishes_, wish);
    eventWishingDelete.raise(wish);
}

}  // namespace legions
