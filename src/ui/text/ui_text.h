#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/format_text.h"
#include "engine/math/color.h"
#include "engine/object/component.h"

namespace legions {

class Label;
class RichLabel;
struct UITextStyle;

/// The text of nearly every label: it translates, formats and expands what it is given and hands the result to the
/// label on its node. In templates, `<Text key="...">` translates and `<Value text="...">` does not.
class UIText final : public Component {
public:
    /// The text or key as it was given.
    std::string text() const { return text_.value_or(""); }
    /// A text, key or number. The arguments of an earlier `format` stay.
    void setText(const FormatArg& text);
    /// Sets the text or key together with the values for its {0}, {1} and so on.
    template <class... Args>
    void format(std::string text, const Args&... arguments) {
        formatWith(std::move(text), {FormatArg(arguments)...});
    }
    void formatWith(std::string text, std::vector<FormatArg> arguments);
    /// Another player's text, such as his name: shown as it stands, never read as a key, a marker or markup.
    void setPlainText(std::string text);
    /// A text whose tags are made already and whose foreign parts are inert, such as a chat message: shown as it
    /// stands, never translated or expanded.
    void setMarkup(std::string text);

    /// Whether the text is a key.
    bool translate() const { return translate_; }
    void setTranslate(bool translate);
    /// Sets a key, and turns translation on for good.
    void setTranslateText(std::string key);

    const std::shared_ptr<UITextStyle>& style() const { return style_; }
    void setStyle(std::shared_ptr<UITextStyle> style);
    void setColor(Color color);

    void updateText();
    void updateTextStyle();

    /// The label on the same node, which also holds the shadow and the outline.
    Label& textComp() const;
    /// Empty unless that label is a rich one.
    Ref<RichLabel> tmp() const;

    void describe(Fields& f) override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    std::string output() const;
    void readKey(std::string_view key);
    enum class Verbatim { no, plain, markup };
    void setVerbatim(std::string text, Verbatim verbatim);

    std::shared_ptr<UITextStyle> style_;
    std::optional<std::string> text_;
    bool translate_ = true;
    Verbatim verbatim_ = Verbatim::no;
    std::vector<FormatArg> args_;
};

}  // namespace legions
