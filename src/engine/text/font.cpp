#include "engine/text/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <map>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/assets/damaged_asset.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/sprite.h"

namespace legions {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr int unitsPerPixel = 64;
constexpr int largestPixelSize = 800;
constexpr int largestInlineSide = 64;

int generation = 0;

FT_Library library() {
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("cannot start FreeType");
        return made;
    }();
    return instance;
}

std::map<std::string, Font, std::less<>>& loadedFonts() {
    static std::map<std::string, Font, std::less<>> fonts;
    return fonts;
}

std::map<std::string, glm::vec4>& inlinePictures() {
    static std::map<std::string, glm::vec4> pictures;
    return pictures;
}

Picture withClearMargin(const Picture& picture) {
    Picture framed(picture.size() + 2);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) framed.at(x + 1, y + 1) = picture.at(x, y);
    }
    return framed;
}

bool isZeroWidth(char32_t code) {
    return code < U' ' || (code >= 0x200B && code <= 0x200F) || code == 0x2060 || code == 0xFEFF;
}

std::uint64_t keyOf(const GlyphRequest& request) {
    return std::uint64_t{request.code} << 32 | static_cast<std::uint64_t>(request.pixelSize & 0xFFFF) << 16 |
           static_cast<std::uint64_t>(request.growth & 0x3FFF) << 2 | (request.bold ? 2U : 0U) |
           (request.italic ? 1U : 0U);
}

void applyStyle(FT_Outline& outline, const GlyphRequest& request) {
    if (request.bold) FT_Outline_EmboldenXY(&outline, request.pixelSize * 3, request.pixelSize);
    if (request.italic) {
        const FT_Matrix slant{0x10000, 0x3600, 0, 0x10000};
        FT_Outline_Transform(&outline, &slant);
    }
}

void grow(FT_Glyph& shape, int quarterPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, quarterPixels * unitsPerPixel / 4, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, 0, 1);
    FT_Stroker_Done(stroker);
}

struct GlyphPicture {
    Picture picture;
    glm::ivec2 corner{0};
};

/// White, with the coverage as opacity.
GlyphPicture toPicture(const FT_BitmapGlyphRec& drawn) {
    const glm::ivec2 size(drawn.bitmap.width, drawn.bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};
    Picture picture(size, Pixel(255));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.at(x, y).a = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
    }
    return {withClearMargin(picture), {drawn.left - 1, drawn.top - size.y - 1}};
}

GlyphPicture rasterise(FT_Face face, const GlyphRequest& request) {
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::clamp(request.pixelSize, 1, largestPixelSize))) != 0 ||
        FT_Load_Char(face, request.code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    applyStyle(face->glyph->outline, request);
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (request.growth > 0) grow(shape, request.growth);
    GlyphPicture result;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        result = toPicture(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace

struct Font::Face {
    std::string file;
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

Font::Font(std::string name) : name_(std::move(name)), face_(std::make_unique<Face>()) {
    const std::string path = fmt::format("fonts/{}.ttf", name_);
    auto file = Assets::read(path);
    if (!file) {
        assetDamaged(path);
        throw std::runtime_error(fmt::format("the font {} is missing", path));
    }
    face_->file = std::move(*file);
    if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(face_->file.data()),
                           static_cast<FT_Long>(face_->file.size()), 0, &face_->handle) != 0) {
        assetDamaged(path);
        throw std::runtime_error(fmt::format("the font {} is corrupt", path));
    }
}

Font::~Font() {
    FT_Done_Face(face_->handle);
}

Font& Font::named(std::string_view name) {
    auto& fonts = loadedFonts();
    if (const auto known = fonts.find(name); known != fonts.end()) return known->second;
    return fonts.try_emplace(std::string(name), std::string(name)).first->second;
}

Font& Font::standard() {
    static Font& font = named("body");
    return font;
}

Event<Font&>& Font::textureRebuilt() {
    static Event<Font&> event;
    return event;
}

int Font::textureGeneration() {
    return generation;
}

Font& Font::provider(char32_t code) {
    return FT_Get_Char_Index(face_->handle, code) != 0 ? *this : standard();
}

float Font::advance(char32_t code) {
    const auto [entry, isNew] = face_->advances.try_emplace(code, 0.F);
    if (isNew && !isZeroWidth(code)) {
        FT_Face face = provider(code).face_->handle;
        if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
            entry->second = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
        }
    }
    return entry->second;
}

Glyph Font::glyph(const GlyphRequest& request) {
    if (isZeroWidth(request.code)) return {};
    const std::uint64_t key = keyOf(request);
    if (const auto known = face_->glyphs.find(key); known != face_->glyphs.end()) return known->second;
    const GlyphPicture drawn = rasterise(provider(request.code).face_->handle, request);
    if (drawn.picture.empty()) return face_->glyphs[key] = {};
    const auto uv = place(drawn.picture);
    return face_->glyphs[key] = uv ? Glyph{drawn.corner, drawn.picture.size(), *uv} : Glyph{};
}

glm::vec4 Font::inlinePicture(const Sprite& sprite) {
    if (const auto known = inlinePictures().find(sprite.name()); known != inlinePictures().end()) return known->second;
    Picture picture = sprite.paint();
    while (std::max(picture.width(), picture.height()) > largestInlineSide) picture = picture.halved();
    const glm::vec4 uv = place(withClearMargin(picture)).value_or(glm::vec4(0));
    return inlinePictures()[sprite.name()] = uv;
}

std::optional<glm::vec4> Font::place(const Picture& picture) {
    if (const auto uv = atlas::addGlyph(picture)) return uv;
    atlas::clearGlyphs();
    inlinePictures().clear();
    ++generation;
    for (auto& [name, font] : loadedFonts()) font.face_->glyphs.clear();
    for (auto& [name, font] : loadedFonts()) textureRebuilt().raise(font);
    return atlas::addGlyph(picture);
}

}  // namespace legions
