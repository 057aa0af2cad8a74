#include <gmock/gmock.h>

#include "localserver/features/heroes/possessions.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

constexpr uint8_t kEyeStage = 6;

/// A hero whose eye takes 8 duels, 12 explorations, level 30 and stage 7, and 4 of one item to open or 1 of another to
/// force; the eye exists from stage 6 on.
class SkyEye : public testing::Test {
protected:
    SkyEye() {
        g_global_var_k.put(
            {.id = idOf(E_g_global_var::hero_skill_passively_unlock_4_need_hero_stage), .val_int = kEyeStage});
        g_global_var_k.put({.id = idOf(E_g_global_var::force_sky_eye_is_open), .val_int = 1});
        const g_hero& row = *g_hero_k.findIf([](const g_hero& hero) { return hero.type == E_g_hero_type::normal; });
        g_hero_rarity rarity = g_hero_rarity_k.at(row.init_rarity);
        rarity.rts_pvp_eye_task_value = 8;
        rarity.explore_eye_task_value = 12;
        rarity.hero_level_eye_task_value = 30;
        rarity.hero_stage_eye_task_value = 7;
        rarity.sky_eye_open_need_item_id = kOpening;
        rarity.sky_eye_open_need_item_value = 4;
        rarity.force_open_eye_need_item = kForcing;
        rarity.force_open_eye_need_item_sum = 1;
        g_hero_rarity_k.put(rarity);
        client.logIn();
        guid = addHero(player, row.id).guid;
    }

    /// The hero with every task met and the player with both items.
    cs_hero& atTheEye() {
        cs_hero& hero = heroOf(player, guid);
        hero = recruit(guid, g_hero_k.at(hero.id));
        hero.level = 30;
        hero.stage = 7;
        hero.eye_data.rtsPvp_value = 8;
        hero.eye_data.explore_value = 12;
        player.state.items = {{kOpening, 4}, {kForcing, 1}};
        return hero;
    }

    static constexpr uint16_t kOpening = 106;
    static constexpr uint16_t kForcing = 107;
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t guid = 0;
};

TEST_F(SkyEye, OpensOnlyFromItsStageOnOnceAndWhenItsTasksAreMetUnlessForced) {
    struct Case {
        const char* name;
        std::function<void(cs_hero&, Player&)> edit;
        cs_error opening, forcing;
    };
    const auto none = [](cs_hero&, Player&) {};
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const cs_error short_ = cs_error::COMMON_TIPS_not_enough_res;
    const Case cases[] = {
        {"every task met", none, cs_error::ok, cs_error::ok},
        {"below the eye's stage", [](cs_hero& hero, Player&) { hero.stage = kEyeStage - 1; }, refused, refused},
        {"open already", [](cs_hero& hero, Player&) { hero.eye_data.is_unlock = 1; }, refused, refused},
        {"a duel short", [](cs_hero& hero, Player&) { hero.eye_data.rtsPvp_value = 7; }, refused, cs_error::ok},
        {"an exploration short", [](cs_hero& hero, Player&) { hero.eye_data.explore_value = 11; }, refused,
         cs_error::ok},
        {"a level short", [](cs_hero& hero, Player&) { hero.level = 29; }, refused, cs_error::ok},
        {"at the eye's stage, short of the task's", [](cs_hero& hero, Player&) { hero.stage = kEyeStage; }, refused,
         cs_error::ok},
        {"without the items", [](cs_hero&, Player& owner) { owner.state.items.clear(); }, short_, short_},
        {"forcing switched off",
         [](cs_hero&, Player&) {
             g_global_var_k.put({.id = idOf(E_g_global_var::force_sky_eye_is_open), .val_int = 0});
         },
         cs_error::ok, refused},
    };
    for (const Case& test : cases) {
        for (const bool forced : {false, true}) {
            SCOPED_TRACE(std::string(test.name) + (forced ? ", forced" : ""));
            g_global_var_k.put({.id = idOf(E_g_global_var::force_sky_eye_is_open), .val_int = 1});
            cs_hero& hero = atTheEye();
            test.edit(hero, player);
            const uint8_t wasOpen = hero.eye_data.is_unlock;
            const auto heldBefore = player.state.items;

            const cs_error expected = forced ? test.forcing : test.opening;
            EXPECT_EQ(client.ask(forced ? cs_request_type::request_force_hero_open_eye
                                        : cs_request_type::request_hero_open_eye,
                                 codec::encode(cs_ulong{guid})),
                      expected);
            if (expected == cs_error::ok) {
                EXPECT_EQ(heroOf(player, guid).eye_data.is_unlock, 1);
                EXPECT_EQ(itemsHeld(player, forced ? kForcing : kOpening), 0u);
            } else {
                EXPECT_EQ(heroOf(player, guid).eye_data.is_unlock, wasOpen);
                EXPECT_EQ(player.state.items.size(), heldBefore.size());
                for (const cs_item& item : heldBefore) EXPECT_EQ(itemsHeld(player, item.id), item.count);
            }
        }
    }
}

}  // namespace
}  // namespace legions::localserver
