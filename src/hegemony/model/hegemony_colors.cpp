/*
 * Looks up the map's colours by group, prefix and name, and keeps each parsed result for later
 * calls. GetColor asks the cache first, then the constant table through hexOf, and turns the hex
 * text into a Color. The cache is the sole state that changes here, and parsedCount reports its
 * size.
 */
#include "hegemony/model/hegemony_colors.h"

#include <array>
#include <map>
#include <tuple>

namespace legions {
namespace {

// The order is that of the colour columns in kRows: a name's index here picks the text in a row,
// so both must change together. Green is index 4, which gives 07290FFF in the RBControl Center
// row.
constexpr std::array kNames = {"Red", "Blue", "Cyan", "Yellow", "Green", "Pink", "Purple", "Gray"};

struct Row {
    const char* group;
    const char* prefix;
    std::array<const char*, kNames.size()> colors;
};

constexpr std::array kRows = {
    Row{"MainMap",
        "Dark",
        {"BD6264FF", "535996FF", "545555FF", "F9F679FF", "749553FF", "FF74DAFF", "86438CFF", "7C7C7CFF"}},
    Row{"MainMap",
        "Light",
        {"FF4D4DFF", "6C51FFFF", "69FFF3FF", "F9F679FF", "99F25CFF", "FF74DAFF", "BC3BF4FF", "7C7C7CFF"}},
    Row{"RBControl",
        "Border",
        {"DD2222FF", "041525FF", "01D7DEFF", "FFC800FF", "179138FF", "F34083FF", "AF21A3FF", "7C7C7CFF"}},
    Row{"RBControl",
        "Center",
        {"3E0A0CFF", "041525FF", "545555FF", "F9F679FF", "07290FFF", "FF74DAFF", "6D1864FF", "7C7C7CFF"}},
    Row{"RBControl",
        "Bird",
        {"871414FF", "084072FF", "545555FF", "F9F679FF", "0B4F1FFF", "FF74DAFF", "8E2B84FF", "7C7C7CFF"}},
};

using Key = std::tuple<std::string, std::string, std::string>;

std::map<Key, Color>& parsed() {
    static std::map<Key, Color> cache;
    return cache;
}

const char* hexOf(const std::string& group, const std::string& prefix, const std::string& name) {
    for (const Row& row : kRows) {
        if (group != row.group || prefix != row.prefix) continue;
        for (size_t index = 0; index < kNames.size(); ++index) {
            if (name == kNames[index]) return row.colors[index];
        }
    }
    return nullptr;
}

}  // namespace

Color HegemonyUtil::GetColor(const std::string& group, const std::string& prefix, const std::string& name) {
    const Key key{group, prefix, name};
    if (const auto found = parsed().find(key); found != parsed().end()) return found->second;
    const char* hex = hexOf(group, prefix, name);
    if (hex == nullptr) return Color::white();
    const Color color = Color::parse(hex).value_or(Color::white());
    // A text that fails to parse is kept as white and counts in parsedCount; an unknown triple has
    // already returned and is not kept.
    parsed().emplace(key, color);
    return color;
}

int HegemonyUtil::parsedCount() {
    return static_cast<int>(parsed().size());
}

}  // namespace legions
