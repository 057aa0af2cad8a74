#include "engine/graphics/render_texture.h"
#include "engine/platform/display.h"
#include "engine/world/models/clip_player.h"
#include "protocol/messages/social.h"
#include "support/base/expected_error.h"
#include "support/engine/asset_folder.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/vector_matchers.h"
#include "tables/rows/activity.h"
#include "tables/rows/display_unit.h"
#include "ui/effects/cloud_shadow.h"
#include "ui/previews/character_previews.h"
#include "ui/previews/creature_previews.h"

namespace legions {
namespace {

class ModelPreviewTest : public EngineFixture {
protected:
    ModelPreviewTest() {
        // 901 and 902 are usable monsters, while 903 names a model and a parent that do not exist.
        // Battle row and display row share the id, so showMonster() can get from one to the other.
        for (const auto& [id, model, parent] :
             {std::tuple<uint16_t, const char*, const char*>{901, "hero_axe", "MonsterSpot"},
              {902, "hero_lady", "MonsterSpot"},
              {903, "nobody", "Nowhere"}}) {
            g_activity_battle_set_k.put({.id = id, .npc_id = id});
            g_displayunit_monster_k.put({.id = id, .prefab_name = model, .parent_name_inMonsterShow = parent});
        }
        g_displayunit_mount_k.put({.id = 901,
                                   .prefab_name = "mount_horse",
                                   .parent_name_inPlayerShow = "MountSpot",
                                   .parent_name_inMountShow = "MountSpot"});
        // The model exists but its parent in the player preview does not, which lets
        // setMountParent() fail on the parent alone.
        g_displayunit_mount_k.put({.id = 902, .prefab_name = "mount_horse", .parent_name_inPlayerShow = "Nowhere"});
    }

    /// The share of a preview that its models cover, none of which may touch its edge.
    static float coverage(const ModelRenderTexture& preview) {
        // Taking a screenshot draws a frame, without which the texture would not yet hold the
        // model just shown.
        Display::screenshot();
        const Picture picture = preview.rt()->readBack();
        for (int x = 0; x < picture.width(); ++x)
            EXPECT_EQ(picture.at(x, 0).a + picture.at(x, picture.height() - 1).a, 0);
        // Counts fully opaque pixels, so soft edges are left out: 8 such pixels in 100 give 0.08.
        const auto covered = std::ranges::count(picture.pixels(), 255, [](Pixel pixel) { return pixel.a; });
        return static_cast<float>(covered) / static_cast<float>(picture.pixels().size());
    }

    // Held as a member so that the builder stays filled in for the whole test. It ignores the
    // character's data and puts the same model under whichever spot it is given.
    const decltype(buildPreviewCharacter)::Filling builder_ =
        buildPreviewCharacter.fill([](const cs_room_du_info&, Node& spot) {
            return Ref<Component>(Assets::load<Template>("Model/role_man")->instantiate(&spot).get<ClipPlayer>());
        });
};

TEST_F(ModelPreviewTest, MonstersAreKeptAndComeBackUnturned) {
    auto& preview = MonsterModelRenderTexture::inst();
    preview.showMonster(901);
    const Ref<Node> first = preview.currentMonsterTransform;
    EXPECT_GT(coverage(preview), 0.08f);
    // Turns the model as a player might. Showing 901 again must bring back the same node, hidden
    // in the meantime and not destroyed, with this rotation undone.
    first->setLocalEuler({0, 70, 0});
    preview.showMonster(902);
    EXPECT_FALSE(first->activeSelf());
    preview.showMonster(901);
    EXPECT_EQ(preview.currentMonsterTransform, first);
    EXPECT_EQ(first->localRotation(), noRotation);
    EXPECT_TRUE(first->get<ClipPlayer>().isPlaying("idle"));

    // Both errors are announced before the call that raises them. The coverage of 0 afterwards
    // shows that the previous monster does not stay in view when the next one fails.
    const ExpectedError noParent("找不到该怪物（id:903）的父（name:Nowhere）");
    const ExpectedError noModel("nobody");
    preview.showMonster(903);
    EXPECT_EQ(coverage(preview), 0);
}

TEST_F(ModelPreviewTest, TheNinthMountEvictsTheFirstLoaded) {
    const AssetFolder assets;
    // Variants 3 to 8 are copies of one model, made to have enough different files to fill the
    // preview.
    for (int variant = 3; variant <= 8; ++variant)
        assets.put(fmt::format("Model/mount_horse_{}.glb", variant), *Assets::read("Model/mount_horse.glb"));
    auto& preview = MountModelRenderTexture::inst();
    // Loads eight variants and then shows 0 again. Variant 8 still pushes out 0, although it was
    // shown last, so the order of loading decides and not that of use.
    for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7, 0}) preview.showMount(901, variant);
    const Ref<Node> first = preview.currentMountTransform;
    preview.showMount(901, 8);
    // The evicted node goes away with the following frames, and only then does the reference to it
    // turn false.
    runFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(preview.currentMountTransform->parent()->childCount(), 8);
    EXPECT_GT(coverage(preview), 0.08f);
}

