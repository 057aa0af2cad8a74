/*
 * Plays the client's achievement state against a local server whose account the tests edit
 * directly. What is set on the account before logIn() arrives as the snapshot; later changes
 * arrive as pushes, which need step() before the client's state, score and tips can be read.
 * Claims go the other way, through a local check first and then a request. The last fixture
 * instead builds single achievements to test how the client counts a hero's gear.
 */
#include "tasks/achievements/achievement_state.h"

#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/modes/story.h"
#include "localserver/features/player/progress.h"
#include "support/game/hero_journey.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Can = Achievement::E_CanGetRewards;

// Going by the totals expected below, kLevel2 and kStars3 are worth 10 points each. Type 1 follows
// the player's level and type 3 the stars won in the story.
constexpr cs_achievement kLevel2{.type = 1, .index = 1};
constexpr cs_achievement kLevel5{.type = 1, .index = 2};
constexpr cs_achievement kStars3{.type = 3, .index = 1};

/// A veteran back at level 1, without stars and with nothing reached.
class Achievements : public Journey {
protected:
    // This edits the server's account, so it has to happen before a test calls logIn().
    Achievements() {
        account().state.achievements.clear();
        account().state.story_battls.clear();
        account().state.player_info.level = 1;
        account().state.player_exp = 0;
    }

    localserver::Player& account() { return server.player(); }

    static AchievementState& state() { return player().feature<AchievementState>(); }
    // The result of get() is dereferenced unchecked, so the key must be one that the state holds.
    static Achievement& achievement(cs_achievement key) { return *state().get(key); }

    size_t tipsShown() { return findAll("UITips_NewAchievement").size(); }

    /// Collects and waits: whether the server took it, or the check's refusal.
    std::optional<std::string> refusal;
    // Stays empty when the local check refuses; otherwise true if the claim was done and false if
    // the server turned it down.
    std::optional<bool> answered;
    void collect(cs_achievement key) {
        refusal.reset();
        answered.reset();
        achievement(key).GetRewards([this](const Verdict& verdict, const cs_rewards&) {
            // A refusal without an error comes from the local check, and one with an error from
            // the server. The trailing void() discards what emplace returns, so that both paths of
            // the lambda return nothing.
            if (verdict.refused() && !verdict.refusal().error())
                return refusal.emplace(verdict.refusal().code()), void();
            answered = verdict.done();
        });
        // The callback writes to the fixture, so the answer is awaited before the caller reads
        // either result.
        settle();
    }
};

TEST_F(Achievements, TheSnapshotReachesItsEntriesAndCountsTheirScoresOnce) {
    // The list holds a repeated entry and an index that gains no entry in the state. Neither may
    // add to the score: 10 for kLevel2 and 10 for kStars3 make 20, not 30.
    account().state.achievements = {
        {.achievement = kLevel2, .got_rewards = true},
        {.achievement = kStars3},
        {.achievement = kStars3},
        {.achievement = {.type = 1, .index = 99}},
    };
    logIn();
    // The state has one entry for each table row, whether reached or not.
    EXPECT_EQ(state().achievements().size(), g_achievement_k.size());
    EXPECT_EQ(achievement(kLevel2).CanGetRewards(), Can::AlreadyGot) << "a taken reward still counts its score";
    EXPECT_EQ(achievement(kStars3).CanGetRewards(), Can::OK);
    EXPECT_EQ(achievement(kLevel5).CanGetRewards(), Can::NotReach);
    EXPECT_EQ(state().allScore(), 10u + 10u);
}

TEST_F(Achievements, AReachedPushShowsATipAndAddsItsScoreOnlyTheFirstTime) {
    logIn();
    EXPECT_EQ(state().allScore(), 0u);
    int heard = 0;
    Owner listening;
    state().eventUpdateReach.subscribe(&listening, [&](Achievement&) { ++heard; });
    // Three pushes name two achievements. The repeated kLevel2 must not raise the score, fire the
    // event or show a tip again, hence 20 points, 2 calls and 2 tips.
    account().push<cs_s_push_type::achievement_update_reach>(kLevel2);
    account().push<cs_s_push_type::achievement_update_reach>(kStars3);
    account().push<cs_s_push_type::achievement_update_reach>(kLevel2);
    step(4);
    EXPECT_EQ(state().allScore(), 20u);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(tipsShown(), 2u) << "two achievements reached together stand side by side";
    const std::vector<Node*> tips = findAll("UITips_NewAchievement");
    // Both elements are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(tips.size(), 2u);
    const Rect first = UiRect::of(*tips[0]).worldBounds(), second = UiRect::of(*tips[1]).worldBounds();
    // The order of the two tips is left open: either may be the upper one, and edges that just
    // touch count as apart.
    const bool apart = first.yMax() <= second.y || second.yMax() <= first.y;
    EXPECT_TRUE(apart) << "neither covers the other's lines";
    wait(5.5f);
    EXPECT_EQ(tipsShown(), 2u) << "fading";
    wait(3);
    EXPECT_EQ(tipsShown(), 0u);
}

