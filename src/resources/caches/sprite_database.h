#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace legions {

class Sprite;
class SpriteSet;

/// The sprites of one sheet by name, as an asset or a template's field: `icons="items"`.
class SpriteDatabase {
public:
    static std::shared_ptr<SpriteDatabase> loadAsset(const std::string& path);

    explicit SpriteDatabase(std::shared_ptr<SpriteSet> sprites) : sprites_(std::move(sprites)) {}

    /// Null when there is none; of two with one name, the later.
    std::shared_ptr<Sprite> find(const std::string& name);
    /// The next `find` reads the sheet's list again.
    void reset() { spriteDict_.clear(); }

private:
    std::shared_ptr<SpriteSet> sprites_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> spriteDict_;
};

}  // namespace legions
