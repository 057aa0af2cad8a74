/*
 * Checks the scrolling and filling lists by the cells they bind and the places where those cells
 * end up. The adapter names a cell after its item and notes the index, so news() tells which items
 * were bound since the last call and in what order. Scrolling is done by moving the content
 * directly and stepping once. Most expected boxes and sizes follow from the cell size, spacing and
 * padding in the XML.
 */
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/dbcsrs.h"
#include "ui/widgets/lists/my_scroll_rect.h"
#include "ui/widgets/lists/paged_list.h"
#include "ui/widgets/lists/se_rs_list.h"
#include "ui/widgets/lists/ui_list_container.h"
#include "widget_fixture.h"

namespace legions {
namespace {

class Lists : public WidgetFixture {
protected:
    /// Names each cell after its item.
    DataAdapterHandler adapter() {
        return [this](Node& cell, int index) {
            cell.setName(fmt::format("item{}", index));
            heard.push_back(std::to_string(index));
        };
    }

    void scrollTo(float distance) {
        // A larger distance moves the content up and brings later items into view.
        named<ScrollView>("list").content().setAnchoredPosition(AxisY, distance);
        ui.step();
    }
};

TEST_F(Lists, ARecyclingListRebindsOnlyWhatEntersAndKeepsItsPlaceOnReload) {
    show(
        R"(<RecycleList name="list" size="210 400" Spacing="0" ConstraintCount="2"><Image name="cell" size="* 100"/></RecycleList>)");
    auto& list = named<RecycleScroller>("list");
    list.Initialize(adapter(), named("cell"));
    list.Reload(1000);
    // Four rows of 100 fill the height of 400, and two columns make eight cells.
    EXPECT_EQ(news(), "0 1 2 3 4 5 6 7");
    scrollTo(100);
    // The first row has left and the fifth has entered, so its two items alone are bound.
    EXPECT_EQ(news(), "8 9");
    EXPECT_THAT(boxOf("item9", "list"), IsAt(Vec4(100, 300, 100, 100)));

    list.Location(12);
    // The bindings made by the jump are thrown away, so that the next check sees the reload alone.
    news();
    list.Reload(999);
    EXPECT_EQ(news(), "12 13 14 15 16 17 18 19");
    list.Reload(15);
    // Fifteen items make eight rows, too few to keep item 12 at the top. The list moves back to
    // its end and binds the last eight items.
    EXPECT_EQ(news(), "7 8 9 10 11 12 13 14");
    list.Reload(0);
    EXPECT_FALSE(ui.isShown("item14"));
}

TEST_F(Lists, ARecyclingListLeavesNoGapAtAnyPosition) {
    for (const char* size : {"200 300", "200 310", "200 350"}) {
        show(fmt::format(
            R"(<RecycleList name="list" size="{}" Padding="0 20 0 0" Spacing="10"><Image name="cell" size="* 90"/></RecycleList>)",
            size));
        auto& list = named<RecycleScroller>("list");
        list.Initialize(adapter(), named("cell"));
        list.Reload(10000);
        // Steps of 37 against rows of 100 stop at many different offsets within a row, where a
        // missing cell at either edge would show.
        for (float distance = 0; distance < 700; distance += 37) {
            scrollTo(distance);
            const float bottom = distance + UiRect::of(list).height();
            // Item i spans 20 + 100i to 110 + 100i: 20 of padding, 90 of cell and 10 of spacing.
            // Items touching the view must exist, with one unit of tolerance at the lower edge.
            for (int item = 0; 20 + item * 100.0f < bottom - 1; ++item) {
                if (110 + item * 100.0f > distance) {
                    EXPECT_TRUE(screen->findDescendant(fmt::format("item{}", item))) << distance;
                }
            }
        }
        // Full coverage must not come from making more cells, even with ten thousand items.
        EXPECT_LE(list.Cells().size(), 5u);
    }
}

using Number = std::shared_ptr<int>;
using NumberData = SeRSData<Number>;

struct NumberCell final : SeRSListItem<NumberData> {
    void Initialize(std::shared_ptr<NumberData> data) override {
        SeRSListItem::Initialize(data);
        // The name lets a test tap a cell by its number. Data without a state is a filler cell.
        node().setName(data->State ? fmt::format("n{}", *data->State) : "empty");
    }
};
LEGIONS_COMPONENT(NumberCell);

/// The even numbers, largest first.
struct NumberPicker final : UI_SeRSList<NumberData, Number> {
    std::vector<Number> numbers;
    // The type is qualified because the member function SeMode() hides it inside the class. Before
    // "::" functions are ignored in the lookup, so the initialiser needs no qualification.
    legions::SeMode mode = SeMode::MultipleSelect;

