/*
 * Fills a crowd renderer with soldiers and reads back the draws it leaves in the frame's draw
 * list. The fixture holds a camera and a manager; render empties the shared list and lets the
 * manager refill it, then drawsOf and quadsOf pick out the draws of one shader. A soldier near the
 * camera should come out as an instanced mesh, a distant one as a quad with a cell of a sprite
 * atlas. Tests that compare baked textures or pixels open an offscreen display first.
 */
#include "crowd/instances/mesh_instance_renderer.h"
#include "crowd/instances/mesh_instance_renderer_mgr.h"
#include "engine/platform/display.h"
#include "engine/world/camera.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/surface_shader.h"
#include "engine/world/models/model.h"
#include "support/base/expected_error.h"
#include "support/engine/asset_folder.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions::MassiveRender {
namespace {

const std::string meshShader = "MassiveRender/VertexAnimation";
const std::string spriteShader = "MassiveRender/SpriteAnimation";
const std::string shadowShader = "MassiveRender/ShadowAnimation";
// The two distances lie on either side of the switch from mesh to sprite, so a soldier's place
// decides how it is drawn.
constexpr Vec3 nearby{0, 0, 10};
constexpr Vec3 farAway{0, 0, 200};
constexpr Vec2 ahead{0, 1};

class CrowdTest : public EngineFixture {
protected:
    void render(float seconds = 0) {
        // Draws pile up in the list until it is cleared; without this, the counts of an earlier
        // render would be added to the new ones.
        DrawList::ofFrame().clear();
        crowds_.render(seconds);
    }

    static std::vector<DrawList::Item> drawsOf(const std::string& shader) {
        std::vector<DrawList::Item> draws;
        std::ranges::copy_if(DrawList::ofFrame().items(), std::back_inserter(draws),
                             [&](const auto& item) { return item.material->shader().definition().name == shader; });
        return draws;
    }

    static size_t quadsOf(const std::string& shader) {
        size_t quads = 0;
        // A quad is two triangles, so six indices: a mesh of 6000 indices counts as 1000 quads.
        for (const DrawList::Item& draw : drawsOf(shader)) quads += draw.mesh->indexCount() / 6;
        return quads;
    }

    /// The soldier of the sample content, with the settings of a new asset.
    static MeshInstanceRenderer plainCrowd() {
        return {*Assets::load<Model>("SpriteModel/soldier_infantry_Male"), {.colors = {{}}}, {}};
    }

    std::shared_ptr<MeshInstance> soldier(Vec3 position) {
        return crowds_.createSpriteModel("soldier_infantry_Male", position, ahead);
    }

