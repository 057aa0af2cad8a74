#include "battle/formation/arrays/battle_arrays.h"
#include "engine/services/preferences.h"
#include "growth/details/hero_details_data.h"
#include "growth/growth_targets.h"
#include "growth/skills/skill_windows_data.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

/// The veteran's first hero of this template.
HeroPtr veteranHero(uint16_t id) {
    for (const HeroPtr& hero : PlayerState::current().feature<HeroRoster>().heroStates().Values()) {
        if (hero->hero_id() == id) return hero;
    }
    throw std::runtime_error("the veteran has no hero " + std::to_string(id));
}

void showPassiveSkill(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroPassivelySkillDesc", UI_HeroPassivelySkillDesc::SkillDescData(g_hero_skill_k.at(3007), 3));
}

void showActiveSkill(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroPassivelySkillDesc1", UI_HeroPassivelySkillDesc1::SkillDescData(g_hero_skill_k.at(1003), 2));
}

void showStones(Gallery& gallery) {
    gallery.logIn();
    UI_HeroPassivelyStone::Data stones;
    stones.itemID = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_replace_stone_item_id));
    stones.UseMax = 3;
    stones.Count = 1;
    gallery.open("UI_HeroPassivelyStone", stones);
}

void showLevelUp(Gallery& gallery) {
    gallery.logIn();
    // Seen before, so that the guide of a first visit stays away.
    Preferences::setInt(fmt::format("SkillUpDate{}", PlayerState::current().playerId()), 1);
    gallery.open("UI_HeroPassivelySkillUpDate", UI_HeroPassivelySkillUpDate::SkillUpDate(veteranHero(15002), 1));
}

/// From the skill tab of a hero of the line-up, which leads there, with a material chosen from heroes taken out of the
/// duels' pool, which keeps them from being spent. First the tab of a purple hero, whose sky eye waits for a stage.
void showReplace(Gallery& gallery) {
    gallery.server.player().state.rts_pvp_hero_pool.clear();
    gallery.logIn();
    gallery.open("UI_HeroDetails", UI_HeroDetails::Data(veteranHero(14001)));
    gallery.tapText("Skills");
    gallery.settle();
    gallery.picture("skill_tab_locked");
    gallery.closeWindow();
    const HeroPtr hero = firstOf(BattleArrays::current().OnLegionHeros(), "hero of the line-up");
    gallery.open("UI_HeroDetails", UI_HeroDetails::Data(hero));
    gallery.tapText("Skills");
    gallery.settle();
    gallery.picture("skill_tab");
    gallery.tap(forceGuide::getName_HeroSkillAttend());
    gallery.waitFor("UI_HeroPassivelySkill");
    gallery.settle();
    gallery.picture();
    gallery.tap(forceGuide::getName_SkillAdd());
    gallery.waitFor("UI_HeroSelect");
    gallery.settle();
    gallery.picture("picker");
    gallery.tap(forceGuide::getName_HeroSelect_Hero(veteranHero(14004)->hero_id()));
    gallery.waitUntilGone("UI_HeroSelect");
    gallery.settle();
    gallery.picture("material");
}

void showArchive(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeropassivelySkillFile");
    gallery.picture();
    gallery.tap("DropDown");
    gallery.picture("rarities");
}

/// A skill that the tower has taught, and one that it has yet to learn.
void showTowerSkill(Gallery& gallery) {
    gallery.logIn();
    using Data = UI_HeroPassivelySkill_SkillTower_Desc::SkillTowerDescData;
    gallery.open("UI_HeroPassivelySkill_SkillTower_Desc", Data(g_hero_skill_k.at(3003), true, false));
    gallery.picture();
    gallery.closeWindow();
    gallery.open("UI_HeroPassivelySkill_SkillTower_Desc", Data(g_hero_skill_k.at(3021), false, true));
    gallery.picture("formula");
}

const GalleryEntry windows[] = {
    {"UI_HeroPassivelySkillDesc", showPassiveSkill},
    {"UI_HeroPassivelySkillDesc1", showActiveSkill},
    {"UI_HeroPassivelyStone", showStones},
    {"UI_HeroPassivelySkillUpDate", showLevelUp},
    {"UI_HeroPassivelySkill", showReplace},
    {"UI_HeropassivelySkillFile", showArchive},
    {"UI_HeroPassivelySkill_SkillTower_Desc", showTowerSkill},
};

}  // namespace
}  // namespace legions
