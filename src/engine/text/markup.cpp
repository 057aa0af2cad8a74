#include "engine/text/markup.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "base/text/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_set.h"

namespace legions {
namespace {

/// "<" followed by the invisible word joiner: shown as "<", and never the start of a tag.
constexpr std::string_view inertBracket = "<\u2060";
constexpr std::size_t longestTag = 256;

struct Tag {
    std::string name;
    /// What follows the "=".
    std::string_view value;
    bool closing = false;
    std::size_t length = 0;
};

std::string_view unquoted(std::string_view value) {
    const std::size_t first = value.find_first_not_of("\"' ");
    if (first == std::string_view::npos) return {};
    return value.substr(first, value.find_last_not_of("\"' ") - first + 1);
}

std::optional<Tag> readTag(std::string_view text) {
    const std::size_t end = text.substr(0, longestTag).find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
    std::string_view body = text.substr(1, end - 1);
    const bool closing = body.starts_with('/');
    if (closing) body.remove_prefix(1);
    const std::size_t equals = body.find('=');
    return Tag{.name = toLower(body.substr(0, equals)),
               .value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1),
               .closing = closing,
               .length = end + 1};
}

std::optional<Pixel> readHexColor(std::string_view digits) {
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    const std::size_t channels = digits.size() / width;
    if (digits.size() % width != 0 || channels < 3 || channels > 4) return std::nullopt;
    Pixel color(255);
    for (std::size_t i = 0; i < channels; ++i) {
        const char* begin = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(begin, begin + width, value, 16).ptr != begin + width) return std::nullopt;
        color[static_cast<int>(i)] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
    }
    return color;
}

std::optional<Pixel> readColor(std::string_view value) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 11> names{{{"black", "000"},
                                                                                   {"white", "fff"},
                                                                                   {"red", "f00"},
                                                                                   {"green", "0c0"},
                                                                                   {"blue", "00f"},
                                                                                   {"yellow", "ff0"},
                                                                                   {"orange", "ffa500"},
                                                                                   {"purple", "a020f0"},
                                                                                   {"cyan", "0ff"},
                                                                                   {"grey", "808080"},
                                                                                   {"gray", "808080"}}};
    const std::string name = toLower(value);
    for (const auto& [known, digits] : names) {
        if (name == known) return readHexColor(digits);
    }
    return readHexColor(value.substr(value.starts_with('#') ? 1 : 0));
}

struct SizeRule {
    float scale = 1;
    float extra = 0;
};

/// "20", "+4", "-4" or "150%".
std::optional<SizeRule> readSize(std::string_view value) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (value.starts_with('+')) value.remove_prefix(1);
    int number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc()) return std::nullopt;
    const auto amount = static_cast<float>(number);
    if (value.ends_with('%')) return SizeRule{amount / 100, 0};
    return SizeRule{relative ? 1.F : 0.F, amount};
}

/// The value of a sprite tag: `"Set" name="Sprite"`.
std::shared_ptr<Sprite> readSprite(std::string_view value) {
    constexpr std::string_view key = " name=";
    const std::size_t split = toLower(value).find(key);
    if (split == std::string::npos) return Sprite::find(unquoted(value));
    const std::string_view name = unquoted(value.substr(split + key.size()));
    const auto set = SpriteSet::find(unquoted(value.substr(0, split)));
    const auto sprite = set ? set->sprite(name) : nullptr;
    return sprite ? sprite : Sprite::find(name);
}

/// A property that tags set and their closing tags put back.
template <class T>
class Nested {
public:
    explicit Nested(T outermost) : values_{outermost} {}

    /// A tag whose value is unusable changes nothing, but still pairs with its closing tag.
    void apply(const Tag& tag, std::optional<T> value) {
        if (!tag.closing) {
            values_.push_back(value.value_or(current()));
        } else if (values_.size() > 1) {
            values_.pop_back();
        }
    }
    T current() const { return values_.back(); }

private:
    std::vector<T> values_;
};

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) { result_.characters.reserve(text.size()); }

    StyledText run(bool readTags) && {
        while (at_ < text_.size()) {
            if (!readTags || text_[at_] != '<' || !takeTag()) takeCharacter();
        }
        return std::move(result_);
    }

private:
    bool takeTag() {
        const auto tag = readTag(text_.substr(at_));
        if (!tag || !apply(*tag)) return false;
        at_ += tag->length;
        return true;
    }

    bool apply(const Tag& tag) {
        if (tag.name == "color") {
            const auto color = readColor(unquoted(tag.value));
            color_.apply(tag, color ? std::make_optional(color) : std::nullopt);
        } else if (tag.name == "size") {
            size_.apply(tag, readSize(unquoted(tag.value)));
        } else if (tag.name == "link") {
            link_.apply(tag, static_cast<int>(result_.links.size()));
            if (!tag.closing) result_.links.emplace_back(unquoted(tag.value));
        } else if (tag.name == "sprite") {
            if (!tag.closing) addPicture(readSprite(tag.value));
        } else if (Nested<bool>* flag = flagNamed(tag.name)) {
            flag->apply(tag, true);
        } else {
            return false;
        }
        return true;
    }

    Nested<bool>* flagNamed(std::string_view name) {
        if (name == "b") return &bold_;
        if (name == "i") return &italic_;
        return name == "nobr" ? &noBreak_ : nullptr;
    }

    void addPicture(std::shared_ptr<Sprite> sprite) {
        add(pictureCharacter).sprite = static_cast<int>(result_.sprites.size());
        result_.sprites.push_back(sprite ? std::move(sprite) : Sprite::placeholder());
    }

    void takeCharacter() {
        const std::string_view rest = text_.substr(at_, 4);
        const auto validEnd = utf8::find_invalid(rest.begin(), rest.end());
        auto next = rest.begin();
        add(validEnd == next ? U'\uFFFD' : static_cast<char32_t>(utf8::next(next, validEnd)));
        const auto length = static_cast<std::size_t>(std::max<std::ptrdiff_t>(next - rest.begin(), 1));
        at_ += rest.starts_with(inertBracket) ? inertBracket.size() : length;
    }

    StyledCharacter& add(char32_t code) {
        const auto color = color_.current();
        return result_.characters.emplace_back(StyledCharacter{.code = code,
                                                               .offset = static_cast<std::uint32_t>(at_),
                                                               .scale = size_.current().scale,
                                                               .extraSize = size_.current().extra,
                                                               .color = color.value_or(Pixel(255)),
                                                               .link = link_.current(),
                                                               .hasColor = color.has_value(),
                                                               .bold = bold_.current(),
                                                               .italic = italic_.current(),
                                                               .noBreak = noBreak_.current()});
    }

    std::string_view text_;
    std::size_t at_ = 0;
    StyledText result_;
    Nested<std::optional<Pixel>> color_{std::nullopt};
    Nested<SizeRule> size_{SizeRule{}};
    Nested<int> link_{-1};
    Nested<bool> bold_{false};
    Nested<bool> italic_{false};
    Nested<bool> noBreak_{false};
};

}  // namespace

StyledText parseMarkup(std::string_view text) {
    return Parser(text).run(true);
}

StyledText parsePlainText(std::string_view text) {
    return Parser(text).run(false);
}

std::string stripMarkup(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : parseMarkup(text).characters) {
        if (character.sprite < 0) utf8::append(character.code, std::back_inserter(plain));
    }
    return plain;
}

std::string escapeMarkup(std::string_view text) {
    std::string inert;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && !text.substr(i).starts_with(inertBracket)) {
            inert += inertBracket;
        } else {
            inert += text[i];
        }
    }
    return inert;
}

}  // namespace legions
