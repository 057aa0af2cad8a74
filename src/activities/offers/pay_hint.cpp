/*
 * Works out for each VIP level whether its box can be bought and has been looked at, and keeps one
 * flag for the dot. The whole table is gone through again whenever VIP experience or real diamonds
 * change, while Look settles a single level and asks for a check at once. Looked-at marks live in
 * the preferences, so they outlast the session.
 */
#include "activities/offers/pay_hint.h"

#include "core/game_mgr.h"
#include "engine/services/preferences.h"
#include "player/identity/player_info.h"
#include "player/pay/pay_records.h"
#include "player/profile/profile_hooks.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder payPlace{90};
const TopLevelHint<PayHint> payHint(payPlace);

const auto filled = ProfileHooks::payHint.fill([]() -> std::shared_ptr<HintSystem> {
    const Ref<HintMgr> hints = HintMgr::Instance();
    return hints ? hints->GetHintSystem<PayHint>() : nullptr;
});

bool canBuy(uint8_t level) {
    return PlayerState::current().feature<PayRecords>().canBuyVipBox(level) == PayRecords::E_CanBuyVipBox::OK;
}

}  // namespace

PayHint::PayHint() {
    SetFunction(E_g_function::pay, true);
    PlayerState& player = PlayerState::current();
    player.feature<PayRecords>().eventVipExpUpdate.subscribe(this, [this](uint32_t) { ReInit(); });
    player.eventResourceUpdate(E_g_res_type::diamond_real).subscribe(this, [this](uint32_t) { ReInit(); });
    ReInit();
}

std::string PayHint::getkey(uint8_t level) {
    const auto player = GameMgr::findPlayerState();
    if (!player) return {};
    return fmt::format("{}|{}~IsLook_ID_{}", player->playerInfo().ServerID(), player->playerId(), level);
}

bool PayHint::isLook(uint8_t level) {
    const std::string key = getkey(level);
    // Without a player there is no key, and the level counts as looked at, which keeps the dot
    // dark.
    return key.empty() || Preferences::getInt(key) == 1;
}

void PayHint::ReInit() {
    result_.clear();
    r_ = false;
    for (const g_vip& row : g_vip_k) {
        const bool buyable = canBuy(row.level);
        const bool looked = buyable && isLook(row.level);
        // False covers two cases, a box not yet looked at and one that cannot be bought, so the
        // map alone does not decide the dot.
        result_[row.level] = looked;
        if (buyable && !looked) r_ = true;
    }
}

void PayHint::Look(uint8_t level) {
    if (const std::string key = getkey(level); !key.empty()) Preferences::setInt(key, 1);
    result_[level] = true;
    // Asks canBuy again for that reason. If level 1 is looked at and level 2 cannot be bought,
    // looking at level 3 leaves only level 2 false, and the dot goes out.
    r_ = std::ranges::any_of(result_, [](const auto& entry) { return !entry.second && canBuy(entry.first); });
    if (const Ref<HintMgr> hints = HintMgr::Instance()) hints->ForceCheckHintSystemOnce(shared_from_this());
}

std::optional<bool> PayHint::Check() {
    // Raised at every check, even when the state is the same as before.
    delegate_showTips.raise(r_);
    return r_;
}

}  // namespace legions
