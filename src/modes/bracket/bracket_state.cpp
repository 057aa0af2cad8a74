/*
 * Keeps the rounds of a bracket and the player's bets on its contenders, and decides whether a
 * stake can be placed now. Days, hours and prices come from the rows of g_rich_man_pk_circle,
 * while RichGetClash fetches the pairs and builds the rounds, clashes and contenders from them.
 * The bets travel apart from that: they come with the snapshot and then through pushes to
 * updateBet. A contender judges a stake by those bets, the clock and the player's items. A new
 * fetch replaces the contenders, so answers to earlier requests reach them through weak pointers.
 */
#include "modes/bracket/bracket_state.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "player/functions/function_state.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using CanBet = RichManPKPlayer::E_CanBet;

/// A stake that the server refuses for a reason without words of its own cannot be placed on the match now.
constexpr RefusalWords bracketWords{"ui_Overlord_", "ui_Overlord_CanNotBet"};

const PlayerFeature<RichManPKState> richManPK;
const FeaturePush<cs_s_push_type::rich_update_bet> handle_update_bet(&RichManPKState::updateBet);
const FeaturePush<cs_s_push_type::rich_update_bet_timer> handle_update_bet_timer(&RichManPKState::updateRichBetTimer);

/// The preliminaries take no bets.
constexpr uint8_t kPreliminaries = 1;

// Bets whose timer has run out stay in the list, so the checks that ask for running bets filter
// them through this.
bool isLive(const cs_rich_man_pk_bet_info& bet) {
    return !RichManPKState::isBetTimeout(bet);
}

/// On the week day `day`, from the hour on; or on any later day of the week.
bool reachedOn(uint8_t today, uint8_t hour, uint8_t day, uint8_t fromHour) {
    // For day 3 from hour 20: day 3 at 19 is too early, day 3 at 20 counts, and so does day 4 at
    // 0, whatever the hour. Day 2 at 23 does not.
    return (today == day && hour >= fromHour) || day < today;
}

/// The hours of the round's first day, whichever day it is.
bool takesBetsAt(const g_rich_man_pk_circle* round, uint8_t hour) {
    // The closing hour is already outside: with 10 and 20, a stake is taken at 10 and at 19 but
    // not at 20. A missing row takes none.
    return round && hour >= round->start1_hour && hour < round->close1_hour;
}

}  // namespace

RichManPKPlayer::RichManPKPlayer(PlayerState& ps, const cs_rich_man_pk_player& record, uint8_t circle)
    : ps_(ps), playerInfo_(record.player_id), betCnt_(record.bet_cnt), circle_(circle) {}

const g_rich_man_pk_circle* RichManPKPlayer::row() const {
    return g_rich_man_pk_circle_k.find(circle_);
}

// Without a row the item and its count are 0. canBet does not get as far as the items then, since
// takesBetsAt refuses a missing row.
uint16_t RichManPKPlayer::betNeedItemId() const {
    return row() ? row()->bet_item_id : 0;
}

uint32_t RichManPKPlayer::betNeedItemCnt() const {
    return row() ? row()->bet_item_cnt : 0;
}

// The part of the check that leaves out the hour and the items. Its order decides which reason the
// player hears when several apply.
RichManPKPlayer::E_CanBet RichManPKPlayer::BetStatus() const {
    const RichManPKState& state = ps_.feature<RichManPKState>();
    const auto& bets = state.richManPKBetInfoL();
    // One running bet closes the whole round: after a stake on one contender, the others of that
    // round answer AlreadyBet too.
    const bool betThisRound = std::ranges::any_of(
        bets, [this](const cs_rich_man_pk_bet_info& bet) { return isLive(bet) && bet.circle == circle_; });
    if (betThisRound) return CanBet::AlreadyBet;
    if (!state.isEnoughBetTimes()) return CanBet::CanNotBet;
    if (!FuncIsOpen(ps_, E_g_function::overlord)) return CanBet::FunctionIsNotOpen;
    if (circle_ == kPreliminaries) return CanBet::CanNotBet;
    return CanBet::OK;
}

// The hours come before the items: out of them no stake is taken, and a player who has too few would otherwise be
// sent to find more for nothing.
RichManPKPlayer::E_CanBet RichManPKPlayer::canBet() const {
    if (const CanBet status = BetStatus(); status != CanBet::OK) return status;
    if (!takesBetsAt(row(), ps_.curHour())) return CanBet::CanNotBet;
    if (!isEnoughItem(ps_, betNeedItemId(), betNeedItemCnt())) return CanBet::NotEnoughItem;
    return CanBet::OK;
}

// CanNotBet has several causes. Since canBet passes on whatever BetStatus refuses, a BetStatus of
// OK beside a CanNotBet means that the hour was the cause, and just then the opening hours are
// told.
Verdict RichManPKPlayer::betVerdict() const {
    const CanBet status = canBet();
    if (status == CanBet::NotEnoughItem) {
        const g_item* item = g_item_k.find(betNeedItemId());
        return Refusal(bracketWords, status).with({item ? StringUtil::ToLocal(item->name) : std::string()});
    }
    // A stake refused by the hour tells the hours, which the player can wait for.
    if (status == CanBet::CanNotBet && BetStatus() == CanBet::OK && row())
        return Refusal(bracketWords, "betsClosed").with({int{row()->start1_hour}, int{row()->close1_hour}});
    return Verdict::of(status, CanBet::OK, bracketWords);
}

