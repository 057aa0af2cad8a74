/*
 * Picks heroes for recycling by the saved switches, previews the yield, and takes a recycle
 * through check, warnings, request and loot. The later steps run as callbacks, so what they need
 * is captured by value or looked up again.
 */
#include "recruit/recycle/hero_recycling.h"

#include "core/config/setting_util.h"
#include "core/text/color_util.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "recruit/recycle/recycle_data.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions::HeroRecycling {

bool isAutoChosen(const HeroState& hero, const std::string& keyPrefix) {
    const HeroTraining training = hero.growth<HeroTraining>();
    if (!training.CanDisintegrate()) return false;
    if (!SettingUtil::GetBool(keyPrefix + SettingUtil::EducatedStr) && training.HasEducated()) return false;
    return SettingUtil::GetBool(keyPrefix + ColorUtil::GetColorName(hero.rarity())) &&
           SettingUtil::GetBool(keyPrefix + std::string(enumName(hero.type())));
}

void preview(const cs_rewards& rewards, std::function<void()> recycle) {
    auto data = std::make_shared<RecycleRewardsPreviewData>();
    data->rwds = RwdUtil::CleanupEmpty(RwdUtil::CombineCSRewards({rewards}));
    data->callback = std::move(recycle);
    UIWindowMgr::open("UI_GeneralRecycleRewardsPreviewer", data);
}

void recycle(const std::vector<HeroPtr>& heroes, cs_hero_disintegrate_type yield, std::function<void()> done) {
    if (heroes.empty()) return;
    // Nothing chosen means no request, and `done` does not run.
    const HeroUtil::Sacrifice sacrifice = HeroUtil::GetGuidAndWraningArgs(heroes);
    const HeroRoster& roster = PlayerState::current().feature<HeroRoster>();
    // Checked before the warnings, which would otherwise ask about heroes that cannot go.
    if (const auto check = roster.canDisintegrate(sacrifice.guids, false); check != HeroRoster::E_CanDisintegrate::OK)
        return tell(Refusal(recycleHeroWords, check));
    // This may run after the function has returned, once the warnings are answered, so it owns the
    // guids and fetches the roster again instead of capturing the local reference.
    const auto request = [guids = sacrifice.guids, yield, done = std::move(done)] {
        PlayerState::current().feature<HeroRoster>().disintegrate(
            guids, whileWaiting(onSuccess([done](const cs_rewards& rewards) {
                // An empty bundle ends here: no loot is shown and `done` is not called, so a
                // caller cannot count on `done` after every success.
                if (RwdUtil::IsEmpty(rewards)) return;
                RwdUtil::LootRwds(rewards);
                if (done) done();
            })),
            false, yield);
    };
    HeroUtil::DestroyWarning(request, DlgTypeWithIgnore::hero_explode_precious,
                             DlgTypeWithIgnore::hero_explode_educated, sacrifice);
}

}  // namespace legions::HeroRecycling
