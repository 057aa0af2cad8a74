/*
 * Checks a tab bar whose tabs stand for game functions that can be disabled, locked or open. The
 * fixture supplies page templates and answers the player hooks, and open() fills the bar with four
 * functions. The fill callback and the switch event write to the same news list, so the tests can
 * tell when a page is filled, when it is merely shown again and when a tap leads to a lock tip.
 */
#include "support/engine/asset_folder.h"
#include "support/engine/text_check.h"
#include "ui/player_hooks.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"
#include "ui/windows/target_names.h"
#include "widget_fixture.h"

namespace legions {
namespace {

using enum E_g_function;

class FunctionTabs : public WidgetFixture {
protected:
    FunctionTabs() {
        // The templates exist before a test calls open(), which builds page names from the "page_"
        // prefix and the function's name.
        for (const char* name : {"card_pack", "back_pack", "talent"}) {
            assets.put(fmt::format("templates/page_{}.xml", name), "<Node/>");
        }
        show(
            R"(<FuncTabBar name="tabs" kind="UITabToggleContainer" TabsContainer="pages" at="top"/><Node name="pages"/>)");
        tabs().BindEventSwitched([this](E_g_function function) { note("to:{}")(enumName(function)); });
    }

    UITabToggleContainer& tabs() const { return named<UITabToggleContainer>("tabs"); }

    void open(E_g_function first) {
        const auto fill = [this](const UITabToggleContainer::TabInfo& tab) { note("fill:{}")(enumName(tab.TabType)); };
        tabs().Initialize("Tabs/page_", fill, first, {recycle, card_pack, back_pack, talent});
    }

    using Answer = Hook<bool(E_g_function)>::Filling;

    AssetFolder assets;
    // The hook's lambda reads this member each time it is asked, so a test can unlock the tab
    // later by changing it.
    E_g_function locked = talent;
    Answer unlocked =
        playerHooks::isFunctionUnlocked.fill([this](E_g_function function) { return function != locked; });
    // The fillings are members, so the answers stay in place for the whole test.
    Answer disabled = playerHooks::isFunctionDisabled.fill([](E_g_function function) { return function == recycle; });
};

TEST_F(FunctionTabs, APageIsFilledWhenFirstShownAndAgainOnlyWhenDirty) {
    // The requested first tab is disabled, so the next one opens instead. The disabled function
    // gets no tab at all, while the locked one is still listed as Recruit.
    open(recycle);
    EXPECT_EQ(news(), "fill:card_pack to:card_pack");
    EXPECT_EQ(ui.textOf("tabs"), "Heroes Backpack Recruit");
    ui.tap(forceGuide::getName_FuncToggle(E_g_function::back_pack));
    ui.tapText("Heroes");
    // Going back to Heroes switches without a fill, since its page is already filled and not
    // dirty.
    EXPECT_EQ(news(), "fill:back_pack to:back_pack to:card_pack");
    EXPECT_FALSE(ui.isShown("page_back_pack(Clone)"));

    // Marking pages dirty fills nothing by itself. The refresh refills the current page, and
    // Backpack waits until it is next shown.
    tabs().SetAllDirty();
    tabs().RefreshCurTab();
    ui.tapText("Backpack");
    EXPECT_EQ(news(), "fill:card_pack fill:back_pack to:back_pack");
    // Opening the bar again must also hide the page left over from the last visit.
    open(card_pack);
    EXPECT_FALSE(ui.isShown("page_back_pack(Clone)"));
}

TEST_F(FunctionTabs, ALockedTabExplainsItselfUntilItsLockIsRefreshed) {
    const auto tip =
        playerHooks::showFunctionLockTip.fill([this](E_g_function function) { note("tip:{}")(enumName(function)); });
    open(talent);
    ui.tapText("Recruit");
    // Opening on the locked tab and tapping it give one tip between them, and no page is filled or
    // switched to.
    EXPECT_EQ(news(), "tip:talent");
    EXPECT_EQ(ui.findAll("Lock").size(), 1u);

    locked = {};
    // The bar asks the hook again here, after which the same tap opens the page.
    tabs().RefreshAllToggleLockState();
    ui.tapText("Recruit");
    EXPECT_EQ(news(), "fill:talent to:talent");
    // A check that returns a reason makes its tab non-interactable, even though the hook calls the
    // function unlocked.
    tabs().TC_UnlockCheckFunc(back_pack, [](E_g_function) { return "Not during a siege"; });
    EXPECT_FALSE(tabs().toggleOf(back_pack)->interactable);
}

// Each stands on its own tab's corner: the dot of one tab never falls over the next one's lock.
TEST_F(FunctionTabs, ATabsDotStandsClearOfTheLockOfTheTabAfterIt) {
    open(recycle);
    Node* tab = ui.find(forceGuide::getName_FuncToggle(back_pack));
    ASSERT_NE(tab, nullptr);
    const Ref<Node> dot = tab->findChild("HintIcon");
    ASSERT_TRUE(dot);
    // The dot is switched on by hand, and the step gives the layout a chance to place it.
    dot->setActive(true);
    ui.step();
    // Without the neighbour's lock on screen the search for overlaps would pass while proving
    // nothing.
    ASSERT_TRUE(ui.isShown(forceGuide::getName_FuncToggle(talent) + "/Lock"));
    for (const TextFault& fault : findTextFaults()) ADD_FAILURE() << fault.describe();
}

}  // namespace
}  // namespace legions