    std::vector<Number> GetSourceStates() override { return numbers; }
    Record CreateItemData(const Number& state) override { return std::make_shared<NumberData>(state); }
    bool FilterPredicate(const Number& state) override { return *state % 2 == 0; }
    int SortComparison(const NumberData& a, const NumberData& b) override {
        // Subtracting a from b puts larger numbers first, and an empty cell counts as -1 and so
        // falls behind them.
        return (b.State ? *b.State : -1) - (a.State ? *a.State : -1);
    }
    // Filler cells are neither counted nor selectable.
    bool IsCountValid(const NumberData& data) override { return data.State != nullptr; }
    bool CanSelect(const NumberData& data) override { return IsCountValid(data); }
    bool FillEmpty() const override { return true; }
    int RowNum() const override { return 2; }
    int ColNum() const override { return 3; }
    legions::SeMode SeMode() const override { return mode; }
    int MaxSeNum() const override { return 2; }
    bool DeselectCurrentSelectItemWhenNewSelect() const override { return true; }

    std::vector<int> chosen() const {
        std::vector<int> values;
        for (const Number& state : GenerateSelectedResult()) values.push_back(*state);
        return values;
    }
};
LEGIONS_COMPONENT(NumberPicker);

TEST_F(Lists, ASelectionHasALimitAndSurvivesARefresh) {
    show(R"(<NumberPicker name="picker">
              <RecycleList name="Scroller" size="300" ConstraintCount="3"><NumberCell name="ListItem" size="80"/></RecycleList>
              <Node name="SelectedPne" size="99 30" at="top"><Value name="SelectedNumText"/></Node>
            </NumberPicker>)");
    auto& picker = named<NumberPicker>("picker");
    for (int i = 1; i <= 8; ++i) picker.numbers.push_back(std::make_shared<int>(i));
    picker.Initialize();
    picker.RefreshList();
    // Of 1 to 8 the filter keeps 8, 6, 4 and 2, and two fillers complete the grid of 2 by 3.
    EXPECT_EQ(picker.datas.size(), 6u);
    EXPECT_EQ(picker.GetItemCount(), 4);
    EXPECT_EQ(*picker.datas[0]->State, 8);

    for (const char* cell : {"empty", "n4", "n8", "n2"}) ui.tap(cell);
    // The filler ignores its tap, and n2 is refused because two are already chosen. The result
    // keeps the order of the taps, not that of the list.
    EXPECT_THAT(picker.chosen(), testing::ElementsAre(4, 8));
    EXPECT_EQ(ui.textOf("SelectedPne"), "2/2");
    picker.RefreshList();
    // The refresh kept both choices, so tapping n4 again drops it and makes room for n2.
    for (const char* cell : {"n4", "n2"}) ui.tap(cell);
    EXPECT_THAT(picker.chosen(), testing::ElementsAre(8, 2));

    picker.mode = SeMode::SingleSelect;
    picker.RefreshList();
    // In single mode a new choice replaces the old one, and a second tap on the chosen cell leaves
    // it chosen.
    for (const char* cell : {"n4", "n6", "n6"}) ui.tap(cell);
    EXPECT_THAT(picker.chosen(), testing::ElementsAre(6));
    EXPECT_FALSE(named<NumberCell>("n4").Selected);
    EXPECT_FALSE(ui.isShown("SelectedPne"));
}

TEST(RSList, AGridAlwaysEndsWithEmptyCells) {
    // The grid is filled up to 30 cells, or beyond that to the end of the last row, and a count
    // that fills whole rows gets ten more. So 7 needs 23, 31 needs 9, and 30 gets a whole empty
    // row.
    const std::pair<int, int> cases[] = {{0, 40}, {7, 23}, {10, 30}, {25, 5}, {30, 10}, {31, 9}};
    for (const auto& [count, empty] : cases) EXPECT_EQ(RSListBase::CalcEmptyCellNum(count, 3, 10), empty) << count;
}

struct Messages final : IDBCSRSHandler {
    DBCSRS& list;
    DBCSRSCV& viewTemplate;
    std::vector<float> heights;

    Messages(DBCSRS& shown, DBCSRSCV& view) : list(shown), viewTemplate(view) {}

