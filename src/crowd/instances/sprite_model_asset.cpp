/*
 * Reads the settings of a crowd from its file and rejects those that cannot be baked. `describe`
 * ties the keys of the file to the members, and `parseField` reads one entry of `colors`.
 */
#include "crowd/instances/sprite_model_asset.h"

#include "base/failure.h"
#include "crowd/settings_file.h"

namespace legions::MassiveRender {

void parseField(std::string_view text, SpriteModelAsset::Color& slot) {
    const size_t slash = text.find('/');
    legions::parseField(text.substr(0, slash), slot.color);
    // Without a slash the background keeps its value: "#ff0000" sets only the tint, while
    // "#ff0000/#000000" sets both.
    if (slash != text.npos) legions::parseField(text.substr(slash + 1), slot.bgColor);
}

void SpriteModelAsset::describe(Fields& f) {
    f.field("animSampleFreq", animSampleFreq);
    f.field("spriteCamPitch", spriteCamPitch);
    f.field("spriteDirNum", spriteDirNum);
    f.field("spriteRes", spriteRes);
    f.field("shadowDir", shadowDir);
    f.field("shadowDirNum", shadowDirNum);
    f.field("shadowRes", shadowRes);
    f.field("shadowSamplePerFrame", shadowSamplePerFrame);
    f.field("shadowIntensity", shadowIntensity);
    f.field("colors", colors);
    f.field("offset", offset);
    f.field("radius", radius);
    f.field("spriteDistHigh", spriteDistHigh);
    f.field("spriteDistLow", spriteDistLow);
    f.field("shipsAtlases", shipsAtlases);
}

std::shared_ptr<SpriteModelAsset> SpriteModelAsset::loadAsset(const std::string& path) {
    auto asset = readSettingsFile<SpriteModelAsset>(path + ".crowd");
    if (!asset) return nullptr;
    // The smallest of the four stands for them all: 8, 6, 0 and 2 give 0, which fails.
    if (std::min({asset->animSampleFreq, asset->spriteDirNum, asset->shadowDirNum, asset->shadowSamplePerFrame}) < 1) {
        fail("the counts of samples and directions must be at least 1");
    }
    if (asset->colors.empty()) fail("a crowd needs a colour");
    // A level light, with y at 0, is refused as well, since its rays would never reach the ground.
    if (asset->shadowDir.y >= 0) fail("the light must point downwards");
    return asset;
}

}  // namespace legions::MassiveRender
