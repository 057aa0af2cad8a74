/*
 * Flashes a pictured word over a legion: show() takes a view from the pool, attaches it to the
 * legion's head-up bar and starts an animation whose last step gives the view back.
 */
#include "battle/interface/texts/battle_hud_image_text.h"

#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"

namespace legions {

LEGIONS_COMPONENT(BattleImageWord);
LEGIONS_COMPONENT(BattleHUD_ImageText);

void BattleImageWord::doAnim(ImageWord word) {
    Image& image = node().get<Image>();
    const auto showFrame = [&image, word](int frame, float scale) {
        image.setSprite(BattleUITools::imageWordFrame(word, frame));
        image.node().setLocalScale(Vec3(scale));
    };
    // A view from the pool still has the faded colour and enlarged scale of its last show, so both
    // are reset first.
    image.setColor(Color::white());
    showFrame(0, 1);
    // The pictures change at 0.05 and 0.1 seconds, the fade runs from 0.85 to 1, and the view goes
    // back at 1.35.
    Sequence(*this)
        .insertCallback(0.05f, [showFrame] { showFrame(1, 1); })
        .insertCallback(0.1f, [showFrame] { showFrame(2, 1.8f); })
        .insert(0.85f, tweenAlpha(image, 0, 0.15f))
        .insertCallback(1.35f, [this] { collocation(); });
}

void BattleHUD_ImageText::describe(Fields& f) {
    f.field("img", img_);
}

void BattleHUD_ImageText::show(ImageWord word, const BattleLegion& legion) {
    const auto bar = BattleHUD::barOf(legion);
    if (!bar) return;
    BattleImageWord& shown = hideImgs_.take(*img_, node());
    shown.attach(*bar, *bar->m_ImageNode, {0, 35, 0},
                 whileAlive(this, [this, &shown] { hideImgs_.giveBack(shown, node()); }));
    bar->node().moveToLast();
    shown.doAnim(word);
}

}  // namespace legions
