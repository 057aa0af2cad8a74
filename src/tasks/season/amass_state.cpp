/*
 * Keeps the player's part in timed seasons of weeks, aims and levels, and decides what can be
 * claimed or bought there. The snapshot fills the state at construction; later pushes enter
 * through AmassState, which finds the season of the record, and the season updates its week, level
 * or aim and raises the events. Claims and purchases start from the matching check and send a
 * request, but leave the flags alone: those change when a record arrives through the Update
 * methods. The current season and week are worked out from the server clock at each call, so an
 * answer can change without any push.
 */
#include "tasks/season/amass_state.h"

#include <algorithm>

#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/functions/func_util.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const PlayerFeature<AmassState> amassState;
const FeaturePush<cs_s_push_type::amass_info_update> handle_amass_info_update(&AmassState::amassInfoUpdate);
const FeaturePush<cs_s_push_type::amass_aim_update> handle_amass_aim_update(&AmassState::amassAimUpdate);
const FeaturePush<cs_s_push_type::amass_week_add> handle_amass_week_add(&AmassState::amassWeekAdd);
const FeaturePush<cs_s_push_type::amass_level_add> handle_amass_level_add(&AmassState::amassLevelAdd);

uint32_t globalInt(E_g_global_var id) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(id));
}

// The checks that use this ask it last, so FuncNotOpen is answered only when nothing else refuses.
bool functionLocked() {
    return !FuncUtil::GetFuncUnlocked(E_g_function::amass);
}

// While AmassState is still in its constructor the player has no such feature to return, so code
// that can run from there must take the state through `building`.
const AmassState& stateOf(const PlayerState& player, const AmassState* building) {
    return building ? *building : player.feature<AmassState>();
}

/// Some aim of the week under way has moved since the notice last showed it.
bool currentWeekMoved(const AmassSeason& season) {
    // Null once the clock has passed the last week that the tables give the season.
    const std::shared_ptr<AmassWeek> week = season.CurrentWeekInfo();
    if (!week) return false;
    return std::ranges::any_of(week->Aims(),
                               [](const auto& entry) { return entry.second->OldValue() != entry.second->Times(); });
}

/// The town shows the moved aims when it next plays its events; one notice shows them all, however many moved.
void announceMovedAims() {
    // Removing before adding leaves a single event waiting: three pushes in a row still make one
    // notice.
    UIWindowMgr::UISceneEvent_removeAll(UIScene::EventType::amass_aimprogress_change_notify);
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::amass_aimprogress_change_notify);
}

constexpr RefusalWords amassRewardsWords{"ui_amass_activity_GetRewardsError_"};
constexpr RefusalWords advanceWords{"ui_amass_advance_"};
constexpr RefusalWords advanceBoxWords{"ui_amass_advancebox_"};

}  // namespace

// Collects the twins: aims of the same season with the same type and the same three need values.
// Their need_times may differ, so "do it 5 times" and "do it 20 times" are twins. The aim matches
// itself, so the list holds at least its own id.
AmassAim::AmassAim(const g_amass_aim& stat, PlayerState& player, const AmassState* building)
    : stat_(stat), ps_(player), building_(building) {
    for (const g_amass_aim& other : g_amass_aim_k) {
        if (other.type == stat.type && other.season_id == stat.season_id && other.need_value0 == stat.need_value0 &&
            other.need_value1 == stat.need_value1 && other.need_value2 == stat.need_value2) {
            amassl_.push_back(other.id);
        }
    }
}

