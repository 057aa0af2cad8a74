/*
 * Keeps the player's mounts and riding skill in step with the server, and checks each ride,
 * upgrade and level-up before it is requested. The constructor makes one state per g_mount row and
 * lays the snapshot's records over them; later pushes update those same states. The methods that
 * send requests change no field here: new values come in through the update methods. A mount or
 * riding push also has the roster work out the heroes' power again.
 */
#include "heroes/mounts/mounts.h"

#include "core/session/svr_push_msg.h"
#include "core/text/string_util.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/growth_rules.h"
#include "player/items/item_hooks.h"
#include "player/items/items.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/equipment_growth.h"
#include "protocol/messages/snapshot.h"
#include "tables/rules/hero_property_sum.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const PlayerFeature<Mounts> feature;

const auto had = ItemHooks::hasMount.fill([](const PlayerState& player, uint16_t mountId) {
    return player.feature<Mounts>().mountStates().at(mountId)->Had();
});

const FeaturePush<cs_s_push_type::mount_update> handle_mount_update(&Mounts::mountUpdate);

const FeaturePush<cs_s_push_type::mount_hide_update> handle_mount_hide_update(&Mounts::mountHideUpdate);

const SvrPushMsg<cs_s_push_type::riding_update> handle_riding_update([](PlayerState& player, const cs_riding& record) {
    player.feature<Mounts>().ridingState()->update(record);
});

}  // namespace

// The constructor leaves had_ false and only update() sets it, so canRide() on the copy answers
// NotHave even when the original is owned. The copy belongs to the current player, not to ps_.
std::shared_ptr<MountState> MountState::Copy() const {
    return std::make_shared<MountState>(stat_, PlayerState::current(), record_);
}

// Receiving a record is what makes a mount owned, and nothing here takes the mark away again.
void MountState::update(const cs_mount& record) {
    record_ = record;
    had_ = true;
}

MountState::E_CanRide MountState::canRide() const {
    if (!had_) return E_CanRide::NotHave;
    // The needed level itself is enough: where the row asks for 5, riding level 4 is refused and 5
    // may ride.
    return ps_.feature<Mounts>().ridingState()->level() < stat_.need_riding_level ? E_CanRide::NotEnoughRidingLevel
                                                                                  : E_CanRide::OK;
}

void MountState::ride(Answer answered) const {
    requestIf<cs_request_type::mount_ride>(Verdict::of(canRide(), E_CanRide::OK, mountWords), {.id = stat_.id},
                                           std::move(answered), mountWords);
}

MountState::E_CanUpgrade MountState::CanUpgrade() const {
    // The stages end where the table has no row for the next one: at stage 3 without a row for
    // stage 4 the answer is FullLevel. This comes before the pieces, so a finished mount is not
    // reported as short of them.
    if (!g_mount_upgrade_k.contains(stat_.id, Stage() + 1)) return E_CanUpgrade::FullLevel;
    // The price stands in the row of the present stage, not in that of the stage to be reached.
    return isEnoughItem(ps_, stat_.piece_item_id, UpgradeStat().need_piece_cnt) ? E_CanUpgrade::OK
                                                                                : E_CanUpgrade::NotEnoughPiece;
}

void MountState::Upgrade(Answer answered) const {
    requestIf<cs_request_type::mount_upgrade>(Verdict::of(CanUpgrade(), E_CanUpgrade::OK, mountWords), {stat_.id},
                                              std::move(answered), mountWords);
}

PropertyMap MountState::Property() const {
    // Uses record() and not record_, because a mount that is not owned has its id only in its row.
    return mountProperties(record());
}

CommonInfo MountState::GetCommonInfo(CommonInfoType type) const {
    switch (type) {
        case CommonInfoType::rarity: return stat_.rarity;
        case CommonInfoType::id: return stat_.id;
        case CommonInfoType::name: return StringUtil::ToLocal(stat_.name);
        default: return {};
    }
}

void RidingState::update(const cs_riding& record) {
    record_ = record;
    // Runs after the record is replaced, so that the heroes are worked out with the new riding
    // level.
    ps_.feature<HeroRoster>().UpdateAllHeroPropertyPower();
}

uint8_t RidingState::levelupTimesMaxDaily() {
    return static_cast<uint8_t>(globalCount(E_g_global_var::riding_times_max_daily));
}

