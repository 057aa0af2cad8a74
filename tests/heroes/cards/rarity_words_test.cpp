// A rarity is shown by the colour word of its row: the line-up's frame, the card's frame and backdrop, its name.

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/hero_details_data.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

/// A blue hero.
constexpr uint16_t kBlueHero = 13048;

class RarityWordsJourney : public HeroJourney {
protected:
    /// Gives the blue rarity another colour's word, so that what is drawn from the word tells it from the rarity.
    static void wordOfBlue(const std::string& word) {
        g_hero_rarity blue = g_hero_rarity_k.at(idOf(E_g_hero_rarity::blue));
        blue.color = word;
        g_hero_rarity_k.put(blue);
    }

    std::string spriteOf(std::string_view target) { return waitFor(target).get<Image>().sprite()->name(); }
};

TEST_F(RarityWordsJourney, EveryRaritysWordHasItsFramesAndItsName) {
    for (const g_hero_rarity& rarity : g_hero_rarity_k) {
        SCOPED_TRACE(rarity.color);
        for (const char* prefix : {"formation_", "general_cardframe_", "small_card_", "propframe_"})
            EXPECT_TRUE(Sprite::find(prefix + rarity.color)) << prefix;
        EXPECT_TRUE(Localization::containsKey("ui_colour_" + rarity.color));
    }
}

TEST_F(RarityWordsJourney, TheFramesOfTheLineUpAndTheCardFollowTheWord) {
    const HeroPtr hero = giveHero(kBlueHero);
    putInTheLineUp({nullptr, nullptr, hero});
    open("UI_Lineup");
    EXPECT_EQ(spriteOf("RarityBottom"), "formation_blue");
    closeWindow();

    wordOfBlue("gold");
    open("UI_Lineup");
    EXPECT_EQ(spriteOf("RarityBottom"), "formation_gold");
    closeWindow();
    open("UI_HeroDetails", UI_HeroDetails::Data(hero));
    EXPECT_EQ(spriteOf("HeroCard/border"), "general_cardframe_gold");
    EXPECT_EQ(spriteOf("HeroCard"), "small_card_gold") << "the backdrop";
}

TEST_F(RarityWordsJourney, TheManualNamesARarityByItsWord) {
    wordOfBlue("gold");
    open("UI_HeroManual");
    settle();
    std::vector<std::string> names;
    for (Node* name : findAll("GroupName"))
        for (const std::string& text : visibleTexts(*name)) names.push_back(text);
    EXPECT_THAT(names, testing::Contains(testing::HasSubstr("Gold")));
    EXPECT_THAT(names, testing::Not(testing::Contains(testing::HasSubstr("Blue"))));
}

}  // namespace
}  // namespace legions
