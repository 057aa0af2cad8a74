/*
 * Loads the set of name styles from a data asset and picks one of them by rarity.
 */
#include "battle/interface/hud/battle_hero_name_color_asset.h"

#include "engine/assets/assets.h"
#include "ui/text/data_asset.h"
#include "ui/text/ui_text_style.h"

namespace legions {
namespace {

const ComponentName templateName("BattleHeroNameColorAsset", &componentTypeOf<DataAsset<BattleHeroNameColorAsset>>);

}  // namespace

std::shared_ptr<BattleHeroNameColorAsset> BattleHeroNameColorAsset::loadAsset(const std::string& path) {
    return DataAsset<BattleHeroNameColorAsset>::load(path);
}

// Rarities 2 to 5 have their own styles; 1, 0 or 6 get white. The reference points into this
// asset, so it is valid only as long as the asset lives.
const std::shared_ptr<UITextStyle>& BattleHeroNameColorAsset::getUITextStyle(int rarity) const {
    switch (rarity) {
        case 2: return greenStyle;
        case 3: return blueStyle;
        case 4: return purpleStyle;
        case 5: return orangeStyle;
        default: return whiteStyle;
    }
}

// All five styles are required, including the white one that serves as the fallback.
void BattleHeroNameColorAsset::describe(Fields& f) {
    f.required("whiteStyle", whiteStyle);
    f.required("greenStyle", greenStyle);
    f.required("blueStyle", blueStyle);
    f.required("purpleStyle", purpleStyle);
    f.required("orangeStyle", orangeStyle);
}

}  // namespace legions
