#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace legions {

/// Whether a text on the screen is a key shown without its text: `Key "..." Not Found` for a key that the texts lack,
/// "NULL" for none at all.
bool isKeyWithoutText(std::string_view shown);

/// A key shown without its text, and where.
struct MissingText {
    std::string text;
    /// The path of the node that shows it; its first name is the window's.
    std::string path;

    std::string window() const { return path.substr(0, path.find('/')); }
    auto operator<=>(const MissingText&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const MissingText& shown) {
        return out << shown.text << " on " << shown.path;
    }
};

/// The keys without their texts on the screen, each once, in order.
std::vector<MissingText> missingTextsOnScreen();

}  // namespace legions
