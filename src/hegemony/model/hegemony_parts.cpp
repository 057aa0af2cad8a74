/*
 * Holds the rules for the war's sides, captives and punishment buffs. Server records overwrite the
 * stored copies, and the side and buff objects then raise their events, while questions that span
 * the war, such as a side's cities or the open season, go to the player's HegemonyState. A
 * player's action pairs a Can method with a request: the check's result becomes a Verdict, which
 * requestIf takes together with the message and the callback.
 */
#include "hegemony/model/hegemony_parts.h"

#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "player/state/operation.h"

namespace legions {

void HegemonyFaction::update(const cs_hegemony_faction& record) {
    s_ = record;
    EventUpdate.raise();
}

// Changes just the enemy in the stored record, which is what IsDeath reads, so a listener of
// DieOutEvent already sees the side as dead. An id of 0 would leave it alive.
void HegemonyFaction::dieOut(uint8_t enemyFaction) {
    s_.enemy_faction = enemyFaction;
    DieOutEvent.raise();
}

int HegemonyFaction::CityCount() const {
    int count = 0;
    for (const auto& [id, city] : ps_.feature<HegemonyState>().Cities()) count += city->Faction() == Id() ? 1 : 0;
    return count;
}

uint32_t HegemonyFaction::Score() const {
    uint32_t score = 0;
    for (const auto& [id, city] : ps_.feature<HegemonyState>().Cities()) {
        if (city->Faction() == Id()) score += city->TypeStat().score;
    }
    return score;
}

HegemonyFaction::E_CanJoin HegemonyFaction::CanJoin() const {
    const HegemonyState& state = ps_.feature<HegemonyState>();
    if (state.IsFactionJoined()) return E_CanJoin::Joined;
    if (!state.SeasonIsOpen()) return E_CanJoin::SeasonNotOpen;
    return E_CanJoin::OK;
}

void HegemonyFaction::Join(Answer answered) const {
    requestIf<cs_request_type::hegemony_join>(Verdict::of(CanJoin(), E_CanJoin::OK, hegemonyJoinWords), {Id()},
                                              std::move(answered));
}

// The order decides which refusal is told. If the player's side 2 was wiped out by side 5,
// rejoining 5 gives CannotJoinEnemy while 5 lives and FactionIsDestroyed once it is dead too; a
// living side 3 gives OK.
HegemonyFaction::E_CanRejoin HegemonyFaction::CanRejoin() const {
    const HegemonyState& state = ps_.feature<HegemonyState>();
    if (!state.SeasonIsOpen()) return E_CanRejoin::SeasonNotOpen;
    const std::shared_ptr<HegemonyFaction> joined = state.JoinFactionState();
    if (joined && !joined->IsDeath()) return E_CanRejoin::FactionIsAlive;
    if (IsDeath()) return E_CanRejoin::FactionIsDestroyed;
    if (joined && joined->EnemyFactionId() == Id()) return E_CanRejoin::CannotJoinEnemy;
    return E_CanRejoin::OK;
}

void HegemonyFaction::RejoinFaction(Answer answered) const {
    requestIf<cs_request_type::hegemony_rejoin_faction>(Verdict::of(CanRejoin(), E_CanRejoin::OK, hegemonyJoinWords),
                                                        {Id()}, std::move(answered));
}

// The record's ts is an end time, turned here into the time left: ts 1000 at server time 940
// leaves 60. A ts already past gives 0, where the unsigned subtraction would wrap.
HegemonyCaptureHero::HegemonyCaptureHero(PlayerState& player, const cs_hegemony_capture& record, bool captured)
    : ps_(player),
      s_(record),
      isCaptured_(captured),
      timer_(player.curServerTS(), record.ts > player.curServerTS() ? record.ts - player.curServerTS() : 0) {}

uint8_t HegemonyCaptureHero::TeamId() const {
    for (const HegemonyTeamPtr& team : ps_.feature<HegemonyState>().Teams().Values()) {
        if (team->Exists(s_.hero_guid)) return team->Id();
    }
    return 0;
}

const g_hegemony_punish_type& HegemonyCaptureHero::PunishTypeStat(E_g_hegemony_punish_type type) {
    return g_hegemony_punish_type_k.at(type);
}

const g_hegemony_ransom* HegemonyCaptureHero::RansomStat() const {
    return ps_.feature<HegemonyState>().RansomStat();
}

HegemonyCaptureHero::E_CanRansom HegemonyCaptureHero::CanRansom() const {
    if (!isCaptured_) return E_CanRansom::Capture;
    // A level that no row prices is not held back here: the server has the last word.
    if (const g_hegemony_ransom* price = RansomStat()) {
        // Either currency must cover the whole price by itself. At 500 money or 20 diamonds, 499
        // money with 20 diamonds passes and 499 with 19 does not.
        if (!ps_.isEnoughResource(E_g_res_type::money, price->need_money) &&
            !ps_.isEnoughResource(E_g_res_type::diamond, price->need_diamond, true))
            return E_CanRansom::NotEnoughRes;
    }
    if (!ps_.feature<HegemonyState>().SeasonIsOpen()) return E_CanRansom::SeasonNotOpen;
    return E_CanRansom::OK;
}

void HegemonyCaptureHero::Ransom(Answer answered) const {
    requestIf<cs_request_type::hegemony_capture_ransom>(Verdict::of(CanRansom(), E_CanRansom::OK, ransomWords),
                                                        {Guid()}, std::move(answered));
}

// Mirrors CanRansom in whose hero it accepts: the player punishes captives he holds, and his own
// captured hero is refused.
HegemonyCaptureHero::E_CanPunish HegemonyCaptureHero::CanPunish(E_g_hegemony_punish_type type) const {
    if (!ps_.feature<HegemonyState>().SeasonIsOpen()) return E_CanPunish::SeasonNotOpen;
    if (isCaptured_) return E_CanPunish::Captured;
    const g_hegemony_punish_type& price = PunishTypeStat(type);
    if (ps_.isEnoughResource(E_g_res_type::money, price.need_money)) return E_CanPunish::OK;
    if (ps_.isEnoughResource(E_g_res_type::diamond, price.need_diamond, true)) return E_CanPunish::OK;
    return E_CanPunish::NotEnoughRes;
}

void HegemonyCaptureHero::Punish(E_g_hegemony_punish_type type, Answer answered) const {
    requestIf<cs_request_type::hegemony_capture_punish>(Verdict::of(CanPunish(type), E_CanPunish::OK, punishWords),
                                                        {.guid = Guid(), .type = idOf(type)}, std::move(answered));
}

HegemonyBuff::HegemonyBuff(PlayerState& player, const cs_hegemony_buff& record) : ps_(player), state_(record) {
    // Nothing can have subscribed to EventUpdate during construction, so no event is raised.
    refresh(false);
}

void HegemonyBuff::UpdateState(const cs_hegemony_buff& record) {
    state_ = record;
    refresh(true);
}

bool HegemonyBuff::isTimeout() const {
    return ps_.curServerTS() >= state_.end_ts;
}

// Both pointers follow from state_.type, so this must run after each change of state_.
// PunishTypeStat dereferences punishType_, which is null for a type without a row;
// HegemonyState::UpdateBuff drops such records before they reach a buff.
void HegemonyBuff::refresh(bool raise) {
    punishType_ = g_hegemony_punish_type_k.find(state_.type);
    buff_ = punishType_ ? g_battle_global_buff_k.find(punishType_->buff_id) : nullptr;
    if (raise) EventUpdate.raise();
}

}  // namespace legions