PropertyMap RidingState::Property() const {
    return ridingProperties(record_);
}

RidingState::E_CanLevelup RidingState::canLevelup(Consume consumeType, bool useDiamondReal) const {
    // The order of the tests decides which refusal the player reads when several apply; the
    // missing row for the next level comes first.
    if (!g_riding_levelup_k.contains(level() + 1)) return E_CanLevelup::AlreadyMax;
    // With a limit of 10, a count of 9 still passes and a count of 10 is refused.
    if (consumeType == Consume::money && ps_.daily().ridingLevelupTimes() >= levelupTimesMaxDaily())
        return E_CanLevelup::NotEnoughTimes;
    // A level can be filled before the player may leave it.
    if (ps_.level() < levelupStat().need_player_level && exp() >= levelupStat().need_exp)
        return E_CanLevelup::NotEnoughPlayerLevel;
    // With need_exp 100 and need_player_level 30, a player of level 20 gets this far at 99 exp and
    // is stopped above at 100.
    return canPayForStep(consumeType, useDiamondReal);
}

RidingState::E_CanLevelup RidingState::canPayForStep(Consume consumeType, bool useDiamondReal) const {
    using enum E_CanLevelup;
    if (consumeType == Consume::item) {
        // One piece of any item listed in the table is enough.
        const auto isHeld = [&](const auto& row) { return isEnoughItem(ps_, row.item_id, 1); };
        return g_riding_levelup_consume_item_k.findIf(isHeld) ? OK : NotEnoughItem;
    }
    // Any other way of paying has no price to check here.
    if (consumeType != Consume::money && consumeType != Consume::diamond) return OK;
    const E_g_res_type type = consumeType == Consume::money ? E_g_res_type::money : E_g_res_type::diamond;
    return ps_.isEnoughResource(type, g_riding_levelup_consume_type_k.at(consumeType).need_value, useDiamondReal)
               ? OK
               : NotEnoughRes;
}

void RidingState::levelup(Consume consumeType, VerdictWith<cs_riding_levelup_resp> answered) const {
    requestIf<cs_request_type::riding_levelup>(
        Verdict::of(canLevelup(consumeType, true), E_CanLevelup::OK, ridingWords), {idOf(consumeType)},
        std::move(answered), ridingWords);
}

Mounts::Mounts(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), riding_(std::make_shared<RidingState>(snapshot.riding, player)), isMountHide_(snapshot.mount_hide) {
    // The rows must come before the records, since take() refuses an id that has no state yet.
    for (const g_mount& row : g_mount_k) mounts_[row.id] = std::make_shared<MountState>(row, player);
    // Goes through take() and not mountUpdate(), so loading neither opens the first-mount window
    // nor calls on the roster.
    for (const cs_mount& record : snapshot.mounts) take(record);
}

bool Mounts::take(const cs_mount& record) {
    if (!mounts_.contains(record.id)) {
        logWarning("the server names mount {}, which has no row", record.id);
        return false;
    }
    const Mount& mount = mounts_.at(record.id);
    mount->update(record);
    // Shares the state held in mounts_, so later updates to that mount show through curMount_ too.
    if (mount->IsRide()) curMount_ = mount;
    return true;
}

int Mounts::MountNumHad() const {
    return static_cast<int>(std::ranges::count_if(mounts_, [](const auto& entry) { return entry.second->Had(); }));
}

void Mounts::mountUpdate(const cs_mount_new& news) {
    // Must be counted before take(), which marks the mount as owned; afterwards the count is at
    // least 1 and the first mount would go unnoticed.
    const bool hadNone = MountNumHad() == 0;
    // News of a mount without a row ends here, with no new power and no window.
    if (!take(news.mount)) return;
    ps_.feature<HeroRoster>().UpdateAllHeroPropertyPower();
    if (hadNone && !news.is_compound) UIWindowMgr::UISceneEvent_add(UIScene::EventType::mount_first, "FirstMount");
}

void Mounts::mountHide(Answer answered) {
    // isMountHide_ stays as it is until the server's push reaches mountHideUpdate().
    request<cs_request_type::mount_hide>({}, std::move(answered), mountWords);
}

}  // namespace legions