    DBCSRSCV& GetCellView(int index, bool) override {
        // The list hands out the view, possibly one used before, so the height and name are set on
        // every call.
        DBCSRSCV& view = list.GetCellView(viewTemplate);
        UiRect::of(view.node().child(0)).setHeight(heights.at(index));
        view.node().setName(fmt::format("high{}", heights[index]));
        return view;
    }
};

TEST_F(Lists, ItemsOfDifferentLengthsAreMeasuredAndRecycled) {
    show(R"(<DBCSRS name="list" size="200 90" MaxShowCount="2" Padding="0 5" Spacing="10"><Node/>
              <DBCSRSCV name="view" with="Column" size="* auto" active="false"><Image size="* 1"/></DBCSRSCV></DBCSRS>)");
    auto& list = named<DBCSRS>("list");
    Messages messages(list, named<DBCSRSCV>("view"));
    messages.heights = {100, 50, 80};
    list.Initialize(messages, ScrollerMovement::Vertical);
    for (int i = 0; i < 3; ++i) list.AddCell(i);
    // The lengths add up to 230, with two gaps of 10 and padding of 5 at both ends.
    EXPECT_FLOAT_EQ(list.container().height(), 260);
    EXPECT_THAT(boxOf("high50", "list"), IsAt(Vec4(0, 115, 200, 50)));
    // The first item ends at 5 + 100 = 105. At 104 it still holds one of the two places, so the
    // third item is not shown although its start is already within the view.
    scrollTo(104);
    EXPECT_FALSE(ui.isShown("high80"));
    scrollTo(105);
    EXPECT_THAT(boxOf(*ui.find("high80"), "list"), IsAt(Vec4(0, 70, 200, 80)));

    scrollTo(0);
    // The heights change before the deletion because the list asks for the remaining items by
    // their new indexes.
    messages.heights = {50, 80};
    list.DelCell(0);
    EXPECT_FLOAT_EQ(list.container().height(), 150);
    EXPECT_THAT(boxOf(*ui.find("high80"), "list"), IsAt(Vec4(0, 65, 200, 80)));
}

/// Views of one fixed width, which it fills only when they are shown.
struct Levels final : IDBCSRSHandler {
    DBCSRS& list;
    DBCSRSCV& viewTemplate;
    int filled = 0;

    Levels(DBCSRS& shown, DBCSRSCV& view) : list(shown), viewTemplate(view) {}

