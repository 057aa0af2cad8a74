/*
 * Builds one catalogue from the sheets under art/sprites at the first lookup and answers lookups
 * by name from it. Loading parses the sheets and gives each symbol a sprite with a painter, but
 * rasterises nothing. A painter runs later, when the sprite's pixels are asked for, and goes back
 * to the catalogue's library for the drawing. The sets and the map by name share the same sprite
 * objects.
 */
#include "engine/graphics/sprite_set.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/failure.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/svg_library.h"

namespace legions {
namespace {

/// Every sheet of the content, read at the first use of any.
class Catalogue {
public:
    static Catalogue& instance() {
        static Catalogue catalogue;
        return catalogue;
    }

    std::vector<std::shared_ptr<SpriteSet>> sets;
    // The transparent comparator lets find() search by string_view without making a string.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;

private:
    Catalogue() {
        for (const std::string& path : Assets::list("art/sprites")) guarded(path, [&] { addSheet(path); });
    }

    void addSheet(const std::string& path) {
        const auto set = std::make_shared<SpriteSet>(std::filesystem::path(path).stem().string());
        for (const SvgLibrary::Symbol& symbol : library_.addSheet(Assets::read(path).value())) {
            // The painter keeps a bare this, which holds because the catalogue is a function's
            // static. It runs after all sheets are read, so a symbol may use drawings from a sheet
            // later in the list.
            const auto painter = [this, symbol, path] { return paint(symbol, path); };
            set->add(sprites[symbol.id] = std::make_shared<Sprite>(symbol.id, symbol.size, symbol.border, painter));
        }
        sets.push_back(set);
    }

    Picture paint(const SvgLibrary::Symbol& symbol, const std::string& path) const {
        // Set first, so that the placeholder is what remains when the drawing below fails.
        Picture picture = placeholderPicture();
        guarded(fmt::format("{} in {}", symbol.id, path),
                [&] { picture = rasteriseSvg(library_.document(symbol.id), pixelSizeOfVectorArt(symbol.size)); });
        return picture;
    }

    SvgLibrary library_;
};

template <class Named>
std::shared_ptr<Named> findByName(const std::vector<std::shared_ptr<Named>>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<SpriteSet> SpriteSet::find(std::string_view name) {
    return findByName(Catalogue::instance().sets, name);
}

std::vector<std::shared_ptr<SpriteSet>> SpriteSet::all() {
    return Catalogue::instance().sets;
}

std::shared_ptr<Sprite> SpriteSet::sprite(std::string_view name) const {
    return findByName(sprites_, name);
}

std::shared_ptr<Sprite> Sprite::find(std::string_view name) {
    const auto& sprites = Catalogue::instance().sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> Sprite::named(std::string_view name) {
    if (auto sprite = find(name)) return sprite;
    logError("there is no sprite \"{}\" in art/sprites", name);
    return placeholder();
}

}  // namespace legions
