#include "engine/text/label.h"

#include <cmath>
#include <unordered_set>

#include "base/failure.h"
#include "base/text/strings.h"
#include "engine/graphics/atlas.h"
#include "engine/templates/fields.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"

namespace legions {
namespace {

int layouts = 0;
/// A text that was given exactly its measured width is not cut on a rounding error.
constexpr float ellipsisSlack = 0.05F;

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || code == U'\r';
}

std::unordered_set<Label*>& existingLabels() {
    // Never destroyed, because labels may outlive every other static object.
    static auto& labels = *new std::unordered_set<Label*>;
    return labels;
}

template <class T>
TextSettings with(TextSettings settings, T TextSettings::* field, T value) {
    settings.*field = value;
    return settings;
}

}  // namespace

LEGIONS_COMPONENT(Label);

void parseField(std::string_view text, TextEffect& effect) {
    const std::vector<std::string> words = splitWords(text);
    if (words.empty() || words.size() > 3) fail("expected a colour and up to two numbers");
    effect = {.enabled = words[0] != "none"};
    if (!effect.enabled) return;
    parseField(words[0], effect.color);
    if (words.size() > 1) parseField(words[1], effect.distance.x);
    effect.distance.y = -effect.distance.x;
    if (words.size() > 2) parseField(words[2], effect.distance.y);
}

void parseField(std::string_view text, Font*& font) {
    font = text.empty() ? nullptr : &Font::named(text);
}

void Label::describe(Fields& f) {
    Graphic::describe(f);
    f.field("text", text_);
    f.field("rich", richText_);
    f.copied(settings_);
    f.field("font", settings_.font);
    f.field("fontSize", settings_.fontSize);
    f.field("fontStyle", settings_.fontStyle);
    f.field("lineSpacing", settings_.lineSpacing);
    f.field("characterSpacing", settings_.characterSpacing);
    f.field("wrap", settings_.wrap);
    f.field("truncate", settings_.truncate);
    f.field("ellipsis", settings_.ellipsis);
    f.shorthand("align", &Label::readAlign);
    f.shorthand("fit", &Label::readFit);
    f.field("shadow", shadow_);
    f.field("outline", outline_);
}

void Label::readAlign(std::string_view text) {
    settings_.align = parseAlignment(text);
}

void Label::readFit(std::string_view text) {
    parseField(text, settings_.minSize);
    settings_.bestFit = settings_.minSize > 0;
}

Label::Label() : Graphic(false) {
    existingLabels().insert(this);
}

Label::~Label() {
    existingLabels().erase(this);
}

std::vector<Label*> Label::all() {
    return {existingLabels().begin(), existingLabels().end()};
}

void Label::redrawAll() {
    for (Label* label : existingLabels()) label->setMeshDirty();
}

int Label::layoutCount() {
    return layouts;
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    styled_.reset();
    invalidate();
    onTextChanged.raise();
}

void Label::setRichText(bool rich) {
    richText_ = rich;
    styled_.reset();
    invalidate();
}

void Label::setSettings(const TextSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    invalidate();
}

Font& Label::font() const {
    return settings_.font ? *settings_.font : Font::standard();
}
void Label::setFont(Font* font) {
    setSettings(with(settings_, &TextSettings::font, font));
}
void Label::setFontSize(int size) {
    setSettings(with(settings_, &TextSettings::fontSize, size));
}
void Label::setAlignment(Vec2 alignment) {
    setSettings(with(settings_, &TextSettings::align, alignment));
}
void Label::setWrap(bool wrap) {
    setSettings(with(settings_, &TextSettings::wrap, wrap));
}

void Label::setShadow(const TextEffect& shadow) {
    shadow_ = shadow;
    setMeshDirty();
}

void Label::setOutline(const TextEffect& outline) {
    outline_ = outline;
    setMeshDirty();
}

void Label::invalidate() {
    layout_.reset();
    preferredWidth_.reset();
    preferredHeight_.reset();
    setMeshDirty();
    Layout::markContentDirty(rect());
}

void Label::onResize() {
    layout_.reset();
    preferredHeight_.reset();
    setMeshDirty();
    onTextChanged.raise();
}

StyledText Label::parse(std::string_view text) const {
    return richText_ ? parseMarkup(text) : parsePlainText(text);
}

const StyledText& Label::styled() {
    if (!styled_) styled_ = parse(text_);
    return *styled_;
}

TextLayout Label::measure(std::string_view text, const TextSettings& settings, Vec2 box) const {
    return layOutText(parse(text), settings, box);
}

const StyledText& Label::shown() {
    return shortened_ ? *shortened_ : styled();
}

const TextLayout& Label::layout() {
    const Vec2 box = rect().size();
    if (!layout_) {
        ++layouts;
        shortened_.reset();
        layout_ = layOutText(styled(), settings_, box);
        if (settings_.ellipsis && layout_->lines.front().width > box.x + ellipsisSlack) shortenToFit(box);
    }
    return *layout_;
}

