#include "activities/events/login_bonus/windows/login_bonus_show_data.h"
#include "activities/events/luck_round/activity_luck_round.h"
#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "activities/events/wishing_tree/windows/wish_picker.h"
#include "activities/hub/hub_records.h"
#include "base/failure.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "localserver/world/player.h"
#include "protocol/messages/social.h"
#include "support/game/gallery.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The turnplate with one spin used of three, two wins of the player's own and the server's list of them.
void showTurnplate(Gallery& g) {
    // The bots win every so often: by the turn of the day the server's list has company.
    g.server.moveTo("daily reset", "reset");
    localserver::Player& held = g.server.player();
    const auto resource = static_cast<uint8_t>(E_g_reward_type::resource);
    held.state.new_turnplate_self_records = {{static_cast<uint8_t>(E_g_reward_type::item), 121, 1},
                                             {resource, idOf(E_g_res_type::diamond), 20}};
    g.logIn();
    held.state.daily_calendar.new_turnplate_times = 1;
    held.push<cs_s_push_type::daily_calendar_update>(held.state.daily_calendar);
    g.settle();
    g.open("UI_Benefit", BenefitData(E_g_activity_type::new_turnplate));
    g.letTheMarqueePass();
    g.picture();
    g.tapText("Mine");
    g.settle();
    g.picture("own");
    g.tapText("Spin");
    g.wait(1.5f);
    g.picture("spin");
    // The day's spins all used: the count turns red.
    g.dismissLoot();
    held.state.daily_calendar.new_turnplate_times = 3;
    held.push<cs_s_push_type::daily_calendar_update>(held.state.daily_calendar);
    g.letTheMarqueePass();
    g.picture("used_up");
}

/// The luck round after one draw, with wins of others on the roster.
void showLuckRound(Gallery& g) {
    g.logIn();
    g.open("UI_Activity", ActivityData(E_g_activity_type::lucky_round));
    g.waitUntil([] { return PlayerState::current().feature<ActivityLuckRound>().IsVaild(); }, "the round");
    // The day's free draw, not yet taken.
    g.settle();
    g.picture("free");
    g.tap("RollButton");
    g.wait(4);
    g.dismissLoot();
    localserver::Player& held = g.server.player();
    for (const char* name : {"Aldric", "Brenna"})
        held.push<cs_s_push_type::new_world_msg>(
            {.type = cs_worldMsg_type::lucky_round,
             .content = "ui_luckround_msg",
             .values = {{name, false}, {"1", false}, {"121", false}, {"2", false}}});
    g.letTheMarqueePass();
    g.picture();
}

/// The lucky draw's pigs, closed, then one broken with the others showing what they held.
void showLuckyDraw(Gallery& g) {
    g.logIn();
    g.open("UI_Activity", ActivityData(E_g_activity_type::luckyDraw));
    g.letTheMarqueePass();
    g.picture();
    g.tap("pig_2/Btn");
    g.wait(1.5f);
    g.picture("broken");
    // The run's last draw made while the pigs still show: once they close, none is left and a pig says so.
    localserver::Player& held = g.server.player();
    held.state.activity_luckyDraw.times = g_vip_k.find(held.state.player_info.vip)->lucky_draw_times;
    held.state.activity_luckyDraw.ts = held.now();
    held.push<cs_s_push_type::luckyDraw_update>(held.state.activity_luckyDraw);
    g.dismissLoot();
    g.tap("pig_0/Btn");
    g.waitForText("You have none left in this event.");
    g.picture("none_left");
}

/// The pay box with a few lucky openings of others, then the chest bursting on a paid opening.
void showOpenBox(Gallery& g) {
    g.logIn();
    g.open("UI_Activity", ActivityData(E_g_activity_type::open_pay_box));
    localserver::Player& held = g.server.player();
    for (const char* name : {"Aldric", "Brenna", "Cedric", "Dorran", "Elspeth", "Fenwick", "Gareth", "Hilda"})
        held.push<cs_s_push_type::open_pay_box_msg>({name, 124, 1, static_cast<uint8_t>(E_g_reward_type::item)});
    g.letTheMarqueePass();
    g.picture();
    g.tap("OpenTen");
    g.settle();
    g.picture("burst");
    // The free opening taken: one chest has its price, and the next free one its countdown.
    g.tap("EffectTap");
    g.dismissLoot();
    g.tap("OpenOne");
    g.settle();
    g.tap("EffectTap");
    g.dismissLoot();
    g.settle();
    g.picture("paid");
}

/// One's own openings after ten at once.
void showOpenBoxList(Gallery& g) {
    g.logIn();
    g.open("UI_Activity", ActivityData(E_g_activity_type::open_pay_box));
    g.tap("OpenTen");
    g.settle();
    g.tap("EffectTap");
    g.dismissLoot();
    g.tap("MyListButton");
    g.waitFor("UI_OpenBoxInfoList");
    g.picture();
}

