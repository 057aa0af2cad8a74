/*
 * Drives the skill requests of heroes through a client against a test server: opening a hero's
 * eye, learning, raising and teaching skills at the tower, and taking or raising passive skills
 * between heroes. Each fixture first writes small known rows into the shared tables and logs the
 * client in. The tests then loop over cases: put the player back to a state where the request
 * would pass, apply the case's edit, snapshot what the player holds, send the request, and compare
 * answer and holdings. That order matters, because a snapshot taken before the edit would count
 * the edit itself as a change. Edits to the tables outlive a case unless the reset or the case
 * undoes them.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <tuple>

#include "localserver/features/heroes/possessions.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "tables/rows.h"
#include "tables/rules/hero_property_sum.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

// One below the stage that the task asks for, 7, so that a hero at stage 6 has an eye but has not
// met its stage task. The two limits can then be told apart.
constexpr uint8_t kEyeStage = 6;

/// A hero whose eye takes 8 duels, 12 explorations, level 30 and stage 7, and 4 of one item to open or 1 of another to
/// force; the eye exists from stage 6 on.
class SkyEye : public testing::Test {
protected:
    // Runs after the members are initialised, so the rows go in with the server already built and
    // are in place before the login. The rarity is a copy of the row of the first ordinary hero,
    // and goes back under its own key with the fields not named here unchanged.
    SkyEye() {
        g_global_var_k.put(
            {.id = idOf(E_g_global_var::hero_skill_passively_unlock_4_need_hero_stage), .val_int = kEyeStage});
        g_global_var_k.put({.id = idOf(E_g_global_var::force_sky_eye_is_open), .val_int = 1});
        // The result is dereferenced unchecked, so the tables must hold at least one hero of the
        // normal type.
        const g_hero& row = *g_hero_k.findIf([](const g_hero& hero) { return hero.type == E_g_hero_type::normal; });
        g_hero_rarity rarity = g_hero_rarity_k.at(row.init_rarity);
        rarity.rts_pvp_eye_task_value = 8;
        rarity.explore_eye_task_value = 12;
        rarity.hero_level_eye_task_value = 30;
        rarity.hero_stage_eye_task_value = 7;
        // The two prices are in different items, which lets the test see from the item that is
        // gone which of the two requests was charged.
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
        // The hero is rebuilt in place under the same guid, so an eye opened or a stage lowered by
        // the case before does not carry over. The table row is found by the id of the hero being
        // replaced, so he must still be in the player's list.
        cs_hero& hero = heroOf(player, guid);
        hero = recruit(guid, g_hero_k.at(hero.id));
        hero.level = 30;
        hero.stage = 7;
        hero.eye_data.rtsPvp_value = 8;
        hero.eye_data.explore_value = 12;
        // Exactly the price of one opening and of one forcing, so that a request that succeeds
        // leaves 0 of its item.
        player.state.items = {{kOpening, 4}, {kForcing, 1}};
        player.state.player_info.level = 50;
        return hero;
    }

    // With short_ at 0 the player stands exactly at the level that unlocks the function, with 1
    // just below it: an unlock level of 20 would give 20 and 19. The subtraction is done in int,
    // hence the cast back to the width of the level.
    static void levelShortOfTheEye(Player& owner, int short_) {
        owner.state.player_info.level =
            static_cast<uint8_t>(g_function_unlock_k.at(E_g_function::hero_sky_eye).unlock_player_level - short_);
        // Zeroed so that the level is the one thing that differs between the case at the threshold
        // and the case below it.
        owner.state.player_info.vip = 0;
    }

    static constexpr uint16_t kOpening = 106;
    static constexpr uint16_t kForcing = 107;
    // The order of these members matters: the player reference and the client are both initialised
    // from the server, and members are initialised in the order of their declaration.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t guid = 0;
};

// Eleven cases, each sent once as a plain opening and once as a forced one, make 22 requests.
// Shortfalls in the tasks refuse the plain opening but not the forced one, while the stage, an eye
// already open, missing items and a closed function stop both.
TEST_F(SkyEye, OpensOnlyFromItsStageOnOnceAndWhenItsTasksAreMetUnlessForced) {
    struct Case {
        const char* name;
        std::function<void(cs_hero&, Player&)> edit;
        cs_error opening, forcing;
    };
    // Leaves the hero as atTheEye() made him, which is the state in which both requests succeed.
    const auto none = [](cs_hero&, Player&) {};
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const cs_error short_ = cs_error::COMMON_TIPS_not_enough_res;
    // Every edit but the first departs from the passing state in one respect, so an unexpected
    // answer points at one rule. Counts sit one below their limits, such as 7 duels of 8 or level
    // 29 of 30, to pin the comparison at its edge.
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
        {"as the eye's function opens", [](cs_hero&, Player& owner) { levelShortOfTheEye(owner, 0); }, cs_error::ok,
         cs_error::ok},
        {"before the eye's function opens", [](cs_hero&, Player& owner) { levelShortOfTheEye(owner, 1); },
         cs_error::function_not_open, cs_error::function_not_open},
        {"forcing switched off",
         [](cs_hero&, Player&) {
             // This changes a table and not the player, so atTheEye() does not undo it. The loop
             // sets the variable back to 1 before the next edit.
             g_global_var_k.put({.id = idOf(E_g_global_var::force_sky_eye_is_open), .val_int = 0});
         },
         cs_error::ok, refused},
    };
    for (const Case& test : cases) {
        for (const bool forced : {false, true}) {
            SCOPED_TRACE(std::string(test.name) + (forced ? ", forced" : ""));
            // Has to come before the edit: set afterwards, it would switch forcing on again in the
            // case that switches it off.
            g_global_var_k.put({.id = idOf(E_g_global_var::force_sky_eye_is_open), .val_int = 1});
            cs_hero& hero = atTheEye();
            test.edit(hero, player);
            // Read after the edit, because the case of an eye open already starts from 1 and a
            // refusal must leave it at 1, not at 0.
            const uint8_t wasOpen = hero.eye_data.is_unlock;
            const auto heldBefore = player.state.items;

            // The same edit has two expected answers, one for each request.
            const cs_error expected = forced ? test.forcing : test.opening;
            EXPECT_EQ(client.ask(forced ? cs_request_type::request_force_hero_open_eye
                                        : cs_request_type::request_hero_open_eye,
                                 codec::encode(cs_ulong{guid})),
                      expected);
            if (expected == cs_error::ok) {
                // The hero is looked up again by his guid and not read through the reference taken
                // before the request, so the check does not depend on the server having left him
                // in the same place in memory.
                EXPECT_EQ(heroOf(player, guid).eye_data.is_unlock, 1);
                EXPECT_EQ(itemsHeld(player, forced ? kForcing : kOpening), 0u);
            } else {
                EXPECT_EQ(heroOf(player, guid).eye_data.is_unlock, wasOpen);
                // The count of entries and the amounts together show that nothing was taken or
                // added. Where the items were cleared, the loop below has nothing to check and the
                // size alone must still be 0.
                EXPECT_EQ(player.state.items.size(), heldBefore.size());
                for (const cs_item& item : heldBefore) EXPECT_EQ(itemsHeld(player, item.id), item.count);
            }
        }
    }
}

}  // namespace
}  // namespace legions::localserver

namespace legions::localserver {
namespace {

/// A skill of the tower's with three levels, and a beast's like it; a hero's first slot opens at stage 0, the second at
/// stage 2.
constexpr uint32_t kTowerSkill = 60'500;
// Rows for the levels get the skill's id plus the level, 60501 to 60503 for the skill and 60521 to
// 60523 for the beast's, so the gap of 20 keeps the two ranges apart.
constexpr uint32_t kTowerBeast = 60'520;

// The members are public because the cases are lambdas that take a SkillTower&. A test body
// belongs to a class derived from the fixture, and C++ does not let it reach protected members
// through a reference to the base.
class SkillTower : public testing::Test {
public:
    SkillTower() {
        // The skill is modelled on one that the tower's own table already lists, so its rarity and
        // class are ones found in a tower skill; only its ids are new.
        g_hero_skill skill = g_hero_skill_k.at(g_skill_tower_k.begin()->skill_id);
        skill.id = kTowerSkill;
        skill.template_id = kTowerSkill;
        g_hero_skill_k.put(skill);
        // Copied from the tower's skill, so the rarity is the same and the beast's skill differs
        // in its ids, its passive flag and its class.
        g_hero_skill beast = skill;
        beast.id = beast.template_id = kTowerBeast;
        beast.is_passitively_skill = 1;
        beast.skill_classify = idOf(E_g_hero_skill_classify_of_passitively::xuanwu);
        g_hero_skill_k.put(beast);
        // Three rows and no fourth make 3 the last level, which the case of raising past the last
        // level relies on.
        for (uint8_t level = 1; level <= 3; ++level) {
            g_hero_skill_level_k.put({.id = kTowerSkill, .level = level});
            g_hero_skill_level_k.put({.id = kTowerBeast, .level = level});
        }
        // Prices of learning are keyed by rarity, so this one row serves both skills.
        g_skill_tower_import_k.put({.rarity = skill.rarity, .consume_dust_number = 10, .consume_diamond_number = 10});
        for (uint8_t level = 1; level <= 3; ++level) {
            // The loop starts at 1, which leaves the id kTowerSkill itself free in the price
            // tables. A later case uses it for a row of level 0.
            const uint32_t id = kTowerSkill + level;
            g_skill_tower_levelup_k.put({.id = id,
                                         .rarity = skill.rarity,
                                         .level = level,
                                         .consume_dust_number = 10,
                                         .consume_diamond_number = 10,
                                         .classify = skill.skill_classify});
            // The beast's skill gets prices for raising but none for teaching, as no case here
            // teaches it.
            g_skill_tower_levelup_k.put({.id = kTowerBeast + level,
                                         .rarity = beast.rarity,
                                         .level = level,
                                         .consume_dust_number = 10,
                                         .consume_diamond_number = 10,
                                         .classify = beast.skill_classify});
            g_skill_tower_export_k.put({.id = id,
                                        .rarity = skill.rarity,
                                        .level = level,
                                        .consume_dust_number = 10,
                                        .consume_diamond_number = 10,
                                        .classify = skill.skill_classify});
        }
        for (const auto& [variable, stage] :
             {std::pair{E_g_global_var::hero_skill_passively_unlock_1_need_hero_stage, 0},
              {E_g_global_var::hero_skill_passively_unlock_2_need_hero_stage, 2}})
            g_global_var_k.put({.id = idOf(variable), .val_int = stage});
        client.logIn();
    }

    /// The tower's skill at `level`, two fresh ordinary heroes, and dust and diamonds enough.
    void ready(uint8_t level) {
        // A level of 0 stands for a skill that the tower lists but has not learned, the starting
        // point for learning; raising and teaching need at least 1. The items and the tables are
        // not reset here, so a case that changes those has to restore them itself.
        player.state.skill_tower.list = {{kTowerSkill, level}};
        player.state.heros.clear();
        // Both heroes come from the same row, so they share faction and rarity and are told apart
        // by guid alone.
        const uint16_t id = g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::normal; })->id;
        giver = addHero(player, id).guid;
        taker = addHero(player, id).guid;
        // All three dusts are granted because the rarity of the copied skill, and with it the dust
        // that it costs, depends on the tables. An action costs 10 by the rows above, so 100
        // covers it amply.
        for (const E_g_res_type dust : {E_g_res_type::blue_dust, E_g_res_type::purple_dust, E_g_res_type::orange_dust})
            grant(player, {Goods::resource(dust, 100)});
        grant(player, {Goods::resource(E_g_res_type::diamond, 100)});
        // Exactly the threshold and not a level above it, so each case that succeeds also shows
        // that the unlock level itself is enough.
        player.state.player_info.level = towerOpensAt();
        player.state.player_info.vip = 0;
        // Some cases put the giver into a line-up or an exploration. Both lists are emptied so
        // that such an entry does not last into the next case.
        player.state.bas.clear();
        player.state.explore.queue_list.clear();
    }

    cs_hero& hero(uint64_t guid) { return heroOf(player, guid); }

    // Learns from the giver and pays in dust. Positions count from 1, so position 1 is
    // passively_skill_l[0]; position 0 is no slot and is refused.
    cs_error learn(uint8_t position = 1) {
        return client.ask(cs_request_type::request_skill_tower_import,
                          codec::encode(cs_skill_tower_import{kTowerSkill, position, giver,
                                                              static_cast<uint8_t>(cs_skill_tower_import_type::dust)}));
    }
    // Raising also names a giver, who must hold the skill at that position, just as for learning.
    cs_error raise(uint8_t position = 1) {
        return client.ask(cs_request_type::request_skill_tower_levelup,
                          codec::encode(cs_skill_tower_levelup{
                              kTowerSkill, position, giver, static_cast<uint8_t>(cs_skill_tower_leveup_type::dust)}));
    }

    /// The tower holds the beast's skill at level 1, and the giver is the card of a beast.
    void beastWithCard(E_g_global_var card) {
        // The beast's skill is of the class xuanwu, so the xuanwu card and the common card can
        // raise it while the zhuque card is refused. The card's hero id comes from the global
        // variable, and the new hero replaces the giver that ready() set.
        player.state.skill_tower.list = {{kTowerBeast, 1}};
        giver = addHero(player, static_cast<uint16_t>(globalCount(card))).guid;
        hero(giver).passively_skill_l[0] = {kTowerBeast, 1};
    }
    cs_error raiseTheBeast() {
        return client.ask(cs_request_type::request_skill_tower_levelup,
                          codec::encode(cs_skill_tower_levelup{
                              kTowerBeast, 1, giver, static_cast<uint8_t>(cs_skill_tower_leveup_type::dust)}));
    }
    cs_error learnTheBeast() {
        return client.ask(cs_request_type::request_skill_tower_import,
                          codec::encode(cs_skill_tower_import{kTowerBeast, 1, giver,
                                                              static_cast<uint8_t>(cs_skill_tower_import_type::dust)}));
    }

    /// The player's level that opens the tower of the skill's rarity.
    static uint8_t towerOpensAt() {
        // Each rarity of skill has its own function and so its own unlock level. A rarity that is
        // none of the three named falls through to skill_tower3.
        const uint8_t rarity = g_hero_skill_k.at(kTowerSkill).rarity;
        const E_g_function function = rarity == E_g_hero_skill_rarity::blue     ? E_g_function::skill_tower
                                      : rarity == E_g_hero_skill_rarity::purple ? E_g_function::skill_tower1
                                      : rarity == E_g_hero_skill_rarity::golden ? E_g_function::skill_tower2
                                                                                : E_g_function::skill_tower3;
        return g_function_unlock_k.at(function).unlock_player_level;
    }
    // Teaching names the taker and no giver, since the skill comes from the tower at the level
    // held there. Without an argument no stones are added to the attempt.
    cs_error teach(uint8_t position = 1, uint8_t stones = 0) {
        return client.ask(
            cs_request_type::request_skill_tower_export,
            codec::encode(cs_skill_tower_export{kTowerSkill, position, taker,
                                                static_cast<uint8_t>(cs_skill_tower_export_type::dust), stones}));
    }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t giver = 0, taker = 0;
};

// A case gives the tower's level, an edit on top of ready(level), and the request to send. Where
// the point is a refusal, the edit otherwise supplies what the request needs, so that the rule
// named is the one left to refuse it.
TEST_F(SkillTower, LearnsRaisesAndTeachesOnlyWhatTheHeroesAndItsLevelsAllow) {
    struct Case {
        const char* name;
        uint8_t level;
        std::function<void(SkillTower&)> edit;
        std::function<cs_error(SkillTower&)> ask;
        cs_error expected;
    };
    // What learning and raising need from the giver: the skill in his first slot. The level of 1
    // there is the hero's own and independent of the tower's.
    const auto holdsIt = [](SkillTower& t) { t.hero(t.giver).passively_skill_l[0] = {kTowerSkill, 1}; };
    const auto none = [](SkillTower&) {};
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const Case cases[] = {
        {"learning", 0, holdsIt, [](SkillTower& t) { return t.learn(); }, cs_error::ok},
        {"learning a skill whose price the tables lack", 0, holdsIt,
         [](SkillTower& t) {
             // The row is removed and put back within the request itself, because ready() does not
             // restore tables and nothing of a case runs after its request. Left out, it would
             // make later learning fail. The copy must be taken before the erase.
             const g_skill_tower_import kept = g_skill_tower_import_k.at(g_hero_skill_k.at(kTowerSkill).rarity);
             g_skill_tower_import_k.erase(kept.rarity);
             const cs_error answer = t.learn();
             g_skill_tower_import_k.put(kept);
             return answer;
         },
         refused},
        {"raising a skill that the tower does not hold", 1,
         [&](SkillTower& t) {
             // The giver does hold the skill, which leaves the empty tower as the reason for the
             // refusal.
             holdsIt(t);
             t.player.state.skill_tower.list.clear();
         },
         [](SkillTower& t) { return t.raise(); }, refused},
        {"teaching a hero who is no ordinary one", 1,
         [](SkillTower& t) {
             // The new taker replaces the ordinary one from ready(), so the type of hero is what
             // differs from the teaching that succeeds.
             const g_hero& row =
                 *g_hero_k.findIf([](const g_hero& hero) { return hero.type != E_g_hero_type::normal; });
             t.taker = addHero(t.player, row.id).guid;
         },
         [](SkillTower& t) { return t.teach(); }, refused},
        {"learning from a protected hero", 0,
         [&](SkillTower& t) {
             holdsIt(t);
             t.hero(t.giver).is_protect = true;
         },
         [](SkillTower& t) { return t.learn(); }, refused},
        {"learning from a hero without it there", 0, holdsIt, [](SkillTower& t) { return t.learn(2); }, refused},
        {"learning again", 1, holdsIt, [](SkillTower& t) { return t.learn(); }, refused},
        {"raising", 1, holdsIt, [](SkillTower& t) { return t.raise(); }, cs_error::ok},
        {"raising what is not learned", 0, holdsIt, [](SkillTower& t) { return t.raise(); }, refused},
        {"raising past the last level", 3, holdsIt, [](SkillTower& t) { return t.raise(); }, refused},
        {"raising with a protected hero", 1,
         [&](SkillTower& t) {
             holdsIt(t);
             t.hero(t.giver).is_protect = true;
         },
         [](SkillTower& t) { return t.raise(); }, refused},
        {"raising with a hero who never held it", 1, none, [](SkillTower& t) { return t.raise(); }, refused},
        {"raising with a hero without it at the position named", 1, holdsIt, [](SkillTower& t) { return t.raise(2); },
         refused},
        {"raising before the tower of its rarity opens", 1,
         [&](SkillTower& t) {
             holdsIt(t);
             t.player.state.player_info.level = static_cast<uint8_t>(towerOpensAt() - 1);
         },
         [](SkillTower& t) { return t.raise(); }, cs_error::function_not_open},
        {"raising a beast's skill with its card", 1,
         [](SkillTower& t) { t.beastWithCard(E_g_global_var::skill_tower_xuanwu_card_id); },
         [](SkillTower& t) { return t.raiseTheBeast(); }, cs_error::ok},
        {"raising a beast's skill with the common card", 1,
         [](SkillTower& t) { t.beastWithCard(E_g_global_var::skill_tower_common_card_id); },
         [](SkillTower& t) { return t.raiseTheBeast(); }, cs_error::ok},
        {"raising a beast's skill with another beast's card", 1,
         [](SkillTower& t) { t.beastWithCard(E_g_global_var::skill_tower_zhuque_card_id); },
         [](SkillTower& t) { return t.raiseTheBeast(); }, refused},
        {"learning a beast's skill", 0,
         [](SkillTower& t) {
             // The card is one that can raise this skill and the level is 0, so neither a wrong
             // card nor a skill already learned explains the refusal: a beast's skill is not to be
             // learned this way.
             t.beastWithCard(E_g_global_var::skill_tower_xuanwu_card_id);
             t.player.state.skill_tower.list = {{kTowerBeast, 0}};
         },
         [](SkillTower& t) { return t.learnTheBeast(); }, refused},
        {"raising with a hero of the line-up", 1,
         [&](SkillTower& t) {
             holdsIt(t);
             t.player.state.bas = {{.type = cs_ba_type::offensive, .heros = {t.giver}}};
         },
         [](SkillTower& t) { return t.raise(); }, refused},
        {"learning from a hero away exploring", 0,
         [&](SkillTower& t) {
             holdsIt(t);
             // Being named in one of the hero fields of an exploration queue is enough to count
             // the giver as away.
             t.player.state.explore.queue_list = {{.hero03_guid = t.giver, .queue_type = 2}};
         },
         [](SkillTower& t) { return t.learn(); }, refused},
        {"teaching", 2, none, [](SkillTower& t) { return t.teach(); }, cs_error::ok},
        {"teaching what is not learned", 0, none, [](SkillTower& t) { return t.teach(); }, refused},
        {"teaching what is not learned where the tables price it", 0, none,
         [](SkillTower& t) {
             // The case before has no price row for level 0, so a missing price alone could refuse
             // it. Here such a row exists and the request must still be refused, which shows that
             // the level itself is checked. The row is erased afterwards so that later cases do
             // not find it.
             const g_hero_skill& skill = g_hero_skill_k.at(kTowerSkill);
             g_skill_tower_export_k.put({.id = kTowerSkill,
                                         .rarity = skill.rarity,
                                         .level = 0,
                                         .consume_dust_number = 10,
                                         .consume_diamond_number = 10,
                                         .classify = skill.skill_classify});
             const cs_error answer = t.teach();
             g_skill_tower_export_k.erase(kTowerSkill);
             return answer;
         },
         refused},
        {"learning from a position that is not", 0, holdsIt, [](SkillTower& t) { return t.learn(0); }, refused},
        {"teaching into a locked slot", 2, none, [](SkillTower& t) { return t.teach(2); }, refused},
        {"teaching into an open slot that the hero's rarity lacks", 2, [](SkillTower& t) { t.hero(t.taker).stage = 2; },
         [](SkillTower& t) {
             // Stage 2 has opened the second slot, so the limit left is the rarity's count of
             // places, cut to 1 for the length of this request. The original row is kept as a copy
             // and put back, since ready() does not restore it.
             const g_hero_rarity kept = g_hero_rarity_k.at(g_hero_k.at(t.hero(t.taker).id).init_rarity);
             g_hero_rarity onePlace = kept;
             onePlace.passively_skill_cnt = 1;
             g_hero_rarity_k.put(onePlace);
             const cs_error answer = t.teach(2);
             g_hero_rarity_k.put(kept);
             return answer;
         },
         refused},
        {"teaching into the second slot once it is open", 2, [](SkillTower& t) { t.hero(t.taker).stage = 2; },
         [](SkillTower& t) { return t.teach(2); }, cs_error::ok},
        {"teaching beside the same skill", 2,
         [](SkillTower& t) {
             // The skill sits in the second slot and teaching aims at the first, so accepting it
             // would leave the hero with the same skill twice.
             cs_hero& taker = t.hero(t.taker);
             taker.stage = 2;
             taker.passively_skill_l[1] = {kTowerSkill, 1};
         },
         [](SkillTower& t) { return t.teach(); }, refused},
        {"teaching over the skill at a higher level", 2,
         [](SkillTower& t) { t.hero(t.taker).passively_skill_l[0] = {kTowerSkill, 3}; },
         [](SkillTower& t) { return t.teach(); }, refused},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ready(test.level);
        test.edit(*this);
        // A full copy made after the edit and before the request, so that the comparison sees only
        // what the request did.
        const cs_player_state before = player.state;

        EXPECT_EQ(test.ask(*this), test.expected);
        if (test.expected == cs_error::ok) {
            // Learning and raising change the tower's list, teaching changes a hero, so a
            // difference in either counts as the request having taken effect.
            EXPECT_TRUE(player.state.skill_tower.list != before.skill_tower.list || player.state.heros != before.heros);
        } else {
            // A refusal must cost nothing: the tower, the heroes, the three dusts and the diamonds
            // have to be as they were.
            EXPECT_EQ(player.state.skill_tower.list, before.skill_tower.list);
            EXPECT_EQ(player.state.heros, before.heros);
            EXPECT_EQ(std::tie(player.state.blue_dust, player.state.purple_dust, player.state.orange_dust,
                               player.state.diamond),
                      std::tie(before.blue_dust, before.purple_dust, before.orange_dust, before.diamond));
        }
    }
}

/// At a chance of a half, three stones of a quarter each make an attempt certain: two fill the gap, and one more fits
/// when they fill it exactly.
TEST_F(SkillTower, TheStonesOfAnAttemptAreSpentUpToWhatMakesItCertain) {
    const auto stone = static_cast<uint16_t>(globalCount(E_g_global_var::skill_replace_stone_item_id));
    // The counts below rest on this value, so the test stops here if the tables say otherwise. A
    // quarter and a half are exact in binary, which makes the float comparison and the sums exact:
    // 0.5 + 2 x 0.25 is 1.
    ASSERT_EQ(TableUtil::GetGlobalVarFloat(E_g_global_var::skill_replace_stone_item_prob), 0.25f);
    const g_hero_skill& skill = g_hero_skill_k.at(kTowerSkill);
    // Matching rows are copied out first and written back in a second loop, so that the table is
    // not modified while it is being iterated.
    std::vector<g_skill_tower_export> halves;
    for (const g_skill_tower_export& row : g_skill_tower_export_k) {
        if (row.rarity == skill.rarity && row.classify == skill.skill_classify) halves.push_back(row);
    }
    for (g_skill_tower_export& row : halves) {
        // With the extra chance at 0, the stones are the one thing added to the half.
        row.prob = 0.5f;
        row.probextra = 0;
        g_skill_tower_export_k.put(row);
    }
    // A missing entry counts as 0, so the check does not depend on whether an emptied stack stays
    // in the list.
    const auto stonesHeld = [&] {
        const auto found = std::ranges::find(player.state.items, stone, &cs_item::id);
        return found == player.state.items.end() ? 0u : found->count;
    };
    struct Case {
        const char* name;
        uint8_t level;
        // Stones held before the request; left is what must remain after it, equal to held where
        // the request is refused.
        uint32_t held;
        std::function<cs_error(SkillTower&)> ask;
        cs_error expected;
        uint32_t left;
    };
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    // Builds the request for a number of stones. The number is captured by value because the inner
    // lambda outlives the call that made it.
    const auto teaching = [](uint8_t stones) { return [stones](SkillTower& t) { return t.teach(1, stones); }; };
    // From 10 stones, 2 leave 8 and 3 leave 7; a fourth is beyond the limit of three and refuses
    // the whole request instead of being ignored. The answer ok means that the attempt was
    // accepted, so these cases check the answer and the stones and not whether the skill was
    // taught.
    for (const Case& test : {
             Case{"teaching without stones", 2, 10, teaching(0), cs_error::ok, 10},
             Case{"teaching with two", 2, 10, teaching(2), cs_error::ok, 8},
             Case{"teaching with as many as make it certain", 2, 10, teaching(3), cs_error::ok, 7},
             Case{"teaching with one more than that", 2, 10, teaching(4), refused, 10},
             Case{"teaching with more than are held", 2, 2, teaching(3), cs_error::COMMON_TIPS_not_enough_res, 2},
             Case{"learning with stones, which its level has no chance for", 0, 10,
                  [](SkillTower& t) {
                      // ready() gives the giver no skill, so it is put in here; without it the
                      // request would be refused for that and not for the stone.
                      t.hero(t.giver).passively_skill_l[0] = {kTowerSkill, 1};
                      return t.client.ask(
                          cs_request_type::request_skill_tower_import,
                          codec::encode(cs_skill_tower_import{
                              kTowerSkill, 1, t.giver, static_cast<uint8_t>(cs_skill_tower_import_type::diamond), 1}));
                  },
                  refused, 10},
         }) {
        SCOPED_TRACE(test.name);
        ready(test.level);
        // ready() leaves the items alone, so stones remaining from the case before are removed
        // first. The player then holds exactly the number that the case names.
        std::erase_if(player.state.items, [&](const cs_item& item) { return item.id == stone; });
        player.state.items.push_back({stone, test.held});
        EXPECT_EQ(test.ask(*this), test.expected);
        EXPECT_EQ(stonesHeld(), test.left);
    }
}

}  // namespace
}  // namespace legions::localserver

namespace legions::localserver {
namespace {

/// A skill of three levels, and a beast's like it; a hero's first slot opens at stage 0, the second at stage 2.
constexpr uint32_t kSkill = 60'700;
// Shares everything with kSkill but its ids, passive flag and class, so a different answer comes
// from its being a beast's.
constexpr uint32_t kBeastSkill = 60'710;

// Two heroes take part: the giver, whose skill is used, and the taker, who receives or raises it.
// Unlike the tower's fixture, this one keeps copies of the two table rows that its helpers edit,
// and ready() writes them back before each case.
class PassiveSkills : public testing::Test {
public:
    PassiveSkills() {
        // The model is a skill whose rarity has a row of its own and whose class is no beast's;
        // otherwise kSkill itself could be refused as a beast's.
        g_hero_skill skill = *g_hero_skill_k.findIf(
            [](const g_hero_skill& row) { return g_hero_skill_rarity_k.contains(row.rarity) && !isMonster(row); });
        skill.id = kSkill;
        skill.template_id = kSkill;
        g_hero_skill_k.put(skill);
        skill.id = skill.template_id = kBeastSkill;
        skill.is_passitively_skill = 1;
        skill.skill_classify = idOf(E_g_hero_skill_classify_of_passitively::xuanwu);
        g_hero_skill_k.put(skill);
        for (uint8_t level = 1; level <= 3; ++level) {
            g_hero_skill_level_k.put({.id = kSkill, .level = level});
            g_hero_skill_level_k.put({.id = kBeastSkill, .level = level});
        }
        for (const auto& [variable, stage] :
             {std::pair{E_g_global_var::hero_skill_passively_unlock_1_need_hero_stage, 0},
              {E_g_global_var::hero_skill_passively_unlock_2_need_hero_stage, 2}})
            g_global_var_k.put({.id = idOf(variable), .val_int = stage});
        client.logIn();
        // Saved once the constructor's own edits are done, so that what ready() restores is the
        // fixture's version of the row.
        skillRow = g_hero_skill_k.at(kSkill);
        rarityRow = g_hero_rarity_k.at(g_hero_k.at(heroId()).init_rarity);
    }

    // Used for both heroes and for finding the rarity row, so a change to that row touches giver
    // and taker alike.
    static uint16_t heroId() {
        return g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::normal; })->id;
    }
    /// The skill asks for a hero of the taker's faction, or of another.
    void skillAsksFaction(bool theTakers) {
        g_hero_skill row = skillRow;
        row.replace_condition_type = idOf(E_g_hero_skill_replace_condition_type::faction);
        // For a taker of faction 2 the skill would ask for 2 or for 3. The second value need not
        // be a faction that exists, as long as it is not the taker's.
        row.replace_condition_value0 = g_hero_k.at(heroId()).faction + (theTakers ? 0 : 1);
        g_hero_skill_k.put(row);
    }
    /// The heroes' rarity has so many places a page; the taker's second slot is open.
    void placesOfTheRarity(uint8_t places) {
        // With 2 places the second slot is the last one allowed, with 1 it is lacking. Opening
        // that slot by stage leaves the count of places to decide. It needs the taker from
        // ready(), so it belongs in a case's edit.
        g_hero_rarity row = rarityRow;
        row.passively_skill_cnt = places;
        g_hero_rarity_k.put(row);
        hero(taker).stage = 2;
    }
    /// The player so many levels short of the function.
    void levelShortOf(E_g_function function, int short_) {
        player.state.player_info.level =
            static_cast<uint8_t>(g_function_unlock_k.at(function).unlock_player_level - short_);
        player.state.player_info.vip = 0;
    }
    void holdAmulets(uint32_t count) {
        // Replaces the whole list of items, so amulets are then the only thing held.
        player.state.items = {
            {static_cast<uint16_t>(globalCount(E_g_global_var::skill_replace_Amulet_item_id)), count}};
    }

    static bool isMonster(const g_hero_skill& row) {
        using Class = E_g_hero_skill_classify_of_passitively;
        // A test of a range: it counts every class numbered from xuanwu to qinglong, both
        // included, as a beast's.
        return row.skill_classify >= idOf(Class::xuanwu) && row.skill_classify <= idOf(Class::qinglong);
    }

    /// Two fresh ordinary heroes, the giver with the skill in its first slot, and a player with money and diamonds.
    void ready() {
        // The table rows go back first, undoing skillAsksFaction() and placesOfTheRarity() from
        // the case before.
        g_hero_skill_k.put(skillRow);
        g_hero_rarity_k.put(rarityRow);
        player.state.heros.clear();
        player.state.items.clear();
        player.state.player_info.level = 50;
        giver = addHero(player, heroId()).guid;
        taker = addHero(player, heroId()).guid;
        hero(giver).passively_skill_l[0] = {kSkill, 1};
        // The taker's first slot is emptied explicitly, so that a skill that the hero might start
        // with cannot affect the taking.
        hero(taker).passively_skill_l[0] = {};
        // Being in a line-up, an exploration or a hegemony team bars a hero from giving, so traces
        // of earlier cases are removed from all three.
        player.state.bas.clear();
        player.state.explore.queue_list.clear();
        player.state.hegemony_bas.clear();
        player.state.money = 1'000'000;
        grant(player, {Goods::resource(E_g_res_type::diamond, 100'000)});
    }

    cs_hero& hero(uint64_t guid) { return heroOf(player, guid); }

    // Here slot is the taker's and from is the giver's, both counted from 1 like the tower's
    // positions. Payment is in money, of which ready() provides a million; the amulet and the
    // stones are extras that cost items.
    cs_error replace(uint8_t slot = 1, uint32_t from = 1, bool amulet = false, uint16_t stones = 0) {
        const uint8_t money = idOf(E_g_hero_skill_consume_type::money);
        return client.ask(
            cs_request_type::hero_passively_skill_replace,
            codec::encode(cs_hero_passively_skill_replace{taker, slot, giver, from, money, amulet, stones}));
    }
    // The slot is the taker's alone. No slot is named for the giver, though he too must hold the
    // skill.
    cs_error raise(uint8_t slot = 1) {
        const uint8_t money = idOf(E_g_hero_skill_consume_type::money);
        return client.ask(cs_request_type::hero_passively_skill_levelup,
                          codec::encode(cs_hero_passively_skill_levelup{taker, slot, giver, money}));
    }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t giver = 0, taker = 0;
    // The unedited rows, from which the helpers start and to which ready() returns, so edits do
    // not pile up from case to case.
    g_hero_skill skillRow;
    g_hero_rarity rarityRow;
};

// Covers both requests, taking and raising, plus one turn of a page. Several rules come in pairs
// on either side of a limit, such as the level at which a function opens and the one below, or a
// rarity with two places and with one.
TEST_F(PassiveSkills, AreTakenAndRaisedOnlyInOpenSlotsFromUnprotectedHeroesThatHoldThem) {
    struct Case {
        const char* name;
        std::function<void(PassiveSkills&)> edit;
        std::function<cs_error(PassiveSkills&)> ask;
        cs_error expected;
    };
    const auto none = [](PassiveSkills&) {};
    const auto protect = [](PassiveSkills& t) { t.hero(t.giver).is_protect = true; };
    // Puts the skill into the taker's first slot, as raising requires. The same edit refuses a
    // taking, because the slot then holds what would be taken.
    const auto heldAtLevel = [](uint8_t level) {
        return [level](PassiveSkills& t) { t.hero(t.taker).passively_skill_l[0] = {kSkill, level}; };
    };
    const auto replace = [](PassiveSkills& t) { return t.replace(); };
    const auto raise = [](PassiveSkills& t) { return t.raise(); };
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const Case cases[] = {
        {"taking", none, replace, cs_error::ok},
        {"turning to a page past the last", none,
         [](PassiveSkills& t) {
             // Pages count from 0, so kPassivePages is the first number past the last page.
             return t.client.ask(cs_request_type::request_change_skill_use_page,
                                 codec::encode(cs_ulong_double{t.taker, kPassivePages}));
         },
         refused},
        {"taking from a protected hero", protect, replace, refused},
        {"taking into a locked slot", none, [](PassiveSkills& t) { return t.replace(2); }, refused},
        {"taking what the slot holds", heldAtLevel(1), replace, refused},
        {"taking what another slot of the page holds",
         [](PassiveSkills& t) {
             t.hero(t.taker).stage = 2;
             t.hero(t.taker).passively_skill_l[1] = {kSkill, 1};
         },
         replace, refused},
        {"taking from an empty slot", none, [](PassiveSkills& t) { return t.replace(1, 2); }, refused},
        {"taking from itself", none,
         [](PassiveSkills& t) {
             // The guid is changed in the request and not in the edit; ready() assigns both guids
             // again, so the next case has two heroes once more.
             t.taker = t.giver;
             return t.replace(2);
         },
         refused},
        {"taking from itself onto another page", none,
         [](PassiveSkills& t) {
             t.taker = t.giver;
             // Page 1 is the second page. A skill may repeat across pages only if it comes from
             // another hero, so naming the same hero as giver is refused here as well.
             return t.replace(passiveSlotsOfPage(1).front());
         },
         refused},
        {"raising in a slot that is not", heldAtLevel(1), [](PassiveSkills& t) { return t.raise(0); }, refused},
        {"raising", heldAtLevel(1), raise, cs_error::ok},
        {"raising on a protected hero",
         [&](PassiveSkills& t) {
             heldAtLevel(1)(t);
             protect(t);
         },
         raise, refused},
        {"raising on a hero without the skill",
         [&](PassiveSkills& t) {
             // The taker has the skill and a slot to raise it in, so what is lacking is the
             // giver's copy.
             heldAtLevel(1)(t);
             t.hero(t.giver).passively_skill_l[0] = {};
         },
         raise, refused},
        {"raising in a locked slot", [](PassiveSkills& t) { t.hero(t.taker).passively_skill_l[1] = {kSkill, 1}; },
         [](PassiveSkills& t) { return t.raise(2); }, refused},
        {"raising past the last level", heldAtLevel(3), raise, refused},
        {"taking as the function opens",
         [](PassiveSkills& t) { t.levelShortOf(E_g_function::hero_skill_passively_replace, 0); }, replace,
         cs_error::ok},
        {"taking before the function opens",
         [](PassiveSkills& t) { t.levelShortOf(E_g_function::hero_skill_passively_replace, 1); }, replace,
         cs_error::function_not_open},
        {"taking a beast's skill", [](PassiveSkills& t) { t.hero(t.giver).passively_skill_l[0] = {kBeastSkill, 1}; },
         replace, refused},
        {"taking for a hero of the faction that the skill asks", [](PassiveSkills& t) { t.skillAsksFaction(true); },
         replace, cs_error::ok},
        {"taking for a hero of another faction than the skill asks",
         [](PassiveSkills& t) { t.skillAsksFaction(false); }, replace, refused},
        {"taking into the last place of the rarity", [](PassiveSkills& t) { t.placesOfTheRarity(2); },
         [](PassiveSkills& t) { return t.replace(2); }, cs_error::ok},
        {"taking into a place that the rarity lacks", [](PassiveSkills& t) { t.placesOfTheRarity(1); },
         [](PassiveSkills& t) { return t.replace(2); }, refused},
        {"taking from a place that the giver's rarity lacks",
         [](PassiveSkills& t) {
             // The cut to one place also reaches the giver, who shares the rarity. His second slot
             // is opened and filled, and the taker's first slot is free, so the place that the
             // giver lacks is what refuses this.
             t.placesOfTheRarity(1);
             t.hero(t.giver).stage = 2;
             t.hero(t.giver).passively_skill_l[1] = {kSkill, 1};
         },
         [](PassiveSkills& t) { return t.replace(1, 2); }, refused},
        {"taking with an amulet", [](PassiveSkills& t) { t.holdAmulets(1); },
         [](PassiveSkills& t) { return t.replace(1, 1, true); }, cs_error::ok},
        {"taking with an amulet not held", none, [](PassiveSkills& t) { return t.replace(1, 1, true); },
         cs_error::COMMON_TIPS_not_enough_res},
        {"taking from a skill card with an amulet",
         [](PassiveSkills& t) {
             // The amulet is held, so the refusal comes from the giver being a skill card and not
             // from a missing item.
             t.holdAmulets(1);
             const g_hero& card = *g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::skill; });
             t.giver = addHero(t.player, card.id).guid;
             t.hero(t.giver).passively_skill_l[0] = {kSkill, 1};
         },
         [](PassiveSkills& t) { return t.replace(1, 1, true); }, refused},
        {"raising as the function opens",
         [&](PassiveSkills& t) {
             heldAtLevel(1)(t);
             t.levelShortOf(E_g_function::hero_skill_passively_levelup, 0);
         },
         raise, cs_error::ok},
        {"raising before the function opens",
         [&](PassiveSkills& t) {
             heldAtLevel(1)(t);
             t.levelShortOf(E_g_function::hero_skill_passively_levelup, 1);
         },
         raise, cs_error::function_not_open},
        {"raising in the last place of the rarity",
         [](PassiveSkills& t) {
             t.placesOfTheRarity(2);
             t.hero(t.taker).passively_skill_l[1] = {kSkill, 1};
         },
         [](PassiveSkills& t) { return t.raise(2); }, cs_error::ok},
        {"raising in a place that the rarity lacks",
         [](PassiveSkills& t) {
             t.placesOfTheRarity(1);
             t.hero(t.taker).passively_skill_l[1] = {kSkill, 1};
         },
         [](PassiveSkills& t) { return t.raise(2); }, refused},
        {"raising a beast's skill",
         [](PassiveSkills& t) {
             // Both heroes hold the same beast's skill, which for an ordinary skill would be
             // enough to raise it.
             t.hero(t.taker).passively_skill_l[0] = {kBeastSkill, 1};
             t.hero(t.giver).passively_skill_l[0] = {kBeastSkill, 1};
         },
         raise, refused},
        {"taking from a hero of the line-up",
         [](PassiveSkills& t) { t.player.state.bas = {{.type = cs_ba_type::offensive, .heros = {t.giver}}}; }, replace,
         refused},
        {"taking from a hero of the line-up with an amulet",
         [](PassiveSkills& t) {
             // An amulet does not lift the bar on a hero of the line-up, and as it is held, its
             // absence cannot be the reason for the refusal.
             t.holdAmulets(1);
             t.player.state.bas = {{.type = cs_ba_type::offensive, .heros = {t.giver}}};
         },
         [](PassiveSkills& t) { return t.replace(1, 1, true); }, refused},
        {"taking from a hero away exploring",
         [](PassiveSkills& t) { t.player.state.explore.queue_list = {{.hero05_guid = t.giver, .queue_type = 1}}; },
         replace, refused},
        {"raising on a hero of the line-up",
         [&](PassiveSkills& t) {
             heldAtLevel(1)(t);
             t.player.state.bas = {{.type = cs_ba_type::defensive, .heros = {t.giver}}};
         },
         raise, refused},
        {"raising on a hero of a hegemony team",
         [&](PassiveSkills& t) {
             heldAtLevel(1)(t);
             // A team of the hegemony binds its heroes just as the ordinary line-up does, in a
             // list of its own.
             t.player.state.hegemony_bas = {{.season_id = 1, .team_id = 2, .heros = {t.giver}}};
         },
         raise, refused},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ready();
        test.edit(*this);
        // Taken after the edit, so that the amulets, heroes and line-ups that the edit put in
        // count as held before.
        const Holdings before(player);

        EXPECT_EQ(test.ask(*this), test.expected);
        if (test.expected == cs_error::ok) {
            EXPECT_NE(player.state.heros, before.heroes);
        } else {
            // A refusal is compared against the whole snapshot, so a cost charged before the
            // request was turned down would show here.
            EXPECT_TRUE(holdsAsBefore(player, before));
        }
    }
}

/// The stones that go with a taking to raise its chance are spent with it; without them it is refused.
TEST_F(PassiveSkills, TheStonesThatGoWithATakingAreSpent) {
    // The taking uses 2 stones: from 3 held, 1 is left, while 1 held is too few and stays
    // untouched. Both cases end with 1 stone, so the answer and the heroes are what tell them
    // apart.
    const auto stone = static_cast<uint16_t>(globalCount(E_g_global_var::skill_replace_stone_item_id));
    for (const auto& [held, expected, left] :
         {std::tuple{3u, cs_error::ok, 1u}, std::tuple{1u, cs_error::COMMON_TIPS_not_enough_res, 1u}}) {
        SCOPED_TRACE(held);
        ready();
        player.state.items = {{stone, held}};
        const auto before = player.state.heros;
        EXPECT_EQ(replace(1, 1, false, 2), expected);
        // Compares the entire list, so nothing else may be added to the items either; the price
        // itself is paid in money.
        EXPECT_EQ(player.state.items, (std::vector<cs_item>{{stone, left}}));
        // The heroes must have changed exactly when the request was accepted, which checks both
        // directions in one line.
        EXPECT_EQ(player.state.heros != before, expected == cs_error::ok);
    }
}

}  // namespace
}  // namespace legions::localserver
