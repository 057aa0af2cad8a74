#include "battle/interface/hud/hud_joins.h"

#include <gmock/gmock.h>

#include <array>
#include <numeric>

#include "base/math/random.h"
#include "support/base/recorded_log.h"

namespace legions {
namespace {

using testing::ElementsAre;

constexpr int legionCount = 9;

class Joins : public testing::Test {
public:
    /// The joins never look at a legion, so any distinct addresses will do.
    BattleLegion* legion(int i) { return reinterpret_cast<BattleLegion*>(&places_.at(i)); }
    // Attacks count as unprovoked unless stated, and an unprovoked one may not link two existing
    // joins.
    void attack(int from, int to, bool isProvoked = false) { joins.attack(legion(from), legion(to), isProvoked); }

    // Turns each join into a string of legion numbers in list order, found by subtracting the
    // array's start. Numbers below ten keep it to one character per legion, so "014" can only mean
    // 0, 1 and 4.
    std::vector<std::string> members() {
        std::vector<std::string> all;
        for (const auto& join : joins.joins()) {
            std::string& names = all.emplace_back();
            for (BattleLegion* member : join->legionList) {
                names += std::to_string(reinterpret_cast<std::max_align_t*>(member) - places_.data());
            }
        }
        return all;
    }

    HUDJoins joins;

private:
    std::array<std::max_align_t, legionCount> places_{};
};

TEST_F(Joins, ADuelLastsWhileEitherAttacks) {
    attack(0, 1);
    attack(1, 0);
    attack(2, 1);
    EXPECT_THAT(members(), ElementsAre("012"));
    joins.cancelAttack(legion(0), legion(1));
    // Legion 1 still attacks 0, so the link holds until that attack is cancelled too.
    EXPECT_THAT(members(), ElementsAre("012"));
    joins.cancelAttack(legion(1), legion(0));
    EXPECT_THAT(members(), ElementsAre("12"));
    joins.cancelAttack(legion(2), legion(1));
    EXPECT_THAT(members(), ElementsAre());
}

TEST_F(Joins, OnlyAProvokedLegionLinksTwoJoinsAndItsDeathSplitsThem) {
    attack(0, 1);
    attack(2, 3);
    attack(4, 0);
    // The log has to be recording before the refused attack below, which must leave both joins as
    // they were.
    const RecordedLog log;
    attack(1, 3);
    EXPECT_TRUE(log.contains("attackerJoin and attackeeJoin are not equal"));
    EXPECT_THAT(members(), ElementsAre("014", "23"));

    attack(1, 3, true);
    EXPECT_THAT(members(), ElementsAre("01423"));
    joins.legionDie(legion(1));
    // With 1 gone only the attacks 4 on 0 and 2 on 3 remain, so the five fall into two pairs.
    EXPECT_THAT(members(), ElementsAre("04", "32"));
}

TEST_F(Joins, AlwaysEqualTheConnectedGroups) {
    Random random(7);
    std::array<int, legionCount> targets;
    // A target of -1 means that the legion attacks nobody.
    targets.fill(-1);
    for (int step = 0; step < 3000; ++step) {
        const int a = random.range(0, legionCount);
        // The offset runs from 1 to 8, so a legion never attacks itself: from 7 an offset of 4
        // gives 11 % 9 = 2.
        const int b = (a + random.range(1, legionCount)) % legionCount;
        if (random.range(0, 5) == 0) {
            joins.legionDie(legion(a));
            // A death ends the attacks on the legion as well as its own.
            std::ranges::replace(targets, a, -1);
            targets[a] = -1;
        } else if (targets[a] >= 0) {
            joins.cancelAttack(legion(a), legion(std::exchange(targets[a], -1)));
        } else {
            attack(a, targets[a] = b, true);
        }

        std::array<int, legionCount> group;
        std::iota(group.begin(), group.end(), 0);
        for (int i = 0; i < legionCount; ++i) {
            // Merges the two labels across the whole array. The int copies are needed because
            // replace takes its values by reference, and they would change as soon as their own
            // elements were overwritten.
            if (targets[i] >= 0) std::ranges::replace(group, int{group[i]}, int{group[targets[i]]});
        }
        for (int i = 0; i < legionCount; ++i) {
            const HUDJoin* join = joins.getLegionJoin(legion(i));
            // A legion without a join counts as a group of one. Since each attacker also shares
            // its target's join, equal sizes mean equal members.
            ASSERT_EQ(join ? std::ssize(join->legionList) : 1, std::ranges::count(group, group[i])) << step;
            if (targets[i] >= 0) {
                ASSERT_EQ(join, joins.getLegionJoin(legion(targets[i]))) << step;
            }
        }
        for (const auto& join : joins.joins()) ASSERT_GE(join->legionList.size(), 2u) << step;
    }
}

}  // namespace
}  // namespace legions
