/*
 * Keeps the player's lucky draw record and works out from it how many draws are left, the next
 * price and whether a draw may be made. The snapshot and later pushes both go through update,
 * which replaces the record whole and then raises eventUpdate. Nothing derived is stored, so each
 * question is answered from the record, the run and the tables as they stand when asked.
 */
#include "activities/events/lucky_draw/activity_lucky_draw_state.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/rules/lottery_rules.h"

namespace legions {
namespace {

constexpr RefusalWords luckyDrawWords{"ui_failTips_luckyDraw_"};

const PlayerFeature<ActivityLuckyDrawState> luckyDraw;

const FeaturePush<cs_s_push_type::luckyDraw_update> handle_update(&ActivityLuckyDrawState::update);

}  // namespace

ActivityLuckyDrawState::ActivityLuckyDrawState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), run_(player, E_g_activity_type::luckyDraw) {
    update(snapshot.activity_luckyDraw);
}

void ActivityLuckyDrawState::update(const cs_activity_luckyDraw_state& record) {
    times_ = record.times;
    ts_ = record.ts;
    rwdList_ = record.rwds;
    eventUpdate.raise();
}

uint8_t ActivityLuckyDrawState::times() const {
    // A count whose stamp falls outside the run reads as 0, so a new run needs no reset of times_.
    return run_.inRun(ts_) ? times_ : 0;
}

const g_luckyDraw_consume* ActivityLuckyDrawState::nextLuckyDrawCons() const {
    return luckyDrawPrice(times());
}

uint8_t ActivityLuckyDrawState::remainTimes() const {
    const g_vip* vip = g_vip_k.find(ps_.vip());
    const int allowed = vip ? vip->lucky_draw_times : 0;
    // The subtraction is done in int and floored before the cast: 3 allowed and 5 made gives -2,
    // hence 0, where a bare cast to uint8_t would give 254.
    return static_cast<uint8_t>(std::max(0, allowed - times()));
}

ActivityLuckyDrawState::LuckyDrawError ActivityLuckyDrawState::CanDarw() const {
    if (IsEnd()) return LuckyDrawError::IsEnd;
    if (!IsStart()) return LuckyDrawError::NotStart;
    if (remainTimes() < 1) return LuckyDrawError::NotEnoughTimes;
    const g_luckyDraw_consume* price = nextLuckyDrawCons();
    // A null price skips this check, so the lack of a price row does not refuse the draw here.
    if (price && !ps_.isEnoughResource(static_cast<E_g_res_type>(price->need_res_type), price->need_res_cnt))
        return LuckyDrawError::NotEnoughResource;
    return LuckyDrawError::None;
}

void ActivityLuckyDrawState::luckyDraw(VerdictWith<cs_activity_luckyDraw_rwd> answered) {
    const LuckyDrawError check = CanDarw();
    const g_luckyDraw_consume* price = nextLuckyDrawCons();
    const Verdict verdict = check == LuckyDrawError::NotEnoughResource && price
                                ? Verdict(Refusal::lacking(static_cast<E_g_res_type>(price->need_res_type)))
                                : Verdict::of(check, LuckyDrawError::None, luckyDrawWords);
    requestIf<cs_request_type::luckyDraw_rwd>(verdict, {}, std::move(answered), luckyDrawWords);
}

}  // namespace legions
