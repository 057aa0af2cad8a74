// legions-models PATTERN OUTPUT.png: draws the packed models whose paths match, to judge them by.
// Several models are shown once each; a single one is shown at four moments of each of its clips.

#include <fnmatch.h>

#include "base/failure.h"
#include "base/system/files.h"
#include "engine/graphics/render_texture.h"
#include "engine/platform/display.h"
#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "engine/world/camera.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/mesh.h"
#include "engine/world/models/clip_player.h"

namespace legions {
namespace {

constexpr int sheetWidth = 2400;
constexpr int momentsPerClip = 4;

struct Shot {
    std::string path;
    std::string clip;
    float moment = 0;
};

std::vector<Shot> shotsOf(const std::string& pattern) {
    std::vector<Shot> shots;
    // The part before the first slash is the folder to list: Model/hero_* lists Model and then
    // matches against Model/hero_*.glb.
    for (const std::string& file : Assets::list(pattern.substr(0, pattern.find('/')))) {
        if (fnmatch((pattern + ".glb").c_str(), file.c_str(), 0) == 0)
            shots.push_back({file.substr(0, file.rfind('.')), "idle"});
    }
    if (shots.empty()) fail("no model matches {}", pattern);
    if (shots.size() > 1) return shots;
    const std::string path = shots.front().path;
    // A lone model with clips gives up its idle shot for those of its clips; one without clips
    // keeps it.
    if (!Assets::load<Model>(path)->clips.empty()) shots.clear();
    for (const Model::Clip& clip : Assets::load<Model>(path)->clips) {
        // A clip of length 2 is shown at 0, 0.5, 1 and 1.5; its very end is left out.
        for (int i = 0; i < momentsPerClip; ++i)
            shots.push_back({path, clip.name, clip.length * static_cast<float>(i) / momentsPerClip});
    }
    return shots;
}

// A skinned part is measured as it stands at the start of the first clip, because its mesh at rest
// can have another extent than the posed figure.
Bounds boundsOf(const Model& model) {
    std::vector<Vec3> corners;
    Model::Pose pose;
    if (!model.clips.empty()) model.sample(model.clips.front(), 0, pose);
    for (const Model::Part& part : model.parts) {
        if (!part.mesh) continue;
        const Bounds own =
            part.skinned && !pose.empty() ? Bounds::around(model.bake(*part.mesh, pose)) : part.mesh->bounds();
        corners.insert(corners.end(), {own.min, own.max});
    }
    return Bounds::around(corners);
}

void photograph(const Shot& shot, Camera& camera) {
    const auto model = Assets::load<Model>(shot.path);
    Node& figure = Assets::load<Template>(shot.path)->instantiate();
    // Figures face +Z and buildings -Z.
    figure.setEuler({0, model->joints.empty() ? 25 : 145, 0});
    auto& player = figure.get<ClipPlayer>();
    if (player.play(shot.clip)) player.setTime(shot.moment);

    const Bounds bounds = boundsOf(*model);
    // The distance follows the size, so small and large models fill their cells alike. A diagonal
    // of 10 gives a distance of 22, with clip planes at 2.2 and 44, well clear of the model on
    // both sides.
    const float distance = glm::length(bounds.size()) * 2.2f;
    camera.nearClip = distance / 10;
    camera.farClip = distance * 2;
    // Stepping back from the centre along the camera's own view direction keeps the model in the
    // middle of the picture.
    camera.node().setPosition(figure.toWorld(bounds.center()) - camera.node().forward() * distance);
    camera.render();
    // Every figure is made in the same spot, so this one must be gone before the next is
    // photographed.
    figure.destroyNow();
}

Picture drawSheet(const std::vector<Shot>& shots) {
    const int count = static_cast<int>(shots.size());
    const int columns = count > 24 ? 8 : count > 8 ? 6 : std::min(count, 4);
    // Rounds up: 30 shots in 8 columns need 4 rows, and the target is then 2400 by 1200 before it
    // is halved.
    const int rows = (count + columns - 1) / columns;
    auto& camera = Node::create("Camera").add<Camera>();
    camera.target = std::make_shared<RenderTexture>(glm::ivec2(sheetWidth, sheetWidth / columns * rows));
    camera.fieldOfView = 24;
    camera.node().setEuler({14, 0, 0});
    for (int i = 0; i < count; ++i) {
        // Cells are fractions of the target, with y counted from the bottom, so the rows are
        // turned round to start at the top. Shot 9 of 30 lies in column 1 of the second row: (1/8,
        // 2/4, 1/8, 1/4).
        camera.viewport = Vec4(i % columns, rows - 1 - i / columns, 1, 1) / Vec4(columns, rows, columns, rows);
        photograph(shots[i], camera);
    }
    return camera.target->readBack().halved();
}

}  // namespace
}  // namespace legions

int main(int count, char** arguments) {
    using namespace legions;
    const bool drawn = guarded("legions-models", [&] {
        if (count != 3) fail("usage: legions-models 'Model/hero_*' sheet.png");
        // The display must be open before drawSheet makes its render texture and draws.
        Display::open({.mode = DisplayOptions::Mode::Offscreen});
        writeFile(arguments[2], encodePng(drawSheet(shotsOf(arguments[1]))));
    });
    Engine::reset();
    return drawn ? 0 : 1;
}
