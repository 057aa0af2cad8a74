/*
 * Checks the camera, first by its arithmetic and then by its pictures. The first test turns world
 * points into screen points and back. The others open an offscreen display, build a small scene
 * along the camera's axis, and read the pixel in the middle of the picture, so the colour there
 * tells which object won. Scenes grow within a test, so each later picture also contains what was
 * added before.
 */
#include "engine/world/camera.h"

#include "engine/graphics/render_texture.h"
#include "engine/platform/display.h"
#include "engine/ui/screen.h"
#include "engine/world/atmosphere.h"
#include "engine/world/models/clip_player.h"
#include "engine/world/particle_emitter.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions {
namespace {

using CameraTest = EngineFixture;

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    for (const char* lens : {R"(fieldOfView="40")", R"(orthographic="true")", R"(viewport="0.5 0 0.5 0.5")"}) {
        auto& camera = make(fmt::format(R"(<Camera position="3 9 -8" rotation="45 10 0" {}/>)", lens)).get<Camera>();
        // Lies at height 0, so that the ray through its screen point must meet the ground at this
        // very point.
        const Vec3 point(4, 0, 2);
        const Vec3 onScreen = camera.worldToScreenPoint(point);
        EXPECT_THAT(camera.screenToWorldPoint(onScreen), IsAt(point)) << lens;
        EXPECT_THAT(*camera.screenPointToRay(onScreen).groundPoint(), IsAt(point)) << lens;
    }
    auto& level = make(R"(<Camera fieldOfView="90"/>)").get<Camera>();
    // At 90 degrees the view reaches as far up as it is deep, so a point 5 up and 5 ahead falls on
    // the top edge. The third coordinate is the distance ahead, negative behind the camera.
    EXPECT_THAT(level.worldToScreenPoint({0, 5, 5}), IsAt(Vec3(Screen::size().x / 2, Screen::size().y, 5)));
    EXPECT_GT(level.worldToScreenPoint({1, 0, 5}).x, Screen::size().x / 2);
    EXPECT_LT(level.worldToScreenPoint({0, 0, -5}).z, 0);
}

class CameraPictureTest : public EngineFixture {
protected:
    CameraPictureTest() { Display::open({.mode = DisplayOptions::Mode::Offscreen}); }

    static void addQuad(std::string_view attributes) {
        make(fmt::format(R"(<MeshRenderer shape="quad" {}/>)", attributes));
    }

    static Pixel centreOf(const Picture& picture) { return picture.at(picture.width() / 2, picture.height() / 2); }
};

TEST_F(CameraPictureTest, DepthLayersBlendingAndOrderDecideThePixel) {
    make(
        R"(<Camera clear="color" cullingMask="all -Highlight" with="Atmosphere" skyColor="white" groundColor="white" sunColor="black"/>)");
    addQuad(R"(position="0 0 4" shader="Lit" color="#ff0000")");
    addQuad(R"(position="0 0 6" shader="Lit" color="#00ff00")");
    // Nearest of the three, but turned away from the camera, and a quad is not drawn from behind.
    addQuad(R"(position="0 0 3" rotation="0 180 0" shader="Lit" color="#00ff00")");
    addQuad(R"(position="0 0 9" layer="Highlight" shader="Unlit" color="#00ff00")");
    EXPECT_EQ(centreOf(Display::screenshot()), Pixel(255, 0, 0, 255));

    // Half-transparent blue over the black quad behind it gives 128 of blue. It is added before
    // the black one, so the order of creation must not decide the blending.
    addQuad(R"(position="0 0 1" shader="Unlit" color="#0000ff80")");
    addQuad(R"(position="0 0 2" shader="Unlit" color="#000000")");
    EXPECT_THAT(Vec3(centreOf(Display::screenshot())), IsWithin(2, Vec3(0, 0, 128)));

    // Clears depth but keeps the picture, so the green quad at 9 appears over everything nearer
    // that the first camera drew.
    make(R"(<Camera clear="depth" cullingMask="Highlight" order="1" isMain="false"/>)");
    EXPECT_EQ(centreOf(Display::screenshot()), Pixel(0, 255, 0, 255));
}

TEST_F(CameraPictureTest, AModelIsDrawnInItsPoseIntoATextureAndFadesInFog) {
    Node& scene = make(R"(<Node>
        <Camera position="0 4 -20" fieldOfView="30" clear="color" background="#00000000" with="Atmosphere" fogColor="#0000ff"/>
        <ModelSpot model="Model/hero_axe"/>
    </Node>)");
    Camera& camera = *scene.findDown<Camera>();
    camera.target = std::make_shared<RenderTexture>(glm::ivec2(64));
    const auto centre = [&] {
        camera.render();
        return centreOf(camera.target->readBack());
    };
    // The scene's one camera draws into a texture, and such a camera is not taken as the main one.
    EXPECT_FALSE(Camera::main());
    // The background is fully transparent, so the alpha tells whether the model covers the centre.
    EXPECT_EQ(centre().a, 255);
    // The model is 20 units away, well beyond the end of the fog, and takes on the fog's colour
    // entirely.
    scene.findDown<Atmosphere>()->lighting.fogEnd = 5;
    EXPECT_EQ(centre(), Pixel(0, 0, 255, 255));
    scene.findDown<ClipPlayer>()->play("die");
    runFor(1.2);
    // The fallen model no longer covers the centre, and fog does not colour the empty background.
    EXPECT_EQ(centre().a, 0);
}

TEST_F(CameraPictureTest, AWorldCanvasShowsUnlessSomethingSolidStandsBeforeIt) {
    make(R"(<Camera clear="color"/>)");
    make(R"(<Node position="0 0 5"><Canvas space="world"><Image color="#00ff00" size="2 2"/></Canvas></Node>)");
    EXPECT_EQ(centreOf(Display::screenshot()), Pixel(0, 255, 0, 255));
    addQuad(R"(position="0 0 4" shader="Lit" color="#000000")");
    EXPECT_EQ(centreOf(Display::screenshot()), Pixel(0, 0, 0, 255));
}

TEST_F(CameraPictureTest, ParticlesShowUntilTheLastHasLivedOut) {
    make(R"(<Camera clear="color"/>)");
    Node& sparks =
        make(R"(<ParticleEmitter position="0 0 5" burst="3" rate="30" duration="0.5" speed="0" color="red"/>)");
    runFor(0.6);
    // 3 at once and 30 * 0.5 = 15 more make 18. Emission has to stop at 0.5 seconds, or there
    // would be about 21 by now.
    EXPECT_NEAR(sparks.get<ParticleEmitter>().particleCount(), 18, 1);
    EXPECT_EQ(centreOf(Display::screenshot()), Pixel(255, 0, 0, 255));
    runFor(1);
    EXPECT_EQ(centreOf(Display::screenshot()), Pixel(0, 0, 0, 255));
}

}  // namespace
}  // namespace legions
