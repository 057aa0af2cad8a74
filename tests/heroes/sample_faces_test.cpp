// The sample art gives every face and every story battle a picture of its own.

#include <map>
#include <set>
#include <string>

#include "base/system/files.h"
#include "engine/graphics/sprite.h"
#include "support/engine/engine_fixture.h"
#include "tables/index/table_loading.h"
#include "tables/rows.h"

namespace legions {
namespace {

class SampleFaces : public EngineFixture {
protected:
    SampleFaces() { loadAllTables(packedContentFolder() / "resources"); }

    /// The faces that the heroes a player may own wear, with one of the heroes.
    static std::map<std::string, uint16_t> playersFaces() {
        std::map<std::string, uint16_t> faces;
        for (const g_hero& hero : g_hero_k) {
            if (hero.isNPC == 0 && (hero.type == 0 || E_g_hero_type{hero.type} == E_g_hero_type::normal))
                faces.emplace(hero.icon, hero.id);
        }
        return faces;
    }
};

TEST_F(SampleFaces, NoOneButThePlayersOwnHeroesWearTheirFaces) {
    const auto owned = playersFaces();
    ASSERT_GE(owned.size(), 20u);
    const auto expectOwnFace = [&](const std::string& face, const std::string& who) {
        EXPECT_NE(Sprite::find(face), nullptr) << who << " wears " << face << ", which is not drawn";
        if (const auto taken = owned.find(face); taken != owned.end())
            ADD_FAILURE() << who << " wears the face of hero " << taken->second;
    };
    for (const g_hero& hero : g_hero_k) {
        if (hero.isNPC != 0) expectOwnFace(hero.icon, "the computer's hero " + std::to_string(hero.id));
    }
    for (const g_talk& line : g_talk_k) {
        if (line.name.starts_with("g_npc.")) expectOwnFace(line.portrait, "talk " + std::to_string(line.id));
    }
    for (const g_story_battle& battle : g_story_battle_k)
        expectOwnFace(battle.rhomb_icon, "the foe of battle " + std::to_string(battle.battle_id));
}

TEST_F(SampleFaces, EveryStoryBattleHasAPictureOfItsOwn) {
    std::map<std::string, uint16_t> shown;
    ASSERT_GE(g_story_battle_k.size(), 30u);
    for (const g_story_battle& battle : g_story_battle_k) {
        EXPECT_NE(Sprite::find(battle.icon), nullptr) << battle.icon << " is not drawn";
        const auto [first, isNew] = shown.emplace(battle.icon, battle.battle_id);
        EXPECT_TRUE(isNew) << "battles " << first->second << " and " << battle.battle_id << " show " << battle.icon;
    }
}

}  // namespace
}  // namespace legions
