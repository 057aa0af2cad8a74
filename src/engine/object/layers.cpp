/*
 * Turns layer names into numbers and template text into layers and masks. Names are numbered in
 * order of first use and shared by the whole process, so a name's number may differ between runs.
 */
#include "engine/object/layers.h"

#include "base/failure.h"
#include "base/text/strings.h"
#include "engine/templates/field_values.h"

namespace legions {
namespace {

constexpr int firstNamedLayer = 8;
constexpr int lastLayer = 31;

}  // namespace

int layerNamed(std::string_view name) {
    static std::vector<std::string> names;
    if (name == "Default") return 0;
    // An unknown name gets the index just past the list: the first gives 8 + 0 = 8. With 23 names
    // stored, the next gives 8 + 23 = 31 and fails before it is added.
    const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (firstNamedLayer + index == lastLayer) fail("no layer is left for the name \"{}\"", name);
    if (index == std::ssize(names)) names.emplace_back(name);
    return firstNamedLayer + index;
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
    LayerMask mask = none();
    for (const std::string_view name : names) mask = mask.with(layerNamed(name));
    return mask;
}

void parseField(std::string_view text, Layer& layer) {
    layer.number = parseInteger(text) ? static_cast<int>(parseWholeField(text, 0, lastLayer)) : layerNamed(text);
}

void parseField(std::string_view text, LayerMask& mask) {
    mask = LayerMask::none();
    for (const std::string& word : splitWords(text)) {
        if (word == "all") {
            mask = LayerMask::all();
            continue;
        }
        // Words apply from left to right, so "all -3" is every layer but 3, while "-3 all" is
        // every layer.
        const bool leftOut = word.starts_with('-');
        Layer layer;
        parseField(word.substr(leftOut ? 1 : 0), layer);
        mask = leftOut ? mask.without(layer.number) : mask.with(layer.number);
    }
}

}  // namespace legions