    DBCSRSCV& GetCellView(int index, bool isPrepare) override {
        DBCSRSCV& view = list.GetCellView(viewTemplate);
        // While measuring, the list needs just the width, which the template fixes, so the view is
        // returned unfilled and uncounted.
        if (isPrepare) return view;
        ++filled;
        view.node().setName(fmt::format("level{}", index));
        return view;
    }
};

TEST_F(Lists, ViewsOfAFixedLengthAreMeasuredWithoutALayoutEach) {
    show(R"(<DBCSRS name="list" size="300 90" direction="horizontal" MaxShowCount="4" Spacing="10"><Node/>
              <DBCSRSCV name="view" with="Column" size="100 *" active="false"><Image size="* 1"/></DBCSRSCV></DBCSRS>)");
    auto& list = named<DBCSRS>("list");
    Levels levels(list, named<DBCSRSCV>("view"));
    list.Initialize(levels, ScrollerMovement::Horizontal);
    const int rebuilds = Layout::rebuildCount();
    for (int i = 0; i < 100; ++i) list.AddCell(i);
    // Adding a hundred items must not cause a single layout rebuild, and just the four shown views
    // are filled.
    EXPECT_EQ(Layout::rebuildCount(), rebuilds);
    EXPECT_EQ(levels.filled, 4);
    EXPECT_FLOAT_EQ(list.container().width(), 100 * 110 - 10);
    list.Location(50, false);
    ui.step();
    EXPECT_THAT(boxOf("level50", "list"), IsAt(Vec4(0, 0, 100, 90)));
}

TEST_F(Lists, TheGridScrollerMovesWholeRows) {
    show(R"(<MyScrollRect name="list" size="600 400" m_CellSize="180 200" m_Spacing="20">
              <Node name="m_CellGrid"/><Image name="cell" active="false"/></MyScrollRect>)");
    named<MyScrollRect>("list").Initialize(named("cell"), adapter(), 16);
    ui.step(3);
    // Three columns of 180 plus 20 fit the width, and three rows are kept. Sixteen items need six
    // rows: 6 × 200 + 5 × 20 = 1300.
    EXPECT_EQ(news(), "0 1 2 3 4 5 6 7 8");
    EXPECT_FLOAT_EQ(named<UiRect>("m_CellGrid").height(), 1300);
    scrollTo(450);
    // Rows repeat every 220, so at 450 the third row is the first in view and two new rows are
    // bound below it.
    EXPECT_EQ(news(), "9 10 11 12 13 14");
    EXPECT_THAT(boxOf("item10", "list"), IsAt(Vec4(200, 210, 180, 200)));
    scrollTo(400);
    // Scrolling back brings in the second row above the others, and it is bound from right to
    // left.
    EXPECT_EQ(news(), "5 4 3");
}

TEST_F(Lists, AContainerHidesAndReusesItsItems) {
    show(R"(<Column name="list" with="UIListContainer"><Value name="ListItem"/></Column>)");
    auto& list = named<UIListContainer>("list");
    const auto write = [](UIText& cell, int number) { cell.setText(number); };
    list.fill<UIText>(std::vector{1, 2, 3}, write);
    list.fill<UIText>(std::vector{7, 8}, write);
    EXPECT_EQ(ui.textOf("list"), "7 8");
    // The third cell is hidden rather than destroyed, so it still counts as an instance.
    EXPECT_EQ(list.InstCount(), 3);
    EXPECT_EQ(list.GetOne<UIText>(3), nullptr);
    list.DestroyAll();
    ui.step();
    // What remains after the step is the template the items were made from.
    EXPECT_EQ(list.node().childCount(), 1);
}

TEST_F(Lists, StripesPadARefilledListWithBlanks) {
    show(
        R"(<Column name="list" with="Stripes" minRows="3" oddColor="red"><Image name="cell" active="false"/></Column>)");
    // The list grows and then shrinks, so leftover rows or blanks from an earlier round would
    // break the count. Three rows are the minimum, which makes rows[2] valid even for one item.
    for (const size_t count : {1, 4, 2}) {
        fillCells(named("list"), named("cell"), std::vector<int>(count), [](Node&, int) {});
        named<Stripes>("list").refresh();
        const auto rows = named("list").findAllDown<Image>();
        ASSERT_EQ(rows.size(), std::max<size_t>(count, 3));
        EXPECT_EQ(rows[2]->color(), (Color{1, 0, 0, 1}));
        EXPECT_NE(rows[1]->color(), rows[2]->color());
    }
}

// Rows that a filter hides keep their places: in the alternation, which may begin on either colour, and among the
// rows that the blanks pad to `minRows`, whose stripes follow on.
TEST_F(Lists, StripesInPlaceCountTheHiddenRows) {
    show(R"(<Column name="list" with="Stripes" minRows="5" oddColor="red" evenColor="blue">
              <Image name="cell" active="false"/></Column>)");
    const std::vector<Ref<Node>> rows = fillCells(named("list"), named("cell"), std::vector<int>(3), [](Node&, int) {});
    // The hidden row still takes the first colour, so the first visible row shows the second.
    rows[0]->setActive(false);
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    for (const bool firstEven : {false, true}) {
        named<Stripes>("list").refresh(rows, firstEven);
        std::vector<Color> colours;
        for (Node* child : named("list").children())
            if (child != &named("cell")) colours.push_back(child->get<Image>().color());
        const Color first = firstEven ? blue : red;
        const Color second = firstEven ? red : blue;
        // Three rows and two blanks make five, and the second round must reuse the blanks rather
        // than add more.
        EXPECT_EQ(colours, (std::vector{first, second, first, second, first})) << "first even: " << firstEven;
    }
}

TEST_F(Lists, APagedListAsksOnceForEachPageAtItsEnd) {
    show(R"(<ScrollList name="list" with="PagedList" size="200"><Image size="* 500"/></ScrollList>)");
    auto& list = named<PagedList>("list");
    list.restart(note("{}"));
    list.pageArrived(true);
    // The content is 500 high in a view of 200, so its end is reached at 300. The move to 310 asks
    // for nothing because page 2 is still awaited.
    for (const float distance : {100.0f, 300.0f, 310.0f}) scrollTo(distance);
    EXPECT_EQ(news(), "1 2");
    // After a failure the same page is asked for again on the next move at the end. The answer
    // false means that no page follows, so the move to 330 stays silent.
    list.pageFailed();
    scrollTo(320);
    list.pageArrived(false);
    scrollTo(330);
    EXPECT_EQ(news(), "2");
}

TEST_F(Lists, APagedListWhosePageJustFillsItsViewAsksAgainWhenPulledPastItsEnd) {
    show(R"(<ScrollList name="list" with="PagedList" size="200"><Image size="* 200"/></ScrollList>)");
    auto& list = named<PagedList>("list");
    list.restart(note("{}"));
    list.pageArrived(true);
    // Content as high as the view leaves no distance to scroll, so a pull past the end has to
    // count as reaching it.
    scrollTo(12);
    EXPECT_EQ(news(), "1 2");
}

}  // namespace
}  // namespace legions
