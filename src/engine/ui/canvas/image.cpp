/*
 * Builds the triangles of the two picture graphics and tells the layout their natural size. An
 * Image passes through drawnArea, which settles where the whole sprite would lie; then come either
 * nine-slice quads cropped to the part that shownPart leaves, or a fan of triangles for the
 * turning fills. A TextureImage fills no mesh itself but reports through mainUv which part of its
 * texture to draw. The setters do no geometry: they store the value and mark the mesh, the layout
 * or both, so the work happens when the mesh is next asked for.
 */
#include "engine/ui/canvas/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace legions {
namespace {

/// Where the four lines of a nine-slice picture fall on one axis, and their texture coordinates.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;

    /// Shortens the slices so that only the part from `low` to `high` remains.
    Cuts croppedTo(float low, float high) const {
        // uvAt must read the uncropped positions, so the changes go into a copy. A cut that stays
        // put keeps its exact coordinate instead of a recomputed one.
        Cuts cropped = *this;
        for (size_t i = 0; i < position.size(); ++i) {
            cropped.position[i] = std::clamp(position[i], low, high);
            if (cropped.position[i] != position[i]) cropped.uv[i] = uvAt(cropped.position[i]);
        }
        return cropped;
    }

    // Walks to the slice that holds the point, stopping at the last one, and interpolates within
    // it. A slice of no length gives its starting coordinate rather than a division by zero.
    float uvAt(float point) const {
        size_t slice = 0;
        while (slice < 2 && point > position[slice + 1]) ++slice;
        const float length = position[slice + 1] - position[slice];
        return std::lerp(uv[slice], uv[slice + 1], length > 0 ? (point - position[slice]) / length : 0.0f);
    }
};

Cuts cutsOf(const Rect& area, Axis axis, Vec2 spriteSize, Vec4 border, Vec4 uv) {
    const float low = area.min()[axis];
    const float high = low + area.size()[axis];
    const float borders = border[axis] + border[axis + 2];
    // Borders that do not fit shrink in proportion while their texture coordinates stay whole.
    // With borders of 20 and 20 on a length of 30, squeeze is 0.75 and the cuts fall at 0, 15, 15
    // and 30, which leaves no middle.
    const float squeeze = borders > high - low ? (high - low) / borders : 1.0f;
    // Borders are in sprite units, but the sprite may fill only part of its texture. A sprite 100
    // wide at 0.5 to 0.75 with a border of 20 has its inner cut at 0.55.
    const float uvPerUnit = (uv[axis + 2] - uv[axis]) / spriteSize[axis];
    return {{low, low + border[axis] * squeeze, high - border[axis + 2] * squeeze, high},
            {uv[axis], uv[axis] + border[axis] * uvPerUnit, uv[axis + 2] - border[axis + 2] * uvPerUnit, uv[axis + 2]}};
}

}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    setMeshDirty();
    // The preferred length comes from the sprite, so the layout has to measure again, not only the
    // mesh.
    Layout::markContentDirty(rect());
}

void Image::setFillAmount(float amount) {
    amount = amount > 0 ? std::min(amount, 1.0f) : 0.0f;  // also for the NaN of 0 / 0
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    setMeshDirty();
}

void Image::setFill(Fill fill) {
    fill_ = fill;
    setMeshDirty();
}

void Image::setKeepsAspect(bool keeps) {
    keepsAspect_ = keeps;
    setMeshDirty();
}

void Image::setCovers(bool covers) {
    covers_ = covers;
    setMeshDirty();
}

void Image::setNativeSize() {
    if (sprite_) rect().setSize(sprite_->size());
}

Texture* Image::mainTexture() const {
    return sprite_ ? sprite_->texture().get() : nullptr;
}

Vec4 Image::mainUv() const {
    return sprite_ ? sprite_->uv() : Graphic::mainUv();
}

std::optional<float> Image::preferredLength(Axis axis) {
    // A nine-slice picture is a background: it takes whatever size its content has.
    if (!sprite_ || sprite_->hasBorder()) return std::nullopt;
    return sprite_->size()[axis];
}

void Image::fillMesh(UiMesh& mesh) {
    const Rect area = drawnArea();
    if (area.width <= 0 || area.height <= 0 || fillAmount_ <= 0) return;
    // A full turn is the whole picture, so at 1 the turning fills take the slice path as well and
    // keep the sprite's borders.
    if (fillAmount_ < 1 && (fill_ == Fill::Clockwise || fill_ == Fill::CounterClockwise)) {
        addSector(mesh, area);
    } else {
        addSlices(mesh, area, shownPart(area));
    }
}

