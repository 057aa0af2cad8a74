// A city's window: its cells' markers over its picture.

#include "hegemony/hegemony_journey.h"

namespace legions {
namespace {

// Three cities stand for the three sizes of layout, with 6, 11 and 16 cells. Each round enters one
// from the map, measures its markers and closes it, since into() taps the next city's name on the
// map.
TEST_F(HegemonyJourney, EachKindOfCityLaysOutExactlyItsCellsRowByRowOverItsPicture) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    struct Case {
        const char* city;
        int cells;
    };
    for (const Case& kind : {Case{"Chibi", 6}, Case{"Xuchang", 11}, Case{"Luoyang", 16}}) {
        SCOPED_TRACE(kind.city);
        into(kind.city);
        for (int id = 1; id <= kind.cells; ++id) EXPECT_TRUE(isShown("Cell_" + std::to_string(id)));
        // Ids count from 1, so for Chibi this looks for Cell_7. Without it a layout that puts out
        // too many markers would pass.
        EXPECT_FALSE(isShown("Cell_" + std::to_string(kind.cells + 1)));
        const UiRect& first = UiRect::of(*find("Cell_1"));
        const UiRect& second = UiRect::of(*find("Cell_2"));
        const UiRect& last = UiRect::of(*find("Cell_" + std::to_string(kind.cells)));
        EXPECT_EQ(first.anchoredPosition().y, second.anchoredPosition().y) << "the top row fills first";
        EXPECT_LT(first.anchoredPosition().x, second.anchoredPosition().x) << "left to right";
        // A greater y lies higher up, so the first cell must have the greater one.
        EXPECT_GT(first.anchoredPosition().y, last.anchoredPosition().y) << "the last cell in the bottom row";
        EXPECT_TRUE(isShown("BGcontainer/BGCell")) << "the city's picture lies under its markers";
        const float view = UiRect::of(*find("Scroller")).width();
        // The content may be wider than the view but never narrower, while a tile of the picture
        // must match the view's width.
        EXPECT_GE(UiRect::of(*find("Content")).width(), view) << "no empty stretch of view beside the picture";
        EXPECT_FLOAT_EQ(UiRect::of(*find("BGcontainer/BGCell")).width(), view) << "one tile as wide as the view";
        closeWindow();
    }
}

// Each step edits the server's record of one held cell, tells the client, and reads which effects
// hang on that cell's marker.
TEST_F(HegemonyJourney, ACellsMarkerPlaysWhatChangesOnItAfterItIsFirstShown) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    auto& cells = localserver::cityOf(server.world(), kXuchang).cells;
    // The cell needs at least 2 points, so that a blow leaves it held. Starting from 2, the edits
    // below take it to 1, 3, 2 and 1, never to 0.
    const auto held = std::ranges::find_if(cells, [](const localserver::HegemonyCell& cell) {
        return cell.record.status == idOf(CellStatus::garrison) && cell.record.durability > 1;
    });
    ASSERT_NE(held, cells.end());
    const uint8_t id = held->record.cell_id;
    Node& marker = *find("Cell_" + std::to_string(id));
    // An edit alone changes only the server's record. The client hears of it through tellCell, and
    // settle() lets the marker take it up before the next check.
    const auto change = [&](auto edit) {
        edit(held->record);
        localserver::tellCell(server.world(), kXuchang, id);
        settle();
    };
    /// The effects that stand on the marker, shown or not.
    const auto effects = [&] {
        std::vector<std::string> names;
        for (const Node* child : marker.children()) {
            // Hidden children are counted too, so an effect that was only switched off, not
            // removed, still fails a check for none.
            if (child->name().starts_with("Effect_")) names.push_back(child->name());
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(effects(), Names{}) << "the first showing plays nothing";

    change([](cs_hegemony_city_cell& cell) { --cell.durability; });
    EXPECT_EQ(effects(), Names{"Effect_NJXJ(Clone)"}) << "a blow";
    wait(1.0f);
    EXPECT_EQ(effects(), Names{}) << "the effect goes once played";

    change([](cs_hegemony_city_cell& cell) { cell.durability += 2; });
    EXPECT_EQ(effects(), Names{}) << "a repair plays nothing";

    change([](cs_hegemony_city_cell& cell) { cell.status = idOf(CellStatus::none); });
    EXPECT_EQ(effects(), Names{"Effect_chetui(Clone)"}) << "the holder has left";
    // No wait comes before this change, so the leaving effect is still there when the new holder
    // arrives. Exactly one name must remain.
    change([](cs_hegemony_city_cell& cell) { cell.status = idOf(CellStatus::occupy); });
    EXPECT_EQ(effects(), Names{"Effect_ruzhu(Clone)"}) << "a new one cuts the last one short";
    EXPECT_TRUE(isShown("Cell_" + std::to_string(id) + "/Effect_ruzhu(Clone)"));
    // The arrival's effect has to end first, or it would be counted in the checks on a hidden
    // view.
    wait(1.2f);

    Node& view = *find("Scroller");
    view.setActive(false);
    change([](cs_hegemony_city_cell& cell) { --cell.durability; });
    view.setActive(true);
    step();
    EXPECT_EQ(effects(), Names{}) << "out of sight nothing plays, nor waits to be seen";
    change([](cs_hegemony_city_cell& cell) { --cell.durability; });
    // An effect must really be playing here, otherwise hiding the view would prove nothing.
    ASSERT_EQ(effects().size(), 1u);
    view.setActive(false);
    step();
    view.setActive(true);
    step();
    EXPECT_EQ(effects(), Names{}) << "hidden while it plays, it does not stay for good";
}

TEST_F(HegemonyJourney, ACellsMarkerShowsHowFirmlyItIsHeldAndABossThatHasFallen) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    into("Luoyang");
    // A marker without the icon reads as "none", so that a free cell can be compared like any
    // other.
    const auto holdOf = [&](uint8_t cell) -> std::string {
        const Node* icon = find("Cell_" + std::to_string(cell) + "/HoldIcon");
        return icon ? icon->get<Image>().sprite()->name() : "none";
    };
    const auto tell = [&](uint8_t cell) {
        localserver::tellCell(server.world(), kLuoyang, cell);
        settle();
    };
    auto& cells = localserver::cityOf(server.world(), kLuoyang).cells;
    const uint8_t boss = g_hegemony_city_k.at(kLuoyang).boss_index;
    // Cell ids count from 1 and the vector from 0, so the guard stands at boss - 1, and cells[0]
    // is the cell that tell(1) announces.
    localserver::HegemonyCell& guard = cells[boss - 1];
    localserver::HegemonyCell& cell = cells[0];
    // Were the guard cell 1, both references would name one record and the edits to the plain cell
    // would change the guard.
    ASSERT_NE(cell.record.cell_id, boss);

    cell.record.status = idOf(CellStatus::garrison);
    cell.record.faction_id = kWei;
    cell.record.durability = 7;
    tell(1);
    EXPECT_EQ(holdOf(1), "hold_7") << "a stud for each point of durability";
    EXPECT_EQ(textOf("Cell_1/FlagText"), "Wei");
    EXPECT_EQ(holdOf(boss), "hold_4") << "a guard's keep, whatever its durability";
    // The record's own flag is off, so the shield expected next must come from the guard's closed
    // fight and not from that flag.
    ASSERT_FALSE(guard.record.is_protect);
    EXPECT_TRUE(isShown("Cell_" + std::to_string(boss) + "/ProtectedImg")) << "guarded while its fight is closed";
    cell.record.status = idOf(CellStatus::none);
    tell(1);
    EXPECT_EQ(holdOf(1), "none");
    EXPECT_FALSE(isShown("Cell_1/FlagText")) << "a free cell flies no flag";

    tap("Cell_" + std::to_string(boss));
    waitForText("cannot be challenged yet");
    EXPECT_FALSE(isShown("UI_Hegemony_Block_Point_Teammate")) << "the guard's fight is not open";

    // Only the status changes. The record's faction_id stays, and the ruin's flag is expected to
    // stay with it.
    guard.record.status = idOf(CellStatus::none);
    tell(boss);
    EXPECT_EQ(holdOf(boss), "hold_destroyed");
    EXPECT_EQ(textOf("Cell_" + std::to_string(boss) + "/FlagText"), "Wei") << "the ruin keeps its side's flag";
    tap("Cell_" + std::to_string(boss));
    waitForText("The city's guard has fallen.");
    EXPECT_FALSE(isShown("UI_Hegemony_Station"));

    // Once another side holds the city, its guard is fought as any of that side's cells.
    localserver::cityOf(server.world(), kLuoyang).record.faction_id = 2;
    localserver::tellCity(server.world(), kLuoyang);
    guard.record.status = idOf(CellStatus::garrison);
    tell(boss);
    tap("Cell_" + std::to_string(boss));
    waitFor("UI_Hegemony_Block_Point_Enemy");
}

TEST_F(HegemonyJourney, ThePlayersOwnCellSendsRingsOfLightUpFromItsFrameOneCopyServingThemAll) {
    joinWei(server);
    const uint8_t cell = garrisonTeamOne(server, kXuchang);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    const std::string own = "Cell_" + std::to_string(cell);
    EXPECT_TRUE(isShown(own + "/HLBorder"));
    EXPECT_FALSE(isShown("Cell_" + std::to_string(freeCellOf(server, kXuchang)) + "/HLBorder"));
    Node& pulse = *find(own + "/Pulse");
    // "Ring" is the pattern that the copies are made from. It marks the height from which they
    // rise and is left out of rings().
    const float start = UiRect::of(*pulse.findChild("Ring")).anchoredPosition().y;
    const auto rings = [&] {
        std::vector<Node*> copies;
        for (Node* child : pulse.children()) {
            if (child->name() != "Ring") copies.push_back(child);
        }
        return copies;
    };
    // The extremes are gathered over 40 frames, since no single frame need show a ring high,
    // bright and hidden at once.
    float highest = start, brightest = 0;
    bool faded = false;
    for (int frame = 0; frame < 40; ++frame) {
        step();
        for (Node* ring : rings()) {
            highest = std::max(highest, UiRect::of(*ring).anchoredPosition().y);
            brightest = std::max(brightest, AlphaGroup::of(*ring).alpha());
            // A faded copy is switched off but stays a child of the pulse, so rings() goes on
            // counting it.
            faded = faded || !ring->activeSelf();
        }
    }
    EXPECT_GT(highest, start + 5) << "it rises";
    EXPECT_GT(brightest, 0.9f) << "it appears";
    EXPECT_TRUE(faded) << "and fades, to wait for the next pulse";
    wait(10.0f);
    // If each pulse made a copy of its own, more than one would have piled up during the wait.
    EXPECT_EQ(rings().size(), 1u) << "each pulse takes the idle copy again";
}

}  // namespace
}  // namespace legions
