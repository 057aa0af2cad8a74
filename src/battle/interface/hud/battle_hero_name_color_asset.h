#pragma once

#include <memory>
#include <string>

namespace legions {

class Fields;
struct UITextStyle;

/// The styles in which the battle writes the names of heroes and skills, by rarity.
struct BattleHeroNameColorAsset {
    static std::shared_ptr<BattleHeroNameColorAsset> loadAsset(const std::string& path);

    /// White for a rarity that has no style of its own.
    const std::shared_ptr<UITextStyle>& getUITextStyle(int rarity) const;
    void describe(Fields& f);

    std::string name;
    std::shared_ptr<UITextStyle> whiteStyle;
    std::shared_ptr<UITextStyle> greenStyle;
    std::shared_ptr<UITextStyle> blueStyle;
    std::shared_ptr<UITextStyle> purpleStyle;
    std::shared_ptr<UITextStyle> orangeStyle;
};

}  // namespace legions