/// The first line keeps the characters that fit before an ellipsis, which takes the style of the last one kept; the
/// lines after it go. Each try drops one more character, should the ellipsis be wider than the room that it found.
void Label::shortenToFit(Vec2 box) {
    const StyledText& whole = styled();
    const TextLine& first = layout_->lines.front();
    std::size_t kept = first.first;
    while (kept < first.end && layout_->characters[kept].position.x - first.left + layout_->characters[kept].advance <=
                                   box.x + ellipsisSlack) {
        ++kept;
    }
    for (;; --kept) {
        while (kept > 0 && isBlank(whole.characters[kept - 1].code)) --kept;
        StyledText cut = whole;
        cut.characters.resize(kept);
        const StyledCharacter& style = whole.characters[kept > 0 ? kept - 1 : 0];
        cut.characters.push_back({.code = U'\u2026',
                                  .offset = whole.characters[kept].offset,
                                  .scale = style.scale,
                                  .extraSize = style.extraSize,
                                  .color = style.color,
                                  .hasColor = style.hasColor,
                                  .bold = style.bold,
                                  .italic = style.italic});
        TextLayout placed = layOutText(cut, settings_, box);
        if (kept == 0 || placed.lines.front().width <= box.x + ellipsisSlack) {
            shortened_ = std::move(cut);
            layout_ = std::move(placed);
            return;
        }
    }
}

Vec2 Label::measureUnbounded(bool wrap) {
    ++layouts;
    TextSettings unbounded = settings_;
    unbounded.wrap = wrap;
    unbounded.bestFit = false;
    return glm::ceil(layOutText(styled(), unbounded, rect().currentSize()).size - 0.01F);
}

float Label::preferredWidth() {
    if (!preferredWidth_) preferredWidth_ = measureUnbounded(false).x;
    return *preferredWidth_;
}

float Label::preferredHeight() {
    Layout::settle(rect());
    return *preferredLength(AxisY);
}

std::optional<float> Label::preferredLength(Axis axis) {
    if (axis == AxisX) return preferredWidth();
    if (!preferredHeight_) preferredHeight_ = measureUnbounded(settings_.wrap).y;
    return preferredHeight_;
}

Vec2 Label::upperLeft() const {
    const Rect area = rect().currentRect();
    return {area.x, area.yMax()};
}

std::optional<std::string> Label::linkAt(Vec2 localPoint) {
    const TextLayout& placed = layout();
    const Vec2 point = localPoint - upperLeft();
    const TextLine& line = placed.lineAt(point.y);
    if (point.y > line.top || point.y < line.top - line.height) return std::nullopt;
    for (std::size_t i = line.first; i < line.end; ++i) {
        const float into = point.x - placed.characters[i].position.x;
        const int link = shown().characters[i].link;
        if (link >= 0 && into >= 0 && into < placed.characters[i].advance) {
            return shown().links[static_cast<std::size_t>(link)];
        }
    }
    return std::nullopt;
}

Vec2 Label::caretPosition(std::size_t byteIndex) {
    const TextLayout& placed = layout();
    std::size_t index = 0;
    while (index < placed.characters.size() && shown().characters[index].offset < byteIndex) ++index;
    const TextLine& line = placed.lineOf(index);
    float x = line.left;
    for (std::size_t i = line.first; i < index; ++i) x += placed.characters[i].advance;
    return upperLeft() + Vec2(x, line.top - line.height / 2);
}

std::size_t Label::indexAt(Vec2 localPoint) {
    const TextLayout& placed = layout();
    const Vec2 point = localPoint - upperLeft();
    const TextLine& line = placed.lineAt(point.y);
    const auto& characters = shown().characters;
    std::size_t index = line.first;
    while (index < line.end && characters[index].code != U'\n' &&
           point.x > placed.characters[index].position.x + placed.characters[index].advance / 2) {
        ++index;
    }
    return index < characters.size() ? characters[index].offset : text_.size();
}

Texture* Label::mainTexture() const {
    return atlas::firstPage().get();
}

std::string Label::shownText() {
    return richText_ ? stripMarkup(text_) : text_;
}

std::span<const UiVertex> Label::glyphVertices() {
    return std::span(mesh().vertices).subspan(firstGlyphVertex_, glyphVertexCount_);
}

void Label::fillMesh(UiMesh& mesh) {
    [[maybe_unused]] static const bool listening = (Font::textureRebuilt().subscribe(nullptr, redrawAll), true);
    const TextLayout& placed = layout();
    const TextMesher mesher(shown(), placed, font(), upperLeft());
    const float thickness =
        outline_.enabled ? std::max(std::abs(outline_.distance.x), std::abs(outline_.distance.y)) : 0;
    const auto faded = [this](Color effect) { return Color{effect.r, effect.g, effect.b, effect.a * alpha()}; };
    if (shadow_.enabled) mesher.addSilhouettes(mesh, faded(shadow_.color), thickness, shadow_.distance);
    if (outline_.enabled) mesher.addSilhouettes(mesh, faded(outline_.color), thickness, Vec2(0));
    const std::size_t firstGlyph = mesh.vertices.size();
    mesher.addGlyphs(mesh, color());
    firstGlyphVertex_ = firstGlyph;
    glyphVertexCount_ = mesh.vertices.size() - firstGlyph;
    paintGlyphs(std::span(mesh.vertices).subspan(firstGlyph));
    mesher.addPictures(mesh, alpha());
}

}  // namespace legions