// Falls back on the twins only while the aim's own count is 0 and its week is still locked. With
// the season in week 2, an aim of week 3 whose twins stand at 5 and 8 gives 8; when week 3 begins
// it gives 0 until the server sends a count of its own.
uint32_t AmassAim::Times() const {
    if (value_ != 0) return value_;
    const std::shared_ptr<AmassSeason> season = stateOf(ps_, building_).CurrentSeason();
    if (!season) return 0;
    // The server counts an aim from its week's start: from then on nothing is the aim's but its own count, and the
    // twins' progress, shown as a foretaste while the week is locked, would claim what the server has not counted.
    if (season->Week() >= stat_.week) return 0;
    uint32_t best = 0;
    for (const auto& [number, week] : season->Weeks()) {
        for (const auto& [id, aim] : week->Aims()) {
            // RealTimes, not Times: two locked twins without a count would otherwise ask each
            // other without end.
            if (std::ranges::count(amassl_, id) != 0) best = std::max(best, aim->RealTimes());
        }
    }
    return best;
}

// The record carries the whole count, not an increase, so it replaces the old one.
void AmassAim::UpdateGot(const cs_amass_aim& record, bool isInit) {
    value_ = record.value;
    got_rewards_ = record.got_rewards;
    // Progress that was there at login counts as already shown. A later push leaves oldValue_
    // behind, and that difference is what marks the aim as moved until ResetOldValue. The new
    // value has to be stored first, since Times() reads it.
    if (isInit) oldValue_ = Times();
}

// Reads the state through the player, unlike Times(), so it can be asked only after AmassState has
// been built.
AmassAim::E_CanGetRewards AmassAim::CanGetRewards() const {
    const AmassState& state = ps_.feature<AmassState>();
    if (got_rewards_) return E_CanGetRewards::Got;
    // Also guards the lines below: an aim of the running season means that there is one, so
    // CurrentSeason() is not null there.
    if (stat_.season_id != state.SeasonId()) return E_CanGetRewards::SeasonError;
    // A twin's progress shown before the aim's week has begun claims nothing.
    if (state.CurrentSeason()->Week() < stat_.week) return E_CanGetRewards::NotEnoughTimes;
    if (Times() < stat_.need_times) return E_CanGetRewards::NotEnoughTimes;
    // Asked after the count, so the player is told of the missing pass only once the aim itself is
    // done.
    if (NeedAdvance() && !state.CurrentSeason()->BoughtAdvance()) return E_CanGetRewards::NeedAdvance;
    if (functionLocked()) return E_CanGetRewards::FuncNotOpen;
    return E_CanGetRewards::OK;
}

void AmassAim::GetRewards(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::amass_get_aim_rewards>(
        Verdict::of(CanGetRewards(), E_CanGetRewards::OK, amassRewardsWords),
        {.season_id = stat_.season_id, .id = stat_.id}, std::move(answered), amassRewardsWords);
}

AmassWeek::AmassWeek(PlayerState& player, uint16_t seasonId, const g_amass_week& stat, const AmassState* building)
    : ps_(player), seasonId_(seasonId), stat_(stat) {
    const g_amass_season& season = g_amass_season_k.at(seasonId);
    const auto weeksBefore = static_cast<uint8_t>(stat.id - 1);
    // The timer runs from the season's start for the length of the weeks before this one. With
    // weeks of 100 seconds, week 1 opens at the start itself and week 3 opens 200 seconds later.
    // Week ids must therefore count from 1.
    startTimer_ = ServerTimer(season.start_ts, globalInt(E_g_global_var::amass_week_dur) * weeksBefore);
    for (const g_amass_aim& aim : g_amass_aim_k) {
        if (aim.season_id == seasonId && aim.week == stat.id)
            aims_.emplace(aim.id, std::make_shared<AmassAim>(aim, player, building));
    }
}

// Counts aims whose reward has been claimed; one that is complete but unclaimed does not count,
// and so holds back the week's reward.
int AmassWeek::FinishedAimsCnt() const {
    return static_cast<int>(std::ranges::count_if(aims_, [](const auto& entry) { return entry.second->GotRewards(); }));
}

AmassWeek::E_CanGetRewards AmassWeek::CanGetRewards() const {
    if (got_rewards_) return E_CanGetRewards::Got;
    if (seasonId_ != ps_.feature<AmassState>().SeasonId()) return E_CanGetRewards::SeasonError;
    if (FinishedAimsCnt() < AllAimsCnt()) return E_CanGetRewards::NotEnoughAim;
    if (functionLocked()) return E_CanGetRewards::FuncNotOpen;
    return E_CanGetRewards::OK;
}

