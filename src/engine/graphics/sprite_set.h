#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace legions {

class Sprite;

/// The sprites of one sheet, `art/sprites/<name>.svg`. See docs/theme.md for what a sheet holds.
class SpriteSet {
public:
    /// None when there is no such sheet.
    static std::shared_ptr<SpriteSet> find(std::string_view name);
    static std::vector<std::shared_ptr<SpriteSet>> all();

    /// The set named like the end of the path.
    static std::shared_ptr<SpriteSet> loadAsset(const std::string& path);

    explicit SpriteSet(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// In the order of the sheet.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    /// None when the set has no such sprite.
    std::shared_ptr<Sprite> sprite(std::string_view name) const;
    void add(std::shared_ptr<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }

private:
    std::string name_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace legions
