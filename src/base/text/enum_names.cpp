/*
 * Parses the text of an enumerator list into names and values, then answers look-ups by searching
 * them in order of declaration. The numbering must match what C++ gives the same list, since
 * enumName and parseEnum cast between the two.
 */
#include "base/text/enum_names.h"

#include <algorithm>

#include "base/text/strings.h"

namespace legions {

EnumInfo::EnumInfo(std::string_view declaration) {
    int64_t next = 0;
    for (const std::string& entry : split(declaration, ',')) {
        const std::vector<std::string> words = splitWords(entry, " =\t\n");
        if (words.empty()) continue;
        if (words.size() > 1) {
            // In "None, Fire = 4, Water, Steam = Water" the values become 0, 4, 5 and 5, and a
            // plain entry after them would get 6.
            const auto alias = valueOf(words[1]);
            // Base 0 reads 0x10 as hexadecimal and 010 as octal, as C++ does.
            next = alias ? *alias : std::stoll(words[1], nullptr, 0);
        }
        members_.push_back({words[0], next++});
    }
}

std::string EnumInfo::nameOf(int64_t value) const {
    const auto found = std::ranges::find(members_, value, &Member::value);
    return found == members_.end() ? std::to_string(value) : found->name;
}

std::optional<int64_t> EnumInfo::valueOf(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Member::name);
    if (found == members_.end()) return std::nullopt;
    return found->value;
}

bool EnumInfo::contains(int64_t value) const {
    return std::ranges::find(members_, value, &Member::value) != members_.end();
}

}  // namespace legions