void AmassWeek::GetRewards(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::amass_get_week_rewards>(
        Verdict::of(CanGetRewards(), E_CanGetRewards::OK, amassRewardsWords),
        {.season_id = seasonId_, .week = stat_.id}, std::move(answered), amassRewardsWords);
}

AmassLevel::AmassLevel(PlayerState& player, uint16_t seasonId, const g_amass_level& stat)
    : ps_(player),
      seasonId_(seasonId),
      stat_(stat),
      normalRwd_(RwdUtil::RwdId2CSRwds(stat.normal_rewards_id)),
      advanceRwd_(RwdUtil::RwdId2CSRwds(stat.advance_rewards_id)) {}

// A record means that the reward has been claimed, so the flag is only ever set. The two tracks
// are kept apart: claiming the normal reward leaves the advance one open.
void AmassLevel::Update(bool isAdvance) {
    (isAdvance ? gotRewardsAdvance_ : gotRewardsNormal_) = true;
    EventUpdate.raise();
}

AmassLevel::E_CanGetLevelRewards AmassLevel::CanGetLevelRewards(bool isAdvance) const {
    const AmassState& state = ps_.feature<AmassState>();
    // A reward id of 0 means that the level has nothing on this track.
    if ((isAdvance ? stat_.advance_rewards_id : stat_.normal_rewards_id) == 0) return E_CanGetLevelRewards::NoReward;
    if (isAdvance ? gotRewardsAdvance_ : gotRewardsNormal_) return E_CanGetLevelRewards::Got;
    // Looked up by the level's own season, not the current one, so the pass and the level compared
    // below belong to the season that this level is part of.
    const std::shared_ptr<AmassSeason> season = state.season(seasonId_);
    if (isAdvance && !season->BoughtAdvance()) return E_CanGetLevelRewards::NeedBuyAdvance;
    if (seasonId_ != state.SeasonId()) return E_CanGetLevelRewards::SeasonError;
    if (season->Level() < stat_.level) return E_CanGetLevelRewards::NotEnoughLevel;
    if (functionLocked()) return E_CanGetLevelRewards::FuncNotOpen;
    return E_CanGetLevelRewards::OK;
}

void AmassLevel::GetLevelRewards(bool isAdvance, VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::amass_get_level_rewards>(
        Verdict::of(CanGetLevelRewards(isAdvance), E_CanGetLevelRewards::OK, amassRewardsWords),
        {.season_id = seasonId_, .level = stat_.level, .is_advance = isAdvance}, std::move(answered),
        amassRewardsWords);
}

// Goes through the whole week and level tables and keeps the rows of this season. Nothing built
// here may ask the state for this season, as it is not stored there until the constructor has
// returned.
AmassSeason::AmassSeason(PlayerState& player, const g_amass_season& stat, const AmassState* building)
    : ps_(player), stat_(stat), endTimer_(stat.start_ts, stat.end_ts - stat.start_ts) {
    for (const g_amass_week& week : g_amass_week_k) {
        if (week.season_id == stat.id)
            weeks_.emplace(week.id, std::make_shared<AmassWeek>(player, stat.id, week, building));
    }
    for (const g_amass_level& level : g_amass_level_k) {
        if (level.season_id == stat.id)
            levels_.emplace(level.level, std::make_shared<AmassLevel>(player, stat.id, level));
    }
}

// Counts whole weeks since the start, plus one: with weeks of 700 seconds, 1500 seconds give 2 + 1
// = 3. A length of 0 in the tables gives week 1 rather than a division by zero. The difference is
// unsigned, so the season must have started; after its end the number simply goes on growing.
uint8_t AmassSeason::Week() const {
    const uint32_t length = globalInt(E_g_global_var::amass_week_dur);
    const uint32_t passed = ps_.curServerTS() - stat_.start_ts;
    return static_cast<uint8_t>((length == 0 ? 0 : passed / length) + 1);
}

