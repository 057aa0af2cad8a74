// The skill card picker, by taps against the local server.
#include "heroes/cards/ui_herolist_cell_card.h"
#include "heroes/heroes_targets.h"
#include "recruit/picker/select_false_card.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

constexpr uint16_t kSkillCard = 65533, kMonsterCard = 65534, kKeeper = 14001;
// kKeepersSkill belongs to at least two templates that are no NPCs, kKeeper among them, and the
// test of the templates needs that. kSkillCardsSkill is written into the records of given cards.
constexpr uint32_t kKeepersSkill = 3001, kSkillCardsSkill = 3011, kMonsterSkill = 3021;

class SkillCardPicker : public HeroJourney {
public:
    // Empty until a picker calls back, and not cleared between two openings in one test.
    std::optional<HeroPtr> result;

    SelectFalseCard picker(SeRsItemCheck<HeroPtr> filter = nullptr, std::optional<uint32_t> skill = std::nullopt) {
        SelectFalseCard record(SeMode::MultipleSelect);
        // The callback keeps a pointer to the fixture, so the record must not be used after the
        // test has ended. It takes one hero although the mode is MultipleSelect.
        record.SelectedCallback = SeResultSingle<HeroPtr>([this](const HeroPtr& hero) {
            const Ref<Node> top = UIWindowMgr::inst()->getTopWindow();
            EXPECT_FALSE(top && top->name() == "UI_HeroSelect") << "the picker closes before it calls back";
            result = hero;
        });
        record.Filter = std::move(filter);
        if (skill) record.Skill = cs_hero_passively_skill{*skill, 1};
        return record;
    }

    HeroPtr giveSkillCard(uint8_t skillLevel) {
        const HeroPtr card = giveHero(kSkillCard);
        // Overwrites the first skill slot of the given hero, so two cards of the same hero id can
        // differ in skill level alone.
        change(card->hero_guid(),
               [&](cs_hero& record) { record.passively_skill_l[0] = {kSkillCardsSkill, skillLevel}; });
        return card;
    }

    // The node name depends on the hero id only. Several cards of one hero therefore share it, and
    // finding one of them takes findAll and a look at its hero.
    static std::string cardOf(uint16_t heroId) { return forceGuide::getName_HeroSelect_Hero(heroId); }

    /// The heroes of the cards shown, from left to right.
    std::vector<HeroPtr> shownInOrder(const std::vector<uint16_t>& heroIds) {
        std::vector<std::pair<float, HeroPtr>> shown;
        for (const uint16_t id : heroIds) {
            for (Node* card : findAll(cardOf(id))) {
                // Cards that are in the tree but hidden are left out, so the result is what a
                // player would see.
                if (card->activeInTree())
                    shown.emplace_back(card->position().x, card->findUp<UI_HerolistCellCard>()->Data->State);
            }
        }
        // Sorts by the x position alone. Heroes are not compared, and cards in different rows
        // would be mixed, so this suits a single row.
        std::ranges::sort(shown, {}, &std::pair<float, HeroPtr>::first);
        std::vector<HeroPtr> heroes;
        for (const auto& [left, hero] : shown) heroes.push_back(hero);
        return heroes;
    }
};

TEST_F(SkillCardPicker, ListsOwnedCardsBySkillLevelPowerAndGuidThenMonsterCards) {
    // The monster card is given first and the keeper last, so the order of giving cannot pass for
    // the sorted order.
    const HeroPtr monster = giveHero(kMonsterCard);
    const HeroPtr lower = giveSkillCard(3);
    const HeroPtr higher = giveSkillCard(5);
    const HeroPtr twin = giveSkillCard(5);
    const HeroPtr keeper = giveHero(kKeeper);
    // Only with equal power does the guid decide between the two cards of level 5.
    ASSERT_EQ(higher->power(), twin->power());
    open("UI_HeroSelect", picker());
    EXPECT_EQ(shownInOrder({kSkillCard, kMonsterCard, kKeeper}), (std::vector{keeper, higher, twin, lower, monster}));
    EXPECT_FALSE(isShown("BtnOK"));
    EXPECT_FALSE(isShown("SelectedPne"));
    EXPECT_FALSE(isShown(cardOf(kSkillCard) + "/GoGet"));

    for (Node* card : findAll(cardOf(kSkillCard))) {
        // Three cards carry this name; the one of level 3 is told apart by its hero.
        if (card->findUp<UI_HerolistCellCard>()->Data->State == lower) tap(*card);
    }
    EXPECT_EQ(result, lower) << "a multiple record still picks one card";
}

TEST_F(SkillCardPicker, OffersTheTemplatesOfTheSkillOnlyWhileNoOwnedCardFits) {
    const HeroPtr keeper = giveHero(kKeeper);
    // The filter turns down the owned keeper too, which leaves no owned card that fits.
    open("UI_HeroSelect", picker([](const HeroPtr&) { return false; }, kKeepersSkill));
    std::vector<uint16_t> templates;
    for (const g_hero& row : g_hero_k) {
        if (row.passively_skill == kKeepersSkill && row.isNPC == 0) templates.push_back(row.id);
    }
    // With two or more templates, the second half of the test can show that the others vanish once
    // an owned card fits.
    ASSERT_GE(templates.size(), 2u);
    for (const uint16_t id : templates) {
        EXPECT_TRUE(isShown(cardOf(id) + "/GoGet")) << id;
        EXPECT_FALSE(shownInOrder({id}).front()->haveOwned());
    }
    tap(cardOf(kKeeper) + "/Portrait");
    EXPECT_TRUE(isShown("UI_HeroSelect")) << "a card to go and get is not chosen";
    EXPECT_FALSE(result);
    tap(cardOf(templates.back()) + "/GoGet");
    waitFor("UI_SourceTrace");
    // The first call closes the source window, the second the picker that stayed open beneath it.
    closeWindow();
    closeWindow();

    open("UI_HeroSelect", picker([&](const HeroPtr& hero) { return hero == keeper; }, kKeepersSkill));
    // Asks for the cards of the whole template list, yet only the owned keeper may turn up.
    EXPECT_EQ(shownInOrder(templates), std::vector{keeper});
    tap(cardOf(kKeeper));
    EXPECT_EQ(result, keeper);
}

TEST_F(SkillCardPicker, AMonsterTemplateIsOfferedToGoAndGet) {
    open("UI_HeroSelect", picker(nullptr, kMonsterSkill));
    EXPECT_TRUE(isShown(cardOf(kMonsterCard) + "/GoGet"));
    EXPECT_FALSE(isShown(cardOf(kMonsterCard) + "/hang"));
    EXPECT_FALSE(isShown("EmptyTips")) << "a monster card is shown, though it counts as no card";
    closeWindow();

    open("UI_HeroSelect", picker());
    EXPECT_FALSE(isShown(cardOf(kMonsterCard))) << "without a skill there are no templates";
    EXPECT_TRUE(isShown("EmptyTips"));
}

TEST_F(SkillCardPicker, TheCardBookPageTakesCardsOut) {
    account().state.cards = {{kKeeper, 2}};
    // Setting the state changes the server's side only; the push tells the client of it, and
    // deliver() brings it over before the picker opens.
    account().push<cs_s_push_type::card_update>(account().state.cards.front());
    deliver();
    open("UI_HeroSelect", picker());
    tapText("Card Book");
    tap(cardOf(kKeeper));
    waitFor("UI_Generalis_CardBook_Takeout");
}

}  // namespace
}  // namespace legions
