// How textures and sprites are found among the assets.

#include <filesystem>

#include "base/failure.h"
#include "base/log.h"
#include "engine/assets/asset_stand_in.h"
#include "engine/assets/assets.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_set.h"
#include "engine/templates/field_values.h"

namespace legions {
namespace {

// Keeps the last part of a path: "ui/icons/gold" gives "gold".
std::string endOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Only a PictureError is logged and replaced by the placeholder; other exceptions pass through. An
// SVG is drawn at its own size, as none is given here.
Picture decodeOrPlaceholder(const std::string& file, std::string_view bytes) {
    try {
        return file.ends_with(".svg") ? rasteriseSvg(bytes) : decodePicture(bytes);
    } catch (const PictureError& error) {
        logError("cannot read the picture {}: {}", file, error.what());
        return placeholderPicture();
    }
}

// The factories return untyped pointers, so the compiler cannot check that the object made is of
// the type named beside it. Keep the two in step.
const AssetStandIn spriteStandIn(typeid(Sprite), []() -> std::shared_ptr<void> { return Sprite::placeholder(); });
const AssetStandIn textureStandIn(typeid(Texture), []() -> std::shared_ptr<void> {
    return std::make_shared<Texture>(placeholderPicture(), "placeholder");
});

}  // namespace

std::shared_ptr<Texture> Texture::loadAsset(const std::string& path) {
    // Tries all endings without a folder before those under "art/": for "ui/gold" first
    // ui/gold.png, .jpg and .svg, then art/ui/gold.png and so on. The first file that can be read
    // wins, even if it turns out to be corrupt and yields the placeholder.
    for (const char* folder : {"", "art/"}) {
        for (const char* ending : {".png", ".jpg", ".svg"}) {
            const std::string file = folder + path + ending;
            if (const auto bytes = Assets::read(file)) {
                return std::make_shared<Texture>(decodeOrPlaceholder(file, *bytes), endOf(path));
            }
        }
    }
    const auto sprite = Sprite::find(endOf(path));
    if (!sprite) return nullptr;
    // Without a file, a sprite with the same last name serves as the source. The painting function
    // holds the sprite by value, which keeps it alive for as long as that function exists.
    return std::make_shared<Texture>(sprite->size(), [sprite] { return sprite->paint(); }, sprite->name());
}

std::shared_ptr<Texture> Texture::named(std::string_view path) {
    return Assets::load<Texture>(path);
}

std::shared_ptr<RenderTexture> RenderTexture::loadAsset(const std::string& path) {
    const auto text = Assets::read("art/targets/" + endOf(path) + ".renderTexture");
    if (!text) return nullptr;
    Vec2 size;
    parseField(*text, size);
    // Refuses the size before a texture is made of it: both sides must lie between 1 and
    // maxPictureSide, so 0 x 256 fails.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > maxPictureSide) fail("the size is out of range");
    return std::make_shared<RenderTexture>(size, true, endOf(path));
}

std::shared_ptr<Sprite> Sprite::loadAsset(const std::string& path) {
    // A sprite known by name goes before a texture of the same path. Otherwise the whole texture
    // becomes the sprite, and with neither the result is null.
    if (auto sprite = find(endOf(path))) return sprite;
    auto texture = Assets::find<Texture>(path);
    return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

// Folders in the path play no part; two paths with the same last part give the same set.
std::shared_ptr<SpriteSet> SpriteSet::loadAsset(const std::string& path) {
    return find(endOf(path));
}

}  // namespace legions