Rect Image::drawnArea() const {
    const Rect area = rect().currentRect();
    if (!(keepsAspect_ || covers_) || !sprite_) return area;
    const float across = area.width / sprite_->size().x;
    const float up = area.height / sprite_->size().y;
    // The larger scale covers and the smaller one fits; covering wins when both are set. A 100 by
    // 50 sprite in a 100 by 100 rectangle becomes 200 by 100 when covering, 50 past each side, and
    // stays 100 by 50 when fitted.
    const Vec2 size = sprite_->size() * (covers_ ? std::max(across, up) : std::min(across, up));
    const Vec2 corner = area.min() + (area.size() - size) / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

Rect Image::shownPart(const Rect& area) const {
    Rect shown = filledPart(area);
    if (!covers_) return shown;
    const Rect within = rect().currentRect();
    const float x = std::max(shown.x, within.x);
    const float y = std::max(shown.y, within.y);
    // A filled part that lies wholly outside the rectangle gets length 0, not a negative one,
    // which would break the clamp in croppedTo. A picture drawn from -50 to 150 and filled to 0.2
    // from the left ends at -10, so nothing of it shows.
    return {x, y, std::max(0.0f, std::min(shown.xMax(), within.xMax()) - x),
            std::max(0.0f, std::min(shown.yMax(), within.yMax()) - y)};
}

Rect Image::filledPart(Rect area) const {
    // The start has to move while the width is still the full one, so that the far edge stays in
    // place: 200 wide at 0.25 starts at 150 and is then cut to 50.
    if (fill_ == Fill::Right) area.x += area.width * (1 - fillAmount_);
    if (fill_ == Fill::Top) area.y += area.height * (1 - fillAmount_);
    (fill_ == Fill::Left || fill_ == Fill::Right ? area.width : area.height) *= fillAmount_;
    return area;
}

void Image::addSlices(UiMesh& mesh, const Rect& area, const Rect& shown) const {
    const Vec2 size = sprite_ ? sprite_->size() : Vec2(1);
    const Vec4 border = sprite_ ? sprite_->border() : Vec4(0);
    // The cuts are made for the whole area and cropped afterwards, so a partly filled picture is
    // cut off rather than squeezed.
    const Cuts x = cutsOf(area, AxisX, size, border, mainUv()).croppedTo(shown.x, shown.xMax());
    const Cuts y = cutsOf(area, AxisY, size, border, mainUv()).croppedTo(shown.y, shown.yMax());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice{x.position[column], y.position[row], x.position[column + 1] - x.position[column],
                             y.position[row + 1] - y.position[row]};
            // Without borders the outer cuts coincide and only the middle slice is left; cropping
            // empties slices in the same way.
            if (slice.width <= 0 || slice.height <= 0) continue;
            mesh.addQuad(slice, {x.uv[column], y.uv[row], x.uv[column + 1], y.uv[row + 1]}, color());
        }
    }
}

// Works in fractions of the area, from (0, 0) at the bottom left to (1, 1) at the top right.
// Borders are ignored: the sprite is stretched evenly over the area.
void Image::addSector(UiMesh& mesh, const Rect& area) const {
    const Vec4 uv = mainUv();
    const auto vertexAt = [&](Vec2 fraction) {
        return UiVertex{area.min() + area.size() * fraction, glm::mix(Vec2(uv.x, uv.y), Vec2(uv.z, uv.w), fraction),
                        color()};
    };
    const auto onEdge = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float> * (fill_ == Fill::Clockwise ? 1.0f : -1.0f);
        // Sine comes first so that turn 0 points straight up; a quarter turn clockwise then points
        // right.
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the square. An
        // eighth of a turn gives (1, 1), the top right corner.
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Each eighth of a turn ends in a corner or in the middle of an edge.
    constexpr float step = 0.125f;
    // Since steps end at the corners, no triangle cuts one off. The last step stops at the fill:
    // 0.3 gives triangles to 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < fillAmount_; turn += step) {
        mesh.addTriangle(vertexAt(Vec2(0.5f)), onEdge(turn), onEdge(std::min(turn + step, fillAmount_)));
    }
}

void TextureImage::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    Layout::markContentDirty(rect());
}

void TextureImage::setUvRect(const Rect& uvRect) {
    uvRect_ = uvRect;
    setMeshDirty();
}

void TextureImage::setCovers(bool covers) {
    covers_ = covers;
    setMeshDirty();
}

Rect TextureImage::shownUv() const {
    if (!covers_ || !texture_) return uvRect_;
    const Vec2 area = rect().currentRect().size();
    // The size of the part in texels. A mirrored part has a negative width or height, so only the
    // magnitude counts here, while the sign survives in the result.
    const Vec2 part = Vec2(texture_->size()) * glm::abs(uvRect_.size());
    if (area.x <= 0 || area.y <= 0 || part.x <= 0 || part.y <= 0) return uvRect_;
    // The share of the part's width, or of its height, that has the rectangle's proportions.
    const float wider = (part.x / part.y) / (area.x / area.y);
    Rect shown = uvRect_;
    // The part is too wide, so its sides are cut equally. A 200 by 100 texture on a square gives
    // wider = 2 and shows 0.25 to 0.75 across; a part that is too tall loses top and bottom
    // instead.
    if (wider > 1) {
        shown.x += shown.width * (1 - 1 / wider) / 2;
        shown.width /= wider;
    } else {
        shown.y += shown.height * (1 - wider) / 2;
        shown.height *= wider;
    }
    return shown;
}

Vec4 TextureImage::mainUv() const {
    const Rect shown = shownUv();
    return {shown.x, shown.y, shown.xMax(), shown.yMax()};
}

void TextureImage::setNativeSize() {
    // With a texture set, preferredLength has a value on both axes, so it can be dereferenced.
    if (texture_) rect().setSize(Vec2(*preferredLength(AxisX), *preferredLength(AxisY)));
}

std::optional<float> TextureImage::preferredLength(Axis axis) {
    if (!texture_) return std::nullopt;
    // Measured from uvRect and not from shownUv, which itself depends on the rectangle's size. A
    // texture 512 wide with a part 0.25 wide gives 128.
    return static_cast<float>(texture_->size()[axis]) * std::abs(uvRect_.size()[axis]);
}

void Image::describe(Fields& f) {
    Graphic::describe(f);
    f.field("sprite", sprite_);
    f.field("fill", fill_);
    f.field("fillAmount", fillAmount_);
    f.field("keepsAspect", keepsAspect_);
    f.field("covers", covers_);
}

void TextureImage::describe(Fields& f) {
    Graphic::describe(f);
    f.field("texture", texture_);
    f.field("uvRect", uvRect_);
    f.field("covers", covers_);
}

LEGIONS_COMPONENT(Image);
LEGIONS_COMPONENT(TextureImage);

}  // namespace legions
