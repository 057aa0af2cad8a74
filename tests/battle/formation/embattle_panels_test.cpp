/*
 * Line-up tips are built from table rows and from server records, and the order in which legions
 * march into the field is checked count by count. Tips come as a list whose index is the place on
 * the board, with empty places kept. The march has two parts that are tested apart: which location
 * each legion in turn takes, and how the legions are sorted before that.
 */
#include "battle/formation/intro/marching_order.h"
#include "battle/formation/panels/embattle_tips.h"
#include "heroes/model/hero_util.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using EmbattleTips = Journey;

TEST_F(EmbattleTips, ATableLineUpFillsItsBoxesAndKeepsEmptySkillSlots) {
    logIn();
    const LineUpTips tips = UITools::embattleTips(10000);
    const auto legions = UITools::GetLegionsStatL(10000);
    ASSERT_EQ(tips.size(), 15u);
    ASSERT_FALSE(legions.empty());
    EXPECT_EQ(std::ranges::count_if(tips, [](const auto& tip) { return tip.has_value(); }), std::ssize(legions));

    // The row is copied so that the shared table stays untouched. UINT32_MAX marks a skill as not
    // set: the active one then falls back to the hero's own, while the passive one keeps its slot
    // with id 0, so later skills do not move up.
    g_battle_legions legion = *legions.front();
    legion.hero_actively_skill_id = legion.hero_passively_skill1_id = UINT32_MAX;
    const SkillTipsInfo tip = UITools::getSkillTipsInfo(&legion).value();
    EXPECT_EQ(tip.active->id, g_hero_k.at(legion.hero_id).actively_skill);
    EXPECT_EQ(tip.passivity.size(), 4u);
    EXPECT_EQ(tip.passivity[1].id, 0u);
    EXPECT_GT(tip.power, 0);
}

TEST_F(EmbattleTips, ServerRecordsGiveOneTipForEachHero) {
    logIn();
    // The position in the server's list is the place, so the empty first record leaves place 0
    // without a tip.
    const LineUpTips rival = UITools::embattleTips(cs_ba_tips{{{}, {.hero_id = 14002, .power = 70}}});
    EXPECT_FALSE(rival.at(0));
    EXPECT_EQ(rival.at(1)->stage, HeroUtil::GetHeroMaxStage(14002));

    cs_battle_legion_info legion{.line = 2, .line_row = 1, .template_id = 14002};
    legion.skills = {{.id = 2001, .isActive = true}, {.id = 3001, .level = 3}, {.id = 2002, .isActive = true}};
    const LineUpTips side = UITools::embattleTips(cs_battle_player_info{.legions = {legion}});
    // Of the two active skills the later one, 2002, is kept. The skill between them is not active
    // and becomes the first passive one.
    EXPECT_EQ(side.at(7).value().active->id, 2002u);
    EXPECT_EQ(side[7]->passivity.at(0).lv, 3);
}

struct MarchRow {
    size_t count;
    std::vector<int> offensive, defensive;
};

// The location of the first, second, ... legion of each side, by how many there are. Seven defenders have a seventh
// place of their own, one that the first six do not hold.
TEST(MarchingOrder, EachCountOfLegionsMarchesToItsOwnRowOfLocations) {
    // The position in a row is the legion's turn and the value its location: {1, 0, 2} sends the
    // first to 1, the second to 0 and the third to 2. With 11 legions the row still ends at nine
    // locations.
    const MarchRow rows[] = {
        {0, {}, {}},
        {1, {1}, {1}},
        {2, {1, 4}, {1, 4}},
        {3, {1, 0, 2}, {1, 6, 8}},
        {4, {1, 0, 2, 3}, {1, 6, 8, 4}},
        {5, {1, 0, 2, 3, 4}, {1, 6, 8, 3, 4}},
        {6, {1, 0, 2, 3, 4, 5}, {1, 6, 8, 3, 4, 5}},
        {7, {1, 0, 2, 3, 4, 5, 7}, {1, 8, 6, 3, 4, 5}},
        {8, {1, 0, 2, 3, 4, 5, 6, 8}, {1, 8, 2, 3, 4, 5, 6, 0}},
        {9, {1, 0, 2, 3, 4, 5, 6, 7, 8}, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {11, {1, 0, 2, 3, 4, 5, 6, 7, 8}, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const MarchRow& row : rows) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(marchLayout(row.count, true), row.offensive);
        std::vector<int> defensive = marchLayout(row.count, false);
        if (row.count == 7) {
            ASSERT_EQ(defensive.size(), 7u);
            // The seventh is taken off and checked by itself, so the table row for seven defenders
            // lists only six.
            const int seventh = defensive.back();
            defensive.pop_back();
            EXPECT_EQ(std::ranges::count(defensive, seventh), 0) << "the seventh takes a place of its own";
            EXPECT_GE(seventh, 0);
            EXPECT_LT(seventh, static_cast<int>(marchLocations));
        }
        EXPECT_EQ(defensive, row.defensive);
    }
}

TEST(MarchingOrder, TheStrongestLeadsUnlessAHeroIsLent) {
    std::vector<MarchingLegion> legions{{.power = 1}, {.power = 3}, {.power = 2}};
    sortForMarch(legions);
    EXPECT_EQ(legions[0].power, 3u);
    // The sort has left 3, 2, 1, so the weakest becomes the lent one. The next sort gives 1, 2, 3:
    // the lent hero leads and the strongest goes to the end, not to second place.
    legions[2].isMineNpcHero = true;
    sortForMarch(legions);
    EXPECT_EQ(legions[0].power, 1u);
    EXPECT_EQ(legions[2].power, 3u);
}

}  // namespace
}  // namespace legions
