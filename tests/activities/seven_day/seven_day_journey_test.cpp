// The seven days' window by taps, from the town's top button: claiming a reached task, a later day's task, the way
// to a locked function, and the day's half-price offer.
#include "activities/events/seven_day/seven_day_activities_hint.h"
#include "activities/events/seven_day/seven_day_activities_state.h"
#include "activities/events/seven_day/windows/seven_day_go.h"
#include "engine/text/label.h"
#include "heroes/collections/hero_roster.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/player.h"
#include "player/player_targets.h"
#include "support/game/go_ways.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "support/game/switched_off.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {
namespace {

using Type = E_g_sevenDay_activity_type;

class SevenDayJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        server.player().state.player_info.level = 30;
    }

    void openFromTheTown() {
        logIn();
        tapText("Seven Days");
        waitFor("UI_SevenDayActivities");
        settle();
    }

    void choose(const std::string& tab) {
        tap(tab);
        settle();
    }

    static std::string task(uint8_t day, Type type, uint8_t index) {
        return fmt::format("panel_{}/task_{}_{}", day, idOf(type), index);
    }

    /// Whether a task's progress is in the colour of a met target, the colour that its target always has.
    bool shownMet(const std::string& progress) const {
        return find(progress + "/m_Target_Cur")->get<UIText>().style() ==
               find(progress + "/m_Target_Need")->get<UIText>().style();
    }

    static const SevenDayActivitiesState& days() { return player().feature<SevenDayActivitiesState>(); }
};

TEST_F(SevenDayJourney, TheTopButtonOpensOnTodayAndAReachedTaskPaysAndMovesToTheClaimedList) {
    server.moveTo("seven days", "day");
    openFromTheTown();
    EXPECT_TRUE(find("day_2")->get<UIToggle>().Checked()) << "the second day is today";
    EXPECT_FALSE(find("day_1")->get<UIToggle>().Checked());

    const std::string login = task(2, Type::daily_login, 2);
    EXPECT_EQ(find(login)->parent()->name(), "m_Grid_Task_Get");
    EXPECT_EQ(textOf(login + "/m_ButtonName"), "Claim");
    tap(login + "/m_Button");
    dismissLoot();
    EXPECT_TRUE(days().findTask(Type::daily_login, 2)->isGet());
    EXPECT_EQ(textOf(login + "/m_ButtonName"), "Claimed");
    EXPECT_EQ(find(login)->parent()->name(), "m_Grid_Task_End");
    tapSwitchedOff(*this, login + "/m_Button");
}

