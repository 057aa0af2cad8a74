/*
 * Plays the formation guides as a player would, following the highlighted targets and the drag
 * hand, and reads the outcome from the boxes of the formation. A test first calls guide(), which
 * writes the formation, logs in and starts the guide by name; only then can place() and
 * dragAsShown() find anything to follow. Each test ends by checking that no guide is running.
 */
#include "battle/runtime/battle_mgr.h"
#include "battle/simulation/field/battle_field.h"
#include "heroes/model/hero_state.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "tables/rows.h"

namespace legions {
namespace {

using formationSteps::pointOf;

class PlacingGuides : public Journey {
protected:
    static bool isGuiding() { return UIWindowMgr::inst()->isForceGuiding(); }

    static uint16_t heroAt(int place) {
        // An empty box gives 0, so a comparison with a hero's id fails instead of reading through
        // null.
        const HeroPtr& hero = Battle_Embattle::inst()->getBoxInfo(true, place)->hero();
        return hero ? hero->hero_id() : 0;
    }

    /// A formation with only these heroes, by place, in which the guide runs.
    void guide(const char* name, const std::map<int, uint16_t>& heroes) {
        cs_player_state& state = server.player().state;
        std::vector<uint64_t> guids(EmbattleInfo::places);
        // Places not named keep guid 0. Each id must belong to a hero the player has, because the
        // iterator found is dereferenced at once.
        for (const auto [place, id] : heroes) guids[place] = std::ranges::find(state.heros, id, &cs_hero::id)->guid;
        // Replaces all the player's formations with this one, before the login that follows.
        state.bas = {{cs_ba_type::offensive, guids}};
        logIn();
        formationSteps::openStoryFormation(*this);
        BattleMgr::inst()->bf().listeners().guide->startGuideBattle(name);
    }

    void place(int box, int heroId) {
        // For place(8, 12055) the targets are UI_Battle_GuideIndex8 and then 12055: the box first,
        // the hero second.
        guideSteps::follow(*this, fmt::format("<ForceGuide>UI_Battle_GuideIndex{}", box));
        guideSteps::follow(*this, fmt::format("<ForceGuide>{}", heroId));
        settle();
    }

    void dragAsShown(int from, int to) {
        // The hand must be up before the drag, also after a wrong drop, so each call checks that
        // the guide is still asking.
        waitFor("DragHand");
        dragBetween(pointOf(from), pointOf(to));
        step(2);
    }
};

TEST_F(PlacingGuides, AHeroIsSentIntoTheOpenLane) {
    guide("Battle_Guide_1_4", {{3, 13048}});
    place(8, 12055);
    waitForText("Well placed");
    tapAt({5, 5});
    step(2);
    EXPECT_EQ(heroAt(8), 12055);
    EXPECT_FALSE(isGuiding());
}

TEST_F(PlacingGuides, TheMiddleLaneIsEmptiedAndAWrongDropTakenBack) {
    guide("Battle_Guide_1_5", {{7, 13048}, {12, 13052}});
    waitForText("head on");
    tapAt({5, 5});
    // A drop on place 1 is not what the guide wants: the hero is back on 7, from where the next
    // drag takes him to 3.
    dragAsShown(7, 1);
    EXPECT_EQ(heroAt(7), 13048);
    dragAsShown(7, 3);
    dragAsShown(12, 6);
    EXPECT_EQ(std::pair(heroAt(3), heroAt(6)), (std::pair<uint16_t, uint16_t>(13048, 13052)));
    EXPECT_FALSE(isGuiding());
}

TEST_F(PlacingGuides, ANewHeroIsPlacedAndDraggedToTheFrontOnce) {
    guide("Battle_Guide_2_3", {{2, 13048}});
    place(0, 13045);
    dragAsShown(0, 2);
    EXPECT_EQ(heroAt(2), 13045);
    EXPECT_FALSE(isGuiding());
    // Asked for again by name, the finished guide does not start.
    UIWindowMgr::forceGuide("Battle_Guide_2_3");
    EXPECT_FALSE(isGuiding());
}

TEST_F(PlacingGuides, ARiderWhoIsDisplacedByTheSpearsIsFollowed) {
    // The hero table is read below, before guide() logs in, so the manager has to be started here.
    startManager();
    const auto heroOf = [](E_g_profession profession) {
        // Copies the profession, since the predicate is used after heroOf has returned.
        return [=](const cs_hero& hero) { return g_hero_k.at(hero.id).prof == idOf(profession); };
    };
    const auto& heroes = server.player().state.heros;
    const uint16_t lancer = std::ranges::find_if(heroes, heroOf(E_g_profession::lancer))->id;
    const uint16_t rider = std::ranges::find_if(heroes, heroOf(E_g_profession::rider))->id;
    guide("Battle_Guide_5_4", {{2, rider}, {11, lancer}});
    dragAsShown(11, 2);
    // The first drag put the lancer on 2 and the rider he displaced on 11, so this one moves the
    // rider from 11 to 7.
    dragAsShown(11, 7);
    EXPECT_EQ(std::pair(heroAt(2), heroAt(7)), std::pair(lancer, rider));
    UIWindowMgr::forceGuide("Battle_Guide_6_4");
    EXPECT_FALSE(isGuiding()) << "it needs a second lancer";
}

}  // namespace
}  // namespace legions
