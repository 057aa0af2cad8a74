/*
 * Shows the speech box of a dialogue with a portrait card on the left and one on the right.
 * `card_show` makes one side the speaker and arranges the box, arrow, text and name for it, and
 * `text_show` then fills in the words. `play_card_anim` lays a short card animation over the
 * panel, on a copy that goes away by itself.
 */
#include "battle/dialogue/panels/speech_panel.h"

#include "battle/dialogue/panels/card_action_mgr.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/graphics/texture.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/loaders/graphic_loaders.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

const std::string portraitFolder = "UI/HeroPortrait_337424/";
constexpr std::string_view thePlayer = "_player_";
constexpr Color listenerTint{0.5f, 0.5f, 0.5f, 1};

// "_player_" stands for the player's own icon, or for "female01" while there is no player state.
// Other names pass through unchanged.
std::string portraitOf(const std::string& res) {
    if (res != thePlayer) return res;
    const auto player = GameMgr::findPlayerState();
    return player ? player->playerInfo().icon() : "female01";
}

/// The player's own name is shown as it stands; the others' are keys.
void showSpeakerName(UIText& label, const std::string& key) {
    const auto player = GameMgr::findPlayerState();
    if (key == thePlayer && player) return label.setPlainText(player->playerInfo().name());
    // Without a player state the label gets "_player_" itself, which is not looked up as a key.
    label.setText(key == thePlayer ? key : StringUtil::ToLocal(key));
}

void tint(const TextureLoader& card, Color color) {
    // When the speaker changes within the 0.1 seconds, the earlier tween would still pull the card
    // towards its old colour, so it is ended first.
    killTweens(card.GraphicComp());
    tweenColor(card.GraphicComp(), color, 0.1f);
}

}  // namespace

LEGIONS_COMPONENT(SpeechPanel);

void SpeechPanel::describe(Fields& f) {
    f.field("leftCard", left_.card);
    f.field("leftAnim", left_.anim);
    f.field("leftTextObj", left_.namePlate);
    f.field("leftNameText", left_.nameText);
    f.field("LeftDlgTextPos", left_.dlgTextPos);
    f.field("LeftArrowPos", left_.arrowPos);
    f.field("rightCard", right_.card);
    f.field("rightAnim", right_.anim);
    f.field("rightTextObj", right_.namePlate);
    f.field("rightNameText", right_.nameText);
    f.field("RightDlgTextPos", right_.dlgTextPos);
    f.field("RightArrowPos", right_.arrowPos);
    f.field("Arraw", Arraw_);
    f.field("bg", bg_);
    f.field("dlgText", dlgText_);
    f.field("dlgBackgroud", dlgBackgroud_);
    f.field("ContentPanel", ContentPanel_);
    f.required("cardActionMgr", cardActionMgr_);
}

// Everything starts hidden, whatever the template shows, until `card_show` and `text_show` are
// called.
void SpeechPanel::onCreate() {
    setTextShown(false);
    for (const bool isLeft : {true, false}) {
        side(isLeft).namePlate->setActive(false);
        card_hide(isLeft);
    }
}

void SpeechPanel::card_show(bool isLeft, const std::string& res, const std::string& name) {
    const Side& speaker = side(isLeft);
    const Side& listener = side(!isLeft);
    // Half a turn about the vertical axis mirrors the background for a speaker on the right. The
    // text is not turned with it but moved to that side's own position.
    bg_->node().setLocalEuler({0, isLeft ? 0 : 180, 0});
    bg_->setAnchoredPosition({isLeft ? 65 : 18, 10});
    Arraw_->setAnchoredPosition(speaker.arrowPos);
    UiRect::of(dlgText_->node()).setAnchoredPosition(speaker.dlgTextPos);
    showSpeakerName(*speaker.nameText, name);
    speaker.card->setActive(true);
    speaker.card->SetPath(portraitFolder + portraitOf(res));
    speaker.namePlate->setActive(true);
    listener.namePlate->setActive(false);
    tint(*speaker.card, Color::white());
    // The listener is tinted even while its card is hidden. For a speaker on the left, the right
    // card goes to half brightness and its name plate disappears.
    tint(*listener.card, listenerTint);
}

// The name plate and the speech box stay as they are. The animator is switched off too, so
// `hit_card_anim` has to enable it before playing.
void SpeechPanel::card_hide(bool isLeft) {
    side(isLeft).card->setActive(false);
    side(isLeft).anim->setEnabled(false);
}

void SpeechPanel::hit_card_anim(bool isLeft) {
    side(isLeft).anim->setEnabled(true);
    side(isLeft).anim->playDefault();
}

void SpeechPanel::play_card_anim(const std::string& anim, const std::string& res) {
    const auto portrait = AssetBundleMgr::Load<Texture>(portraitFolder + res);
    Node& shown = cardActionMgr_->instantiate(&node());
    // The lambda refers to the node itself, not to a local variable, so it stays usable after this
    // method returns. Each call has its own copy, so a second animation does not cut off the
    // first, and an unknown `anim` removes its copy at once.
    shown.get<UI_BattleDlgCardActionMgr>().OnOpen({anim, portrait, [&shown] { shown.destroy(); }});
}

// The side is ignored here: the text appears where the last `card_show` put it.
void SpeechPanel::text_show(bool, const std::string& key) {
    setTextShown(true);
    dlgText_->setText(StringUtil::ToLocal(key));
}

void SpeechPanel::setTextShown(bool isShown) {
    // The text, its background and the content panel are switched together, so no empty box is
    // left behind.
    for (Node* part : {&dlgText_->node(), &*dlgBackgroud_, &*ContentPanel_}) part->setActive(isShown);
}

}  // namespace legions