// A task that counts one hero says "hero"; one that counts three says "heroes".
TEST_F(SevenDayJourney, ACountOfOneReadsInTheSingular) {
    openFromTheTown();
    choose("panel_1/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::hero_equip_level)));
    EXPECT_EQ(textOf(task(1, Type::battleArray_hero_equip_level_num, 1) + "/m_Desc_Dtailed"),
              "1 hero of the line-up with all gear at level 2.");
    EXPECT_EQ(textOf(task(1, Type::battleArray_hero_equip_level_num, 2) + "/m_Desc_Dtailed"),
              "3 heroes of the line-up with all gear at level 5.");
}

// The days' dot changes in the red dots' own pass, which no message brings: the button's dot follows it in the same
// frame.
TEST_F(SevenDayJourney, TheTopButtonsDotFollowsTheDaysDotFrameByFrame) {
    logIn();
    const auto hint = SevenDayActivitiesHint::find();
    ASSERT_TRUE(hint);
    waitUntil([&] { return hint->mainButton.showTips; }, "a reached task to light the days' dot");
    const std::string dot = forceGuide::getName_MainButton_Button(E_g_function::sevenDayActivities) + "/HintIcon";
    step();
    EXPECT_TRUE(isShown(dot));
    hint->mainButton.set(false);
    bool relit = false;
    for (int frame = 0; frame < 2 * 30; ++frame) {
        step();
        ASSERT_EQ(isShown(dot), hint->mainButton.showTips) << "frame " << frame;
        relit = relit || hint->mainButton.showTips;
    }
    EXPECT_TRUE(relit) << "the next pass lights it again, since the task still waits";
}

TEST_F(SevenDayJourney, AReachedTaskOfALaterDayWaitsForItsDay) {
    openFromTheTown();
    choose("day_2");
    const std::string level = task(2, Type::daily_level, 2);
    EXPECT_EQ(textOf(level + "/m_ButtonName"), "Claim") << "level 30 reaches the target of 10";
    tap(level + "/m_Button");
    waitForText("This day has not come yet.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(days().findTask(Type::daily_level, 2)->isGet());
}

TEST_F(SevenDayJourney, AProgressFarPastItsTargetIsShownAsLargeAsTheTarget) {
    server.moveTo("seven days", "day");
    server.moveTo("seven days", "day");
    openFromTheTown();
    const std::string progress = task(3, Type::daily_power, 3) + "/m_Target";
    ASSERT_EQ(textOf(progress + "/m_Target_Cur").size(), 6u) << "the veteran's power has six digits";
    EXPECT_EQ(find(progress + "/m_Target_Cur")->get<Label>().layout().fontSize,
              find(progress + "/m_Target_Need")->get<Label>().layout().fontSize);
}

// A rank target is met by a rank at or above it; an unranked player (0) has reached none, and is shown short of it.
TEST_F(SevenDayJourney, ARankTargetIsShownMetOnlyByARankReached) {
    server.moveTo("seven days", "day");
    openFromTheTown();
    choose("panel_2/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::arena)));
    const std::string progress = task(2, Type::arena_ranking, 1) + "/m_Target";
    ASSERT_EQ(textOf(progress + "/m_Target_Need"), "500");
    for (const auto& [rank, met] : {std::pair{0u, false}, {30u, true}, {500u, true}, {501u, false}}) {
        server.player().push<cs_s_push_type::arena_rank_update>({.highest_rank = rank, .rank = rank});
        settle();
        EXPECT_EQ(textOf(progress + "/m_Target_Cur"), std::to_string(rank));
        EXPECT_EQ(shownMet(progress), met) << "rank " << rank;
    }
}

// The world boss's rank is a rank too: 3 is within 10.
TEST_F(SevenDayJourney, AWorldBossRankWithinItsTargetIsShownMet) {
    for (int day = 1; day < 7; ++day) server.moveTo("seven days", "day");
    openFromTheTown();
    choose("panel_7/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::world_boss)));
    const std::string progress = task(7, Type::worldBoss_Rank, 1) + "/m_Target";
    for (const auto& [rank, met] : {std::pair{0u, false}, {3u, true}, {11u, false}}) {
        server.player().push<cs_s_push_type::sevenDay_activity_value_update>(
            {.index = 0, .type = idOf(Type::worldBoss_Rank), .value = rank});
        settle();
        EXPECT_EQ(textOf(progress + "/m_Target_Cur"), std::to_string(rank));
        EXPECT_EQ(shownMet(progress), met) << "rank " << rank;
    }
}

TEST_F(SevenDayJourney, GoOnATaskWhoseFunctionIsLockedTellsTheLock) {
    g_function_unlock arena = g_function_unlock_k.at(E_g_function::arena);
    arena.unlock_player_level = 99;
    g_function_unlock_k.put(arena);
    openFromTheTown();
    choose("day_2");
    choose("panel_2/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::arena)));
    const std::string battles = task(2, Type::arena_battle_times, 1);
    EXPECT_EQ(textOf(battles + "/m_ButtonName"), "Go");
    tap(battles + "/m_Button");
    waitForText("level 99");
    EXPECT_TRUE(isShown("UI_SevenDayActivities")) << "nothing opens";
}

TEST_F(SevenDayJourney, TheHalfPriceOfferIsBoughtOnceAndThenSoldOut) {
    server.player().state.diamond = 1000;
    openFromTheTown();
    choose("panel_1/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::half)));
    EXPECT_EQ(textOf("m_HalfPrice/m_ButtonText"), "Buy");
    tap("m_HalfPrice/m_Button");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), 1000u - g_sevenDay_k.at(1).discount_price);
    EXPECT_EQ(textOf("m_HalfPrice/m_ButtonText"), "Sold out");
    tapSwitchedOff(*this, "m_HalfPrice/m_Button");
}

// The offer is charged in its own currency: with real diamonds but none of that, it is told short.
TEST_F(SevenDayJourney, AnOfferShortOfItsCurrencyIsToldShortAndSendsNothing) {
    server.player().state.diamond = 0;
    server.player().state.diamond_real = 5000;
    openFromTheTown();
    choose("panel_1/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::half)));
    tap("m_HalfPrice/m_Button");
    settle();
    EXPECT_TRUE(showsText("Not enough Diamonds")) << "short of the diamonds it costs, not of the ingots held";
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(days().findDay(1)->discountBuyTimes(), 0);
    EXPECT_EQ(textOf("m_HalfPrice/m_ButtonText"), "Buy");
    EXPECT_EQ(server.requestCount(cs_request_type::sevenDay_buy_discount), 0);
}

TEST_F(SevenDayJourney, TheFinalRewardShowsTheHeroesOfTheLastLoginsBoxAndACardLeadsToItsHero) {
    openFromTheTown();
    tap("m_ShowFinal");
    waitFor("UI_SevenDayActivities_ShowFinal");
    for (const char* hero : {"hero_15001", "hero_15002", "hero_15003"}) EXPECT_TRUE(isShown(hero)) << hero;
    EXPECT_FALSE(isShown("GoBtn")) << "nothing is chosen here";
    tap("hero_15002");
    waitFor("UI_DrawCardHeroInfo");
}

TEST_F(SevenDayJourney, AClaimWhoseAnswerIsLostLowersTheWaitingScreen) {
    openFromTheTown();
    loseTheAnswer(cs_request_type::sevenDay_activity_reward, [&] { tap(task(1, Type::daily_login, 1) + "/m_Button"); });
}

// The second day's login on the first day: its Go leads nowhere yet, and says so.
TEST_F(SevenDayJourney, GoOnALoginOfALaterDayTellsThatItsDayHasNotCome) {
    openFromTheTown();
    choose("day_2");
    const std::string login = task(2, Type::daily_login, 2);
    EXPECT_EQ(textOf(login + "/m_ButtonName"), "Go");
    tap(login + "/m_Button");
    waitForText("This day has not come yet.");
    EXPECT_TRUE(isShown("UI_SevenDayActivities")) << "nothing opens";
}

// The mall opens on its diamonds' goods, wherever that page stands among the others.
TEST_F(SevenDayJourney, GoOnSpendingDiamondsOpensTheMallOnItsDiamondsPage) {
    g_mall_type supplies = g_mall_type_k.at(E_g_mall_type::diamond);
    supplies.sort = 9;
    g_mall_type_k.put(supplies);
    openFromTheTown();
    choose("day_5");
    choose("panel_5/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::shop)));
    tap(task(5, Type::shop_diamond_cost, 1) + "/m_Button");
    waitFor("UI_Mall/goodsID_1");
    settle();
    EXPECT_TRUE(find("UI_Mall/toggleContainer/=Supplies")->parent()->get<UIToggle>().Checked());
}

// The test's day is one of the money and experience trials, when the hero trial's door tells when it opens again.
// The veteran's first chapter with a battle still to win; the elite task opens on its target's, the first.
const GoWay kNormalStage{.window = "UI_Story_Battle", .shows = "The Warlord's Pass"};
const GoWay kRecruitShop{.window = "UI_Store", .shows = "Recruit Shop"};
const GoWay kMoneyTrial{.window = "UI_Trial", .shows = "Money Trial"};
const GoWay kExperienceTrial{.window = "UI_Trial", .shows = "Experience Trial"};
const GoWay kHeroTrial{.window = "UI_Trial", .shows = "This trial opens again on:"};

/// The window that the Go of each type opens, with a text that shows where it opened. The hero windows pick a hero of
/// the line-up short of the target, which the target of 200 leaves none above.
const std::map<Type, GoWay> kWays = {
    {Type::daily_login, kNoGo},
    {Type::daily_level, kNormalStage},
    {Type::daily_power, toWindow("UI_Strong")},
    {Type::daily_pay, toWindow("UI_Pay")},
    {Type::player_level, kNormalStage},
    {Type::story_battle_normal, kNormalStage},
    {Type::story_battle_elite, {.window = "UI_Story_Battle", .shows = "Smoke over Willow Vale"}},
    {Type::battleArray_golden_card_num, toWindow("UI_Lineup")},
    {Type::battleArray_hero_equip_level_num, toWindow("UI_HeroEquipEducate")},
    {Type::card_set_num, toWindow("UI_DrawCard")},
    {Type::arena_ranking, toWindow("UI_Arena")},
    {Type::battleArray_hero_equip_inlay_num, toWindow("UI_Lineup")},
    {Type::battleArray_hero_equip_inlay_top, toWindow("UI_Lineup")},
    {Type::battleArray_hero_stage_num, toWindow("UI_HeroEducate")},
    {Type::battleArray_hero_stage_top, toWindow("UI_HeroEducate")},
    {Type::rich_man_pk_bet_times, toWindow("UI_Overlord")},
    {Type::hero_magic_weapon_num, toWindow("UI_Rob_Treasure")},
    {Type::hero_magic_weapon_purple_num, toWindow("UI_Rob_Treasure")},
    {Type::hero_magic_weapon_golden_num, toWindow("UI_Rob_Treasure")},
    {Type::battleArray_hero_magic_weapon_level_num, toWindow("UI_HeroTreasureEducate")},
    {Type::battleArray_hero_magic_weapon_level_top, toWindow("UI_HeroTreasureEducate")},
    {Type::battleArray_hero_magic_weapon_stage_num, toWindow("UI_HeroTreasureEducate")},
    {Type::battleArray_hero_magic_weapon_stage_top, toWindow("UI_HeroTreasureEducate")},
    {Type::climb_sweep_times, toWindow("UI_Climb")},
    {Type::climb_battle_num, toWindow("UI_Climb")},
    {Type::hero_equip_cultivate_times, toWindow("UI_Lineup")},
    {Type::battleArray_hero_passive_skill_or_level, toWindow("UI_Lineup")},
    {Type::shop_diamond_cost, toWindow("UI_Mall")},
    {Type::recruit_shop_buy_times, kRecruitShop},
    {Type::expedition_reset_times, toWindow("UI_Expedition")},
    {Type::expedition_easy_battle_num, toWindow("UI_Expedition")},
    {Type::expedition_hard_battle_num, toWindow("UI_Expedition")},
    {Type::trial_exp_battle_times, kExperienceTrial},
    {Type::trial_money_battle_times, kMoneyTrial},
    {Type::trial_hero_battle_times, kHeroTrial},
    {Type::trial_exp_battle_finish, kExperienceTrial},
    {Type::trial_money_battle_finish, kMoneyTrial},
    {Type::trial_hero_battle_finish, kHeroTrial},
    {Type::hero_destiny_times, {.window = "UI_HeroEducate", .shows = "Comprehend"}},
    {Type::recruit_shop_refresh_times, kRecruitShop},
    {Type::battleArray_violet_card_num, toWindow("UI_Lineup")},
    {Type::hero_Level_num, toWindow("UI_Lineup")},
    {Type::hero_Skill_Level_num, toWindow("UI_Lineup")},
    {Type::arena_battle_times, toWindow("UI_Arena")},
    {Type::equip_shop_buy, {.window = "UI_Store", .shows = "Armoury"}},
    {Type::worldBoss_harm_sum, toWindow("UI_WorldBoss")},
    {Type::worldBoss_Rank, toWindow("UI_WorldBoss")},
    {Type::trial_money_easy_finish, kMoneyTrial},
    {Type::trial_money_normal_finish, kMoneyTrial},
    {Type::trial_money_hard_finish, kMoneyTrial},
};

// Every type but the login, which is done by coming on its day, opens the window where it is done, and nothing is
// logged.
TEST_F(SevenDayJourney, TheGoOfEveryTypeOpensWhereItIsDone) {
    server.player().state.player_info.level = topPlayerLevel();
    logIn();
    for (const Type type : enumValues<Type>()) {
        SCOPED_TRACE(enumName(type));
        const GoWay& way = wayOf(kWays, type);
        EXPECT_EQ(sevenDayTaskLeads(idOf(type)), !way.none());
        if (way.none()) continue;
        // The elite task's target is its chapter.
        const uint32_t target = type == Type::story_battle_elite ? 1 : 200;
        goToSevenDayTask(player(), {.type = idOf(type), .index = 1, .need_value_0 = target, .day = 1, .label = 1});
        // Each type is told apart: one that leads astray does not hide the others.
        try {
            followTheGo(*this, way);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        UIWindowMgr::closeAll();
        UIDlgMgr::hideAll();
        settle();
    }
}

/// The destiny's Go, by taps: on the strongest hero of the line-up whose destiny is open, and on the line-up itself
/// when none has reached its stage. The heroes of the line-up are never free to be taken apart, and that is no bar.
class SevenDayDestinyGo : public SevenDayJourney {
protected:
    void SetUp() override {
        SevenDayJourney::SetUp();
        server.player().state.player_info.level = topPlayerLevel();
        // The sample's days hold no destiny task: one of the first day, in the words of another type.
        g_sevenDay_activity_type words = g_sevenDay_activity_type_k.at(Type::hero_magic_weapon_num);
        words.id = idOf(Type::hero_destiny_times);
        g_sevenDay_activity_type_k.put(words);
        const g_sevenDay_activities& first = *g_sevenDay_activities_k.begin();
        g_sevenDay_activities_k.put({.type = idOf(Type::hero_destiny_times),
                                     .index = 1,
                                     .need_value_0 = 200,
                                     .reward_id = first.reward_id,
                                     .day = 1,
                                     .label = idOf(E_g_sevenDay_activity_label::hero_equip_level)});
    }

    /// The guids of the line-up as the server keeps it.
    std::vector<uint64_t> lineUp() {
        for (const cs_ba& ba : server.player().state.bas) {
            if (ba.type != cs_ba_type::offensive) continue;
            std::vector<uint64_t> guids;
            for (const uint64_t guid : ba.heros)
                if (guid != 0) guids.push_back(guid);
            return guids;
        }
        return {};
    }

    /// Every hero of the line-up below the destiny's stage, but the one named.
    void openTheDestinyOfOnly(std::optional<uint64_t> open) {
        const auto stage =
            static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_destiny_unlock_stage_level));
        for (const uint64_t guid : lineUp())
            localserver::heroOf(server.player(), guid).stage = guid == open ? stage : stage - 1;
    }

    void tapTheDestinysGo() {
        openFromTheTown();
        choose("panel_1/label_" + std::to_string(idOf(E_g_sevenDay_activity_label::hero_equip_level)));
        const std::string destiny = task(1, Type::hero_destiny_times, 1);
        EXPECT_EQ(textOf(destiny + "/m_ButtonName"), "Go");
        tap(destiny + "/m_Button");
    }
};

TEST_F(SevenDayDestinyGo, OpensTheDestinyOfTheHeroOfTheLineUpWhoseDestinyIsOpen) {
    const std::vector<uint64_t> heroes = lineUp();
    ASSERT_GE(heroes.size(), 2u);
    // The last of the line-up, whichever its power.
    openTheDestinyOfOnly(heroes.back());
    tapTheDestinysGo();
    waitFor("UI_HeroEducate");
    waitForText("Comprehend");
    waitForText(player().feature<HeroRoster>().at(heroes.back())->name());
}

TEST_F(SevenDayDestinyGo, OpensTheLineUpWhenNoHeroHasReachedTheDestinysStage) {
    openTheDestinyOfOnly(std::nullopt);
    tapTheDestinysGo();
    waitFor("UI_Lineup");
    EXPECT_FALSE(isShown("UI_HeroEducate"));
}

}  // namespace
}  // namespace legions