TEST_F(ModelPreviewTest, APlayerPreviewLastsUntilItIsDestroyed) {
    PlayerShowRenderTexture::destroy();
    const Ref<PlayerShowRenderTexture> preview = PlayerShowRenderTexture::inst();
    // Nobody in the room has been provided yet, so the lookup fails and neither a model nor a
    // texture is made.
    EXPECT_FALSE(preview->show(7));
    EXPECT_FALSE(preview->rt());

    const cs_room_du_info inRoom{.du_id = 7};
    // Answers any id with the same character, which has to outlive the preview's use of the
    // pointer.
    const auto room = findRoomCharacter.fill([&](uint32_t) { return &inRoom; });
    const Node& model = preview->show(7)->node();
    EXPECT_EQ(model.parent()->name(), "ForRendertexture7");
    EXPECT_THAT(model.forward(), IsAt(Vec3(0, 0, -1)));
    EXPECT_TRUE(preview->node().keptAcrossScenes());
    // The request for 10 by 10 has no effect on the texture, which stays at 1485 by 1080.
    preview->prepareRT(10, 10);
    EXPECT_EQ(preview->rt()->size(), glm::ivec2(1485, 1080));
    EXPECT_GT(coverage(*preview), 0.05f);

    Node& mount = Node::create("mount");
    preview->setMountParent(mount, 901);
    EXPECT_EQ(mount.parent()->name(), "MountSpot");
    const ExpectedError error("找不到该坐骑（id:902）的父（name:Nowhere）");
    // The mount hangs on MountSpot from the call before. When the new parent is missing it must be
    // detached, not left in its old place.
    preview->setMountParent(mount, 902);
    EXPECT_FALSE(mount.parent());

    // A new instance without a texture takes over at once, while the old one lives until frames
    // have run.
    PlayerShowRenderTexture::destroy();
    EXPECT_FALSE(PlayerShowRenderTexture::inst().rt());
    runFrames();
    EXPECT_FALSE(preview);
}

TEST_F(ModelPreviewTest, ChampionsStandInTheirPlaces) {
    auto& preview = ChampionPlayerShowRenderTexture::inst();
    // The keys are places and need not be in order. Places 1 and 3 get a character each, place 4
    // gets none, hence two children, named after their du_id.
    preview.show({{3, {.du_id = 30}}, {1, {.du_id = 10}}, {4, {.du_id = 40}}});
    ASSERT_EQ(preview.playerParent->childCount(), 2);
    EXPECT_THAT(preview.playerParent->child("ForRendertexture10").position(), IsAt(Vec3(1997.82f, 2000, 0)));
    EXPECT_THAT(preview.playerParent->child("ForRendertexture30").position(), IsAt(Vec3(2000.61f, 2000, 0)));
    EXPECT_GT(coverage(preview), 0.05f);
}

using CloudShadowTest = EngineFixture;

TEST_F(CloudShadowTest, ShadowsLieOnTheGroundWhereTheTextureSays) {
    Node& eye = make(
        R"(<Camera with="CloudShadow" position="3 30 -20" rotation="50 20 0" CloudShadow.scale="0.05" scroll="0"/>)");
    make(R"(<MeshRenderer shape="quad" shader="Lit" rotation="90 0 0" scale="500"/>)");
    Picture clouds({2, 2});
    // One of four pixels is opaque and casts the shadow. At scale 0.05 the texture repeats every
    // 20 units, so 4 falls at 0.2, in the first half, and 16 at 0.8, in the second. Moving along x
    // or z alone therefore leaves the shadow, and no scroll keeps it in place.
    clouds.at(0, 1).a = 255;
    auto& effect = eye.get<CloudShadow>();
    effect.shadowTexture = std::make_shared<Texture>(clouds);
    const auto brightness = [&](Vec3 point) {
        const Picture picture = Display::screenshot();
        const glm::ivec3 pixel(eye.get<Camera>().worldToScreenPoint(point));
        // Screen points count y from the bottom and picture rows from the top, so y is turned
        // over.
        return picture.at(pixel.x, picture.height() - pixel.y).g;
    };
    EXPECT_LT(brightness({4, 0, 4}), 10);
    EXPECT_GT(brightness({16, 0, 4}), 200);
    EXPECT_GT(brightness({4, 0, 16}), 200);

    effect.shader = "no such shader";
    runFrames();
    // With an unknown shader the effect switches itself off, and the ground that was dark is lit
    // again.
    EXPECT_FALSE(effect.enabled());
    EXPECT_GT(brightness({4, 0, 4}), 200);
}

}  // namespace
}  // namespace legions
