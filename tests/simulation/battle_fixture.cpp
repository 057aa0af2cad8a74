/*
 * Prepares battles for the tests from the packed sample resources and from scripts that a test
 * writes itself. The constructor loads the resources and installs a path hook that looks in the
 * test's own folder first; skills and pieces of Lua are written there, encrypted, and then found
 * by the same lookup as the samples. The helpers fill the shared record, which start hands to the
 * field, so changes to the record after that do not go through Initialize.
 */
#include "battle_fixture.h"

#include "base/failure.h"
#include "base/system/files.h"
#include "script/files/lua_file.h"
#include "script/files/lua_root_tools.h"

namespace legions {
namespace {

// Scripts are asked for as .lua but lie on disk as .csv: skill/test_1.lua is stored as
// skill/test_1.csv.
std::filesystem::path storedName(std::filesystem::path script) {
    return script.replace_extension(".csv");
}

}  // namespace

BattleFixture::BattleFixture() {
    const auto resources = packedContentFolder() / "resources";
    loadBattleResources(resources);
    // The hook is called long after the constructor has returned, so it owns copies of both
    // folders. It looks for the stored name but returns the path as it was asked for.
    LuaFile::SetPathHook([resources, own = scripts_.path()](const std::string& path) {
        return (exists(storedName(own / path)) ? own / path : resources / "script" / path).string();
    });
    record.duration = 60;
    record.isPlayerOff = true;
    record.randoms = {50};
    record.battle_type = idOf(E_g_battle_type::arena);
}

cs_battle_legion_info BattleFixture::plainLegion(E_g_profession prof) {
    cs_battle_legion_info legion;
    legion.template_id = 13052;
    legion.prof = idOf(prof);
    legion.hero_info = {.model = "hero_infantry", .fp_height = fp(4).raw(), .fp_radius = fp(1).raw()};
    legion.soldier_info = {.model = "soldier_infantry_Male", .fp_height = fp(2).raw()};
    legion.fp_hp_max = legion.fp_currentHeroHP = fp(1000).raw();
    legion.fp_atk = fp(100).raw();
    legion.fp_atk_interval = legion.fp_atk_speed = fp(1).raw();
    legion.fp_motion = fp(8).raw();
    // Melee legions reach 2, the others 40.
    legion.fp_atk_dist = fp(BattleLegion::IsMelee(legion.prof) ? 2 : 40).raw();
    legion.tenacity_max = 100;
    return legion;
}

// The reference points into the side's vector, so it may dangle once another legion is added to
// that side.
cs_battle_legion_info& BattleFixture::add(bool isOff, int line, int row, E_g_profession prof) {
    cs_battle_legion_info& added =
        (isOff ? record.off_player : record.def_player).legions.emplace_back(plainLegion(prof));
    added.line = static_cast<std::int8_t>(line);
    added.line_row = static_cast<std::int8_t>(row);
    return added;
}

cs_battle_legion_info& BattleFixture::addIdle(bool isOff, int line, int row) {
    cs_battle_legion_info& added = add(isOff, line, row);
    // The battle raises a speed of 0 to a minimum of 410 raw, about 0.1 a second, so the legion
    // creeps rather than stands.
    added.fp_motion = 0;
    return added;
}

void BattleFixture::giveSkill(cs_battle_legion_info& legion, E_g_hero_skill_select_target_type rule,
                              const std::string& source) {
    // The counter gives each skill a file of its own, so that two skills in one test do not
    // overwrite each other.
    const std::string script = fmt::format("test_{}.lua", ++skillCount_);
    writeScript("skill/" + script, "return function(_, _, legion)\n" + source + "\nend");
    legion.skills.push_back({.isActive = true, .type = 1, .targetType = idOf(rule), .level = 1, .script = script});
    legion.fp_currentFury = fp(100).raw();
}

void BattleFixture::writeScript(const std::string& path, std::string source) {
    // Works on the text in place, which is why source is taken by value.
    LuaRootTools::EncyptBytes(source);
    writeFile(storedName(scripts_.path() / path), source);
}

void BattleFixture::start() {
    field->Initialize(record);
    // This first step passes the opening and leaves the frame count at 0.
    stepBattle(*field);
}

void BattleFixture::frames(int count) {
    for (int i = 0; i < count; ++i) stepBattle(*field);
}

void BattleFixture::lua(const std::string& source) {
    // A battle reads each file once, so every piece has a name of its own.
    const std::string name = fmt::format("piece_{}.lua", ++pieceCount_);
    writeScript(name, source);
    field->seDoScript(name);
}

void BattleFixture::kill(int guid) {
    // The legion is its own attacker here and loses exactly the health it has left.
    legion(guid).takeDamage(legion(guid), legion(guid).hp(), false, DamageType::Normal);
}

BattleLegion& BattleFixture::legion(int guid) const {
    BattleLegion* found = field->findLegion(guid);
    if (!found) fail("There is no legion {}", guid);
    return *found;
}

}  // namespace legions
