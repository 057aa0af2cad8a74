/*
 * Plays the lines of one talk in turn, with a speaker and a listener on either side of the screen.
 * play activates the panel and starts init, which fades the panel in, awaits Next for each line
 * and finishes with End. onTap just raises a flag, and Next waits for that flag before it returns,
 * so taps set the pace.
 */
#include "battle/formation/panels/battle_embattle_story.h"

#include "core/text/string_util.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"

namespace legions {
namespace {

// The tint of the side that is listening.
constexpr Color m_BackColor{70 / 255.f, 70 / 255.f, 70 / 255.f, 1};

}  // namespace

LEGIONS_COMPONENT(Battle_Embattle_Story);

void Battle_Embattle_Story::describe(Fields& f) {
    f.field("m_Background", m_Background_);
    f.field("m_SpeakText", m_SpeakText_);
    f.field("m_LeftCard", left_.card);
    f.field("m_LeftTextObj", left_.nameBox);
    f.field("m_LeftNameText", left_.name);
    f.field("m_RightCard", right_.card);
    f.field("m_RightTextObj", right_.nameBox);
    f.field("m_RightNameText", right_.name);
    f.method("End", &Battle_Embattle_Story::End);
}

void Battle_Embattle_Story::play(uint32_t talkId) {
    setActive(true);
    start(init(talkId));
}

Routine Battle_Embattle_Story::init(uint32_t talkId) {
    const auto talks = g_talk_k.filter([talkId](const g_talk& row) { return row.id == talkId; });
    // Leaves before the background is shown, so an unknown talk displays nothing.
    if (talks.empty()) co_return;
    m_Background_->setActive(true);
    const Tween fading = fadeIn(node(), 0.5f);
    co_await fading;
    for (const g_talk* line : talks) co_await Next(line);
    End();
}

Routine Battle_Embattle_Story::Next(const g_talk* line) {
    const Side& speaker = line->isLeft == 1 ? left_ : right_;
    const Side& listener = line->isLeft == 1 ? right_ : left_;
    // Tweens from the line before are ended first; a dimming still in progress could otherwise
    // darken the card that now speaks.
    for (const Side* side : {&speaker, &listener}) killTweens(side->card->GraphicComp(), true);
    tweenColor(listener.card->GraphicComp(), m_BackColor, 0.2f);
    listener.nameBox->setActive(false);

    // A line without a name is spoken by the player, with his own icon and name in place of the
    // table's.
    const bool isPlayer = line->name.empty();
    const auto& player = PlayerState::current().playerInfo();
    speaker.card->setActive(true);
    // This side may have been dimmed as the listener of the line before.
    speaker.card->GraphicComp().setColor(Color::white());
    speaker.card->SetPath("UI/HeroPortrait_337424/" + (isPlayer ? player.icon() : line->portrait));
    if (isPlayer) {
        speaker.name->setPlainText(player.name());
    } else {
        speaker.name->setText(StringUtil::ToLocal(line->name));
    }
    speaker.nameBox->setActive(true);
    m_SpeakText_->setActive(true);
    m_SpeakText_->setText(StringUtil::ToLocal(line->content));

    co_await until([this] { return isClick_; });
    // Lowered again so that one tap advances one line.
    isClick_ = false;
    if (line->is_end_disappear == 1) speaker.card->setActive(false);
}

// Also run on creation, so the widgets start hidden. The component's own node stays active.
void Battle_Embattle_Story::End() {
    m_Background_->setActive(false);
    m_SpeakText_->setActive(false);
    for (const Side* side : {&left_, &right_}) {
        side->card->setActive(false);
        side->nameBox->setActive(false);
    }
}

}  // namespace legions
