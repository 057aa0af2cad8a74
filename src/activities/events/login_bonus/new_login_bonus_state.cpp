/*
 * Walks the player through the table of login bonus days, from the last claimed group and index
 * and a timer. While the timer runs, today is the day already claimed; once it has run out, today
 * is the day after it, or day 1 of the next group. A push replaces the record and the timer
 * together, rebuilds the calendar and then tells the listeners.
 */
#include "activities/events/login_bonus/new_login_bonus_state.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerFeature<NewLoginBonusState> loginBonus;

const FeaturePush<cs_s_push_type::update_new_login_bonus> handle_update(&NewLoginBonusState::update);

const g_new_login_bonus* dayOf(int group, int index) {
    // Callers pass sums such as index + 1 as int. The table's keys are bytes, so 256 would wrap to
    // 0 in the cast and find a wrong row.
    if (group > 255 || index > 255) return nullptr;
    return g_new_login_bonus_k.find(static_cast<uint8_t>(group), static_cast<uint8_t>(index));
}

}  // namespace

bool NewloginBounsItem::IsNextBonus() const {
    return State.nextIsNew() ? bouns.index == 1 : bouns.index == State.Index() + 1;
}

// The timer is built from bonusData, which must therefore stay declared before it.
NewLoginBonusState::NewLoginBonusState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), bonusData(snapshot.new_login_bonus), Timer(bonusData.refresh_timer) {
    refresh();
}

// Rebuilt on each call because the timer can run out with no push to say so. The next call clears
// the list, so keep a copy of it or of its shared items.
const std::vector<std::shared_ptr<NewloginBounsItem>>& NewLoginBonusState::BonusItems() {
    refresh();
    return bonusItems;
}

bool NewLoginBonusState::nextIsNew() const {
    return dayOf(Group(), Index() + 1) == nullptr;
}

const g_new_login_bonus* NewLoginBonusState::Toda_data() const {
    if (!Timer.isTimeout()) return dayOf(Group(), Index());
    if (const g_new_login_bonus* next = dayOf(Group(), Index() + 1)) return next;
    return dayOf(Group() + 1, 1);
}

// Counts on from today's row, not from the record. With a group of 30 days, index 29 and the timer
// run out, today is day 30, day 31 is not found, and tomorrow is day 1 of the next group.
const g_new_login_bonus* NewLoginBonusState::Tomorrow_data() const {
    const g_new_login_bonus* today = Toda_data();
    if (today)
        if (const g_new_login_bonus* next = dayOf(today->group, today->index + 1)) return next;
    return dayOf(Group() + 1, 1);
}

NewLoginBonusState::CanBonus NewLoginBonusState::canBonus() const {
    if (!Timer.isTimeout()) return CanBonus::already;
    if (dayOf(Group(), Index() + 1) || dayOf(Group() + 1, 1)) return CanBonus::ok;
    return CanBonus::no_data;
}

void NewLoginBonusState::GetReward(VerdictWith<cs_rewards> answered) {
    request<cs_request_type::request_new_login_bonus>({}, std::move(answered));
}

void NewLoginBonusState::update(const cs_new_login_bonus& record) {
    bonusData = record;
    Timer = ServerTimer(record.refresh_timer);
    refresh();
    eventUpdate.raise();
}

void NewLoginBonusState::refresh() {
    bonusItems.clear();
    // With day 30 of 30 claimed, the finished group stays on show until the timer runs out.
    const int group = nextIsNew() && Timer.isTimeout() ? Group() + 1 : Group();
    for (const g_new_login_bonus& row : g_new_login_bonus_k)
        if (row.group == group) bonusItems.push_back(std::make_shared<NewloginBounsItem>(*this, row));
}

}  // namespace legions
