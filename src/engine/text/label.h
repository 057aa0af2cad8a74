#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/layout.h"

namespace legions {

/// A shadow or an outline. A shadow lies at `distance`; an outline is as thick as the longer side of it.
struct TextEffect {
    bool enabled = false;
    Color color{0, 0, 0, 1};
    Vec2 distance{1, -1};

    bool operator==(const TextEffect&) const = default;
};

/// "none", or a colour followed by nothing, a thickness, or a distance: "#000", "#000 2", "#0008 1 -2".
void parseField(std::string_view text, TextEffect& effect);
/// A font's name.
void parseField(std::string_view text, Font*& font);

/// Shows a text as it is given, with the tags of `parseMarkup`. It lets taps pass unless told otherwise.
class Label : public Graphic, public LayoutSource {
public:
    /// Raised when the text or the size of the rectangle has changed.
    Event<> onTextChanged;

    Label();
    ~Label() override;

    /// Every label that exists, in no order.
    static std::vector<Label*> all();
    /// Makes every label fetch its glyphs again.
    static void redrawAll();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// When false, tags are shown as they are written.
    void setRichText(bool rich);
    bool richText() const { return richText_; }

    const TextSettings& settings() const { return settings_; }
    void setSettings(const TextSettings& settings);
    Font& font() const;
    void setFont(Font* font);
    int fontSize() const { return settings_.fontSize; }
    void setFontSize(int size);
    /// (0, 0) is the lower left corner.
    void setAlignment(Vec2 alignment);
    void setWrap(bool wrap);

    const TextEffect& shadow() const { return shadow_; }
    void setShadow(const TextEffect& shadow);
    const TextEffect& outline() const { return outline_; }
    void setOutline(const TextEffect& outline);

    /// The width of the text when it is not wrapped.
    float preferredWidth();
    /// The height of the text at the width of the rectangle.
    float preferredHeight();
    /// Lays another text out as this label would, with other settings or in another box.
    TextLayout measure(std::string_view text, const TextSettings& settings, Vec2 box) const;
    const TextLayout& layout();
    /// The quads of the glyphs in `mesh()`, four vertices each, without their shadow, outline or pictures.
    std::span<const UiVertex> glyphVertices();
    /// How often any label has laid its text out.
    static int layoutCount();

    /// The id of the link at a point of the label's own space.
    std::optional<std::string> linkAt(Vec2 localPoint);
    /// The middle of a caret before the character at a byte index, in the label's own space.
    Vec2 caretPosition(std::size_t byteIndex);
    /// The byte index of the caret position that is nearest to a point of the label's own space.
    std::size_t indexAt(Vec2 localPoint);
    float lineHeight() const { return static_cast<float>(settings_.fontSize) * lineHeightPerSize; }

    Texture* mainTexture() const override;
    std::string shownText() override;
    std::optional<float> preferredLength(Axis axis) override;
    void onResize() override;

    void describe(Fields& f) override;

protected:
    void fillMesh(UiMesh& mesh) override;
    /// Lets a subclass recolour the quads of the glyphs; their shadow and outline are not among them.
    virtual void paintGlyphs(std::span<UiVertex> /*vertices*/) {}

private:
    const StyledText& styled();
    /// The text as it is drawn: the whole of it, or what fits before an ellipsis.
    const StyledText& shown();
    void shortenToFit(Vec2 box);
    StyledText parse(std::string_view text) const;
    Vec2 measureUnbounded(bool wrap);
    Vec2 upperLeft() const;
    void invalidate();
    void readAlign(std::string_view text);
    void readFit(std::string_view text);

    std::string text_;
    bool richText_ = true;
    TextSettings settings_;
    TextEffect shadow_;
    TextEffect outline_;
    std::optional<StyledText> styled_;
    std::optional<StyledText> shortened_;
    std::optional<TextLayout> layout_;
    std::optional<float> preferredWidth_;
    std::optional<float> preferredHeight_;
    std::size_t firstGlyphVertex_ = 0;
    std::size_t glyphVertexCount_ = 0;
};

}  // namespace legions