void RichManPKPlayer::bet(Answer cb) {
    // The rounds may be fetched anew before the answer: only a contender still held takes the count.
    std::weak_ptr<RichManPKPlayer> self = ps_.feature<RichManPKState>().holder(*this);
    requestIf<cs_request_type::rich_man_pk_bet>(
        betVerdict(), {.circle = circle_, .bet_player_id = playerId()},
        [self, cb = std::move(cb)](const Verdict& verdict) {
            if (verdict.done()) {
                // Only the contender's count is raised here. The bet itself enters the list
                // through updateBet, so BetStatus answers AlreadyBet from then on.
                if (const RichManPKPlayerPtr contender = self.lock()) ++contender->betCnt_;
            }
            // The caller hears the verdict even if the contender has been replaced meanwhile.
            cb(verdict);
        },
        bracketWords);
}

void RichManPKPlayer::getBA(Answer cb) {
    if (canGetBA()) return cb({});
    std::weak_ptr<RichManPKPlayer> self = ps_.feature<RichManPKState>().holder(*this);
    request<cs_request_type::rich_man_pk_get_ba>(
        {.value = playerId()},
        [self, cb = std::move(cb)](const Verdict& verdict, const cs_rich_man_pk_ba& ba) {
            // The lock keeps the contender alive while the answer is stored. If he is gone, the
            // answer is dropped and the caller still gets the verdict.
            const RichManPKPlayerPtr contender = self.lock();
            if (verdict.done() && contender) contender->ba_ = ba;
            cb(verdict);
        },
        bracketWords);
}

// Both contenders take the round of their clash, which gives them its price and hours. A player
// who appears in two rounds is therefore two separate objects.
RichManPKPlayerClash::RichManPKPlayerClash(PlayerState& ps, const cs_rich_man_pk_clash& record)
    : richPlayer1_(std::make_shared<RichManPKPlayer>(ps, record.rich_player_1, record.circle)),
      richPlayer2_(std::make_shared<RichManPKPlayer>(ps, record.rich_player_2, record.circle)),
      circle_(record.circle),
      win_(record.win),
      replayId_(record.replay_id) {}

RichManPKCircle::RichManPKCircle(PlayerState& ps, const g_rich_man_pk_circle& row,
                                 const std::vector<cs_rich_man_pk_clash>& all)
    : ps_(ps), stat_(&row) {
    // The server's list covers all rounds, and this one picks its own. The pointers lead into that
    // list and do not outlast the constructor.
    std::vector<const cs_rich_man_pk_clash*> mine;
    for (const cs_rich_man_pk_clash& clash : all)
        if (clash.circle == row.id) mine.push_back(&clash);
    // Clashes that arrive with the positions 3, 1, 2 are kept as 1, 2, 3.
    stableSort(mine, [](const cs_rich_man_pk_clash* a, const cs_rich_man_pk_clash* b) { return a->pos < b->pos; });
    for (const cs_rich_man_pk_clash* clash : mine)
        richPlayerClashL_.push_back(std::make_shared<RichManPKPlayerClash>(ps, *clash));
}

// Any day other than the round's first gives the hours of the second; closeTime follows the same
// rule.
uint8_t RichManPKCircle::startTime() const {
    return ps_.curDayOfWeek() == stat_->week1 ? stat_->start1_hour : stat_->start2_hour;
}

uint8_t RichManPKCircle::closeTime() const {
    return ps_.curDayOfWeek() == stat_->week1 ? stat_->close1_hour : stat_->close2_hour;
}

// Today decides which of the round's two days is measured. For days 1 and 4: on day 1 the first
// counts, with its own hour. On day 3, if no round is held then, the second counts and is not
// reached yet; on day 5 it is.
bool RichManPKCircle::reached(uint8_t firstDayHour, uint8_t secondDayHour) const {
    const bool first = ps_.feature<RichManPKState>().richOpen() == RichManPKState::RichOpen::First;
    const uint8_t day = first ? stat_->week1 : stat_->week2;
    return reachedOn(ps_.curDayOfWeek(), ps_.curHour(), day, first ? firstDayHour : secondDayHour);
}

// Stays true after the close, so a round under way is one that is started and not closed.
bool RichManPKCircle::isStart() const {
    return reached(stat_->start1_hour, stat_->start2_hour);
}

bool RichManPKCircle::isClose() const {
    return reached(stat_->close1_hour, stat_->close2_hour);
}

RichManPKState::RichManPKState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), richManPKBetInfoL_(snapshot.rich_bet_l) {}

// Null until RichGetClash has succeeded once. The pointer leads into the dictionary and does not
// outlast the next successful fetch, which clears it.
const RichManPKCircle* RichManPKState::circle(uint8_t id) const {
    const auto found = richManPKCircleDict_.find(id);
    return found == richManPKCircleDict_.end() ? nullptr : &found->second;
}

