/*
 * Gathers the items of the canvases of one space into a single shared batch renderer and has them
 * drawn. Both drawing functions go through gather, which settles the glyph scale and the layout
 * before it collects anything, so the batches match the canvases as they stand at that moment. The
 * renderer is emptied on each gathering, so it holds either screen items or world items, and a
 * draw must follow its own gather directly.
 */
#include "engine/graphics/canvas_renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <utility>

#include "base/failure.h"
#include "engine/graphics/batch_renderer.h"
#include "engine/graphics/gl.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

// Built at the first call and shared by both spaces.
BatchRenderer& renderer() {
    static BatchRenderer instance;
    return instance;
}

/// Glyphs are made for one resolution.
void followScreenScale() {
    // Starting at 0 makes the first call with a real scale redraw the labels as well.
    static float drawnScale = 0;
    if (std::exchange(drawnScale, Screen::scale()) != Screen::scale()) Label::redrawAll();
}

void gatherOnce(Canvas::Space space) {
    // Static so that the capacity is reused from frame to frame.
    static std::vector<CanvasItem> items;
    items.clear();
    for (Canvas* layer : Canvas::layers()) {
        if (layer->root().space() == space) collectCanvasItems(*layer, items);
    }
    renderer().clear();
    for (const CanvasItem& item : items) {
        // Guarded item by item, not around the loop, so that a failure concerns one graphic and
        // not the rest.
        guarded("drawing a graphic", [&] { renderer().add(item, space == Canvas::Space::Screen); });
    }
}

void gather(Canvas::Space space) {
    followScreenScale();
    Layout::flush();
    // Taken before gathering, because adding texts can itself change the generation. At most two
    // passes run.
    const int generation = Font::textureGeneration();
    gatherOnce(space);
    // The glyphs were cleared on the way, so the texts gathered before that are void.
    if (Font::textureGeneration() != generation) gatherOnce(space);
}

}  // namespace

int prepareScreenCanvases() {
    gather(Canvas::Space::Screen);
    return renderer().batchCount();
}

void drawScreenCanvases() {
    constexpr float depthRange = 1e6F;
    prepareScreenCanvases();
    // The origin is the lower left corner and one unit is one pixel. The wide depth range keeps
    // graphics with a z other than 0 from being cut off.
    renderer().draw(glm::ortho(0.F, Screen::size().x, 0.F, Screen::size().y, -depthRange, depthRange));
}

void drawWorldCanvases(const Mat4& worldToClip) {
    gather(Canvas::Space::World);
    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written: nearer scenery hides the canvases, while overlapping
    // graphics cover each other in the order of gathering.
    glDepthMask(GL_FALSE);
    renderer().draw(worldToClip);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace legions
