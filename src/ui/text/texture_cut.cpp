/*
 * Converts between a frame's place over a picture and a cut in fractions of that picture. Each
 * update reads the frame and passes the cut to the smaller pictures; SetPos goes the other way and
 * moves only the frame, so they follow at the next update.
 */
#include "ui/text/texture_cut.h"

#include "base/math/rounding.h"
#include "base/text/number_format.h"
#include "base/text/strings.h"
#include "engine/templates/fields.h"

namespace legions {
namespace {

float toTwoDecimals(float fraction) {
    // Halves go to the even neighbour: 0.125 becomes 0.12 and 0.375 becomes 0.38.
    return roundHalfEven(parseFloat(formatFloat(fraction, "0.###")).value_or(0) * 100) / 100;
}

Rect cutOf(const UiRect& frame, const TextureImage& picture) {
    const Vec2 corner = frame.anchoredPosition() / picture.rect().size();
    const Vec2 size = frame.size() / picture.rect().size();
    return {toTwoDecimals(corner.x), toTwoDecimals(corner.y), toTwoDecimals(size.x), toTwoDecimals(size.y)};
}

void moveFrame(UiRect& frame, const TextureImage& picture, const Rect& cut) {
    // Only the corner is used; the frame keeps its size. An x of 0.25 on a picture 400 wide puts
    // it at 100.
    frame.setAnchoredPosition(picture.rect().size() * Vec2(cut.x, cut.y));
}

}  // namespace

LEGIONS_COMPONENT(TextureCutFrame);
LEGIONS_COMPONENT(TextureCutTool);

void TextureCutFrame::describe(Fields& f) {
    f.optional("m_RawCard", rawCard_);
    f.optional("m_ShowingCards", showingCards_);
}

void TextureCutFrame::SetPos(const Rect& cut) {
    moveFrame(UiRect::of(*this), *rawCard_, cut);
}

void TextureCutFrame::SetTexture(const std::shared_ptr<Texture>& texture) {
    for (const Ref<TextureImage>& card : showingCards_) card->setTexture(texture);
    rawCard_->setTexture(texture);
}

void TextureCutFrame::update() {
    if (!rawCard_ || showingCards_.empty()) return;
    UiRect& frame = UiRect::of(*this);
    const Vec2 room = rawCard_->rect().size() - frame.size();
    // The lower limit is applied last, so a frame larger than the picture, whose room is negative,
    // rests at 0. Clamping before the cut is taken keeps its corner from going negative.
    frame.setAnchoredPosition(glm::max(glm::min(frame.anchoredPosition(), room), Vec2(0)));
    uvRect = cutOf(frame, *rawCard_);
    for (const Ref<TextureImage>& card : showingCards_) card->setUvRect(uvRect);
}

void TextureCutTool::describe(Fields& f) {
    f.optional("BigCard", bigCard_);
    f.optional("CutRect", cutRect_);
    f.optional("ShowingCard", showingCard_);
}

void TextureCutTool::SetPos(const Rect& cut) {
    moveFrame(*cutRect_, *bigCard_, cut);
}

void TextureCutTool::update() {
    if (bigCard_ && cutRect_ && showingCard_) showingCard_->setUvRect(cutOf(*cutRect_, *bigCard_));
}

}  // namespace legions
