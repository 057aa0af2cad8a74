/*
 * Checks models from their written description to their playback. Some tests run the art generator
 * on a short description, mount its output and load the result like any other asset; others use
 * the packed models. Positions of joints in the placed nodes show whether sizes, parts and clips
 * arrived as written. The last test feeds damaged files to the loader, which may refuse them but
 * must not crash.
 */
#include "base/math/random.h"
#include "engine/object/layers.h"
#include "engine/physics/collider.h"
#include "engine/world/drawing/mesh.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/models/clip_player.h"
#include "support/base/expected_error.h"
#include "support/engine/asset_folder.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions {
namespace {

using Wrap = ClipPlayer::Wrap;

class ModelTest : public EngineFixture {
protected:
    static Node& place(std::string_view path) { return Assets::load<Template>(path)->instantiate(); }

    /// Runs the art generator on a description and mounts the result; gives what it printed.
    std::string generate(std::string_view description) {
        // The folder serves as both source and destination, so the description and the generated
        // files lie side by side.
        writeFile(art_.path() / "test.model", description);
        const std::string command =
            fmt::format("python3 '{0}/scripts/make_art.py' '{1}' '{1}' '{1}/record' 2>'{1}/errors'",
                        checkoutFolder().string(), art_.path().string());
        // A zero exit status counts as success and gives an empty string; otherwise the caller
        // gets what the script wrote to its error output.
        const bool succeeded = std::system(command.c_str()) == 0;
        Assets::mount(std::make_shared<FolderSource>(art_.path()));
        return succeeded ? "" : *readFile(art_.path() / "errors");
    }

    TemporaryFolder art_;
};

TEST_F(ModelTest, ADescriptionArrivesWithItsSidesJointsAndClipsAsWritten) {
    ASSERT_EQ(generate(R"(
        part arm reach=1
          joint elbow $reach,0,0; box #ff0000 .2,.2,.2 at=0,0,1; joint tip 0,0,1
        model Test/crane
          size 2; joint root 0,1,0; use arm reach={1+2}; capsule 2,.5
          clip swing 1 once; turn elbow 0 0,90,0
          piece Spare hidden layer=Road; on root; ball #00ff00 1)"),
              "");
    Node& crane = place("Test/crane");
    // The root is 1 up, the elbow 1 + 2 = 3 along x and the tip 1 along z, which makes 3, 1, 1;
    // size 2 doubles it to 6, 2, 2.
    EXPECT_THAT(crane.findDescendant("tip")->position(), IsAt(Vec3(6, 2, 2)));
    EXPECT_EQ(crane.get<CapsuleCollider>().height, 4);
    EXPECT_FALSE(crane.child("Spare").activeSelf());
    EXPECT_EQ(crane.child("Spare").layer(), layerNamed("Road"));

    crane.get<ClipPlayer>().play("swing");
    // Runs a little past the clip's one second; played once, it must hold its last pose.
    runFor(1.1);
    // The quarter turn about y swings the tip from z to x: 3 + 1 = 4 along x, doubled to 8.
    EXPECT_THAT(crane.findDescendant("tip")->position(), IsAt(Vec3(8, 2, 0)));

    const auto model = Assets::load<Model>("Test/crane");
    const Mesh& body = *crane.child("Body").get<MeshRenderer>().mesh;
    Model::Pose pose;
    model->sample(model->clips.at(0), 1, pose);
    // The box stands on its position, so its centre is half of .2 higher: 1.1 doubled is 2.2.
    EXPECT_THAT(Bounds::around(model->bake(body, pose)).center(), IsAt(Vec3(8, 2.2f, 0)));
    const MeshData& data = body.data();
    for (size_t first = 0; first < data.indices.size(); first += 3) {
        const auto corner = [&](size_t i) { return data.positions[data.indices[first + i]]; };
        // The cross product of two edges gives the side a triangle faces. For a box, it must point
        // away from the centre, or the triangle is wound the wrong way round.
        EXPECT_GT(
            glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0) - body.bounds().center()), 0);
    }
}

TEST_F(ModelTest, MistakesInADescriptionNameTheirLine) {
    for (const char* mistake :
         {"use nothing", "box nocolour 1,1,1", "box #fff000 1,1", "on nojoint", "wobble", "size $unset"}) {
        EXPECT_THAT(generate(fmt::format("model Test/bad\n{}", mistake)), testing::HasSubstr("test.model:2: "))
            << mistake;
    }
}

TEST_F(ModelTest, ClipsLoopQueueAndCrossFade) {
    Node& man = place("Model/role_man");
    auto& player = man.get<ClipPlayer>();
    EXPECT_FALSE(player.play("no such clip"));

    player.play("Relax");
    player.queue("idle", Wrap::Loop);
    // Stops just short of the end: the queued clip must wait for this one and not cut it off.
    runFor(player.length("Relax") - 0.1);
    EXPECT_TRUE(player.isPlaying("Relax"));
    runFor(10);
    EXPECT_TRUE(player.isPlaying("idle"));

    const Node& hips = *man.findDescendant("hips");
    player.crossFade("mt_idle", Wrap::Loop, 1);
    runFor(0.5);
    EXPECT_NEAR(hips.position().y, 0.5f, 0.05f);
    // Asking again for the clip being faded in must not restart the fade. It is over 1.1 seconds
    // after the first request; a restarted one would still be mixing in the old pose at 0.6.
    player.crossFade("mt_idle", Wrap::Loop, 1);
    runFor(0.6);
    EXPECT_NEAR(hips.position().y, 0.1f, 0.01f);

    man.setActive(false);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(ModelTest, EveryPackedModelLoads) {
    int count = 0;
    for (const char* folder : {"Model", "SpriteModel", "Scenery"}) {
        // Adds 1 for a model of more than one part and 0 otherwise.
        for (const auto& model : Assets::loadFolder<Model>(folder)) count += model->parts.size() > 1;
    }
    EXPECT_GT(count, 40);
}

TEST_F(ModelTest, ADamagedFileIsLoggedAndShownAsAPlaceholder) {
    const std::string whole = *Assets::read("SpriteModel/flag_faction.glb");
    const AssetFolder assets;
    // Half of a real file: the beginning looks right, but the data breaks off.
    assets.put("Model/broken.glb", whole.substr(0, whole.size() / 2));
    // Announced before the file is loaded, since loading is what logs the error.
    const ExpectedError error("Model/broken.glb");
    EXPECT_TRUE(place("Model/broken").findDown<MeshRenderer>());
    EXPECT_FALSE(Assets::find<Template>("Model/absent"));

    // The fixed seed makes every run try the same damage, so a failure can be repeated.
    Random random(7);
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::string file = whole;
        // A .glb starts with 20 bytes of headers, followed by its JSON. Swapping digit for digit
        // there leaves most of the JSON readable while its counts, offsets and indexes become
        // wrong.
        for (int i = 0; i < 2; ++i)
            file[file.find_first_of("0123456789", random.range(20, 3000))] =
                static_cast<char>(random.range('0', '9' + 1));
        try {
            const Model model = Model::parse(file, "changed");
            Model::Pose pose;
            // Sampling follows the clips' data, where a wrong number that parsing let through
            // could still do harm.
            for (const Model::Clip& clip : model.clips) model.sample(clip, 0.3f, pose);
        } catch (const std::exception&) {
            // Refusing the file is as good as reading it; only a crash is wrong.
        }
    }
}

}  // namespace
}  // namespace legions