    Node& camera_ = make(R"(<Camera clear="color" background="white"/>)");
    MeshInstanceRendererMgr crowds_;
};

TEST_F(CrowdTest, SlotsComeFromAStackAndStartAfresh) {
    SlotPool<Instance> pool(128, 64);
    EXPECT_EQ(pool.allocate(), 127);
    EXPECT_EQ(pool.allocate(), 126);
    pool[127].animSpeed = 7;
    pool[127].animPause = true;
    EXPECT_TRUE(pool.free(127));
    // A second free has to be refused, or slot 127 would lie on the stack twice and go to two
    // owners.
    EXPECT_FALSE(pool.free(127));
    EXPECT_EQ(pool.allocate(), 127);
    EXPECT_EQ(pool[127].animSpeed, 1);
    EXPECT_FALSE(pool[127].animPause);
    while (pool.usedCount() < 128) pool.allocate();
    // The full pool grows by 64 to 192 slots and again hands out the highest first.
    EXPECT_EQ(pool.allocate(), 191);
    EXPECT_THROW(pool[-1], std::exception);
}

TEST_F(CrowdTest, AnimationsLoopHoldAndPause) {
    const auto man = soldier(nearby);
    man->playAnim("attack", true);
    man->setAnimSpeed(2);
    man->setShow(false);
    // The clip lasts one second: 0.6 s at speed 2 makes 1.2, which loops round to 0.2. Time runs
    // on although the soldier is hidden.
    render(0.6f);
    EXPECT_NEAR(man->animTime(), 0.2f, 1e-5);
    EXPECT_TRUE(DrawList::ofFrame().items().empty());
    // Asking for the loop that already plays must not restart it, and an unknown name must leave
    // it alone.
    man->playAnim("attack", true);
    man->playAnim("no such", false);
    man->setAnimPause(true);
    render(0.3f);
    EXPECT_NEAR(man->animTime(), 0.2f, 1e-5);
    EXPECT_EQ(man->animName, "attack");

    man->setAnimPause(false);
    man->setShow(true);
    man->playAnim("attack", false);
    render(0.4f);
    EXPECT_FALSE(man->isAnimFinished());
    render(0.4f);
    EXPECT_TRUE(man->isAnimFinished());
    EXPECT_EQ(man->animTime(), man->getAnimLength("attack"));
}

TEST_F(CrowdTest, BadValuesAndDestroyedOrMissingModelsDoNoHarm) {
    const auto first = soldier({NAN, 1, 2});
    EXPECT_EQ(first->position(), Vec3(0));
    for (const Vec2 facing : {Vec2(0.00005f, 0), Vec2(INFINITY, 1)}) {
        first->setDir(facing);
        EXPECT_EQ(first->dir(), ahead);
    }
    first->destroy();
    // The new soldier may get the slot that the first one left, so calls through the destroyed
    // handle must not reach it.
    const auto second = soldier(nearby);
    first->destroy();
    first->setPosition(farAway);
    EXPECT_EQ(second->position(), nearby);

    const ExpectedError crowd("Invalid sprite template: SpriteModel/nobody");
    const ExpectedError hero("Invalid model template: Model/nobody");
    // Four requests for two missing templates should give two errors: each is reported once, not
    // on every request.
    for (int i = 0; i < 2; ++i) {
        for (const auto& missing :
             {crowds_.createSpriteModel("nobody", nearby, ahead), crowds_.createModel("nobody", nearby, ahead)}) {
            missing->playAnim("die", false);
            EXPECT_TRUE(missing->isAnimFinished());
            missing->destroy();
        }
    }
    EXPECT_EQ(crowd.count() + hero.count(), 2);
}

TEST_F(CrowdTest, RealModelsFollowTheLayerPauseAndResumeWhenShown) {
    const auto hero = crowds_.createModel("hero_rider", nearby, {1, 0});
    EXPECT_THAT(hero->dir(), IsAt(Vec2(1, 0)));
    crowds_.setLayer(5);
    EXPECT_EQ(Node::findAnywhere("Body")->layer(), 5);
    EXPECT_EQ(crowds_.createModel("hero_axe", nearby, ahead)->layer(), 5);

    hero->playAnim("move", true);
    hero->setShow(false);
    hero->setShow(true);
    runFor(2);
    EXPECT_FALSE(hero->isAnimFinished());
    hero->setAnimPause(true);
    // The pause outlasts the change of animation, so "die" cannot reach its end until the pause is
    // lifted.
    hero->playAnim("die", false);
    runFor(2);
    EXPECT_TRUE(hero->animPause());
    EXPECT_FALSE(hero->isAnimFinished());
    hero->setAnimPause(false);
    runFor(1.1);
    EXPECT_TRUE(hero->isAnimFinished());
}

TEST_F(CrowdTest, DrawsGrowWithKindsNotWithSoldiers) {
    std::vector<std::shared_ptr<MeshInstance>> distant;
    // The handles are dropped at once, yet the soldiers stay: the manager keeps them, not the
    // caller.
    for (int i = 0; i < 251; ++i) soldier(nearby);
    for (int i = 0; i < 1000; ++i) distant.emplace_back(soldier(farAway))->setColorId(i % 2);
    render();
    // A mesh draw takes up to 125 instances, so 251 soldiers need 125 + 125 + 1. Sprites are
    // merged by colour instead, and two colour ids give two draws.
    EXPECT_THAT(drawsOf(meshShader), testing::SizeIs(3));
    EXPECT_EQ(drawsOf(meshShader)[0].instanceCount, 125u);
    EXPECT_EQ(drawsOf(spriteShader).size(), 2u);
    EXPECT_EQ(quadsOf(spriteShader), 1000u);
    EXPECT_EQ(quadsOf(shadowShader), 1251u);

    for (const auto& man : distant) man->destroy();
    // The near soldiers are now 310 away and turn into sprites.
    camera_.setPosition({0, 0, -300});
    render();
    EXPECT_TRUE(drawsOf(meshShader).empty());
    EXPECT_EQ(quadsOf(spriteShader), 251u);
}

TEST_F(CrowdTest, BakedSamplesBlendTowardsTheNext) {
    const VertexAnimationAsset asset(*Assets::load<Model>("SpriteModel/soldier_infantry_Male"), 8);
    const auto& attack = asset.sequences.at(0);
    ASSERT_EQ(attack.name, "attack");
    // Eight samples a second over one second make nine frames, because both ends are sampled.
    ASSERT_EQ(attack.frames.size(), 9u);
    EXPECT_EQ(attack.frames[2]->data().nextPositions, attack.frames[3]->data().positions);
    EXPECT_NE(attack.frames[2]->data().positions, attack.frames[3]->data().positions);

    const SpriteModelAsset settings{.colors = {{}, {.color = {1, 0, 0.5f}}}};
    VertexAnimationRenderer withoutInstancing(asset, settings, false);
    // 0.3125 s times 8 is 2.5, so frame 2 is drawn halfway towards frame 3, and the fraction 0.5
    // travels in the alpha of the instance colour. Time 5 lies past the end and is held at frame
    // 8.
    withoutInstancing.render({.colorId = 1, .animTime = 0.3125f}, 0);
    withoutInstancing.render({.colorId = 1, .animTime = 0.3125f}, 0);
    withoutInstancing.render({.animTime = 5}, 0);
    const auto draws = drawsOf(meshShader);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].mesh, attack.frames[2]);
    EXPECT_EQ(DrawList::ofFrame().instancesOf(draws[0])[0].color, Vec4(1, 0, 0.5f, 0.5f));
    EXPECT_EQ(draws[2].mesh, attack.frames[8]);
    EXPECT_EQ(DrawList::ofFrame().instancesOf(draws[2])[0].color.a, 1);
}

