/*
 * Builds the models of one legion, moves them as a group, and in the end either destroys them or
 * passes them to the battle. create() works out the offsets first and then makes one model for
 * each, so an index means the same figure in `models` and `offset`, with the hero at 0. Flags find
 * their place through `flagIndexes`, which points into the cluster offsets. placeAt() adds a new
 * origin to these stored offsets, so the legion keeps its pattern wherever it goes. Both ways of
 * ending leave the struct empty.
 */
#include "battle/formation/screen/legion_preview.h"

#include "battle/presentation/battle_stage.h"
#include "battle/presentation/legion/formation_layout.h"
#include "battle/presentation/plane.h"
#include "battle/runtime/battle_mgr.h"
#include "heroes/model/hero_state.h"
#include "simulation/view/display_math.h"

namespace legions {
namespace {

constexpr float heroRadius = 2.5f;

void calculateOffset(LegionPreview& legion, bool isOffensive, Vec2 spawn, Vec3 origin) {
    const g_hero& row = legion.hero->heroStat();
    // The hero's own offset must be the first entry, because createModels() gives the first model
    // to him.
    legion.offset = {onGround(spawn) - origin};
    for (const Vec2 cluster :
         getSoldiersClusterPos(heroRadius, spawn, isOffensive, &legion.flagIndexes, row.isWithSoldiers != 0,
                               formationIdOf(row.prof, row.init_rarity))) {
        for (const Vec2 point : getSamplePointList(row.prof, legion.hero->Current_soldiers(), 1)) {
            // Sample points are drawn in to 0.8 of the cluster's radius and then shifted at random
            // by up to 0.2, so the ranks look less regular. The result is stored, so moving the
            // legion does not shuffle the soldiers.
            const Vec2 place = cluster + point * ClusterRadius * 0.8f + randomInUnitCircle() * 0.2f;
            legion.offset.push_back(onGround(place) - origin);
        }
        legion.clusterOffsetPos.push_back(onGround(cluster) - origin);
    }
}

void createModels(LegionPreview& legion, bool isOffensive, Vec3 origin) {
    auto& library = BattleStage::inst()->meshMgr();
    // The flag's sprite model is loaded under its name before any flag is created from that name
    // below.
    library.loadSpriteModel(legion.flagName, "flag_faction", legion.flagName);
    const Vec2 facing(0, isOffensive ? 1 : -1);
    legion.models.push_back(library.createModel(legion.heroModelName, origin, facing));
    // The hero already fills the first place, so 41 offsets give 40 soldiers.
    while (legion.models.size() < legion.offset.size()) {
        legion.models.push_back(library.createSpriteModel(legion.soldierModelName, origin, facing));
    }
    while (legion.flags.size() < legion.flagIndexes.size()) {
        legion.flags.push_back(library.createSpriteModel(legion.flagName, origin, {0, 1}));
    }
    for (const auto* group : {&legion.models, &legion.flags}) {
        for (const auto& model : *group) {
            model->setColorId(isOffensive ? 0 : 1);
            model->playAnim("idle", true, true);
        }
    }
}

}  // namespace

// Without a hero the result is an empty legion, which can still be placed, destroyed or handed
// over, as those loops then do nothing. centre() is the exception.
LegionPreview LegionPreview::create(HeroPtr hero, bool isOffensive, Vec2 spawn, Vec3 origin) {
    LegionPreview legion;
    if (!hero) return legion;
    // The names are read before `hero` is moved into the legion, since it is null afterwards.
    legion.heroModelName = hero->heroStat().model;
    legion.soldierModelName = hero->npcSoldierModel();
    legion.flagName = fmt::format("flag_faction_{}", hero->heroStat().faction);
    legion.hero = std::move(hero);
    calculateOffset(legion, isOffensive, spawn, origin);
    createModels(legion, isOffensive, origin);
    legion.placeAt(origin);
    return legion;
}

void LegionPreview::placeAt(Vec3 origin) const {
    for (size_t i = 0; i < models.size(); ++i) models[i]->setPosition(origin + offset[i]);
    for (size_t i = 0; i < flags.size(); ++i) flags[i]->setPosition(origin + clusterOffsetPos[flagIndexes[i]]);
}

// Takes the middle of the bounding box, not the average: models from x = 2 to x = 6 give 4,
// however they crowd to one side. Height is dropped to 0.
Vec3 LegionPreview::centre() const {
    Vec3 low = models.front()->position();
    Vec3 high = low;
    for (const auto& model : models) {
        low = glm::min(low, model->position());
        high = glm::max(high, model->position());
    }
    return {(low.x + high.x) / 2, 0, (low.z + high.z) / 2};
}

void LegionPreview::destroy() {
    for (const auto& model : models) model->destroy();
    for (const auto& flag : flags) flag->destroy();
    *this = {};
}

// Emptying the struct afterwards only drops this side's references. The models live on with the
// battle and must not be destroyed from here.
void LegionPreview::handOver() {
    BattleMgr& mgr = *BattleMgr::inst();
    for (size_t i = 0; i < models.size(); ++i)
        mgr.addLegionModelInfo(i == 0 ? heroModelName : soldierModelName, models[i]);
    for (const auto& flag : flags) mgr.addLegionModelInfo(flagName, flag);
    *this = {};
}

}  // namespace legions
