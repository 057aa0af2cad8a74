/*
 * Checks when a hero page is drawn, cleared and bound to its hint dots, by counting the calls that
 * the base class makes to its overrides. The counting page is placed in a scratch dialog by its
 * component name and gets its hero through Initialize. The last test needs no page on screen: it
 * checks which tabs a host offers while HeroTabPage objects are alive.
 */
#include "battle/formation/arrays/line_up_hint.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "heroes/model/hero_state.h"
#include "support/engine/scratch_templates.h"
#include "support/game/hero_journey.h"
#include "ui/hints/hint_mgr.h"

namespace legions {

/// Counts what the contract calls.
class CountingHeroPage final : public UI_HeroDetails_Base {
public:
    int firstAppears = 0, appears = 0, updates = 0, clears = 0;
    std::vector<HeroPtr> drawn;

    // These two let the tests read state that is inherited from the base.
    const std::shared_ptr<HeroHint>& hint() const { return heroHint; }
    bool bound() const { return listenPrompt; }

protected:
    void FirstAppear() override {
        UI_HeroDetails_Base::FirstAppear();
        ++firstAppears;
    }
    void Appear() override {
        ++appears;
        UI_HeroDetails_Base::Appear();
    }
    void ClearState() override {
        ++clears;
        UI_HeroDetails_Base::ClearState();
    }
    // Unlike the other overrides this does not call the base: drawing is replaced by noting which
    // hero the page held at that moment.
    void OnUpdate() override {
        ++updates;
        drawn.push_back(heroState);
    }
};
// Lets the template below name the class in its with attribute.
LEGIONS_COMPONENT(CountingHeroPage);

namespace {

constexpr uint16_t kFighter = 14002;
constexpr uint16_t kSecond = 13052;

class HeroPages : public HeroJourney {
protected:
    // The page has no hero yet and its counters are still 0, so the test itself decides when
    // Initialize starts them.
    CountingHeroPage& page() {
        templates_.add("counting_page", R"(<Dialog><Node name="page" with="CountingHeroPage"/></Dialog>)");
        open("counting_page");
        return waitFor("page").get<CountingHeroPage>();
    }

    // One more exp is enough to change the record and send out the hero's update.
    void touch(const HeroPtr& hero) {
        change(hero->hero_guid(), [](cs_hero& record) { ++record.exp; });
    }

private:
    ScratchTemplates templates_;
};

TEST_F(HeroPages, APageDrawsOnAppearingAndOnEachUpdateOfItsHeroUntilItTakesAnother) {
    const HeroPtr first = giveHero(kFighter), second = giveHero(kSecond);
    auto& view = page();
    view.Initialize(first);
    EXPECT_EQ(view.firstAppears, 1);
    EXPECT_EQ(view.updates, 1);

    touch(first);
    EXPECT_EQ(view.updates, 2);

    // Taking the second hero draws once, from 2 to 3, so the 3 after touching the first hero means
    // that nothing was added.
    view.Initialize(second);
    EXPECT_EQ(view.clears, 1) << "the old hero is let go first";
    EXPECT_EQ(view.firstAppears, 1) << "the first appearance comes once";
    EXPECT_EQ(view.appears, 2);
    touch(first);
    EXPECT_EQ(view.updates, 3) << "the old hero's updates no longer reach it";
    touch(second);
    EXPECT_EQ(view.updates, 4);
    EXPECT_EQ(view.drawn.back(), second);

    // Draws again although the hero has not changed.
    view.ForceUpdate();
    EXPECT_EQ(view.updates, 5);
}

TEST_F(HeroPages, AHiddenPageAppearsWhenItIsShown) {
    const HeroPtr hero = giveHero(kFighter);
    auto& view = page();
    // Hidden before Initialize, as a page on show would appear at once.
    view.node().setActive(false);
    view.Initialize(hero);
    EXPECT_EQ(view.appears, 0);
    view.node().setActive(true);
    EXPECT_EQ(view.appears, 1);
    EXPECT_EQ(view.drawn, std::vector{hero});
}

TEST_F(HeroPages, OnlyAHeroOfTheLineUpHasItsDotsBound) {
    const HeroPtr fighter = giveHero(kFighter), second = giveHero(kSecond);
    putInTheLineUp({fighter});
    auto& view = page();
    view.Initialize(fighter);
    EXPECT_TRUE(view.bound());
    // Compares shared pointers: the page must hold the manager's own hint object for this guid,
    // not an equal one.
    EXPECT_EQ(view.hint(), HintMgr::Instance()->GetHintSystem<HerosHint>()->HeroHints.at(fighter->hero_guid()));

    // The same page goes from a bound hero to an unbound one, so the earlier binding must be let
    // go as well.
    view.Initialize(second);
    EXPECT_FALSE(view.bound()) << "a hero outside the line-up gets no dots";
}

TEST_F(HeroPages, AHostShowsOnlyTheTabsThatHaveAPageInItsOwnOrder) {
    // Functions that are no hero's pages, so that the real pages do not count.
    const std::vector order{E_g_function::mail, E_g_function::auction_sell, E_g_function::salary};
    {
        // Made in the reverse of the expected order, so that the result can only follow the order
        // list. auction_sell has no page and drops out. The inner braces end both objects before
        // the last check.
        const HeroTabPage later(HeroPageHost::educate, E_g_function::salary);
        const HeroTabPage earlier(HeroPageHost::educate, E_g_function::mail);
        EXPECT_EQ(HeroTabPage::available(HeroPageHost::educate, order),
                  (std::vector{E_g_function::mail, E_g_function::salary}));
        EXPECT_FALSE(HeroTabPage::has(HeroPageHost::details, E_g_function::mail)) << "each host has its own";
    }
    EXPECT_TRUE(HeroTabPage::available(HeroPageHost::educate, order).empty()) << "a page leaves with its object";
}

}  // namespace
}  // namespace legions
