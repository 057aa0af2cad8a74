/*
 * Puts a hero into each kind of line-up in turn and checks that the hero's own flags, the card
 * book and the training rules all take notice. A second hero who stands nowhere shows that the
 * flags do not spread. The fixture changes each kind by its own route: a server push, the hero
 * pool, or a hook that the refresh asks.
 */
#include <set>

#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/collections/card_book.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/line_up_kind.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

constexpr uint16_t kBlue = 13052;

/// Every kind of line-up, and whether a hero standing in it may still be fed, sold or broken up.
struct KindCase {
    LineUpKind kind;
    bool mayBeUsedUp;
};
// The order counts too, since the test compares this list with the program's own. Only the
// competition leaves its heroes free to be used up.
const std::vector<KindCase> kKinds = {
    {LineUpKind::offensive, false},    {LineUpKind::defensive, false}, {LineUpKind::competition, true},
    {LineUpKind::realTimePool, false}, {LineUpKind::hegemony, false},
};

class LineUpKinds : public HeroJourney {
protected:
    static BattleArrays& arrays() { return player().feature<BattleArrays>(); }

    /// Makes the hero the only one of that kind of line-up, the way that kind changes.
    void standAlone(LineUpKind kind, const HeroPtr& hero) {
        switch (kind) {
            case LineUpKind::offensive:
            case LineUpKind::defensive:
            case LineUpKind::competition:
                account().push<cs_s_push_type::update_battleArray>(
                    cs_ba{.type = static_cast<cs_ba_type>(kind), .heros = {hero->hero_guid()}});
                // The push has to be delivered before the test goes on, or the hero's flags would
                // still be the old ones.
                deliver();
                return;
            case LineUpKind::realTimePool: return arrays().update_rts_hero_pool({hero->hero_guid()});
            // The team is set first, because the refresh learns from the hook who stands in it.
            case LineUpKind::hegemony: hegemonyTeam_ = {hero->hero_guid()}; return arrays().RefreshInBattleArray();
        }
    }

private:
    std::set<uint64_t> hegemonyTeam_;
    // Declared after the set that it reads, so it is destroyed before it.
    const decltype(FormationHooks::InHegemonyBA)::Filling hegemony_ = FormationHooks::InHegemonyBA.fill(
        [this](const PlayerState&, uint64_t guid) { return hegemonyTeam_.contains(guid); });
};

TEST_F(LineUpKinds, EveryRuleOfTheLineUpsCountsEveryKind) {
    std::vector<LineUpKind> listed;
    for (const KindCase& row : kKinds) listed.push_back(row.kind);
    ASSERT_EQ(listed, lineUpKinds()) << "each kind of line-up needs its row here";

    const HeroPtr idle = giveHero(kBlue);
    for (const auto& [kind, mayBeUsedUp] : kKinds) {
        SCOPED_TRACE(enumName(kind));
        // A new hero for each kind; those of earlier rounds stay in their line-ups, so only this
        // one may be expected in a single kind.
        const HeroPtr hero = giveHero(kBlue);
        standAlone(kind, hero);

        for (const LineUpKind other : lineUpKinds()) {
            EXPECT_EQ(hero->inLineUp(other), other == kind) << enumName(other);
            EXPECT_FALSE(idle->inLineUp(other)) << enumName(other);
        }
        EXPECT_TRUE(hero->in_ba_allKind());
        EXPECT_EQ(player().feature<CardBook>().canPutIn(hero->hero_guid()), CardBook::CanPutIn::in_ba);
        EXPECT_EQ(hero->growth<HeroTraining>().CanBeDestroy(), mayBeUsedUp);

        EXPECT_FALSE(idle->in_ba_allKind());
        EXPECT_TRUE(idle->growth<HeroTraining>().CanBeDestroy());
        EXPECT_EQ(player().feature<CardBook>().canPutIn(idle->hero_guid()), CardBook::CanPutIn::ok);
    }
}

TEST_F(LineUpKinds, AHeroThatLeavesEveryLineUpIsFreeAgain) {
    const HeroPtr hero = giveHero(kBlue), other = giveHero(kBlue);
    standAlone(LineUpKind::offensive, hero);
    standAlone(LineUpKind::realTimePool, hero);
    ASSERT_FALSE(hero->growth<HeroTraining>().CanBeDestroy());

    // Replaces the whole offensive line-up, which puts the first hero out of it. He is still in
    // the pool, and one remaining line-up is enough to protect him.
    standAlone(LineUpKind::offensive, other);
    EXPECT_FALSE(hero->InBattleArray());
    EXPECT_TRUE(hero->InPVPBattleArray());
    EXPECT_FALSE(hero->growth<HeroTraining>().CanBeDestroy());

    arrays().update_rts_hero_pool({});
    EXPECT_FALSE(hero->in_ba_allKind());
    EXPECT_TRUE(hero->growth<HeroTraining>().CanBeDestroy());
    // Emptying the pool must not touch the other kinds.
    EXPECT_TRUE(other->InBattleArray());
}

}  // namespace
}  // namespace legions