// Finds the shared pointer that owns this very object, comparing addresses and not player ids. For
// a contender no longer held it gives null, and the weak pointer made from it stays empty.
RichManPKPlayerPtr RichManPKState::holder(const RichManPKPlayer& contender) const {
    for (const auto& [id, round] : richManPKCircleDict_) {
        for (const RichManPKPlayerClashPtr& clash : round.richPlayerClashL()) {
            if (clash->richPlayer1().get() == &contender) return clash->richPlayer1();
            if (clash->richPlayer2().get() == &contender) return clash->richPlayer2();
        }
    }
    return nullptr;
}

RichManPKState::RichOpen RichManPKState::richOpen() const {
    const uint8_t today = ps_.curDayOfWeek();
    for (const g_rich_man_pk_circle& row : g_rich_man_pk_circle_k) {
        // The first row that names today decides, and within a row the first day goes before the
        // second.
        if (row.week1 == today) return RichOpen::First;
        if (row.week2 == today) return RichOpen::Second;
    }
    // A day without any round counts as the second, which lets reached compare it with the second
    // day.
    return RichOpen::Second;
}

uint8_t RichManPKState::richcurcircle() const {
    const uint8_t today = ps_.curDayOfWeek();
    for (const g_rich_man_pk_circle& row : g_rich_man_pk_circle_k) {
        if ((row.week1 == today || row.week2 == today) && row.id != kPreliminaries) return row.id;
    }
    // Stands for a day of the preliminaries and for a day without a round alike; takesStakesToday
    // says no to both.
    return kPreliminaries;
}

bool RichManPKState::takesStakesToday() const {
    return richcurcircle() != kPreliminaries;
}

bool RichManPKState::richisexistandcurcircle() const {
    const uint8_t current = richcurcircle();
    return std::ranges::any_of(richManPKBetInfoL_,
                               [current](const cs_rich_man_pk_bet_info& bet) { return bet.circle == current; });
}

bool RichManPKState::richiscanbetontime() const {
    const g_rich_man_pk_circle* row = g_rich_man_pk_circle_k.find(richcurcircle());
    if (!row) return false;
    const bool first = richOpen() == RichOpen::First;
    const uint8_t start = first ? row->start1_hour : row->start2_hour;
    const uint8_t close = first ? row->close1_hour : row->close2_hour;
    const uint8_t hour = ps_.curHour();
    // The closing hour is excluded, as in takesBetsAt, but here the hours are those of the day in
    // question.
    return start <= hour && hour < close;
}

uint8_t RichManPKState::betTimeCurrentDaily() const {
    // Counts the running bets of all rounds together. A bet leaves the count when its timer runs
    // out.
    return static_cast<uint8_t>(std::ranges::count_if(richManPKBetInfoL_, isLive));
}

bool RichManPKState::isBetTimeout(const cs_rich_man_pk_bet_info& bet) {
    return ServerTimer(bet.timer).isTimeout();
}

bool RichManPKState::isBet(uint8_t circle, uint32_t playerId) const {
    return std::ranges::any_of(richManPKBetInfoL_, [&](const cs_rich_man_pk_bet_info& bet) {
        return bet.circle == circle && bet.bet_player_id == playerId && isLive(bet);
    });
}

void RichManPKState::RichGetClash(Answer cb) {
    // The answer may come after a new login: it rebuilds the rounds of that one.
    request<cs_request_type::rich_man_pk_get_clash_list>(
        {},
        [cb = std::move(cb)](const Verdict& verdict, const cs_rich_man_pk_clash_l& list) {
            // After a refusal the rounds fetched before stay in place.
            if (verdict.done()) {
                RichManPKState& state = current();
                // This lets go of the former contenders, so weak pointers taken by bet or getBA
                // expire unless someone else still holds them. Each row of the table then gets a
                // round, even one without clashes.
                state.richManPKCircleDict_.clear();
                for (const g_rich_man_pk_circle& row : g_rich_man_pk_circle_k)
                    state.richManPKCircleDict_.emplace(row.id, RichManPKCircle(state.ps_, row, list.clash_l));
            }
            cb(verdict);
        },
        bracketWords);
}

void RichManPKState::updateBet(const cs_rich_man_pk_bet_info& bet) {
    // A bet is known by its contender and round together: a push for the same pair replaces the
    // kept record, and any other pair is added.
    const auto same = std::ranges::find_if(richManPKBetInfoL_, [&bet](const cs_rich_man_pk_bet_info& kept) {
        return kept.bet_player_id == bet.bet_player_id && kept.circle == bet.circle;
    });
    if (same != richManPKBetInfoL_.end()) {
        *same = bet;
    } else {
        richManPKBetInfoL_.push_back(bet);
    }
    // Raised after the list has changed, so that listeners read the new bets.
    eventBetUpdate.raise();
}

// Replaces the timer without raising eventBetUpdate.
void RichManPKState::updateRichBetTimer(const cs_timer& timer) {
    richManPKBetTimer_ = ServerTimer(timer);
}

}  // namespace legions
