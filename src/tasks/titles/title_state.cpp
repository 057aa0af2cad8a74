/*
 * Keeps the player's titles in step with the server. The snapshot fills the list once, and three
 * pushes then add, update or remove records in it. A change is framed by two readings of the worn
 * buff ids: if they differ, the heroes' properties are recounted before the event is raised. A new
 * title or level also queues a scene event for the town, while wearing goes out as a request whose
 * result arrives through the update push.
 */
#include "tasks/titles/title_state.h"

#include <algorithm>

#include "heroes/collections/hero_roster.h"
#include "heroes/hero_hooks.h"
#include "player/rewards/windows/ui_fly_rwd.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The one refusal of the check has the key "ui_adornlimit".
constexpr RefusalWords titleWords{"ui_"};

const PlayerFeature<TitleState> titleState;
const FeaturePush<cs_s_push_type::title_add> handle_title_add(&TitleState::add);
const FeaturePush<cs_s_push_type::title_update> handle_title_update(&TitleState::update);
const FeaturePush<cs_s_push_type::title_delete> handle_title_delete(&TitleState::remove);

const auto wornBuffs = HeroHooks::TitleGloablBuffIdL.fill(
    [](const PlayerState& player) { return player.feature<TitleState>().wornBuffIds(); });

/// The town shows the title flying to the player's head when it plays its events.
void announce(const cs_title& record) {
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::title_new, FlyRwdData(record.id, record.index));
}

bool announces(const UIScene::Event& event, uint16_t id) {
    if (event.eventType != UIScene::EventType::title_new) return false;
    const auto* data = dynamic_cast<const FlyRwdData*>(event.param.payload().get());
    return data && data->TitleId == id;
}

}  // namespace

// The row is looked up on first use and the pointer kept until the next record; a new level shows
// only because `update` clears it.
const g_title& Title::stat() const {
    if (!stat_) stat_ = &g_title_k.at(s_.id, s_.index);
    return *stat_;
}

Title::E_CanEquip Title::canEquip() const {
    // A worn title passes before the limit is looked at, so it can still be taken off when 3 of 3
    // are worn.
    if (onPlayer()) return E_CanEquip::OK;
    const TitleState& state = ps_.feature<TitleState>();
    return state.titleOnPlayerCntCurrent() < state.titleOnPlayerCntMax() ? E_CanEquip::OK : E_CanEquip::AlreadyMax;
}

void Title::update(const cs_title& record) {
    s_ = record;
    stat_ = nullptr;
}

void Title::equip(Answer answered) const {
    const Verdict check = canEquip() == E_CanEquip::OK ? Verdict() : Refusal(titleWords, std::string("adornlimit"));
    requestIf<cs_request_type::title_equip>(check, {s_.id}, std::move(answered));
}

TitleState::TitleState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_title& record : snapshot.titles) titles_.push_back(std::make_shared<Title>(record, player));
}

std::shared_ptr<Title> TitleState::get(uint16_t id) const {
    const auto found = std::ranges::find_if(titles_, [id](const auto& title) { return title->id() == id; });
    return found == titles_.end() ? nullptr : *found;
}

uint32_t TitleState::titleOnPlayerCntCurrent() const {
    return static_cast<uint32_t>(std::ranges::count_if(titles_, [](const auto& title) { return title->onPlayer(); }));
}

uint32_t TitleState::titleOnPlayerCntMax() const {
    const auto most = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::title_on_player_cnt_init));
    const auto needVip =
        static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::title_on_player_cnt_update_need_vip));
    // Reaching the VIP level gives exactly one place more: with a base of 3 and a need of 5, VIP 4
    // may wear 3 and VIP 5 may wear 4.
    return most + (ps_.vip() >= needVip ? 1 : 0);
}

std::vector<uint32_t> TitleState::wornBuffIds() const {
    std::vector<uint32_t> buffs;
    for (const auto& title : titles_) {
        if (title->onPlayer()) buffs.push_back(title->buffId());
    }
    return buffs;
}

void TitleState::add(const cs_title& record) {
    const std::vector<uint32_t> before = wornBuffIds();
    // A title granted again replaces the old record, so its id stays in the list once; it moves to
    // the end.
    erase(record.id);
    announce(record);
    titles_.push_back(std::make_shared<Title>(record, ps_));
    recountHeroes(before);
    eventTitleAdd.raise();
}

void TitleState::update(const cs_title& record) {
    const auto title = get(record.id);
    if (!title) return;
    if (title->index() != record.index) {
        // Only the newest level flies in.
        UIWindowMgr::UISceneEvent_removeAll(
            [id = record.id](const UIScene::Event& event) { return announces(event, id); });
        announce(record);
    }
    // The record is changed in place, so the ids must be read first; afterwards the old ones are
    // gone. Whoever holds this Title sees the new status.
    const std::vector<uint32_t> before = wornBuffIds();
    title->update(record);
    recountHeroes(before);
    eventTitleUpate.raise();
}

void TitleState::remove(uint16_t id) {
    const std::vector<uint32_t> before = wornBuffIds();
    erase(id);
    recountHeroes(before);
    eventTitleRemove.raise();
}

void TitleState::recountHeroes(const std::vector<uint32_t>& buffsBefore) const {
    // The lists are compared in order, so the same ids in another order count as a change too.
    if (wornBuffIds() != buffsBefore) ps_.feature<HeroRoster>().UpdateAllHeroPropertyPower();
}

void TitleState::erase(uint16_t id) {
    std::erase_if(titles_, [id](const auto& title) { return title->id() == id; });
}

}  // namespace legions
