#include "growth/tower/tower_windows_data.h"
#include "heroes/heroes_targets.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showTower(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_Skill_Tower");
    gallery.picture();
}

/// The veteran's tower knows its first skill, 3003; his blue hero 13048 holds 3004, and 13052 holds 3003. His heroes
/// are taken out of the duels' pool, which keeps them from being spent.
void showTransfer(Gallery& gallery) {
    gallery.server.player().state.rts_pvp_hero_pool.clear();
    gallery.logIn();
    using tower_windows::IEType;
    for (const auto& [mode, skill, hero, view] :
         {std::tuple{IEType::Import, 3004u, 13048, "import"}, std::tuple{IEType::Export, 3003u, 15001, "export"},
          std::tuple{IEType::LevelUp, 3003u, 13052, "levelup"}}) {
        tower_windows::TransferData data;
        data._iEType = mode;
        data.towerSkillID = skill;
        gallery.open("UI_Skill_Tower_Import_Export", data);
        gallery.picture(std::string(view) + "_empty");
        gallery.tap(mode == IEType::Export ? "targetPne" : "sourcePne");
        gallery.settle();
        gallery.tap(forceGuide::getName_HeroSelect_Hero(static_cast<uint16_t>(hero)));
        gallery.settle();
        gallery.picture(view);
        gallery.closeWindow();
    }
}

const GalleryEntry windows[] = {
    {"UI_Skill_Tower_Import_Export", showTransfer},
    {"UI_Skill_Tower", showTower},
    {"UI_SkillTowerMonsterTips"},
    {"UI_Skill_Tower_Resolve"},
};

}  // namespace
}  // namespace legions