/// The login bonus on the third day of a group, whose last day pays double to VIP 5.
void showLoginBonus(Gallery& g) {
    localserver::Player& held = g.server.player();
    held.state.new_login_bonus = {1, 2, {}};
    g.logIn();
    g.open("UI_Benefit", BenefitData(E_g_activity_type::login_bonus));
    g.letTheMarqueePass();
    g.picture();
}

/// The monster challenge's page with its monster, and the selection of its battles.
void showMonsterChallenge(Gallery& g) {
    g.logIn();
    g.open("UI_Activity", ActivityData(E_g_activity_type::battle));
    g.letTheMarqueePass();
    g.picture();
}

void showMonsterSelect(Gallery& g) {
    g.logIn();
    g.open("UI_Monster_Select");
    g.picture();
}

/// The monthly sign-in's page in the benefits' window, five days signed; then today's signed too.
void showMonthlySignIn(Gallery& g) {
    localserver::Player& held = g.server.player();
    held.state.login_bonus = {.count = 5, .month = 3, .month_end_timer = {.ts = 0, .dur = 4000000000u}};
    g.logIn();
    g.open("UI_Benefit", BenefitData(E_g_activity_type::login_bonus));
    Node* body = g.find("ActiviteBody");
    if (!body) return fail("the benefits have no page");
    for (Node* page : body->children()) page->setActive(false);
    Assets::find<Template>("UI_LoginBonus")->instantiate(body).setActive(true);
    g.letTheMarqueePass();
    g.picture();
    g.tap("Btn");
    g.dismissLoot();
    g.settle();
    g.picture("signed");
}

/// A day that pays double from VIP 12.
void showSignInDay(Gallery& g) {
    g.logIn();
    g_login_bonus day = g_login_bonus_k.at(uint8_t{3}, uint8_t{7});
    day.double_vip_level = 12;
    g.open("UI_LoginBonus_Show", LoginBonusShowData(day));
    g.picture();
}

/// The wishing tree with its places empty and a few lucky wishes of others.
void showHeroWishNew(Gallery& g) {
    g.logIn();
    auto& tree = PlayerState::current().feature<ActivityWishingTreeState>();
    for (const char* name : {"Aldric", "Brenna", "Cedric", "Dorran", "Elspeth", "Fenwick", "Gareth", "Hilda"})
        tree.AddRankRecord({name, 121, 3, static_cast<uint8_t>(E_g_reward_type::item)});
    g.open("UI_HeroWish_New");
    g.wait(1);
    g.picture();
    std::set<uint16_t> taken;
    int place = 0;
    for (const auto& hero : PlayerState::current().feature<HeroRoster>().heroStates().Values()) {
        if (place == 4) break;
        if (taken.contains(hero->hero_id()) || !SelectFilter(*hero, {})) continue;
        taken.insert(hero->hero_id());
        g.tap("HeroPlace_" + std::to_string(place++) + "/Place");
        g.waitFor("UI_HeroSelect");
        g.tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
        g.settle();
    }
    g.wait(1);
    g.picture("chosen");
    // The free wish taken: the next one has its price.
    g.tap("WishBtn");
    g.dismissLoot();
    g.settle();
    g.picture("wished");
}

/// The older window of the tree, with a few lucky wishes of others.
void showHeroWish(Gallery& g) {
    g.logIn();
    auto& tree = PlayerState::current().feature<ActivityWishingTreeState>();
    for (const char* name : {"Aldric", "Brenna"})
        tree.AddRankRecord({name, 121, 3, static_cast<uint8_t>(E_g_reward_type::item)});
    g.open("UI_HeroWish");
    g.wait(1);
    g.picture();
}

const GalleryEntry windows[] = {
    {"UI_HeroWish", showHeroWish},
    {"UI_HeroWish_New", showHeroWishNew},
    {"UI_NewTurnplate", showTurnplate},
    {"UI_LuckRoundActivity", showLuckRound},
    {"UI_Activite_ZaPuMan", showLuckyDraw},
    {"UI_OpenBox", showOpenBox},
    {"UI_OpenBoxInfoList", showOpenBoxList},
    {"UI_NewLoginBonus", showLoginBonus},
    {"UI_MonsterChallenge_Activite", showMonsterChallenge},
    {"UI_Monster_Select", showMonsterSelect},
    {"UI_LoginBonus", showMonthlySignIn},
    {"UI_LoginBonus_Show", showSignInDay},
};

const randomTaps::BeyondTheTown beyondTheTown = {
    {"UI_LoginBonus", "the benefits' login-bonus tab shows its newer page; the monthly sign-in is opened by nothing"},
    {"UI_LoginBonus_Show", "no window of the game opens the monthly sign-in's day preview"},
    {"UI_HeroWish", "the wishing tree opens its newer window; the older one is opened by nothing"},
};

}  // namespace
}  // namespace legions
