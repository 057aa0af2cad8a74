// The offer that follows a rewarded story battle: the limited-time box tied to the guide's task just done.
#include "activities/offers/first_pay_data.h"
#include "activities/offers/limit_time_boxes.h"
#include "modes/story/story_report.h"
#include "player/guide_line/guide_line.h"
#include "player/pay/pay_records.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// A box row with a lasting time is offered only while the player's box of its kind runs and is not bought.
bool boxAllows(const PlayerState& player, const g_limit_time_box& row) {
    if (row.continue_ts == 0) return true;
    const auto box = player.feature<LimitTimeBoxes>().find(E_g_limit_time_box{row.id});
    return box && box->isOffered();
}

std::optional<OpenWindowParam> offerOf(const PlayerState& player, const g_limit_time_box& row) {
    if (!boxAllows(player, row)) return std::nullopt;
    if (E_g_limit_time_box{row.id} != E_g_limit_time_box::firstpay) return OpenWindowParam{row.windowName, OpenData()};
    if (player.feature<PayRecords>().PayRwdGotFirst()) return std::nullopt;
    return OpenWindowParam{"UI_FirstPay", FirstPayData::firstOpenData()};
}

std::optional<OpenWindowParam> limitedTimeOffer() {
    const PlayerState& player = PlayerState::current();
    const GuideState* current = player.feature<GuideLine>().curGuideState();
    const GuideState* done = current ? current->previous() : nullptr;
    if (!done) return std::nullopt;
    for (const g_limit_time_box& row : g_limit_time_box_k) {
        if (row.stage != done->stage() || row.index != done->index()) continue;
        if (auto offer = offerOf(player, row)) return offer;
    }
    return std::nullopt;
}

const auto filled = StoryHooks::limitedTimeOffer.fill(limitedTimeOffer);

}  // namespace
}  // namespace legions
