/*
 * Packs small pictures into large texture pages and returns their texture coordinates. `add`
 * rounds a picture up to a cell, has a `ShelfPacker` find its corner, and gives the extruded cell
 * to a `Page`, which uploads it or keeps it until drawing is possible. The lower band of the first
 * page holds glyphs and can be reused; sprites fill the rest and go on to new pages. All of this
 * state lives in the one `Pages` instance.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>

#include "engine/graphics/gl.h"

namespace legions::atlas {
namespace {

constexpr glm::ivec2 pageSize{2048, 4096};
constexpr int glyphRoomHeight = 1024;
constexpr int largestSharedSide = 640;
constexpr int mipLevels = 3;
/// Cells lie on this grid, so that each has whole pixels of its own on the smallest mip level.
constexpr int cellGrid = 1 << (mipLevels - 1);

/// Hands out cells from shelves within a horizontal band of a page.
class ShelfPacker {
public:
    ShelfPacker(int bottom, int top) : next_(bottom), top_(top) {}

    // Gives the lower left corner of the cell, or none when no shelf suits and a new one would
    // pass the top.
    std::optional<glm::ivec2> place(glm::ivec2 size) {
        if (size.x > pageSize.x) return std::nullopt;
        auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) { return candidate.suits(size); });
        if (shelf == shelves_.end()) {
            if (next_ + size.y > top_) return std::nullopt;
            shelf = shelves_.insert(shelf, {.bottom = next_, .height = size.y, .used = 0});
            next_ += size.y;
        }
        shelf->used += size.x;
        return glm::ivec2(shelf->used - size.x, shelf->bottom);
    }

private:
    struct Shelf {
        int bottom;
        int height;
        int used;

        bool suits(glm::ivec2 size) const {
            // A cell must fill at least two thirds of the shelf's height, to limit waste: a shelf
            // of 60 takes heights from 40 to 60.
            return size.y <= height && size.y * 3 >= height * 2 && used + size.x <= pageSize.x;
        }
    };

    std::vector<Shelf> shelves_;
    int next_;
    int top_;
};

class Page final : public Texture {
public:
    Page() : Texture(pageSize, "atlas") {}

    void write(glm::ivec2 corner, Picture cell) {
        if (!drawingEnabled()) {
            waiting_.emplace_back(corner, std::move(cell));
            return;
        }
        // The upload acts on the bound texture, so binding comes first.
        bind();
        send(corner, std::move(cell));
    }

private:
    void upload() override {
        glTexStorage2D(GL_TEXTURE_2D, mipLevels, GL_RGBA8, pageSize.x, pageSize.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        for (auto& [corner, cell] : waiting_) send(corner, std::move(cell));
        waiting_.clear();
    }

    static void send(glm::ivec2 corner, Picture cell) {
        // Pictures start with their top row, but OpenGL starts with the bottom one.
        cell.flipRows();
        // This precedes the halving, so that the colours of transparent pixels do not bleed into
        // the smaller levels.
        cell.premultiply();
        for (int level = 0; level < mipLevels; ++level) {
            if (level > 0) cell = cell.halved();
            // Corners and sizes are multiples of 4, so the shifts are exact: a cell 40 wide at 8
            // is 10 wide at 2 on the last level.
            glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, cell.width(), cell.height(),
                            GL_RGBA, GL_UNSIGNED_BYTE, cell.pixels().data());
        }
    }

    std::vector<std::pair<glm::ivec2, Picture>> waiting_;
};

glm::ivec2 cellSize(const Picture& picture, int margin) {
    // Rounds up to the grid: 30 pixels with margins of 4 need 38 and get 40.
    return (picture.size() + 2 * margin + cellGrid - 1) / cellGrid * cellGrid;
}

/// The picture within its cell. Its edges are repeated around it, so that filtering never meets a neighbour.
Picture extruded(const Picture& picture, int margin) {
    Picture cell(cellSize(picture, margin));
    const int lastColumn = picture.width() - 1;
    for (int y = 0; y < cell.height(); ++y) {
        // With 30 rows, a margin of 4 and a cell of 40, rows 0 to 3 repeat the first row and rows
        // 34 to 39 the last.
        const Pixel* from = &picture.at(0, std::clamp(y - margin, 0, picture.height() - 1));
        Pixel* to = std::fill_n(&cell.at(0, y), margin, from[0]);
        to = std::copy_n(from, picture.width(), to);
        std::fill_n(to, cell.width() - margin - picture.width(), from[lastColumn]);
    }
    return cell;
}

std::optional<glm::vec4> add(Page& page, ShelfPacker& packer, const Picture& picture, int margin) {
    const glm::ivec2 size = cellSize(picture, margin);
    const auto corner = packer.place(size);
    if (!corner) return std::nullopt;
    page.write(*corner, extruded(picture, margin));
    // The cell is uploaded upside down, so the rounding lies below the picture. In a cell of 40 at
    // height 1024, a picture of 30 with a margin of 4 reaches from 1030 to 1060.
    const glm::vec2 topLeft(corner->x + margin, corner->y + size.y - margin);
    const glm::vec4 pixels(topLeft.x, topLeft.y - static_cast<float>(picture.height()),
                           topLeft.x + static_cast<float>(picture.width()), topLeft.y);
    return pixels / glm::vec4(pageSize, pageSize);
}

// The order of the members matters: `white` is placed with `first` and `sprites`, which must exist
// by then.
struct Pages {
    std::shared_ptr<Page> first = std::make_shared<Page>();
    std::shared_ptr<Texture> firstTexture = first;
    std::shared_ptr<Page> last = first;
    ShelfPacker glyphs{0, glyphRoomHeight};
    ShelfPacker sprites{glyphRoomHeight, pageSize.y};
    glm::vec4 white = add(*first, sprites, Picture({cellGrid, cellGrid}, Pixel(255)), cellGrid).value();
};

Pages& pages() {
    static Pages instance;
    return instance;
}

}  // namespace

TextureRegion addSprite(const Picture& picture) {
    if (picture.empty() || std::max(picture.width(), picture.height()) > largestSharedSide) {
        return {.texture = std::make_shared<Texture>(picture)};
    }
    Pages& all = pages();
    auto uv = add(*all.last, all.sprites, picture, cellGrid);
    if (!uv) {
        all.last = std::make_shared<Page>();
        // Later pages have no band for glyphs, so sprites get their full height. Room left on the
        // page before is not used again.
        all.sprites = ShelfPacker(0, pageSize.y);
        uv = add(*all.last, all.sprites, picture, cellGrid);
    }
    return {all.last, uv.value()};
}

std::optional<glm::vec4> addGlyph(const Picture& picture) {
    return add(*pages().first, pages().glyphs, picture, 0);
}

void clearGlyphs() {
    // Only the packer starts anew. Coordinates given out earlier will soon show other glyphs, so
    // they must not be kept.
    pages().glyphs = ShelfPacker(0, glyphRoomHeight);
}

const std::shared_ptr<Texture>& firstPage() {
    return pages().firstTexture;
}

glm::vec2 whiteSpot() {
    const glm::vec4 uv = pages().white;
    // The centre of the white picture, where filtering meets only white.
    return {(uv.x + uv.z) / 2, (uv.y + uv.w) / 2};
}

}  // namespace legions::atlas