std::shared_ptr<AmassWeek> AmassSeason::CurrentWeekInfo() const {
    const auto found = weeks_.find(Week());
    return found == weeks_.end() ? nullptr : found->second;
}

uint32_t AmassSeason::ExchangeItemNeedExp() const {
    return globalInt(E_g_global_var::amass_exchange_item_need_exp);
}

uint16_t AmassSeason::ExchangeItemNeedLevel() const {
    return static_cast<uint16_t>(globalInt(E_g_global_var::amass_exchange_item_need_level));
}

// Only whole items count: 250 experience at 100 each gives 2, and the remaining 50 buy nothing. A
// price of 0 gives none.
uint16_t AmassSeason::CanExchangeItemCount() const {
    const uint32_t each = ExchangeItemNeedExp();
    return static_cast<uint16_t>(each == 0 ? 0 : exp_ / each);
}

// Follows the season now running, not the one it is called on; CanBuyAdvance compares the two.
const g_amass_advance* AmassSeason::AdvanceData() const {
    const uint16_t current = ps_.feature<AmassState>().SeasonId();
    // The kept row serves until another season begins. A failed search is not remembered, so it is
    // made again at the next call.
    if (advanceData_ && advanceData_->amass_id == current) return advanceData_;
    advanceData_ = g_amass_advance_k.findIf([current](const g_amass_advance& row) {
        return row.amass_id == current && row.pay_channel == ForSDK::PayChannel;
    });
    return advanceData_;
}

// The record holds totals, which replace the old values. Both events are raised after all fields
// are set, so listeners do not see a half-updated season.
void AmassSeason::UpdateInfo(const cs_amass_info& record) {
    bought_advance_ = record.bought_advance;
    bought_advance_box_ = record.bought_advance_box;
    level_ = record.level;
    exp_ = record.exp;
    EventUpdate.raise();
    EventCanGetAllStateChangeed.raise();
}

void AmassSeason::UpdateWeek(const cs_amass_week& record) {
    const auto week = weeks_.find(record.week);
    if (week == weeks_.end()) return;
    week->second->Update();
    EventCanGetAllStateChangeed.raise();
}

void AmassSeason::UpdateLevel(const cs_amass_level& record) {
    const auto level = levels_.find(record.level);
    if (level == levels_.end()) return;
    level->second->Update(record.is_advance);
    EventCanGetAllStateChangeed.raise();
}

void AmassSeason::UpdateAim(const cs_amass_aim& record, bool isInit) {
    // The aim's week comes from its table row. An id that the tables or this season do not have is
    // dropped.
    const g_amass_aim* row = g_amass_aim_k.find(record.id);
    if (!row) return;
    const auto week = weeks_.find(row->week);
    if (week == weeks_.end()) return;
    const auto aim = week->second->Aims().find(record.id);
    if (aim == week->second->Aims().end()) return;
    aim->second->UpdateGot(record, isInit);
    // An aim has no event of its own; its week speaks for it.
    week->second->EventUpdate.raise();
    EventCanGetAllStateChangeed.raise();
}

// The result is the same with and without a voucher. The missing price row is asked first, which
// lets BuyAdvance dereference AdvanceData() once the check has passed.
AmassSeason::E_CanBuyAdvance AmassSeason::CanBuyAdvance(bool) const {
    if (!AdvanceData()) return E_CanBuyAdvance::NotFindAdvance;
    if (bought_advance_) return E_CanBuyAdvance::Bought;
    if (stat_.id != ps_.feature<AmassState>().SeasonId()) return E_CanBuyAdvance::SeasonError;
    if (functionLocked()) return E_CanBuyAdvance::FuncNotOpen;
    return E_CanBuyAdvance::OK;
}