TEST_F(CrowdTest, SpritesAndShadowsPickTheirCellsAndPlaces) {
    // 1024 / 48 leaves room for 21 columns and 441 cells, enough for 240; a side of 512 would hold
    // 10 by 10.
    EXPECT_EQ(SpriteAnimationRendererBase::calcTexSize(48, 240), 1024);
    EXPECT_EQ(SpriteAnimationRendererBase::calcTexSize(24, 80), 256);
    struct Case {
        Vec2 dir;
        float time;
        int spriteCell;
    };
    MeshInstanceRenderer crowd = plainCrowd();
    const int id = crowd.allocInstance();
    crowd.setPos(id, {0, 2, 200});
    // The expected cells fit six facings, 60 degrees apart, for each of eight samples a second. At
    // 0.13 s sample 1 starts at cell 6, and {-1, 0.6} is nearest to facing 5, which makes 11. A
    // facing just left of ahead must round back to 0, since 6 would already belong to the next
    // sample.
    for (const Case& one :
         {Case{ahead, 0, 0}, {{0, -1}, 0, 3}, {{-0.01f, 1}, 0, 0}, {{-1, 0.6f}, 0.13f, 11}, {ahead, 1, 48}}) {
        crowd.setDir(id, one.dir);
        crowd.setAnimTime(id, one.time);
        DrawList::ofFrame().clear();
        crowd.render(0, 0, camera_.worldMatrix());
        EXPECT_THAT(drawsOf(spriteShader).at(0).mesh->data().uvs[0],
                    IsAt(Vec2(one.spriteCell % 21, one.spriteCell / 21) * 48.f / 1024.f));
    }
    EXPECT_THAT(drawsOf(spriteShader)[0].mesh->data().positions[0], IsAt(Vec3(-1.2f, 1.8f, 200)));
    // The mean of two opposite corners is the shadow's centre, at height 0 although the soldier
    // stands at 2.
    const std::vector<Vec3> shadow = drawsOf(shadowShader).at(0).mesh->data().positions;
    EXPECT_THAT((shadow[0] + shadow[2]) / 2.f, IsAt(Vec3(-3, 0, 197)));
}

