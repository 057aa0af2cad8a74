#pragma once

#include "engine/text/label.h"
#include "tables/texts/localization.h"

namespace legions {

void parseField(std::string_view text, Localization::Lang& lang);

/// A look that code can give to a text, with one entry for each language. See templates/theme/text_styles/.
struct UITextStyle {
    LEGIONS_MEMBER_ENUM(Effect, int, None, Shadow, Outline);

    struct Style {
        Localization::Lang lang = Localization::Lang::Chinese;
        Font* font = nullptr;
        int fontSize = 18;
        float lineSpacing = 1;
        FontStyle fontStyle = FontStyle::Normal;
        Color fontColor;
        Effect effect = Effect::None;
        Color effectColor;
        Vec2 EffectDistance{1, -1};
        Effect effect2 = Effect::None;
        Color effectColor2;
        Vec2 EffectDistance2{1, -1};

        /// From the slot that holds this kind; switched off when neither does.
        TextEffect effectOfKind(Effect kind) const;
        void describe(Fields& f);
    };

    std::string name;
    std::vector<Style> styles;

    static std::shared_ptr<UITextStyle> loadAsset(const std::string& path);
    /// Null when there is no entry for the current language.
    const Style* current() const;
    void describe(Fields& f);
};

}  // namespace legions