void AmassSeason::BuyAdvance(Answer answered, bool IsUseVoucher) const {
    const Verdict check = Verdict::of(CanBuyAdvance(IsUseVoucher), E_CanBuyAdvance::OK, advanceWords);
    if (check.refused()) return answered(check);
    // Copied, because the answer comes later: by then a new season may have made AdvanceData()
    // point to another row, and payment must name the one that was ordered.
    const g_amass_advance row = *AdvanceData();
    request<cs_request_type::amass_buy_advance>(
        {.buy_index = row.index, .use_voucher = IsUseVoucher},
        [answered = std::move(answered), row, IsUseVoucher](const Verdict& verdict, const cs_ulong& order) {
            // The request yields only an order number, which the store needs in order to collect.
            // A voucher purchase has nothing left to pay, so it skips the store.
            if (verdict.done() && !IsUseVoucher) {
                ForSDK::SDKPay(order.ul, cs_pay_type::amass_advance, row.currency, row.index, row.item_id,
                               StringUtil::ToLocal(row.name), StringUtil::ToLocal(row.desc));
            }
            answered(verdict);
        },
        advanceWords);
}

AmassSeason::E_CanBuyAdvanceBox AmassSeason::CanBuyAdvanceBox() const {
    if (bought_advance_box_) return E_CanBuyAdvanceBox::Bought;
    // The box is sold only to those who already have the pass.
    if (!bought_advance_) return E_CanBuyAdvanceBox::AdvanceBefore;
    if (stat_.id != ps_.feature<AmassState>().SeasonId()) return E_CanBuyAdvanceBox::SeasonError;
    if (!ps_.isEnoughResource(BuyAdvanceBoxNeedResType(), BuyAdvanceBoxNeedResValue()))
        return E_CanBuyAdvanceBox::NotEnoughRes;
    if (functionLocked()) return E_CanBuyAdvanceBox::FuncNotOpen;
    return E_CanBuyAdvanceBox::OK;
}

void AmassSeason::BuyAdvanceBox(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::amass_buy_advance_box>(
        Verdict::of(CanBuyAdvanceBox(), E_CanBuyAdvanceBox::OK, advanceBoxWords), {stat_.id}, std::move(answered),
        advanceBoxWords);
}

AmassSeason::E_CanExchangeItem AmassSeason::canExchangeItem() const {
    if (level_ < ExchangeItemNeedLevel()) return E_CanExchangeItem::NotHaveLevel;
    return CanExchangeItemCount() != 0 ? E_CanExchangeItem::ok : E_CanExchangeItem::NotHaveExp;
}

// Exchanges everything at once: the count sent is all that the experience allows.
void AmassSeason::ExchangeItem(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::amass_exchange_item>(
        Verdict::of(canExchangeItem(), E_CanExchangeItem::ok, amassRewardsWords), {CanExchangeItemCount()},
        std::move(answered), amassRewardsWords);
}

// One claimable reward on either track of any level is enough, and so is a possible exchange. Aims
// and weeks play no part in it.
AmassSeason::E_CanOneKeyRewards AmassSeason::canOneKeyRewards() const {
    using Can = AmassLevel::E_CanGetLevelRewards;
    for (const auto& [number, level] : levels_) {
        if (level->CanGetLevelRewards(true) == Can::OK || level->CanGetLevelRewards(false) == Can::OK)
            return E_CanOneKeyRewards::ok;
    }
    return canExchangeItem() == E_CanExchangeItem::ok ? E_CanOneKeyRewards::ok : E_CanOneKeyRewards::NotHaveRewards;
}

void AmassSeason::OneKeyRewards(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::amass_one_key_get_rewards>(
        Verdict::of(canOneKeyRewards(), E_CanOneKeyRewards::ok, amassRewardsWords), {}, std::move(answered),
        amassRewardsWords);
}

void AmassSeason::GetHeroCount(VerdictWith<uint32_t> answered) const {
    request<cs_request_type::get_amass_hero_count>(
        {}, [answered = std::move(answered)](const Verdict& verdict, const cs_uint32& count) {
            answered(verdict, count.value);
        });
}

