/*
 * Checks how the battle editor turns its settings into a battle setup. Depending on the flags, the
 * setup comes from the line-up slots, a random draw, a stage's table rows or a file dumped
 * earlier. Several tests call the editor more than once and switch flags in between, since
 * dumping, loading and drawing are chosen by fields that keep their values. The tests read legions
 * back as template ids in the order of the setup.
 */
#include "base/system/files.h"
#include "battle_editor/tool_settings.h"
#include "editor_fixture.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/battle_result.h"
#include "tables/rows/npc.h"

namespace legions {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::SizeIs;

class Setups : public EditorFixture {
protected:
    // The tool settings are shared by the whole process, so a file name set in one test would
    // otherwise carry over into the next.
    ~Setups() override { BattleToolSettings::current() = {}; }
};

TEST_F(Setups, TheRandomPoolCountsUpOrIsDrawnOrGiven) {
    std::vector<std::uint8_t> counting;
    for (int i = 1; i <= 100; ++i) counting.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(editor->getRandomPool(), counting);

    editor->random = true;
    const std::vector<std::uint8_t> drawn = editor->getRandomPool();
    EXPECT_THAT(drawn, SizeIs(100));
    EXPECT_NE(drawn, counting);
    EXPECT_LE(*std::ranges::max_element(drawn), 100);

    // A given string wins even though drawing is still switched on. Its numbers are cut to a byte:
    // 300 - 256 = 44.
    editor->random_string = "7,300,0";
    EXPECT_THAT(editor->getRandomPool(), ElementsAre(7, 44, 0));
}

TEST_F(Setups, TheFreeSetupTakesTheSlotsByPlaceAndTheSettings) {
    editor->mine = {hero(15001), {}, hero(14001)};
    editor->mine_reinforcement = {hero(15002), {}};
    editor->enemy = {hero(13052)};
    editor->map = "chibizhizhan";
    editor->duration = 90;
    editor->win_condition_type = idOf(E_g_battle_win_condition_type::survive);
    editor->win_condition_value = 3;

    const cs_battle_field_info setup = editor->getBFInfo().value();
    // Building the setup also pads the editor's own line-up from 3 slots to 15.
    EXPECT_THAT(editor->mine, SizeIs(15));
    EXPECT_THAT(templateIds(setup.off_player), ElementsAre(15001, 14001, 15002));
    const auto places = [](const cs_battle_player_info& side) {
        std::vector<std::pair<int, int>> all;
        for (const cs_battle_legion_info& legion : side.legions) all.emplace_back(legion.line, legion.line_row);
        return all;
    };
    EXPECT_THAT(places(setup.off_player), ElementsAre(std::pair(0, 0), std::pair(2, 0), std::pair(-1, 0)));
    EXPECT_THAT(templateIds(setup.def_player), ElementsAre(13052));
    EXPECT_EQ(setup.off_player.name, "Attackers");
    EXPECT_EQ(setup.def_player.name, "Defenders");
    EXPECT_EQ(setup.name, "黄巾之乱");
    EXPECT_EQ(setup.duration, 90);
    EXPECT_EQ(setup.win_condition.type, idOf(E_g_battle_win_condition_type::survive));
    EXPECT_EQ(setup.win_condition.value, 3);
    EXPECT_EQ(setup.off_player.energy_max, 10);
    EXPECT_EQ(setup.map, "chibizhizhan");
}

TEST_F(Setups, AMirroredDefenderIsTheAttackersArmyUnderTheDefendersName) {
    // The enemy slots are filled to show that mirroring ignores them.
    editor->mine = {hero(15001), hero(14001)};
    editor->enemy = {hero(13052)};
    editor->DefLegionsMirror = true;
    const cs_battle_field_info setup = editor->getBFInfo().value();
    EXPECT_THAT(templateIds(setup.def_player), ElementsAre(15001, 14001));
    EXPECT_EQ(setup.off_player.name, "Defenders");
    EXPECT_EQ(setup.def_player.name, "Defenders");
}

TEST_F(Setups, ARandomLineUpHasAtMostNineDifferentHeroesAtLevelSixty) {
    editor->randomBAFromStats = true;
    // One draw could meet the limits by luck, so the line-up is drawn twenty times.
    for (int run = 0; run < 20; ++run) {
        const cs_battle_field_info setup = editor->getBFInfo().value();
        EXPECT_THAT(editor->mine, SizeIs(15));
        std::vector<int> ids = templateIds(setup.off_player);
        EXPECT_LE(ids.size(), 9u);
        // Sorting puts equal ids side by side, which is what the search for neighbours needs in
        // order to find a repeated hero.
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << "a hero twice";
        for (const BattleEDHero& slot : editor->mine) {
            // Id 0 marks an empty slot, whose level means nothing.
            if (slot.id != 0) {
                EXPECT_EQ(slot.level, 60);
            }
        }
    }
}

TEST_F(Setups, ShufflingKeepsTheHeroesOfTheLineUp) {
    editor->mine = {hero(15001), hero(14001), hero(13052)};
    editor->randomBAFromCurrent = true;
    std::vector<int> ids = templateIds(editor->getBFInfo().value().off_player);
    // Sorted because the shuffle may put the heroes in a different order on each run.
    std::ranges::sort(ids);
    EXPECT_THAT(ids, ElementsAre(13052, 14001, 15001));
}

TEST_F(Setups, AStageSetupTakesItsBattleRowAndItsTypesRow) {
    editor->battleId = 2;
    editor->battleType = idOf(E_g_battle_type::story_battle);
    editor->mine = {hero(15001)};
    // Duration and map are given values the stage must override: the map comes from the battle
    // row, and 180 replaces the 5 set here.
    editor->duration = 5;
    editor->map = "elsewhere";
    const cs_battle_field_info setup = editor->getBattleInfo();
    const g_battle& row = g_battle_k.at(2);
    EXPECT_EQ(setup.map, row.map);
    EXPECT_EQ(setup.script, row.script);
    EXPECT_EQ(setup.duration, 180);
    EXPECT_TRUE(setup.is_show_stars);
    EXPECT_EQ(setup.battle_id, 2);
    EXPECT_THAT(templateIds(setup.def_player), ElementsAre(54002, 54001, 54073, 54003, 54004));
    EXPECT_THAT(setup.script_legions, SizeIs(2));
    EXPECT_EQ(setup.def_player.icon, row.faction_icon);
    EXPECT_THAT(templateIds(setup.off_player), ElementsAre(15001));
}

TEST_F(Setups, TheFirstBattlePitsTheTwoReservedArmiesAgainstEachOther) {
    editor->battleType = idOf(E_g_battle_type::first_battle);
    const cs_battle_field_info setup = editor->getBFInfo().value();
    EXPECT_THAT(templateIds(setup.off_player), ElementsAre(54073, 54021, 54022, 54023, 54021));
    EXPECT_THAT(templateIds(setup.def_player), ElementsAre(54022, 54021, 54024, 54025, 54022))
        << "the defenders are those of their own battle row, not the attackers again";
    EXPECT_THAT(setup.script_legions, SizeIs(10));
    // The ten scripted legions have line -1, so none of them starts on a line of the formation.
    EXPECT_THAT(setup.script_legions, Each(Field(&cs_battle_legion_info::line, -1)));
    EXPECT_EQ(setup.script, "ultra_battle.lua");
    EXPECT_EQ(setup.win_condition.type, idOf(E_g_battle_win_condition_type::kill_all));
    // The two armies come from separate battle rows, but the editor's own battle id must be left
    // as it was.
    EXPECT_EQ(editor->battleId, 0);
}

TEST_F(Setups, TheDumpIsReadBackAsAnEditorBattleAndSparesAStoredReplay) {
    editor->mine = {hero(15001)};
    editor->enemy = {hero(13052)};
    editor->battleType = idOf(E_g_battle_type::arena);
    editor->BFInfo_dump = true;
    const cs_battle_field_info dumped = editor->getBFInfo().value();
    ASSERT_TRUE(std::filesystem::exists(editor->setupFile()));
    EXPECT_EQ(editor->setupFile().filename(), "BattleED_Dump.setup");

    editor->BFInfo_dump = false;
    editor->BFInfo_loadFromFile = true;
    const cs_battle_field_info loaded = editor->getBFInfo().value();
    // The dump was made as an arena battle; loading marks it as an editor battle and keeps the
    // legions.
    EXPECT_EQ(loaded.battle_type, idOf(E_g_battle_type::battleED));
    EXPECT_EQ(templateIds(loaded.off_player), templateIds(dumped.off_player));

    const cs_battle_replay_info replay{.bf_info = dumped};
    const Bytes replayBytes = codec::encode(replay);
    // Replaces the dumped setup with a whole replay under the same name, so the next dump would
    // overwrite it.
    writeFile(editor->setupFile(), codec::asChars(replayBytes));
    editor->BFInfo_loadFromFile = false;
    editor->BFInfo_dump = true;
    {
        // The expected error has to exist before the call that logs it, and the block ends its
        // watch before the file is read.
        const ExpectedError refused("holds a replay");
        editor->getBFInfo();
    }
    // Byte for byte the same, so the refusal came before anything was written.
    EXPECT_EQ(readFile(editor->setupFile()), std::string(codec::asChars(replayBytes)));
}

TEST_F(Setups, TheToolsSettingNamesTheDumpInPlaceOfTheScenes) {
    BattleToolSettings::current().setup_file = "siege_of_fan";
    editor->mine = {hero(15001)};
    editor->enemy = {hero(13052)};
    editor->BFInfo_dump = true;
    const cs_battle_field_info dumped = editor->getBFInfo().value();
    // Clearing the setting makes the editor fall back to the scene's name, where the dump must not
    // have left a file.
    BattleToolSettings::current() = {};
    EXPECT_FALSE(std::filesystem::exists(editor->setupFile())) << "the scene's own name is left alone";

    // With the setting back, dumping and loading resolve to the same file, so the attackers must
    // match.
    BattleToolSettings::current().setup_file = "siege_of_fan";
    EXPECT_EQ(editor->setupFile().filename(), "siege_of_fan.setup");
    editor->BFInfo_dump = false;
    editor->BFInfo_loadFromFile = true;
    EXPECT_EQ(templateIds(editor->getBFInfo().value().off_player), templateIds(dumped.off_player));
}

TEST_F(Setups, ASetupFileThatDoesNotDecodeGivesNoSetup) {
    // The hex escape ends before the g, which is no hex digit, so the file starts with the byte 5
    // followed by plain text.
    writeFile(editor->setupFile(), "\x05garbage");
    editor->BFInfo_loadFromFile = true;
    const ExpectedError failed("Deserialize Failed!!!");
    // A failed decode is logged and gives an empty optional, so callers have to check before
    // taking the value.
    EXPECT_FALSE(editor->getBFInfo());
}

}  // namespace
}  // namespace legions
