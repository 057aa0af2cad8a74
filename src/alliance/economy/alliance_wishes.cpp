/*
 * Keeps the alliance's wishes and checks and sends the player's requests to wish, cancel or fill
 * another's wish. The list starts from the snapshot and is then changed by the pushes, so a
 * successful request does not itself add or remove a wish. Wishing and Cancel share one wait:
 * their answers run through coolingDown, which stores the server's timer in AllianceMemberData,
 * where CanWishing reads it before the next wish.
 */
#include "alliance/economy/alliance_wishes.h"

#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_words.h"
#include "alliance/state/alliance_push.h"
#include "base/log.h"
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

/// Starts the wait before the next wish once the server has taken one, or a cancellation, and answers.
auto coolingDown(PlayerState& player, Answer answered) {
    // The player is captured by reference and must outlive the pending request; the callback is
    // moved in, since the answer comes after this function has returned.
    return [&player, answered = std::move(answered)](const Verdict& verdict, const cs_timer& timer) {
        // The timer is stored before the caller is answered, so a CanWishing call made from the
        // callback already sees the new wait. A failed request leaves the old timer in place.
        if (verdict.done()) player.feature<AllianceMemberData>().setWishingTimer(timer);
        if (answered) answered(verdict);
    };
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
    // The reward hangs on the item's rarity, two lookups away; a missing row in either table gives
    // 0.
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

void AllianceWishing::Cancel(Answer answered) const {
    // The request carries no guid, so the isMine() test in CanCancel is what keeps a call on
    // another member's wish from being sent.
    requestIf<cs_request_type::alliance_wishing_cancel>(economyCheck(CanCancel(), allianceInDebt(ps_)), {},
                                                        coolingDown(ps_, std::move(answered)));
}

/// The wish keeps its item and its time; the wisher is as the server tells him now, renamed since, say.
void AllianceWishing::Update(const cs_alliance_wishing& record) {
    playerId_ = PlayerInfo(record.player_id);
    // donateTimes() is the size of this list, so replacing it also updates how often the wish
    // counts as filled.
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
    // The first match is enough, as CanWishing refuses a second wish while one of the player's is
    // listed.
    const auto found = std::ranges::find_if(wishes_, [](const Wish& wish) { return wish->isMine(); });
    return found == wishes_.end() ? nullptr : *found;
}

bool AllianceWishes::CanWishing(uint16_t itemId) const {
    if (mine()) return false;
    // Item 0 skips the item test alone; the existing wish, the funds and the wait still count. Any
    // other id must have a row and be a hero piece.
    if (itemId != 0) {
        const g_item* item = g_item_k.find(itemId);
        if (!item || item->type != static_cast<uint8_t>(E_g_item_type::hero_piece)) return false;
    }
    if (alliance_.notEnoughFunds()) return false;
    return alliance_.player().feature<AllianceMemberData>().wishingTimer().isTimeout();
}

void AllianceWishes::Wishing(uint16_t itemId, Answer answered) const {
    Verdict check;
    // All causes share one refusal, as CanWishing() does not say which test failed.
    if (!CanWishing(itemId)) {
        logWarning("程序员不想实现你的愿望,许愿失败！");
        check = Refusal(allianceWishWords, std::string("error"));
    }
    requestIf<cs_request_type::alliance_wishing>(check, {itemId}, coolingDown(alliance_.player(), std::move(answered)));
}

bool AllianceWishes::CanDonateWishing(uint32_t guid) const {
    const Wish wish = findWishing(guid);
    PlayerState& player = alliance_.player();
    // The null test comes first because the later ones read the wish. A player can fill neither
    // his own wish nor one whose donors already include him.
    if (!wish || wish->isMine() ||
        std::ranges::find(wish->donatePlayers(), player.playerId()) != wish->donatePlayers().end())
        return false;
    const auto most = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_wishing_times));
    // Two separate limits: the wish's own, where one donor already makes 1 >= 1 and refuses, and
    // the player's daily count over all wishes.
    if (wish->donateTimes() >= AllianceWishing::maxDonateTimes ||
        player.feature<AllianceMemberData>().daily().wish_donate_times() >= most)
        return false;
    // One piece in the bag is enough.
    if (player.feature<Items>().count(wish->itemId()) == 0) return false;
    return !alliance_.notEnoughFunds();
}

void AllianceWishes::DonateWishing(uint32_t guid, Answer answered) const {
    if (!CanDonateWishing(guid)) return answered(Refusal(allianceWishWords, std::string("cannot_donate")));
    // Not null here, since CanDonateWishing has just found the same guid.
    const Wish wish = findWishing(guid);
    // The wish is named to the server by the wisher's id and the item, not by its guid. Plain
    // request suffices because the check has already been made above.
    request<cs_request_type::alliance_wishing_donate>({wish->playerId().id(), wish->itemId()}, std::move(answered));
}

void AllianceWishes::wishingAdd(const cs_alliance_wishing& record) {
    auto wish = std::make_shared<AllianceWishing>(alliance_.player(), record);
    // Listed before the event, so a listener that calls findWishing or mine already gets it.
    wishes_.push_back(wish);
    eventWishingAdd.raise(wish);
}

void AllianceWishes::wishingUpdate(const cs_alliance_wishing& record) {
    if (const Wish wish = findWishing(record.guid)) wish->Update(record);
}

void AllianceWishes::wishingDelete(uint32_t guid) {
    const Wish wish = findWishing(guid);
    if (!wish) return;
    // The local pointer keeps the wish valid for the listeners after it has left the list, and
    // mine() no longer returns it by then.
    std::erase(wishes_, wish);
    eventWishingDelete.raise(wish);
}

}  // namespace legions
