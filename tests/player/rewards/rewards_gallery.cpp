/*
 * Supplies the picture gallery with the reward windows, each filled with sample records. Every
 * entry pairs a window's name with a visit that logs in and opens it; the loot and the choice of
 * heroes have visits of their own, because they also take named pictures.
 */
#include "player/player_targets.h"
#include "player/rewards/loots.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/rewards/windows/ui_fly_rwd.h"
#include "protocol/records.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

cs_rewards someRewards() {
    cs_rewards rewards = RwdUtil::RwdId2CSRwds(900201);
    RwdUtil::AddReward(rewards, E_g_reward_type::resource, idOf(E_g_res_type::diamond), 150);
    return rewards;
}

// Each InitBy call adds its pages to the same Loots, so one bundle leads through all the kinds
// that showLoot names.
Loots everyPage() {
    cs_arena_rank_update arena{.highest_rank = 14, .rwds = someRewards()};
    for (const uint16_t id : {102, 103, 104, 105}) arena.rwds.items.push_back({id, 3});
    arena.rwds.heros.push_back({.id = 15001});
    arena.rwds.player_exp = 50;
    arena.rwds.energy.push_back({idOf(E_g_energy_type::pve), 20});
    Loots loots;
    loots.InitBy_Arena(arena, 8);
    loots.InitBy_Item({211, 3});
    loots.InitByVIPExp(100, 1);
    return loots;
}

void showLoot(Gallery& gallery) {
    auto& state = gallery.server.player().state;
    // With 10 experience at level 6, the 50 in the bundle reach back into level 5, which is what
    // brings the level's page.
    state.player_info.level = 6;
    state.player_info.vip = 2;
    state.player_exp = 10;
    gallery.logIn();
    RwdUtil::LootRwds(everyPage());
    for (const std::string page : {"hero", "arena", "", "level", "vip"}) {
        gallery.waitFor(forceGuide::getName_Loot_OKBtn());
        gallery.picture(page);
        // The last page stays up, since a tap there would close the loot.
        if (page != "vip") gallery.tap(forceGuide::getName_Loot_OKBtn());
    }
}

template <class Record>
GalleryEntry::Visit opening(std::string window, Record (*record)()) {
    // Copies the name and the function, as the visit runs long after this returns. The record is
    // built only after the login.
    return [=](Gallery& gallery) {
        gallery.logIn();
        gallery.open(window, record());
    };
}

void showChoices(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_SevenDayActivities_ShowFinal", ChooseRewardData(212, 1));
    gallery.picture("heroes");
}

ShowRewParam seasonGift() {
    ShowRewParam param;
    param.title = "Season's Gift";
    param.desc = "For all who held the walls this season.";
    param.button = "Claim";
    param.reward = someRewards();
    param.canGet = true;
    return param;
}

// The plus sign turns a lambda into a plain function pointer, without which the compiler could not
// deduce Record.
const GalleryEntry windows[] = {
    {"UI_Loot", showLoot},
    {"UI_FlyRwd", opening(
                      "UI_FlyRwd", +[] { return FlyRwdData(E_g_function::back_pack); })},
    {"UI_BoxDetails", opening(
                          "UI_BoxDetails", +[] { return BoxDetailsData(211); })},
    {"UI_BackBoxObtp", opening(
                           "UI_BackBoxObtp", +[] { return Obtpdata(211, "ui_back_box_obtp"); })},
    {"UI_SevenDayActivities_ShowFinal", showChoices},
    {"UI_Reward_Box", opening(
                          "UI_Reward_Box", +[] { return RewardBoxParam(someRewards(), RewardBoxState::Open); })},
    {"UI_ShowRew", opening("UI_ShowRew", seasonGift)},
};

}  // namespace
}  // namespace legions
