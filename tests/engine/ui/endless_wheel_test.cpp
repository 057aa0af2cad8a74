/*
 * Checks a wheel that shows a few items of an endless row of indexes. The wheel calls back twice:
 * to fill an item for an index, and to tell which item has settled in the centre. The first
 * callback writes the index into the item's name and the second reads it back, so the tests see
 * both that the wheel stopped at the right index and that the item there was filled for it.
 */
#include "engine/ui/controls/endless_wheel.h"

#include <string>
#include <vector>

#include "engine/ui/layout/ui_rect.h"
#include "support/engine/ui_fixture.h"

namespace legions {
namespace {

/// A wheel of three entries sixty units high, each item named by the index it shows.
class EndlessWheelTest : public UiFixture {
protected:
    EndlessWheel& wheel(int first) {
        show(R"(<EndlessWheel name="wheel" item="item" itemHeight="60" shown="3" size="100 180">
                  <Image name="item" size="100 60" at="center"/></EndlessWheel>)");
        auto& wheel = named<EndlessWheel>("wheel");
        wheel.initialize([](Node& item, int index) { item.setName(std::to_string(index)); },
                         [this](Node& item) { snapped.push_back(item.name()); }, first);
        // The wheel announces its first item during this step, so a test finds that entry already
        // in the list.
        ui.step();
        return wheel;
    }

    std::vector<std::string> shown(const EndlessWheel& wheel) {
        std::vector<std::string> names;
        // The items come from top to bottom, starting with the one above the middle.
        for (const Ref<Node>& item : wheel.shownItems()) names.push_back(item->name());
        return names;
    }

    std::vector<std::string> snapped;
};

TEST_F(EndlessWheelTest, ItStartsCentredAndTellsOnceSettled) {
    const EndlessWheel& turned = wheel(1);
    EXPECT_EQ(snapped, std::vector<std::string>{"1"});
    EXPECT_EQ(turned.centredIndex(), 1);
    EXPECT_EQ(UiRect::of(*turned.centredItem()).anchoredPosition().y, 0) << "the middle entry sits at the centre";
    EXPECT_EQ(shown(turned).front(), "0") << "one above the middle";
}

TEST_F(EndlessWheelTest, ADragUpBringsHigherIndexesAndSettlesOnTheNearest) {
    EndlessWheel& turned = wheel(0);
    // 130 / 60 is about 2.2 entries, so the wheel settles on 2.
    ui.drag("wheel", {0, 130});
    ui.wait(1);
    EXPECT_EQ(turned.centredIndex(), 2) << "130 units are two entries and a little";
    EXPECT_EQ(snapped.back(), "2");
    EXPECT_TRUE(turned.isSettled());
    // 250 / 60 is about 4.2 entries downwards, which leads from 2 to -2.
    ui.drag("wheel", {0, -250});
    ui.wait(1);
    EXPECT_EQ(turned.centredIndex(), -2) << "past index 0 into the negative ones";
    EXPECT_EQ(snapped.back(), "-2");
    EXPECT_EQ(UiRect::of(*turned.centredItem()).anchoredPosition().y, 0);
}

TEST_F(EndlessWheelTest, ATurnByCodeReusesTheItemsAndTellsAgain) {
    EndlessWheel& turned = wheel(0);
    const size_t items = turned.shownItems().size();
    turned.turn(-1);
    ui.step();
    // Turning gives the present items new indexes; it neither adds nor drops any.
    EXPECT_EQ(turned.shownItems().size(), items);
    EXPECT_EQ(snapped, (std::vector<std::string>{"0", "-1"}));
}

}  // namespace
}  // namespace legions
