/*
 * Reads the settings of a sprite particle and evaluates its colour gradient. `loadAsset` reads the
 * file into the members, then derives the switches that tell which curves are in use.
 */
#include "crowd/particles/sprite_particle_asset.h"

#include "base/failure.h"
#include "base/text/strings.h"
#include "crowd/settings_file.h"
#include "engine/graphics/texture.h"

namespace legions::MassiveRender {

Color Gradient::evaluate(float time) const {
    if (keys.empty()) return Color::white();
    // Keys must stand in ascending time, as nothing here sorts them. Outside their range the
    // colour of the nearest end holds.
    const auto after = std::ranges::find_if(keys, [time](const auto& key) { return key.first > time; });
    if (after == keys.begin()) return keys.front().second;
    if (after == keys.end()) return keys.back().second;
    const auto& [from, color] = *std::prev(after);
    // `from` is not later than `time` and the next key is, so the divisor stays above 0 even when
    // two keys share a time. With keys at 0.2 and 0.6, a time of 0.3 takes 0.25 of the later
    // colour.
    return mix(color, after->second, (time - from) / (after->first - from));
}

void parseField(std::string_view text, Gradient& gradient) {
    // New text replaces the old keys; empty text leaves none, which `evaluate` answers with white.
    gradient.keys.clear();
    for (const std::string& word : splitWords(text)) {
        const std::vector<std::string> halves = split(word, ':');
        if (halves.size() != 2) fail("\"{}\" is not time:colour", word);
        auto& [time, color] = gradient.keys.emplace_back();
        legions::parseField(halves[0], time);
        legions::parseField(halves[1], color);
    }
}

void SpriteParticleAsset::describe(Fields& f) {
    f.field("texture", texture);
    f.field("blendMode", blendMode);
    f.field("warmUp", warmUp);
    f.field("animLength", animLength);
    f.field("wrapMode", wrapMode);
    f.field("columns", columns);
    f.field("rows", rows);
    f.field("width", width);
    f.field("widthCurve", widthCurve);
    f.field("height", height);
    f.field("heightCurve", heightCurve);
    f.field("scaleCurve", scaleCurve);
    f.field("useRandScale", useRandScale);
    f.field("randScaleMin", randScaleMin);
    f.field("randScaleMax", randScaleMax);
    f.field("renderMode", renderMode);
    f.field("gradient", gradient);
    f.field("offset", offset);
}

std::shared_ptr<SpriteParticleAsset> SpriteParticleAsset::loadAsset(const std::string& path) {
    auto asset = readSettingsFile<SpriteParticleAsset>("art/" + path + ".particle");
    if (!asset) return nullptr;
    // The switches are not in `describe`; each follows from whether its curve has keys once the
    // file is read.
    asset->useWidthCurve = !asset->widthCurve.keys.empty();
    asset->useHeightCurve = !asset->heightCurve.keys.empty();
    asset->useScaleCurve = !asset->scaleCurve.keys.empty();
    asset->useGradient = !asset->gradient.keys.empty();
    return asset;
}

}  // namespace legions::MassiveRender
