/*
 * Reads text styles from assets and picks the entry for the current language. Each entry has two
 * effect slots, which effectOfKind searches so that a caller can ask for a shadow or an outline
 * without knowing which slot holds it.
 */
#include "ui/text/ui_text_style.h"

#include <algorithm>

#include "ui/text/data_asset.h"

namespace legions {
namespace {

const ComponentName styleName("UITextStyle", &componentTypeOf<DataAsset<UITextStyle>>);

}  // namespace

void parseField(std::string_view text, Localization::Lang& lang) {
    // The result is cast to Lang without a check, so these names have to agree with the values of
    // that enum.
    static const EnumInfo names("Chinese, English");
    lang = static_cast<Localization::Lang>(parseEnumField(text, names));
}

// The first slot wins when both hold the kind. Meant for Shadow and Outline: for None, an unused
// slot would match.
TextEffect UITextStyle::Style::effectOfKind(Effect kind) const {
    if (effect == kind) return {true, effectColor, EffectDistance};
    if (effect2 == kind) return {true, effectColor2, EffectDistance2};
    return {};
}

void UITextStyle::Style::describe(Fields& f) {
    f.field("lang", lang);
    f.field("font", font);
    f.field("fontSize", fontSize);
    f.field("lineSpacing", lineSpacing);
    f.field("fontStyle", fontStyle);
    f.field("fontColor", fontColor);
    f.field("effect", effect);
    f.field("effectColor", effectColor);
    f.field("EffectDistance", EffectDistance);
    f.field("effect2", effect2);
    f.field("effectColor2", effectColor2);
    f.field("EffectDistance2", EffectDistance2);
}

std::shared_ptr<UITextStyle> UITextStyle::loadAsset(const std::string& path) {
    return DataAsset<UITextStyle>::load(path);
}

// The first entry of a language counts, and later ones for it are ignored. The pointer leads into
// styles, so it must not be kept across a change to that list.
const UITextStyle::Style* UITextStyle::current() const {
    const auto found = std::ranges::find(styles, Localization::lang(), &Style::lang);
    return found == styles.end() ? nullptr : &*found;
}

void UITextStyle::describe(Fields& f) {
    f.field("styles", styles);
}

}  // namespace legions
