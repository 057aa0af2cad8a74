/*
 * Steps a particle renderer by hand and checks the corners, texture coordinates and colours of the
 * quad it draws. begin writes a particle file, loads it and replaces the renderer, so a test can
 * go through several kinds; render then advances the time and returns the first mesh of the
 * frame's draw list. The last test goes through a preview node and the frame loop instead.
 */
#include "crowd/particles/sprite_particle_renderer.h"
#include "engine/world/camera.h"
#include "engine/world/drawing/draw_list.h"
#include "support/engine/asset_folder.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions::MassiveRender {
namespace {

class SpriteParticleTest : public EngineFixture {
protected:
    /// Starts over with one particle of a new kind.
    void begin(std::string_view attributes) {
        assets_.put("art/VFX/test.particle", fmt::format(R"(<Particle width="2" height="4" {}/>)", attributes));
        id_ = renderer_.emplace(SpriteParticleAsset::loadAsset("VFX/test")).addParticle();
    }

    /// Null when nothing is drawn.
    const MeshData* render(float seconds) {
        DrawList::ofFrame().clear();
        renderer_->render(seconds, 0, camera_);
        // The pointer leads into a mesh of the current list, so it is to be read before the next
        // render clears that list.
        return DrawList::ofFrame().items().empty() ? nullptr : &DrawList::ofFrame().items().front().mesh->data();
    }

    AssetFolder assets_;
    Camera& camera_ = make("<Camera/>").get<Camera>();
    std::optional<SpriteParticleRenderer> renderer_;
    int id_ = 0;
};

TEST_F(SpriteParticleTest, WrapModesWalkTheSheet) {
    // Each step of 0.15 s is 2.4 of the 8 cells, hence 2, 4, 7. At 0.6 s the end is passed: Loop
    // starts again from 0 without the overshoot, while PingPong turns at the end and walks back
    // over 5 and 3.
    const std::pair<const char*, const char*> cases[] = {
        {"Once", "247-----"}, {"KeepForEver", "24777777"}, {"Loop", "24702470"}, {"PingPong", "24775300"}};
    for (const auto& [mode, expected] : cases) {
        begin(fmt::format(R"(animLength="0.5" columns="4" rows="2" wrapMode="{}")", mode));
        std::string cells;
        for (int step = 0; step < 8; ++step) {
            const MeshData* quad = render(0.15f);
            // Corner 0 is the lower left one. The upper row has its lower edge at 0.5 and adds
            // nothing, the lower row has it at 0 and adds 4: (0.25, 0) is cell 5.
            cells += quad ? static_cast<char>('0' + quad->uvs[0].x * 4 + (0.5f - quad->uvs[0].y) * 8) : '-';
        }
        EXPECT_EQ(cells, expected) << mode;
    }
}

TEST_F(SpriteParticleTest, RenderModesOrientTheQuad) {
    camera_.node().setEuler({90, 0, 0});
    // The camera looks straight down, so a billboard's height runs along z: its corner is half of
    // 2 by 4 away, at (9, 5, -2).
    const std::pair<const char*, Vec3> lowerLeftCorners[] = {
        {"Billboard", {-1, 0, -2}}, {"AlignDir", {-2, 0, 1}}, {"AlignY", {-1, -2, 0}}, {"FaceY", {-2, 0, 1}}};
    for (const auto& [mode, corner] : lowerLeftCorners) {
        begin(fmt::format(R"(renderMode="{}" offset="0 5 0")", mode));
        renderer_->setPos(id_, {10, 0, 0});
        renderer_->setDir(id_, {1, 0, 0});
        const MeshData* quad = render(100);
        EXPECT_THAT(quad->positions[0], IsAt(Vec3(10, 5, 0) + corner)) << mode;
        EXPECT_EQ(quad->uvs[2], Vec2(1));
    }
}

TEST_F(SpriteParticleTest, CurvesAndTheGradientFollowTheLife) {
    begin(R"(animLength="2" widthCurve="0:0 1:4" heightCurve="0:1 1:2" scaleCurve="0:2" useRandScale="true"
             randScaleMin="3" randScaleMax="3" gradient="0:#000000 1:#ff000000")");
    const MeshData* quad = render(1);
    // At half of its life the width is 2 * 2 * 2 * 3 = 24 and the height 4 * 1.5 * 2 * 3 = 36, and
    // the corner lies at half of each. Equal random limits keep the factor at 3.
    EXPECT_THAT(quad->positions[2], IsAt(Vec3(12, 18, 0)));
    EXPECT_THAT(Vec4(quad->colors[3]), IsWithin(1.5f, Vec4(128, 0, 0, 128)));
}

TEST_F(SpriteParticleTest, WaitingHiddenAndRemovedParticlesAreNotDrawn) {
    begin(R"(warmUp="1000")");
    EXPECT_FALSE(render(0));
    EXPECT_TRUE(render(1000));
    renderer_->setShow(id_, false);
    EXPECT_FALSE(render(0));
    renderer_->removeParticle(id_);
    // Removing twice must release the id once, or both of the following particles would get the
    // same one.
    renderer_->removeParticle(id_);
    EXPECT_EQ(renderer_->addParticle(), id_);
    EXPECT_NE(renderer_->addParticle(), id_);
}

TEST_F(SpriteParticleTest, ThePreviewShowsEverySampleEffectAtItsNode) {
    for (const char* name :
         {"proj_arrow", "proj_fangshi", "proj_yisheng", "chenyan", "xiaobing_yanwu", "xiaobing_daoguang"}) {
        Node& preview =
            make(fmt::format(R"(<SpriteParticleEditor asset="VFX/{}" position="50 0 0" rotation="0 90 0"/>)", name));
        runFrames(2);
        ASSERT_EQ(DrawList::ofFrame().items().size(), 1u) << name;
        EXPECT_NEAR(DrawList::ofFrame().items()[0].mesh->data().positions[0].x, 50, 6);
        // Without this, the next effect would share the list with this one and the count of 1
        // would fail.
        preview.destroyNow();
    }
}

}  // namespace
}  // namespace legions::MassiveRender