TEST_F(CrowdTest, AVariantSharesAllButItsTexture) {
    for (int i = 0; i < 2; ++i) crowds_.loadSpriteModel("flag_faction_2", "flag_faction", "flag_faction_2");
    for (const char* name : {"flag_faction", "flag_faction_2"}) crowds_.createSpriteModel(name, nearby, ahead);
    render();
    const auto meshes = drawsOf(meshShader);
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].mesh, meshes[1].mesh);
    EXPECT_FALSE(meshes[0].material->texture);
    EXPECT_TRUE(meshes[1].material->texture);
    EXPECT_EQ(drawsOf(shadowShader)[0].material->texture, drawsOf(shadowShader)[1].material->texture);
}

TEST_F(CrowdTest, AtlasesThatShouldHaveShippedAreMissedAndBaked) {
    const AssetFolder assets;
    assets.put("SpriteModel/soldier_infantry_Male.crowd", R"(<SpriteModelAsset colors="red|blue/#00000000"/>)");
    const ExpectedError sprites("Invalid Sprite Texture:SpriteModelTextures/soldier_infantry_Male_sprite_");
    const ExpectedError shadow("Invalid Shadow Texture:SpriteModelTextures/soldier_infantry_Male_shadow");
    soldier(farAway);
    render();
    // The asset lists two colours, and one sprite atlas is missed for each.
    EXPECT_EQ(sprites.count(), 2);
    EXPECT_TRUE(drawsOf(spriteShader).at(0).material->texture);
}

TEST_F(CrowdTest, ACrowdIsBakedOnceARunWhileItsAssetsStayTheSame) {
    Display::open({.mode = DisplayOptions::Mode::Offscreen});
    const auto spriteAtlas = [] {
        MeshInstanceRendererMgr battle;
        const auto man = battle.createSpriteModel("soldier_infantry_Male", farAway, ahead);
        DrawList::ofFrame().clear();
        battle.render(0);
        return drawsOf(spriteShader).at(0).material->texture;
    };
    // Holding on to the first atlas keeps its address occupied, so a rebaked one cannot pass for
    // it by landing in the same place.
    const std::shared_ptr<Texture> baked = spriteAtlas();
    EXPECT_EQ(spriteAtlas(), baked);

    const AssetFolder assets;
    assets.put("SpriteModel/soldier_infantry_Male.crowd", R"(<SpriteModelAsset colors="red" shipsAtlases="false"/>)");
    // Dropping the loaded asset makes the next manager read the file just written.
    Assets::forget(Assets::find<SpriteModelAsset>("SpriteModel/soldier_infantry_Male").get());
    const std::shared_ptr<Texture> rebaked = spriteAtlas();
    EXPECT_NE(rebaked, baked);
    EXPECT_EQ(spriteAtlas(), rebaked);
}

TEST_F(CrowdTest, ASpriteLooksLikeTheMeshThatItReplaces) {
    Display::open({.mode = DisplayOptions::Mode::Offscreen});
    camera_.setEuler({35, 0, 0});
    // Without perspective, moving back along the view changes neither size nor place on the
    // screen, so the pictures can be compared directly.
    camera_.get<Camera>().orthographic = true;
    // This facing is 120 degrees from ahead, a multiple of the 60 degree step, so the sprite has
    // no rounding of the angle to hide.
    const auto man = crowds_.createSpriteModel("soldier_infantry_Male", Vec3(0), {std::sqrt(3.f), -1});
    const auto redPixelsFrom = [&](float distance) {
        camera_.setPosition(camera_.forward() * -distance);
        render();
        const Picture picture = Display::screenshot();
        Vec3 sum(0);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // x and y add up the places and z counts the pixels; dividing by z later gives the
                // centre of the red area.
                if (const Pixel pixel = picture.at(x, y); pixel.r > pixel.g * 2.5) sum += Vec3(x, y, 1);
            }
        }
        return sum;
    };
    EXPECT_LT(redPixelsFrom(20).z, 100);
    man->setColorId(1);
    const Vec3 mesh = redPixelsFrom(20);
    const Vec3 sprite = redPixelsFrom(200);
    ASSERT_EQ(quadsOf(spriteShader), 1u);
    EXPECT_GT(mesh.z, 2000);
    EXPECT_NEAR(sprite.z / mesh.z, 1, 0.25);
    EXPECT_THAT(Vec2(sprite) / sprite.z, IsWithin(8, Vec2(mesh) / mesh.z));
}

}  // namespace
}  // namespace legions::MassiveRender