TEST_F(Achievements, ATakenPushForAnUnreachedOneLeavesItUnreachedButTaken) {
    logIn();
    account().push<cs_s_push_type::achievement_update_got_rewards>(kLevel5);
    step(4);
    EXPECT_FALSE(achievement(kLevel5).isReach());
    // Being taken is judged before being reached, otherwise this would answer NotReach.
    EXPECT_EQ(achievement(kLevel5).CanGetRewards(), Can::AlreadyGot);
}

TEST_F(Achievements, CollectingIsRefusedLocallyUntilReachedAndAfterTaken) {
    logIn();
    collect(kLevel2);
    // The local check answers by itself here, so no request leaves the client; the count at the
    // end of the test relies on that.
    EXPECT_EQ(refusal, "NotReach");
    EXPECT_FALSE(answered.has_value());

    // A level gain on the server reaches it, once, and the claim pays and marks it.
    localserver::gainExp(account(), 20);
    step(4);
    EXPECT_EQ(achievement(kLevel2).CanGetRewards(), Can::OK);
    EXPECT_EQ(tipsShown(), 1u);
    // Only the next request is refused, so the same claim succeeds when repeated below.
    server.refuseNext(cs_request_type::achievement_get_rewards, cs_error::COMMON_TIPS_invalid_request);
    collect(kLevel2);
    EXPECT_EQ(answered, false);
    EXPECT_EQ(achievement(kLevel2).CanGetRewards(), Can::OK) << "a refused claim changes nothing";
    collect(kLevel2);
    EXPECT_EQ(answered, true);
    EXPECT_EQ(achievement(kLevel2).CanGetRewards(), Can::AlreadyGot);
    collect(kLevel2);
    EXPECT_EQ(refusal, "AlreadyGot");
    // Four claims make two requests: the one the server refused and the one it paid. NotReach and
    // AlreadyGot were both settled locally.
    EXPECT_EQ(server.requestCount(cs_request_type::achievement_get_rewards), 2);
}

TEST_F(Achievements, StoryStarsAreCountedAndReachOnTheServer) {
    logIn();
    EXPECT_EQ(achievement(kStars3).currentValue(), 0u);
    localserver::awardStoryStars(account(), {.stage_id = 1, .index = 1}, 3);
    step(4);
    EXPECT_EQ(achievement(kStars3).currentValue(), 3u);
    EXPECT_TRUE(achievement(kStars3).isReach());
    // Stars leave the level achievement at its value of 1, since each type counts its own source.
    EXPECT_EQ(achievement(kLevel2).currentValue(), 1u);
}

/// A veteran without heroes or gear, who is given some.
class AchievementCounts : public HeroJourney {
protected:
    // Puts a row for the type into the table first, so that at() has one to find, then counts on a
    // fresh Achievement rather than through the state.
    static uint32_t valueOf(E_g_achievement_type type) {
        g_achievement_k.put({.type = static_cast<uint8_t>(type), .index = 1, .need_value = 1});
        return Achievement(g_achievement_k.at(static_cast<uint8_t>(type), 1), player()).currentValue();
    }

    void wear(const HeroPtr& hero, std::initializer_list<uint16_t> equipment) {
        for (uint16_t id : equipment) giveEquip({.id = id}, hero);
    }
};

TEST_F(AchievementCounts, AHeroCountsOnlyWithAFullSetOfOneRarity) {
    // Of the four heroes, the second mixes in one 25xx piece and the third lacks a fourth piece,
    // so neither counts. One full 24xx set and one full 25xx set remain, one for each rarity, and
    // neither set counts for the other.
    wear(giveHero(14002), {2401, 2402, 2403, 2404});
    wear(giveHero(14002), {2401, 2402, 2403, 2504});
    wear(giveHero(14002), {2501, 2502, 2503});
    wear(giveHero(14002), {2501, 2502, 2503, 2504});
    EXPECT_EQ(valueOf(E_g_achievement_type::hero_equip_purple_hero_cnt), 1u);
    EXPECT_EQ(valueOf(E_g_achievement_type::hero_equip_golden_hero_cnt), 1u);

    // Two treasures of one rarity are enough here: 3401 with 3402 counts as purple, while 3401
    // with 3502 counts for neither rarity.
    const HeroPtr both = giveHero(14002), mixed = giveHero(14002);
    giveTreasure(3401, both);
    giveTreasure(3402, both);
    giveTreasure(3401, mixed);
    giveTreasure(3502, mixed);
    EXPECT_EQ(valueOf(E_g_achievement_type::hero_magic_weapon_purple_hero_cnt), 1u);
    EXPECT_EQ(valueOf(E_g_achievement_type::hero_magic_weapon_golden_hero_cnt), 0u);
    EXPECT_EQ(valueOf(E_g_achievement_type::skill_tower_cnt), 0u) << "the client has no count of these";
    EXPECT_EQ(valueOf(E_g_achievement_type::get_item_achievement), 0u);
}

}  // namespace
}  // namespace legions