// Runs before the player has this feature, so nothing reached from init may ask the player for
// AmassState.
AmassState::AmassState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    init(snapshot.amass);
}

void AmassState::init(const cs_amass& snapshot) {
    if (snapshot.info.season_id != 0) amassInfoUpdate(snapshot.info);
    for (const cs_amass_week& week : snapshot.weeks) amassWeekAdd(week);
    for (const cs_amass_level& level : snapshot.levels) amassLevelAdd(level);
    // Aims skip amassAimUpdate, which the pushes use: it would treat the player's existing
    // progress as news and announce it in the town.
    for (const cs_amass_aim& aim : snapshot.aims) {
        if (const auto season = seasonOfAim(aim.id)) season->UpdateAim(aim, true);
    }
}

// The start belongs to the season and the end does not: a season from 100 to 200 runs at 100 and
// at 199, and at 200 the next one can take over without an overlap.
uint16_t AmassState::SeasonId() const {
    const uint32_t now = ps_.curServerTS();
    const g_amass_season* running =
        g_amass_season_k.findIf([now](const g_amass_season& row) { return row.start_ts <= now && now < row.end_ts; });
    return running ? running->id : 0;
}

std::shared_ptr<AmassSeason> AmassState::CurrentSeason() const {
    const uint16_t id = SeasonId();
    return id == 0 ? nullptr : season(id);
}

// The tables hold a season for every four weeks of years: only those that are asked for are built.
std::shared_ptr<AmassSeason> AmassState::season(uint16_t id) const {
    // A season once built is kept, so repeated calls return the same object; amassAimUpdate relies
    // on this when it compares pointers.
    if (const auto found = seasons_.find(id); found != seasons_.end()) return found->second;
    const g_amass_season* row = g_amass_season_k.find(id);
    if (!row) return nullptr;
    // The aims keep `this` as their way to the state, so it must stay at the same address for as
    // long as they are used.
    return seasons_.emplace(id, std::make_shared<AmassSeason>(ps_, *row, this)).first->second;
}

std::shared_ptr<AmassSeason> AmassState::seasonOfAim(uint32_t aimId) const {
    const g_amass_aim* row = g_amass_aim_k.find(aimId);
    return row ? season(row->season_id) : nullptr;
}

void AmassState::amassInfoUpdate(const cs_amass_info& record) {
    if (record.season_id == 0) return;
    if (const auto found = season(record.season_id)) found->UpdateInfo(record);
}

// The aim is updated first, since the notice depends on the new count differing from the one last
// shown: 3 shown and 5 received announces, 3 and 3 does not. All aims of the current week are
// compared, so one still unshown from an earlier push also brings the notice back.
void AmassState::amassAimUpdate(const cs_amass_aim& record) {
    const auto found = seasonOfAim(record.id);
    if (!found) return;
    found->UpdateAim(record, false);
    if (found == CurrentSeason() && currentWeekMoved(*found)) announceMovedAims();
}

void AmassState::amassWeekAdd(const cs_amass_week& record) {
    if (const auto found = season(record.season_id)) found->UpdateWeek(record);
}

void AmassState::amassLevelAdd(const cs_amass_level& record) {
    if (const auto found = season(record.season_id)) found->UpdateLevel(record);
}

// Stricter than canOneKeyRewards: a level whose reward id leads to an empty reward does not count
// here, though CanGetLevelRewards answers OK for it.
bool amassHasLevelRewards(const AmassSeason& season) {
    using Can = AmassLevel::E_CanGetLevelRewards;
    for (const auto& [number, level] : season.Levels()) {
        if (level->CanGetLevelRewards(false) == Can::OK && !RwdUtil::IsEmpty(level->NormalRwd())) return true;
        if (level->CanGetLevelRewards(true) == Can::OK && !RwdUtil::IsEmpty(level->AdvanceRwd())) return true;
    }
    return season.canExchangeItem() == AmassSeason::E_CanExchangeItem::ok;
}

}  // namespace legions
