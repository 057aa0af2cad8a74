#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace legions {
class Fields;
}

namespace legions::MassiveRender {

/// The settings of a crowd model: a `.crowd` file beside the model.
struct SpriteModelAsset {
    struct Color {
        /// The tint of the mesh and the sprites.
        legions::Color color{1, 1, 1, 1};
        /// What the sprite atlas is cleared to before baking.
        legions::Color bgColor{0, 0, 0, 0};
    };

    /// Throws for values with which nothing can be baked.
    static std::shared_ptr<SpriteModelAsset> loadAsset(const std::string& path);
    void describe(Fields& f);

    int animSampleFreq = 8;
    float spriteCamPitch = 45;
    int spriteDirNum = 6;
    /// Atlas pixels for each world unit.
    float spriteRes = 20;
    Vec3 shadowDir{-1, -1, -1};
    int shadowDirNum = 4;
    float shadowRes = 10;
    /// One shadow frame serves this many animation frames.
    int shadowSamplePerFrame = 2;
    float shadowIntensity = 0.4f;
    /// In the file: "#tint" or "#tint/#background", apart by "|".
    std::vector<Color> colors;
    /// The height of a sprite's centre above the foot point.
    float offset = 1;
    /// Half the side of a sprite.
    float radius = 1.2f;
    /// The distance at which meshes give way to sprites, with and without instancing.
    float spriteDistHigh = 15;
    float spriteDistLow = 8;
    /// False for a model whose atlases are meant to be baked at load, so that their absence is no error.
    bool shipsAtlases = true;
};

void parseField(std::string_view text, SpriteModelAsset::Color& slot);

}  // namespace legions::MassiveRender
