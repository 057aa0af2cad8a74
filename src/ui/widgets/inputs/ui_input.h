#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "tables/enums.h"

namespace legions {

class Button;
class Image;
class Label;
class TextField;
class UIText;
struct UITextStyle;

/// Dresses the text field on its node for a name that the server will store: it shows the text without blanks, angle
/// brackets and the texts' own markers ("[N]", "[C]", ...), and while that is too wide it warns and switches the
/// confirm button off.
class UIInput final : public Component {
public:
    /// Whether the text is over the limit; raised by every change of a field that has a limit.
    Event<bool> eventStateUpdate;
    Event<> eventOnEnable;
    /// What the player sees; by default a copy of the field's own label.
    Ref<Label> showText;

    TextField& input() const;
    /// As typed; cleaned once the editing has ended.
    const std::string& text() const;
    void setText(std::string text);

    /// The limit, in the units of `count`; 0 for a field without one.
    int maxvalue() const;
    /// The width of the shown text: 1 for each UTF-16 unit up to "~", 2 for any other.
    int count() const;
    bool isBeyond() const { return count() > maxvalue(); }

    /// Exempts nothing from the filter, which passes all single characters but blanks anyway.
    void AddNotFilterChar(std::u16string_view characters) { notFilterchar_ += characters; }
    std::string illicitFilter(std::string text) const;

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void onEnable() override { eventOnEnable.raise(); }
    void lateUpdate() override;
    void EndEdit(const std::string& typed);
    void updateState(const std::string& typed);
    void showHint(bool beyond);
    std::string filteredText() const;

    E_g_global_var maxvalue_{};
    Ref<UIText> tips_;
    Ref<Button> btnConfirm_;
    Ref<Image> btnConfirmImg_;
    Color norColor_;
    std::vector<std::string> filterchar_{"<", ">", "\n", "[NBS]", "[BS]", "[C]", "[QM]", "[N]", "[T]"};
    std::u16string notFilterchar_;

    std::string tipsText_;
    std::shared_ptr<UITextStyle> tipsStyle_;
    Color tipsColor_;
    bool tipsTranslate_ = true;
};

}  // namespace legions
