/*
 * Looks up a sheet's sprites by name through a dictionary that the first find builds.
 */
#include "resources/caches/sprite_database.h"

#include "core/util/collection_util.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_set.h"

namespace legions {

std::shared_ptr<SpriteDatabase> SpriteDatabase::loadAsset(const std::string& path) {
    auto sprites = SpriteSet::loadAsset(path);
    return sprites ? std::make_shared<SpriteDatabase>(std::move(sprites)) : nullptr;
}

std::shared_ptr<Sprite> SpriteDatabase::find(const std::string& name) {
    // Empty means not built yet, which is how reset forces a rebuild. A sheet without sprites is
    // therefore listed again on each find.
    if (spriteDict_.empty()) {
        for (const std::shared_ptr<Sprite>& sprite : sprites_->sprites()) spriteDict_[sprite->name()] = sprite;
    }
    return CollectionUtil::GetValueOrDefault(spriteDict_, name);
}

}  // namespace legions
